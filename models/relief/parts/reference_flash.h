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
// It serves psv_hemd.cpp and psv_hff.cpp.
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

// The names of the ties of each flash, in the order of their groups from `group` on; a phase
// entropy whose name is null is not tied and takes no group.
struct TwoPhaseTieNames {
    int group;
    const char *T, *P, *Z, *VF, *LF, *S, *SL, *SV, *RHOV, *RHOL, *MWV, *MWL;
};
struct TrueComponentTieNames {
    int group;
    const char *T, *P, *Z, *VF, *LF, *S, *SL, *SV, *RHOV, *RHOL, *MWV, *MWL, *GEN;
};
struct ThreePhaseTieNames {
    int group;
    const char *T, *P, *Z, *VF, *LF1, *LF2, *S, *SL1, *SL2, *SV, *RHOV, *RHOL1, *RHOL2, *MWV, *MWL1, *MWL2;
};
struct FlashTieNames {
    TwoPhaseTieNames a2;
    TrueComponentTieNames ea2;
    ThreePhaseTieNames a3;
};

namespace reference_flash_detail {

// Ties one after the other, each in the next group.
class Sequence {
public:
    Sequence(expr::Tie& tie, int group) : tie_(tie), group_(group) {}
    template <class Member, class Quantity>
    void operator()(const char* name, Member&& member, Quantity&& quantity) {
        tie_(group_++, name, member, quantity);
    }
    template <class Member, class Quantity>
    void Each(const char* name, Member&& member, Quantity&& quantity) {
        tie_.Each(group_++, name, member, quantity);
    }
    // A phase entropy: tied when the holder names it.
    template <class Member>
    void Optional(const char* name, Member& member, EQL_VarParam* quantity) {
        if (name != nullptr) (*this)(name, member, *quantity);
    }

private:
    expr::Tie& tie_;
    int group_;
};

}  // namespace reference_flash_detail

// The reference state of the holder that the chosen flash is tied to. The phase entropies are
// null where the holder does not tie them.
template <class Holder>
struct ReferenceState {
    Holder& m;
    EQL_VarParam* SLA = nullptr;
    EQL_VarParam* SVA = nullptr;
    EQL_VarParam* SL1A = nullptr;
    EQL_VarParam* SL2A = nullptr;
};

// The chosen flash's element tied to the holder: temperature "TA", pressure "PA", composition "Z"
// (over the components of the element's list that the holder's holds too), the phase fractions,
// the entropy "S_IN", the phase entropies where named, the molar densities and weights, and on true
// components the generation rates "GENVC".
template <class Holder, class Triad>
void FlashTies(expr::Walk& w, const ReferenceState<Holder>& r, const Triad& t, const FlashTieNames& n) {
    using reference_flash_detail::Sequence;
    Holder& m = r.m;
    const FlashChoice c = FlashChoice::Of(m);
    WithElement1(t.a2, t.a2Set, c.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        expr::Tie tie(w, f, m);
        Sequence s(tie, n.a2.group);
        s(n.a2.T, f.T, m.TA);
        s(n.a2.P, f.P, m.PA);
        s.Each(n.a2.Z, f.Z, m.Z);
        s(n.a2.VF, f.VF, m.VFA);
        s(n.a2.LF, f.LF, m.LFA);
        s(n.a2.S, f.S, m.S_IN);
        s.Optional(n.a2.SL, f.SL, r.SLA);
        s.Optional(n.a2.SV, f.SV, r.SVA);
        s(n.a2.RHOV, f.RHOV, m.RHOVA);
        s(n.a2.RHOL, f.RHOL, m.RHOLA);
        s(n.a2.MWV, f.MWV, m.MWVA);
        s(n.a2.MWL, f.MWL, m.MWLA);
    });
    WithElement1(t.ea2, t.ea2Set, c.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        expr::Tie tie(w, f, m);
        Sequence s(tie, n.ea2.group);
        s(n.ea2.T, f.T, m.TA);
        s(n.ea2.P, f.P, m.PA);
        s.Each(n.ea2.Z, f.Z, m.Z);
        s(n.ea2.VF, f.VF, m.VFA);
        s(n.ea2.LF, f.LF, m.LFA);
        s(n.ea2.S, f.S, m.S_IN);
        s.Optional(n.ea2.SL, f.SL, r.SLA);
        s.Optional(n.ea2.SV, f.SV, r.SVA);
        s(n.ea2.RHOV, f.RHOV, m.RHOVA);
        s(n.ea2.RHOL, f.RHOL, m.RHOLA);
        s(n.ea2.MWV, f.MWV, m.MWVA);
        s(n.ea2.MWL, f.MWL, m.MWLA);
        s.Each(n.ea2.GEN, f.GEN, m.GENVC);
    });
    WithElement1(t.a3, t.a3Set, c.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        expr::Tie tie(w, f, m);
        Sequence s(tie, n.a3.group);
        s(n.a3.T, f.T, m.TA);
        s(n.a3.P, f.P, m.PA);
        s.Each(n.a3.Z, f.Z, m.Z);
        s(n.a3.VF, f.VF, m.VFA);
        s(n.a3.LF1, f.LF1, m.LF1A);
        s(n.a3.LF2, f.LF2, m.LF2A);
        s(n.a3.S, f.S, m.S_IN);
        s.Optional(n.a3.SL1, f.SL1, r.SL1A);
        s.Optional(n.a3.SL2, f.SL2, r.SL2A);
        s.Optional(n.a3.SV, f.SV, r.SVA);
        s(n.a3.RHOV, f.RHOV, m.RHOVA);
        s(n.a3.RHOL1, f.RHOL1, m.RHOL1A);
        s(n.a3.RHOL2, f.RHOL2, m.RHOL2A);
        s(n.a3.MWV, f.MWV, m.MWVA);
        s(n.a3.MWL1, f.MWL1, m.MWL1A);
        s(n.a3.MWL2, f.MWL2, m.MWL2A);
    });
}

// The names of the total liquid of two liquids; the mixed liquid entropy's is null where the holder
// does not form it.
struct TwoLiquidNames {
    const char* fraction;
    const char* split;
    int splitSite;
    const char* density;
    const char* weight;
    const char* entropy;
};

// With two liquids, in the caller's group: the liquid fraction LFA = LF1A + LF2A, the first
// liquid's share BETAA = LF1A / LFA (the division routine), the mixed density 1 = RHOLA (BETAA /
// RHOL1A + (1 - BETAA) / RHOL2A), the mixed weight and, where named, the mixed entropy SLA.
template <class Holder>
void TwoLiquidTotals(expr::Walk& w, const ReferenceState<Holder>& r, const TwoLiquidNames& n) {
    using namespace expr;
    Holder& m = r.m;
    w.Equation(n.fraction, m.LFA, m.LF1A + m.LF2A);
    common::Divide(w, n.split, n.splitSite, m.LF1A, m.LFA, m.BETAA);
    w.Equation(n.density, 1.0, m.RHOLA * (m.BETAA / m.RHOL1A + (1 - m.BETAA) / m.RHOL2A));
    w.Equation(n.weight, m.MWLA, m.BETAA * m.MWL1A + (1 - m.BETAA) * m.MWL2A);
    if (n.entropy != nullptr) w.Equation(n.entropy, *r.SLA, m.BETAA * *r.SL1A + (1 - m.BETAA) * *r.SL2A);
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
