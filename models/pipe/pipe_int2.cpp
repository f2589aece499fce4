// The distributed pipe, second version: its assignments. The equations are in pipe_int2_equations.cpp.
#include "models/pipe/pipe_int2.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "models/pipe/parts/pipe_assignments.h"
#include "models/pipe/parts/pipe_ends.h"
#include "models/pipe/pipe_int2_options.h"

using kestrel::Phases;
using kestrel::Range;
using kestrel::pipe::PipeInt2Options;
using namespace kestrel::expr;

namespace {

using Pipe = EQL_PIPE_INT2;

// The property models of the phase set, one per point {0..NPTS}; the other five sets stay empty.
void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int points, int pass) {
    const Phases now = kestrel::ChoosePhases(*m.VALIDPHASES);
    auto models = [&](EQL_INTEGERSET& set, Phases kind, int statement) {
        kestrel::InitialiseIndexSet(assign, m, set, Range(0, now == kind ? points : -1), statement, pass);
    };
    models(m.EQL_PVAP__SET1, Phases::VaporOnly, 22);
    models(m.EQL_PLIQ__SET1, Phases::LiquidOnly, 23);
    models(m.EQL_PLIQW__SET1, Phases::LiquidFreeWater, 24);
    models(m.EQL_PFLASH2__SET1, Phases::VaporLiquid, 25);
    models(m.EQL_PFLASH2W__SET1, Phases::VaporLiquidFreeWater, 26);
    models(m.EQL_PFLASH3__SET1, Phases::VaporLiquidLiquid, 27);
}

void Parameters(const kestrel::Assignments& assign, Pipe& m, int n) {
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 28);
    assign(m.POLYMERPROP, "No", 29);
    assign(m.PROPUSER_LIQVISC, "No", 30);
    assign(m.PROPUSER_VAPVISC, "No", 31);
    assign(m.UOM, 1, 32);
    assign(m.NPOINTS, Range(1, n - 1), 33);
    assign(m.NRANGE, Range(0, n), 34);
}

// Specifications, starting values, bounds and record flags that hold whatever the options.
void Unconditional(const kestrel::Assignments& assign, Pipe& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.DPIN.SPEC(), EQL_SpecType_Fixed, 35);
    assign(m.DPIN, 0.0, 36);
    for (int i : Each(m.NPOINTS)) assign(m.E_(i).SPEC(), EQL_SpecType_RateInitial, 37);
    for (int i : Each(m.NPOINTS)) assign(m.E_(i), 0.0, 38);
    for (int i : Each(m.NPOINTS))
        for (const char* c : Each(comps)) assign(m.MC_(i, c).SPEC(), EQL_SpecType_RateInitial, 39);
    for (int i : Each(m.NPOINTS))
        for (const char* c : Each(comps)) assign(m.MC_(i, c), 0.0, 40);
    for (int i : Each(m.NPOINTS)) assign(m.MOM_(i).SPEC(), EQL_SpecType_RateInitial, 41);
    for (int i : Each(m.NRANGE)) assign(m.P_(i).RECORD(), true, 42);
    for (int i : Each(m.NRANGE)) assign(m.Q_(i), 0.0, 43);
    for (int i : Each(m.NRANGE)) assign(m.QENV_(i), 0.0, 44);
    for (int i : Each(m.NRANGE)) assign(m.QR_(i), 0.0, 45);
    for (int i : Each(m.NRANGE)) assign(m.SLIP_(i).LOWER(), 0.0, 46);
    for (int i : Each(m.NRANGE)) assign(m.SLIP_(i).UPPER(), 1000000.0, 47);
    for (int i : Each(m.NRANGE)) assign(m.T_(i).RECORD(), true, 48);
    for (int i : Each(m.NRANGE)) assign(m.TWALL_(i).SPEC(), EQL_SpecType_Initial, 49);
    assign(m.VAPVISC.SPEC(), EQL_SpecType_Fixed, 50);
    for (int i : Each(m.NRANGE)) assign(m.VEL_(i).RECORD(), true, 51);
    assign(m.VISCA.SPEC(), EQL_SpecType_Fixed, 52);
    assign(m.VISCB.SPEC(), EQL_SpecType_Fixed, 53);
}

// Every point's phase compositions start from an even split, and so do both ends.
void Compositions(const kestrel::Assignments& assign, Pipe& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const struct {
        EQL_ARRAY_IS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x;
        int statement;
    } points[] = {{m.X_, 54}, {m.X1_, 55}, {m.X2_, 56}, {m.Y_, 57}, {m.Z_, 58}};
    for (const auto& p : points)
        for (int i : Each(m.NRANGE))
            kestrel::EqualFractions(
                assign, [&](const char* c) -> auto& { return p.x(i, c); }, comps, p.statement);
    kestrel::pipe::EndDefaults(assign, kestrel::pipe::PipeEnds::Of(m), comps,
                               {.inZ = 59,
                                .inAV = 60,
                                .inSLIP = 61,
                                .inZREV = 62,
                                .inAVREV = 63,
                                .outZ = 64,
                                .outAV = 65,
                                .outSLIP = 66,
                                .outZREV = 67,
                                .outAVREV = 68});
}

// Flows and velocities are not negative unless the pipe runs in reverse-flow mode.
void ForwardFlowBounds(const kestrel::Assignments& assign, Pipe& m, const PipeInt2Options& o) {
    if (o.reverseFlow) return;
    for (int i : Each(m.NRANGE)) {
        assign(m.F_(i).LOWER(), 0.0, 69);
        assign(m.FL_(i).LOWER(), 0.0, 70);
        assign(m.FM_(i).LOWER(), 0.0, 71);
        assign(m.FV_(i).LOWER(), 0.0, 72);
        assign(m.VEL_(i).LOWER(), 0.0, 73);
        assign(m.VELL_(i).LOWER(), 0.0, 74);
        assign(m.VELV_(i).LOWER(), 0.0, 75);
    }
    assign(m.IN_F_F.LOWER(), 0.0, 76);
    assign(m.OUT_P_F.LOWER(), 0.0, 77);
}

// The holdups are states of the balances unless a staged start runs its first stages; the two arms
// of the homogeneous test set the same specification under statements of their own.
void HoldupStates(const kestrel::Assignments& assign, Pipe& m, const PipeInt2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    for (int i : Each(m.NPOINTS))
        for (const char* c : Each(comps)) {
            if (!o.HoldupStates())
                assign(m.MC_(i, c).SPEC(), EQL_SpecType_Free, 80);
            else if (o.Homogeneous())
                assign(m.MC_(i, c).SPEC(), EQL_SpecType_RateInitial, 78);
            else
                assign(m.MC_(i, c).SPEC(), EQL_SpecType_RateInitial, 79);
        }
    for (int i : Each(m.NPOINTS)) {
        if (!o.HoldupStates())
            assign(m.E_(i).SPEC(), EQL_SpecType_Free, 83);
        else if (o.Homogeneous())
            assign(m.E_(i).SPEC(), EQL_SpecType_RateInitial, 81);
        else
            assign(m.E_(i).SPEC(), EQL_SpecType_RateInitial, 82);
    }
}

// The wall starts at the fluid's temperature when it stores heat; the required duty is free when
// the ambient transfer or a heat flux sets it, fixed otherwise, and untouched when adiabatic.
void WallAndDuty(const kestrel::Assignments& assign, Pipe& m, const PipeInt2Options& o) {
    for (int i : Each(m.NRANGE)) {
        if (o.Wall()) assign(m.TWALL_(i).VALUE(), m.T_(i).Real(), 84);
        if (o.AmbientTransfer() && o.Flux())
            assign(m.QR_(i).SPEC(), EQL_SpecType_Free, 85);
        else if (o.AmbientTransfer())
            assign(m.QR_(i).SPEC(), EQL_SpecType_Free, 86);
        else if (o.Thermal() && o.Flux())
            assign(m.QR_(i).SPEC(), EQL_SpecType_Free, 87);
        else if (o.heat != kestrel::pipe::HeatOption::Adiabatic)
            assign(m.QR_(i).SPEC(), EQL_SpecType_Fixed, 88);
    }
}

// The momentum is a state of a dynamic balance unless a staged start runs its first stages.
void Momentum(const kestrel::Assignments& assign, Pipe& m, const PipeInt2Options& o) {
    for (int i : Each(m.NPOINTS)) {
        if (!o.HoldupStates())
            assign(m.MOM_(i).SPEC(), EQL_SpecType_Free, 93);
        else if (o.Dynamic() && o.Homogeneous())
            assign(m.MOM_(i).SPEC(), EQL_SpecType_RateInitial, 89);
        else if (o.Dynamic())
            assign(m.MOM_(i).SPEC(), EQL_SpecType_RateInitial, 90);
        else if (o.Homogeneous())
            assign(m.MOM_(i).SPEC(), EQL_SpecType_Free, 91);
        else
            assign(m.MOM_(i).SPEC(), EQL_SpecType_Free, 92);
    }
}

// The inlet pressure difference is given when the block is pressure driven; otherwise the outlet
// pressure is. A phase the set lacks gets a wide density bound.
void PressuresAndDensities(const kestrel::Assignments& assign, Pipe& m, const PipeInt2Options& o) {
    if (o.pressureDriven) {
        assign(m.DPIN.SPEC(), EQL_SpecType_Fixed, 94);
    } else {
        assign(m.DPIN.SPEC(), EQL_SpecType_Free, 95);
        assign(m.OUT_P_P.SPEC(), EQL_SpecType_Fixed, 96);
    }
    for (int i : Each(m.NRANGE)) {
        switch (o.phases) {
            case Phases::VaporOnly: assign(m.RHOML_(i).UPPER(), 1000, 97); break;
            case Phases::LiquidOnly: assign(m.RHOMV_(i).UPPER(), 500000.0, 98); break;
            case Phases::LiquidFreeWater: assign(m.RHOMV_(i).UPPER(), 500000.0, 99); break;
            case Phases::VaporLiquid:
            case Phases::VaporLiquidFreeWater:
            case Phases::VaporLiquidLiquid:
            case Phases::SolidOnly:
            case Phases::LiquidLiquid:
            case Phases::Other: break;
        }
    }
}

// The polymer members of every property model of `array` (all points of its conditional set).
template <class Array>
void PolymerModels(const kestrel::Assignments& assign, Pipe& m, Array& array, EQL_INTEGERSET& set,
                   const kestrel::pipe::PolymerSwitchStatements& n) {
    for (int i : Each(set)) kestrel::pipe::PolymerModel(assign, array(i), m.SEGMENTS, n);
}

// A holdup's specification: a state of its balance (RateInitial) under the statement `state`, or,
// in the first stages of a staged start, Free under `free`.
struct HoldupStatements {
    int state;
    int free;
};

void HoldupSpec(const kestrel::Assignments& assign, EQL_REALVARIABLE& holdup, const PipeInt2Options& o, const HoldupStatements& n) {
    if (o.HoldupStates())
        assign(holdup.SPEC(), EQL_SpecType_RateInitial, n.state);
    else
        assign(holdup.SPEC(), EQL_SpecType_Free, n.free);
}

// The attribute holdups are states as the other holdups are; the chosen property models carry the
// polymer. The vapour models carry none.
void Polymer(const kestrel::Assignments& assign, Pipe& m, const PipeInt2Options& o) {
    if (!o.Polymer()) return;
    for (int i : Each(m.NRANGE)) HoldupSpec(assign, m.MZMOM_(i), o, {.state = 103, .free = 106});
    for (int i : Each(m.NRANGE)) HoldupSpec(assign, m.MSMOM_(i), o, {.state = 104, .free = 107});
    for (int i : Each(m.NRANGE))
        for (const char* s : Each(m.SEGMENTS)) HoldupSpec(assign, m.MSEG_(i, s), o, {.state = 105, .free = 108});
    switch (o.phases) {
        case Phases::LiquidOnly: PolymerModels(assign, m, m.PLIQ_, m.EQL_PLIQ__SET1, {.option = 109, .segments = 110}); break;
        case Phases::LiquidFreeWater: PolymerModels(assign, m, m.PLIQW_, m.EQL_PLIQW__SET1, {.option = 111, .segments = 112}); break;
        case Phases::VaporLiquid: PolymerModels(assign, m, m.PFLASH2_, m.EQL_PFLASH2__SET1, {.option = 113, .segments = 114}); break;
        case Phases::VaporLiquidFreeWater:
            PolymerModels(assign, m, m.PFLASH2W_, m.EQL_PFLASH2W__SET1, {.option = 115, .segments = 116});
            break;
        case Phases::VaporLiquidLiquid: PolymerModels(assign, m, m.PFLASH3_, m.EQL_PFLASH3__SET1, {.option = 117, .segments = 118}); break;
        case Phases::VaporOnly:
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
}

}  // namespace

int kestrel::pipe::Intervals(EQL_PIPE_INT2& m) {
    return CountWithin(*m.NPTS, 2, 1,
                       "the pipe needs at least 2 intervals (NPTS), an interior point between its ends: its equations "
                       "divide by NPTS - 1");
}

// The number of intervals is read first: a pipe without an interior point is refused before any set
// is given. The conditional sets are given twice, before the statements and after them.
int EQL_PIPE_INT2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    const int n = kestrel::pipe::Intervals(*this);
    InitialiseIndexSets(assign, *this, n, 0);
    Parameters(assign, *this, n);
    const PipeInt2Options o = PipeInt2Options::Of(*this);
    Unconditional(assign, *this);
    Compositions(assign, *this);
    ForwardFlowBounds(assign, *this, o);
    HoldupStates(assign, *this, o);
    WallAndDuty(assign, *this, o);
    Momentum(assign, *this, o);
    PressuresAndDensities(assign, *this, o);
    kestrel::pipe::PolymerSets(assign, *this, {.polymer = 100, .segments = 101, .parachor = 102});
    Polymer(assign, *this, o);
    InitialiseIndexSets(assign, *this, n, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_INT2, EQL_GENERICMODEL, "Model PIPE_INT2\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_INT2, EQL_PIPE_INT2)
KESTREL_HOLDERS(EQL_PIPE_INT2)
