// What the free-radical kinetics holders share (models/polymer/freeradical.cpp, freeradical2.cpp and
// pvc_freeradical.cpp): the reactor's members that the first two pass on to their mechanism and the
// state of the reactor phase they own for it, their starts (the distribution ratios, the bounds of
// the absolute temperature and the structure of the mechanism), the absolute temperature, and the
// gel-effect factor of one reaction class: 1, or one of the two empirical correlations in the polymer
// mass fraction (the second also in the absolute temperature), chosen per class before the walk.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/expr/walk.h"
#include "frame/instances/instances.h"
#include "frame/model/members.h"
#include "frame/model/protocol.h"
#include "models/polymer/gelcorrelation.h"
#include "models/polymer/parts/free_radical_mechanism.h"

using EQL_FRACTIONS_FRHOLDER = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
using EQL_RATES_FRHOLDER = EQL_ARRAY_S<EQL_REACTION, EQL_REACTION>;

// The flowsheet's temperature limits, and the reactor's temperature, pressure, molecular weights,
// polymer sets and attributes with their rates and the mass rates, passed on to the mechanism by
// equal name.
#define KESTREL_FR_HOLDER_REACTOR_MEMBERS(ROW) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 2) \
    ROW(EXTERNAL, ATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, MWS, EQL_MOLWEIGHTS_FRMECH) \
    ROW(EXTERNAL, P, EQL_PRESSURE) \
    ROW(EXTERNAL, POLSCALAR, EQL_ATTRIBUTES_FRMECH) \
    ROW(EXTERNAL, POLSEG, EQL_SEGMENTATTRIBUTES_FRMECH) \
    ROW(EXTERNAL, RI, EQL_MASSRATES_FRMECH) \
    ROW(EXTERNAL, RSCALAR, EQL_ATTRIBUTERATES_FRMECH) \
    ROW(EXTERNAL, RSEG, EQL_SEGMENTRATES_FRMECH) \
    ROW(EXTERNAL, SEGATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, SEGMENTS, EQL_STRINGSET) \
    ROW(EXTERNAL, T, EQL_TEMPERATURE)

// The phase state the mechanism reads (its polymer mass fraction, mole fractions over the component
// list and liquid molar density: the parent's equations give them), the distribution ratios and the
// component rates that the mechanism's equations give.
#define KESTREL_FR_HOLDER_STATE_MEMBERS(ROW) \
    ROW(MEMBER, XP, EQL_MASSFRACTION, nullptr) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, TAU, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, BETA, EQL_POS_LARGE, nullptr) \
    ROW(ARRAY, RATES, S, EQL_REACTION, nullptr, COMPONENTS)

namespace kestrel::polymer {

// The equation that gives a class's gel-effect factor: 1 (the effect hidden, or switched off as a
// whole), the first or the second correlation, or none of the holder's (the user's correlation).
enum class GelEquation { Unity, First, Second, None };

// The equation of a class whose effect is `unity` (hidden) or else follows its correlation `c`.
inline GelEquation GelEquationOf(bool unity, GelCorrelation c) {
    if (unity) return GelEquation::Unity;
    switch (c) {
        case GelCorrelation::First: return GelEquation::First;
        case GelCorrelation::Second: return GelEquation::Second;
        case GelCorrelation::User:
        case GelCorrelation::Other: return GelEquation::None;
    }
    return GelEquation::None;
}

struct RatioStatements {
    int tau;        // "TAU"
    int tauScale;   // then its scale
    int beta;       // "BETA"
    int betaScale;  // then its scale
};

// The distribution ratios "TAU" and "BETA" start at 0.0001, each with that scale.
inline void RatioStarts(const Assignments& assign, EQL_POS_LARGE& tau, EQL_POS_LARGE& beta, const RatioStatements& n) {
    assign(tau, 0.0001, n.tau);
    assign(tau.SCALE(), 0.0001, n.tauScale);
    assign(beta, 0.0001, n.beta);
    assign(beta.SCALE(), 0.0001, n.betaScale);
}

struct HolderStartStatements {
    RatioStatements ratios;  // the distribution ratios
    int upper;               // the upper bound of "TK"
    int lower;               // its lower bound
    int structure;           // the structure of the mechanism "FRM"
};

// The starts of a plug-flow reactor's holder `h`: the distribution ratios, the bounds of the absolute
// temperature from the flowsheet's temperature limits, and the structure of the mechanism, the one
// that the holder's own reference names. A holder that its parent's assignments made was dimensioned
// with its mechanism before this statement: the mechanism's arrays over the structure's sets are
// sized again on the structure it now names.
template <class H>
void HolderStarts(const Assignments& assign, H& h, const HolderStartStatements& n) {
    RatioStarts(assign, h.TAU, h.BETA, n.ratios);
    assign(h.TK.UPPER(), (*h.T_MAX).Real() + 273.15, n.upper);
    assign(h.TK.LOWER(), (*h.T_MIN).Real() + 273.15, n.lower);
    assign(h.FRM.FR, (*h.FR).Name(), n.structure);
    h.FRM.SetDims();
}

// TK = 273.15 + T: the absolute temperature of the phase at its temperature in degrees Celsius.
inline void AbsoluteTemperature(expr::Walk& w, EQL_TEMPERATURE_ABS& tk, EQL_TEMPERATURE& t, const char* name) {
    using namespace expr;
    w.Equation(name, tk, 273.15 + t);
}

// GF = 1, written -1.0 + GF.
inline void UnitGelFactor(expr::Walk& w, EQL_FRACTION& gf, const char* name) {
    using namespace expr;
    w.Equation(name, -1.0 + gf);
}

struct GelFactorNames {
    const char* unity;   // GF = 1
    const char* first;   // "Correlation 1"
    const char* second;  // "Correlation 2"
};

// The factor `gf` of one class by its equation `e`, `a("ak")` being the class's parameter ak: with
// the offset 1e-05 that keeps the bases positive at XP = 0,
//   first:  GF = a1 / (1 + a2 (1e-05 + XP)^a3)
//   second: GF = (1e-05 + (a1 + a2 TK) / (1 - a9 XP) exp(-[(a3 + a4 TK) XP + (a5 + a6 TK) XP^2
//                + (a7 + a8 TK) XP^3]))^a10
// and none under the user's correlation.
template <class Parameter>
void GelFactor(expr::Walk& w, GelEquation e, EQL_FRACTION& gf, Parameter&& a, EQL_MASSFRACTION& xp, EQL_TEMPERATURE_ABS& tk,
               const GelFactorNames& n) {
    using namespace expr;
    switch (e) {
        case GelEquation::Unity: UnitGelFactor(w, gf, n.unity); return;
        case GelEquation::First: w.Equation(n.first, gf, a("a1") / (1 + a("a2") * Pow(1e-05 + xp, a("a3")))); return;
        case GelEquation::Second:
            w.Equation(n.second, gf,
                       Pow(1e-05 + (a("a1") + a("a2") * tk) / (1 - a("a9") * xp) *
                                       Exp(-((a("a3") + a("a4") * tk) * xp + (a("a5") + a("a6") * tk) * Sqr(xp) +
                                             (a("a7") + a("a8") * tk) * Pow(xp, 3))),
                           a("a10")));
            return;
        case GelEquation::None: return;
    }
}

}  // namespace kestrel::polymer
