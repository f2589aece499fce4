// The assignment pass that both free-radical global structures (frglobal.cpp, frglobal2.cpp) make
// alike, statements 1 to 160: the positions' index sets of the categories, the categories' counts,
// valid names and sets, the segments and "AMON", the reaction types with their codes, switches and
// one-code sets, the initiator data, and the rate parameters of every reaction type at their
// defaults and fixed; and the gel-effect categories, which both make alike under numbers of their own.
#pragma once

#include <array>
#include <span>

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/polymer/parts/component_categories.h"
#include "models/polymer/parts/rate_parameters.h"
#include "models/polymer/parts/reaction_switch.h"

namespace kestrel::polymer {

// A structure's own list helpers, the unions of its categories' names and of its codes switched on.
template <class S>
struct SchemeUnions {
    const EQL_SetValue& (S::*initiators)();
    const EQL_SetValue& (S::*agents)();
    const EQL_SetValue& (S::*inhibitors)();
    const EQL_SetValue& (S::*coInitiators)();
    const EQL_SetValue& (S::*monomers)();
    const EQL_SetValue& (S::*catalysts)();
    const EQL_SetValue& (S::*solvents)();
    const EQL_SetValue& (S::*specialMonomers)();
    const EQL_SetValue& (S::*codes)();
};

// The eight categories, the monomers of special initiation last (their names are monomers of the
// scheme).
template <class S>
std::array<Category<S>, 8> SchemeCategories(const SchemeUnions<S>& u) {
    return {{
        {&S::NINI,
         &S::INITIATOR,
         &S::EQL_INITIATOR_SET1,
         &S::INISET,
         u.initiators,
         1,
         "the number of initiators",
         {.positions = 1, .count = 9, .valid = 10, .set = 11}},
        {&S::NAG,
         &S::AGENT,
         &S::EQL_AGENT_SET1,
         &S::AGSET,
         u.agents,
         0,
         "the number of agents",
         {.positions = 2, .count = 12, .valid = 13, .set = 14}},
        {&S::NINH,
         &S::INHIBITOR,
         &S::EQL_INHIBITOR_SET1,
         &S::INHSET,
         u.inhibitors,
         0,
         "the number of inhibitors",
         {.positions = 3, .count = 15, .valid = 16, .set = 17}},
        {&S::NCINI,
         &S::COINITIATOR,
         &S::EQL_COINITIATOR_SET1,
         &S::CINISET,
         u.coInitiators,
         0,
         "the number of co-initiators",
         {.positions = 4, .count = 18, .valid = 19, .set = 20}},
        {&S::NMON,
         &S::MONOMER,
         &S::EQL_MONOMER_SET1,
         &S::MONSET,
         u.monomers,
         0,
         "the number of monomers",
         {.positions = 5, .count = 21, .valid = 22, .set = 23}},
        {&S::NCAT,
         &S::CATALYST,
         &S::EQL_CATALYST_SET1,
         &S::CATSET,
         u.catalysts,
         0,
         "the number of catalysts",
         {.positions = 6, .count = 24, .valid = 25, .set = 26}},
        {&S::NSOL,
         &S::SOLVENT,
         &S::EQL_SOLVENT_SET1,
         &S::SOLSET,
         u.solvents,
         0,
         "the number of solvents",
         {.positions = 7, .count = 27, .valid = 28, .set = 29}},
        {&S::N_SI,
         &S::MONSI,
         &S::EQL_MONSI_SET1,
         &S::MONSISET,
         u.specialMonomers,
         0,
         "the number of monomers of special initiation",
         {.positions = 8, .count = 75, .valid = 76, .set = 77},
         &S::MONSET},
    }};
}

// A reaction type of the scheme: its name in "ALLREACTIONS", its code and its one-code set.
template <class S>
struct SchemeReaction {
    const char* name;
    const char* code;
    EQL_STRINGSET S::*codes;
    struct {
        int code;  // its code in "RXNCODE"
        int set;   // its one-code set
    } n;
};

template <class S>
inline constexpr SchemeReaction<S> kSchemeReactions[] = {
    {"CHAIN-INI", "CI", &S::CISET, {.code = 34, .set = 54}},    {"PROPAGATION", "CP", &S::CPSET, {.code = 35, .set = 55}},
    {"CHAT-AGENT", "CTA", &S::CTASET, {.code = 36, .set = 57}}, {"INHIBITION", "CX", &S::CXSET, {.code = 37, .set = 58}},
    {"CHAT-MON", "CTM", &S::CTMSET, {.code = 38, .set = 56}},   {"INIT-DEC", "ID", &S::IDSET, {.code = 39, .set = 52}},
    {"INIT-SP", "SI", &S::SISET, {.code = 40, .set = 53}},      {"TERM-COMB", "TC", &S::TCSET, {.code = 41, .set = 59}},
    {"TERM-DIS", "TD", &S::TDSET, {.code = 42, .set = 60}},     {"INIT-CAT", "IDC", &S::IDCSET, {.code = 43, .set = 61}},
    {"CHAT-POL", "CTP", &S::CTPSET, {.code = 44, .set = 62}},   {"CHAT-SOL", "CTS", &S::CTSSET, {.code = 45, .set = 63}},
    {"B-SCISSION", "BS", &S::BSSET, {.code = 46, .set = 64}},   {"SC-BRANCH", "SCB", &S::SCBSET, {.code = 47, .set = 65}},
};

// The names of "ALLREACTIONS", in the order the set holds them.
inline constexpr const char* kAllSchemeReactions =
    "B-SCISSION\"CHAIN-INI\"CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INHIBITION\"INIT-CAT\"INIT-DEC\"INIT-SP\"PROPAGATION\"SC-"
    "BRANCH\"TERM-COMB\"TERM-DIS\"";

struct ActivationParameterStatements {
    ValueAndFixing k0;  // the pre-exponential factors at 0, then fixed
    ValueAndFixing ae;  // the activation energies at 0, then fixed
    int av;             // the activation volumes fixed
    int tr;             // the reference temperatures fixed
};

// "NRAD"(i), the radicals each decomposition of initiator i forms, of the initiators `initiators`: a
// factor of every initiation rate, none (0) or more.
template <class Initiators, class Radicals>
void RequireRadicalCounts(Initiators& initiators, Radicals& radicals) {
    for (const char* i : expr::Each(initiators))
        IntegerWithin(radicals(i), 0, kNoUpperBound, "the number of radicals a decomposition of the initiator forms, 0 or more");
}

// The four rate parameters of a reaction type, the first two at 0, all fixed.
template <class K0, class AE, class AV, class TR>
void ActivationParameters(const Assignments& assign, K0& k0, AE& ae, AV& av, TR& tr, const ActivationParameterStatements& n) {
    ZeroAndFix(assign, k0, n.k0);
    ZeroAndFix(assign, ae, n.ae);
    Fix(assign, av, n.av);
    Fix(assign, tr, n.tr);
}

// The statements of the rate parameters of each reaction type after co-initiation, by its code.
struct ArrheniusParameterStatements {
    ActivationParameterStatements ci, cp, ctm, tc, td, cta, cx, idc, ctp, cts, bs, scb;
};

// The rate parameters of the reaction types after co-initiation of `m`, a scheme or a holder with the
// scheme's members, in the order of `n`.
template <class S>
void ArrheniusParameters(const Assignments& assign, S& m, const ArrheniusParameterStatements& n) {
    ActivationParameters(assign, m.K0_CI, m.AE_CI, m.AV_CI, m.TR_CI, n.ci);
    ActivationParameters(assign, m.K0_CP, m.AE_CP, m.AV_CP, m.TR_CP, n.cp);
    ActivationParameters(assign, m.K0_CTM, m.AE_CTM, m.AV_CTM, m.TR_CTM, n.ctm);
    ActivationParameters(assign, m.K0_TC, m.AE_TC, m.AV_TC, m.TR_TC, n.tc);
    ActivationParameters(assign, m.K0_TD, m.AE_TD, m.AV_TD, m.TR_TD, n.td);
    ActivationParameters(assign, m.K0_CTA, m.AE_CTA, m.AV_CTA, m.TR_CTA, n.cta);
    ActivationParameters(assign, m.K0_CX, m.AE_CX, m.AV_CX, m.TR_CX, n.cx);
    ActivationParameters(assign, m.K0_IDC, m.AE_IDC, m.AV_IDC, m.TR_IDC, n.idc);
    ActivationParameters(assign, m.K0_CTP, m.AE_CTP, m.AV_CTP, m.TR_CTP, n.ctp);
    ActivationParameters(assign, m.K0_CTS, m.AE_CTS, m.AV_CTS, m.TR_CTS, n.cts);
    ActivationParameters(assign, m.K0_BS, m.AE_BS, m.AV_BS, m.TR_BS, n.bs);
    ActivationParameters(assign, m.K0_SCB, m.AE_SCB, m.AV_SCB, m.TR_SCB, n.scb);
}

// Statements 1 to 8: the positions' index sets of the eight categories, as pass `pass`.
template <class S>
void SchemePositionSets(const Assignments& assign, S& m, const SchemeUnions<S>& u, int pass) {
    PositionSets(assign, m, SchemeCategories(u), pass);
}

// Statements 89 to 160: the rate parameters of the reaction types after co-initiation.
inline constexpr ArrheniusParameterStatements kSchemeArrheniusParameters = {
    .ci = {.k0 = {.value = 89, .fixed = 90}, .ae = {.value = 91, .fixed = 92}, .av = 93, .tr = 94},
    .cp = {.k0 = {.value = 95, .fixed = 96}, .ae = {.value = 97, .fixed = 98}, .av = 99, .tr = 100},
    .ctm = {.k0 = {.value = 101, .fixed = 102}, .ae = {.value = 103, .fixed = 104}, .av = 105, .tr = 106},
    .tc = {.k0 = {.value = 107, .fixed = 108}, .ae = {.value = 109, .fixed = 110}, .av = 111, .tr = 112},
    .td = {.k0 = {.value = 113, .fixed = 114}, .ae = {.value = 115, .fixed = 116}, .av = 117, .tr = 118},
    .cta = {.k0 = {.value = 119, .fixed = 120}, .ae = {.value = 121, .fixed = 122}, .av = 123, .tr = 124},
    .cx = {.k0 = {.value = 125, .fixed = 126}, .ae = {.value = 127, .fixed = 128}, .av = 129, .tr = 130},
    .idc = {.k0 = {.value = 131, .fixed = 132}, .ae = {.value = 133, .fixed = 134}, .av = 135, .tr = 136},
    .ctp = {.k0 = {.value = 137, .fixed = 138}, .ae = {.value = 139, .fixed = 140}, .av = 141, .tr = 142},
    .cts = {.k0 = {.value = 143, .fixed = 144}, .ae = {.value = 145, .fixed = 146}, .av = 147, .tr = 148},
    .bs = {.k0 = {.value = 149, .fixed = 150}, .ae = {.value = 151, .fixed = 152}, .av = 153, .tr = 154},
    .scb = {.k0 = {.value = 155, .fixed = 156}, .ae = {.value = 157, .fixed = 158}, .av = 159, .tr = 160},
};

// Statements 9 to 160.
template <class S>
void SchemeAssignments(const Assignments& assign, S& m, const SchemeUnions<S>& u) {
    const auto categories = SchemeCategories(u);
    CategorySets(assign, m, std::span(categories).first(7));
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.SEGMENTS, options("SEGMENTS").v(), 30);
    for (const char* mon : expr::Each(m.MONSET)) assign(m.SEGMON(mon).VALID(), m.SEGMENTS.Contents(), 31);
    // Each monomer in turn: the last one stands.
    for (const char* mon : expr::Each(m.MONSET)) assign(m.AMON, mon, 32);
    assign(m.ALLREACTIONS, EQL_StrSetValue(kAllSchemeReactions), 33);
    for (const auto& r : kSchemeReactions<S>) assign(m.RXNCODE(r.name), r.code, r.n.code);
    for (const char* r : expr::Each(m.ALLREACTIONS)) assign(m.REACTION(r), "No", 48);
    assign(m.RXNSET, EQL_SetValue(), 49);
    for (const char* r : expr::Each(m.ALLREACTIONS))
        if (InScheme(ChooseReactionSwitch(m.REACTION(r)))) assign(m.RXNARRAY(r), m.RXNCODE(r).String(), 50);
    assign(m.RXNSET, WithoutEmptyName((m.*u.codes)()), 51);
    for (const auto& r : kSchemeReactions<S>) assign(m.*r.codes, CodeInScheme(r.code, m.RXNSET), r.n.set);
    for (const char* i : expr::Each(m.INISET)) assign(m.NRAD(i), 2, 66);
    RequireRadicalCounts(m.INISET, m.NRAD);
    for (const char* i : expr::Each(m.INISET)) assign(m.EFF(i).SPEC(), Fixed, 67);
    for (const char* i : expr::Each(m.INISET)) assign(m.EFF(i), 1, 68);
    // "ID", INIT-DEC
    ActivationParameters(assign, m.K0_ID, m.AE_ID, m.AV_ID, m.TR_ID,
                         {.k0 = {.value = 69, .fixed = 70}, .ae = {.value = 71, .fixed = 72}, .av = 73, .tr = 74});
    CategorySets(assign, m, std::span(categories).last(1));
    // "SI", INIT-SP
    ActivationParameters(assign, m.K0_SI, m.AE_SI, m.AV_SI, m.TR_SI,
                         {.k0 = {.value = 78, .fixed = 79}, .ae = {.value = 80, .fixed = 81}, .av = 82, .tr = 83});
    for (const char* mon : expr::Each(m.MONSISET)) assign(m.A_SI(mon), 0.0, 84);
    for (const char* mon : expr::Each(m.MONSISET)) assign(m.B_SI(mon), 1.0, 85);
    for (const char* mon : expr::Each(m.MONSISET)) assign(m.C_SI(mon), 0.0, 86);
    assign(m.HNU_SI, 0, 87);
    assign(m.HNU_SI.SPEC(), Fixed, 88);
    ArrheniusParameters(assign, m, kSchemeArrheniusParameters);
}

// The whole pass of a structure: the positions' index sets in two passes, from the counts on entry
// and from the counts the statements leave, and between them statements 9 to 160 and the structure's
// gel-effect group, `gelEffect(assign, m)`.
template <class S, class GelEffect>
void SchemePass(const Assignments& assign, S& m, const SchemeUnions<S>& u, GelEffect&& gelEffect) {
    SchemePositionSets(assign, m, u, 0);
    SchemeAssignments(assign, m, u);
    gelEffect(assign, m);
    SchemePositionSets(assign, m, u, 1);
}

// The eight gel-effect categories and the ten names of a correlation's parameters ("a10" second).
inline constexpr const char* kGelCategories = "CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INIT-EFF\"INITIATION\"PROPAGATION\"TERMINATION\"";
inline constexpr const char* kGelParameters = "a1\"a10\"a2\"a3\"a4\"a5\"a6\"a7\"a8\"a9\"";

struct GelSwitchStatements {
    int off;    // every category's switch "No"
    int none;   // the set of the categories switched on, empty
    int on;     // the name of each category switched on
    int set;    // the set of the categories switched on
    int zero;   // each parameter of a category switched on, 0
    int fixed;  // and fixed
};

// The switches of the gel-effect categories, the set of those switched on (`on` the structure's list
// helper over "GELARRAY") and their parameters at 0 and fixed.
template <class S>
void GelSwitches(const Assignments& assign, S& m, const EQL_SetValue& (S::*on)(), const GelSwitchStatements& n) {
    for (const char* g : expr::Each(m.ALLGELSET)) assign(m.GELEFFECT(g), "No", n.off);
    assign(m.GELSET, EQL_SetValue(), n.none);
    for (const char* g : expr::Each(m.ALLGELSET))
        if (InScheme(ChooseReactionSwitch(m.GELEFFECT(g)))) assign(m.GELARRAY(g), g, n.on);
    assign(m.GELSET, WithoutEmptyName((m.*on)()), n.set);
    ZeroAndFix(assign, m.GELPARAMS, {.value = n.zero, .fixed = n.fixed});
}

}  // namespace kestrel::polymer
