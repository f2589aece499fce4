// What the two user-kinetics submodels share: the runs of members they declare alike, the argument
// lists of the user routines (scalars by reference, vectors over the component list or
// over 1..n, the coefficient matrix column by column) and the assignments of their work vectors.
//
// The helpers take the model `m` (and a binding `b`); both models name their members alike ("F",
// "COEF", "DBLKINT", ... "UOM").
#pragma once

#include <initializer_list>
#include <utility>

#include "frame/model/protocol.h"

// ---- member runs ----
// The rows of the member tables that both models have alike, in order.

// The unit set, the reactions and the names handed to the routines.
#define KESTREL_USER_KINETICS_IDENTITY(ROW)                             \
    ROW(MEMBER, UOM, EQL_INTEGERPARAMETER, nullptr)                     \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions")        \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr)                     \
    ROW(MEMBER, BLOCKID, EQL_STRINGPARAMETER, "Name of block")          \
    ROW(MEMBER, RXID, EQL_STRINGPARAMETER, "Corvane block reaction ID")

// The work-space sizes, the vector sizes, the phase and cooling options and their codes; COOLTYPE is
// the option type of "CTYPE".
#define KESTREL_USER_KINETICS_WORKSPACES(ROW, COOLTYPE)                                     \
    ROW(MEMBER, INTWRK, EQL_INTEGERPARAMETER, "Size of reaction integer work space")        \
    ROW(MEMBER, RELWRK, EQL_INTEGERPARAMETER, "Size of reaction real work space")           \
    ROW(MEMBER, USERV, EQL_INTEGERPARAMETER, "Size of user value work space")               \
    ROW(MEMBER, INTWORK, EQL_INTEGERPARAMETER, "Size of block reaction integer work space") \
    ROW(MEMBER, RELWORK, EQL_INTEGERPARAMETER, "Size of block reaction real work space")    \
    ROW(MEMBER, NINT, EQL_INTEGERPARAMETER, "Vector size of reaction integer value")        \
    ROW(MEMBER, NREL, EQL_INTEGERPARAMETER, "Vector size of reaction real values")          \
    ROW(MEMBER, NBINT, EQL_INTEGERPARAMETER, "Vector size of block reaction integer value") \
    ROW(MEMBER, NBREL, EQL_INTEGERPARAMETER, "Vector size of block reaction real value")    \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Process Phase type")                    \
    ROW(MEMBER, IVALIDPHASES, EQL_INTEGERPARAMETER, "Integer flag for process phase type")  \
    ROW(MEMBER, DOFLASH, EQL_LOGICALPARAMETER,                                              \
        "True to get additional flash(closed flash), False to skip the flash(open flash)")  \
    ROW(MEMBER, CTYPE, COOLTYPE, "ZVenna Cooling type")                                     \
    ROW(MEMBER, NCTYPE, EQL_INTEGERPARAMETER, "ZVenna cooling type value")

// The four value vectors, each over its inline range, then the state the holder ties to its own:
// flow, compositions, pressure, temperature, volumes and phase fractions.
#define KESTREL_USER_KINETICS_STATE(ROW)                                             \
    ROW(RANGED, DBLKREAL, I, EQL_NOTYPE, "Block real values", 1, EQL_DBLKREAL_SET1)  \
    ROW(RANGED, DBLKINT, I, EQL_NOTYPE, "Block integer values", 1, EQL_DBLKINT_SET1) \
    ROW(RANGED, DRINT, I, EQL_NOTYPE, "Reactions integer values", 1, EQL_DRINT_SET1) \
    ROW(RANGED, DRREAL, I, EQL_NOTYPE, "Reactions real values", 1, EQL_DRREAL_SET1)  \
    ROW(MEMBER, F, EQL_FLOW_MOL, nullptr)                                            \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)                          \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)                          \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)                          \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)                         \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)                         \
    ROW(MEMBER, P, EQL_PRESSURE, nullptr)                                            \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr)                                         \
    ROW(MEMBER, V, EQL_VOLUME, nullptr)                                              \
    ROW(MEMBER, VL, EQL_VOLUME, nullptr)                                             \
    ROW(MEMBER, VV, EQL_VOLUME, nullptr)                                             \
    ROW(MEMBER, BETA, EQL_FRACTION, nullptr)                                         \
    ROW(MEMBER, LF, EQL_FRACTION, nullptr)                                           \
    ROW(MEMBER, VF, EQL_FRACTION, nullptr)

namespace kestrel::kinetics {

using namespace kestrel::expr;

// The option's value is `value`, without regard to case.
inline bool Is(const char* value, EQL_VarParam& option) { return ZQValue::CompareCI(value, option.String()) == 0; }
// The option's value is a member of the string-set literal `set`.
inline bool IsIn(const char* set, EQL_VarParam& option) { return In(option.String(), EQL_StrSetValue(set)); }

constexpr const char* kTwoLiquids = "Liquid-FreeWater\"Liquid-Liquid\"";
constexpr const char* kThreePhases = "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"";

// ---- arguments ----

// A vector argument over the model's component list, in the list's order.
template <class B, class A>
void ComponentVector(B& b, EQL_COMPONENTLISTNAME& components, A& vector) {
    b.Argument();
    b.SetDimensionSize(Size(components.Contents()));
    for (const char* c : Each(components)) b.Element(vector(c));
}

// A vector argument over 1..n, n being the current value of `size`.
template <class B, class A>
void RangeVector(B& b, A& vector, EQL_INTEGERPARAMETER& size) {
    const int n = size.Integer();
    b.Argument();
    b.SetDimensionSize(n < 0 ? 0 : n);
    for (int i = 1; i <= n; ++i) b.Element(vector(i));
}

// "COEF" with the sizes (components, reactions), the component varying fastest.
template <class B, class M>
void CoefficientMatrix(B& b, M& m) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    b.Argument();
    b.SetDimensionSize(Size(components.Contents()));
    b.SetDimensionSize(Size(m.REACTIONS.Contents()));
    for (int r : Each(m.REACTIONS))
        for (const char* c : Each(components)) b.Element(m.COEF(c, r));
}

// The compositions that follow "Z", in the order passed.
using Compositions = std::initializer_list<EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>*>;

// "Z", then the further phase compositions.
template <class B, class M>
void PhaseCompositions(B& b, M& m, Compositions further) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    ComponentVector(b, components, m.Z);
    for (auto* x : further) ComponentVector(b, components, *x);
}

// What every routine takes after the compositions: the flow, the coefficients, the block and
// reaction value vectors with their work-space sizes, the reactor phase type and the phase
// fractions.
template <class B, class M>
void KineticsCore(B& b, M& m) {
    b.Argument(m.F);
    CoefficientMatrix(b, m);
    RangeVector(b, m.DBLKINT, m.NBINT);
    RangeVector(b, m.DBLKREAL, m.NBREL);
    b.Argument(m.INTWORK);
    b.Argument(m.RELWORK);
    b.Argument(m.USERV);
    RangeVector(b, m.DRINT, m.NINT);
    RangeVector(b, m.DRREAL, m.NREL);
    b.Argument(m.INTWRK);
    b.Argument(m.RELWRK);
    b.Argument(m.NRTY);
    b.Argument(m.BETA);
    b.Argument(m.VF);
    b.Argument(m.LF);
}

// The core followed by the phase volumes and the unit code (tank and plug-flow routines).
template <class B, class M>
void KineticsTail(B& b, M& m) {
    KineticsCore(b, m);
    b.Argument(m.VV);
    b.Argument(m.VL);
    b.Argument(m.UOM);
}

// What the tank and plug-flow routines take first: the block's name and the reaction's, then, for
// the routines that do no flash of their own, the phase code and PROPCALC.
template <class B, class M>
void Names(B& b, M& m, bool phaseCode) {
    b.Argument(m.BLOCKID);
    b.Argument(m.RXID);
    if (phaseCode) {
        b.Argument(m.IVALIDPHASES);
        b.Argument(m.PROPCALC);
    }
}

// The plug-flow routines: names, cooling type, tube count, reactor length, element length,
// distance, diameter, T, P, compositions, tail, then the rates `output`.
template <class B, class M, class L, class Out>
void PlugFlowArguments(B& b, M& m, L& length, bool phaseCode, Compositions further, Out& output) {
    Names(b, m, phaseCode);
    b.Argument(m.NCTYPE);
    b.Argument(m.NTUBE);
    b.Argument(length);
    b.Argument(m.EL);
    b.Argument(m.XCURR);
    b.Argument(m.DIAM);
    b.Argument(m.T);
    b.Argument(m.P);
    PhaseCompositions(b, m, further);
    KineticsTail(b, m);
    ComponentVector(b, *m.ComponentList(), output);
}

// The user routine's call: one equation per component of the model's list.
template <class Binding, class M, class Arguments>
void UserRoutine(Walk& w, M& m, const char* name, int site, Arguments&& arguments) {
    w.Call<Binding>(name, site, 0, arguments, 50, m.ComponentList());
}

// Statements n to n + 3: the block and reaction value vectors, 1..size each; the block vectors get
// `block`, the reaction vectors `reaction` as their specification.
template <class M>
void SpecifyWorkVectors(const Assignments& assign, M& m, EQL_SpecType block, EQL_SpecType reaction, int n) {
    auto specify = [&](auto& vector, EQL_INTEGERPARAMETER& size, EQL_SpecType spec, int statement) {
        for (int i : Integers(EQL_IntSetValue(1, size.Integer()))) assign(vector(i).SPEC(), spec, statement);
    };
    specify(m.DBLKREAL, m.NBREL, block, n);
    specify(m.DBLKINT, m.NBINT, block, n + 1);
    specify(m.DRINT, m.NINT, reaction, n + 2);
    specify(m.DRREAL, m.NREL, reaction, n + 3);
}

// The hidden index sets of the four value vectors, 1..size each (statements n to n + 3), for one
// pass of the host's initialisation.
template <class M>
void WorkVectorSets(const Assignments& assign, M& m, int pass, int n) {
    const std::pair<EQL_INTEGERSET*, EQL_INTEGERPARAMETER*> sets[] = {
        {&m.EQL_DBLKREAL_SET1, &m.NBREL}, {&m.EQL_DBLKINT_SET1, &m.NBINT}, {&m.EQL_DRINT_SET1, &m.NINT}, {&m.EQL_DRREAL_SET1, &m.NREL}};
    for (const auto& [set, size] : sets) {
        EQL_Value range(EQL_IntSetValue(1, size->Integer()), assign.Source(), assign.Level(), n++);
        m.InitialiseInternalIndexSet(*set, &range, pass);
    }
}

}  // namespace kestrel::kinetics
