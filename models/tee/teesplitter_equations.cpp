// The equations of the tee splitter, in the order both passes walk them (groups 1 to 108): the
// property models' ties, the balances and the split, the mixture properties, the flows, pressures and
// leg hydraulics, and the polymer attributes.
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/tee/parts/tee_options.h"
#include "models/tee/teesplitter.h"

using kestrel::tee::ChooseTeePhases;
using kestrel::tee::TeePhases;
using namespace kestrel::expr;

namespace {

using Splitter = EQL_TEESPLITTER;

// The components both of the property model's list and of the splitter's, in the order of the first.
StringRange Common(EQL_COMPONENTLISTNAME& model, EQL_COMPONENTLISTNAME& splitter) { return Intersect(model, splitter); }

// ---- the property models of the straight line and the leg (groups 1 to 76) ----

// The straight line's property model at the splitter's temperature, the straight product's pressure
// and the mixture's composition and enthalpy; its phase results are the splitter's phase variables.
void StraightLineProperties(Walk& w, Splitter& m, TeePhases phases) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, phases == TeePhases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        w.Group(1);
        w.Equation("EQL_Eqn1", p.HV, m.H);
        w.Group(2);
        w.Equation("EQL_Eqn2", p.P, m.OUT_P.P);
        w.Group(3);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn3", p.Z(c), m.Z(c));
        w.Group(4);
        w.Equation("EQL_Eqn4", p.T, m.T);
        w.Group(5);
        w.Equation("EQL_Eqn5", p.RHOV, m.RHOV);
        w.Group(6);
        w.Equation("EQL_Eqn6", p.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, phases == TeePhases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        w.Group(7);
        w.Equation("EQL_Eqn7", p.HL, m.H);
        w.Group(8);
        w.Equation("EQL_Eqn8", p.P, m.OUT_P.P);
        w.Group(9);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn9", p.Z(c), m.Z(c));
        w.Group(10);
        w.Equation("EQL_Eqn10", p.T, m.T);
        w.Group(11);
        w.Equation("EQL_Eqn11", p.RHOL, m.RHOL);
        w.Group(12);
        w.Equation("EQL_Eqn12", p.MWL, m.MWL);
    });
    kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, phases == TeePhases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        w.Group(13);
        w.Equation("EQL_Eqn13", p.H, m.H);
        w.Group(14);
        w.Equation("EQL_Eqn14", p.P, m.OUT_P.P);
        w.Group(15);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn15", p.Z(c), m.Z(c));
        w.Group(16);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn16", p.X(c), m.X(c));
        w.Group(17);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn17", p.Y(c), m.Y(c));
        w.Group(18);
        w.Equation("EQL_Eqn18", p.LF, m.LF);
        w.Group(19);
        w.Equation("EQL_Eqn19", p.VF, m.VF);
        w.Group(20);
        w.Equation("EQL_Eqn20", p.T, m.T);
        w.Group(21);
        w.Equation("EQL_Eqn21", p.HL, m.HL);
        w.Group(22);
        w.Equation("EQL_Eqn22", p.RHOL, m.RHOL);
        w.Group(23);
        w.Equation("EQL_Eqn23", p.MWL, m.MWL);
        w.Group(24);
        w.Equation("EQL_Eqn24", p.HV, m.HV);
        w.Group(25);
        w.Equation("EQL_Eqn25", p.RHOV, m.RHOV);
        w.Group(26);
        w.Equation("EQL_Eqn26", p.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, phases == TeePhases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        w.Group(27);
        w.Equation("EQL_Eqn27", p.H, m.H);
        w.Group(28);
        w.Equation("EQL_Eqn28", p.P, m.OUT_P.P);
        w.Group(29);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn29", p.Z(c), m.Z(c));
        w.Group(30);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn30", p.X1(c), m.X1(c));
        w.Group(31);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn31", p.X2(c), m.X2(c));
        w.Group(32);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn32", p.Y(c), m.Y(c));
        w.Group(33);
        w.Equation("EQL_Eqn33", p.LF1, m.LF1);
        w.Group(34);
        w.Equation("EQL_Eqn34", p.LF2, m.LF2);
        w.Group(35);
        w.Equation("EQL_Eqn35", p.VF, m.VF);
        w.Group(36);
        w.Equation("EQL_Eqn36", p.T, m.T);
        w.Group(37);
        w.Equation("EQL_Eqn37", p.HL1, m.HL1);
        w.Group(38);
        w.Equation("EQL_Eqn38", p.HL2, m.HL2);
        w.Group(39);
        w.Equation("EQL_Eqn39", p.RHOL1, m.RHOL1);
        w.Group(40);
        w.Equation("EQL_Eqn40", p.RHOL2, m.RHOL2);
        w.Group(41);
        w.Equation("EQL_Eqn41", p.MWL1, m.MWL1);
        w.Group(42);
        w.Equation("EQL_Eqn42", p.MWL2, m.MWL2);
        w.Group(43);
        w.Equation("EQL_Eqn43", p.HV, m.HV);
        w.Group(44);
        w.Equation("EQL_Eqn44", p.RHOV, m.RHOV);
        w.Group(45);
        w.Equation("EQL_Eqn45", p.MWV, m.MWV);
    });
}

// The leg's property model at the leg product's pressure and the leg stream's composition and
// enthalpy; its temperature is its own.
void LegProperties(Walk& w, Splitter& m, TeePhases phases) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    kestrel::WithElement1(m.PVAPLEG, m.EQL_PVAPLEG_SET1, phases == TeePhases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        w.Group(46);
        w.Equation("EQL_Eqn46", p.HV, m.HLEG);
        w.Group(47);
        w.Equation("EQL_Eqn47", p.P, m.OUT_LEG.P);
        w.Group(48);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn48", p.Z(c), m.ZLEG(c));
        w.Group(49);
        w.Equation("EQL_Eqn49", p.RHOV, m.RHOV_LEG);
        w.Group(50);
        w.Equation("EQL_Eqn50", p.MWV, m.MWV_LEG);
    });
    kestrel::WithElement1(m.PLIQLEG, m.EQL_PLIQLEG_SET1, phases == TeePhases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        w.Group(51);
        w.Equation("EQL_Eqn51", p.HL, m.HLEG);
        w.Group(52);
        w.Equation("EQL_Eqn52", p.P, m.OUT_LEG.P);
        w.Group(53);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn53", p.Z(c), m.ZLEG(c));
        w.Group(54);
        w.Equation("EQL_Eqn54", p.RHOL, m.RHOL_LEG);
        w.Group(55);
        w.Equation("EQL_Eqn55", p.MWL, m.MWL_LEG);
    });
    kestrel::WithElement1(m.PFLASH2LEG, m.EQL_PFLASH2LEG_SET1, phases == TeePhases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        w.Group(56);
        w.Equation("EQL_Eqn56", p.H, m.HLEG);
        w.Group(57);
        w.Equation("EQL_Eqn57", p.P, m.OUT_LEG.P);
        w.Group(58);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn58", p.Z(c), m.ZLEG(c));
        w.Group(59);
        w.Equation("EQL_Eqn59", p.LF, m.LF_LEG);
        w.Group(60);
        w.Equation("EQL_Eqn60", p.VF, m.VF_LEG);
        w.Group(61);
        w.Equation("EQL_Eqn61", p.RHOL, m.RHOL_LEG);
        w.Group(62);
        w.Equation("EQL_Eqn62", p.RHOV, m.RHOV_LEG);
        w.Group(63);
        w.Equation("EQL_Eqn63", p.MWL, m.MWL_LEG);
        w.Group(64);
        w.Equation("EQL_Eqn64", p.MWV, m.MWV_LEG);
    });
    kestrel::WithElement1(m.PFLASH3LEG, m.EQL_PFLASH3LEG_SET1, phases == TeePhases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        w.Group(65);
        w.Equation("EQL_Eqn65", p.H, m.HLEG);
        w.Group(66);
        w.Equation("EQL_Eqn66", p.P, m.OUT_LEG.P);
        w.Group(67);
        for (const char* c : Common(*p.ComponentList(), comps)) w.Equation("EQL_Eqn67", p.Z(c), m.ZLEG(c));
        w.Group(68);
        w.Equation("EQL_Eqn68", p.LF1, m.LF1_LEG);
        w.Group(69);
        w.Equation("EQL_Eqn69", p.LF2, m.LF2_LEG);
        w.Group(70);
        w.Equation("EQL_Eqn70", p.VF, m.VF_LEG);
        w.Group(71);
        w.Equation("EQL_Eqn71", p.RHOL1, m.RHOL1_LEG);
        w.Group(72);
        w.Equation("EQL_Eqn72", p.RHOL2, m.RHOL2_LEG);
        w.Group(73);
        w.Equation("EQL_Eqn73", p.RHOV, m.RHOV_LEG);
        w.Group(74);
        w.Equation("EQL_Eqn74", p.MWL1, m.MWL1_LEG);
        w.Group(75);
        w.Equation("EQL_Eqn75", p.MWL2, m.MWL2_LEG);
        w.Group(76);
        w.Equation("EQL_Eqn76", p.MWV, m.MWV_LEG);
    });
}

// ---- balances, split and energy (groups 77 to 81) ----

// The weights of the streams at the junction in reverse-flow mode: the flow that enters through
// each, never below EPS / NS. The products' weights are written as minus the flow they take out,
// min(-EPS / NS, F); a new expression at each use.
auto FeedWeight(Splitter& m) { return Max(*m.EPS / m.NS, m.IN_F.F); }
auto ProductOutflow(Splitter& m, EQL_MATERIALPORTRPREV& product) { return Min(-(*m.EPS / m.NS), product.F); }
auto WeightSum(Splitter& m) { return (FeedWeight(m) - ProductOutflow(m, m.OUT_P)) - ProductOutflow(m, m.OUT_LEG); }

// The sum of the two split fractions.
auto SplitSum(Splitter& m) {
    return Sigma(
        Strings(kestrel::tee::Products()), [&](const char* s) -> auto& { return m.SF(s); });
}

// In reverse-flow mode the junction is the flow-weighted mean of what enters it, handed to every
// stream that leaves; in forward mode the feed is split by the fractions and both products carry
// its values.
void Balances(Walk& w, Splitter& m, kestrel::tee::FlowMode mode) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool reverse = mode == kestrel::tee::FlowMode::Reverse;
    w.Group(77);
    if (reverse) {
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn77", m.Z(c) * WeightSum(m) + (ProductOutflow(m, m.OUT_LEG) * m.OUT_LEG.ZREV(c) +
                                                             (ProductOutflow(m, m.OUT_P) * m.OUT_P.ZREV(c) - FeedWeight(m) * m.IN_F.Z(c))));
        w.Equation("overallbal", m.IN_F.F, m.OUT_P.F + m.OUT_LEG.F);
        for (const char* c : Common(*m.OUT_P.ComponentList(), comps)) w.Equation("outPz", m.OUT_P.Z(c), m.Z(c));
        for (const char* c : Common(*m.IN_F.ComponentList(), comps)) w.Equation("inFzrev", m.IN_F.ZREV(c), m.Z(c));
        for (const char* c : Common(*m.OUT_LEG.ComponentList(), comps)) w.Equation("OutLegz", m.OUT_LEG.Z(c), m.Z(c));
    } else {
        w.Equation("Fineq", m.F_IN, m.IN_F.F);
        for (const char* c : Each(comps)) w.Equation("zineq", m.Z_IN(c), m.IN_F.Z(c));
        if (m.PDRIVEN.Logical()) {
            w.Equation("sfPPD", m.OUT_P.F * SplitSum(m), m.SF("PRODUCT") * m.F_IN);
            w.Equation("sflegPD", m.OUT_LEG.F * SplitSum(m), m.SF("LEG") * m.F_IN);
        } else {
            w.Equation("sfPFD", m.OUT_P.F, m.SF("PRODUCT") * m.F_IN);
            w.Equation("sflegFD", m.OUT_LEG.F, m.SF("LEG") * m.F_IN);
        }
        w.Equation("sigmasf", -1.0 + SplitSum(m));
        for (const char* c : Each(comps)) w.Equation("zin", m.Z(c), m.Z_IN(c));
        for (const char* c : Common(*m.OUT_P.ComponentList(), comps)) w.Equation("outPzin", m.OUT_P.Z(c), m.Z_IN(c));
        for (const char* c : Common(*m.OUT_LEG.ComponentList(), comps)) w.Equation("outlegzin", m.OUT_LEG.Z(c), m.Z_IN(c));
    }
    w.Group(78);
    if (reverse) {
        w.Equation("meanh", m.H * WeightSum(m) + (ProductOutflow(m, m.OUT_LEG) * m.OUT_LEG.HREV +
                                                  (ProductOutflow(m, m.OUT_P) * m.OUT_P.HREV - FeedWeight(m) * m.IN_F.H)));
        w.Equation("OUthPD", m.OUT_P.H, m.H);
        w.Equation("OutlegPD", m.OUT_LEG.H, m.H);
        w.Equation("InfhrevPD", m.IN_F.HREV, m.H);
    } else {
        w.Equation("hinFD", m.H_IN, m.IN_F.H);
        w.Equation("hinFD2", m.H_IN, m.H);
        w.Equation("outPh", m.OUT_P.H, m.H_IN);
        w.Equation("outlegH", m.OUT_LEG.H, m.H_IN);
    }
    // The availability: in reverse-flow mode the largest that enters, whatever the directions.
    w.Group(79);
    if (reverse) {
        w.Equation("InAvPD", m.IN_F_AV, m.IN_F.AV);
        w.Equation("OutPAvrevPD", m.OUT_P_AVREV, m.OUT_P.AVREV);
        w.Equation("OutlegAvrevPD", m.OUT_LEG_AVREV, m.OUT_LEG.AVREV);
        w.Equation("AvPD", m.AV, Max(Max(m.IN_F_AV, m.OUT_P_AVREV), m.OUT_LEG_AVREV));
        w.Equation("InAvrevPD", m.IN_F.AVREV, m.AV);
        w.Equation("OutPAvPD", m.OUT_P.AV, m.AV);
        w.Equation("OutlegAvPD", m.OUT_LEG.AV, m.AV);
    } else {
        w.Equation("OutPAvFD", m.OUT_P.AV, m.IN_F.AV);
        w.Equation("OutlegAvFD", m.OUT_LEG.AV, m.IN_F.AV);
    }
    w.Group(80);
    w.Equation("OutPslip", -1.0 + m.OUT_P.SLIP);
    w.Group(81);
    w.Equation("Outlegslip", -1.0 + m.OUT_LEG.SLIP);
}

// ---- mixture properties of the straight line and the leg (groups 82 and 83) ----

// The mixture's molar weight and molar density from its phases (the density as the phases' molar
// volumes, multiplied through by the mixture density; the phase densities divide unguarded), and
// each liquid's mass density.
void MixtureProperties(Walk& w, Splitter& m, TeePhases phases) {
    w.Group(82);
    switch (phases) {
        case TeePhases::VaporOnly:
            w.Equation("MwVeq", m.MW, m.MWV);
            w.Equation("RhoVeq", m.RHO, m.RHOV);
            break;
        case TeePhases::LiquidOnly:
            w.Equation("MwLeq", m.MW, m.MWL);
            w.Equation("RhoLeq", m.RHO, m.RHOL);
            w.Equation("RhomlLeq", m.RHOML, m.RHOL * m.MWL);
            break;
        case TeePhases::VaporLiquid:
            w.Equation("RhoVLeq", 1.0, m.RHO * (m.LF / m.RHOL + m.VF / m.RHOV));
            w.Equation("MwVLeq", m.MW, m.LF * m.MWL + m.VF * m.MWV);
            w.Equation("RhomlVLeq", m.RHOML, m.RHOL * m.MWL);
            break;
        case TeePhases::VaporLiquidLiquid:
            w.Equation("RhoVLLeq", 1.0, m.RHO * ((m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2) + m.VF / m.RHOV));
            w.Equation("MwVLLeq", m.MW, (m.LF1 * m.MWL1 + m.LF2 * m.MWL2) + m.VF * m.MWV);
            w.Equation("Rhoml1VLLeq", m.RHOML1, m.RHOL1 * m.MWL1);
            w.Equation("Rhoml2VLLeq", m.RHOML2, m.RHOL2 * m.MWL2);
            break;
        case TeePhases::Other: break;
    }
    w.Group(83);
    switch (phases) {
        case TeePhases::VaporOnly:
            w.Equation("MwlegVeq", m.MW_LEG, m.MWV_LEG);
            w.Equation("RholegVeq", m.RHO_LEG, m.RHOV_LEG);
            break;
        case TeePhases::LiquidOnly:
            w.Equation("MwlegLeq", m.MW_LEG, m.MWL_LEG);
            w.Equation("RholegLeq", m.RHO_LEG, m.RHOL_LEG);
            w.Equation("RhomllegLeq", m.RHOML_LEG, m.RHOL_LEG * m.MWL_LEG);
            break;
        case TeePhases::VaporLiquid:
            w.Equation("RHolegVLeq", 1.0, m.RHO_LEG * (m.LF_LEG / m.RHOL_LEG + m.VF_LEG / m.RHOV_LEG));
            w.Equation("MwlegVLeq", m.MW_LEG, m.LF_LEG * m.MWL_LEG + m.VF_LEG * m.MWV_LEG);
            w.Equation("RhomllegVLeq", m.RHOML_LEG, m.RHOL_LEG * m.MWL_LEG);
            break;
        case TeePhases::VaporLiquidLiquid:
            w.Equation("RholegVLLeq", 1.0, m.RHO_LEG * ((m.LF1_LEG / m.RHOL1_LEG + m.LF2_LEG / m.RHOL2_LEG) + m.VF_LEG / m.RHOV_LEG));
            w.Equation("MwlegVLLeq", m.MW_LEG, (m.LF1_LEG * m.MWL1_LEG + m.LF2_LEG * m.MWL2_LEG) + m.VF_LEG * m.MWV_LEG);
            w.Equation("Rhoml1legVLLeq", m.RHOML1_LEG, m.RHOL1_LEG * m.MWL1_LEG);
            w.Equation("Rhoml2legVLLeq", m.RHOML2_LEG, m.RHOL2_LEG * m.MWL2_LEG);
            break;
        case TeePhases::Other: break;
    }
}

// ---- flows, pressures and leg hydraulics (groups 84 to 107) ----

// The call site of the leg's pressure-drop ramp.
constexpr int kDropRampSite = 261591352;

// The mole-fraction-weighted standard liquid molar volume of the mixture.
auto StandardVolume(Splitter& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    return Sigma(comps, [&](const char* c) { return m.Z(c) * m.VLSTDC(c); }) / Sigma(
                                                                                   comps, [&](const char* c) -> auto& { return m.Z(c); });
}

// Both products leave with the tee's state; the straight line takes no loss, the leg loses a number
// of velocity heads of the fluid that flows in it: forward, the tee's fluid with "KHEAD"; in
// reverse-flow mode, by the sign of the leg flow at run time, the fluid coming back from the leg
// with "KHEADREV".
void Hydraulics(Walk& w, Splitter& m, kestrel::tee::FlowMode mode) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool reverse = mode == kestrel::tee::FlowMode::Reverse;
    w.Group(84);
    w.Equation("OutPFvol", m.OUT_P.F, m.FVOL("PRODUCT") * m.RHO);
    w.Group(85);
    w.Equation("OutlegFvol", m.OUT_LEG.F, m.FVOL("LEG") * m.RHO);
    w.Group(86);
    w.Equation("OutPFout", m.OUT_P.F, m.FOUT("PRODUCT"));
    w.Group(87);
    w.Equation("OutlegFout", m.OUT_LEG.F, m.FOUT("LEG"));
    w.Group(88);
    w.Equation("OutPFmass", m.OUT_P.F * m.MW, m.FMASS("PRODUCT"));
    w.Group(89);
    w.Equation("OutlefFmass", m.OUT_LEG.F * m.MW, m.FMASS("LEG"));
    w.Group(90);
    w.Equation("FvlPFmass", m.FVLSTD("product"), m.FOUT("product") * StandardVolume(m));
    w.Group(91);
    w.Equation("FvllegFmass", m.FVLSTD("leg"), m.FOUT("leg") * StandardVolume(m));
    w.Group(92);
    w.Equation("FvlPRho", m.FVLSTD("PRODUCT") * m.RHOML_STD("PRODUCT"), m.FMASS("PRODUCT"));
    w.Group(93);
    w.Equation("FvllegRho", m.FVLSTD("LEG") * m.RHOML_STD("LEG"), m.FMASS("LEG"));
    w.Group(94);
    w.Equation("InFP", m.IN_F.P, m.P_IN);
    w.Group(95);
    w.Equation("OutPP", m.OUT_P.P, m.P);
    w.Group(96);
    w.Equation("OutlegP", m.OUT_LEG.P + (m.P_DROP - m.P_IN));
    w.Group(97);
    w.Equation("Pin", m.P, m.P_IN);
    w.Group(98);
    if (reverse) {
        w.If(
            "EQL_If20", m.OUT_LEG.F >= 0,
            [&] {
                w.Equation("Khforw", m.KH, m.KHEAD);
                for (const char* c : Common(comps, *m.OUT_LEG.ComponentList())) w.Equation("EQL_Eqn150", m.ZLEG(c), m.OUT_LEG.Z(c));
                w.Equation("EQL_Eqn151", m.HLEG, m.OUT_LEG.H);
            },
            [&] {
                w.Equation("Khrev", m.KH, m.KHEADREV);
                for (const char* c : Common(comps, *m.OUT_LEG.ComponentList())) w.Equation("EQL_Eqn153", m.ZLEG(c), m.OUT_LEG.ZREV(c));
                w.Equation("EQL_Eqn154", m.HLEG, m.OUT_LEG.HREV);
            });
    } else {
        w.Equation("khflow", m.KH, m.KHEAD);
        for (const char* c : Common(comps, *m.OUT_LEG.ComponentList())) w.Equation("EQL_Eqn156", m.ZLEG(c), m.OUT_LEG.Z(c));
        w.Equation("EQL_Eqn157", m.HLEG, m.OUT_LEG.H);
    }
    w.Group(99);
    w.Equation("Area", m.A, 0.25 * (*m.PI * Sqr(m.DIAM)));
    w.Group(100);
    w.Equation("Vel_eq", m.OUT_LEG.F, (m.VEL * m.A) * (m.RHO_LEG * *m.UCF1));
    // KH velocity heads of the leg fluid's kinetic pressure, with the sign of the velocity.
    w.Group(101);
    w.Equation("Pdrop_corr", 2 * m.P_DROPC, (m.RHO_LEG * m.MW_LEG) * ((m.KH * m.VEL) * ((Abs(m.VEL) + *m.EPS) * *m.UCF8)));
    w.Group(102);
    if (reverse)
        w.Equation("PdropC", m.P_DROP, m.P_DROPC);
    else
        kestrel::common::PressureDropRamp(w, "Pdropramp", kDropRampSite, m.P_DROPC, m.P, *m.P_MIN, m.P_DROP);
    w.Group(103);
    w.Equation("outPT", m.OUT_P.T, m.T);
    w.Group(104);
    w.Equation("OutlegT", m.OUT_LEG.T, m.T);
    if (reverse) {
        w.Group(105);
        w.Equation("InFTrev", m.IN_F.TREV, m.T);
    }
    w.Group(106);
    w.Equation("OutPvol", 1.0, m.OUT_P.V * m.RHO);
    w.Group(107);
    w.Equation("OutlegVol", 1.0, m.OUT_LEG.V * m.RHO);
}

// ---- polymer and catalyst attributes (group 108) ----

// The elements of a copy of `a` that `b` also holds, in the order of `a`.
IntegerRange CommonSites(EQL_INTEGERSET& a, EQL_INTEGERSET& b) {
    ZQValue both = a.Contents();
    both *= b.Contents();
    return Integers(both);
}

// A scaled moment names its attribute in the attribute set and in the scales' set: a feed with
// polymer whose selection lacks it has no equation for the moment, and is refused.
void RequireScaled(Splitter& m, EQL_STRINGSET& attributes, const char* attribute) {
    if (!In(attribute, attributes.Contents()) || !In(attribute, m.POLSCALESET.Contents()))
        eqx::Raise({"'", m.Path(), "': the feed carries polymer but the attribute \"", attribute, "\" is not among the selected ",
                    attributes.Name(), " and scaled attributes; the scaled moment needs it"});
}

// The catalyst attributes of the feed handed to a product.
struct CatalystNames {
    const char* sites;    // the per-site attributes
    const char* scalars;  // the scalar attributes
};
void ProductCatalyst(Walk& w, Splitter& m, EQL_MATERIALPORTRPREV& port, const CatalystNames& n) {
    for (int s : CommonSites(port.SITES, m.SITES))
        for (const char* a : Intersect(port.CATSITEATTS, m.CATSITEATTS)) w.Equation(n.sites, port.CATSITE(s, a), m.CATSITE_IN(s, a));
    for (const char* a : Intersect(port.CATATTS, m.CATATTS)) w.Equation(n.scalars, port.CATSCALAR(a), m.CATSCALAR_IN(a));
}

// The catalyst attributes taken from the feed.
void FeedCatalyst(Walk& w, Splitter& m, const CatalystNames& n) {
    for (int s : CommonSites(m.SITES, m.IN_F.SITES))
        for (const char* a : Intersect(m.CATSITEATTS, m.IN_F.CATSITEATTS)) w.Equation(n.sites, m.CATSITE_IN(s, a), m.IN_F.CATSITE(s, a));
    for (const char* a : Intersect(m.CATATTS, m.IN_F.CATATTS)) w.Equation(n.scalars, m.CATSCALAR_IN(a), m.IN_F.CATSCALAR(a));
}

// The polymer members of the straight line's property model.
struct MomentNames {
    const char* zeroth;    // the zeroth moment
    const char* segments;  // the segment flows
    const char* second;    // the second moment
};
template <class Props>
void PropertyModelPolymer(Walk& w, Splitter& m, Props& p, const MomentNames& n) {
    w.Equation(n.zeroth, p.ZMOM, m.ZMOMC);
    for (const char* g : Intersect(p.SEGMENTS, m.SEGMENTS)) w.Equation(n.segments, p.SFLOW(g), m.SFLOWC(g));
    w.Equation(n.second, p.SMOM, m.SMOMC);
}

// The feed's attributes pass unchanged to both products; the moments given to the property model
// are the feed's scaled ones.
void PolymerAttributes(Walk& w, Splitter& m, TeePhases phases) {
    w.Group(108);
    const kestrel::YesNo polymer = kestrel::ChooseYesNo(m.POLYMER_IN_FEED);
    const kestrel::YesNo catalyst = kestrel::ChooseYesNo(m.CATALYST_IN_FEED);
    if (polymer == kestrel::YesNo::No) {
        if (catalyst != kestrel::YesNo::Yes) return;
        ProductCatalyst(w, m, m.OUT_P, {.sites = "EQL_Eqn168", .scalars = "EQL_Eqn169"});
        ProductCatalyst(w, m, m.OUT_LEG, {.sites = "EQL_Eqn170", .scalars = "EQL_Eqn171"});
        FeedCatalyst(w, m, {.sites = "EQL_Eqn172", .scalars = "EQL_Eqn173"});
        return;
    }
    switch (phases) {
        case TeePhases::VaporOnly:
            kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                PropertyModelPolymer(w, m, p, {.zeroth = "EQL_Eqn174", .segments = "EQL_Eqn175", .second = "EQL_Eqn176"});
            });
            break;
        case TeePhases::VaporLiquid:
            kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
                PropertyModelPolymer(w, m, p, {.zeroth = "EQL_Eqn177", .segments = "EQL_Eqn178", .second = "EQL_Eqn179"});
            });
            break;
        case TeePhases::VaporLiquidLiquid:
            kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                PropertyModelPolymer(w, m, p, {.zeroth = "EQL_Eqn180", .segments = "EQL_Eqn181", .second = "EQL_Eqn182"});
            });
            break;
        case TeePhases::LiquidOnly:
            kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, [&](EQL_PROPS_LIQUID& p) {
                PropertyModelPolymer(w, m, p, {.zeroth = "EQL_Eqn183", .segments = "EQL_Eqn184", .second = "EQL_Eqn185"});
            });
            break;
        case TeePhases::Other: break;
    }
    if (ZQValue::CompareCI("On", (*m.DISTRIBUTION).String()) == 0) {
        for (int r : CommonSites(m.OUT_P.RSET, m.RSET)) w.Equation("EQL_Eqn186", m.OUT_P.W(r), m.W(r));
        for (int r : CommonSites(m.OUT_LEG.RSET, m.RSET)) w.Equation("EQL_Eqn187", m.OUT_LEG.W(r), m.W(r));
        for (int r : CommonSites(m.RSET, m.IN_F.RSET)) w.Equation("EQL_Eqn188", m.W(r), m.IN_F.W(r));
    }
    if (m.SITES.Contents() == EQL_SetValue(EQL_IntSetValue(1, 0))) {
        RequireScaled(m, m.ATTS, "ZMOM");
        RequireScaled(m, m.SEGATTS, "SFLOW");
        for (const char* a : Intersect(m.ATTS, m.IN_F.ATTS)) w.Equation("EQL_Eqn189", m.POLSCALAR_IN(a), m.IN_F.POLSCALAR(a));
        for (const char* g : Intersect(m.SEGMENTS, m.IN_F.SEGMENTS))
            for (const char* a : Intersect(m.SEGATTS, m.IN_F.SEGATTS)) w.Equation("EQL_Eqn190", m.POLSEG_IN(g, a), m.IN_F.POLSEG(g, a));
        for (const char* g : Intersect(m.OUT_P.SEGMENTS, m.SEGMENTS))
            for (const char* a : Intersect(m.OUT_P.SEGATTS, m.SEGATTS)) w.Equation("EQL_Eqn191", m.OUT_P.POLSEG(g, a), m.POLSEG_IN(g, a));
        for (const char* a : Intersect(m.OUT_P.ATTS, m.ATTS)) w.Equation("EQL_Eqn192", m.OUT_P.POLSCALAR(a), m.POLSCALAR_IN(a));
        for (const char* g : Intersect(m.OUT_LEG.SEGMENTS, m.SEGMENTS))
            for (const char* a : Intersect(m.OUT_LEG.SEGATTS, m.SEGATTS))
                w.Equation("EQL_Eqn193", m.OUT_LEG.POLSEG(g, a), m.POLSEG_IN(g, a));
        for (const char* a : Intersect(m.OUT_LEG.ATTS, m.ATTS)) w.Equation("EQL_Eqn194", m.OUT_LEG.POLSCALAR(a), m.POLSCALAR_IN(a));
        w.Equation("EQL_Eqn195", (0.001 * m.ZMOMC) / m.POLSCALES("ZMOM"), m.POLSCALAR_IN("ZMOM"));
        for (const char* g : Each(m.SEGMENTS))
            w.Equation("EQL_Eqn196", (0.001 * m.SFLOWC(g)) / m.POLSCALES("SFLOW"), m.POLSEG_IN(g, "SFLOW"));
        if (In("SMOM", m.ATTS.Contents()))
            w.Equation("EQL_Eqn197", m.SMOMC / m.POLSCALES("SMOM"), m.POLSCALAR_IN("SMOM"));
        else
            w.Equation("EQL_Eqn198", m.SMOMC);
        return;
    }
    RequireScaled(m, m.SITEATTS, "SZMOM");
    RequireScaled(m, m.SITESEGATTS, "SSFLOW");
    for (int s : CommonSites(m.SITES, m.IN_F.SITES))
        for (const char* a : Intersect(m.SITEATTS, m.IN_F.SITEATTS)) w.Equation("EQL_Eqn199", m.POLSITE_IN(s, a), m.IN_F.POLSITE(s, a));
    for (const char* g : Intersect(m.SEGMENTS, m.IN_F.SEGMENTS))
        for (int s : CommonSites(m.SITES, m.IN_F.SITES))
            for (const char* a : Intersect(m.SITESEGATTS, m.IN_F.SITESEGATTS))
                w.Equation("EQL_Eqn200", m.POLSITESEG_IN(g, s, a), m.IN_F.POLSITESEG(g, s, a));
    if (catalyst == kestrel::YesNo::Yes) FeedCatalyst(w, m, {.sites = "EQL_Eqn201", .scalars = "EQL_Eqn202"});
    struct SiteNames {
        const char* sites;         // the per-site attributes
        const char* siteSegments;  // the per-site-and-segment attributes
    };
    const auto product = [&](EQL_MATERIALPORTRPREV& port, const SiteNames& n) {
        for (int s : CommonSites(port.SITES, m.SITES))
            for (const char* a : Intersect(port.SITEATTS, m.SITEATTS)) w.Equation(n.sites, port.POLSITE(s, a), m.POLSITE_IN(s, a));
        for (const char* g : Intersect(port.SEGMENTS, m.SEGMENTS))
            for (int s : CommonSites(port.SITES, m.SITES))
                for (const char* a : Intersect(port.SITESEGATTS, m.SITESEGATTS))
                    w.Equation(n.siteSegments, port.POLSITESEG(g, s, a), m.POLSITESEG_IN(g, s, a));
    };
    product(m.OUT_P, {.sites = "EQL_Eqn203", .siteSegments = "EQL_Eqn204"});
    ProductCatalyst(w, m, m.OUT_P, {.sites = "EQL_Eqn205", .scalars = "EQL_Eqn206"});
    product(m.OUT_LEG, {.sites = "EQL_Eqn207", .siteSegments = "EQL_Eqn208"});
    ProductCatalyst(w, m, m.OUT_LEG, {.sites = "EQL_Eqn209", .scalars = "EQL_Eqn210"});
    w.Equation("EQL_Eqn211", (0.001 * m.ZMOMC) / m.POLSCALES("SZMOM"),
               Sigma(
                   m.SITES, [&](int s) -> auto& { return m.POLSITE_IN(s, "SZMOM"); }));
    for (const char* g : Each(m.SEGMENTS))
        w.Equation("EQL_Eqn212", (0.001 * m.SFLOWC(g)) / m.POLSCALES("SSFLOW"),
                   Sigma(
                       m.SITES, [&](int s) -> auto& { return m.POLSITESEG_IN(g, s, "SSFLOW"); }));
    if (In("SSMOM", m.SITEATTS.Contents()))
        w.Equation("EQL_Eqn213", m.SMOMC / m.POLSCALES("SSMOM"),
                   Sigma(
                       m.SITES, [&](int s) -> auto& { return m.POLSITE_IN(s, "SSMOM"); }));
    else
        w.Equation("EQL_Eqn214", m.SMOMC);
}

}  // namespace

void EQL_TEESPLITTER::Equations(Walk& w) {
    const TeePhases phases = ChooseTeePhases(VALIDPHASES);
    StraightLineProperties(w, *this, phases);
    LegProperties(w, *this, phases);
    Balances(w, *this, kestrel::tee::ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    MixtureProperties(w, *this, phases);
    Hydraulics(w, *this, kestrel::tee::ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    PolymerAttributes(w, *this, phases);
}
