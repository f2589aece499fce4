// The equations of the tee splitter, in the order both passes walk them (groups 1 to 108): the
// property models' ties, the balances and the split, the mixture properties, the flows, pressures and
// leg hydraulics, and the polymer attributes.
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/tee/parts/tee_balances.h"
#include "models/tee/parts/tee_hydraulics.h"
#include "models/tee/parts/tee_options.h"
#include "models/tee/parts/tee_polymer.h"
#include "models/tee/parts/tee_properties.h"
#include "models/tee/parts/tee_property_ties.h"
#include "models/tee/teesplitter.h"

using kestrel::ChoosePhases;
using kestrel::Phases;
using kestrel::WithElement1;
using kestrel::tee::Inflow;
using kestrel::tee::Outflow;
using namespace kestrel::expr;

namespace {

using Splitter = EQL_TEESPLITTER;

// ---- balances, split and energy (groups 77 to 81) ----

// The weights of the three streams at the junction, summed.
auto WeightSum(Splitter& m) { return (Inflow(m, m.IN_F) - Outflow(m, m.OUT_P)) - Outflow(m, m.OUT_LEG); }

// The sum of the two split fractions.
auto SplitSum(Splitter& m) { return Sigma(Strings(kestrel::tee::Products()), m.SF); }

// In reverse-flow mode the junction is the flow-weighted mean of what enters it, handed to every
// stream that leaves; in forward mode the feed is split by the fractions and both products carry
// its values.
void Balances(Walk& w, Splitter& m, kestrel::tee::FlowMode mode) {
    // The local reference serves the loops below, which walk the tee's own components, while each
    // stream may bring a component list of its own.
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool reverse = mode == kestrel::tee::FlowMode::Reverse;
    w.Group(77);
    if (reverse) {
        // One balance for each of the tee's components, multiplied out by the sum of the weights
        // so that nothing is divided. A returning product must have a negative Outflow, which
        // turns the minus sign into a contribution. With Inflow 3, Outflow -1 at the straight line
        // and 0 at the leg, the sum is 4; a feed fraction of 0.2 and a returning one of 0.6 then
        // give Z = (0.6 + 0.6) / 4 = 0.3.
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn77", m.Z(c) * WeightSum(m) + (Outflow(m, m.OUT_LEG) * m.OUT_LEG.ZREV(c) +
                                                             (Outflow(m, m.OUT_P) * m.OUT_P.ZREV(c) - Inflow(m, m.IN_F) * m.IN_F.Z(c))));
        w.Equation("overallbal", m.IN_F.F, m.OUT_P.F + m.OUT_LEG.F);
        // Intersect drops a component that only one of the two lists has, so no equation refers to
        // a fraction the stream or the tee does not carry. The feed receives the mixed composition
        // in ZREV, because its Z is an input to the mix.
        for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("outPz", m.OUT_P.Z(c), m.Z(c));
        for (const char* c : Intersect(*m.IN_F.ComponentList(), comps)) w.Equation("inFzrev", m.IN_F.ZREV(c), m.Z(c));
        for (const char* c : Intersect(*m.OUT_LEG.ComponentList(), comps)) w.Equation("OutLegz", m.OUT_LEG.Z(c), m.Z(c));
    } else {
        // Forward, the products are written from F_IN, Z_IN and, in group 78, H_IN, which copy the
        // feed. The reverse branch writes no equation for these copies or for SF.
        w.Equation("Fineq", m.F_IN, m.IN_F.F);
        for (const char* c : Each(comps)) w.Equation("zineq", m.Z_IN(c), m.IN_F.Z(c));
        // Both pairs agree once the fractions sum to 1. Until then the pressure-driven pair in
        // effect normalises them: 0.2 and 0.6 with F_IN 100 give 25 and 75, which still add up to
        // the feed, where the other pair gives 20 and 60.
        if (m.PDRIVEN.Logical()) {
            w.Equation("sfPPD", m.OUT_P.F * SplitSum(m), m.SF("PRODUCT") * m.F_IN);
            w.Equation("sflegPD", m.OUT_LEG.F * SplitSum(m), m.SF("LEG") * m.F_IN);
        } else {
            w.Equation("sfPFD", m.OUT_P.F, m.SF("PRODUCT") * m.F_IN);
            w.Equation("sflegFD", m.OUT_LEG.F, m.SF("LEG") * m.F_IN);
        }
        // Closes the forward split. Together with the two flow equations it makes the product
        // flows add up to F_IN, so this branch needs no overall balance like the one in
        // reverse-flow mode.
        w.Equation("sigmasf", -1.0 + SplitSum(m));
        for (const char* c : Each(comps)) w.Equation("zin", m.Z(c), m.Z_IN(c));
        for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("outPzin", m.OUT_P.Z(c), m.Z_IN(c));
        for (const char* c : Intersect(*m.OUT_LEG.ComponentList(), comps)) w.Equation("outlegzin", m.OUT_LEG.Z(c), m.Z_IN(c));
    }
    w.Group(78);
    if (reverse) {
        // The same multiplied-out mean as for the composition, with molar enthalpy in place of the
        // mole fraction, so the same sign rule for Outflow applies.
        w.Equation("meanh", m.H * WeightSum(m) + (Outflow(m, m.OUT_LEG) * m.OUT_LEG.HREV +
                                                  (Outflow(m, m.OUT_P) * m.OUT_P.HREV - Inflow(m, m.IN_F) * m.IN_F.H)));
        w.Equation("OUthPD", m.OUT_P.H, m.H);
        w.Equation("OutlegPD", m.OUT_LEG.H, m.H);
        w.Equation("InfhrevPD", m.IN_F.HREV, m.H);
    } else {
        w.Equation("hinFD", m.H_IN, m.IN_F.H);
        // H_IN is already tied to the feed, so this makes the tee's own H the feed enthalpy:
        // forward, no heat is gained or lost at the junction.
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
        // Max takes two arguments, so the largest of three is nested: 0.2, 0.9 and 0.5 give 0.9.
        // No flow weight enters, so a stream counts even when its flow is zero.
        w.Equation("AvPD", m.AV, Max(Max(m.IN_F_AV, m.OUT_P_AVREV), m.OUT_LEG_AVREV));
        w.Equation("InAvrevPD", m.IN_F.AVREV, m.AV);
        w.Equation("OutPAvPD", m.OUT_P.AV, m.AV);
        w.Equation("OutlegAvPD", m.OUT_LEG.AV, m.AV);
    } else {
        // Forward, the products take the feed's value directly, and this branch writes no equation
        // for AV or for the three copies.
        w.Equation("OutPAvFD", m.OUT_P.AV, m.IN_F.AV);
        w.Equation("OutlegAvFD", m.OUT_LEG.AV, m.IN_F.AV);
    }
    w.Group(80);
    // An equation with a single expression is a residual that must be zero, so this holds the slip
    // at 1. It stands outside the mode branches and applies in both.
    w.Equation("OutPslip", -1.0 + m.OUT_P.SLIP);
    w.Group(81);
    w.Equation("Outlegslip", -1.0 + m.OUT_LEG.SLIP);
}

// ---- mixture properties of the straight line and the leg (groups 82 and 83) ----

void MixtureProperties(Walk& w, Splitter& m, Phases phases) {
    w.Group(82);
    // Each phase case has its own equation names. The cases with liquid also name a mass density,
    // and the one with two liquids names one for each liquid.
    kestrel::tee::StreamMixtureProperties(
        w, phases, kestrel::tee::MainStream(m),
        {.vapour = {.mw = "MwVeq", .rho = "RhoVeq"},
         .liquid = {.mw = "MwLeq", .rho = "RhoLeq", .rhoml = "RhomlLeq"},
         .vapourLiquid = {.mw = "MwVLeq", .rho = "RhoVLeq", .rhoml = "RhomlVLeq"},
         .vapourLiquidLiquid = {.mw = "MwVLLeq", .rho = "RhoVLLeq", .rhoml1 = "Rhoml1VLLeq", .rhoml2 = "Rhoml2VLLeq"}});
    w.Group(83);
    // The leg follows the same phase choice as the straight line; separate names keep its
    // equations apart from those of group 82.
    kestrel::tee::StreamMixtureProperties(
        w, phases, kestrel::tee::LegStream(m),
        {.vapour = {.mw = "MwlegVeq", .rho = "RholegVeq"},
         .liquid = {.mw = "MwlegLeq", .rho = "RholegLeq", .rhoml = "RhomllegLeq"},
         .vapourLiquid = {.mw = "MwlegVLeq", .rho = "RHolegVLeq", .rhoml = "RhomllegVLeq"},
         .vapourLiquidLiquid = {.mw = "MwlegVLLeq", .rho = "RholegVLLeq", .rhoml1 = "Rhoml1legVLLeq", .rhoml2 = "Rhoml2legVLLeq"}});
}

// ---- flows, pressures and leg hydraulics (groups 84 to 107) ----

// The call site of the leg's pressure-drop ramp.
constexpr int kDropRampSite = 261591352;

// Both products leave with the tee's state; the straight line takes no loss, the leg loses a number
// of velocity heads of the fluid that flows in it: forward, the tee's fluid with "KHEAD"; in
// reverse-flow mode, by the sign of the leg flow at run time, the fluid coming back from the leg
// with "KHEADREV".
void Hydraulics(Walk& w, Splitter& m, kestrel::tee::FlowMode mode) {
    const bool reverse = mode == kestrel::tee::FlowMode::Reverse;
    w.Group(84);
    // The tee's RHO serves both products, not the leg's RHO_LEG: a molar flow of 10 at density 2
    // gives a volume flow of 5.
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
    // The standard volume flow follows from the molar flow, and group 92 then gets the standard
    // density from it and the mass flow. A molar flow of 10 with molar weight 18 is a mass flow of
    // 180; at a standard volume of 0.018 per mole unit FVLSTD is 0.18, and RHOML_STD comes out as
    // 180 / 0.18 = 1000.
    w.Equation("FvlPFmass", m.FVLSTD("product"), m.FOUT("product") * kestrel::tee::StandardVolume(m));
    w.Group(91);
    w.Equation("FvllegFmass", m.FVLSTD("leg"), m.FOUT("leg") * kestrel::tee::StandardVolume(m));
    w.Group(92);
    w.Equation("FvlPRho", m.FVLSTD("PRODUCT") * m.RHOML_STD("PRODUCT"), m.FMASS("PRODUCT"));
    w.Group(93);
    w.Equation("FvllegRho", m.FVLSTD("LEG") * m.RHOML_STD("LEG"), m.FMASS("LEG"));
    w.Group(94);
    w.Equation("InFP", m.IN_F.P, m.P_IN);
    w.Group(95);
    w.Equation("OutPP", m.OUT_P.P, m.P);
    w.Group(96);
    // The residual form of outlet = inlet - drop: P_IN 5 and P_DROP 0.2 put the leg at 4.8, while
    // the straight line stays at 5 through groups 95 and 97.
    w.Equation("OutlegP", m.OUT_LEG.P + (m.P_DROP - m.P_IN));
    w.Group(97);
    w.Equation("Pin", m.P, m.P_IN);
    w.Group(98);
    // Forward, the direction is known when the equations are written, so one set of names is
    // enough. In reverse-flow mode both sets are passed with one condition, as the leg flow may
    // change sign while solving.
    if (reverse)
        kestrel::tee::LegFluidByDirection(w, m, m.OUT_LEG,
                                          {.condition = "EQL_If20",
                                           .forward = {.kh = "Khforw", .z = "EQL_Eqn150", .h = "EQL_Eqn151"},
                                           .reverse = {.kh = "Khrev", .z = "EQL_Eqn153", .h = "EQL_Eqn154"}});
    else
        kestrel::tee::LegFluidForward(w, m, m.OUT_LEG, {.kh = "khflow", .z = "EQL_Eqn156", .h = "EQL_Eqn157"});
    // Groups 99 to 101 are handed over as arguments instead of being set by w.Group here, so their
    // numbers must stay between 98 and 102.
    kestrel::tee::LegHydraulics(w, m, m.OUT_LEG,
                                {.area = {.name = "Area", .group = 99},
                                 .velocity = {.name = "Vel_eq", .group = 100},
                                 .drop = {.name = "Pdrop_corr", .group = 101}});
    w.Group(102);
    // In reverse-flow mode P_DROP equals P_DROPC with no limit. Forward, the ramp sets P_DROP from
    // P_DROPC, the tee pressure and P_MIN.
    if (reverse)
        w.Equation("PdropC", m.P_DROP, m.P_DROPC);
    else
        kestrel::common::PressureDropRamp(w, "Pdropramp", kDropRampSite, m.P_DROPC, m.P, *m.P_MIN, m.P_DROP);
    w.Group(103);
    w.Equation("outPT", m.OUT_P.T, m.T);
    w.Group(104);
    w.Equation("OutlegT", m.OUT_LEG.T, m.T);
    // Only reverse-flow mode can send fluid back to the feed, so only it sets TREV. Forward skips
    // number 105, and the later groups keep theirs.
    if (reverse) {
        w.Group(105);
        w.Equation("InFTrev", m.IN_F.TREV, m.T);
    }
    w.Group(106);
    // Molar volume as the reciprocal of the density, written as a product: RHO 0.5 gives V 2.
    w.Equation("OutPvol", 1.0, m.OUT_P.V * m.RHO);
    w.Group(107);
    w.Equation("OutlegVol", 1.0, m.OUT_LEG.V * m.RHO);
}

// ---- polymer and catalyst attributes (group 108) ----

// The options the splitter's equations branch on, read once.
struct SplitterOptions {
    Phases phases;                // "VALIDPHASES"
    kestrel::YesNo polymer;       // "POLYMER_IN_FEED"
    kestrel::YesNo catalyst;      // "CATALYST_IN_FEED"
    kestrel::OnOff distribution;  // the flowsheet's "DISTRIBUTION"

    // Designated initialisers must follow the order in which the members are declared, so a member
    // that is moved or added has to be placed alike in both lists.
    static SplitterOptions Of(Splitter& m) {
        return {.phases = ChoosePhases(m.VALIDPHASES),
                .polymer = kestrel::ChooseYesNo(m.POLYMER_IN_FEED),
                .catalyst = kestrel::ChooseYesNo(m.CATALYST_IN_FEED),
                .distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION)};
    }
};

// The feed's attributes pass unchanged to both products; the moments given to the property model
// are the feed's scaled ones.
void PolymerAttributes(Walk& w, Splitter& m, const SplitterOptions& o) {
    using namespace kestrel::tee;
    w.Group(108);
    // Only an exact No takes this short path; any other value goes on to the polymer equations.
    // Without polymer, the catalyst attributes are all that is left to pass on, and they are
    // written only on an exact Yes.
    if (o.polymer == kestrel::YesNo::No) {
        if (o.catalyst != kestrel::YesNo::Yes) return;
        ProductCatalyst(w, m, m.OUT_P, {.sites = "EQL_Eqn168", .scalars = "EQL_Eqn169"});
        ProductCatalyst(w, m, m.OUT_LEG, {.sites = "EQL_Eqn170", .scalars = "EQL_Eqn171"});
        FeedCatalyst(w, m, m.IN_F, {.sites = "EQL_Eqn172", .scalars = "EQL_Eqn173"});
        return;
    }
    // The cases differ in the sub-model they reach and in their equation names; the three ties are
    // the same. They go to the straight line's sub-models, not to those of the leg.
    switch (o.phases) {
        case Phases::VaporOnly:
            WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                // The ties cover only the segments known to both the sub-model and the tee, so a
                // segment missing from either gets no equation.
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(108, "EQL_Eqn174", p.ZMOM, m.ZMOMC);
                tie.Each(108, "EQL_Eqn175", p.SFLOW, m.SFLOWC);
                tie(108, "EQL_Eqn176", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporLiquid:
            WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(108, "EQL_Eqn177", p.ZMOM, m.ZMOMC);
                tie.Each(108, "EQL_Eqn178", p.SFLOW, m.SFLOWC);
                tie(108, "EQL_Eqn179", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporLiquidLiquid:
            WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(108, "EQL_Eqn180", p.ZMOM, m.ZMOMC);
                tie.Each(108, "EQL_Eqn181", p.SFLOW, m.SFLOWC);
                tie(108, "EQL_Eqn182", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::LiquidOnly:
            WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, [&](EQL_PROPS_LIQUID& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(108, "EQL_Eqn183", p.ZMOM, m.ZMOMC);
                tie.Each(108, "EQL_Eqn184", p.SFLOW, m.SFLOWC);
                tie(108, "EQL_Eqn185", p.SMOM, m.SMOMC);
            });
            break;
        // These choices tie no moments, but the attribute equations after the switch are still
        // written. With every case listed and no default, a compiler can warn when a new phase
        // choice is not handled.
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
    // The distribution runs from the feed to W and from W to both products, each step only at the
    // sampling points that both sides have.
    if (o.distribution == kestrel::OnOff::On) {
        for (int r : CommonSites(m.OUT_P.RSET, m.RSET)) w.Equation("EQL_Eqn186", m.OUT_P.W(r), m.W(r));
        for (int r : CommonSites(m.OUT_LEG.RSET, m.RSET)) w.Equation("EQL_Eqn187", m.OUT_LEG.W(r), m.W(r));
        for (int r : CommonSites(m.RSET, m.IN_F.RSET)) w.Equation("EQL_Eqn188", m.W(r), m.IN_F.W(r));
    }
    // Without catalyst sites the attributes are scalars and segment values for the whole polymer.
    // This path does not look at the catalyst option.
    if (WithoutSites(m.SITES)) {
        RequireScaled(m, m.ATTS, "ZMOM");
        RequireScaled(m, m.SEGATTS, "SFLOW");
        FeedPolymer(w, m, m.IN_F, {.scalars = "EQL_Eqn189", .segments = "EQL_Eqn190"});
        ProductPolymer(w, m, m.OUT_P, {.scalars = "EQL_Eqn192", .segments = "EQL_Eqn191"});
        ProductPolymer(w, m, m.OUT_LEG, {.scalars = "EQL_Eqn194", .segments = "EQL_Eqn193"});
        kestrel::common::ScaledMoments(
            w, m, m.POLSCALAR_IN, m.POLSEG_IN,
            {.zeroth = "EQL_Eqn195", .segments = "EQL_Eqn196", .second = "EQL_Eqn197", .noSecond = "EQL_Eqn198"});
        // The two forms exclude each other: without this return the per-site equations below would
        // be written as well.
        return;
    }
    // From here the polymer is described site by site, so the attribute sets, the names checked
    // and the helpers are the per-site counterparts of those above.
    RequireScaled(m, m.SITEATTS, "SZMOM");
    RequireScaled(m, m.SITESEGATTS, "SSFLOW");
    FeedSitePolymer(w, m, m.IN_F, {.sites = "EQL_Eqn199", .siteSegments = "EQL_Eqn200"});
    if (o.catalyst == kestrel::YesNo::Yes) FeedCatalyst(w, m, m.IN_F, {.sites = "EQL_Eqn201", .scalars = "EQL_Eqn202"});
    ProductSitePolymer(w, m, m.OUT_P, {.sites = "EQL_Eqn203", .siteSegments = "EQL_Eqn204"});
    ProductCatalyst(w, m, m.OUT_P, {.sites = "EQL_Eqn205", .scalars = "EQL_Eqn206"});
    ProductSitePolymer(w, m, m.OUT_LEG, {.sites = "EQL_Eqn207", .siteSegments = "EQL_Eqn208"});
    ProductCatalyst(w, m, m.OUT_LEG, {.sites = "EQL_Eqn209", .scalars = "EQL_Eqn210"});
    kestrel::common::SiteScaledMoments(
        w, m, m.POLSITE_IN, m.POLSITESEG_IN,
        {.zeroth = "EQL_Eqn211", .segments = "EQL_Eqn212", .second = "EQL_Eqn213", .noSecond = "EQL_Eqn214"});
}

}  // namespace

// Options are read once so that every group branches on the same values. The calls follow the
// rising group numbers, and since both passes walk this order, a new equation belongs at the place
// of its group.
void EQL_TEESPLITTER::Equations(Walk& w) {
    const SplitterOptions o = SplitterOptions::Of(*this);
    // the property models of the straight line and of the leg at their products' pressures
    // (groups 1 to 76)
    kestrel::tee::PropertyModelTies(w, *this, o.phases, OUT_P.P, OUT_LEG.P);
    // The flow mode is worked out again for Hydraulics from the same two options, and the two
    // results must agree: Balances sends ZREV, HREV and AVREV back to the feed in reverse-flow
    // mode, and Hydraulics adds the matching TREV.
    Balances(w, *this, kestrel::tee::ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    MixtureProperties(w, *this, o.phases);
    Hydraulics(w, *this, kestrel::tee::ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    PolymerAttributes(w, *this, o);
}
