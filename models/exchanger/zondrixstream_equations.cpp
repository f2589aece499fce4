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
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/exchanger/ondrixside_options.h"
#include "models/exchanger/parts/exchanger_calls.h"
#include "models/exchanger/zondrixstream.h"
#include "procedures/specification.h"

using kestrel::Phases;
using kestrel::exchanger::PropertyModel;
using kestrel::exchanger::SideOptions;
using namespace kestrel::expr;

namespace {

using Stream = EQL_ZONDRIXSTREAM;

// Call sites of the procedure calls.
constexpr int kSpecifiedDropRampSite = 146441096;
constexpr int kDropLimitSite = 146442120;
constexpr int kCalculatedDropRampSite = 146442248;
constexpr int kInletMolarWeightSite = 146442440;
constexpr int kInletSplitSite = 146443528;

// ---- the inlet models (groups 1 to 94): temperature, pressure and composition of the inlet, and
// the inlet enthalpy, phase fractions, densities and molar weights that the flow laws read ----

// "PSOL_IN" (groups 1 to 6).
void SolidInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PSOL_IN, m.EQL_PSOL_IN_SET1, o.Inlet(PropertyModel::Solid) == 1, [&](EQL_PROPS_SOLID& p) {
        Tie tie(w, p, m);
        tie(1, "EQL_Eqn1", p.T, m.TIN);
        tie(2, "EQL_Eqn2", p.P, m.P_IN);
        tie.Each(3, "EQL_Eqn3", p.Z, m.Z_IN);
        tie(4, "EQL_Eqn4", p.HS, m.H_IN);
        tie(5, "EQL_Eqn5", p.RHOS, m.RHO_IN);
        tie(6, "EQL_Eqn6", p.MW, m.MW_IN);
    });
}
// "PVAP_IN" (groups 7 to 12).
void VapourInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PVAP_IN, m.EQL_PVAP_IN_SET1, o.Inlet(PropertyModel::Vapour) == 1, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        tie(7, "EQL_Eqn7", p.T, m.TIN);
        tie(8, "EQL_Eqn8", p.P, m.P_IN);
        tie.Each(9, "EQL_Eqn9", p.Z, m.Z_IN);
        tie(10, "EQL_Eqn10", p.HV, m.H_IN);
        tie(11, "EQL_Eqn11", p.RHOV, m.RHOV_IN);
        tie(12, "EQL_Eqn12", p.MWV, m.MWV_IN);
    });
}
// "PLIQ_IN" (groups 13 to 18).
void LiquidInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PLIQ_IN, m.EQL_PLIQ_IN_SET1, o.Inlet(PropertyModel::Liquid) == 1, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        tie(13, "EQL_Eqn13", p.T, m.TIN);
        tie(14, "EQL_Eqn14", p.P, m.P_IN);
        tie.Each(15, "EQL_Eqn15", p.Z, m.Z_IN);
        tie(16, "EQL_Eqn16", p.HL, m.H_IN);
        tie(17, "EQL_Eqn17", p.RHOL, m.RHOL_IN);
        tie(18, "EQL_Eqn18", p.MWL, m.MWL_IN);
    });
}
// "PELIQ_IN" (groups 19 to 25): the liquid of the true components and the chemistry's generation.
void ElectrolyteLiquidInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PELIQ_IN, m.EQL_PELIQ_IN_SET1, o.Inlet(PropertyModel::ElectrolyteLiquid) == 1, [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(19, "EQL_Eqn19", p.T, m.TIN);
        tie(20, "EQL_Eqn20", p.P, m.P_IN);
        tie.Each(21, "EQL_Eqn21", p.X, m.Z_IN);
        tie(22, "EQL_Eqn22", p.HL, m.H_IN);
        tie(23, "EQL_Eqn23", p.RHOL, m.RHOL_IN);
        tie(24, "EQL_Eqn24", p.MWL, m.MWL_IN);
        tie.Each(25, "EQL_Eqn25", p.GEN, m.GEN);
    });
}
// "PLIQW_IN" (groups 26 to 37): the two liquids and their split.
void FreeWaterLiquidInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PLIQW_IN, m.EQL_PLIQW_IN_SET1, o.Inlet(PropertyModel::FreeWaterLiquid) == 1, [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(26, "EQL_Eqn26", p.T, m.TIN);
        tie(27, "EQL_Eqn27", p.P, m.P_IN);
        tie.Each(28, "EQL_Eqn28", p.X1, m.X1_IN);
        tie.Each(29, "EQL_Eqn29", p.X2, m.X2_IN);
        tie.Each(30, "EQL_Eqn30", p.Z, m.Z_IN);
        tie(31, "EQL_Eqn31", p.H, m.H_IN);
        tie(32, "EQL_Eqn32", p.LF1, m.LF1_IN);
        tie(33, "EQL_Eqn33", p.LF2, m.LF2_IN);
        tie(34, "EQL_Eqn34", p.RHOL1, m.RHOL1_IN);
        tie(35, "EQL_Eqn35", p.MWL1, m.MWL1_IN);
        tie(36, "EQL_Eqn36", p.RHOL2, m.RHOL2_IN);
        tie(37, "EQL_Eqn37", p.MWL2, m.MWL2_IN);
    });
}

// "PFLASH2_IN" (groups 38 to 49).
void FlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1, o.Inlet(PropertyModel::Flash) == 1, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(38, "EQL_Eqn38", p.T, m.TIN);
        tie(39, "EQL_Eqn39", p.P, m.P_IN);
        tie.Each(40, "EQL_Eqn40", p.Y, m.Y_IN);
        tie.Each(41, "EQL_Eqn41", p.X, m.X_IN);
        tie.Each(42, "EQL_Eqn42", p.Z, m.Z_IN);
        tie(43, "EQL_Eqn43", p.H, m.H_IN);
        tie(44, "EQL_Eqn44", p.LF, m.LF_IN);
        tie(45, "EQL_Eqn45", p.VF, m.VF_IN);
        tie(46, "EQL_Eqn46", p.RHOL, m.RHOL_IN);
        tie(47, "EQL_Eqn47", p.MWL, m.MWL_IN);
        tie(48, "EQL_Eqn48", p.RHOV, m.RHOV_IN);
        tie(49, "EQL_Eqn49", p.MWV, m.MWV_IN);
    });
}
// "PEFLASH2_IN" (groups 50 to 62): the flash's ties and the chemistry's generation.
void ElectrolyteFlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PEFLASH2_IN, m.EQL_PEFLASH2_IN_SET1, o.Inlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(50, "EQL_Eqn50", p.T, m.TIN);
        tie(51, "EQL_Eqn51", p.P, m.P_IN);
        tie.Each(52, "EQL_Eqn52", p.Y, m.Y_IN);
        tie.Each(53, "EQL_Eqn53", p.X, m.X_IN);
        tie.Each(54, "EQL_Eqn54", p.Z, m.Z_IN);
        tie(55, "EQL_Eqn55", p.H, m.H_IN);
        tie(56, "EQL_Eqn56", p.LF, m.LF_IN);
        tie(57, "EQL_Eqn57", p.VF, m.VF_IN);
        tie(58, "EQL_Eqn58", p.RHOL, m.RHOL_IN);
        tie(59, "EQL_Eqn59", p.MWL, m.MWL_IN);
        tie(60, "EQL_Eqn60", p.RHOV, m.RHOV_IN);
        tie(61, "EQL_Eqn61", p.MWV, m.MWV_IN);
        tie.Each(62, "EQL_Eqn62", p.GEN, m.GEN);
    });
}

// "PFLASH2W_IN" (groups 63 to 78).
void FreeWaterFlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1, o.Inlet(PropertyModel::FreeWaterFlash) == 1, [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(63, "EQL_Eqn63", p.T, m.TIN);
        tie(64, "EQL_Eqn64", p.P, m.P_IN);
        tie.Each(65, "EQL_Eqn65", p.Y, m.Y_IN);
        tie.Each(66, "EQL_Eqn66", p.X1, m.X1_IN);
        tie.Each(67, "EQL_Eqn67", p.X2, m.X2_IN);
        tie.Each(68, "EQL_Eqn68", p.Z, m.Z_IN);
        tie(69, "EQL_Eqn69", p.H, m.H_IN);
        tie(70, "EQL_Eqn70", p.LF1, m.LF1_IN);
        tie(71, "EQL_Eqn71", p.LF2, m.LF2_IN);
        tie(72, "EQL_Eqn72", p.VF, m.VF_IN);
        tie(73, "EQL_Eqn73", p.RHOL1, m.RHOL1_IN);
        tie(74, "EQL_Eqn74", p.MWL1, m.MWL1_IN);
        tie(75, "EQL_Eqn75", p.RHOL2, m.RHOL2_IN);
        tie(76, "EQL_Eqn76", p.MWL2, m.MWL2_IN);
        tie(77, "EQL_Eqn77", p.RHOV, m.RHOV_IN);
        tie(78, "EQL_Eqn78", p.MWV, m.MWV_IN);
    });
}
// "PFLASH3_IN" (groups 79 to 94).
void ThreePhaseFlashInlet(Walk& w, Stream& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1, o.Inlet(PropertyModel::ThreePhaseFlash) == 1, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(79, "EQL_Eqn79", p.T, m.TIN);
        tie(80, "EQL_Eqn80", p.P, m.P_IN);
        tie.Each(81, "EQL_Eqn81", p.Y, m.Y_IN);
        tie.Each(82, "EQL_Eqn82", p.X1, m.X1_IN);
        tie.Each(83, "EQL_Eqn83", p.X2, m.X2_IN);
        tie.Each(84, "EQL_Eqn84", p.Z, m.Z_IN);
        tie(85, "EQL_Eqn85", p.H, m.H_IN);
        tie(86, "EQL_Eqn86", p.LF1, m.LF1_IN);
        tie(87, "EQL_Eqn87", p.LF2, m.LF2_IN);
        tie(88, "EQL_Eqn88", p.VF, m.VF_IN);
        tie(89, "EQL_Eqn89", p.RHOL1, m.RHOL1_IN);
        tie(90, "EQL_Eqn90", p.MWL1, m.MWL1_IN);
        tie(91, "EQL_Eqn91", p.RHOL2, m.RHOL2_IN);
        tie(92, "EQL_Eqn92", p.MWL2, m.MWL2_IN);
        tie(93, "EQL_Eqn93", p.RHOV, m.RHOV_IN);
        tie(94, "EQL_Eqn94", p.MWV, m.MWV_IN);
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
    Tie tie(w, m, first);
    tie(96, "EQL_Eqn104", m.IN_F_F, first.IN_F_F);
    tie(97, "EQL_Eqn105", m.IN_F_T, first.IN_F_T);
    tie(98, "EQL_Eqn106", m.IN_F_P, first.IN_F_P);
    tie(99, "EQL_Eqn107", m.IN_F_H, first.IN_F_H);
    tie.Each(100, "EQL_Eqn108", m.IN_F_Z, first.IN_F_Z);
    tie(101, "EQL_Eqn109", m.IN_F_AV, first.IN_F_AV);
    if (!o.reverseFlow) return;
    tie(102, "EQL_Eqn110", m.IN_F_TREV, first.IN_F_TREV);
    tie(102, "EQL_Eqn111", m.IN_F_HREV, first.IN_F_HREV);
    tie.Each(102, "EQL_Eqn112", m.IN_F_ZREV, first.IN_F_ZREV);
    tie(102, "EQL_Eqn113", m.IN_F_AVREV, first.IN_F_AVREV);
}

// Groups 103 to 111: the product taken from zone "NZ" (its reverse-flow twins under reverse flow),
// and the free-water draw when the stream decants.
void ProductFromLastZone(Walk& w, Stream& m, const SideOptions& o) {
    EQL_ONDRIXSIDE& last = m.ZONE(m.NZ.Integer());
    Tie tie(w, m, last);
    tie(103, "EQL_Eqn114", m.OUT_P_F, last.OUT_P_F);
    tie(104, "EQL_Eqn115", m.OUT_P_T, last.OUT_P_T);
    tie(105, "EQL_Eqn116", m.OUT_P_P, last.OUT_P_P);
    tie(106, "EQL_Eqn117", m.OUT_P_H, last.OUT_P_H);
    tie.Each(107, "EQL_Eqn118", m.OUT_P_Z, last.OUT_P_Z);
    tie(108, "EQL_Eqn119", m.OUT_P_AV, last.OUT_P_AV);
    tie(109, "EQL_Eqn120", m.OUT_P_V, last.OUT_P_V);
    if (o.reverseFlow) {
        tie(110, "EQL_Eqn121", m.OUT_P_TREV, last.OUT_P_TREV);
        tie(110, "EQL_Eqn122", m.OUT_P_HREV, last.OUT_P_HREV);
        tie.Each(110, "EQL_Eqn123", m.OUT_P_ZREV, last.OUT_P_ZREV);
        tie(110, "EQL_Eqn124", m.OUT_P_AVREV, last.OUT_P_AVREV);
    }
    if (!m.DECANT.Logical()) return;
    tie(111, "EQL_Eqn125", m.OUT_WD_F, last.OUT_WD_F);
    tie(111, "EQL_Eqn126", m.OUT_WD_T, last.OUT_WD_T);
    tie(111, "EQL_Eqn127", m.OUT_WD_P, last.OUT_WD_P);
    tie(111, "EQL_Eqn128", m.OUT_WD_H, last.OUT_WD_H);
    tie.Each(111, "EQL_Eqn129", m.OUT_WD_Z, last.OUT_WD_Z);
    tie(111, "EQL_Eqn130", m.OUT_WD_AV, last.OUT_WD_AV);
    tie(111, "EQL_Eqn131", m.OUT_WD_V, last.OUT_WD_V);
}

// ---- the chain, the split of the drop and the duties (groups 112 to 116) ----

// Group 112: every zone of "INDEX" joined to the zone below it, in the direction of flow from "N0"
// to "NZ": the product of the zone upstream is the feed of the zone downstream, and their
// reverse-flow twins under reverse flow.
void ZoneChain(Walk& w, Stream& m, const SideOptions& o) {
    for (int i : Each(m.INDEX)) {
        if (m.N0.Integer() <= m.NZ.Integer()) {
            EQL_ONDRIXSIDE& up = m.ZONE(i - 1);
            EQL_ONDRIXSIDE& down = m.ZONE(i);
            Tie tie(w, up, down);
            tie(112, "EQL_Eqn132", up.OUT_P_F, down.IN_F_F);
            tie(112, "EQL_Eqn133", up.OUT_P_T, down.IN_F_T);
            tie(112, "EQL_Eqn134", up.OUT_P_P, down.IN_F_P);
            tie(112, "EQL_Eqn135", up.OUT_P_H, down.IN_F_H);
            tie.Each(112, "EQL_Eqn136", up.OUT_P_Z, down.IN_F_Z);
            tie(112, "EQL_Eqn137", up.OUT_P_AV, down.IN_F_AV);
            if (!o.reverseFlow) continue;
            tie(112, "EQL_Eqn138", up.OUT_P_TREV, down.IN_F_TREV);
            tie(112, "EQL_Eqn139", up.OUT_P_HREV, down.IN_F_HREV);
            tie.Each(112, "EQL_Eqn140", up.OUT_P_ZREV, down.IN_F_ZREV);
            tie(112, "EQL_Eqn141", up.OUT_P_AVREV, down.IN_F_AVREV);
        } else {
            EQL_ONDRIXSIDE& up = m.ZONE(i);
            EQL_ONDRIXSIDE& down = m.ZONE(i - 1);
            Tie tie(w, up, down);
            tie(112, "EQL_Eqn142", up.OUT_P_F, down.IN_F_F);
            tie(112, "EQL_Eqn143", up.OUT_P_T, down.IN_F_T);
            tie(112, "EQL_Eqn144", up.OUT_P_P, down.IN_F_P);
            tie(112, "EQL_Eqn145", up.OUT_P_H, down.IN_F_H);
            tie.Each(112, "EQL_Eqn146", up.OUT_P_Z, down.IN_F_Z);
            tie(112, "EQL_Eqn147", up.OUT_P_AV, down.IN_F_AV);
            if (!o.reverseFlow) continue;
            tie(112, "EQL_Eqn148", up.OUT_P_TREV, down.IN_F_TREV);
            tie(112, "EQL_Eqn149", up.OUT_P_HREV, down.IN_F_HREV);
            tie.Each(112, "EQL_Eqn150", up.OUT_P_ZREV, down.IN_F_ZREV);
            tie(112, "EQL_Eqn151", up.OUT_P_AVREV, down.IN_F_AVREV);
        }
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
    w.Equation("EQL_Eqn155", m.QTOTAL, Sigma(m.ZONES, m.Q));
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
    switch (o.decanted) {
        case kestrel::common::DecantedProduct::FirstLiquid: w.Equation("EQL_Eqn161", m.OUT_P_F, (m.F * last.LF1) * m.IN_F_AV); break;
        case kestrel::common::DecantedProduct::VapourAndFirstLiquid:
            w.Equation("EQL_Eqn162", m.OUT_P_F, (m.F * (last.VF + last.LF1)) * m.IN_F_AV);
            break;
        case kestrel::common::DecantedProduct::Other: break;  // no free water leaves: no product flow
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
            kestrel::exchanger::DropWithinLimits(w, m, "EQL_Eqn165", kDropLimitSite);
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
        kestrel::exchanger::InletMolarWeight(w, m, "EQL_Eqn167", kInletMolarWeightSite);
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

// Group 118: with polymer attributes, the inlet model that exists (not an electrolyte one) and
// every zone carry the stream's.
void PolymerAttributes(Walk& w, Stream& m, const SideOptions& o) {
    if (!m.POLYMERPROP.Logical()) return;
    if (o.Inlet(PropertyModel::Vapour) == 1)
        kestrel::WithElement1(m.PVAP_IN, m.EQL_PVAP_IN_SET1, 1 == 1, [&](EQL_PROPS_VAPOR& p) {
            Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
            tie(118, "EQL_Eqn178", p.ZMOM, m.ZMOMC);
            tie.Each(118, "EQL_Eqn179", p.SFLOW, m.SFLOWC);
            tie(118, "EQL_Eqn180", p.SMOM, m.SMOMC);
        });
    else if (o.Inlet(PropertyModel::Liquid) == 1)
        kestrel::WithElement1(m.PLIQ_IN, m.EQL_PLIQ_IN_SET1, 1 == 1, [&](EQL_PROPS_LIQUID& p) {
            Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
            tie(118, "EQL_Eqn181", p.ZMOM, m.ZMOMC);
            tie.Each(118, "EQL_Eqn182", p.SFLOW, m.SFLOWC);
            tie(118, "EQL_Eqn183", p.SMOM, m.SMOMC);
        });
    else if (o.Inlet(PropertyModel::FreeWaterLiquid) == 1)
        kestrel::WithElement1(m.PLIQW_IN, m.EQL_PLIQW_IN_SET1, 1 == 1, [&](EQL_PROPS_LWE& p) {
            Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
            tie(118, "EQL_Eqn184", p.ZMOM, m.ZMOMC);
            tie.Each(118, "EQL_Eqn185", p.SFLOW, m.SFLOWC);
            tie(118, "EQL_Eqn186", p.SMOM, m.SMOMC);
        });
    else if (o.Inlet(PropertyModel::Flash) == 1)
        kestrel::WithElement1(m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1, 1 == 1, [&](EQL_PROPS_FLASH2& p) {
            Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
            tie(118, "EQL_Eqn187", p.ZMOM, m.ZMOMC);
            tie.Each(118, "EQL_Eqn188", p.SFLOW, m.SFLOWC);
            tie(118, "EQL_Eqn189", p.SMOM, m.SMOMC);
        });
    else if (o.Inlet(PropertyModel::FreeWaterFlash) == 1)
        kestrel::WithElement1(m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1, 1 == 1, [&](EQL_PROPS_FLASH2W& p) {
            Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
            tie(118, "EQL_Eqn190", p.ZMOM, m.ZMOMC);
            tie.Each(118, "EQL_Eqn191", p.SFLOW, m.SFLOWC);
            tie(118, "EQL_Eqn192", p.SMOM, m.SMOMC);
        });
    else if (o.Inlet(PropertyModel::ThreePhaseFlash) == 1)
        kestrel::WithElement1(m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1, 1 == 1, [&](EQL_PROPS_FLASH3& p) {
            Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
            tie(118, "EQL_Eqn193", p.ZMOM, m.ZMOMC);
            tie.Each(118, "EQL_Eqn194", p.SFLOW, m.SFLOWC);
            tie(118, "EQL_Eqn195", p.SMOM, m.SMOMC);
        });
    for (int z : Each(m.ZONES)) {
        EQL_ONDRIXSIDE& zone = m.ZONE(z);
        Tie tie(w, Intersect(zone.SEGMENTS, m.SEGMENTS));
        tie(118, "EQL_Eqn196", zone.ZMOMC, m.ZMOMC);
        tie.Each(118, "EQL_Eqn197", zone.SFLOWC, m.SFLOWC);
        tie(118, "EQL_Eqn198", zone.SMOMC, m.SMOMC);
    }
}

}  // namespace

void EQL_ZONDRIXSTREAM::Equations(Walk& w) {
    kestrel::exchanger::ZoneEnds::Of(*this);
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
