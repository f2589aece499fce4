// Expressions of equation statements, written close to their formulas:
//
//     FIN - Sigma(IN_F, [&](const char* i) -> auto& { return IN_F(i).F; })
//     FIN * ZIN(c) - Sigma(Intersect(IN_F, IN_F), [&](const char* i) { return IN_F(i).F * IN_F(i).Z(c); })
//     FIN > *EPS                                  (a condition of a run-time IF)
//
// An expression is a small object on the stack that holds its operands (variables by reference,
// constants by value) and streams its tokens in prefix order straight into the walk's sink, which
// reports the variable and loop-index operands while counting and hands every token to the
// expression interface while emitting. Nothing is copied into token vectors.
//
// Operands: any variable or parameter (an lvalue of a class derived from EQL_VarParam: a variable,
// a parameter, a linked global, an array element, a time derivative through DERIVATIVE(), a partial
// derivative), `double` constants (real tokens), `int` constants (integer tokens, a different
// token), Index(k) for the number of an integer loop element, Time(). In conditions also string
// literals and Index(c) of a string loop element, compared with == and !=.
//
// Operators keep C++'s grouping, which is the program's: a - b - c is Minus(Minus(a, b), c) and
// a - (b - c) is Minus(a, Minus(b, c)); unary minus is EOp_Negate. Pow, Max, Min, Delay and the one-
// operand functions are functions. Comparisons give conditions, joined with && and ||.
//
// Lists (Sigma, Product, MaxList, MinList) take a set source (a string or integer set, a multiport,
// a range from Each / Strings / Integers / Intersect) and a function from an element to the item,
// or an array keyed by the element: Sigma(*ComponentList(), MC) sums MC over the components.
// Sigma(outer, inner, item) runs two nested loops into one list, Sigma(outer, l2, l3, item) three,
// Sigma(outer, l2, l3, l4, item) four and Sigma(outer, l2, l3, l4, l5, item) five.
// A function that returns a bare variable returns it by reference (-> auto&, or Var(...)). The
// item is built and streamed while its loop stands on the element; a list nested in another list's
// item captures the outer element by value ([&, c] or [=]), since the outer function has returned
// by the time the inner list runs.
//
// Models use these through `using namespace kestrel::expr;`, which also brings the operators on
// variables into scope.
#pragma once

#include <concepts>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "frame/expr/sets.h"

namespace kestrel::expr {

struct ArithTag {};
struct ConditionTag {};

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
concept ArithNode = std::derived_from<Bare<T>, ArithTag>;
template <class T>
concept ConditionNode = std::derived_from<Bare<T>, ConditionTag>;
// A variable or parameter named by a modifiable lvalue (a temporary copy would be a different
// object).
template <class T>
concept VarOperand =
    std::derived_from<Bare<T>, EQL_VarParam> && std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;
template <class T>
concept Number = (std::same_as<Bare<T>, int>) || (std::same_as<Bare<T>, double>);
template <class T>
concept ArithOperand = ArithNode<T> || VarOperand<T> || Number<T>;
template <class T>
concept TextOperand = (std::same_as<std::decay_t<T>, const char*>) || (std::same_as<std::decay_t<T>, char*>);

// ---- operands ----

struct VarLeaf : ArithTag {
    EQL_VarParam* var;
    static constexpr bool kOperand = true;
    template <class S>
    void Stream(S& s) const {
        s.Var(*var);
    }
};

struct RealLeaf : ArithTag {
    double value;
    static constexpr bool kOperand = true;
    template <class S>
    void Stream(S& s) const {
        s.Real(value);
    }
};

struct IntLeaf : ArithTag {
    int value;
    static constexpr bool kOperand = true;
    template <class S>
    void Stream(S& s) const {
        s.Int(value);
    }
};

struct IndexLeaf : ArithTag {
    EQL_IntegerSetIter* iter;
    static constexpr bool kOperand = true;
    template <class S>
    void Stream(S& s) const {
        s.IntIter(*iter);
    }
};

struct TimeLeaf : ArithTag {
    static constexpr bool kOperand = false;  // an operator without operands
    template <class S>
    void Stream(S& s) const {
        s.Op(EOp_Time);
    }
};

// Operands that are only compared.
struct TextLeaf {
    const char* text;
    template <class S>
    void Stream(S& s) const {
        s.Text(text);
    }
};

struct ElementLeaf {
    EQL_StringSetIter* iter;
    template <class S>
    void Stream(S& s) const {
        s.StrIter(*iter);
    }
};

template <class T>
concept ComparedOnly = std::same_as<Bare<T>, TextLeaf> || std::same_as<Bare<T>, ElementLeaf> || TextOperand<T>;
template <class T>
concept CompareOperand = ArithOperand<T> || ComparedOnly<T>;

// The expression object of an operand.
template <ArithOperand T>
auto Arith(T&& x) {
    if constexpr (ArithNode<T>) {
        return Bare<T>(std::forward<T>(x));
    } else if constexpr (VarOperand<T>) {
        return VarLeaf{{}, &static_cast<EQL_VarParam&>(x)};
    } else if constexpr (std::same_as<Bare<T>, int>) {
        return IntLeaf{{}, x};
    } else {
        return RealLeaf{{}, x};
    }
}

template <CompareOperand T>
auto Compared(T&& x) {
    if constexpr (TextOperand<T>) {
        return TextLeaf{x};
    } else if constexpr (ComparedOnly<T>) {
        return Bare<T>(x);
    } else {
        return Arith(std::forward<T>(x));
    }
}

template <class T>
using ArithOf = decltype(Arith(std::declval<T>()));
template <class T>
using ComparedOf = decltype(Compared(std::declval<T>()));

// Explicit operands.
inline VarLeaf Var(EQL_VarParam& var) { return VarLeaf{{}, &var}; }
inline IndexLeaf Index(const IntegerElement& k) { return IndexLeaf{{}, &k.Iter()}; }
inline ElementLeaf Index(const StringElement& c) { return ElementLeaf{&c.Iter()}; }
inline TimeLeaf Time() { return TimeLeaf{}; }

// ---- operators ----

template <EOp Op, class A>
struct Unary : ArithTag {
    A a;
    static constexpr bool kOperand = false;
    template <class S>
    void Stream(S& s) const {
        s.Op(Op);
        a.Stream(s);
    }
};

template <EOp Op, class A, class B>
struct Binary : ArithTag {
    A a;
    B b;
    static constexpr bool kOperand = false;
    template <class S>
    void Stream(S& s) const {
#ifdef KESTREL_MUTANTS
        if (s.SwapOperands(Op)) {  // a swap site of the mutants build (frame/expr/mutants.h)
            s.Op(Op);
            b.Stream(s);
            a.Stream(s);
            return;
        }
#endif
        s.Op(Op);
        a.Stream(s);
        b.Stream(s);
    }
};

template <EOp Op, class A, class B>
struct Test : ConditionTag {
    A a;
    B b;
    template <class S>
    void Stream(S& s) const {
        s.Op(Op);
        a.Stream(s);
        b.Stream(s);
    }
};

// Streams one item of a list: an expression in place, an operand through its expression object.
template <class X, class S>
void StreamItem(X&& x, S& s) {
    if constexpr (ArithNode<X>) {
        x.Stream(s);
    } else {
        Arith(std::forward<X>(x)).Stream(s);
    }
}

template <EOp Op, class Range, class F>
struct List : ArithTag {
    Range range;
    F item;
    static constexpr bool kOperand = false;
    template <class S>
    void Stream(S& s) const {
        s.Op(Op);
        for (auto element : range) StreamItem(item(element), s);
        s.Op(EOp_EndList);
    }
};

// One list over two nested loops: for each element a of the outer range, each element b of the
// range inner(a), the item item(a, b); all items in the one list.
template <EOp Op, class Range, class Inner, class F>
struct NestedList : ArithTag {
    Range range;
    Inner inner;
    F item;
    static constexpr bool kOperand = false;
    template <class S>
    void Stream(S& s) const {
        s.Op(Op);
        for (auto a : range)
            for (auto b : inner(a)) StreamItem(item(a, b), s);
        s.Op(EOp_EndList);
    }
};

// One list over nested loops: for each element a of the outer range, each b of the range
// inners[0](a), each c of inners[1](a, b) ..., the item item(a, b, c, ...).
template <EOp Op, class Range, class Inners, class F>
struct NestedLoops : ArithTag {
    Range range;
    Inners inners;  // a tuple of the inner loops' range functions, outer first
    F item;
    static constexpr bool kOperand = false;
    template <class S>
    void Stream(S& s) const {
        s.Op(Op);
        for (auto a : range) Level<0>(s, a);
        s.Op(EOp_EndList);
    }

private:
    template <std::size_t I, class S, class... Elements>
    void Level(S& s, const Elements&... elements) const {
        if constexpr (I == std::tuple_size_v<Inners>) {
            StreamItem(item(elements...), s);
        } else {
            for (auto e : std::get<I>(inners)(elements...)) Level<I + 1>(s, elements..., e);
        }
    }
};

template <EOp Op, ArithOperand A>
auto MakeUnary(A&& a) {
    return Unary<Op, ArithOf<A>>{{}, Arith(std::forward<A>(a))};
}

template <EOp Op, ArithOperand A, ArithOperand B>
auto MakeBinary(A&& a, B&& b) {
    return Binary<Op, ArithOf<A>, ArithOf<B>>{{}, Arith(std::forward<A>(a)), Arith(std::forward<B>(b))};
}

template <EOp Op, CompareOperand A, CompareOperand B>
auto MakeTest(A&& a, B&& b) {
    return Test<Op, ComparedOf<A>, ComparedOf<B>>{{}, Compared(std::forward<A>(a)), Compared(std::forward<B>(b))};
}

// At least one operand must be something other than a built-in number or string.
template <class A, class B>
concept Overloadable = !(Number<A> && Number<B>)&&!(TextOperand<A> && TextOperand<B>);

template <ArithOperand A, ArithOperand B>
    requires Overloadable<A, B>
auto operator+(A&& a, B&& b) { return MakeBinary<EOp_Plus>(std::forward<A>(a), std::forward<B>(b)); }
template <ArithOperand A, ArithOperand B>
    requires Overloadable<A, B>
auto operator-(A&& a, B&& b) { return MakeBinary<EOp_Minus>(std::forward<A>(a), std::forward<B>(b)); }
template <ArithOperand A, ArithOperand B>
    requires Overloadable<A, B>
auto operator*(A&& a, B&& b) { return MakeBinary<EOp_Times>(std::forward<A>(a), std::forward<B>(b)); }
template <ArithOperand A, ArithOperand B>
    requires Overloadable<A, B>
auto operator/(A&& a, B&& b) { return MakeBinary<EOp_Divide>(std::forward<A>(a), std::forward<B>(b)); }
template <ArithOperand A>
    requires(!Number<A>)
auto operator-(A&& a) { return MakeUnary<EOp_Negate>(std::forward<A>(a)); }

template <ArithOperand A, ArithOperand B>
auto Pow(A&& a, B&& b) {
    return MakeBinary<EOp_Power>(std::forward<A>(a), std::forward<B>(b));
}
template <ArithOperand A, ArithOperand B>
    requires Overloadable<A, B>
auto Max(A&& a, B&& b) { return MakeBinary<EOp_Max>(std::forward<A>(a), std::forward<B>(b)); }
template <ArithOperand A, ArithOperand B>
    requires Overloadable<A, B>
auto Min(A&& a, B&& b) { return MakeBinary<EOp_Min>(std::forward<A>(a), std::forward<B>(b)); }
// The value of `a` delayed by the time `d`.
template <ArithOperand A, ArithOperand B>
auto Delay(A&& a, B&& d) {
    return MakeBinary<EOp_Delay>(std::forward<A>(a), std::forward<B>(d));
}

#define KESTREL_EXPR_FUNCTION(NAME, OP) \
    template <ArithOperand A> \
    auto NAME(A&& a) { \
        return MakeUnary<OP>(std::forward<A>(a)); \
    }
KESTREL_EXPR_FUNCTION(Sin, EOp_Sin)
KESTREL_EXPR_FUNCTION(Cos, EOp_Cos)
KESTREL_EXPR_FUNCTION(Tanh, EOp_Tanh)
KESTREL_EXPR_FUNCTION(Sqrt, EOp_Sqrt)
KESTREL_EXPR_FUNCTION(Exp, EOp_Exp)
KESTREL_EXPR_FUNCTION(Ln, EOp_Ln)
KESTREL_EXPR_FUNCTION(Log10, EOp_Log10)
KESTREL_EXPR_FUNCTION(Abs, EOp_Abs)
KESTREL_EXPR_FUNCTION(Sqr, EOp_Sqr)
#undef KESTREL_EXPR_FUNCTION

// ---- conditions ----

#define KESTREL_EXPR_TEST(SYMBOL, OP) \
    template <CompareOperand A, CompareOperand B> \
        requires Overloadable<A, B> \
    auto operator SYMBOL(A&& a, B&& b) { return MakeTest<OP>(std::forward<A>(a), std::forward<B>(b)); }
KESTREL_EXPR_TEST(==, EOp_Equal)
KESTREL_EXPR_TEST(!=, EOp_NotEqual)
KESTREL_EXPR_TEST(>, EOp_Greater)
KESTREL_EXPR_TEST(<, EOp_Less)
KESTREL_EXPR_TEST(>=, EOp_GreaterEqual)
KESTREL_EXPR_TEST(<=, EOp_LessEqual)
#undef KESTREL_EXPR_TEST

// A run-time test of an option against one of its texts, which the host makes as it solves, the text
// first as the program has it ("Yes" == DRAINCREDIT). A choice made when the equations are built
// reads the option into its enumeration before the walk instead (frame/model/option_choice.h).
inline auto TextIs(const char* text, EQL_VarParam& option) { return MakeTest<EOp_Equal>(text, option); }
inline auto TextIsNot(const char* text, EQL_VarParam& option) { return MakeTest<EOp_NotEqual>(text, option); }

template <ConditionNode A, ConditionNode B>
auto operator&&(A&& a, B&& b) {
    return Test<EOp_And, Bare<A>, Bare<B>>{{}, std::forward<A>(a), std::forward<B>(b)};
}
template <ConditionNode A, ConditionNode B>
auto operator||(A&& a, B&& b) {
    return Test<EOp_Or, Bare<A>, Bare<B>>{{}, std::forward<A>(a), std::forward<B>(b)};
}

// ---- lists ----

template <class Src>
using RangeOf = decltype(Each(std::declval<Src>()));

template <EOp Op, class Src, class F>
auto MakeListOf(Src&& src, F&& item) {
    using Range = RangeOf<Src>;
    using Element = typename Range::ElementType;
    using Item = decltype(std::declval<const Bare<F>&>()(std::declval<Element&>()));
    static_assert(!std::derived_from<Bare<Item>, EQL_VarParam> || std::is_lvalue_reference_v<Item>,
                  "a list item that is a bare variable must be returned by reference: [&](...) -> auto& { ... } or Var(...)");
    static_assert(ArithOperand<Item>, "a list item must be an arithmetic expression or operand");
    return List<Op, Range, Bare<F>>{{}, Each(std::forward<Src>(src)), std::forward<F>(item)};
}

// An array as a list's item function: its element at each element of the loop, the array held by
// reference.
template <EOp Op, class Src, class F>
auto MakeList(Src&& src, F&& item) {
    if constexpr (std::derived_from<Bare<F>, EQL_ArrayBase>) {
        static_assert(std::is_lvalue_reference_v<F>, "an array a list runs over is named, not a temporary");
        return MakeListOf<Op>(
            std::forward<Src>(src), [&item](const auto& element) -> auto& { return item(element); });
    } else {
        return MakeListOf<Op>(std::forward<Src>(src), std::forward<F>(item));
    }
}

template <class Src, class F>
auto Sigma(Src&& src, F&& item) {
    return MakeList<EOp_Sigma>(std::forward<Src>(src), std::forward<F>(item));
}
// The sum over the pairs of two nested loops: `inner` gives the inner range (Each(...)) of an element
// of the outer one, `item` the item of a pair of elements.
template <class Src, class Inner, class F>
auto Sigma(Src&& src, Inner&& inner, F&& item) {
    using Range = RangeOf<Src>;
    return NestedList<EOp_Sigma, Range, Bare<Inner>, Bare<F>>{
        {}, Each(std::forward<Src>(src)), std::forward<Inner>(inner), std::forward<F>(item)};
}
// The sum over the triples, quadruples or quintuples of three, four or five nested loops, as the
// pairs above: each inner function gives the range of the elements of the loops around it.
template <class Src, class L2, class L3, class F>
auto Sigma(Src&& src, L2&& l2, L3&& l3, F&& item) {
    using Range = RangeOf<Src>;
    using Inners = std::tuple<Bare<L2>, Bare<L3>>;
    return NestedLoops<EOp_Sigma, Range, Inners, Bare<F>>{
        {}, Each(std::forward<Src>(src)), Inners(std::forward<L2>(l2), std::forward<L3>(l3)), std::forward<F>(item)};
}
template <class Src, class L2, class L3, class L4, class F>
auto Sigma(Src&& src, L2&& l2, L3&& l3, L4&& l4, F&& item) {
    using Range = RangeOf<Src>;
    using Inners = std::tuple<Bare<L2>, Bare<L3>, Bare<L4>>;
    return NestedLoops<EOp_Sigma, Range, Inners, Bare<F>>{
        {}, Each(std::forward<Src>(src)), Inners(std::forward<L2>(l2), std::forward<L3>(l3), std::forward<L4>(l4)), std::forward<F>(item)};
}
template <class Src, class L2, class L3, class L4, class L5, class F>
auto Sigma(Src&& src, L2&& l2, L3&& l3, L4&& l4, L5&& l5, F&& item) {
    using Range = RangeOf<Src>;
    using Inners = std::tuple<Bare<L2>, Bare<L3>, Bare<L4>, Bare<L5>>;
    return NestedLoops<EOp_Sigma, Range, Inners, Bare<F>>{
        {},
        Each(std::forward<Src>(src)),
        Inners(std::forward<L2>(l2), std::forward<L3>(l3), std::forward<L4>(l4), std::forward<L5>(l5)),
        std::forward<F>(item)};
}
template <class Src, class F>
auto Product(Src&& src, F&& item) {
    return MakeList<EOp_Product>(std::forward<Src>(src), std::forward<F>(item));
}
template <class Src, class F>
auto MaxList(Src&& src, F&& item) {
    return MakeList<EOp_MaxList>(std::forward<Src>(src), std::forward<F>(item));
}
template <class Src, class F>
auto MinList(Src&& src, F&& item) {
    return MakeList<EOp_MinList>(std::forward<Src>(src), std::forward<F>(item));
}

}  // namespace kestrel::expr
