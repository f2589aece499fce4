// The flash block of the two-phase relief methods with a throat or reference state, written once:
// one triad of conditional flash arrays of the base library (a vapour-liquid flash at given entropy,
// the electrolyte flash on true components, a flash of a vapour and two liquids), of which the
// valid phases and "TRUECOMPS" choose at most one; its index sets, the electrolyte flash's settings,
// the polymer switch, the ties of the chosen element to the holder's reference state, the total
// liquid of two liquids and the polymer links. The flash is held at the reference pressure, the
// inlet composition and the inlet molar entropy, so that it is the state the inlet reaches at
// constant entropy. A holder with more than one triad calls the block once per triad.
//
// Statements and links that address element 1 of an array whose index set is empty (the polymer
// switch and links with "Vapor-Liquid" on true components) are left out, in the assignments, the
// counting and the emission alike.
//
// It serves psv_hemd.cpp, psv_hff.cpp, psv_specvolc.cpp, psv_hems.cpp and psv_diener.cpp.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/common/phases.h"
#include "models/common/polymer_switch.h"
#include "models/common/yes_no.h"

// The chemistry the electrolyte flash works with, its generation rates, the choice of true
// components and the triad of flash arrays, each array declared before its index set and
// registered after it.
#define KESTREL_RELIEF_REFERENCE_FLASH_MEMBERS(ROW) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(ARRAY, GENVC, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(RANGED, ENTR_A2, I, EQL_PROPS_FLASH2_ENTR, nullptr, 1, EQL_ENTR_A2_SET1) \
    ROW(RANGED, ENTR_EA2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_ENTR_EA2_SET1) \
    ROW(RANGED, ENTR_A3, I, EQL_PROPS_FLASH3_ENTR, nullptr, 1, EQL_ENTR_A3_SET1)

namespace kestrel::relief {

// The start of the two-phase methods with a reference state ("INITIALIZE"): "Stage1" fixes the
// fluxes and leaves out their equations.
enum class Start { No, Stage1, Other };
inline constexpr OptionText<Start> kStartTexts[] = {{"No", Start::No}, {"Stage1", Start::Stage1}};

// Which flash of a triad the options choose: the vapour-liquid flash, its form on true components,
// the flash of a vapour and two liquids; none for other valid phases (or a "TRUECOMPS" that is
// neither answer with "Vapor-Liquid").
struct FlashChoice {
    Phases phases;    // "VALIDPHASES"
    YesNo trueComps;  // "TRUECOMPS"
    YesNo polymer;    // "POLYMERPROP"
    bool TwoPhase() const { return phases == Phases::VaporLiquid && trueComps == YesNo::No; }
    bool TrueComponent() const { return phases == Phases::VaporLiquid && trueComps == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    bool Polymer() const { return polymer == YesNo::Yes; }
    template <class Holder>
    static FlashChoice Of(Holder& m) {
        return {.phases = ChoosePhases(m.VALIDPHASES), .trueComps = ChooseYesNo(m.TRUECOMPS), .polymer = ChooseYesNo(m.POLYMERPROP)};
    }
};

// One triad of flash arrays with their index sets.
template <class A2, class EA2, class A3>
struct FlashTriad {
    A2& a2;
    EQL_INTEGERSET& a2Set;
    EA2& ea2;
    EQL_INTEGERSET& ea2Set;
    A3& a3;
    EQL_INTEGERSET& a3Set;
};

// ---- assignments ----

struct FlashSetStatements {
    int a2;
    int ea2;
    int a3;
};

// Each index set {1} while the options as they stand choose its flash, else {}, as pass `pass`.
template <class Holder, class Triad>
void InitialiseFlashSets(const Assignments& assign, Holder& m, const Triad& t, int pass, const FlashSetStatements& n) {
    const FlashChoice c = FlashChoice::Of(m);
    InitialiseIndexSet(assign, m, t.a2Set, EQL_IntSetValue(1, c.TwoPhase() ? 1 : 0), n.a2, pass);
    InitialiseIndexSet(assign, m, t.ea2Set, EQL_IntSetValue(1, c.TrueComponent() ? 1 : 0), n.ea2, pass);
    InitialiseIndexSet(assign, m, t.a3Set, EQL_IntSetValue(1, c.ThreePhase() ? 1 : 0), n.a3, pass);
}

struct TrueComponentFlashStatements {
    int VALIDPHASES;
    int CHEMISTRY;
    int APPARENTIN;
};

// The electrolyte flash, on true components: the holder's valid phases, the name of the chemistry
// structure "CHEMISTRYNAME" refers to, and its inlet composition given in apparent components.
template <class Holder, class Triad>
void SetUpTrueComponentFlash(const Assignments& assign, Holder& m, const Triad& t, const TrueComponentFlashStatements& n) {
    WithElement1(t.ea2, t.ea2Set, FlashChoice::Of(m).TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        assign(f.VALIDPHASES, m.VALIDPHASES.String(), n.VALIDPHASES);
        assign(f.CHEMISTRY, m.CHEMISTRYNAME.String(), n.CHEMISTRY);
        assign(f.APPARENTIN, "Yes", n.APPARENTIN);
    });
}

struct FlashPolymerStatements {
    common::PolymerSwitchStatements a2;
    common::PolymerSwitchStatements a3;
};

// With polymer attributes the chosen flash of the valid phases carries them: the vapour-liquid
// flash with "Vapor-Liquid", the flash of two liquids with "Vapor-Liquid-Liquid"; an element the
// options left out is not reached.
template <class Holder, class Triad>
void SwitchFlashOnPolymer(const Assignments& assign, Holder& m, const Triad& t, const FlashPolymerStatements& n) {
    const FlashChoice c = FlashChoice::Of(m);
    if (!c.Polymer()) return;
    if (c.phases == Phases::VaporLiquid)
        common::SwitchOnPolymer(assign, t.a2, t.a2Set, m.SEGMENTS, n.a2);
    else if (c.phases == Phases::VaporLiquidLiquid)
        common::SwitchOnPolymer(assign, t.a3, t.a3Set, m.SEGMENTS, n.a3);
}

// ---- equations ----

// The names of the ties of each flash, in the order of their groups from `group` on; a role whose
// name is null is not tied and takes no group. With `entropyLast` the entropy is tied after the
// molar weights (and before the generation rates) instead of after the phase fractions.
struct TwoPhaseTieNames {
    int group;
    const char *T, *P, *Z, *VF, *LF, *S, *SL, *SV, *RHOV, *RHOL, *MWV, *MWL;
    bool entropyLast = false;
};
struct TrueComponentTieNames {
    int group;
    const char *T, *P, *Z, *VF, *LF, *S, *SL, *SV, *RHOV, *RHOL, *MWV, *MWL, *GEN;
    bool entropyLast = false;
};
struct ThreePhaseTieNames {
    int group;
    const char *T, *P, *Z, *VF, *LF1, *LF2, *S, *SL1, *SL2, *SV, *RHOV, *RHOL1, *RHOL2, *MWV, *MWL1, *MWL2;
    bool entropyLast = false;
};
struct FlashTieNames {
    TwoPhaseTieNames a2;
    TrueComponentTieNames ea2;
    ThreePhaseTieNames a3;
};

using CompositionArray = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
using RateArray = EQL_ARRAY_S<EQL_NOTYPE, EQL_NOTYPE>;

// The holder's variables that the chosen flash is tied to, by the flash's roles; a role the holder
// does not tie is null. The electrolyte flash has a composition and an entropy of its own (the true
// composition of a point), the inlet's where they are null.
struct FlashState {
    EQL_VarParam* T = nullptr;
    EQL_VarParam* P = nullptr;
    CompositionArray* Z = nullptr;
    EQL_VarParam* VF = nullptr;
    EQL_VarParam* LF = nullptr;
    EQL_VarParam* LF1 = nullptr;
    EQL_VarParam* LF2 = nullptr;
    EQL_VarParam* S = nullptr;
    EQL_VarParam* SL = nullptr;
    EQL_VarParam* SV = nullptr;
    EQL_VarParam* SL1 = nullptr;
    EQL_VarParam* SL2 = nullptr;
    EQL_VarParam* RHOV = nullptr;
    EQL_VarParam* RHOL = nullptr;
    EQL_VarParam* RHOL1 = nullptr;
    EQL_VarParam* RHOL2 = nullptr;
    EQL_VarParam* MWV = nullptr;
    EQL_VarParam* MWL = nullptr;
    EQL_VarParam* MWL1 = nullptr;
    EQL_VarParam* MWL2 = nullptr;
    RateArray* GEN = nullptr;
    CompositionArray* trueZ = nullptr;
    EQL_VarParam* trueS = nullptr;
};

namespace reference_flash_detail {

// Ties one after the other, each in the next group; a tie whose name is null is left out and takes
// no group.
class Sequence {
public:
    Sequence(expr::Tie& tie, int group) : tie_(tie), group_(group) {}
    template <class Member, class Quantity>
    void operator()(const char* name, Member& member, Quantity* quantity) {
        if (name != nullptr) tie_(group_++, name, member, *quantity);
    }
    template <class Member, class Quantity>
    void Each(const char* name, Member& member, Quantity* quantity) {
        if (name != nullptr) tie_.Each(group_++, name, member, *quantity);
    }

private:
    expr::Tie& tie_;
    int group_;
};

}  // namespace reference_flash_detail

// The chosen flash's element tied to the holder's state `s`: the temperature, the pressure, the
// composition (over the components of the element's list that the holder's holds too), the phase
// fractions, the entropy, the phase entropies, the molar densities and weights, and on true
// components the generation rates, each where the names give it.
template <class Holder, class Triad>
void TieChosenFlash(expr::Walk& w, Holder& m, const FlashState& s, const Triad& t, const FlashTieNames& n) {
    using reference_flash_detail::Sequence;
    const FlashChoice c = FlashChoice::Of(m);
    WithElement1(t.a2, t.a2Set, c.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        expr::Tie tie(w, f, m);
        Sequence q(tie, n.a2.group);
        const char* entropy = n.a2.entropyLast ? nullptr : n.a2.S;
        q(n.a2.T, f.T, s.T);
        q(n.a2.P, f.P, s.P);
        q.Each(n.a2.Z, f.Z, s.Z);
        q(n.a2.VF, f.VF, s.VF);
        q(n.a2.LF, f.LF, s.LF);
        q(entropy, f.S, s.S);
        q(n.a2.SL, f.SL, s.SL);
        q(n.a2.SV, f.SV, s.SV);
        q(n.a2.RHOV, f.RHOV, s.RHOV);
        q(n.a2.RHOL, f.RHOL, s.RHOL);
        q(n.a2.MWV, f.MWV, s.MWV);
        q(n.a2.MWL, f.MWL, s.MWL);
        q(n.a2.entropyLast ? n.a2.S : nullptr, f.S, s.S);
    });
    WithElement1(t.ea2, t.ea2Set, c.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        expr::Tie tie(w, f, m);
        Sequence q(tie, n.ea2.group);
        const char* entropy = n.ea2.entropyLast ? nullptr : n.ea2.S;
        EQL_VarParam* trueS = s.trueS != nullptr ? s.trueS : s.S;
        q(n.ea2.T, f.T, s.T);
        q(n.ea2.P, f.P, s.P);
        q.Each(n.ea2.Z, f.Z, s.trueZ != nullptr ? s.trueZ : s.Z);
        q(n.ea2.VF, f.VF, s.VF);
        q(n.ea2.LF, f.LF, s.LF);
        q(entropy, f.S, trueS);
        q(n.ea2.SL, f.SL, s.SL);
        q(n.ea2.SV, f.SV, s.SV);
        q(n.ea2.RHOV, f.RHOV, s.RHOV);
        q(n.ea2.RHOL, f.RHOL, s.RHOL);
        q(n.ea2.MWV, f.MWV, s.MWV);
        q(n.ea2.MWL, f.MWL, s.MWL);
        q(n.ea2.entropyLast ? n.ea2.S : nullptr, f.S, trueS);
        q.Each(n.ea2.GEN, f.GEN, s.GEN);
    });
    WithElement1(t.a3, t.a3Set, c.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        expr::Tie tie(w, f, m);
        Sequence q(tie, n.a3.group);
        const char* entropy = n.a3.entropyLast ? nullptr : n.a3.S;
        q(n.a3.T, f.T, s.T);
        q(n.a3.P, f.P, s.P);
        q.Each(n.a3.Z, f.Z, s.Z);
        q(n.a3.VF, f.VF, s.VF);
        q(n.a3.LF1, f.LF1, s.LF1);
        q(n.a3.LF2, f.LF2, s.LF2);
        q(entropy, f.S, s.S);
        q(n.a3.SL1, f.SL1, s.SL1);
        q(n.a3.SL2, f.SL2, s.SL2);
        q(n.a3.SV, f.SV, s.SV);
        q(n.a3.RHOV, f.RHOV, s.RHOV);
        q(n.a3.RHOL1, f.RHOL1, s.RHOL1);
        q(n.a3.RHOL2, f.RHOL2, s.RHOL2);
        q(n.a3.MWV, f.MWV, s.MWV);
        q(n.a3.MWL1, f.MWL1, s.MWL1);
        q(n.a3.MWL2, f.MWL2, s.MWL2);
        q(n.a3.entropyLast ? n.a3.S : nullptr, f.S, s.S);
    });
}

// The reference state of a holder that names it "TA", "PA", "VFA" ... (the throat or reference
// state of the closed-form methods and of the Diener method). The phase entropies are null where
// the holder does not tie them.
template <class Holder>
struct ReferenceState {
    Holder& m;
    EQL_VarParam* SLA = nullptr;
    EQL_VarParam* SVA = nullptr;
    EQL_VarParam* SL1A = nullptr;
    EQL_VarParam* SL2A = nullptr;
};

// The reference state's variables by the flash's roles.
template <class Holder>
FlashState ReferenceVariables(const ReferenceState<Holder>& r) {
    Holder& m = r.m;
    return {.T = &m.TA,
            .P = &m.PA,
            .Z = &m.Z,
            .VF = &m.VFA,
            .LF = &m.LFA,
            .LF1 = &m.LF1A,
            .LF2 = &m.LF2A,
            .S = &m.S_IN,
            .SL = r.SLA,
            .SV = r.SVA,
            .SL1 = r.SL1A,
            .SL2 = r.SL2A,
            .RHOV = &m.RHOVA,
            .RHOL = &m.RHOLA,
            .RHOL1 = &m.RHOL1A,
            .RHOL2 = &m.RHOL2A,
            .MWV = &m.MWVA,
            .MWL = &m.MWLA,
            .MWL1 = &m.MWL1A,
            .MWL2 = &m.MWL2A,
            .GEN = &m.GENVC};
}

// The chosen flash's element tied to the holder's reference state: temperature "TA", pressure
// "PA", composition "Z", the phase fractions, the entropy "S_IN", the phase entropies where named,
// the molar densities and weights, and on true components the generation rates "GENVC".
template <class Holder, class Triad>
void FlashTies(expr::Walk& w, const ReferenceState<Holder>& r, const Triad& t, const FlashTieNames& n) {
    TieChosenFlash(w, r.m, ReferenceVariables(r), t, n);
}

// The liquid of two liquids: its fraction, its density, the first liquid's share of it and of each
// liquid, and where the holder forms them the mixed weight and entropy (null otherwise).
struct TwoLiquids {
    EQL_VarParam& LF;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& BETA;
    EQL_VarParam& RHOL;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
    EQL_VarParam* MWL = nullptr;
    EQL_VarParam* MWL1 = nullptr;
    EQL_VarParam* MWL2 = nullptr;
    EQL_VarParam* SL = nullptr;
    EQL_VarParam* SL1 = nullptr;
    EQL_VarParam* SL2 = nullptr;
};

// The names of the total liquid of two liquids; the mixed weight's and entropy's are null where the
// holder does not form them. With `weightFirst` the mixed weight comes before the fraction.
struct TwoLiquidNames {
    const char* fraction;
    const char* split;
    int splitSite;
    const char* density;
    const char* weight;
    const char* entropy;
    bool weightFirst = false;
};

// With two liquids, in the caller's group: the liquid fraction LF = LF1 + LF2, the first liquid's
// share BETA = LF1 / LF (the division routine), the mixed density 1 = RHOL (BETA / RHOL1 + (1 -
// BETA) / RHOL2), and where named the mixed weight and entropy by the same share.
inline void MixTwoLiquids(expr::Walk& w, const TwoLiquids& l, const TwoLiquidNames& n) {
    using namespace expr;
    const auto weight = [&] {
        if (n.weight != nullptr) w.Equation(n.weight, *l.MWL, l.BETA * *l.MWL1 + (1 - l.BETA) * *l.MWL2);
    };
    if (n.weightFirst) weight();
    w.Equation(n.fraction, l.LF, l.LF1 + l.LF2);
    common::Divide(w, n.split, n.splitSite, l.LF1, l.LF, l.BETA);
    w.Equation(n.density, 1.0, l.RHOL * (l.BETA / l.RHOL1 + (1 - l.BETA) / l.RHOL2));
    if (!n.weightFirst) weight();
    if (n.entropy != nullptr) w.Equation(n.entropy, *l.SL, l.BETA * *l.SL1 + (1 - l.BETA) * *l.SL2);
}

// The same for the reference state's liquids ("LFA", "LF1A", "BETAA" ...), with the mixed weight
// "MWLA" and, where named, the mixed entropy "SLA".
template <class Holder>
void TwoLiquidTotals(expr::Walk& w, const ReferenceState<Holder>& r, const TwoLiquidNames& n) {
    Holder& m = r.m;
    MixTwoLiquids(w,
                  {.LF = m.LFA,
                   .LF1 = m.LF1A,
                   .LF2 = m.LF2A,
                   .BETA = m.BETAA,
                   .RHOL = m.RHOLA,
                   .RHOL1 = m.RHOL1A,
                   .RHOL2 = m.RHOL2A,
                   .MWL = &m.MWLA,
                   .MWL1 = &m.MWL1A,
                   .MWL2 = &m.MWL2A,
                   .SL = r.SLA,
                   .SL1 = r.SL1A,
                   .SL2 = r.SL2A},
                  n);
}

// The names of one flash's polymer links.
struct PolymerLinkNames {
    const char* ZMOM;
    const char* SFLOW;
    const char* SMOM;
};

// With polymer attributes, in the caller's group: the chosen flash's zeroth moment, segment values
// (over its segment set that the holder's "SEGMENTS" holds too) and second moment tied to "ZMOMC",
// "SFLOWC" and "SMOMC"; none while the element is absent.
template <class Holder, class Triad>
void FlashPolymerLinks(expr::Walk& w, Holder& m, const Triad& t, const PolymerLinkNames& a2, const PolymerLinkNames& a3) {
    const FlashChoice c = FlashChoice::Of(m);
    if (!c.Polymer()) return;
    const auto links = [&](auto& f, const PolymerLinkNames& n) {
        w.Equation(n.ZMOM, f.ZMOM, m.ZMOMC);
        for (const char* s : expr::Intersect(f.SEGMENTS, m.SEGMENTS)) w.Equation(n.SFLOW, f.SFLOW(s), m.SFLOWC(s));
        w.Equation(n.SMOM, f.SMOM, m.SMOMC);
    };
    if (c.phases == Phases::VaporLiquid)
        WithElement1(t.a2, t.a2Set, [&](EQL_PROPS_FLASH2_ENTR& f) { links(f, a2); });
    else if (c.phases == Phases::VaporLiquidLiquid)
        WithElement1(t.a3, t.a3Set, [&](EQL_PROPS_FLASH3_ENTR& f) { links(f, a3); });
}

}  // namespace kestrel::relief
