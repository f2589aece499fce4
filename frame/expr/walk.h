// One description of a model's equations drives both equation passes. A class writes its equation
// statements once, in a member taking a Walk, and its two generated operations are a couple of
// lines each:
//
//     int EQL_X::SetUpEquations() {
//         return CountEquations(*this, Base::SetUpEquations(), m_groupBase, m_localEqnCount, [this](Walk& w) { Equations(w); });
//     }
//     int EQL_X::JacPattern(int*& rows, int*& cols, EQL_EquationType** types) {
//         ResetExpressions();
//         const int first = Base::JacPattern(rows, cols, types);
//         return EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount, [this](Walk& w) { Equations(w); });
//     }
//
//     void EQL_X::Equations(Walk& w) {
//         w.Group(1);
//         w.Equation("EQL_Eqn1", FIN, Sigma(IN_F, [&](const char* i) -> auto& { return IN_F(i).F; }));
//         w.Group(2);
//         for (auto c : Each(*ComponentList()))
//             w.If("EQL_If2", FIN > *EPS,
//                  [&] { w.Equation("EQL_Eqn3", FIN * ZIN(c), Sigma(...)); },
//                  [&] { w.Equation("EQL_Eqn4", NC * ZIN(c), Sigma(...)); });
//         ...
//     }
//
// Counting: each equation announces its group (SetGroupLimits), adds one to the count and reports
// its variable and loop-index operands in prefix order (AddNonZero); a conditional counts its THEN
// branch, AddConditional, counts its ELSE branch from the same count, AddConditional; a condition
// is not counted. Emission: each equation is AddEquation(name, index, group) and its tokens carry
// the index minus one; a conditional emits its THEN branch, AddConditional, its condition between
// AddCondExpress(saved index, name, depth) and EndCondExpress, the ELSE branch from the saved index,
// AddConditional. Build-time decisions are plain C++ in the description, taken the same way in
// both passes; loops over sets are plain loops over Each(...).
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "frame/expr/expr.h"
#ifdef KESTREL_MUTANTS
#include "frame/expr/mutants.h"
#endif

namespace kestrel::expr {

// Where the tokens of one equation or condition go. Counting: the variable and loop-index operands
// are reported as incidences, everything else is dropped. Emission: every token is handed to the
// expression interface. One sink class for both passes, so that each expression streams through
// one instantiation of its code, not one per pass.
class Sink {
public:
    // The counting pass.
    explicit Sink(EQL_ModelTypeEx& model) : model_(model), eqn_(0), rows_(nullptr), cols_(nullptr) {}
    // The emission pass, for equation `eqn`, with the pattern cursors.
    Sink(EQL_ModelTypeEx& model, int eqn, int*& rows, int*& cols) : model_(model), eqn_(eqn), rows_(&rows), cols_(&cols) {}
    void Op(EOp op) {
#ifdef KESTREL_MUTANTS
        if (holding_) return;
        if (mutant_) op = mutant_->Op(op);
#endif
        if (!Counting()) model_.AddOp(op, eqn_);
    }
    void Real(double value) {
#ifdef KESTREL_MUTANTS
        if (holding_) return;
        if (mutant_) value = mutant_->Real(value);
#endif
        if (!Counting()) model_.AddTerm(value, eqn_);
    }
    void Int(int value) {
#ifdef KESTREL_MUTANTS
        if (holding_) return;
        if (mutant_) value = mutant_->Int(value);
#endif
        if (!Counting()) model_.AddTerm(value, eqn_);
    }
    void Text(const char* text) {
#ifdef KESTREL_MUTANTS
        if (holding_) return;
#endif
        if (!Counting()) model_.AddTerm(text, eqn_);
    }
    void Var(EQL_VarParam& written) {
#ifdef KESTREL_MUTANTS
        if (holding_) {
            mutant_->Hold(written);
            return;
        }
        EQL_VarParam& var = mutant_ ? mutant_->Var(written) : written;
#else
        EQL_VarParam& var = written;
#endif
        if (Counting())
            model_.AddNonZero(var);
        else
            model_.AddTerm(var, *rows_, *cols_, eqn_);
    }
    void IntIter(EQL_IntegerSetIter& iter) {
#ifdef KESTREL_MUTANTS
        if (holding_) return;
#endif
        if (Counting())
            model_.AddNonZero(iter);
        else
            model_.AddTerm(iter, *rows_, *cols_, eqn_);
    }
    void StrIter(EQL_StringSetIter& iter) {
#ifdef KESTREL_MUTANTS
        if (holding_) return;
#endif
        if (!Counting()) model_.AddTerm(iter, *rows_, *cols_, eqn_);
    }

#ifdef KESTREL_MUTANTS
    // The mutation state the tokens stream through (null: none).
    void Mutate(mutants::Walker* mutant) { mutant_ = mutant; }
    mutants::Walker* Mutant() const { return mutant_; }
    // A sink that emits nothing and tells `mutant` each operand streamed: the members a stream holds.
    static Sink Holding(EQL_ModelTypeEx& model, mutants::Walker& mutant) {
        Sink sink(model);
        sink.mutant_ = &mutant;
        sink.holding_ = true;
        return sink;
    }
    // Whether the binary node `op` streams its operands in the other order.
    bool SwapOperands(EOp op) { return mutant_ && !holding_ && mutant_->Swap(op); }
#endif

private:
    bool Counting() const { return rows_ == nullptr; }

    EQL_ModelTypeEx& model_;
    int eqn_;
    int** rows_;
    int** cols_;
#ifdef KESTREL_MUTANTS
    mutants::Walker* mutant_ = nullptr;
    bool holding_ = false;
#endif
};

// Raised when the host allocator gives no block for a procedure binding.
[[noreturn]] KESTREL_API void NoBindingMemory(EQL_ModelTypeEx& model, const char* name);
// Gives up a binding after a failure between its creation and its Release.
KESTREL_API void DiscardBinding(EQL_Containable* binding) noexcept;

#ifdef KESTREL_MUTANTS
// The arguments of one pass over a procedure call, on their way to the binding: when the call is
// concerned, the pass is kept until it is over (mutants::CallPass), and its arguments then go to the
// binding, changed or not, in the order the change gives; an unchanged call reaches the binding
// exactly as written.
template <class Binding>
class CallArguments {
public:
    CallArguments(Binding& binding, mutants::Walker* mutant) : binding_(binding) {
        if (mutant != nullptr) pass_.emplace(*mutant);
    }
    CallArguments(const CallArguments&) = delete;
    CallArguments& operator=(const CallArguments&) = delete;

    void Argument(EQL_VarParam& v) {
        const bool input = Input(Next());
        if (pass_)
            pass_->Single(v, input);
        else
            binding_.Argument(v);
    }
    template <class T>
        requires(!std::derived_from<std::remove_cvref_t<T>, EQL_VarParam>)
    void Argument(T&& constant) {
        const bool input = Input(Next());
        if (!pass_) {
            binding_.Argument(std::forward<T>(constant));
            return;
        }
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, EQL_IntegerSetIter> || std::is_same_v<U, IntegerElement>) {
            pass_->Value(constant.Integer(), true, input);
        } else if constexpr (std::is_same_v<U, EQL_StringSetIter> || std::is_same_v<U, StringElement>) {
            pass_->Value(constant.String(), true, input);
        } else if constexpr (std::is_floating_point_v<U>) {
            pass_->Value(static_cast<double>(constant), input);
        } else if constexpr (std::is_integral_v<U>) {
            pass_->Value(static_cast<int>(constant), false, input);
        } else {
            static_assert(std::is_convertible_v<T, const char*>, "a constant passed by value is a number or a text");
            pass_->Value(static_cast<const char*>(constant), false, input);
        }
    }
    void Argument() {
        const bool input = Input(Next());
        if (pass_)
            pass_->Array(input);
        else
            binding_.Argument();
    }
    void SetDimensionSize(int n) {
        if (pass_)
            pass_->Dimension(n);
        else
            binding_.SetDimensionSize(n);
    }
    void Element(EQL_VarParam& v) {
        if (pass_)
            pass_->Item(v);
        else
            binding_.Element(v);
    }
    // Passes the arguments kept, changed as the pass's sites decide; the pass is over.
    void Release() {
        if (!pass_) return;
        pass_->Plan();
        for (int p = 0; p < pass_->Arguments(); ++p) {
            const int a = pass_->At(p);
            for (const auto* e = pass_->Begin(a); e != pass_->End(a); ++e) Replay(*e);
        }
        pass_.reset();
    }

private:
    // A binding that does not declare its inputs (a test's) has inputs only.
    static constexpr bool Input(int k) {
        if constexpr (requires { Binding::InputArgs(); })
            return k < Binding::InputArgs();
        else
            return true;
    }
    int Next() { return ++index_; }
    void Replay(const mutants::CallPass::Event& e) {
        using Event = mutants::CallPass::Event;
        switch (e.kind) {
            case Event::Element: binding_.Argument(*e.var); break;
            case Event::Integer: binding_.Argument(e.integer); break;
            case Event::Real: binding_.Argument(e.real); break;
            case Event::Text: binding_.Argument(e.text); break;
            case Event::Array: binding_.Argument(); break;
            case Event::Dimension: binding_.SetDimensionSize(e.integer); break;
            case Event::Item: binding_.Element(*e.var); break;
        }
    }

    Binding& binding_;
    std::optional<mutants::CallPass> pass_;
    int index_ = -1;
};
#endif

class Walk {
public:
    // The counting pass, continuing the base's count.
    Walk(EQL_ModelTypeEx& model, int count, int groupBase)
        : model_(model), counting_(true), index_(count), groupBase_(groupBase), group_(groupBase) {}
    // The emission pass, continuing at the base's running index, with the pattern cursors.
    Walk(EQL_ModelTypeEx& model, int eqnIndex, int groupBase, int*& rows, int*& cols)
        : model_(model), counting_(false), index_(eqnIndex), groupBase_(groupBase), group_(groupBase), rows_(&rows), cols_(&cols) {}
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    bool Counting() const { return counting_; }
    EQL_ModelTypeEx& Model() const { return model_; }
    // The count so far (counting) or the running index (emission).
    int Index() const { return index_; }
    // What follows belongs to top-level statement k of the equation section: group base + k.
    void Group(int k) { group_ = groupBase_ + k; }
    int CurrentGroup() const { return group_; }
    // Run-time conditionals around what is being described (0 at the top level).
    int Depth() const { return depth_; }

    // The equation residual = 0; a residual that is a single operand is emitted as EOp_UnaryPlus X.
    template <class E>
    void Equation(const char* name, E&& residual) {
        static_assert(ArithOperand<E>, "an equation's residual is an arithmetic expression or operand");
        Sink sink = Open(name);
#ifdef KESTREL_MUTANTS
        Hold(sink, [&](Sink& s) { Root(residual, s); });
#endif
        Root(std::forward<E>(residual), sink);
    }

    // The equation left = right, emitted as EOp_Minus left right.
    template <class L, class R>
    void Equation(const char* name, L&& left, R&& right) {
        static_assert(ArithOperand<L> && ArithOperand<R>, "both sides of an equation are arithmetic expressions or operands");
        Sink sink = Open(name);
#ifdef KESTREL_MUTANTS
        Hold(sink, [&](Sink& s) {
            Put(left, s);
            Put(right, s);
        });
#endif
        sink.Op(EOp_Minus);
        Put(left, sink);
        Put(right, sink);
    }

    // A run-time IF: thenBranch() and elseBranch() describe the equations of the two branches,
    // which take the same indices. An ELSE IF is an If inside the ELSE branch.
    template <class C, class Then, class Else>
    void If(const char* name, const C& condition, Then&& thenBranch, Else&& elseBranch) {
        static_assert(ConditionNode<C>, "the condition of a run-time IF is a comparison, or comparisons joined with && and ||");
        const int saved = index_;
        Nesting nesting(depth_);
        thenBranch();
        model_.AddConditional();
        if (!counting_) {
            model_.AddCondExpress(saved, name, depth_);
            Sink sink(model_, index_ - 1, *rows_, *cols_);
#ifdef KESTREL_MUTANTS
            sink.Mutate(mutants_.Begin(name, true));
            Hold(sink, [&](Sink& s) { condition.Stream(s); });
#endif
            condition.Stream(sink);
            model_.EndCondExpress(index_ - 1);
        }
        index_ = saved;
        elseBranch();
        model_.AddConditional();
    }

    // A statement that calls an external procedure through the binding class `Binding`, constructed
    // with (flag, ctor...) — the procedure's mode constant and, where it takes one, the component
    // list. `arguments(binding)` passes the arguments once, in the procedure's declared order
    // (binding.Argument(x); an array as binding.Argument(), SetDimensionSize(n), Element(x) ...).
    // Counting: a local binding built with true gets the arguments once and adds its equations to
    // the count and its incidences to the model's m_nNonZeros. Emission: a heap binding built with
    // false gets the arguments twice, each pass closed by LastArgument(), creates its equations
    // under `name` at the running index, and is released once.
    template <class Binding, class Arguments, class... Ctor>
    void Call(const char* name, int callSiteId, int flag, Arguments&& arguments, Ctor&&... ctor) {
        static_assert(std::derived_from<Binding, EQL_Containable>, "a procedure binding is a host object");
        const int group = GroupOf(name);
#ifdef KESTREL_MUTANTS
        flag = mutants_.CallFlag(name, flag);
#endif
        if (counting_) {
#ifdef KESTREL_MUTANTS
            Binding local(true, Moded(name, ctor)...);
#else
            Binding local(true, ctor...);
#endif
            local.SetCaller(&model_);
            Pass(name, local, arguments);
            model_.m_nNonZeros += ForOwner([&](auto* owner) { return local.NZAndEqnContribution(owner, group, index_); });
            return;
        }
#ifdef KESTREL_MUTANTS
        Binding* binding = new Binding(false, Moded(name, ctor)...);
#else
        Binding* binding = new Binding(false, ctor...);
#endif
        if (binding == nullptr) NoBindingMemory(model_, name);
        Held held{binding};
        binding->SetCaller(&model_);
        Pass(name, *binding, arguments);
        binding->LastArgument();
        Pass(name, *binding, arguments);
        binding->LastArgument();
        ForOwner([&](auto* owner) { binding->CreateEquationsAndSetGroup(group, callSiteId, *rows_, *cols_, index_, owner, name, flag); });
        held.binding = nullptr;
        binding->Release();
    }

    // A connection between two ports (or a multiport and a port) in the current group: the host
    // counts its equations, or makes it and adds them under `name` at the running index.
    // `connection` is the statement's connection object or the host's empty container.
    void Connect(const char* name, EQL_Container& connection, EQL_Container& from, EQL_Container& to) {
        if (counting_) {
            model_.Connection(connection, from, to, group_, index_);
            return;
        }
        model_.Connection(connection, from, to, group_)->AddEquations(&model_, *rows_, *cols_, index_, name);
    }

private:
    // One pass over a call's arguments.
    template <class Binding, class Arguments>
    void Pass([[maybe_unused]] const char* name, Binding& binding, Arguments& arguments) {
#ifdef KESTREL_MUTANTS
        CallArguments<Binding> passed(binding, mutants_.BeginCall(name));
        arguments(passed);
        passed.Release();
#else
        arguments(binding);
#endif
    }

    // Starts the next equation: counted (its group announced, one more in the count) or added under
    // `name` at the running index; the sink its tokens go to.
    Sink Open(const char* name) {
        Sink sink = Start(name, GroupOf(name));
#ifdef KESTREL_MUTANTS
        sink.Mutate(mutants_.Begin(name, false));
#endif
        return sink;
    }
    Sink Start(const char* name, int group) {
        if (counting_) {
            model_.SetGroupLimits(group);
            ++index_;
            return Sink(model_);
        }
        model_.AddEquation(name, index_, group);
        return Sink(model_, index_ - 1, *rows_, *cols_);
    }
    // The group of the equation or call `name`: the current group (in the KESTREL_MUTANTS build, or
    // the group a mutant moves it to).
    int GroupOf([[maybe_unused]] const char* name) {
#ifdef KESTREL_MUTANTS
        return mutants_.Group(name, group_);
#else
        return group_;
#endif
    }
#ifdef KESTREL_MUTANTS
    // Tells the mutation state the members a stream holds, when it asks, streaming it once into a
    // sink that emits nothing.
    template <class Stream>
    void Hold(Sink& sink, Stream&& stream) {
        if (mutants::Walker* mutant = sink.Mutant(); mutant != nullptr && mutant->Holds()) {
            Sink holding = Sink::Holding(model_, *mutant);
            stream(holding);
        }
    }
    // A constructor argument of a binding: the mode, an integer, as the mutation state gives it.
    template <class T>
    decltype(auto) Moded(const char* name, T& x) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, int>) {
            return mutants_.CallMode(name, x);
        } else {
            return (x);
        }
    }
#endif

    struct Nesting {
        explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
        ~Nesting() { --depth_; }
        int& depth_;
    };
    struct Held {
        EQL_Containable* binding;
        ~Held() {
            if (binding) DiscardBinding(binding);
        }
    };

    // Calls f with the object the equations belong to, as a structure when it is one, so that a
    // binding with a form of its own for structures gets that form.
    template <class F>
    decltype(auto) ForOwner(F&& f) {
        if (model_.IsStructureType())
            if (auto* structure = dynamic_cast<EQL_StructureTypeEx*>(&model_)) return f(structure);
        return f(&model_);
    }

    // Streams an operand; expression objects stream in place, without a copy.
    template <class E, class S>
    static void Put(E&& x, S& sink) {
        if constexpr (ArithNode<E>) {
            x.Stream(sink);
        } else {
            Arith(std::forward<E>(x)).Stream(sink);
        }
    }

    template <class E>
    static constexpr bool SingleOperand() {
        if constexpr (ArithNode<E>) {
            return Bare<E>::kOperand;
        } else {
            return true;
        }
    }

    template <class E, class S>
    static void Root(E&& x, S& sink) {
        if constexpr (SingleOperand<E>()) sink.Op(EOp_UnaryPlus);
        Put(std::forward<E>(x), sink);
    }

    EQL_ModelTypeEx& model_;
    bool counting_;
    int index_;
    int groupBase_;
    int group_;
    int depth_ = 0;
    int** rows_ = nullptr;
    int** cols_ = nullptr;
#ifdef KESTREL_MUTANTS
    mutants::Walker mutants_{model_};
#endif
};

// SetUpEquations of a class: returns a negative base count at once, touching nothing; otherwise
// reads the group base once from EQL_ModelType::m_stLastGroup, counts the class's own equations
// after the base's, stores the group base and the local equation count, and returns
// SetLocalEqnCount(total).
template <class Body>
int CountEquations(EQL_ModelTypeEx& model, int baseCount, int& groupBase, int& localEqnCount, Body&& body) {
    if (baseCount < 0) return baseCount;
    groupBase = EQL_ModelType::m_stLastGroup;
    localEqnCount = 0;
    Walk walk(model, baseCount, groupBase);
    body(walk);
    localEqnCount = walk.Index() - baseCount;
    return model.SetLocalEqnCount(walk.Index());
}

// JacPattern of a class, after its ResetExpressions() and its base's JacPattern (whose result is
// `firstIndex`): emits the class's own equations under the stored group base, stores how far the
// pattern cursor advanced, and returns the running index after the last equation.
template <class Body>
int EmitEquations(EQL_ModelTypeEx& model, int firstIndex, int*& rows, int*& cols, int groupBase, int& localNzCount, Body&& body) {
    int* const start = rows;
    Walk walk(model, firstIndex, groupBase, rows, cols);
    body(walk);
    localNzCount = static_cast<int>(rows - start);
    return walk.Index();
}

}  // namespace kestrel::expr
