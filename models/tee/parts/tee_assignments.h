// Assignment helpers both pipe tees use (teemixer.cpp and teesplitter.cpp), each under the tee's own
// statements: the number of streams at the junction within its range, the property-model sets of the
// phase set and the reverse-flow values of a feed fixed in forward mode.
#pragma once

#include "frame/frame.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

// "NS", the number of streams at the junction, as it stands after the tee assigned it: EPS / NS is
// the floor of each stream's flow into the junction, so it is 1 or more.
inline void RequireStreamCount(const EQL_INTEGERPARAMETER& streams) {
    IntegerWithin(streams, 1, kNoUpperBound, "the number of streams at the junction, which divides EPS into each stream's flow floor");
}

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

// The statements that fix a feed's reverse-flow values.
struct ReverseValueStatements {
    int TREV, HREV, AVREV, ZREV;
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
