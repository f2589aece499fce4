// What the column stages share of their feed flashes: the split of each flashed feed into its liquid
// and vapour parts at its flash pressure, and the ties of a feed's flash, vapour-liquid or with free
// water, to the stage's per-feed variables; and the whole sequence of one group of flashed feeds of
// the petroleum stage, its reboiler and its condenser (stagezuk_equations.cpp,
// reboilerzuk_equations.cpp, condenserzuk_equations.cpp), each type's statements in a table of its own.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/sets.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"
#include "models/common/phases.h"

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

    // The feeds from above ("FAB", "T_ABC", ...) or those on the stage ("FON", "T_ONC", ...) of any
    // class whose table holds them under those names.
    template <class M>
    static FeedFlashMembers Above(M& m) {
        return {.ports = m.FAB,
                .components = *m.ComponentList(),
                .t = m.T_ABC,
                .p = m.P_ABC,
                .y = m.Y_AB,
                .x = m.X_AB,
                .hl = m.HL_AB,
                .hv = m.HV_AB,
                .h = m.H_ABC,
                .lf = m.LFAB,
                .vf = m.VFAB};
    }
    template <class M>
    static FeedFlashMembers On(M& m) {
        return {.ports = m.FON,
                .components = *m.ComponentList(),
                .t = m.T_ONC,
                .p = m.P_ONC,
                .y = m.Y_ON,
                .x = m.X_ON,
                .hl = m.HL_ON,
                .hv = m.HV_ON,
                .h = m.H_ONC,
                .lf = m.LFON,
                .vf = m.VFON};
    }
};

// The flash's feed composition from the feed's port, over the components both have (none when the
// name names no connection).
template <class Flash>
void FeedComposition(expr::Walk& w, EQL_EQL_MIMATERIALPORT& ports, const expr::StringElement& feed, Flash& flash, const char* name) {
    auto* port = static_cast<EQL_MATERIALPORT*>(ports.TryPort(feed));
    if (port == nullptr) return;
    for (auto i : expr::Intersect(*flash.ComponentList(), *port->ComponentList())) w.Equation(name, flash.Z(i), port->Z(i));
}

// The flash's temperature and pressure, its feed composition from the feed's port over the
// components both have (none when the name names no connection), per component of the stage its
// vapour and liquid compositions together, then the phase enthalpies, the enthalpy and the phase
// fractions, in that order.
struct TwoPhaseFeedFlashNames {
    const char* t;
    const char* p;
    const char* z;
    const char* y;
    const char* x;
    const char* hl;
    const char* hv;
    const char* h;
    const char* lf;
    const char* vf;
};
void TwoPhaseFeedFlash(expr::Walk& w, const FeedFlashMembers& f, const expr::StringElement& feed, EQL_PROPS_FLASH2& flash,
                       const TwoPhaseFeedFlashNames& n);

// A free-water feed flash: temperature, pressure, the feed composition as above, then per component
// of the stage the vapour's composition and the liquid's, liquid 1 in the share `beta` of the feed's
// liquid; then the share itself, the phase fractions and the enthalpies, in the order each flash
// below gives.
struct FreeWaterFeedFlashNames {
    const char* t;
    const char* p;
    const char* z;
    const char* y;
    const char* x;
    const char* beta;  // the liquid 1 share
    const char* lf;    // the sum of the two liquids
    const char* vf;
    const char* hl;  // the liquid's enthalpy, mixed by the share
    const char* hv;
    const char* h;
};

// The whole flash: its first lines, then the liquid 1 share of the feed's liquid (1 - liquid 2 /
// (liquid 1 + liquid 2), 1 without liquid), the vapour fraction, the liquid's enthalpy, the
// vapour's, the enthalpy and the liquid fraction.
void FreeWaterFeedFlash(expr::Walk& w, const FeedFlashMembers& f, EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta,
                        const expr::StringElement& feed, EQL_PROPS_FLASH2W& flash, const FreeWaterFeedFlashNames& n);

// A flash whose liquid 1 share comes from the division routine at `site`: its first lines, then the
// sum of the two liquids, the division, the liquid's enthalpy, the vapour's, the enthalpy and the
// vapour fraction.
void FreeWaterFeedFlashDivided(expr::Walk& w, const FeedFlashMembers& f, EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta,
                               const expr::StringElement& feed, EQL_PROPS_FLASH2W& flash, const FreeWaterFeedFlashNames& n, int site);

// The feeds that a stage flashes as they enter, by feed name.
struct FeedSplitMembers {
    EQL_STRINGSET& feeds;           // the names of the flashed feeds
    EQL_EQL_MIMATERIALPORT& ports;  // the feeds' multiport
    EQL_ARRAY_S<EQL_FLOW_MOL_LIQ, EQL_FLOW_MOL_LIQ>& fl;
    EQL_ARRAY_S<EQL_FLOW_MOL_VAP, EQL_FLOW_MOL_VAP>& fv;
    EQL_ARRAY_S<EQL_LIQFRACTION, EQL_LIQFRACTION>& lf;
    EQL_ARRAY_S<EQL_VAPFRACTION, EQL_VAPFRACTION>& vf;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL>& h;     // the enthalpy the feed is flashed at
    EQL_ARRAY_S<EQL_PRESSURE, EQL_PRESSURE>& p;     // the feed flash's pressure
    EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE>& pr;  // its ratio to the stage's
    EQL_VarParam& pressure;                         // the stage's

    // The feeds from above ("ABOVES", "FAB", "FL_AB", ...) or those on the stage ("ONS", "FON",
    // "FL_ON", ...) of any class whose table holds them under those names.
    template <class M>
    static FeedSplitMembers Above(M& m) {
        return {.feeds = m.ABOVES,
                .ports = m.FAB,
                .fl = m.FL_AB,
                .fv = m.FV_AB,
                .lf = m.LFAB,
                .vf = m.VFAB,
                .h = m.H_ABC,
                .p = m.P_ABC,
                .pr = m.P_RATAB,
                .pressure = m.P};
    }
    template <class M>
    static FeedSplitMembers On(M& m) {
        return {.feeds = m.ONS,
                .ports = m.FON,
                .fl = m.FL_ON,
                .fv = m.FV_ON,
                .lf = m.LFON,
                .vf = m.VFON,
                .h = m.H_ONC,
                .p = m.P_ONC,
                .pr = m.P_RATON,
                .pressure = m.P};
    }
};

// Each flashed feed's liquid and vapour parts (FL = LF F, FV = VF F), the port's enthalpy handed to
// its flash, and the flash's pressure P_RAT P, in that order, each in its group from firstGroup on.
// A name without a connection has no port to read: the statements that read one leave it out.
struct SplitFeedNames {
    const char* fl;
    const char* fv;
    const char* h;
    const char* p;
};
void SplitFeeds(expr::Walk& w, const FeedSplitMembers& f, const SplitFeedNames& n, int firstGroup);

// The flash sub-models of one group of feeds, by feed name: the vapour-liquid flash and the one with
// free water, each over its index set, and liquid 1's share of each feed's liquid.
struct FeedFlashes {
    EQL_ARRAY_IS<EQL_PROPS_FLASH2, EQL_PROPS_FLASH2>& twoPhase;
    EQL_INTEGERSET& twoPhaseSet;
    EQL_ARRAY_IS<EQL_PROPS_FLASH2W, EQL_PROPS_FLASH2W>& freeWater;
    EQL_INTEGERSET& freeWaterSet;
    EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>& beta;

    // The flashes of the feeds from above ("PFLASH2AB", "PFLASH2WAB", "BETAAB") or of those on the
    // stage ("PFLASH2ON", "PFLASH2WON", "BETAON").
    template <class M>
    static FeedFlashes Above(M& m) {
        return {.twoPhase = m.PFLASH2AB,
                .twoPhaseSet = m.EQL_PFLASH2AB_SET1,
                .freeWater = m.PFLASH2WAB,
                .freeWaterSet = m.EQL_PFLASH2WAB_SET1,
                .beta = m.BETAAB};
    }
    template <class M>
    static FeedFlashes On(M& m) {
        return {.twoPhase = m.PFLASH2ON,
                .twoPhaseSet = m.EQL_PFLASH2ON_SET1,
                .freeWater = m.PFLASH2WON,
                .freeWaterSet = m.EQL_PFLASH2WON_SET1,
                .beta = m.BETAON};
    }
};

// One group of flashed feeds whole: its split, its per-feed variables and its flashes.
struct FeedGroup {
    FeedSplitMembers split;
    FeedFlashMembers flash;
    FeedFlashes flashes;

    template <class M>
    static FeedGroup Above(M& m) {
        return {.split = FeedSplitMembers::Above(m), .flash = FeedFlashMembers::Above(m), .flashes = FeedFlashes::Above(m)};
    }
    template <class M>
    static FeedGroup On(M& m) {
        return {.split = FeedSplitMembers::On(m), .flash = FeedFlashMembers::On(m), .flashes = FeedFlashes::On(m)};
    }
};

// The statements of one group of flashed feeds: the split (its four groups from `splitGroup` on),
// then in `flashGroup` each feed's flash by the feeds' valid phases, the vapour-liquid one or the one
// with free water (liquid 1's share from the phase fractions, or from the division routine at
// `shareSite` where a type gives one); any other phases flash nothing.
struct FlashedFeedNames {
    int splitGroup;
    SplitFeedNames split;
    int flashGroup;
    TwoPhaseFeedFlashNames twoPhase;
    FreeWaterFeedFlashNames freeWater;
    int shareSite = 0;
};
void FlashedFeeds(expr::Walk& w, const FeedGroup& g, Phases phases, const FlashedFeedNames& n);

}  // namespace kestrel::column
