// What the two user-kinetics submodels share: the runs of properties they register and size alike,
// the argument lists of the user routines (scalars by reference, vectors over the component list or
// over 1..n, the coefficient matrix column by column) and the assignments of their work vectors.
//
// The helpers take the model `m` (and a binding `b`); both models name their members alike ("F",
// "COEF", "DBLKINT", ... "UOM").
#pragma once

#include <initializer_list>
#include <utility>

#include "frame/model/protocol.h"

namespace kestrel::kinetics {

using namespace kestrel::expr;

// The option's value is `value`, without regard to case.
inline bool Is(const char* value, EQL_VarParam& option) { return ZQValue::CompareCI(value, option.String()) == 0; }
// The option's value is a member of the string-set literal `set`.
inline bool IsIn(const char* set, EQL_VarParam& option) { return In(option.String(), EQL_StrSetValue(set)); }

constexpr const char* kTwoLiquids = "Liquid-FreeWater\"Liquid-Liquid\"";
constexpr const char* kThreePhases = "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"";

// ---- registration ----
// The runs of properties that both models register alike, in order.

// The work-space sizes, the vector sizes, the phase and cooling options and their codes.
template <class M>
void RegisterWorkSpacesAndOptions(M& m) {
    const kestrel::Registrar add(&m);
    add(m.INTWRK, "INTWRK", "Size of reaction integer work space");
    add(m.RELWRK, "RELWRK", "Size of reaction real work space");
    add(m.USERV, "USERV", "Size of user value work space");
    add(m.INTWORK, "INTWORK", "Size of block reaction integer work space");
    add(m.RELWORK, "RELWORK", "Size of block reaction real work space");
    add(m.NINT, "NINT", "Vector size of reaction integer value");
    add(m.NREL, "NREL", "Vector size of reaction real values");
    add(m.NBINT, "NBINT", "Vector size of block reaction integer value");
    add(m.NBREL, "NBREL", "Vector size of block reaction real value");
    add(m.VALIDPHASES, "VALIDPHASES", "Process Phase type");
    add(m.IVALIDPHASES, "IVALIDPHASES", "Integer flag for process phase type");
    add(m.DOFLASH, "DOFLASH", "True to get additional flash(closed flash), False to skip the flash(open flash)");
    add(m.CTYPE, "CTYPE", "ZVenna Cooling type");
    add(m.NCTYPE, "NCTYPE", "ZVenna cooling type value");
}

// The four value vectors, each after its hidden index set, then the state the holder ties to its
// own: flow, compositions, pressure, temperature, volumes and phase fractions.
template <class M>
void RegisterValuesAndState(M& m) {
    const kestrel::Registrar add(&m);
    add(m.EQL_DBLKREAL_SET1, "EQL_DBLKREAL_SET1");
    add(m.DBLKREAL, "DBLKREAL", "Block real values");
    add(m.EQL_DBLKINT_SET1, "EQL_DBLKINT_SET1");
    add(m.DBLKINT, "DBLKINT", "Block integer values");
    add(m.EQL_DRINT_SET1, "EQL_DRINT_SET1");
    add(m.DRINT, "DRINT", "Reactions integer values");
    add(m.EQL_DRREAL_SET1, "EQL_DRREAL_SET1");
    add(m.DRREAL, "DRREAL", "Reactions real values");
    add(m.F, "F");
    add(m.Z, "Z");
    add(m.Y, "Y");
    add(m.X, "X");
    add(m.X1, "X1");
    add(m.X2, "X2");
    add(m.P, "P");
    add(m.T, "T");
    add(m.V, "V");
    add(m.VL, "VL");
    add(m.VV, "VV");
    add(m.BETA, "BETA");
    add(m.LF, "LF");
    add(m.VF, "VF");
}

// Sizes the value vectors over their hidden sets, then the compositions and the coefficients.
template <class M>
void SizeValuesAndState(M& m) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    m.DBLKREAL.SetDim(m.EQL_DBLKREAL_SET1);
    m.DBLKINT.SetDim(m.EQL_DBLKINT_SET1);
    m.DRINT.SetDim(m.EQL_DRINT_SET1);
    m.DRREAL.SetDim(m.EQL_DRREAL_SET1);
    m.Z.SetDim(components);
    m.Y.SetDim(components);
    m.X.SetDim(components);
    m.X1.SetDim(components);
    m.X2.SetDim(components);
    m.COEF.SetDim(components, m.REACTIONS);
}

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
