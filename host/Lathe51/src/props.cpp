// The property models: members, defaults and equations (the laws are described in props.h).
#include "Lathe51/props.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../ProcLibs/component_laws.h"

namespace lathe {
namespace {

// An arithmetic expression over variables and real constants, streamed in prefix order.
// An expression as a tree of shared nodes: a variable, a constant, or an operator over one or two
// operands (one allocation per node).
class Ex {
public:
    // Implicit on purpose of use: expressions such as `t - 25.0` or a bare 1.0 as a right-hand
    // side convert through it. A constant is a node whose `var` is null and whose `first` is
    // empty, which is how StreamNode recognises it.
    Ex(double value) : node_(std::make_shared<Node>()) { node_->value = value; }
    // Keeps the variable's address and reads no value, so the tree describes the equation
    // symbolically. The variable has to outlive the expression, which holds here because trees are
    // streamed and dropped within one Equations call.
    Ex(EQL_VarParam& var) : node_(std::make_shared<Node>()) { node_->var = &var; }
    // Starts from a fresh constant node and turns it into an operator by filling `first`; setting
    // `op` alone would still stream it as the constant 0. The operand's node is shared rather than
    // copied, so reusing a subexpression costs no new nodes for it.
    static Ex Apply(EOp op, const Ex& a) {
        Ex e(0.0);
        e.node_->op = op;
        e.node_->first = a.node_;
        return e;
    }
    // Builds on the one-operand form and then fills `second`. Changing the node at this point is
    // harmless because that call has just allocated it and nothing else refers to it yet.
    static Ex Apply(EOp op, const Ex& a, const Ex& b) {
        Ex e = Apply(op, a);
        e.node_->second = b.node_;
        return e;
    }
    // Hands the tokens to `op`, `real` and `var` in prefix order.
    template <class Op, class Real, class Var>
    void Stream(Op&& op, Real&& real, Var&& var) const {
        // The three callbacks are passed on as lvalues through the whole recursion, so a callback
        // that carries state keeps it from one token to the next.
        StreamNode(*node_, op, real, var);
    }

private:
    // The kind of a node is implied by its fields, tested in this order: a non-null `var` is a
    // variable, an empty `first` is a constant, and what remains is an operator. EOp_EndList
    // therefore sits unused in leaves and is not streamed from them.
    struct Node {
        EQL_VarParam* var = nullptr;
        double value = 0.0;
        EOp op = EOp_EndList;
        std::shared_ptr<Node> first, second;  // the operands of an operator
    };
    // Emits an operator before its operands, so (a + b) * 2 comes out as Times, Plus, a, b, 2. The
    // recursion goes as deep as the tree, and Sum builds trees that lean left, so the depth grows
    // with the number of components.
    template <class Op, class Real, class Var>
    static void StreamNode(const Node& n, Op& op, Real& real, Var& var) {
        if (n.var != nullptr) {
            var(*n.var);
        } else if (!n.first) {
            real(n.value);
        } else {
            op(n.op);
            StreamNode(*n.first, op, real, var);
            if (n.second) StreamNode(*n.second, op, real, var);
        }
    }
    // Copies of an Ex share this node. That works because a node is altered only inside the Apply
    // call that created it; changing one later would alter each expression built on it.
    std::shared_ptr<Node> node_;
};

// One operand has to be an Ex already, as in Ex(LF) * HL: that lets argument-dependent lookup find
// these operators from the model methods outside namespace lathe, and the other operand, a
// variable or a double, then converts implicitly.
Ex operator+(const Ex& a, const Ex& b) { return Ex::Apply(EOp_Plus, a, b); }
Ex operator-(const Ex& a, const Ex& b) { return Ex::Apply(EOp_Minus, a, b); }
Ex operator*(const Ex& a, const Ex& b) { return Ex::Apply(EOp_Times, a, b); }
Ex operator/(const Ex& a, const Ex& b) { return Ex::Apply(EOp_Divide, a, b); }
// `second` stays empty for the one-operand functions, and StreamNode then writes a single operand
// after the operator.
Ex Exp(const Ex& a) { return Ex::Apply(EOp_Exp, a); }
Ex Ln(const Ex& a) { return Ex::Apply(EOp_Ln, a); }

// An empty range gives the constant 0, so a model without components still gets well-formed
// equations. Otherwise the sum starts from term(0) rather than from zero, which keeps a needless
// constant out of the tokens: three terms stream as Plus, Plus, t0, t1, t2.
Ex Sum(int n, const std::function<Ex(int)>& term) {
    if (n == 0) return Ex(0.0);
    Ex total = term(0);
    for (int k = 1; k < n; ++k) total = total + term(k);
    return total;
}

}  // namespace

// One description of a model's equations drives both passes: counting announces each equation's
// group and its variable operands in prefix order; emission registers the equation and its tokens.
class PropsWriter {
public:
    // Counting starts at the number of equations already set up below this model, so the
    // difference between Index() and `count` is the model's own share. No row and column pointers
    // are needed in this pass.
    PropsWriter(EQL_ModelTypeEx& model, int count, int groupBase) : model_(model), counting_(true), index_(count), groupBase_(groupBase) {}
    // Stores the addresses of the caller's two pointers, not their values, so that progress made
    // through them while terms are added is visible to the caller when the pass ends.
    PropsWriter(EQL_ModelTypeEx& model, int eqnIndex, int groupBase, int*& rows, int*& cols)
        : model_(model), counting_(false), index_(eqnIndex), groupBase_(groupBase), rows_(&rows), cols_(&cols) {}
    // In the counting pass this is the running number of equations, in the emission pass the index
    // the next equation will get. Both passes hand it back once the body has run, so a further
    // layer can continue from there.
    int Index() const { return index_; }

    // What follows is statement k: equations named EQL_Eqn<k> in group base + k.
    void Statement(int k) {
        // The group and name stay in force until the next call, so a loop of Equation calls after
        // one Statement yields several equations that share both. With three components, statement
        // 2 gives three equations named EQL_Eqn2 in group base + 2. It has to come before the
        // first Equation, since `group_` starts at 0 and the name empty.
        group_ = groupBase_ + k;
        name_ = "EQL_Eqn" + std::to_string(k);
    }
    // The equation left = right, emitted as EOp_Minus left right.
    void Equation(const Ex& left, const Ex& right) {
        // The counting pass drops operators and constants and announces variables, left side
        // first, in the order in which emission will add them. A variable is announced once per
        // occurrence: with three components the liquid enthalpy equation reports HL once, the
        // fractions once each and T three times.
        if (counting_) {
            model_.SetGroupLimits(group_);
            ++index_;
            auto var = [&](EQL_VarParam& v) { model_.AddNonZero(v); };
            left.Stream([](EOp) {}, [](double) {}, var);
            right.Stream([](EOp) {}, [](double) {}, var);
            return;
        }
        // Nothing in this class increments `index_` during emission. The code relies on
        // AddEquation moving it on, which is why the equation just opened is addressed as `index_
        // - 1` below.
        model_.AddEquation(name_.c_str(), index_, group_);
        const int eqn = index_ - 1;
        auto op = [&](EOp o) { model_.AddOp(o, eqn); };
        auto real = [&](double r) { model_.AddTerm(r, eqn); };
        auto var = [&](EQL_VarParam& v) { model_.AddTerm(v, *rows_, *cols_, eqn); };
        // The equation is stored as the residual left - right, and in prefix form its operator has
        // to come before both sides. LF + VF = 1 becomes Minus, Plus, LF, VF, 1.
        op(EOp_Minus);
        left.Stream(op, real, var);
        right.Stream(op, real, var);
    }

private:
    EQL_ModelTypeEx& model_;
    bool counting_;
    int index_;
    int groupBase_;
    int group_ = 0;
    std::string name_;
    // Set by the emission constructor alone. They stay null while counting, where Equation returns
    // before it would follow them.
    int** rows_ = nullptr;
    int** cols_ = nullptr;
};

// Runs a model's equation body in counting mode on top of the `baseCount` equations of its base.
// `localEqnCount` receives the model's own share while SetLocalEqnCount is given the running
// total: with 4 equations below and 15 here, they get 15 and 19.
template <class Body>
int CountEquations(EQL_ModelTypeEx& model, int baseCount, int& groupBase, int& localEqnCount, Body&& body) {
    // A negative count from the base is passed straight up as a failure value, before `groupBase`
    // and `localEqnCount` are touched and before the body announces anything.
    if (baseCount < 0) return baseCount;
    // Read after the base's SetUpEquations has run, because that call is an argument of this
    // function and is evaluated first. The model's groups then start above the last group in use
    // at that moment, and the stored value is what the emission pass reuses.
    groupBase = EQL_ModelType::m_stLastGroup;
    PropsWriter w(model, baseCount, groupBase);
    body(w);
    localEqnCount = w.Index() - baseCount;
    return model.SetLocalEqnCount(w.Index());
}

// Runs the same body in emission mode. It depends on the counting pass having stored `groupBase`,
// and on the body producing the same equations with the same variables in the same order. A body
// whose choices depend on an option or on its holder must therefore see the same answer in both
// passes.
template <class Body>
int EmitEquations(EQL_ModelTypeEx& model, int firstIndex, int*& rows, int*& cols, int groupBase, int& localNzCount, Body&& body) {
    int* const start = rows;
    PropsWriter w(model, firstIndex, groupBase, rows, cols);
    body(w);
    // `rows` refers to the caller's own pointer, which the writer advances through its stored
    // address, so the distance from `start` is the number of entries this model added and leaves
    // out those of its base.
    localNzCount = static_cast<int>(rows - start);
    return w.Index();
}

namespace {

using proplaw::kGasConstant;
using proplaw::kKelvin;

bool Same(const char* a, const char* b) { return ZQValue::CompareCI(a, b) == 0; }

// The components of a model's own list, in order.
std::vector<std::string> Components(EQL_Containable& model) {
    // The names are copied into strings because the compositions look elements up by name later.
    // The order matters beyond the lookup: the functions in proplaw receive a position, not a
    // name, so reordering the component list changes which constants a component is given.
    std::vector<std::string> names;
    const ZQValue& set = model.ComponentList()->Contents();
    for (int i = 0; i < set.SetSize(); ++i) names.emplace_back(set.String(i));
    return names;
}

// The position of the free-water component: the one named WATER, else the last.
int WaterIndex(const std::vector<std::string>& comps) {
    // The first match wins. The list {A, WATER, B} gives 1, and {A, B} also gives 1 because the
    // last component stands in when no name matches.
    for (size_t k = 0; k < comps.size(); ++k)
        if (Same(comps[k].c_str(), "WATER")) return static_cast<int>(k);
    // An empty list gives -1, which is no valid position. Callers that index a composition with
    // the result guard that use with n > 0.
    return static_cast<int>(comps.size()) - 1;
}

double Distribution(int k) { return proplaw::Distribution(k); }

// Per-component laws as expressions of the temperature and pressure.
Ex VapourEnthalpy(int k, const Ex& t) { return Ex(proplaw::HeatCapacity(k)) * (t - 25.0); }
// The vapour at 25 degrees is the zero of the enthalpy scale, so the liquid at 25 sits at minus
// the heat of vaporisation. That heat is a constant per component, which keeps liquid and vapour
// the same distance apart at other temperatures too.
Ex LiquidEnthalpy(int k, const Ex& t) { return VapourEnthalpy(k, t) - proplaw::HeatOfVaporisation(k); }
// One more constant step down the same ladder: at 25 degrees the solid lies at minus the sum of
// the heats of vaporisation and fusion.
Ex SolidEnthalpy(int k, const Ex& t) { return LiquidEnthalpy(k, t) - proplaw::HeatOfFusion(k); }
// The Antoine form exp(A - B / (t + kKelvin)), with a natural exponential and the absolute
// temperature in the denominator. The constants become real tokens while t stays a variable, so
// the solver sees the dependence on temperature.
Ex VapourPressure(int k, const Ex& t) { return Exp(Ex(proplaw::AntoineA(k)) - Ex(proplaw::AntoineB(k)) / (t + kKelvin)); }
// Raoult's law for an ideal mixture. The ratio depends on temperature and pressure but not on
// composition, so the equilibrium equations are linear in the mole fractions at fixed T and P.
Ex KValue(int k, const Ex& t, const Ex& p) { return VapourPressure(k, t) / p; }
// The ideal gas law, p / (R T), with the shift to absolute temperature. No component enters it, so
// a vapour's molar density is independent of its composition.
Ex VapourDensity(const Ex& t, const Ex& p) { return p / (Ex(kGasConstant) * (t + kKelvin)); }
// Heat capacity times the logarithm of the absolute temperature ratio, which is zero at
// kReferenceKelvin. The vapour and the liquid entropy both start from this term.
Ex SensibleEntropy(int k, const Ex& t) { return Ex(proplaw::MolarHeatCapacity(k)) * Ln((t + kKelvin) / proplaw::kReferenceKelvin); }
// Adds the ideal gas pressure term, which vanishes at kReferencePressure and lowers the entropy
// above it. The gas constant here is not the one used by VapourDensity; the two must not be
// swapped, since each goes with the units of its own law.
Ex VapourEntropy(int k, const Ex& t, const Ex& p) {
    return SensibleEntropy(k, t) - Ex(proplaw::kGasConstantKilojoules) * Ln(p / proplaw::kReferencePressure);
}
// Lies below the vapour at reference pressure by the entropy of vaporisation, the heat divided by
// the absolute normal boiling point. That step depends on neither t nor the pressure, so the
// liquid's entropy changes with temperature alone.
Ex LiquidEntropy(int k, const Ex& t) {
    return SensibleEntropy(k, t) -
           proplaw::kKilojoulesPerGigajoule * proplaw::HeatOfVaporisation(k) / (proplaw::NormalBoilingPoint(k) + kKelvin);
}

// A composition as a function of the component's position.
using Composition = std::function<Ex(int)>;

// The returned function holds references to the array and to the name list, not copies. The list
// must therefore be a named local that lives as long as the composition, as `comps` does in the
// Equations methods; a temporary would leave it dangling.
template <class A>
Composition Own(A& array, const std::vector<std::string>& comps) {
    return [&array, &comps](int k) -> Ex { return array(comps[k].c_str()); };
}

// The counterpart of Own for an array reached through an external reference. The search happens
// when an equation asks for component k, so a mismatch with the other model's array surfaces while
// equations are being built, not when the composition is created.
Composition Bound(EQL_ArrayBase& array, const std::vector<std::string>& comps) {
    return [&array, &comps](int k) -> Ex {
        EQL_ArrayKey key = EQL_ArrayKey::S(comps[k].c_str());
        EQL_Type* element = array.FindKeys(&key, 1);
        // The cast gives null both when no element was found and when the element is of another
        // type, so one test covers the two cases.
        auto* var = dynamic_cast<EQL_VarParam*>(element);
        if (var == nullptr) throw EQL_HostError("element " + comps[k] + " of '" + array.Path() + "' is no variable");
        return *var;
    };
}

// Whether the model that owns the bound member keeps component holdups ("MC"). A stage's holdups
// are its overall balance; a holder without them (a condenser or a furnace tying Z to its mixed
// inflow) leaves the split of Z into the phases to its flash.
bool HolderKeepsHoldups(EQL_ExternalBase& bound) {
    // A bound member without a containing model counts as having no holdups, so the flash then
    // writes the split of Z itself. The answer decides how many equations a form has, which is why
    // it has to be the same while counting and while emitting.
    EQL_Container* holder = bound.ExternalLink()->Containment();
    return holder != nullptr && holder->FindProperty("MC") != nullptr;
}

Ex Total(int n, const Composition& x) {
    return Sum(n, [&](int k) { return x(k); });
}
// Enthalpies mix ideally: the mole-fraction average of the pure component values, without an
// excess term. The vapour and solid versions follow the same pattern.
Ex LiquidEnthalpyOf(int n, const Composition& x, const Ex& t) {
    return Sum(n, [&](int k) { return x(k) * LiquidEnthalpy(k, t); });
}
Ex VapourEnthalpyOf(int n, const Composition& x, const Ex& t) {
    return Sum(n, [&](int k) { return x(k) * VapourEnthalpy(k, t); });
}
Ex SolidEnthalpyOf(int n, const Composition& x, const Ex& t) {
    return Sum(n, [&](int k) { return x(k) * SolidEnthalpy(k, t); });
}
// rho * sum x_k / rho_k, which the density laws set to 1.
Ex LiquidVolumeOf(int n, const Composition& x, const Ex& rho) {
    // Volumes add, and writing the law as rho times the molar volume = 1 avoids dividing by a sum
    // of variables. For equal fractions of two liquids with densities 10 and 20 the sum is 0.05 +
    // 0.025 = 0.075, so rho solves to about 13.3. The inverse densities are computed here and
    // enter as constants.
    return rho * Sum(n, [&](int k) { return x(k) * (1.0 / proplaw::LiquidDensity(k)); });
}
Ex SolidVolumeOf(int n, const Composition& x, const Ex& rho) {
    return rho * Sum(n, [&](int k) { return x(k) * (1.0 / proplaw::SolidDensity(k)); });
}
Ex MolWeightOf(int n, const Composition& x) {
    return Sum(n, [&](int k) { return x(k) * proplaw::MolWeight(k); });
}
Ex LiquidEntropyOf(int n, const Composition& x, const Ex& t) {
    return Sum(n, [&](int k) { return x(k) * LiquidEntropy(k, t); });
}
// As for the liquid, the average is plain and has no x ln x term, so the entropy of mixing is not
// part of these values.
Ex VapourEntropyOf(int n, const Composition& y, const Ex& t, const Ex& p) {
    return Sum(n, [&](int k) { return y(k) * VapourEntropy(k, t, p); });
}
// The liquid's bubble pressure over P, sum x_k Psat_k / P.
Ex BubbleRatioOf(int n, const Composition& x, const Ex& t, const Ex& p) {
    return Sum(n, [&](int k) { return x(k) * KValue(k, t, p); });
}

// Statements 1 to 11 of the vapour-liquid flashes (FLASH2, FLASH2_ENTR): the equilibrium, the
// balances, the phase enthalpies and the overall one, the densities and the molecular weights.
template <class Flash>
void VapourLiquidLaws(PropsWriter& w, Flash& m, int n, const Composition& x, const Composition& y, const Composition& z) {
    // Writes 2n + 9 equations, 15 for three components. Callers number their own statements from
    // 12; a statement added here would push that start up in each caller, since the numbers give
    // the groups and the names.
    w.Statement(1);
    // Written as a product instead of a ratio y / x, so a component with a zero fraction causes no
    // division by zero.
    for (int k = 0; k < n; ++k) w.Equation(y(k), KValue(k, m.T, m.P) * x(k));
    w.Statement(2);
    // The overall composition is the mix of the phases. With LF = 0.6, VF = 0.4, x = 0.2 and y =
    // 0.7 a component gets z = 0.12 + 0.28 = 0.4.
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(m.LF) * x(k) + Ex(m.VF) * y(k));
    w.Statement(3);
    // The sums are set equal rather than each to 1. Adding up statement 2 over the components
    // gives sum z = LF * sum x + VF * sum y, and with LF + VF = 1 both sums then equal sum z. A
    // feed that sums to 1 thus yields normalised phases, and a separate sum equation would be
    // redundant.
    w.Equation(Total(n, y), Total(n, x));
    w.Statement(4);
    w.Equation(Ex(m.LF) + m.VF, 1.0);
    w.Statement(5);
    w.Equation(m.HL, LiquidEnthalpyOf(n, x, m.T));
    w.Statement(6);
    w.Equation(m.HV, VapourEnthalpyOf(n, y, m.T));
    w.Statement(7);
    // The phase enthalpies are variables with equations of their own, so this one refers to them
    // and does not repeat the component sums. Its Jacobian row stays at five variables whatever
    // the number of components.
    w.Equation(m.H, Ex(m.LF) * m.HL + Ex(m.VF) * m.HV);
    w.Statement(8);
    w.Equation(LiquidVolumeOf(n, x, m.RHOL), 1.0);
    w.Statement(9);
    w.Equation(m.RHOV, VapourDensity(m.T, m.P));
    w.Statement(10);
    w.Equation(m.MWL, MolWeightOf(n, x));
    w.Statement(11);
    w.Equation(m.MWV, MolWeightOf(n, y));
}

// Statements 1 to 16 of the flashes of a vapour and two liquids (FLASH3, FLASH3_ENTR).
template <class Flash>
void VapourTwoLiquidLaws(PropsWriter& w, Flash& m, int n, const Composition& x1, const Composition& x2, const Composition& y,
                         const Composition& z) {
    // Writes 3n + 13 equations, 22 for three components, and leaves the numbers from 17 on to the
    // callers. The equilibrium is stated against the first liquid alone; the vapour and the second
    // liquid are then in equilibrium through it.
    w.Statement(1);
    for (int k = 0; k < n; ++k) w.Equation(y(k), KValue(k, m.T, m.P) * x1(k));
    w.Statement(2);
    for (int k = 0; k < n; ++k) w.Equation(x2(k), Ex(Distribution(k)) * x1(k));
    w.Statement(3);
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(m.LF1) * x1(k) + Ex(m.LF2) * x2(k) + Ex(m.VF) * y(k));
    w.Statement(4);
    // This and the next statement make the three phase sums equal. Together with the balances and
    // the fractions' sum they bring each one to the sum of z, for the same reason as in the
    // two-phase laws.
    w.Equation(Total(n, y), Total(n, x1));
    w.Statement(5);
    w.Equation(Total(n, x2), Total(n, x1));
    w.Statement(6);
    w.Equation(Ex(m.LF1) + m.LF2 + m.VF, 1.0);
    w.Statement(7);
    w.Equation(m.HL1, LiquidEnthalpyOf(n, x1, m.T));
    w.Statement(8);
    w.Equation(m.HL2, LiquidEnthalpyOf(n, x2, m.T));
    w.Statement(9);
    w.Equation(m.HV, VapourEnthalpyOf(n, y, m.T));
    w.Statement(10);
    w.Equation(m.H, Ex(m.LF1) * m.HL1 + Ex(m.LF2) * m.HL2 + Ex(m.VF) * m.HV);
    w.Statement(11);
    w.Equation(LiquidVolumeOf(n, x1, m.RHOL1), 1.0);
    w.Statement(12);
    w.Equation(LiquidVolumeOf(n, x2, m.RHOL2), 1.0);
    w.Statement(13);
    w.Equation(m.RHOV, VapourDensity(m.T, m.P));
    w.Statement(14);
    w.Equation(m.MWL1, MolWeightOf(n, x1));
    w.Statement(15);
    w.Equation(m.MWL2, MolWeightOf(n, x2));
    w.Statement(16);
    w.Equation(m.MWV, MolWeightOf(n, y));
}

// Assigns a model default.
template <class V>
void Default(EQL_VarParamProp& target, V value, int level, int source, int statement) {
    // EQL_Value takes the source before the level, the reverse of this function's parameters. Both
    // are integers, so swapping them would compile without complaint.
    EQL_Value tagged(value, static_cast<unsigned>(source), static_cast<unsigned>(level), statement);
    target.Assign(&tagged);
}

}  // namespace
}  // namespace lathe

using lathe::Ex;
using lathe::PropsWriter;

// The generated members of a property model: identity, the passes and the base's assignments.
#define LATHE51_PROPS_DEFINITIONS(NAME) \
    EQL_##NAME::EQL_##NAME(bool doConstruct) : EQL_GENERICMODEL(false) { \
        if (doConstruct) Construct(); \
    } \
    const char* EQL_##NAME::EQL_ContainerId() { return "Model " #NAME "\tV8.0"; } \
    bool EQL_##NAME::ContainerDerivesFrom(const char* name) { \
        return lathe::Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name); \
    } \
    int EQL_##NAME::SetUpEquations() { \
        return lathe::CountEquations(*this, EQL_GENERICMODEL::SetUpEquations(), m_groupBase, m_localEqnCount, \
                                     [this](PropsWriter& w) { Equations(w); }); \
    } \
    int EQL_##NAME::JacPattern(int*& rows, int*& cols, EQL_EquationType** types) { \
        ResetExpressions(); \
        const int first = EQL_GENERICMODEL::JacPattern(rows, cols, types); \
        return lathe::EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount, [this](PropsWriter& w) { Equations(w); }); \
    }

// The member's C++ name becomes the registered property name, so renaming a member also renames
// the property for anyone who looks it up by text. The macro uses `this` and therefore works only
// inside the model's methods.
#define LATHE51_ADD(MEMBER, DESCRIPTION) MEMBER.AddProperty(this, #MEMBER, DESCRIPTION, EQL_Direction_None, false)

// Registers the polymer members (props.h), after the model's own.
#define LATHE51_ADD_POLYMER() \
    LATHE51_ADD(POLYMER, "Polymer present"); \
    LATHE51_ADD(SEGMENTS, "Polymer segments"); \
    LATHE51_ADD(ZMOM, "Zeroth moment"); \
    LATHE51_ADD(SFLOW, "Segment flows"); \
    LATHE51_ADD(SMOM, "Second moment")

// Registers the phase fractions, enthalpies, densities and molecular weights of a vapour-liquid
// flash (FLASH2, FLASH2_ENTR, EFLASH).
#define LATHE51_ADD_VAPOUR_LIQUID_PHASES() \
    LATHE51_ADD(LF, "Liquid fraction"); \
    LATHE51_ADD(VF, "Vapour fraction"); \
    LATHE51_ADD(H, "Molar enthalpy"); \
    LATHE51_ADD(HL, "Liquid molar enthalpy"); \
    LATHE51_ADD(HV, "Vapour molar enthalpy"); \
    LATHE51_ADD(RHOL, "Liquid molar density"); \
    LATHE51_ADD(RHOV, "Vapour molar density"); \
    LATHE51_ADD(MWL, "Liquid molecular weight"); \
    LATHE51_ADD(MWV, "Vapour molecular weight")

// Registers the state of a flash of a vapour and two liquids, temperature to molecular weights
// (FLASH3, FLASH3_ENTR).
#define LATHE51_ADD_VAPOUR_TWO_LIQUIDS_STATE() \
    LATHE51_ADD(T, "Temperature"); \
    LATHE51_ADD(P, "Pressure"); \
    LATHE51_ADD(Z, "Overall mole fractions"); \
    LATHE51_ADD(X1, "First liquid mole fractions"); \
    LATHE51_ADD(X2, "Second liquid mole fractions"); \
    LATHE51_ADD(Y, "Vapour mole fractions"); \
    LATHE51_ADD(LF1, "First liquid fraction"); \
    LATHE51_ADD(LF2, "Second liquid fraction"); \
    LATHE51_ADD(VF, "Vapour fraction"); \
    LATHE51_ADD(H, "Molar enthalpy"); \
    LATHE51_ADD(HL1, "First liquid molar enthalpy"); \
    LATHE51_ADD(HL2, "Second liquid molar enthalpy"); \
    LATHE51_ADD(HV, "Vapour molar enthalpy"); \
    LATHE51_ADD(RHOL1, "First liquid molar density"); \
    LATHE51_ADD(RHOL2, "Second liquid molar density"); \
    LATHE51_ADD(RHOV, "Vapour molar density"); \
    LATHE51_ADD(MWL1, "First liquid molecular weight"); \
    LATHE51_ADD(MWL2, "Second liquid molecular weight"); \
    LATHE51_ADD(MWV, "Vapour molecular weight")

// ---- PROPS_FLASH2 ----

LATHE51_PROPS_DEFINITIONS(PROPS_FLASH2)

void EQL_PROPS_FLASH2::Construct() {
    // The constructor gives its base `false`, so the base part is set up by this call. It comes
    // first so that the members below are registered on a base that is ready.
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(EFFTYPE, "Efficiency type");
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Overall mole fractions");
    LATHE51_ADD(X, "Liquid mole fractions");
    LATHE51_ADD(Y, "Vapour mole fractions");
    LATHE51_ADD(YIN, "Entering vapour mole fractions");
    LATHE51_ADD_VAPOUR_LIQUID_PHASES();
    LATHE51_ADD(RHOML, "Liquid mass density");
    LATHE51_ADD_POLYMER();
    LATHE51_ADD(VF_WIDE, "Wide vapour fraction");
}
void EQL_PROPS_FLASH2::SetDims() {
    // These arrays take the same component list that Equations reads its names from, so a lookup
    // by name finds an element in each of them. The braced list deduces a single pointer type,
    // hence an array of another type needs a call of its own.
    for (auto* a : {&Z, &X, &Y, &YIN}) a->SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_FLASH2::ExecuteAssignments(int level, int source) {
    // The base works one level lower than this model: called with level 3, the base gets 2 and the
    // default below is tagged 3. The returned status is the base's, as setting a default reports
    // none.
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    lathe::Default(EFFTYPE, "Vaporization", level, source, 1);
    return status;
}
void EQL_PROPS_FLASH2::Equations(PropsWriter& w) {
    // Declared before the compositions because they refer to this vector. With T, P and Z given,
    // the 2n + 11 equations of this model match its unknowns: X, Y, the nine phase quantities,
    // RHOML and VF_WIDE.
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    lathe::VapourLiquidLaws(w, *this, n, lathe::Own(X, comps), lathe::Own(Y, comps), lathe::Own(Z, comps));
    w.Statement(12);
    w.Equation(RHOML, Ex(RHOL) * MWL);
    w.Statement(13);
    // VF_WIDE is a variable of its own held equal to VF by an equation, so it adds one unknown and
    // one equation and leaves the balance between them unchanged.
    w.Equation(VF_WIDE, VF);
}

// ---- PROPS_FLASH2W ----

LATHE51_PROPS_DEFINITIONS(PROPS_FLASH2W)

void EQL_PROPS_FLASH2W::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(EFFTYPE, "Efficiency type");
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Overall mole fractions");
    LATHE51_ADD(X1, "Liquid mole fractions");
    LATHE51_ADD(X2, "Free-water mole fractions");
    LATHE51_ADD(Y, "Vapour mole fractions");
    LATHE51_ADD(YIN, "Entering vapour mole fractions");
    LATHE51_ADD(LF1, "Liquid fraction");
    LATHE51_ADD(LF2, "Free-water fraction");
    LATHE51_ADD(VF, "Vapour fraction");
    LATHE51_ADD(H, "Molar enthalpy");
    LATHE51_ADD(HL1, "Liquid molar enthalpy");
    LATHE51_ADD(HL2, "Free-water molar enthalpy");
    LATHE51_ADD(HV, "Vapour molar enthalpy");
    LATHE51_ADD(RHOL1, "Liquid molar density");
    LATHE51_ADD(RHOL2, "Free-water molar density");
    LATHE51_ADD(RHOV, "Vapour molar density");
    LATHE51_ADD(MWL1, "Liquid molecular weight");
    LATHE51_ADD(MWL2, "Free-water molecular weight");
    LATHE51_ADD(MWV, "Vapour molecular weight");
    LATHE51_ADD(RHOML1, "Liquid mass density");
    LATHE51_ADD(RHOML2, "Free-water mass density");
    LATHE51_ADD_POLYMER();
    LATHE51_ADD(VF_WIDE, "Wide vapour fraction");
}
void EQL_PROPS_FLASH2W::SetDims() {
    // The free-water phase has a full composition array like the others, although its values are
    // fixed by equations, so that the shared enthalpy, volume and weight sums can be applied to it
    // unchanged.
    for (auto* a : {&Z, &X1, &X2, &Y, &YIN}) a->SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_FLASH2W::ExecuteAssignments(int level, int source) {
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    lathe::Default(EFFTYPE, "Vaporization", level, source, 1);
    return status;
}
void EQL_PROPS_FLASH2W::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    // This is -1 for an empty component list. The comparisons with k below are then simply false,
    // and the one direct use as an index is guarded.
    const int water = lathe::WaterIndex(comps);
    const auto x1 = lathe::Own(X1, comps), x2 = lathe::Own(X2, comps), y = lathe::Own(Y, comps), z = lathe::Own(Z, comps);
    w.Statement(1);
    // Fixes the whole second liquid: for {A, WATER, B} the equations set 0, 1, 0. Its fractions
    // sum to 1 by construction, which is why no sum equation for x2 follows.
    for (int k = 0; k < n; ++k) w.Equation(x2(k), k == water ? 1.0 : 0.0);
    w.Statement(2);
    // The water in the vapour is set by the pure water phase, so its fraction is the vapour
    // pressure over P. Using the general law would multiply by x1(water), which statement 3 holds
    // at zero, and would leave the vapour without water.
    for (int k = 0; k < n; ++k) w.Equation(y(k), k == water ? lathe::VapourPressure(k, T) / P : lathe::KValue(k, T, P) * x1(k));
    w.Statement(3);
    // The guard keeps an empty list from indexing position -1. With components present it adds the
    // one equation that replaces the equilibrium of water between the two liquids.
    if (n > 0) w.Equation(x1(water), 0.0);
    w.Statement(4);
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(LF1) * x1(k) + Ex(LF2) * x2(k) + Ex(VF) * y(k));
    w.Statement(5);
    // One sum equation suffices here, against two in the model with a distribution law. In all
    // there are 3n + 16 equations, as many as the unknowns once T, P and Z are given.
    w.Equation(lathe::Total(n, y), lathe::Total(n, x1));
    w.Statement(6);
    w.Equation(Ex(LF1) + LF2 + VF, 1.0);
    w.Statement(7);
    w.Equation(HL1, lathe::LiquidEnthalpyOf(n, x1, T));
    w.Statement(8);
    w.Equation(HL2, lathe::LiquidEnthalpyOf(n, x2, T));
    w.Statement(9);
    w.Equation(HV, lathe::VapourEnthalpyOf(n, y, T));
    w.Statement(10);
    w.Equation(H, Ex(LF1) * HL1 + Ex(LF2) * HL2 + Ex(VF) * HV);
    w.Statement(11);
    w.Equation(lathe::LiquidVolumeOf(n, x1, RHOL1), 1.0);
    w.Statement(12);
    w.Equation(lathe::LiquidVolumeOf(n, x2, RHOL2), 1.0);
    w.Statement(13);
    w.Equation(RHOV, lathe::VapourDensity(T, P));
    w.Statement(14);
    w.Equation(MWL1, lathe::MolWeightOf(n, x1));
    w.Statement(15);
    w.Equation(MWL2, lathe::MolWeightOf(n, x2));
    w.Statement(16);
    w.Equation(MWV, lathe::MolWeightOf(n, y));
    w.Statement(17);
    w.Equation(RHOML1, Ex(RHOL1) * MWL1);
    w.Statement(18);
    w.Equation(RHOML2, Ex(RHOL2) * MWL2);
    w.Statement(19);
    w.Equation(VF_WIDE, VF);
}

// ---- PROPS_FLASH3 ----

LATHE51_PROPS_DEFINITIONS(PROPS_FLASH3)

void EQL_PROPS_FLASH3::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(LIQIDMETHOD, "Liquid identification method");
    LATHE51_ADD(KEYCOMPS, "Key components");
    LATHE51_ADD_VAPOUR_TWO_LIQUIDS_STATE();
    LATHE51_ADD_POLYMER();
    LATHE51_ADD(VF_WIDE, "Wide vapour fraction");
}
void EQL_PROPS_FLASH3::SetDims() {
    // X2 is sized like X1 because the distribution law is written for each component of the list
    // and needs an element in both liquids.
    for (auto* a : {&Z, &X1, &X2, &Y}) a->SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_FLASH3::ExecuteAssignments(int level, int source) {
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    lathe::Default(LIQIDMETHOD, "Compare", level, source, 1);
    return status;
}
void EQL_PROPS_FLASH3::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    // Delivers statements 1 to 16 and 3n + 13 equations; the compositions have to be passed in the
    // order x1, x2, y, z, and as they share one type the compiler will not notice an exchange.
    lathe::VapourTwoLiquidLaws(w, *this, n, lathe::Own(X1, comps), lathe::Own(X2, comps), lathe::Own(Y, comps), lathe::Own(Z, comps));
    w.Statement(17);
    w.Equation(VF_WIDE, VF);
}

// ---- PROPS_FLASH2_ENTR ----

LATHE51_PROPS_DEFINITIONS(PROPS_FLASH2_ENTR)

void EQL_PROPS_FLASH2_ENTR::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Overall mole fractions");
    LATHE51_ADD(X, "Liquid mole fractions");
    LATHE51_ADD(Y, "Vapour mole fractions");
    LATHE51_ADD_VAPOUR_LIQUID_PHASES();
    LATHE51_ADD(S, "Molar entropy");
    LATHE51_ADD(SL, "Liquid molar entropy");
    LATHE51_ADD(SV, "Vapour molar entropy");
    LATHE51_ADD(VFACTOR, "Vapour phase factor");
    LATHE51_ADD(LFACTOR, "Liquid phase factor");
    LATHE51_ADD_POLYMER();
}
void EQL_PROPS_FLASH2_ENTR::SetDims() {
    for (auto* a : {&Z, &X, &Y}) a->SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_FLASH2_ENTR::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_FLASH2_ENTR::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto x = lathe::Own(X, comps), y = lathe::Own(Y, comps);
    // `x` and `y` are kept as locals since the entropy sums below use them again; the overall
    // composition is needed by the shared laws alone and is passed as a temporary, which is copied
    // nowhere beyond that call.
    lathe::VapourLiquidLaws(w, *this, n, x, y, lathe::Own(Z, comps));
    w.Statement(12);
    w.Equation(SL, lathe::LiquidEntropyOf(n, x, T));
    w.Statement(13);
    w.Equation(SV, lathe::VapourEntropyOf(n, y, T, P));
    w.Statement(14);
    // The same weighting by phase fractions as for the enthalpy. No mixing term is added at this
    // level either.
    w.Equation(S, Ex(LF) * SL + Ex(VF) * SV);
    w.Statement(15);
    // Statement 1 makes each K x equal to y and statement 3 makes the sums equal, so at the
    // solution the ratio equals the sum of x and the factor is 1 less that sum: 0 for fractions
    // that add up to 1.
    w.Equation(VFACTOR, 1.0 - lathe::BubbleRatioOf(n, x, T, P));
    w.Statement(16);
    w.Equation(LFACTOR, 0.0);
}

// ---- PROPS_FLASH3_ENTR ----

LATHE51_PROPS_DEFINITIONS(PROPS_FLASH3_ENTR)

void EQL_PROPS_FLASH3_ENTR::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD_VAPOUR_TWO_LIQUIDS_STATE();
    LATHE51_ADD(S, "Molar entropy");
    LATHE51_ADD(SL1, "First liquid molar entropy");
    LATHE51_ADD(SL2, "Second liquid molar entropy");
    LATHE51_ADD(SV, "Vapour molar entropy");
    LATHE51_ADD(VFACTOR, "Vapour phase factor");
    LATHE51_ADD(L1FACTOR, "Liquid 1 phase factor");
    LATHE51_ADD(L2FACTOR, "Liquid 2 phase factor");
    LATHE51_ADD_POLYMER();
}
void EQL_PROPS_FLASH3_ENTR::SetDims() {
    for (auto* a : {&Z, &X1, &X2, &Y}) a->SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_FLASH3_ENTR::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_FLASH3_ENTR::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto x1 = lathe::Own(X1, comps), x2 = lathe::Own(X2, comps), y = lathe::Own(Y, comps);
    lathe::VapourTwoLiquidLaws(w, *this, n, x1, x2, y, lathe::Own(Z, comps));
    w.Statement(17);
    // The two liquids use the same law at the same temperature, so their entropies differ through
    // their compositions alone.
    w.Equation(SL1, lathe::LiquidEntropyOf(n, x1, T));
    w.Statement(18);
    w.Equation(SL2, lathe::LiquidEntropyOf(n, x2, T));
    w.Statement(19);
    w.Equation(SV, lathe::VapourEntropyOf(n, y, T, P));
    w.Statement(20);
    w.Equation(S, Ex(LF1) * SL1 + Ex(LF2) * SL2 + Ex(VF) * SV);
    w.Statement(21);
    // Computed from the first liquid. The vapour equilibrium is written against x1, and the equal
    // sums make the result the same as 1 less the sum of any one phase's fractions.
    w.Equation(VFACTOR, 1.0 - lathe::BubbleRatioOf(n, x1, T, P));
    w.Statement(22);
    w.Equation(L1FACTOR, 0.0);
    w.Statement(23);
    w.Equation(L2FACTOR, 0.0);
}

// ---- PROPS_EFLASH ----

LATHE51_PROPS_DEFINITIONS(PROPS_EFLASH)

void EQL_PROPS_EFLASH::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(VALIDPHASES, "Valid phases");
    LATHE51_ADD(CHEMISTRY, "Chemistry name");
    LATHE51_ADD(APPARENTIN, "Input composition in apparent components");
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Input mole fractions");
    LATHE51_ADD(ZT, "Overall true-component mole fractions");
    LATHE51_ADD(X, "Liquid mole fractions");
    LATHE51_ADD(Y, "Vapour mole fractions");
    LATHE51_ADD(GEN, "Generation by the chemistry");
    LATHE51_ADD_VAPOUR_LIQUID_PHASES();
    CHEMISTRYREF.AddProperty(this, "CHEMISTRYREF", "Chemistry structure", EQL_Direction_None, false);
    LATHE51_ADD(HS, "Solid molar enthalpies");
    LATHE51_ADD(OPTION1, "First inlet option");
    LATHE51_ADD(OPTION2, "Second inlet option");
    LATHE51_ADD(HM, "Second mixture molar enthalpy");
    LATHE51_ADD(S, "Molar entropy");
    LATHE51_ADD(SL, "Liquid molar entropy");
    LATHE51_ADD(SV, "Vapour molar entropy");
    LATHE51_ADD(VFACTOR, "Vapour phase factor");
    LATHE51_ADD(LFACTOR, "Liquid phase factor");
}
void EQL_PROPS_EFLASH::SetDims() {
    for (auto* a : {&Z, &ZT, &X, &Y}) a->SetDim(*ComponentList());
    GEN.SetDim(*ComponentList());
    // The solids' enthalpies follow the chemistry structure, not the component list, so their
    // length depends on which structure CHEMISTRYREF names at this moment.
    HS.SetDim((*CHEMISTRYREF).SOLIDS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_EFLASH::ExecuteAssignments(int level, int source) {
    // The base's pass runs before the arrays are sized again, so the size reflects whatever that
    // pass assigned.
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    // The structure named may have changed since the flash was sized.
    HS.SetDim((*CHEMISTRYREF).SOLIDS);
    // The two defaults carry statement numbers 1 and 2, so they stay distinguishable even though
    // they share level and source.
    lathe::Default(VALIDPHASES, "Vapor-Liquid", level, source, 1);
    lathe::Default(APPARENTIN, "No", level, source, 2);
    return status;
}
void EQL_PROPS_EFLASH::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    // Read once while the equations are built, so the option shapes the system instead of being
    // part of it. Both choices give the same number of equations but not the same Jacobian
    // pattern: y = x involves two variables per component, y = K x four. A change of the option
    // needs both passes to run again.
    const bool liquidOnly = lathe::Same(VALIDPHASES.String(), "Liquid-Only");
    const auto x = lathe::Own(X, comps), y = lathe::Own(Y, comps), z = lathe::Own(Z, comps), zt = lathe::Own(ZT, comps),
               gen = lathe::Own(GEN, comps);
    w.Statement(1);
    // With the generation held at zero, statement 2 makes the true composition equal to the input
    // composition. The term stays in the balance as a variable, so statement 2 already has the
    // form that a non-zero generation would need.
    for (int k = 0; k < n; ++k) w.Equation(gen(k), 0.0);
    w.Statement(2);
    for (int k = 0; k < n; ++k) w.Equation(zt(k), z(k) + gen(k));
    w.Statement(3);
    for (int k = 0; k < n; ++k) w.Equation(y(k), liquidOnly ? x(k) : lathe::KValue(k, T, P) * x(k));
    w.Statement(4);
    for (int k = 0; k < n; ++k) w.Equation(zt(k), Ex(LF) * x(k) + Ex(VF) * y(k));
    w.Statement(5);
    // With liquid only, statement 3 has made y equal to x, so equal sums would hold for any split
    // and would leave VF undetermined. Fixing VF at zero takes that equation's place, and
    // statement 6 then gives LF = 1.
    if (liquidOnly)
        w.Equation(VF, 0.0);
    else
        w.Equation(lathe::Total(n, y), lathe::Total(n, x));
    w.Statement(6);
    w.Equation(Ex(LF) + VF, 1.0);
    w.Statement(7);
    w.Equation(HL, lathe::LiquidEnthalpyOf(n, x, T));
    w.Statement(8);
    w.Equation(HV, lathe::VapourEnthalpyOf(n, y, T));
    w.Statement(9);
    w.Equation(H, Ex(LF) * HL + Ex(VF) * HV);
    w.Statement(10);
    w.Equation(lathe::LiquidVolumeOf(n, x, RHOL), 1.0);
    w.Statement(11);
    w.Equation(RHOV, lathe::VapourDensity(T, P));
    w.Statement(12);
    w.Equation(MWL, lathe::MolWeightOf(n, x));
    w.Statement(13);
    w.Equation(MWV, lathe::MolWeightOf(n, y));
    // The mixture enthalpy that a holder ties beside ZT: the overall enthalpy's law again.
    w.Statement(14);
    w.Equation(HM, Ex(LF) * HL + Ex(VF) * HV);
    w.Statement(15);
    w.Equation(SL, lathe::LiquidEntropyOf(n, x, T));
    w.Statement(16);
    w.Equation(SV, lathe::VapourEntropyOf(n, y, T, P));
    w.Statement(17);
    w.Equation(S, Ex(LF) * SL + Ex(VF) * SV);
    w.Statement(18);
    // With liquid only, y no longer carries the K-values, so the ratio is free to differ from 1. A
    // bubble pressure at 0.8 of P gives 0.2, and a negative value means that the bubble pressure
    // lies above P.
    w.Equation(VFACTOR, 1.0 - lathe::BubbleRatioOf(n, x, T, P));
    w.Statement(19);
    w.Equation(LFACTOR, 0.0);
}

// ---- PROPS_LLE and PROPS_LWE ----

LATHE51_PROPS_DEFINITIONS(PROPS_LLE)

void EQL_PROPS_LLE::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Overall liquid mole fractions");
    LATHE51_ADD(X1, "First liquid mole fractions");
    LATHE51_ADD(X2, "Second liquid mole fractions");
    LATHE51_ADD(LF1, "First liquid fraction");
    LATHE51_ADD(LF2, "Second liquid fraction");
    LATHE51_ADD(HL1, "First liquid molar enthalpy");
    LATHE51_ADD(HL2, "Second liquid molar enthalpy");
    LATHE51_ADD(RHOL1, "First liquid molar density");
    LATHE51_ADD(RHOL2, "Second liquid molar density");
    LATHE51_ADD(MWL1, "First liquid molecular weight");
    LATHE51_ADD(MWL2, "Second liquid molecular weight");
}
void EQL_PROPS_LLE::SetDims() {
    // Both liquids and the overall composition are indexed by the same names, as the balance below
    // combines the three element by element.
    for (auto* a : {&Z, &X1, &X2}) a->SetDim(*ComponentList());
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_LLE::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_LLE::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto x1 = lathe::Own(X1, comps), x2 = lathe::Own(X2, comps), z = lathe::Own(Z, comps);
    w.Statement(1);
    // The distribution coefficients are constants per component, and the liquid densities are too,
    // so the split and the volumes do not respond to temperature or pressure. T enters through the
    // enthalpies alone.
    for (int k = 0; k < n; ++k) w.Equation(x2(k), Ex(lathe::Distribution(k)) * x1(k));
    w.Statement(2);
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(LF1) * x1(k) + Ex(LF2) * x2(k));
    w.Statement(3);
    // Closes the split. For two components with coefficients 2 and 0.5 and fractions that add up
    // to 1, 2a + 0.5(1 - a) = 1 gives a = 1/3: the first liquid is (1/3, 2/3) and the second (2/3,
    // 1/3).
    w.Equation(lathe::Total(n, x2), lathe::Total(n, x1));
    w.Statement(4);
    w.Equation(Ex(LF1) + LF2, 1.0);
    w.Statement(5);
    w.Equation(HL1, lathe::LiquidEnthalpyOf(n, x1, T));
    w.Statement(6);
    w.Equation(HL2, lathe::LiquidEnthalpyOf(n, x2, T));
    w.Statement(7);
    w.Equation(lathe::LiquidVolumeOf(n, x1, RHOL1), 1.0);
    w.Statement(8);
    w.Equation(lathe::LiquidVolumeOf(n, x2, RHOL2), 1.0);
    w.Statement(9);
    w.Equation(MWL1, lathe::MolWeightOf(n, x1));
    w.Statement(10);
    w.Equation(MWL2, lathe::MolWeightOf(n, x2));
}

LATHE51_PROPS_DEFINITIONS(PROPS_LWE)

void EQL_PROPS_LWE::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Overall liquid mole fractions");
    LATHE51_ADD(X1, "Liquid mole fractions");
    LATHE51_ADD(X2, "Free-water mole fractions");
    LATHE51_ADD(LF1, "Liquid fraction");
    LATHE51_ADD(LF2, "Free-water fraction");
    LATHE51_ADD(H, "Molar enthalpy");
    LATHE51_ADD(HL1, "Liquid molar enthalpy");
    LATHE51_ADD(HL2, "Free-water molar enthalpy");
    LATHE51_ADD(RHOL1, "Liquid molar density");
    LATHE51_ADD(RHOL2, "Free-water molar density");
    LATHE51_ADD(MWL1, "Liquid molecular weight");
    LATHE51_ADD(MWL2, "Free-water molecular weight");
    LATHE51_ADD_POLYMER();
}
void EQL_PROPS_LWE::SetDims() {
    for (auto* a : {&Z, &X1, &X2}) a->SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_LWE::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_LWE::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const int water = lathe::WaterIndex(comps);
    const auto x1 = lathe::Own(X1, comps), x2 = lathe::Own(X2, comps), z = lathe::Own(Z, comps);
    w.Statement(1);
    // As in the free-water flash, the second liquid is fixed as pure water by n equations, and its
    // fraction LF2 is left to the balance.
    for (int k = 0; k < n; ++k) w.Equation(x2(k), k == water ? 1.0 : 0.0);
    w.Statement(2);
    // Without components `water` is -1, so the equation is skipped and that index is not used.
    if (n > 0) w.Equation(x1(water), 0.0);
    w.Statement(3);
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(LF1) * x1(k) + Ex(LF2) * x2(k));
    w.Statement(4);
    // No sum equation for x1 is needed. With z(water) = 0.3 the balance gives LF2 = 0.3, this line
    // gives LF1 = 0.7, and another component with z = 0.35 gets x1 = 0.5. If z sums to 1, the
    // fractions x1 do as well.
    w.Equation(Ex(LF1) + LF2, 1.0);
    w.Statement(5);
    w.Equation(HL1, lathe::LiquidEnthalpyOf(n, x1, T));
    w.Statement(6);
    w.Equation(HL2, lathe::LiquidEnthalpyOf(n, x2, T));
    w.Statement(7);
    // The overall enthalpy has two terms here because this model has no vapour; the phase values
    // come from statements 5 and 6.
    w.Equation(H, Ex(LF1) * HL1 + Ex(LF2) * HL2);
    w.Statement(8);
    w.Equation(lathe::LiquidVolumeOf(n, x1, RHOL1), 1.0);
    w.Statement(9);
    w.Equation(lathe::LiquidVolumeOf(n, x2, RHOL2), 1.0);
    w.Statement(10);
    w.Equation(MWL1, lathe::MolWeightOf(n, x1));
    w.Statement(11);
    w.Equation(MWL2, lathe::MolWeightOf(n, x2));
}

// ---- single-phase property models ----

LATHE51_PROPS_DEFINITIONS(PROPS_VAPOR)

void EQL_PROPS_VAPOR::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Mole fractions");
    LATHE51_ADD(HV, "Vapour molar enthalpy");
    LATHE51_ADD(RHOV, "Vapour molar density");
    LATHE51_ADD(MWV, "Vapour molecular weight");
    LATHE51_ADD_POLYMER();
}
void EQL_PROPS_VAPOR::SetDims() {
    // A single phase needs no split, so the model has one composition, and Z serves directly as
    // the composition of the vapour.
    Z.SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_VAPOR::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_VAPOR::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto z = lathe::Own(Z, comps);
    w.Statement(1);
    // The number of equations does not depend on the number of components: each statement here is
    // a single equation, and longer lists merely lengthen the sums inside it.
    w.Equation(HV, lathe::VapourEnthalpyOf(n, z, T));
    w.Statement(2);
    w.Equation(RHOV, lathe::VapourDensity(T, P));
    w.Statement(3);
    w.Equation(MWV, lathe::MolWeightOf(n, z));
}

LATHE51_PROPS_DEFINITIONS(PROPS_VAP_ENTR)

void EQL_PROPS_VAP_ENTR::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Mole fractions");
    LATHE51_ADD(HV, "Vapour molar enthalpy");
    LATHE51_ADD(RHOV, "Vapour molar density");
    LATHE51_ADD(MWV, "Vapour molecular weight");
    LATHE51_ADD(SV, "Vapour molar entropy");
}
void EQL_PROPS_VAP_ENTR::SetDims() {
    Z.SetDim(*ComponentList());
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_VAP_ENTR::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_VAP_ENTR::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto z = lathe::Own(Z, comps);
    w.Statement(1);
    w.Equation(HV, lathe::VapourEnthalpyOf(n, z, T));
    w.Statement(2);
    w.Equation(RHOV, lathe::VapourDensity(T, P));
    w.Statement(3);
    w.Equation(MWV, lathe::MolWeightOf(n, z));
    w.Statement(4);
    // The vapour's entropy needs the pressure as well as the temperature, unlike the liquid's.
    // Both must be positive in absolute terms, since they stand inside logarithms.
    w.Equation(SV, lathe::VapourEntropyOf(n, z, T, P));
}

LATHE51_PROPS_DEFINITIONS(PROPS_LIQ_ENTR)

void EQL_PROPS_LIQ_ENTR::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Mole fractions");
    LATHE51_ADD(HL, "Liquid molar enthalpy");
    LATHE51_ADD(RHOL, "Liquid molar density");
    LATHE51_ADD(MWL, "Liquid molecular weight");
    LATHE51_ADD(SL, "Liquid molar entropy");
    LATHE51_ADD_POLYMER();
}
void EQL_PROPS_LIQ_ENTR::SetDims() {
    Z.SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_LIQ_ENTR::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_LIQ_ENTR::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto z = lathe::Own(Z, comps);
    w.Statement(1);
    // Neither this law nor the three that follow contain P: in this document's liquid laws the
    // enthalpy and entropy follow T and the density follows the composition.
    w.Equation(HL, lathe::LiquidEnthalpyOf(n, z, T));
    w.Statement(2);
    w.Equation(lathe::LiquidVolumeOf(n, z, RHOL), 1.0);
    w.Statement(3);
    w.Equation(MWL, lathe::MolWeightOf(n, z));
    w.Statement(4);
    w.Equation(SL, lathe::LiquidEntropyOf(n, z, T));
}

LATHE51_PROPS_DEFINITIONS(PROPS_LIQUID)

void EQL_PROPS_LIQUID::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Mole fractions");
    LATHE51_ADD(HL, "Liquid molar enthalpy");
    LATHE51_ADD(RHOL, "Liquid molar density");
    LATHE51_ADD(MWL, "Liquid molecular weight");
    LATHE51_ADD(RHOML, "Liquid mass density");
    LATHE51_ADD_POLYMER();
}
void EQL_PROPS_LIQUID::SetDims() {
    Z.SetDim(*ComponentList());
    SFLOW.SetDim(SEGMENTS);
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_LIQUID::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_LIQUID::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto z = lathe::Own(Z, comps);
    w.Statement(1);
    w.Equation(HL, lathe::LiquidEnthalpyOf(n, z, T));
    w.Statement(2);
    // RHOL appears inside the product instead of alone on the left, so it is found by solving and
    // not by direct evaluation. RHOML below depends on it and on MWL.
    w.Equation(lathe::LiquidVolumeOf(n, z, RHOL), 1.0);
    w.Statement(3);
    w.Equation(MWL, lathe::MolWeightOf(n, z));
    w.Statement(4);
    w.Equation(RHOML, Ex(RHOL) * MWL);
}

LATHE51_PROPS_DEFINITIONS(PROPS_SOLID)

void EQL_PROPS_SOLID::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature");
    LATHE51_ADD(P, "Pressure");
    LATHE51_ADD(Z, "Mole fractions");
    LATHE51_ADD(HS, "Solid molar enthalpy");
    LATHE51_ADD(RHOS, "Solid molar density");
    LATHE51_ADD(MW, "Molar weight");
}
void EQL_PROPS_SOLID::SetDims() {
    Z.SetDim(*ComponentList());
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_SOLID::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_SOLID::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto z = lathe::Own(Z, comps);
    w.Statement(1);
    // Uses the solid constants, two steps below the vapour scale, so enthalpies of vapour, liquid
    // and solid can be compared and added without a shift.
    w.Equation(HS, lathe::SolidEnthalpyOf(n, z, T));
    w.Statement(2);
    // The volume law of the liquids with solid densities in place of liquid ones; it contains
    // neither T nor P.
    w.Equation(lathe::SolidVolumeOf(n, z, RHOS), 1.0);
    w.Statement(3);
    w.Equation(MW, lathe::MolWeightOf(n, z));
}

// ---- the forms whose phase state the enclosing model owns ----

LATHE51_PROPS_DEFINITIONS(PROPS_FLASH2_EXT)

void EQL_PROPS_FLASH2_EXT::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(T, "Temperature (the enclosing model's)");
    LATHE51_ADD(P, "Pressure (the enclosing model's)");
    LATHE51_ADD(X, "Liquid mole fractions (the enclosing model's)");
    LATHE51_ADD(Y, "Vapour mole fractions (the enclosing model's)");
    LATHE51_ADD(LF, "Liquid fraction (the enclosing model's)");
    LATHE51_ADD(VF, "Vapour fraction (the enclosing model's)");
    LATHE51_ADD(HL, "Liquid molar enthalpy (the enclosing model's)");
    LATHE51_ADD(HV, "Vapour molar enthalpy (the enclosing model's)");
    LATHE51_ADD(RHOV, "Vapour molar density (the enclosing model's)");
    LATHE51_ADD(MWV, "Vapour molecular weight (the enclosing model's)");
    LATHE51_ADD(Z, "Entering vapour or feed mole fractions");
    LATHE51_ADD(RHOL, "Liquid molar density");
    LATHE51_ADD(MWL, "Liquid molecular weight");
    LATHE51_ADD(RHOML, "Liquid mass density");
    LATHE51_ADD(YIN, "Entering vapour mole fractions");
}
void EQL_PROPS_FLASH2_EXT::SetDims() {
    // Z and YIN are this model's own arrays. X and Y are reached by reference, and sizing them is
    // left to the model that owns them.
    Z.SetDim(*ComponentList());
    YIN.SetDim(*ComponentList());
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_FLASH2_EXT::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
void EQL_PROPS_FLASH2_EXT::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    // Bound is used here because the elements belong to another model. If its array lacks one of
    // this model's components, building the equations stops with an error that names the component
    // and the array.
    const auto x = lathe::Bound(*X, comps), y = lathe::Bound(*Y, comps);
    // The reference is followed once and the resulting node shared by the laws below. Sharing
    // saves nodes, not entries: T is still streamed at each place where it occurs.
    const Ex t = *T, p = *P;
    w.Statement(1);
    for (int k = 0; k < n; ++k) w.Equation(y(k), lathe::KValue(k, t, p) * x(k));
    w.Statement(2);
    w.Equation(lathe::Total(n, y), lathe::Total(n, x));
    w.Statement(3);
    w.Equation(Ex(*LF) + *VF, 1.0);
    w.Statement(4);
    w.Equation(*HL, lathe::LiquidEnthalpyOf(n, x, t));
    w.Statement(5);
    w.Equation(*HV, lathe::VapourEnthalpyOf(n, y, t));
    w.Statement(6);
    w.Equation(lathe::LiquidVolumeOf(n, x, RHOL), 1.0);
    w.Statement(7);
    w.Equation(*RHOV, lathe::VapourDensity(t, p));
    w.Statement(8);
    w.Equation(MWL, lathe::MolWeightOf(n, x));
    w.Statement(9);
    w.Equation(*MWV, lathe::MolWeightOf(n, y));
    w.Statement(10);
    w.Equation(RHOML, Ex(RHOL) * MWL);
    // Statements 1 to 10 give n + 9 equations, and the balance adds n more: with three components
    // 12 or 15. The return has to stay ahead of statement 11 so that a holder with its own balance
    // does not determine the split twice.
    if (lathe::HolderKeepsHoldups(LF)) return;
    const auto z = lathe::Own(Z, comps);
    w.Statement(11);
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(*LF) * x(k) + Ex(*VF) * y(k));
}

namespace lathe {
namespace {

// The equations of the two-liquid forms that follow the equilibrium: `first` is the number of the
// first statement, the fractions' sum; then the phases' enthalpies, densities and molecular weights.
template <class Flash>
void TwoLiquidProperties(PropsWriter& w, Flash& f, int first, int n, const Composition& x1, const Composition& x2, const Composition& y) {
    // Members written with a star belong to the enclosing model; RHOL1, RHOL2, MWL1, MWL2, RHOML1
    // and RHOML2 are the flash's own and are used directly.
    const Ex t = *f.T, p = *f.P;
    // Twelve statements follow, so a start at 5 uses the numbers 5 to 16 and a caller may continue
    // at 17. Adding one here moves that number for the callers.
    int k = first;
    w.Statement(k++);
    w.Equation(Ex(*f.LF1) + *f.LF2 + *f.VF, 1.0);
    w.Statement(k++);
    w.Equation(*f.HL1, LiquidEnthalpyOf(n, x1, t));
    w.Statement(k++);
    w.Equation(*f.HL2, LiquidEnthalpyOf(n, x2, t));
    w.Statement(k++);
    w.Equation(*f.HV, VapourEnthalpyOf(n, y, t));
    w.Statement(k++);
    w.Equation(LiquidVolumeOf(n, x1, f.RHOL1), 1.0);
    w.Statement(k++);
    w.Equation(LiquidVolumeOf(n, x2, f.RHOL2), 1.0);
    w.Statement(k++);
    w.Equation(*f.RHOV, VapourDensity(t, p));
    w.Statement(k++);
    w.Equation(f.MWL1, MolWeightOf(n, x1));
    w.Statement(k++);
    w.Equation(f.MWL2, MolWeightOf(n, x2));
    w.Statement(k++);
    w.Equation(*f.MWV, MolWeightOf(n, y));
    w.Statement(k++);
    // Needs the molar density and the molecular weight of the same phase, both set by equations
    // above. All are solved together, so this order matters for the numbering and not for the
    // values.
    w.Equation(f.RHOML1, Ex(f.RHOL1) * f.MWL1);
    w.Statement(k);
    w.Equation(f.RHOML2, Ex(f.RHOL2) * f.MWL2);
}

}  // namespace
}  // namespace lathe

// Covers what the two forms have in common and leaves Equations out, since the equilibrium is
// where they differ. It expands two other macros, so it has to be used before those are undefined
// further down.
#define LATHE51_TWO_LIQUID_EXT_DEFINITIONS(NAME) \
    LATHE51_PROPS_DEFINITIONS(NAME) \
    void EQL_##NAME::Construct() { \
        EQL_GENERICMODEL::Construct(); \
        LATHE51_ADD(T, "Temperature (the enclosing model's)"); \
        LATHE51_ADD(P, "Pressure (the enclosing model's)"); \
        LATHE51_ADD(X1, "First liquid mole fractions (the enclosing model's)"); \
        LATHE51_ADD(X2, "Second liquid mole fractions (the enclosing model's)"); \
        LATHE51_ADD(Y, "Vapour mole fractions (the enclosing model's)"); \
        LATHE51_ADD(LF1, "First liquid fraction (the enclosing model's)"); \
        LATHE51_ADD(LF2, "Second liquid fraction (the enclosing model's)"); \
        LATHE51_ADD(VF, "Vapour fraction (the enclosing model's)"); \
        LATHE51_ADD(HL1, "First liquid molar enthalpy (the enclosing model's)"); \
        LATHE51_ADD(HL2, "Second liquid molar enthalpy (the enclosing model's)"); \
        LATHE51_ADD(HV, "Vapour molar enthalpy (the enclosing model's)"); \
        LATHE51_ADD(RHOV, "Vapour molar density (the enclosing model's)"); \
        LATHE51_ADD(MWV, "Vapour molecular weight (the enclosing model's)"); \
        LATHE51_ADD(Z, "Entering vapour or feed mole fractions"); \
        LATHE51_ADD(RHOL1, "First liquid molar density"); \
        LATHE51_ADD(RHOL2, "Second liquid molar density"); \
        LATHE51_ADD(MWL1, "First liquid molecular weight"); \
        LATHE51_ADD(MWL2, "Second liquid molecular weight"); \
        LATHE51_ADD(RHOML1, "First liquid mass density"); \
        LATHE51_ADD(RHOML2, "Second liquid mass density"); \
        LATHE51_ADD(YIN, "Entering vapour mole fractions"); \
    } \
    void EQL_##NAME::SetDims() { \
        Z.SetDim(*ComponentList()); \
        YIN.SetDim(*ComponentList()); \
        EQL_GENERICMODEL::SetDims(); \
    } \
    int EQL_##NAME::ExecuteAssignments(int level, int source) { return EQL_GENERICMODEL::ExecuteAssignments(level - 1, source); }
// Each use needs a matching Equations method written by hand below; without one the program would
// fail to link.
LATHE51_TWO_LIQUID_EXT_DEFINITIONS(PROPS_FLASH2W_EXT)
LATHE51_TWO_LIQUID_EXT_DEFINITIONS(PROPS_FLASH3_EXT)
#undef LATHE51_TWO_LIQUID_EXT_DEFINITIONS

// Free water: the second liquid is pure water, the first holds none, and the vapour's water is at
// its vapour pressure.
void EQL_PROPS_FLASH2W_EXT::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    // Looked up by name in this model's own component list, then used as a position in the
    // holder's arrays through the same list of names, so the holder may keep its elements in
    // another order.
    const int water = lathe::WaterIndex(comps);
    const auto x1 = lathe::Bound(*X1, comps), x2 = lathe::Bound(*X2, comps), y = lathe::Bound(*Y, comps);
    const Ex t = *T, p = *P;
    w.Statement(1);
    for (int k = 0; k < n; ++k) w.Equation(x2(k), k == water ? 1.0 : 0.0);
    w.Statement(2);
    // The water branch leaves x1 out for the same reason as in the flash that owns its phases:
    // x1(water) is zero, so the general law would remove the water from the vapour.
    for (int k = 0; k < n; ++k) w.Equation(y(k), k == water ? lathe::VapourPressure(k, t) / p : lathe::KValue(k, t, p) * x1(k));
    w.Statement(3);
    if (n > 0) w.Equation(x1(water), 0.0);
    w.Statement(4);
    w.Equation(lathe::Total(n, y), lathe::Total(n, x1));
    // Statements 1 to 4 are the equilibrium, so the shared part takes 5 to 16. Up to here there
    // are 2n + 14 equations, 20 for three components.
    lathe::TwoLiquidProperties(w, *this, 5, n, x1, x2, y);
    if (lathe::HolderKeepsHoldups(LF1)) return;
    const auto z = lathe::Own(Z, comps);
    w.Statement(17);
    // Three phases contribute, the free water through its pure composition. Z is the flash's own
    // array, hence Own beside the bound compositions.
    for (int k = 0; k < n; ++k) w.Equation(z(k), Ex(*LF1) * x1(k) + Ex(*LF2) * x2(k) + Ex(*VF) * y(k));
}

// Two liquids by the distribution law.
void EQL_PROPS_FLASH3_EXT::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    const auto x1 = lathe::Bound(*X1, comps), x2 = lathe::Bound(*X2, comps), y = lathe::Bound(*Y, comps);
    const Ex t = *T, p = *P;
    w.Statement(1);
    for (int k = 0; k < n; ++k) w.Equation(y(k), lathe::KValue(k, t, p) * x1(k));
    w.Statement(2);
    for (int k = 0; k < n; ++k) w.Equation(x2(k), Ex(lathe::Distribution(k)) * x1(k));
    w.Statement(3);
    // Two sum equations follow the two equilibrium laws, because neither x1 nor x2 is fixed in
    // advance as it is with free water.
    w.Equation(lathe::Total(n, y), lathe::Total(n, x1));
    w.Statement(4);
    w.Equation(lathe::Total(n, x2), lathe::Total(n, x1));
    lathe::TwoLiquidProperties(w, *this, 5, n, x1, x2, y);
}

LATHE51_PROPS_DEFINITIONS(PROPS_EFLASH_EXT)

void EQL_PROPS_EFLASH_EXT::Construct() {
    EQL_GENERICMODEL::Construct();
    LATHE51_ADD(VALIDPHASES, "Valid phases");
    LATHE51_ADD(CHEMISTRY, "Chemistry name");
    LATHE51_ADD(T, "Temperature (the enclosing model's)");
    LATHE51_ADD(P, "Pressure (the enclosing model's)");
    LATHE51_ADD(GEN, "Generation by the chemistry (the enclosing model's)");
    LATHE51_ADD(HLS, "Liquid molar enthalpy (the enclosing model's)");
    LATHE51_ADD(LSF, "Liquid fraction (the enclosing model's)");
    LATHE51_ADD(XS, "Liquid mole fractions (the enclosing model's)");
    LATHE51_ADD(Y, "Vapour mole fractions (the enclosing model's)");
    LATHE51_ADD(VF, "Vapour fraction (the enclosing model's)");
    LATHE51_ADD(HV, "Vapour molar enthalpy (the enclosing model's)");
    LATHE51_ADD(RHOV, "Vapour molar density (the enclosing model's)");
    LATHE51_ADD(MWV, "Vapour molecular weight (the enclosing model's)");
    LATHE51_ADD(Z, "Entering vapour or feed mole fractions");
    LATHE51_ADD(H, "Molar enthalpy");
    LATHE51_ADD(RHOL, "Liquid molar density");
    LATHE51_ADD(MWL, "Liquid molecular weight");
    LATHE51_ADD(RHOML, "Liquid mass density");
}
void EQL_PROPS_EFLASH_EXT::SetDims() {
    // Z is the one array that this form sizes; the compositions and the generation are the
    // enclosing model's.
    Z.SetDim(*ComponentList());
    EQL_GENERICMODEL::SetDims();
}
int EQL_PROPS_EFLASH_EXT::ExecuteAssignments(int level, int source) {
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    lathe::Default(VALIDPHASES, "Vapor-Liquid", level, source, 1);
    return status;
}
void EQL_PROPS_EFLASH_EXT::Equations(PropsWriter& w) {
    const auto comps = lathe::Components(*this);
    const int n = static_cast<int>(comps.size());
    // As in the flash with its own phases, the choice is made while the equations are built. It
    // changes statements 2 and 3 in content but not in number, so the count is the same either
    // way.
    const bool liquidOnly = lathe::Same(VALIDPHASES.String(), "Liquid-Only");
    const auto gen = lathe::Bound(*GEN, comps), xs = lathe::Bound(*XS, comps), y = lathe::Bound(*Y, comps);
    const Ex t = *T, p = *P, lsf = *LSF, hls = *HLS, vf = *VF, hv = *HV;
    w.Statement(1);
    // These equations act on the enclosing model's variables: while this flash is in place, the
    // generation terms in the holder's balances are held at zero.
    for (int k = 0; k < n; ++k) w.Equation(gen(k), 0.0);
    w.Statement(2);
    for (int k = 0; k < n; ++k) w.Equation(y(k), liquidOnly ? xs(k) : lathe::KValue(k, t, p) * xs(k));
    w.Statement(3);
    // Equal sums would say nothing once y equals xs, so the vapour fraction is fixed instead.
    // Statement 4 then sets the liquid fraction to 1.
    if (liquidOnly)
        w.Equation(vf, 0.0);
    else
        w.Equation(lathe::Total(n, y), lathe::Total(n, xs));
    w.Statement(4);
    w.Equation(lsf + vf, 1.0);
    w.Statement(5);
    w.Equation(hls, lathe::LiquidEnthalpyOf(n, xs, t));
    w.Statement(6);
    w.Equation(hv, lathe::VapourEnthalpyOf(n, y, t));
    w.Statement(7);
    // H is this model's own variable, computed from fractions and phase enthalpies that the
    // enclosing model owns.
    w.Equation(H, lsf * hls + vf * hv);
    w.Statement(8);
    w.Equation(lathe::LiquidVolumeOf(n, xs, RHOL), 1.0);
    w.Statement(9);
    w.Equation(*RHOV, lathe::VapourDensity(t, p));
    w.Statement(10);
    w.Equation(MWL, lathe::MolWeightOf(n, xs));
    w.Statement(11);
    w.Equation(*MWV, lathe::MolWeightOf(n, y));
    w.Statement(12);
    w.Equation(RHOML, Ex(RHOL) * MWL);
}

#undef LATHE51_ADD
#undef LATHE51_PROPS_DEFINITIONS

// These types add no equations or members, so `doConstruct` goes straight to the base and the
// passes are inherited. What they do supply is an identity: a name is compared with the type's own
// id first, then handed to the base, so a test for a base type succeeds as well.
#define LATHE51_DEFINE_PLAIN_PROPS(NAME) \
    EQL_##NAME::EQL_##NAME(bool doConstruct) : EQL_GENERICMODEL(doConstruct) {} \
    const char* EQL_##NAME::EQL_ContainerId() { return "Model " #NAME "\tV8.0"; } \
    bool EQL_##NAME::ContainerDerivesFrom(const char* name) { \
        return lathe::Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name); \
    }
// Expands once per entry of the header's list, so a type added there gets its definitions without
// a change here.
LATHE51_PLAIN_PROPS_TYPES(LATHE51_DEFINE_PLAIN_PROPS)
#undef LATHE51_DEFINE_PLAIN_PROPS
