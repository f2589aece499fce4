// What the column stages share of their feed flashes: the split of each flashed feed into its liquid
// and vapour parts, and the ties of a feed's vapour-liquid flash, or of its flash with free water, to
// the stage's per-feed variables.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

// The per-feed variables of one group of feeds, by feed name (arrays of two keys: component, feed).
struct FeedFlashMembers {
    EQL_EQL_MIMATERIALPORT& ports;      // the feeds' multiport
    EQL_COMPONENTLISTNAME& components;  // the stage's
    EQL_ARRAY_S<EQL_TEMPERATURE, EQL_TEMPERATURE>& t;
    EQL_ARRAY_S<EQL_PRESSURE, EQL_PRESSURE>& p;
    EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& y;
    EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& x;
    EQL_ARRAY_S<EQL_ENTH_MOL_LIQ, EQL_ENTH_MOL_LIQ>& hl;
    EQL_ARRAY_S<EQL_ENTH_MOL_VAP, EQL_ENTH_MOL_VAP>& hv;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL>& h;
    EQL_ARRAY_S<EQL_LIQFRACTION, EQL_LIQFRACTION>& lf;
    EQL_ARRAY_S<EQL_VAPFRACTION, EQL_VAPFRACTION>& vf;
};

// The flash's temperature and pressure, its feed composition from the feed's port over the
// components both have (none when the name names no connection), per component of the stage its
// vapour and liquid compositions together, then the phase enthalpies, the enthalpy and the phase
// fractions: ten statements named in that order.
void TwoPhaseFeedFlash(expr::Walk& w, const FeedFlashMembers& f, const expr::StringElement& feed, EQL_PROPS_FLASH2& flash,
                       const char* const (&names)[10]);

// The rest of what one family of flashed feeds ("FAB" over "ABOVES", "FON" over "ONS") reads.
struct FeedFamily {
    FeedFlashMembers flash;
    EQL_STRINGSET& names;  // the feeds that are flashed
    EQL_ARRAY_S<EQL_FLOW_MOL_LIQ, EQL_FLOW_MOL_LIQ>& fl;
    EQL_ARRAY_S<EQL_FLOW_MOL_VAP, EQL_FLOW_MOL_VAP>& fv;
    EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE>& pressureRatio;  // flash pressure over stage pressure
    EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta;             // liquid 1's share of the feed's liquid
    EQL_VarParam& stagePressure;
};

// The liquid and vapour flows of each feed from its phase fractions, the port's enthalpy as the
// flash's, and the flash pressure as a ratio of the stage's: four statements named in that order,
// each over the whole family before the next and each in a group of its own from `firstGroup`. A
// name without a connection has no port to read: the statements that read one leave it out.
void FeedSplit(expr::Walk& w, const FeedFamily& f, const char* const (&names)[4], int firstGroup);

// The flash with free water of `feed`, eleven statements: its temperature and pressure, its feed
// composition from the feed's port over the components both have, per component of the stage its
// vapour composition together with the mixed liquid's (liquid 1 in the share beta of the liquid),
// and then six that tie the fractions and enthalpies. Feeds from above take beta from the division
// routine at `site`; the six are named in the order: the liquid fraction, the division, the liquid
// enthalpy, the vapour enthalpy, the enthalpy, the vapour fraction.
void FreeWaterFeedFlashDivided(expr::Walk& w, const FeedFamily& f, const expr::StringElement& feed, EQL_PROPS_FLASH2W& flash,
                               const char* const (&names)[11], int site);
// Feeds on the stage take beta as 1 less liquid 2's share of the liquid (1 without liquid); the six
// are named in the order: beta, the vapour fraction, the liquid enthalpy, the vapour enthalpy, the
// enthalpy, the liquid fraction.
void FreeWaterFeedFlashShared(expr::Walk& w, const FeedFamily& f, const expr::StringElement& feed, EQL_PROPS_FLASH2W& flash,
                              const char* const (&names)[11]);

}  // namespace kestrel::column
