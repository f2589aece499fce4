// The equations of the multi-stream exchanger's stream, in the order both passes walk them. Groups 1
// to 94 tie the inlet property model that exists (a calculated drop, with the stream evaluating its
// inlet itself) to the inlet's state, one equation a group. Groups 95 to 111 tie the feed to the
// inlet mixture and hand it to zone "N0", and take the product and the water draw from zone "NZ";
// group 112 chains the zones, 113 splits the drop over them, 114 to 116 give the duties, their total
// and the product pressure, 117 the flow and pressure-drop laws, 118 the polymer attributes. Every
// site keeps its group whatever the options: a run the options leave out leaves its groups empty.
//
// A tie is the left member less the right; compositions are tied over the components of the left
// list that the right list holds too.
#include "Lathe51/procedures.h"
#include "frame/expr/sets.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/common/polymer_moments.h"
#include "models/exchanger/ondrixside_options.h"
#include "models/exchanger/parts/inlet_ties.h"
#include "models/exchanger/zondrixstream.h"
#include "procedures/specification.h"

using kestrel::Phases;
using kestrel::exchanger::PropertyModel;
using kestrel::exchanger::Shared;
using kestrel::exchanger::SideOptions;
using kestrel::exchanger::ThreePhaseInletTies;
using kestrel::exchanger::TwoPhaseInletTies;
using namespace kestrel::expr;

namespace {

using Stream = EQL_ZONDRIXSTREAM;

// Call sites of the procedure calls.
constexpr int kSpecifiedDropRampSite = 146441096;
constexpr int kDropLimitSite = 146442120;
constexpr int kCalculatedDropRampSite = 146442248;
constexpr int kInletMolarWeightSite = 146442440;
constexpr int kInletSplitSite = 146443528;

// Element 1 of a property-model array, described when the options make the model (`count` 1) and
// its set holds 1.
template <class Array, class Describe>
void WithModel(int count, Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    kestrel::WithElement1(array, set, count == 1, describe);
}

// ---- the inlet models (groups 1 to 94): temperature, pressure and composition of the inlet, and
// the inlet enthalpy, phase fractions, densities and molar weights that the flow laws read ----

// "PSOL_IN" (groups 1 to 6).
void SolidInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::Solid), m.PSOL_IN, m.EQL_PSOL_IN_SET1, [&](EQL_PROPS_SOLID& p) {
        w.Group(1);
        w.Equation("EQL_Eqn1", p.T, m.TIN);
        w.Group(2);
        w.Equation("EQL_Eqn2", p.P, m.P_IN);
        w.Group(3);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn3", p.Z(c), m.Z_IN(c));
        w.Group(4);
        w.Equation("EQL_Eqn4", p.HS, m.H_IN);
        w.Group(5);
        w.Equation("EQL_Eqn5", p.RHOS, m.RHO_IN);
        w.Group(6);
        w.Equation("EQL_Eqn6", p.MW, m.MW_IN);
    });
}
// "PVAP_IN" (groups 7 to 12).
void VapourInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::Vapour), m.PVAP_IN, m.EQL_PVAP_IN_SET1, [&](EQL_PROPS_VAPOR& p) {
        w.Group(7);
        w.Equation("EQL_Eqn7", p.T, m.TIN);
        w.Group(8);
        w.Equation("EQL_Eqn8", p.P, m.P_IN);
        w.Group(9);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn9", p.Z(c), m.Z_IN(c));
        w.Group(10);
        w.Equation("EQL_Eqn10", p.HV, m.H_IN);
        w.Group(11);
        w.Equation("EQL_Eqn11", p.RHOV, m.RHOV_IN);
        w.Group(12);
        w.Equation("EQL_Eqn12", p.MWV, m.MWV_IN);
    });
}
// "PLIQ_IN" (groups 13 to 18).
void LiquidInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::Liquid), m.PLIQ_IN, m.EQL_PLIQ_IN_SET1, [&](EQL_PROPS_LIQUID& p) {
        w.Group(13);
        w.Equation("EQL_Eqn13", p.T, m.TIN);
        w.Group(14);
        w.Equation("EQL_Eqn14", p.P, m.P_IN);
        w.Group(15);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn15", p.Z(c), m.Z_IN(c));
        w.Group(16);
        w.Equation("EQL_Eqn16", p.HL, m.H_IN);
        w.Group(17);
        w.Equation("EQL_Eqn17", p.RHOL, m.RHOL_IN);
        w.Group(18);
        w.Equation("EQL_Eqn18", p.MWL, m.MWL_IN);
    });
}
// "PELIQ_IN" (groups 19 to 25): the liquid of the true components and the chemistry's generation.
void ElectrolyteLiquidInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::ElectrolyteLiquid), m.PELIQ_IN, m.EQL_PELIQ_IN_SET1, [&](EQL_PROPS_EFLASH& p) {
        w.Group(19);
        w.Equation("EQL_Eqn19", p.T, m.TIN);
        w.Group(20);
        w.Equation("EQL_Eqn20", p.P, m.P_IN);
        w.Group(21);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn21", p.X(c), m.Z_IN(c));
        w.Group(22);
        w.Equation("EQL_Eqn22", p.HL, m.H_IN);
        w.Group(23);
        w.Equation("EQL_Eqn23", p.RHOL, m.RHOL_IN);
        w.Group(24);
        w.Equation("EQL_Eqn24", p.MWL, m.MWL_IN);
        w.Group(25);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn25", p.GEN(c), m.GEN(c));
    });
}
// "PLIQW_IN" (groups 26 to 37): the two liquids and their split.
void FreeWaterLiquidInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::FreeWaterLiquid), m.PLIQW_IN, m.EQL_PLIQW_IN_SET1, [&](EQL_PROPS_LWE& p) {
        w.Group(26);
        w.Equation("EQL_Eqn26", p.T, m.TIN);
        w.Group(27);
        w.Equation("EQL_Eqn27", p.P, m.P_IN);
        w.Group(28);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn28", p.X1(c), m.X1_IN(c));
        w.Group(29);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn29", p.X2(c), m.X2_IN(c));
        w.Group(30);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn30", p.Z(c), m.Z_IN(c));
        w.Group(31);
        w.Equation("EQL_Eqn31", p.H, m.H_IN);
        w.Group(32);
        w.Equation("EQL_Eqn32", p.LF1, m.LF1_IN);
        w.Group(33);
        w.Equation("EQL_Eqn33", p.LF2, m.LF2_IN);
        w.Group(34);
        w.Equation("EQL_Eqn34", p.RHOL1, m.RHOL1_IN);
        w.Group(35);
        w.Equation("EQL_Eqn35", p.MWL1, m.MWL1_IN);
        w.Group(36);
        w.Equation("EQL_Eqn36", p.RHOL2, m.RHOL2_IN);
        w.Group(37);
        w.Equation("EQL_Eqn37", p.MWL2, m.MWL2_IN);
    });
}

// "PFLASH2_IN" (groups 38 to 49).
void FlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::Flash), m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1, [&](EQL_PROPS_FLASH2& p) {
        TwoPhaseInletTies(w, m, p, 38,
                          {.T = "EQL_Eqn38",
                           .P = "EQL_Eqn39",
                           .Y = "EQL_Eqn40",
                           .X = "EQL_Eqn41",
                           .Z = "EQL_Eqn42",
                           .H = "EQL_Eqn43",
                           .LF = "EQL_Eqn44",
                           .VF = "EQL_Eqn45",
                           .RHOL = "EQL_Eqn46",
                           .MWL = "EQL_Eqn47",
                           .RHOV = "EQL_Eqn48",
                           .MWV = "EQL_Eqn49"});
    });
}
// "PEFLASH2_IN" (groups 50 to 62): the flash's ties and the chemistry's generation.
void ElectrolyteFlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::ElectrolyteFlash), m.PEFLASH2_IN, m.EQL_PEFLASH2_IN_SET1, [&](EQL_PROPS_EFLASH& p) {
        TwoPhaseInletTies(w, m, p, 50,
                          {.T = "EQL_Eqn50",
                           .P = "EQL_Eqn51",
                           .Y = "EQL_Eqn52",
                           .X = "EQL_Eqn53",
                           .Z = "EQL_Eqn54",
                           .H = "EQL_Eqn55",
                           .LF = "EQL_Eqn56",
                           .VF = "EQL_Eqn57",
                           .RHOL = "EQL_Eqn58",
                           .MWL = "EQL_Eqn59",
                           .RHOV = "EQL_Eqn60",
                           .MWV = "EQL_Eqn61"});
        w.Group(62);
        for (const char* c : Shared(p, m)) w.Equation("EQL_Eqn62", p.GEN(c), m.GEN(c));
    });
}

// "PFLASH2W_IN" (groups 63 to 78).
void FreeWaterFlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::FreeWaterFlash), m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1, [&](EQL_PROPS_FLASH2W& p) {
        ThreePhaseInletTies(w, m, p, 63,
                            {.T = "EQL_Eqn63",
                             .P = "EQL_Eqn64",
                             .Y = "EQL_Eqn65",
                             .X1 = "EQL_Eqn66",
                             .X2 = "EQL_Eqn67",
                             .Z = "EQL_Eqn68",
                             .H = "EQL_Eqn69",
                             .LF1 = "EQL_Eqn70",
                             .LF2 = "EQL_Eqn71",
                             .VF = "EQL_Eqn72",
                             .RHOL1 = "EQL_Eqn73",
                             .MWL1 = "EQL_Eqn74",
                             .RHOL2 = "EQL_Eqn75",
                             .MWL2 = "EQL_Eqn76",
                             .RHOV = "EQL_Eqn77",
                             .MWV = "EQL_Eqn78"});
    });
}
// "PFLASH3_IN" (groups 79 to 94).
void ThreePhaseFlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    WithModel(o.Inlet(PropertyModel::ThreePhaseFlash), m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1, [&](EQL_PROPS_FLASH3& p) {
        ThreePhaseInletTies(w, m, p, 79,
                            {.T = "EQL_Eqn79",
                             .P = "EQL_Eqn80",
                             .Y = "EQL_Eqn81",
                             .X1 = "EQL_Eqn82",
                             .X2 = "EQL_Eqn83",
                             .Z = "EQL_Eqn84",
                             .H = "EQL_Eqn85",
                             .LF1 = "EQL_Eqn86",
                             .LF2 = "EQL_Eqn87",
                             .VF = "EQL_Eqn88",
                             .RHOL1 = "EQL_Eqn89",
                             .MWL1 = "EQL_Eqn90",
                             .RHOL2 = "EQL_Eqn91",
                             .MWL2 = "EQL_Eqn92",
                             .RHOV = "EQL_Eqn93",
                             .MWV = "EQL_Eqn94"});
    });
}

// ---- the ends of the chain (groups 95 to 111) ----

// Group 95: the inlet mixture is the feed; under reverse flow in a pressure-driven stream, while
// "IN_F_F" is negative, it is what enters through the product end.
void InletMixture(Walk& w, Stream& m, const SideOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(95);
    if (o.reverseFlow) {
        w.If(
            "EQL_If4", m.IN_F_F >= 0,
            [&] {
                w.Equation("EQL_Eqn95", m.IN_F_P, m.P_IN);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn96", m.IN_F_Z(c), m.Z_IN(c));
                w.Equation("EQL_Eqn97", m.IN_F_H, m.H_IN);
            },
            [&] {
                w.Equation("EQL_Eqn98", m.OUT_P_P, m.P_IN);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn99", m.OUT_P_ZREV(c), m.Z_IN(c));
                w.Equation("EQL_Eqn100", m.OUT_P_HREV, m.H_IN);
            });
        return;
    }
    w.Equation("EQL_Eqn101", m.IN_F_P, m.P_IN);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn102", m.IN_F_Z(c), m.Z_IN(c));
    w.Equation("EQL_Eqn103", m.IN_F_H, m.H_IN);
}

// Groups 96 to 102: the feed handed to zone "N0" (its reverse-flow twins under reverse flow).
void FeedToFirstZone(Walk& w, Stream& m, const SideOptions& o) {
    EQL_ONDRIXSIDE& first = m.ZONE(m.N0.Integer());
    w.Group(96);
    w.Equation("EQL_Eqn104", m.IN_F_F, first.IN_F_F);
    w.Group(97);
    w.Equation("EQL_Eqn105", m.IN_F_T, first.IN_F_T);
    w.Group(98);
    w.Equation("EQL_Eqn106", m.IN_F_P, first.IN_F_P);
    w.Group(99);
    w.Equation("EQL_Eqn107", m.IN_F_H, first.IN_F_H);
    w.Group(100);
    for (const char* c : Shared(m, first)) w.Equation("EQL_Eqn108", m.IN_F_Z(c), first.IN_F_Z(c));
    w.Group(101);
    w.Equation("EQL_Eqn109", m.IN_F_AV, first.IN_F_AV);
    if (!o.reverseFlow) return;
    w.Group(102);
    w.Equation("EQL_Eqn110", m.IN_F_TREV, first.IN_F_TREV);
    w.Equation("EQL_Eqn111", m.IN_F_HREV, first.IN_F_HREV);
    for (const char* c : Shared(m, first)) w.Equation("EQL_Eqn112", m.IN_F_ZREV(c), first.IN_F_ZREV(c));
    w.Equation("EQL_Eqn113", m.IN_F_AVREV, first.IN_F_AVREV);
}

// Groups 103 to 111: the product taken from zone "NZ" (its reverse-flow twins under reverse flow),
// and the free-water draw when the stream decants.
void ProductFromLastZone(Walk& w, Stream& m, const SideOptions& o) {
    EQL_ONDRIXSIDE& last = m.ZONE(m.NZ.Integer());
    w.Group(103);
    w.Equation("EQL_Eqn114", m.OUT_P_F, last.OUT_P_F);
    w.Group(104);
    w.Equation("EQL_Eqn115", m.OUT_P_T, last.OUT_P_T);
    w.Group(105);
    w.Equation("EQL_Eqn116", m.OUT_P_P, last.OUT_P_P);
    w.Group(106);
    w.Equation("EQL_Eqn117", m.OUT_P_H, last.OUT_P_H);
    w.Group(107);
    for (const char* c : Shared(m, last)) w.Equation("EQL_Eqn118", m.OUT_P_Z(c), last.OUT_P_Z(c));
    w.Group(108);
    w.Equation("EQL_Eqn119", m.OUT_P_AV, last.OUT_P_AV);
    w.Group(109);
    w.Equation("EQL_Eqn120", m.OUT_P_V, last.OUT_P_V);
    if (o.reverseFlow) {
        w.Group(110);
        w.Equation("EQL_Eqn121", m.OUT_P_TREV, last.OUT_P_TREV);
        w.Equation("EQL_Eqn122", m.OUT_P_HREV, last.OUT_P_HREV);
        for (const char* c : Shared(m, last)) w.Equation("EQL_Eqn123", m.OUT_P_ZREV(c), last.OUT_P_ZREV(c));
        w.Equation("EQL_Eqn124", m.OUT_P_AVREV, last.OUT_P_AVREV);
    }
    if (!m.DECANT.Logical()) return;
    w.Group(111);
    w.Equation("EQL_Eqn125", m.OUT_WD_F, last.OUT_WD_F);
    w.Equation("EQL_Eqn126", m.OUT_WD_T, last.OUT_WD_T);
    w.Equation("EQL_Eqn127", m.OUT_WD_P, last.OUT_WD_P);
    w.Equation("EQL_Eqn128", m.OUT_WD_H, last.OUT_WD_H);
    for (const char* c : Shared(m, last)) w.Equation("EQL_Eqn129", m.OUT_WD_Z(c), last.OUT_WD_Z(c));
    w.Equation("EQL_Eqn130", m.OUT_WD_AV, last.OUT_WD_AV);
    w.Equation("EQL_Eqn131", m.OUT_WD_V, last.OUT_WD_V);
}

// ---- the chain, the split of the drop and the duties (groups 112 to 116) ----

// The names of one direction's zone-to-zone ties.
struct ZoneLinkNames {
    const char* F;
    const char* T;
    const char* P;
    const char* H;
    const char* Z;
    const char* AV;
    const char* TREV;
    const char* HREV;
    const char* ZREV;
    const char* AVREV;
};
// The product of `up` (the zone upstream) is the feed of `down`; the reverse-flow twins under
// reverse flow.
void ZoneLink(Walk& w, EQL_ONDRIXSIDE& up, EQL_ONDRIXSIDE& down, bool reverseFlow, const ZoneLinkNames& n) {
    w.Equation(n.F, up.OUT_P_F, down.IN_F_F);
    w.Equation(n.T, up.OUT_P_T, down.IN_F_T);
    w.Equation(n.P, up.OUT_P_P, down.IN_F_P);
    w.Equation(n.H, up.OUT_P_H, down.IN_F_H);
    for (const char* c : Shared(up, down)) w.Equation(n.Z, up.OUT_P_Z(c), down.IN_F_Z(c));
    w.Equation(n.AV, up.OUT_P_AV, down.IN_F_AV);
    if (!reverseFlow) return;
    w.Equation(n.TREV, up.OUT_P_TREV, down.IN_F_TREV);
    w.Equation(n.HREV, up.OUT_P_HREV, down.IN_F_HREV);
    for (const char* c : Shared(up, down)) w.Equation(n.ZREV, up.OUT_P_ZREV(c), down.IN_F_ZREV(c));
    w.Equation(n.AVREV, up.OUT_P_AVREV, down.IN_F_AVREV);
}

// Group 112: every zone of "INDEX" joined to the zone below it, in the direction of flow from "N0"
// to "NZ".
void ZoneChain(Walk& w, Stream& m, const SideOptions& o) {
    for (int i : Each(m.INDEX)) {
        w.Group(112);
        if (m.N0.Integer() <= m.NZ.Integer())
            ZoneLink(w, m.ZONE(i - 1), m.ZONE(i), o.reverseFlow,
                     {.F = "EQL_Eqn132",
                      .T = "EQL_Eqn133",
                      .P = "EQL_Eqn134",
                      .H = "EQL_Eqn135",
                      .Z = "EQL_Eqn136",
                      .AV = "EQL_Eqn137",
                      .TREV = "EQL_Eqn138",
                      .HREV = "EQL_Eqn139",
                      .ZREV = "EQL_Eqn140",
                      .AVREV = "EQL_Eqn141"});
        else
            ZoneLink(w, m.ZONE(i), m.ZONE(i - 1), o.reverseFlow,
                     {.F = "EQL_Eqn142",
                      .T = "EQL_Eqn143",
                      .P = "EQL_Eqn144",
                      .H = "EQL_Eqn145",
                      .Z = "EQL_Eqn146",
                      .AV = "EQL_Eqn147",
                      .TREV = "EQL_Eqn148",
                      .HREV = "EQL_Eqn149",
                      .ZREV = "EQL_Eqn150",
                      .AVREV = "EQL_Eqn151"});
    }
}

// Group 113: each zone but "NZ" takes its share "DP_RATIO" of the stream's drop, the specified one
// with a fixed drop and the drop itself otherwise; zone "NZ" takes the rest through the pressures.
void DropSplit(Walk& w, Stream& m, const SideOptions& o) {
    const bool fixed = o.pressureDrop == kestrel::exchanger::PressureDrop::Fixed;
    for (int i : Each(m.ZONES)) {
        if (i == m.NZ.Integer()) continue;
        w.Group(113);
        if (fixed)
            w.Equation("EQL_Eqn152", m.PDROPR * m.DP_RATIO(i), m.ZONE(i).PDROPR);
        else
            w.Equation("EQL_Eqn153", m.PDROP * m.DP_RATIO(i), m.ZONE(i).PDROP);
    }
}

// Groups 114 to 116: the zone duties, their total, and the product's pressure, the feed's less the
// drop.
void Duties(Walk& w, Stream& m) {
    w.Group(114);
    for (int i : Each(m.ZONES)) w.Equation("EQL_Eqn154", m.Q(i), m.ZONE(i).Q);
    w.Group(115);
    w.Equation("EQL_Eqn155", m.QTOTAL,
               Sigma(
                   m.ZONES, [&](int i) -> auto& { return m.Q(i); }));
    w.Group(116);
    w.Equation("EQL_Eqn156", m.OUT_P_P + (m.PDROP - m.IN_F_P));
}

// ---- the flow and pressure-drop laws (group 117) ----

// The product flow: under reverse flow by the sign of the clipped drop; forward, the share of the
// flow that leaves with the product of zone "NZ" when it draws free water.
void ProductFlow(Walk& w, Stream& m, const SideOptions& o) {
    if (o.reverseFlow) {
        w.If(
            "EQL_If19", m.PDROPC >= 0, [&] { w.Equation("EQL_Eqn159", m.OUT_P_F, m.F * m.IN_F_AV); },
            [&] { w.Equation("EQL_Eqn160", m.IN_F_F, m.F * m.OUT_P_AVREV); });
        return;
    }
    if (!m.DECANT.Logical()) {
        w.Equation("EQL_Eqn163", m.OUT_P_F, m.F * m.IN_F_AV);
        return;
    }
    EQL_ONDRIXSIDE& last = m.ZONE(m.NZ.Integer());
    switch (o.phases) {
        case Phases::LiquidFreeWater: w.Equation("EQL_Eqn161", m.OUT_P_F, (m.F * last.LF1) * m.IN_F_AV); break;
        case Phases::VaporLiquidFreeWater: w.Equation("EQL_Eqn162", m.OUT_P_F, (m.F * (last.VF + last.LF1)) * m.IN_F_AV); break;
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no free water leaves: no product flow
    }
}

// The drop applied and its clipped form: equal under reverse flow in a pressure-driven stream,
// bounded by the flowsheet's limits in a pressure-driven one, and ramped off near the lowest
// pressure otherwise.
void ClippedDrop(Walk& w, Stream& m) {
    if (m.PDRIVEN.Logical()) {
        if ((*m.GLOBALRFLOW).Logical())
            w.Equation("EQL_Eqn164", m.PDROPC, m.PDROP);
        else
            w.Call<EQLProc_PLIMIT>(
                "EQL_Eqn165", kDropLimitSite, 0,
                [&](auto& b) {
                    b.Argument(m.PDROP);
                    b.Argument(*m.DPMIN);
                    b.Argument(*m.DPMAX);
                    b.Argument(m.PDROPC);
                },
                0);
    } else {
        kestrel::common::PressureDropRamp(w, "EQL_Eqn166", kCalculatedDropRampSite, m.PDROPC, m.OUT_P_P, *m.P_MIN, m.PDROP);
    }
}

// The quadratic law of the clipped drop in the flow: C0 times the molar weight, F (|F| + EPS) and
// the molar volume of the inlet. An unflashed feed of version 20 on takes its molar weight from its
// composition and its volume from the feed; otherwise the phases give both.
void DropLaw(Walk& w, Stream& m, const SideOptions& o) {
    auto& eps = *m.EPS;
    auto flow = m.F * (Abs(m.F) + eps);
    if (!o.reverseFlow && o.FeedNotFlashed() && o.blockVersion >= 20) {
        EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
        w.Call<EQLProc_PMOLWEIGHT>(
            "EQL_Eqn167", kInletMolarWeightSite, 0,
            [&](auto& b) {
                b.Argument();
                b.SetDimensionSize(comps.Contents().SetSize());
                for (const char* c : Each(comps)) b.Element(m.Z_IN(c));
                b.Argument(m.MW_IN);
            },
            0, &comps);
        w.Equation("EQL_Eqn168", m.PDROPC, (m.C0 * m.MW_IN) * (flow * m.IN_F_V));
        return;
    }
    switch (o.phases) {
        case Phases::SolidOnly: w.Equation("EQL_Eqn169", m.PDROPC, ((m.C0 * m.MW_IN) * flow) / (m.RHO_IN + eps)); break;
        case Phases::VaporOnly: w.Equation("EQL_Eqn170", m.PDROPC, ((m.C0 * m.MWV_IN) * flow) / (m.RHOV_IN + eps)); break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater: w.Equation("EQL_Eqn171", m.PDROPC, ((m.C0 * m.MWL_IN) * flow) / (m.RHOL_IN + eps)); break;
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::VaporLiquidLiquid:
        case Phases::Other:
            w.Equation("EQL_Eqn172", m.PDROPC,
                       (m.C0 * m.F) * (((Abs(m.F) + eps) * ((m.MWL_IN * m.LF_IN) + (m.MWV_IN * m.VF_IN))) *
                                       ((m.LF_IN / (m.RHOL_IN + eps)) + (m.VF_IN / (m.RHOV_IN + eps)))));
            break;
    }
}

// The inlet liquid of two liquid phases, when the stream evaluates its inlet: its density and molar
// weight from the share "BETA_IN" of the first liquid.
void InletLiquidMixing(Walk& w, Stream& m, const SideOptions& o) {
    if (!o.InletModelRule()) return;
    if (o.phases != Phases::LiquidFreeWater && o.phases != Phases::VaporLiquidFreeWater && o.phases != Phases::VaporLiquidLiquid) return;
    w.Equation("EQL_Eqn173", 1.0, m.RHOL_IN * ((m.BETA_IN / m.RHOL1_IN) + ((1.0 - m.BETA_IN) / m.RHOL2_IN)));
    w.Equation("EQL_Eqn174", m.MWL_IN, (m.BETA_IN * m.MWL1_IN) + ((1.0 - m.BETA_IN) * m.MWL2_IN));
    if (o.phases == Phases::LiquidFreeWater) {
        w.Equation("EQL_Eqn175", m.BETA_IN, m.LF1_IN);
        return;
    }
    w.Equation("EQL_Eqn176", m.LF_IN, m.LF1_IN + m.LF2_IN);
    kestrel::common::Divide(w, "EQL_Eqn177", kInletSplitSite, m.LF1_IN, m.LF_IN, m.BETA_IN);
}

// Group 117: the drop specified (ramped off near the lowest pressure unless under reverse flow in a
// pressure-driven stream), or calculated from the flow.
void FlowLaws(Walk& w, Stream& m, const SideOptions& o) {
    w.Group(117);
    switch (o.pressureDrop) {
        case kestrel::exchanger::PressureDrop::Fixed:
            if (o.reverseFlow)
                w.Equation("EQL_Eqn157", m.PDROP, m.PDROPR);
            else
                kestrel::common::PressureDropRamp(w, "EQL_Eqn158", kSpecifiedDropRampSite, m.PDROPR, m.OUT_P_P, *m.P_MIN, m.PDROP);
            return;
        case kestrel::exchanger::PressureDrop::Calculated: break;
        case kestrel::exchanger::PressureDrop::Other: return;
    }
    ProductFlow(w, m, o);
    ClippedDrop(w, m);
    DropLaw(w, m, o);
    InletLiquidMixing(w, m, o);
}

// ---- the polymer attributes (group 118) ----

struct PolymerNames {
    const char* ZMOM;
    const char* SFLOW;
    const char* SMOM;
};
// The attributes of the inlet model `p` are the stream's.
template <class Model>
void PolymerTies(Walk& w, Stream& m, Model& p, const PolymerNames& n) {
    kestrel::common::MomentTies(w, p, m, {.zeroth = n.ZMOM, .segments = n.SFLOW, .second = n.SMOM});
}

// Group 118: with polymer attributes, the inlet model that exists (not an electrolyte one) and
// every zone carry the stream's.
void PolymerAttributes(Walk& w, Stream& m, const SideOptions& o) {
    if (!m.POLYMERPROP.Logical()) return;
    w.Group(118);
    if (o.Inlet(PropertyModel::Vapour) == 1)
        WithModel(1, m.PVAP_IN, m.EQL_PVAP_IN_SET1,
                  [&](EQL_PROPS_VAPOR& p) { PolymerTies(w, m, p, {.ZMOM = "EQL_Eqn178", .SFLOW = "EQL_Eqn179", .SMOM = "EQL_Eqn180"}); });
    else if (o.Inlet(PropertyModel::Liquid) == 1)
        WithModel(1, m.PLIQ_IN, m.EQL_PLIQ_IN_SET1,
                  [&](EQL_PROPS_LIQUID& p) { PolymerTies(w, m, p, {.ZMOM = "EQL_Eqn181", .SFLOW = "EQL_Eqn182", .SMOM = "EQL_Eqn183"}); });
    else if (o.Inlet(PropertyModel::FreeWaterLiquid) == 1)
        WithModel(1, m.PLIQW_IN, m.EQL_PLIQW_IN_SET1,
                  [&](EQL_PROPS_LWE& p) { PolymerTies(w, m, p, {.ZMOM = "EQL_Eqn184", .SFLOW = "EQL_Eqn185", .SMOM = "EQL_Eqn186"}); });
    else if (o.Inlet(PropertyModel::Flash) == 1)
        WithModel(1, m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1,
                  [&](EQL_PROPS_FLASH2& p) { PolymerTies(w, m, p, {.ZMOM = "EQL_Eqn187", .SFLOW = "EQL_Eqn188", .SMOM = "EQL_Eqn189"}); });
    else if (o.Inlet(PropertyModel::FreeWaterFlash) == 1)
        WithModel(1, m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1,
                  [&](EQL_PROPS_FLASH2W& p) { PolymerTies(w, m, p, {.ZMOM = "EQL_Eqn190", .SFLOW = "EQL_Eqn191", .SMOM = "EQL_Eqn192"}); });
    else if (o.Inlet(PropertyModel::ThreePhaseFlash) == 1)
        WithModel(1, m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1,
                  [&](EQL_PROPS_FLASH3& p) { PolymerTies(w, m, p, {.ZMOM = "EQL_Eqn193", .SFLOW = "EQL_Eqn194", .SMOM = "EQL_Eqn195"}); });
    for (int z : Each(m.ZONES)) {
        EQL_ONDRIXSIDE& zone = m.ZONE(z);
        w.Equation("EQL_Eqn196", zone.ZMOMC, m.ZMOMC);
        for (const char* s : Intersect(zone.SEGMENTS, m.SEGMENTS)) w.Equation("EQL_Eqn197", zone.SFLOWC(s), m.SFLOWC(s));
        w.Equation("EQL_Eqn198", zone.SMOMC, m.SMOMC);
    }
}

}  // namespace

void EQL_ZONDRIXSTREAM::Equations(Walk& w) {
    const SideOptions o = SideOptions::Of(*this);
    SolidInlet(w, *this, o);
    VapourInlet(w, *this, o);
    LiquidInlet(w, *this, o);
    ElectrolyteLiquidInlet(w, *this, o);
    FreeWaterLiquidInlet(w, *this, o);
    FlashInlet(w, *this, o);
    ElectrolyteFlashInlet(w, *this, o);
    FreeWaterFlashInlet(w, *this, o);
    ThreePhaseFlashInlet(w, *this, o);
    InletMixture(w, *this, o);
    FeedToFirstZone(w, *this, o);
    ProductFromLastZone(w, *this, o);
    ZoneChain(w, *this, o);
    DropSplit(w, *this, o);
    Duties(w, *this);
    FlowLaws(w, *this, o);
    PolymerAttributes(w, *this, o);
}
