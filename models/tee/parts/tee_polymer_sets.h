// The polymer and catalyst sets that both pipe tees (teemixer.cpp and teesplitter.cpp) assign alike,
// under the same statement numbers: the component list's polymer options, the attribute sets they
// select and the scales of the selected scaled attributes (92 to 111), and the polymer sets of the
// straight-line feed (116 to 122). The assignments themselves are models/common/polymer_sets.h. The
// polymer switch of the main stream's property model comes under each tee's own statements.
#pragma once

#include "Lathe51/props.h"
#include "frame/model/submodels.h"
#include "models/common/polymer_sets.h"
#include "models/common/polymer_switch.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

template <class Tee>
void PolymerSelection(const Assignments& assign, Tee& m) {
    common::PolymerSelection(assign, m,
                             {.POLYMER = 92,
                              .CATALYST = 93,
                              .SEGMENTS = 94,
                              .NSITES = 95,
                              .SITES = 96,
                              .POLYATTSEL = 97,
                              .CATATTSEL = 98,
                              .ATTS = 99,
                              .SEGATTS = 100,
                              .SITEATTS = 101,
                              .SITESEGATTS = 102,
                              .CATATTS = 103,
                              .CATSITEATTS = 104,
                              .POLSCALESET = 105,
                              .ZMOM = 106,
                              .SFLOW = 107,
                              .SMOM = 108,
                              .SZMOM = 109,
                              .SSFLOW = 110,
                              .SSMOM = 111});
}

// The tee's polymer sets handed to the straight-line feed, while it carries polymer.
template <class Tee>
void FeedPolymerSets(const Assignments& assign, Tee& m) {
    common::PortPolymerSets(assign, m, m.IN_F,
                            {.SEGMENTS = 116, .RSET = 117, .SITES = 118, .ATTS = 119, .SEGATTS = 120, .SITEATTS = 121, .SITESEGATTS = 122});
}

// The statements of the polymer switch of each of the main stream's property models.
struct MainModelPolymerStatements {
    common::PolymerSwitchStatements PVAP, PFLASH2, PFLASH3, PLIQ;
};

// Only the main stream's property model, the one the phase set chooses, is told of the polymer, where
// its set holds it; the leg's is not.
template <class Tee>
void MainModelPolymer(const Assignments& assign, Tee& m, const MainModelPolymerStatements& n) {
    const Phases phases = ChoosePhases(m.VALIDPHASES);
    WithElement1(m.PVAP, m.EQL_PVAP_SET1, phases == Phases::VaporOnly,
                 [&](EQL_PROPS_VAPOR& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, n.PVAP); });
    WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, phases == Phases::VaporLiquid,
                 [&](EQL_PROPS_FLASH2& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, n.PFLASH2); });
    WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, phases == Phases::VaporLiquidLiquid,
                 [&](EQL_PROPS_FLASH3& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, n.PFLASH3); });
    WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, phases == Phases::LiquidOnly,
                 [&](EQL_PROPS_LIQUID& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, n.PLIQ); });
}

}  // namespace kestrel::tee
