// The flash block of the two-phase relief methods with a throat or reference state, written once:
// one triad of conditional flash arrays of the base library (a vapour-liquid flash at given entropy,
// the electrolyte flash on true components, a flash of a vapour and two liquids), of which the
// valid phases and "TRUECOMPS" choose at most one; its index sets, the electrolyte flash's settings,
// the polymer switch, the assignment pass around a method's own statements, the ties of the chosen
// flash to the holder's state, the total liquid of two liquids and the polymer links. The flash is
// held at the reference pressure, the inlet composition and the inlet molar entropy, so that it is
// the state the inlet reaches at constant entropy. A holder with more than one triad gives a row
// per triad. Each type writes its statement numbers, its ties' groups and names and the members they
// tie in tables of its own source (kHemdFlashStatements, kHemdTwoPhaseTies ... of psv_hemd.cpp).
//
// Statements and links that address element 1 of an array whose index set is empty (the polymer
// switch and links with "Vapor-Liquid" on true components) are left out, in the assignments, the
// counting and the emission alike.
//
// It serves psv_hemd.h and psv_hemd.cpp, psv_hff.h and psv_hff.cpp, psv_specvolc.cpp, psv_hems.cpp,
// psv_diener.h and psv_diener.cpp.
#pragma once

#include <span>
#include <type_traits>

#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/common/phases.h"
#include "models/common/polymer_switch.h"
#include "models/common/yes_no.h"
#include "models/relief/parts/relief_method.h"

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

// The throat state of the Henry-Fauske and the Diener methods: its temperature and pressure, the
// liquid fractions of one liquid and of each of two, the vapour fraction and the phases' densities.
#define KESTREL_RELIEF_THROAT_MEMBERS(ROW) \
    ROW(MEMBER, TA, EQL_TEMPERATURE, "Throat temperature") \
    ROW(MEMBER, PA, EQL_PRESSURE, "Throat pressure") \
    ROW(MEMBER, LFA, EQL_FRACTION, "Throat liquid mole fraction") \
    ROW(MEMBER, LF1A, EQL_FRACTION, "Throat liquid 1 mole fraction") \
    ROW(MEMBER, LF2A, EQL_FRACTION, "Throat liquid 2 mole fraction") \
    ROW(MEMBER, VFA, EQL_FRACTION, "Throat vapor mole fraction") \
    ROW(MEMBER, RHOVA, EQL_DENS_MOL_VAP, "Throat vapor density") \
    ROW(MEMBER, RHOLA, EQL_DENS_MOL_LIQ, "Throat liquid density")

// The throat liquid's molar weight, each of two liquids' and the first liquid's share of the two.
#define KESTREL_RELIEF_THROAT_LIQUID_MEMBERS(ROW) \
    ROW(MEMBER, MWLA, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1A, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2A, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, BETAA, EQL_FRACTION, "Molar ratio of first liquid phase to total liquid")

namespace kestrel::relief {

// The start of the two-phase methods with a reference state ("INITIALIZE"): "Stage1" fixes the
// fluxes and leaves out their equations.
enum class Start { No, Stage1, Other };
inline constexpr OptionText<Start> kStartTexts[] = {{"No", Start::No}, {"Stage1", Start::Stage1}};

// The type of "INITIALIZE", written once: "No" or "Stage1", "No" at first. Each method that has the
// option exports a type of its own name on it (EQL_INITMETHODS_PSV_HEMD, EQL_INITMETHODS_PSV_HFF),
// with its own default and valid list as the host expects of a local type.
template <class Derived>
class StartOptionType : public OptionType<Derived, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "No";
    static constexpr const auto& kTexts = kStartTexts;
    using OptionType<Derived, EQL_STRINGPARAMETER>::OptionType;
};

// Whether "INITIALIZE" is "Stage1": the fluxes fixed, their equations left out.
template <class Holder>
bool StartsAtStage1(Holder& m) {
    return Choose(m.INITIALIZE, kStartTexts, Start::Other) == Start::Stage1;
}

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
struct FlashTriad {
    EQL_ARRAY_I<EQL_PROPS_FLASH2_ENTR, EQL_PROPS_FLASH2_ENTR>& a2;
    EQL_INTEGERSET& a2Set;
    EQL_ARRAY_I<EQL_PROPS_EFLASH, EQL_PROPS_EFLASH>& ea2;
    EQL_INTEGERSET& ea2Set;
    EQL_ARRAY_I<EQL_PROPS_FLASH3_ENTR, EQL_PROPS_FLASH3_ENTR>& a3;
    EQL_INTEGERSET& a3Set;
};

// The triad of a holder that names it "ENTR_A2", "ENTR_EA2" and "ENTR_A3"
// (KESTREL_RELIEF_REFERENCE_FLASH_MEMBERS).
template <class Holder>
FlashTriad ReferenceFlashes(Holder& m) {
    return {.a2 = m.ENTR_A2,
            .a2Set = m.EQL_ENTR_A2_SET1,
            .ea2 = m.ENTR_EA2,
            .ea2Set = m.EQL_ENTR_EA2_SET1,
            .a3 = m.ENTR_A3,
            .a3Set = m.EQL_ENTR_A3_SET1};
}

// ---- assignments ----

struct FlashSetStatements {
    int a2;
    int ea2;
    int a3;
};

// Each index set {1} while the options as they stand choose its flash, else {}, as pass `pass`.
template <class Holder>
void InitialiseFlashSets(const Assignments& assign, Holder& m, const FlashTriad& t, int pass, const FlashSetStatements& n) {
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
template <class Holder>
void SetUpTrueComponentFlash(const Assignments& assign, Holder& m, const FlashTriad& t, const TrueComponentFlashStatements& n) {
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
template <class Holder>
void SwitchFlashOnPolymer(const Assignments& assign, Holder& m, const FlashTriad& t, const FlashPolymerStatements& n) {
    const FlashChoice c = FlashChoice::Of(m);
    if (!c.Polymer()) return;
    if (c.phases == Phases::VaporLiquid)
        kestrel::WithElement1(t.a2, t.a2Set, [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, n.a2); });
    else if (c.phases == Phases::VaporLiquidLiquid)
        kestrel::WithElement1(t.a3, t.a3Set, [&](auto& p) { common::SwitchOnPolymer(assign, p, m.SEGMENTS, n.a3); });
}

// One triad of a holder and the statements of its index sets and of its polymer switch: a row of the
// holder's table.
template <class Holder>
struct TriadStatements {
    FlashTriad (*triad)(Holder&);
    FlashSetStatements sets;
    FlashPolymerStatements polymer;
};

// The statements the assignment pass makes around a method's own: each triad's, and the energy
// units'.
template <class Holder>
struct ReferenceFlashStatements {
    std::span<const TriadStatements<Holder>> triads;
    EnergyUnitStatements energyUnits;
};

// The assignment pass of a method with reference flashes: the base's first, the globals' defaults,
// each triad's index sets from the options as they stand and the energy units; then the method's
// own statements (`statements`, given the assignments, the electrolyte flash's settings among them),
// each triad's polymer switch and its index sets again from the options the statements leave.
template <class Holder, class Statements>
int ReferenceFlashAssignments(Holder& m, int level, int source, const ReferenceFlashStatements<Holder>& n, Statements&& statements) {
    const int status = m.EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    m.AssignGlobals(assign);
    for (const auto& t : n.triads) InitialiseFlashSets(assign, m, t.triad(m), 0, t.sets);
    AssignEnergyUnits(assign, EnergyUnits::Of(m), n.energyUnits);
    statements(assign);
    for (const auto& t : n.triads) SwitchFlashOnPolymer(assign, m, t.triad(m), t.polymer);
    for (const auto& t : n.triads) InitialiseFlashSets(assign, m, t.triad(m), 1, t.sets);
    return status;
}

// ---- equations ----

namespace reference_flash_detail {
template <class>
struct MemberPointer;
template <class Owner, class Member>
struct MemberPointer<Member Owner::*> {
    using OwnerType = Owner;
    using MemberType = Member;
};
}  // namespace reference_flash_detail

// One side of a flash tie, a member of the flash or of the holder: a variable, or an array over the
// components (called with the component).
template <class Owner>
struct TieSide {
    EQL_VarParam& (*of)(Owner& owner, const char* component);
    bool overComponents;
};

// The member `member` as a side of a tie: Side<&EQL_PROPS_FLASH2_ENTR::T>, Side<&EQL_PSV_HEMD::TA>.
template <auto member>
inline constexpr auto Side = [] {
    using Owner = typename reference_flash_detail::MemberPointer<decltype(member)>::OwnerType;
    using Member = typename reference_flash_detail::MemberPointer<decltype(member)>::MemberType;
    constexpr bool array = std::is_invocable_v<Member&, const char*>;
    return TieSide<Owner>{.of = [](Owner& owner, const char* component) -> EQL_VarParam& {
                              if constexpr (array)
                                  return (owner.*member)(component);
                              else
                                  return owner.*member;
                          },
                          .overComponents = array};
}();

// One tie of a flash: the flash's member less the holder's, in group `group`, under `name`; an
// array's over the components of the flash's list that the holder's holds too.
template <class Flash, class Holder>
struct FlashTie {
    int group;
    const char* name;
    TieSide<Flash> flash;
    TieSide<Holder> holder;
};

// The ties of each flash of a triad, in their order.
template <class Holder>
struct FlashTies {
    std::span<const FlashTie<EQL_PROPS_FLASH2_ENTR, Holder>> twoPhase;
    std::span<const FlashTie<EQL_PROPS_EFLASH, Holder>> trueComponent;
    std::span<const FlashTie<EQL_PROPS_FLASH3_ENTR, Holder>> threePhase;
};

namespace reference_flash_detail {
template <class Flash, class Holder>
void TieRows(expr::Walk& w, Flash& f, Holder& m, std::span<const FlashTie<Flash, Holder>> ties) {
    const expr::Tie tie(w, f, m);
    for (const auto& t : ties) {
        if (t.flash.overComponents)
            tie.Each(
                t.group, t.name, [&](const char* c) -> EQL_VarParam& { return t.flash.of(f, c); },
                [&](const char* c) -> EQL_VarParam& { return t.holder.of(m, c); });
        else
            tie(t.group, t.name, t.flash.of(f, nullptr), t.holder.of(m, nullptr));
    }
}
}  // namespace reference_flash_detail

// The chosen flash of the triad tied to the holder's state, as FlashChoice chooses.
template <class Holder>
void TieFlashes(expr::Walk& w, Holder& m, const FlashChoice& c, const FlashTriad& t, const FlashTies<Holder>& ties) {
    using reference_flash_detail::TieRows;
    WithElement1(t.a2, t.a2Set, c.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) { TieRows(w, f, m, ties.twoPhase); });
    WithElement1(t.ea2, t.ea2Set, c.TrueComponent(), [&](EQL_PROPS_EFLASH& f) { TieRows(w, f, m, ties.trueComponent); });
    WithElement1(t.a3, t.a3Set, c.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) { TieRows(w, f, m, ties.threePhase); });
}

// The liquid of two liquids: its fraction, its density and the first liquid's share of it and of
// each liquid.
struct TwoLiquids {
    EQL_VarParam& LF;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& BETA;
    EQL_VarParam& RHOL;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
};

// The names of the total liquid of two liquids and the call-site id of its division.
struct TwoLiquidNames {
    const char* fraction;
    const char* split;
    int splitSite;
    const char* density;
};

// With two liquids, in the caller's group: the liquid fraction LF = LF1 + LF2, the first liquid's
// share BETA = LF1 / LF (the division routine) and the mixed density 1 = RHOL (BETA / RHOL1 + (1 -
// BETA) / RHOL2).
inline void MixTwoLiquids(expr::Walk& w, const TwoLiquids& l, const TwoLiquidNames& n) {
    using namespace expr;
    w.Equation(n.fraction, l.LF, l.LF1 + l.LF2);
    common::Divide(w, n.split, n.splitSite, l.LF1, l.LF, l.BETA);
    w.Equation(n.density, 1.0, l.RHOL * (l.BETA / l.RHOL1 + (1 - l.BETA) / l.RHOL2));
}

// The reference state's liquids of a holder that names them "LFA", "LF1A", "BETAA" ...
template <class Holder>
TwoLiquids ReferenceLiquids(Holder& m) {
    return {.LF = m.LFA, .LF1 = m.LF1A, .LF2 = m.LF2A, .BETA = m.BETAA, .RHOL = m.RHOLA, .RHOL1 = m.RHOL1A, .RHOL2 = m.RHOL2A};
}

// The reference state's mixed liquid weight "MWLA" by the first liquid's share "BETAA".
template <class Holder>
void ReferenceLiquidWeight(expr::Walk& w, const char* name, Holder& m) {
    using namespace expr;
    w.Equation(name, m.MWLA, m.BETAA * m.MWL1A + (1 - m.BETAA) * m.MWL2A);
}

// With polymer attributes, in group `group`: the chosen flash's zeroth moment, segment values (over
// its segment set that the holder's "SEGMENTS" holds too) and second moment tied to "ZMOMC",
// "SFLOWC" and "SMOMC"; none while the element is absent.
template <class Holder>
void FlashPolymerLinks(expr::Walk& w, int group, Holder& m, const FlashTriad& t, const PolymerLinkNames& a2, const PolymerLinkNames& a3) {
    const FlashChoice c = FlashChoice::Of(m);
    if (!c.Polymer()) return;
    if (c.phases == Phases::VaporLiquid)
        WithElement1(t.a2, t.a2Set, [&](EQL_PROPS_FLASH2_ENTR& f) { PropertyModelMoments(w, group, f, m, a2); });
    else if (c.phases == Phases::VaporLiquidLiquid)
        WithElement1(t.a3, t.a3Set, [&](EQL_PROPS_FLASH3_ENTR& f) { PropertyModelMoments(w, group, f, m, a3); });
}

}  // namespace kestrel::relief
