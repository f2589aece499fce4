// What the two user-kinetics submodels (userreaction.cpp and zvenna_userreaction.cpp) share: the
// runs of members they declare alike, the argument lists of the user routines (scalars by reference,
// vectors over the component list or over 1..n, the coefficient matrix column by column), the choice
// of the routine by the phases with the phase code it takes, and the assignments of their work
// vectors.
//
// The helpers take what they read of the model as a UserKinetics (and a binding `b`).
#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>

#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "models/common/phases.h"

// ---- member runs ----
// The rows of the member tables that both models have alike, in order.

// The unit set, the reactions and the names handed to the routines.
#define KESTREL_USER_KINETICS_IDENTITY(ROW) \
    ROW(MEMBER, UOM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions") \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, BLOCKID, EQL_STRINGPARAMETER, "Name of block") \
    ROW(MEMBER, RXID, EQL_STRINGPARAMETER, "Corvane block reaction ID")

// The work-space sizes, the vector sizes, the phase and cooling options and their codes; COOLTYPE is
// the option type of "CTYPE".
#define KESTREL_USER_KINETICS_WORKSPACES(ROW, COOLTYPE) \
    ROW(MEMBER, INTWRK, EQL_INTEGERPARAMETER, "Size of reaction integer work space") \
    ROW(MEMBER, RELWRK, EQL_INTEGERPARAMETER, "Size of reaction real work space") \
    ROW(MEMBER, USERV, EQL_INTEGERPARAMETER, "Size of user value work space") \
    ROW(MEMBER, INTWORK, EQL_INTEGERPARAMETER, "Size of block reaction integer work space") \
    ROW(MEMBER, RELWORK, EQL_INTEGERPARAMETER, "Size of block reaction real work space") \
    ROW(MEMBER, NINT, EQL_INTEGERPARAMETER, "Vector size of reaction integer value") \
    ROW(MEMBER, NREL, EQL_INTEGERPARAMETER, "Vector size of reaction real values") \
    ROW(MEMBER, NBINT, EQL_INTEGERPARAMETER, "Vector size of block reaction integer value") \
    ROW(MEMBER, NBREL, EQL_INTEGERPARAMETER, "Vector size of block reaction real value") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Process Phase type") \
    ROW(MEMBER, IVALIDPHASES, EQL_INTEGERPARAMETER, "Integer flag for process phase type") \
    ROW(MEMBER, DOFLASH, EQL_LOGICALPARAMETER, "True to get additional flash(closed flash), False to skip the flash(open flash)") \
    ROW(MEMBER, CTYPE, COOLTYPE, "ZVenna Cooling type") \
    ROW(MEMBER, NCTYPE, EQL_INTEGERPARAMETER, "ZVenna cooling type value")

// The four value vectors, each over its inline range, then the state the holder ties to its own:
// flow, compositions, pressure, temperature, volumes and phase fractions.
#define KESTREL_USER_KINETICS_STATE(ROW) \
    ROW(RANGED, DBLKREAL, I, EQL_NOTYPE, "Block real values", 1, EQL_DBLKREAL_SET1) \
    ROW(RANGED, DBLKINT, I, EQL_NOTYPE, "Block integer values", 1, EQL_DBLKINT_SET1) \
    ROW(RANGED, DRINT, I, EQL_NOTYPE, "Reactions integer values", 1, EQL_DRINT_SET1) \
    ROW(RANGED, DRREAL, I, EQL_NOTYPE, "Reactions real values", 1, EQL_DRREAL_SET1) \
    ROW(MEMBER, F, EQL_FLOW_MOL, nullptr) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, V, EQL_VOLUME, nullptr) \
    ROW(MEMBER, VL, EQL_VOLUME, nullptr) \
    ROW(MEMBER, VV, EQL_VOLUME, nullptr) \
    ROW(MEMBER, BETA, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VF, EQL_FRACTION, nullptr)

namespace kestrel::kinetics {

using namespace kestrel::expr;

// What the argument lists and the work-vector assignments read of a user-kinetics model: the
// shared runs, and "NRTY", "COEF", "PROPCALC" and the plug-flow geometry "EL", "XCURR", "DIAM",
// "NTUBE".
struct UserKinetics {
    using Compositions = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
    using Values = EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE>;

    EQL_Container& model;  // initialises the hidden index sets
    EQL_COMPONENTLISTNAME& components;
    // identity
    EQL_INTEGERPARAMETER& UOM;
    EQL_INTEGERSET& REACTIONS;
    EQL_STRINGPARAMETER& BLOCKID;
    EQL_STRINGPARAMETER& RXID;
    EQL_INTEGERPARAMETER& NRTY;
    // work spaces and codes
    EQL_INTEGERPARAMETER& INTWRK;
    EQL_INTEGERPARAMETER& RELWRK;
    EQL_INTEGERPARAMETER& USERV;
    EQL_INTEGERPARAMETER& INTWORK;
    EQL_INTEGERPARAMETER& RELWORK;
    EQL_INTEGERPARAMETER& NINT;
    EQL_INTEGERPARAMETER& NREL;
    EQL_INTEGERPARAMETER& NBINT;
    EQL_INTEGERPARAMETER& NBREL;
    EQL_INTEGERPARAMETER& IVALIDPHASES;
    EQL_INTEGERPARAMETER& NCTYPE;
    // the value vectors and their index sets
    Values& DBLKREAL;
    Values& DBLKINT;
    Values& DRINT;
    Values& DRREAL;
    EQL_INTEGERSET& EQL_DBLKREAL_SET1;
    EQL_INTEGERSET& EQL_DBLKINT_SET1;
    EQL_INTEGERSET& EQL_DRINT_SET1;
    EQL_INTEGERSET& EQL_DRREAL_SET1;
    // state
    EQL_FLOW_MOL& F;
    Compositions& Z;
    Compositions& Y;
    Compositions& X;
    Compositions& X1;
    Compositions& X2;
    EQL_PRESSURE& P;
    EQL_TEMPERATURE& T;
    EQL_VOLUME& VL;
    EQL_VOLUME& VV;
    EQL_FRACTION& BETA;
    EQL_FRACTION& LF;
    EQL_FRACTION& VF;
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE>& COEF;
    EQL_NOTYPE& PROPCALC;
    // plug-flow geometry
    EQL_LENGTH& EL;
    EQL_LENGTH& XCURR;
    EQL_LENGTH& DIAM;
    EQL_CONSTANT& NTUBE;

    template <class M>
    static UserKinetics Of(M& m) {
        return {.model = m,
                .components = *m.ComponentList(),
                .UOM = m.UOM,
                .REACTIONS = m.REACTIONS,
                .BLOCKID = m.BLOCKID,
                .RXID = m.RXID,
                .NRTY = m.NRTY,
                .INTWRK = m.INTWRK,
                .RELWRK = m.RELWRK,
                .USERV = m.USERV,
                .INTWORK = m.INTWORK,
                .RELWORK = m.RELWORK,
                .NINT = m.NINT,
                .NREL = m.NREL,
                .NBINT = m.NBINT,
                .NBREL = m.NBREL,
                .IVALIDPHASES = m.IVALIDPHASES,
                .NCTYPE = m.NCTYPE,
                .DBLKREAL = m.DBLKREAL,
                .DBLKINT = m.DBLKINT,
                .DRINT = m.DRINT,
                .DRREAL = m.DRREAL,
                .EQL_DBLKREAL_SET1 = m.EQL_DBLKREAL_SET1,
                .EQL_DBLKINT_SET1 = m.EQL_DBLKINT_SET1,
                .EQL_DRINT_SET1 = m.EQL_DRINT_SET1,
                .EQL_DRREAL_SET1 = m.EQL_DRREAL_SET1,
                .F = m.F,
                .Z = m.Z,
                .Y = m.Y,
                .X = m.X,
                .X1 = m.X1,
                .X2 = m.X2,
                .P = m.P,
                .T = m.T,
                .VL = m.VL,
                .VV = m.VV,
                .BETA = m.BETA,
                .LF = m.LF,
                .VF = m.VF,
                .COEF = m.COEF,
                .PROPCALC = m.PROPCALC,
                .EL = m.EL,
                .XCURR = m.XCURR,
                .DIAM = m.DIAM,
                .NTUBE = m.NTUBE};
    }
};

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
template <class B>
void CoefficientMatrix(B& b, const UserKinetics& m) {
    b.Argument();
    b.SetDimensionSize(Size(m.components.Contents()));
    b.SetDimensionSize(Size(m.REACTIONS.Contents()));
    for (int r : Each(m.REACTIONS))
        for (const char* c : Each(m.components)) b.Element(m.COEF(c, r));
}

// The compositions that follow "Z", in the order passed.
using Compositions = std::initializer_list<UserKinetics::Compositions*>;

// "Z", then the further phase compositions.
template <class B>
void PhaseCompositions(B& b, const UserKinetics& m, Compositions further) {
    ComponentVector(b, m.components, m.Z);
    for (auto* x : further) ComponentVector(b, m.components, *x);
}

// What every routine takes after the compositions: the flow, the coefficients, the block and
// reaction value vectors with their work-space sizes, the reactor phase type and the phase
// fractions.
template <class B>
void KineticsCore(B& b, const UserKinetics& m) {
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
template <class B>
void KineticsTail(B& b, const UserKinetics& m) {
    KineticsCore(b, m);
    b.Argument(m.VV);
    b.Argument(m.VL);
    b.Argument(m.UOM);
}

// What the tank and plug-flow routines take first: the block's name and the reaction's, then, for
// the routines that do no flash of their own, the phase code and PROPCALC.
template <class B>
void NameArguments(B& b, const UserKinetics& m, bool phaseCode) {
    b.Argument(m.BLOCKID);
    b.Argument(m.RXID);
    if (phaseCode) {
        b.Argument(m.IVALIDPHASES);
        b.Argument(m.PROPCALC);
    }
}

// The plug-flow routines: names, cooling type, tube count, reactor length, element length,
// distance, diameter, T, P, compositions, tail, then the rates `output`.
template <class B, class Out>
void PlugFlowArguments(B& b, const UserKinetics& m, EQL_LENGTH& length, bool phaseCode, Compositions further, Out& output) {
    NameArguments(b, m, phaseCode);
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
    ComponentVector(b, m.components, output);
}

// The user routine's call: one equation per component of the model's list.
template <class Binding, class Arguments>
void UserRoutine(Walk& w, const UserKinetics& m, const char* name, int site, Arguments&& arguments) {
    w.Call<Binding>(name, site, 0, arguments, 50, &m.components);
}

// A routine's equation and call site.
struct RoutineCall {
    const char* name;
    int site;
};

// The calls of one kind of block's routines: the one that flashes of its own, and those for the
// phases present.
struct PhaseRoutineCalls {
    RoutineCall flash;
    RoutineCall vapour;
    RoutineCall liquid;
    RoutineCall twoLiquids;  // liquid with free water, or two liquids
    RoutineCall vapourLiquid;
    RoutineCall threePhase;  // vapour with two liquids, or with a liquid and free water
};

// The routine that flashes of its own (`Flash`) when `flashes`, otherwise the one for the phases:
// `One` for one phase; `Two` with two further compositions, those of the two liquids ("Liquid-Liquid"
// served like "Liquid-FreeWater") or of the vapour and the liquid; `Three` with the vapour's and the
// two liquids'. arguments(b, phaseCode, further) gives a routine's arguments, with the phase code
// and PROPCALC for the routines that do no flash. Solids only and no phase set have no routine.
template <class Flash, class One, class Two, class Three, class Arguments>
void PhaseRoutine(Walk& w, const UserKinetics& m, bool flashes, Phases phases, const PhaseRoutineCalls& n, const Arguments& arguments) {
    auto routine = [&](auto binding, const RoutineCall& call, bool phaseCode, Compositions further) {
        using Binding = typename decltype(binding)::type;
        UserRoutine<Binding>(w, m, call.name, call.site, [&](auto& b) { arguments(b, phaseCode, further); });
    };
    if (flashes) {
        routine(std::type_identity<Flash>{}, n.flash, false, {});
        return;
    }
    switch (phases) {
        case Phases::VaporOnly: routine(std::type_identity<One>{}, n.vapour, true, {}); break;
        case Phases::LiquidOnly: routine(std::type_identity<One>{}, n.liquid, true, {}); break;
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid: routine(std::type_identity<Two>{}, n.twoLiquids, true, {&m.X1, &m.X2}); break;
        case Phases::VaporLiquid: routine(std::type_identity<Two>{}, n.vapourLiquid, true, {&m.Y, &m.X}); break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: routine(std::type_identity<Three>{}, n.threePhase, true, {&m.Y, &m.X1, &m.X2}); break;
        case Phases::SolidOnly:
        case Phases::Other: break;  // no phase set: no routine
    }
}

// ---- assignments ----

// The phase code "IVALIDPHASES" of the routines that do no flash, matching the routine PhaseRoutine
// chooses: 1 vapour, 2 liquid, 3 two liquids, 4 vapour and liquid, 5 vapour and two liquids.
struct PhaseCodeStatements {
    int vapour;
    int liquid;
    int twoLiquids;
    int vapourLiquid;
    int threePhase;
};
inline void AssignPhaseCode(const Assignments& assign, const UserKinetics& m, Phases phases, const PhaseCodeStatements& n) {
    switch (phases) {
        case Phases::VaporOnly: assign(m.IVALIDPHASES, 1, n.vapour); break;
        case Phases::LiquidOnly: assign(m.IVALIDPHASES, 2, n.liquid); break;
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid: assign(m.IVALIDPHASES, 3, n.twoLiquids); break;
        case Phases::VaporLiquid: assign(m.IVALIDPHASES, 4, n.vapourLiquid); break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: assign(m.IVALIDPHASES, 5, n.threePhase); break;
        case Phases::SolidOnly:
        case Phases::Other: break;  // no phase set: no code
    }
}

// The size of a value vector the user routine is handed, "NBREL", "NBINT", "NINT" or "NREL": none (0)
// or more, no more than a set holds.
inline int ValueVectorSize(const EQL_INTEGERPARAMETER& size) { return CountWithin(size, "the size of a value vector of the user routine"); }

// One statement per value vector, in the order of the vectors' declaration.
struct WorkVectorStatements {
    int blockReal;        // "DBLKREAL" over 1.."NBREL"
    int blockInteger;     // "DBLKINT" over 1.."NBINT"
    int reactionInteger;  // "DRINT" over 1.."NINT"
    int reactionReal;     // "DRREAL" over 1.."NREL"
};

// The specifications of the value vectors, 1..size each: the block vectors get `block`, the
// reaction vectors `reaction`.
inline void SpecifyWorkVectors(const Assignments& assign, const UserKinetics& m, EQL_SpecType block, EQL_SpecType reaction,
                               WorkVectorStatements statements) {
    auto specify = [&](UserKinetics::Values& vector, EQL_INTEGERPARAMETER& size, EQL_SpecType spec, int statement) {
        for (int i : Integers(Range(1, ValueVectorSize(size)))) assign(vector(i).SPEC(), spec, statement);
    };
    specify(m.DBLKREAL, m.NBREL, block, statements.blockReal);
    specify(m.DBLKINT, m.NBINT, block, statements.blockInteger);
    specify(m.DRINT, m.NINT, reaction, statements.reactionInteger);
    specify(m.DRREAL, m.NREL, reaction, statements.reactionReal);
}

// The hidden index sets of the four value vectors, 1..size each, for one pass of the host's
// initialisation.
inline void WorkVectorSets(const Assignments& assign, const UserKinetics& m, int pass, WorkVectorStatements statements) {
    const struct {
        EQL_INTEGERSET& set;
        EQL_INTEGERPARAMETER& size;
        int statement;
    } sets[] = {{.set = m.EQL_DBLKREAL_SET1, .size = m.NBREL, .statement = statements.blockReal},
                {.set = m.EQL_DBLKINT_SET1, .size = m.NBINT, .statement = statements.blockInteger},
                {.set = m.EQL_DRINT_SET1, .size = m.NINT, .statement = statements.reactionInteger},
                {.set = m.EQL_DRREAL_SET1, .size = m.NREL, .statement = statements.reactionReal}};
    for (const auto& s : sets) InitialiseIndexSet(assign, m.model, s.set, Range(1, ValueVectorSize(s.size)), s.statement, pass);
}

}  // namespace kestrel::kinetics
