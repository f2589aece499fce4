// Assignment helpers both pipe tees use (teemixer.cpp and teesplitter.cpp), each under the tee's own
// statements: the property-model sets of the phase set, the defaults of the tee's state,
// compositions and leg, and the reverse-flow values of a feed fixed in forward mode.
#pragma once

#include "frame/frame.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

// The statements of the property models' sets: the product's four, then the leg feed's.
struct PropertyModelSetStatements {
    int PVAP;
    int PLIQ;
    int PFLASH2;
    int PFLASH3;
    int PVAPLEG;
    int PLIQLEG;
    int PFLASH2LEG;
    int PFLASH3LEG;
};

// The property models' sets of the tee `m`, for the product and for the leg feed: {1} for the model
// of the phase set "VALIDPHASES" names, {} for the others, as pass `pass`.
template <class Tee>
void PropertyModelSets(const Assignments& assign, Tee& m, int pass, const PropertyModelSetStatements& n) {
    const Phases now = kestrel::ChoosePhases(m.VALIDPHASES);
    const auto set = [&](EQL_INTEGERSET& s, Phases kind, int statement) {
        InitialiseIndexSet(assign, m, s, Range(1, PropertyModels(now, kind, 1)), statement, pass);
    };
    set(m.EQL_PVAP_SET1, Phases::VaporOnly, n.PVAP);
    set(m.EQL_PLIQ_SET1, Phases::LiquidOnly, n.PLIQ);
    set(m.EQL_PFLASH2_SET1, Phases::VaporLiquid, n.PFLASH2);
    set(m.EQL_PFLASH3_SET1, Phases::VaporLiquidLiquid, n.PFLASH3);
    set(m.EQL_PVAPLEG_SET1, Phases::VaporOnly, n.PVAPLEG);
    set(m.EQL_PLIQLEG_SET1, Phases::LiquidOnly, n.PLIQLEG);
    set(m.EQL_PFLASH2LEG_SET1, Phases::VaporLiquid, n.PFLASH2LEG);
    set(m.EQL_PFLASH3LEG_SET1, Phases::VaporLiquidLiquid, n.PFLASH3LEG);
}

// A parameter fixed at a value: the statements of its specification and of its value, and the value.
struct FixedAt {
    int spec;
    int statement;
    double value;
};

// The statements of the defaults of the tee's state and leg.
struct StateDefaultStatements {
    RangeStatements T;  // the temperature's bounds
    int VLSTDC;         // the standard liquid volumes fixed
    int X;              // the compositions at equal fractions
    int X1;
    int X2;
    int Y;
    int Z;
    int Z_IN;
    FixedAt DIAM;      // the leg's diameter
    FixedAt KHEAD;     // its velocity heads forward
    FixedAt KHEADREV;  // and in reverse
};

// The temperature within the flowsheet's limits, the standard liquid volumes fixed, every
// composition at equal fractions, and the leg's diameter and velocity heads fixed at the tee's values.
template <class Tee>
void StateDefaults(const Assignments& assign, Tee& m, const StateDefaultStatements& n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    TemperatureRange(assign, m, m.T, n.T);
    for (const char* c : expr::Each(comps)) assign(m.VLSTDC(c).SPEC(), EQL_SpecType_Fixed, n.VLSTDC);
    EqualFractions(assign, m.X, comps, n.X);
    EqualFractions(assign, m.X1, comps, n.X1);
    EqualFractions(assign, m.X2, comps, n.X2);
    EqualFractions(assign, m.Y, comps, n.Y);
    EqualFractions(assign, m.Z, comps, n.Z);
    EqualFractions(assign, m.Z_IN, comps, n.Z_IN);
    const auto fix = [&](auto& parameter, const FixedAt& f) {
        assign(parameter.SPEC(), EQL_SpecType_Fixed, f.spec);
        assign(parameter.VALUE(), f.value, f.statement);
    };
    fix(m.DIAM, n.DIAM);
    fix(m.KHEAD, n.KHEAD);
    fix(m.KHEADREV, n.KHEADREV);
}

// The statements that fix a feed's reverse-flow values.
struct ReverseValueStatements {
    int TREV;
    int HREV;
    int AVREV;
    int ZREV;
};

// Forward mode: each reverse-flow value of the feed `port` that a connection matches is fixed.
template <class Port>
void FixMatchedReverseValues(const Assignments& assign, Port& port, EQL_COMPONENTLISTNAME& comps, const ReverseValueStatements& n) {
    if (port.TREV.ISMATCHED().Logical()) assign(port.TREV.SPEC(), EQL_SpecType_Fixed, n.TREV);
    if (port.HREV.ISMATCHED().Logical()) assign(port.HREV.SPEC(), EQL_SpecType_Fixed, n.HREV);
    if (port.AVREV.ISMATCHED().Logical()) assign(port.AVREV.SPEC(), EQL_SpecType_Fixed, n.AVREV);
    for (const char* c : expr::Each(comps))
        if (port.ZREV(c).ISMATCHED().Logical()) assign(port.ZREV(c).SPEC(), EQL_SpecType_Fixed, n.ZREV);
}

}  // namespace kestrel::tee
