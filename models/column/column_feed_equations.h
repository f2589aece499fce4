// What the column stages share of their feed flashes: the ties of a feed's vapour-liquid flash to the
// stage's per-feed variables.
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

}  // namespace kestrel::column
