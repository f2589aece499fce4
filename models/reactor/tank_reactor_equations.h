// Equation blocks that the two tank-reactor bases (EQL_REACTORBASE and EQL_REACTORBASE2) both write:
// the plug flow's residence time and its delayed feed, the holdups of two liquids, and the call that
// gives a holdup's availability at the outlet and what overflows. A base hands a block the members it reads as a
// struct of references made once by Of, and the names of the block's statements.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"

namespace kestrel::reactor {

// The members of a plug flow: the vessel, the volume passed through it, the residence time "TAU"
// in hours, and the feed state it delays.
struct PlugFlow {
    EQL_VarParam& V;
    EQL_VarParam& DIAM;
    EQL_VarParam& L;
    EQL_VarParam& PI;
    EQL_VarParam& SOLMODE;
    EQL_REALVARIABLE& VCUM;
    EQL_VarParam& VCUM_OLD;
    EQL_VarParam& FVOL;
    EQL_VarParam& FVOL0;
    EQL_VarParam& TAU;
    EQL_VarParam& TIMESCALER;
    EQL_VarParam& EPS;
    EQL_STRINGSET& components;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& ZDELAY;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& ZIN;
    EQL_VarParam& HDELAY;
    EQL_VarParam& HIN;

    template <class Reactor>
    static PlugFlow Of(Reactor& r) {
        return {r.V,     r.DIAM, r.L,          *r.PI,  r.SOLMODE,          r.VCUM,   r.VCUM_OLD, r.FVOL,
                r.FVOL0, r.TAU,  r.TIMESCALER, *r.EPS, *r.ComponentList(), r.ZDELAY, r.ZIN,      r.HDELAY,
                r.HIN};
    }
};

// The statements of the residence time, in emission order, and the solution-mode call's site.
struct ResidenceNames {
    const char* volume;
    const char* solutionMode;
    int solutionModeSite;
    const char* modeIf;
    const char* relaxing;
    const char* integrating;
    const char* lagged;
    const char* initialFlow;
    const char* elapsedIf;
    const char* full;
    const char* fillingIf;
    const char* filling;
    const char* noFlow;
};

// The vessel volume from diameter and length; the volume passed through it ("VCUM", integrating
// "FVOL", relaxing towards zero in solution mode 1), its value one residence time ago and the flow
// of time zero; and the residence time: the vessel holds the volume passed during the last "TAU"
// hours, and before that much time has passed what has passed so far and the flow of time zero
// over the rest (with no flow then, "TAU" is "V" / "EPS").
void ResidenceTime(expr::Walk& w, const PlugFlow& p, const ResidenceNames& n);

// The feed's composition (per component) and molar enthalpy, one residence time late.
void DelayedFeed(expr::Walk& w, const PlugFlow& p, const char* composition, const char* enthalpy);

// The members of a holdup of two liquids without vapour.
struct TwoLiquids {
    EQL_VarParam& M;
    EQL_VarParam& ML1;
    EQL_VarParam& ML2;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
    EQL_VarParam& VL;
    EQL_VarParam& VL1;
    EQL_VarParam& VL2;

    template <class Reactor>
    static TwoLiquids Of(Reactor& r) {
        return {r.M, r.ML1, r.ML2, r.LF1, r.LF2, r.RHOL1, r.RHOL2, r.VL, r.VL1, r.VL2};
    }
};

// Each liquid's holdup from its density and volume and from its fraction of the holdup; the liquid
// volume the sum of the two (five statements).
void TwoLiquidHoldups(expr::Walk& w, const TwoLiquids& h, const char* const (&names)[5]);

// A holdup measured by `measure` (form 0 a pressure, 1 a liquid volume) between `lower` and `upper`
// with their bands.
struct HoldupLimits {
    EQL_VarParam& measure;
    EQL_VarParam& lower;
    EQL_VarParam& upper;
    EQL_VarParam& lowerBand;
    EQL_VarParam& upperBand;
    int form;
};

// The call that gives the holdup's availability at the outlet and the flow that overflows, up to
// `flowLimit`.
void OverflowCall(expr::Walk& w, const char* name, int callSiteId, EQL_VarParam& flowLimit, const HoldupLimits& holdup,
                  EQL_VarParam& availability, EQL_VarParam& overflow);

}  // namespace kestrel::reactor
