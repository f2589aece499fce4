// The polymer and catalyst sets that both pipe tees (teemixer.cpp and teesplitter.cpp) assign alike,
// under the same statement numbers: the component list's polymer options, the attribute sets they
// select and the scales of the selected scaled attributes (92 to 111), and the polymer sets of the
// straight-line feed (116 to 122). The assignments themselves are models/common/polymer_sets.h.
#pragma once

#include "models/common/polymer_sets.h"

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

}  // namespace kestrel::tee
