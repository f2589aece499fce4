// What the vessels of the models share: the liquid volume that stands below a level in a vessel of
// given orientation, heads, diameter and height and the wall it wets there, the draw/overflow split
// of a draw against a liquid volume, and the hydrostatic head of a liquid above an outlet (the
// column stage's vessel stages, the reflux drum, the decanter, the fire case). Each model names its
// own statements and call sites.
#pragma once

#include "frame/expr/walk.h"
#include "frame/model/option_choice.h"
#include "procedures/holdup.h"
#include "procedures/vessel.h"

namespace kestrel::common {

using namespace kestrel::expr;

// The vessel's shape, as the geometry routine takes it.
struct Vessel {
    EQL_VarParam& HT;           // height (or length) between the heads' tangent lines
    EQL_VarParam& DIAM;         // diameter
    EQL_VarParam& ORIENTATION;  // "Vertical" or "Horizontal"
    EQL_VarParam& H_TYPE;       // "Flat", "Elliptical" or "Hemispherical"

    // Any model with these members.
    template <class M>
    static Vessel Of(M& m) {
        return {.HT = m.HT, .DIAM = m.DIAM, .ORIENTATION = m.ORIENTATION, .H_TYPE = m.H_TYPE};
    }
};

// The head types of the option type EQL_HEADTYPE; Other for a text that names none of them.
enum class Heads { Flat, Elliptical, Hemispherical, Other };

inline constexpr OptionText<Heads> kHeadTexts[] = {
    {"Flat", Heads::Flat}, {"Elliptical", Heads::Elliptical}, {"Hemispherical", Heads::Hemispherical}};

inline Heads ChooseHeads(const EQL_VarParamProp& option) { return Choose(option, kHeadTexts, Heads::Other); }

// The orientations of the option type EQL_VESSTYPE; Other for a text that names neither.
enum class Orientation { Vertical, Horizontal, Other };

inline constexpr OptionText<Orientation> kOrientationTexts[] = {{"Vertical", Orientation::Vertical},
                                                                {"Horizontal", Orientation::Horizontal}};

inline Orientation ChooseOrientation(const EQL_VarParamProp& option) { return Choose(option, kOrientationTexts, Orientation::Other); }

// A geometry routine of the vessel at a level, `Binding` its binding: (level, height, diameter,
// orientation, heads) -> out.
template <class Binding>
void AtLevel(Walk& w, const Vessel& v, const char* name, int site, EQL_VarParam& level, EQL_VarParam& out) {
    w.Call<Binding>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(level);
            b.Argument(v.HT);
            b.Argument(v.DIAM);
            b.Argument(v.ORIENTATION);
            b.Argument(v.H_TYPE);
            b.Argument(out);
        },
        0);
}

// volume = the liquid volume below `level`, through the geometry routine.
inline void LiquidVolume(Walk& w, const Vessel& v, const char* name, int site, EQL_VarParam& level, EQL_VarParam& volume) {
    AtLevel<EQLProc_PLEVVES>(w, v, name, site, level, volume);
}

// area = the wall wetted up to `level`, heads included, through the geometry routine.
inline void WettedArea(Walk& w, const Vessel& v, const char* name, int site, EQL_VarParam& level, EQL_VarParam& area) {
    AtLevel<EQLProc_PWETAREAVES>(w, v, name, site, level, area);
}

// volume = the vessel's whole volume between and within its heads, through the geometry routine,
// its calls bracketed on the component list `list`.
inline void TotalVolume(Walk& w, const Vessel& v, const char* name, int site, EQL_VarParam& volume, EQL_COMPONENTLISTNAME* list) {
    w.Call<EQLProc_PVTVOL>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(v.HT);
            b.Argument(v.DIAM);
            b.Argument(v.H_TYPE);
            b.Argument(volume);
        },
        0, list);
}

// The flowsheet's limits of a draw from a holdup: the largest flow, the heel below which nothing is
// drawn, the vessel's volume, and the bands (fractions of the range) over which the draw and the
// overflow come in.
struct DrawRange {
    EQL_VarParam& F_MAX;
    EQL_VarParam& V_HEEL;
    EQL_VarParam& V;
    EQL_VarParam& DEL_VL;
    EQL_VarParam& DEL_VU;

    // Any model with the volume "V" and the links "F_MAX", "V_HEEL", "DEL_VL" and "DEL_VU".
    template <class M>
    static DrawRange Of(M& m) {
        return {.F_MAX = *m.F_MAX, .V_HEEL = *m.V_HEEL, .V = m.V, .DEL_VL = *m.DEL_VL, .DEL_VU = *m.DEL_VU};
    }
};

// A draw of the whole liquid against its volume `liquid` between the heel and the vessel's volume:
// the port's draw fraction `fraction` and the draw's overflow `overflow`, for the whole request 1.0.
inline void LiquidDraw(Walk& w, const DrawRange& r, const char* name, int site, EQL_VarParam& liquid, EQL_VarParam& fraction,
                       EQL_VarParam& overflow) {
    w.Call<EQLProc_PCHAIRX>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(1.0);
            b.Argument(liquid);
            b.Argument(r.F_MAX);
            b.Argument(r.V_HEEL);
            b.Argument(r.V);
            b.Argument(r.DEL_VL);
            b.Argument(r.DEL_VU);
            b.Argument(1);
            b.Argument(fraction);
            b.Argument(overflow);
        },
        5);
}

// A draw of one of two liquids: the request `requested` (a variable or the constant 1.0) against
// the drawn liquid's volume `own` and the other's `other` in the vessel of volume `vessel`, with the
// drawn liquid's lower band `lowerBand` and the upper band `upperBand`; the drawn flow (or draw
// fraction) `drawn` and the overflow `overflow`.
template <class Request>
void LiquidOfTwoDraw(Walk& w, const char* name, int site, Request&& requested, EQL_VarParam& own, EQL_VarParam& other,
                     EQL_VarParam& maxFlow, EQL_VarParam& vessel, EQL_VarParam& lowerBand, EQL_VarParam& upperBand, EQL_VarParam& drawn,
                     EQL_VarParam& overflow) {
    w.Call<EQLProc_PL12CHAIRX>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(requested);
            b.Argument(own);
            b.Argument(other);
            b.Argument(maxFlow);
            b.Argument(vessel);
            b.Argument(lowerBand);
            b.Argument(upperBand);
            b.Argument(drawn);
            b.Argument(overflow);
        },
        5);
}

// The pressure of a liquid column of mass density `density` standing `level` above the bottom and
// `elevation` above the outlet: head = density g (elevation + level) in bar.
template <class M>
void HydrostaticHead(Walk& w, M& m, const char* name, EQL_VarParam& head, EQL_VarParam& density, EQL_VarParam& elevation,
                     EQL_VarParam& level) {
    w.Equation(name, head, density * *m.UEC1 * ((elevation + level) * *m.UCF8));
}

}  // namespace kestrel::common
