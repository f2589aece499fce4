// What a relief method that holds the volume fit "FIT_SPECVOL" does with it, written once: the
// member blocks of what it hands the fit and takes back, and the fit itself; it hands
// the fit its valid phases, its choice of true components with the chemistry structure, and its
// polymer attributes by assignment, and ties the fit's inputs to its own variables: the inlet
// state (the true flow, entropy and composition on true components, the inlet entropy and
// composition otherwise), the liquid phase factors of one liquid or of two, and the polymer
// attributes. Each tie is the fit's member less the holder's value. The fit's results (the two
// factors, the volume per kilogram at the fit's first pressure and that pressure) and the
// always-present inputs (the vapour factor, the molar weight, the inlet and outlet pressures) are
// one-line ties of the holders themselves, in groups of their own.
//
// It serves psv_hems.h and psv_hems.cpp, psv_diener.h and psv_diener.cpp.
#pragma once

#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"
#include "models/relief/parts/reference_flash.h"
#include "models/relief/psv_specvolc.h"

// What the methods with the fit compute and give it, up to the volume it gives back: the exit
// pressure ratios, the critical-flow flag and the flux; the inlet composition, entropy and molar
// weight, the outlet pressure and the phase factors; the volume per kilogram at its first pressure.
#define KESTREL_RELIEF_FIT_EXIT_MEMBERS(ROW) \
    ROW(MEMBER, ETA_A, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, ETA_A_X, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, S_IN, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, POUT, EQL_PRESSURE, nullptr) \
    KESTREL_RELIEF_PHASE_FACTOR_MEMBERS(ROW) \
    ROW(MEMBER, V_A, EQL_VOL_MASS, "Specific mass volume")

// The inlet on true components, the flash triad, the fit and the polymer attributes, registered
// last.
#define KESTREL_RELIEF_FIT_MEMBERS(ROW) \
    ROW(MEMBER, S_INO, EQL_ENTR_MOL, nullptr) \
    ROW(ARRAY, ZIN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(RANGED, ENTR_A2, I, EQL_PROPS_FLASH2_ENTR, nullptr, 1, EQL_ENTR_A2_SET1) \
    ROW(RANGED, ENTR_EA2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_ENTR_EA2_SET1) \
    ROW(RANGED, ENTR_A3, I, EQL_PROPS_FLASH3_ENTR, nullptr, 1, EQL_ENTR_A3_SET1) \
    ROW(MEMBER, FIT_SPECVOL, EQL_PSV_SPECVOLC, nullptr) \
    ROW(MEMBER, POLYMERPROP, EQL_YESNO, nullptr) \
    KESTREL_RELIEF_POLYMER_MEMBERS(ROW)

namespace kestrel::relief {

// ---- assignments ----

struct FitChemistryStatements {
    int TRUECOMPS;
    int CHEMISTRYNAME;
    int VALIDPHASES;
};

// On true components the fit gets the holder's "TRUECOMPS" and the name of the chemistry structure
// its "CHEMISTRYNAME" refers to; always its valid phases.
template <class Holder>
void HandChemistryToFit(const Assignments& assign, Holder& m, const FitChemistryStatements& n) {
    EQL_PSV_SPECVOLC& fit = m.FIT_SPECVOL;
    if (FlashChoice::Of(m).trueComps == YesNo::Yes) {
        assign(fit.TRUECOMPS, m.TRUECOMPS.String(), n.TRUECOMPS);
        assign(fit.CHEMISTRYNAME, m.CHEMISTRYNAME.String(), n.CHEMISTRYNAME);
    }
    assign(fit.VALIDPHASES, m.VALIDPHASES.String(), n.VALIDPHASES);
}

struct FitPolymerStatements {
    int POLYMERPROP;
    int SEGMENTS;
};

// With polymer attributes the fit carries them too, over the holder's segments.
template <class Holder>
void HandPolymerToFit(const Assignments& assign, Holder& m, const FitPolymerStatements& n) {
    if (!FlashChoice::Of(m).Polymer()) return;
    assign(m.FIT_SPECVOL.POLYMERPROP, "yes", n.POLYMERPROP);
    assign(m.FIT_SPECVOL.SEGMENTS, m.SEGMENTS.Contents(), n.SEGMENTS);
}

// ---- equations ----

// The names of the inlet state's ties: on true components and otherwise.
struct FitInletNames {
    const char *FIN, *S_INO, *ZIN;
    const char *S_IN, *Z;
};

// In `group`: on true components the true flow, entropy and composition, otherwise the inlet
// entropy and composition (over the components of the fit's list that the holder's holds too).
template <class Holder>
void FitInlet(expr::Walk& w, Holder& m, int group, const FitInletNames& n) {
    EQL_PSV_SPECVOLC& fit = m.FIT_SPECVOL;
    const expr::Tie tie(w, fit, m);
    if (FlashChoice::Of(m).trueComps == YesNo::Yes) {
        tie(group, n.FIN, fit.FIN, m.FIN);
        tie(group, n.S_INO, fit.S_INO, m.S_INO);
        tie.Each(group, n.ZIN, fit.ZIN, m.ZIN);
    } else {
        tie(group, n.S_IN, fit.S_IN, m.S_IN);
        tie.Each(group, n.Z, fit.Z, m.Z);
    }
}

// The names of the liquid phase factors' ties: of one liquid and of two.
struct FitPhaseFactorNames {
    const char *LFACTOR, *L1FACTOR, *L2FACTOR;
};

// In `group`: the liquid's factor with "Vapor-Liquid", the two liquids' with "Vapor-Liquid-Liquid",
// none with other phases.
template <class Holder>
void FitPhaseFactors(expr::Walk& w, Holder& m, int group, const FitPhaseFactorNames& n) {
    EQL_PSV_SPECVOLC& fit = m.FIT_SPECVOL;
    const expr::Tie tie(w, fit, m);
    const Phases phases = FlashChoice::Of(m).phases;
    if (phases == Phases::VaporLiquid) {
        tie(group, n.LFACTOR, fit.LFACTOR, m.LFACTOR);
    } else if (phases == Phases::VaporLiquidLiquid) {
        tie(group, n.L1FACTOR, fit.L1FACTOR, m.L1FACTOR);
        tie(group, n.L2FACTOR, fit.L2FACTOR, m.L2FACTOR);
    }
}

// In `group`, with polymer attributes: the fit's zeroth moment, segment values (over its segments
// that the holder's hold too) and second moment tied to the holder's.
template <class Holder>
void FitPolymerLinks(expr::Walk& w, int group, Holder& m, const PolymerLinkNames& n) {
    if (!FlashChoice::Of(m).Polymer()) return;
    MethodMoments(w, group, m.FIT_SPECVOL, m, n);
}

}  // namespace kestrel::relief
