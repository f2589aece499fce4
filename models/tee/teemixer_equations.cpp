// The equations of the tee mixer, in the order both passes walk them (groups 1 to 99): the property
// models' ties, the balances and the mixing, the mixture properties, the flows, pressures and leg
// hydraulics, and the polymer attributes.
#include <cstdio>

#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/common/yes_no.h"
#include "models/tee/parts/tee_balances.h"
#include "models/tee/parts/tee_hydraulics.h"
#include "models/tee/parts/tee_options.h"
#include "models/tee/parts/tee_polymer.h"
#include "models/tee/parts/tee_properties.h"
#include "models/tee/parts/tee_property_ties.h"
#include "models/tee/teemixer.h"

using kestrel::ChoosePhases;
using kestrel::ChooseYesNo;
using kestrel::OnOff;
using kestrel::Phases;
using kestrel::WithElement1;
using kestrel::YesNo;
using kestrel::tee::ChooseFlowMode;
using kestrel::tee::FlowMode;
using kestrel::tee::Inflow;
using kestrel::tee::Outflow;
using namespace kestrel::expr;

namespace {

using Mixer = EQL_TEEMIXER;

// ---- balances, mixing and energy (groups 77 to 80), by the flow mode ----

// The weights of the three streams at the junction, summed.
auto WeightSum(Mixer& m) { return (Inflow(m, m.IN_F) + Inflow(m, m.IN_LEG)) - Outflow(m, m.OUT_P); }

// In reverse-flow mode the junction is the flow-weighted mean of what enters it (a stream that
// leaves keeps the weight EPS / NS), handed to every stream that leaves. In forward mode the product
// takes the feeds' flow-weighted mean, or their plain mean while the total feed is at most EPS.
void Balances(Walk& w, Mixer& m, FlowMode mode) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool reverse = mode == FlowMode::Reverse;
    w.Group(77);
    if (reverse) {
        for (const char* c : Each(comps))
            w.Equation("EQL_Eqn77", m.Z(c) * WeightSum(m) + (Outflow(m, m.OUT_P) * m.OUT_P.ZREV(c) -
                                                             (Inflow(m, m.IN_F) * m.IN_F.Z(c) + Inflow(m, m.IN_LEG) * m.IN_LEG.Z(c))));
        w.Equation("EQL_Eqn78", m.IN_F.F + m.IN_LEG.F, m.OUT_P.F);
        for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn79", m.OUT_P.Z(c), m.Z(c));
        for (const char* c : Intersect(*m.IN_F.ComponentList(), comps)) w.Equation("EQL_Eqn80", m.IN_F.ZREV(c), m.Z(c));
        for (const char* c : Intersect(*m.IN_LEG.ComponentList(), comps)) w.Equation("EQL_Eqn81", m.IN_LEG.ZREV(c), m.Z(c));
    } else {
        w.Equation("EQL_Eqn82", m.F_IN, m.IN_F.F + m.IN_LEG.F);
        for (const char* c : Each(comps))
            w.If(
                "EQL_If12", m.F_IN > *m.EPS,
                [&] { w.Equation("EQL_Eqn83", m.F_IN * m.Z_IN(c), m.IN_F.F * m.IN_F.Z(c) + m.IN_LEG.F * m.IN_LEG.Z(c)); },
                [&] { w.Equation("EQL_Eqn84", 2 * m.Z_IN(c), m.IN_F.Z(c) + m.IN_LEG.Z(c)); });
        w.Equation("EQL_Eqn85", m.OUT_P.F, m.F_IN);
        for (const char* c : Each(comps)) w.Equation("EQL_Eqn86", m.Z(c), m.Z_IN(c));
        for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn87", m.OUT_P.Z(c), m.Z_IN(c));
    }
    w.Group(78);
    if (reverse) {
        w.Equation("EQL_Eqn88", m.H * WeightSum(m) + (Outflow(m, m.OUT_P) * m.OUT_P.HREV -
                                                      (Inflow(m, m.IN_F) * m.IN_F.H + Inflow(m, m.IN_LEG) * m.IN_LEG.H)));
        w.Equation("EQL_Eqn89", m.OUT_P.H, m.H);
        w.Equation("EQL_Eqn90", m.IN_F.HREV, m.H);
        w.Equation("EQL_Eqn91", m.IN_LEG.HREV, m.H);
    } else {
        w.If(
            "EQL_If14", m.F_IN > *m.EPS, [&] { w.Equation("EQL_Eqn92", m.F_IN * m.H_IN, m.IN_F.F * m.IN_F.H + m.IN_LEG.F * m.IN_LEG.H); },
            [&] { w.Equation("EQL_Eqn93", 2 * m.H_IN, m.IN_F.H + m.IN_LEG.H); });
        w.Equation("EQL_Eqn94", m.H_IN, m.H);
        w.Equation("EQL_Eqn95", m.OUT_P.H, m.H_IN);
    }
    // The availability: in reverse-flow mode the largest that enters, whatever the directions.
    w.Group(79);
    if (reverse) {
        w.Equation("EQL_Eqn96", m.IN_F_AV, m.IN_F.AV);
        w.Equation("EQL_Eqn97", m.IN_LEG_AV, m.IN_LEG.AV);
        w.Equation("EQL_Eqn98", m.OUT_P_AVREV, m.OUT_P.AVREV);
        w.Equation("EQL_Eqn99", m.AV, Max(Max(m.IN_F_AV, m.IN_LEG_AV), m.OUT_P_AVREV));
        w.Equation("EQL_Eqn100", m.IN_F.AVREV, m.AV);
        w.Equation("EQL_Eqn101", m.IN_LEG.AVREV, m.AV);
        w.Equation("EQL_Eqn102", m.OUT_P.AV, m.AV);
    } else {
        w.Equation("EQL_Eqn103", m.OUT_P.AV, Max(m.IN_F.AV, m.IN_LEG.AV));
    }
    w.Group(80);
    w.Equation("EQL_Eqn104", -1.0 + m.OUT_P.SLIP);
}

// ---- mixture properties of the product and the leg feed (groups 81 and 82) ----

void MixtureProperties(Walk& w, Mixer& m, Phases phases) {
    w.Group(81);
    kestrel::tee::StreamMixtureProperties(
        w, phases, kestrel::tee::MainStream(m),
        {.vapour = {.mw = "MwVeq", .rho = "RhoVeq"},
         .liquid = {.mw = "MwLeq", .rho = "RhoLeq", .rhoml = "RhomLeq"},
         .vapourLiquid = {.mw = "MwVLeq", .rho = "RhoVLeq", .rhoml = "RhomlVLeq"},
         .vapourLiquidLiquid = {.mw = "MwVLLeq", .rho = "RhoVLLeq", .rhoml1 = "Rhoml1VLLeq", .rhoml2 = "Rhoml2VLLeq"}});
    w.Group(82);
    kestrel::tee::StreamMixtureProperties(
        w, phases, kestrel::tee::LegStream(m),
        {.vapour = {.mw = "MwlegV", .rho = "RholegV"},
         .liquid = {.mw = "MwlegL", .rho = "RholegL", .rhoml = "RhomlegL"},
         .vapourLiquid = {.mw = "MwlegVL", .rho = "RholegVL", .rhoml = "RhomllegVL"},
         .vapourLiquidLiquid = {.mw = "MwlegVLL", .rho = "RholegVLL", .rhoml1 = "Rhoml1legVLL", .rhoml2 = "Rhoml2legVLL"}});
}

// ---- flows, pressures and leg hydraulics (groups 83 to 98), by the flow mode ----

// The call site of the leg's pressure-drop ramp.
constexpr int kDropRampSite = 261559224;

// The product leaves at the tee's state and pressure. The tee's pressure is the inlet pressure: a
// pressure-driven mixer takes the straight-line feed's and has the leg feed arrive higher by the
// leg's drop; a flow-driven one takes the lower of what the two feeds bring to the tee. The leg feed
// loses a number of velocity heads of the fluid in the leg: forward the leg feed with "KHEAD"; in
// reverse-flow mode, by the sign of the leg flow at run time, the fluid going back into the leg with
// "KHEADREV", and the correlated drop is the drop applied.
void Hydraulics(Walk& w, Mixer& m, FlowMode mode) {
    const bool reverse = mode == FlowMode::Reverse;
    w.Group(83);
    w.Equation("OutPFvol", m.OUT_P.F, m.FVOL * m.RHO);
    w.Group(84);
    w.Equation("OutPFout", m.OUT_P.F, m.FOUT);
    w.Group(85);
    w.Equation("OutPFmass", m.OUT_P.F * m.MW, m.FMASS);
    w.Group(86);
    w.Equation("OutFvlstd", m.FVLSTD, m.FOUT * kestrel::tee::StandardVolume(m));
    w.Group(87);
    w.Equation("OutFmass", m.FVLSTD * m.RHOML_STD, m.FMASS);
    w.Group(88);
    if (m.PDRIVEN.Logical()) {
        w.Equation("PDInP", m.IN_F.P, m.P_IN);
        w.Equation("PDInlegP", m.IN_LEG.P, m.P_IN + m.P_DROP);
    } else {
        w.Equation("FDPleg", m.PLEG + (m.P_DROP - m.IN_LEG.P));
        w.Equation("FDPstraight", m.PSTRAIGHT, m.IN_F.P);
        w.Equation("FDPin", m.P_IN, Min(m.PLEG, m.PSTRAIGHT));
    }
    w.Group(89);
    w.Equation("Pintee", m.P, m.P_IN);
    w.Group(90);
    w.Equation("straightP", m.OUT_P.P, m.P);
    w.Group(91);
    if (reverse)
        kestrel::tee::LegFluidByDirection(w, m, m.IN_LEG,
                                          {.condition = "EQL_If26",
                                           .forward = {.kh = "Khforw", .z = "zlegforw", .h = "hlegforw"},
                                           .reverse = {.kh = "Khrev", .z = "zlegrev", .h = "hlegrev"}});
    else
        kestrel::tee::LegFluidForward(w, m, m.IN_LEG, {.kh = "khflow", .z = "EQL_Eqn148", .h = "EQL_Eqn149"});
    kestrel::tee::LegHydraulics(
        w, m, m.IN_LEG,
        {.area = {.name = "Area", .group = 92}, .velocity = {.name = "Vel_eq", .group = 93}, .drop = {.name = "Pdrop_corr", .group = 94}});
    w.Group(95);
    if (reverse)
        w.Equation("P_dropC_eq_rflow", m.P_DROPC, m.P_DROP);
    else
        kestrel::common::PressureDropRamp(w, "P_dropC_eq", kDropRampSite, m.P_DROPC, m.P, *m.P_MIN, m.P_DROP);
    w.Group(96);
    w.Equation("EQL_Eqn155", m.OUT_P.T, m.T);
    if (reverse) {
        w.Group(97);
        w.Equation("inTrev", m.IN_F.TREV, m.T);
        w.Equation("inlegTrev", m.IN_LEG.TREV, m.T);
    }
    w.Group(98);
    w.Equation("molarvol", 1.0, m.OUT_P.V * m.RHO);
}

// ---- polymer and catalyst attributes (group 99) ----

// Which feed an inlet attribute comes from, by the two feeds' switches: the straight-line feed's
// alone, the leg feed's alone, or a mixture of both.
enum class Source { Feed, Leg, Both };

Source ChooseSource(YesNo feed, YesNo leg) {
    if (feed == YesNo::Yes && leg == YesNo::No) return Source::Feed;
    if (leg == YesNo::Yes && feed == YesNo::No) return Source::Leg;
    return Source::Both;
}

// The options the mixer's equations branch on, read once.
struct MixerOptions {
    Phases phases;       // "VALIDPHASES"
    YesNo polymerFeed;   // "POLYMER_IN_FEED"
    YesNo polymerLeg;    // "POLYMER_IN_LEG"
    YesNo catalystFeed;  // "CATALYST_IN_FEED"
    YesNo catalystLeg;   // "CATALYST_IN_LEG"
    OnOff distribution;  // the flowsheet's "DISTRIBUTION"

    static MixerOptions Of(Mixer& m) {
        return {.phases = ChoosePhases(m.VALIDPHASES),
                .polymerFeed = ChooseYesNo(m.POLYMER_IN_FEED),
                .polymerLeg = ChooseYesNo(m.POLYMER_IN_LEG),
                .catalystFeed = ChooseYesNo(m.CATALYST_IN_FEED),
                .catalystLeg = ChooseYesNo(m.CATALYST_IN_LEG),
                .distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION)};
    }
    Source PolymerSource() const { return ChooseSource(polymerFeed, polymerLeg); }
    Source CatalystSource() const { return ChooseSource(catalystFeed, catalystLeg); }
};

// A mixture reads both feeds' arrays at the mixer's own elements. A feed port holds the elements of
// its own sets only, which its switches decide: one that lacks the element a mixture needs is
// refused, naming the feed, the array and the element.
void RequireFeedElement(Mixer& m, EQL_MATERIALPORTRPREV& feed, const char* mixture, const char* array, EQL_Set& index,
                        const char* element) {
    if (In(element, index.Contents())) return;
    eqx::Raise({"'", m.Path(), "': the mixture \"", mixture, "\" of both feeds reads ", array, " at \"", element, "\" of the feed \"",
                feed.Name(), "\", which does not hold \"", element, "\" in its ", index.Name(),
                "; a feed's attribute sets follow its own polymer and catalyst switches"});
}
void RequireFeedElement(Mixer& m, EQL_MATERIALPORTRPREV& feed, const char* mixture, const char* array, EQL_Set& index, int element) {
    if (In(element, index.Contents())) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", element);
    RequireFeedElement(m, feed, mixture, array, index, text);
}

// One mixture equation: the inlet value weighted with the mixer's flow of component k equals the two
// feeds' values, each weighted with the feed's own flow of k, the straight-line feed first.
// `of(feed)` is the feed's value; both sides vanish when no feed carries k.
template <class Of>
void Mixture(Walk& w, Mixer& m, const char* name, const char* k, EQL_VarParam& inlet, Of&& of) {
    RequireFeedElement(m, m.IN_F, name, "Z", *m.IN_F.ComponentList(), k);
    RequireFeedElement(m, m.IN_LEG, name, "Z", *m.IN_LEG.ComponentList(), k);
    auto& feed = of(m.IN_F);
    auto& leg = of(m.IN_LEG);
    w.Equation(name, (inlet * m.F_IN) * m.Z_IN(k), (feed * m.IN_F.F) * m.IN_F.Z(k) + (leg * m.IN_LEG.F) * m.IN_LEG.Z(k));
}

// The catalyst attributes of the inlet: from the feed, from the leg feed, or mixed by the catalyst
// components of both.
struct CatalystChainNames {
    kestrel::tee::CatalystNames feed;  // the straight-line feed's alone
    kestrel::tee::CatalystNames leg;   // the leg feed's alone
    kestrel::tee::CatalystNames both;  // mixed
};
void InletCatalyst(Walk& w, Mixer& m, const MixerOptions& o, const CatalystChainNames& n) {
    switch (o.CatalystSource()) {
        case Source::Feed: kestrel::tee::FeedCatalyst(w, m, m.IN_F, n.feed); return;
        case Source::Leg: kestrel::tee::FeedCatalyst(w, m, m.IN_LEG, n.leg); return;
        case Source::Both: break;
    }
    for (int s : Each(m.SITES))
        for (const char* a : Each(m.CATSITEATTS))
            for (const char* c : Each(m.CATALYST))
                Mixture(
                    w, m, n.both.sites, c, m.CATSITE_IN(s, a), [&](EQL_MATERIALPORTRPREV & f) -> auto& {
                        RequireFeedElement(m, f, n.both.sites, "CATSITE", f.SITES, s);
                        RequireFeedElement(m, f, n.both.sites, "CATSITE", f.CATSITEATTS, a);
                        return f.CATSITE(s, a);
                    });
    for (const char* a : Each(m.CATATTS))
        for (const char* c : Each(m.CATALYST))
            Mixture(
                w, m, n.both.scalars, c, m.CATSCALAR_IN(a), [&](EQL_MATERIALPORTRPREV & f) -> auto& {
                    RequireFeedElement(m, f, n.both.scalars, "CATSCALAR", f.CATATTS, a);
                    return f.CATSCALAR(a);
                });
}

// The polymer attributes of the inlet without sites, by the polymer switches; mixed, by the polymer
// components of both feeds (the segment attributes over the attributes, then the segments).
void InletPolymer(Walk& w, Mixer& m, const MixerOptions& o) {
    switch (o.PolymerSource()) {
        case Source::Feed: kestrel::tee::FeedPolymer(w, m, m.IN_F, {.scalars = "EQL_Eqn183", .segments = "EQL_Eqn184"}); return;
        case Source::Leg: kestrel::tee::FeedPolymer(w, m, m.IN_LEG, {.scalars = "EQL_Eqn185", .segments = "EQL_Eqn186"}); return;
        case Source::Both: break;
    }
    for (const char* a : Each(m.ATTS))
        for (const char* p : Each(m.POLYMER))
            Mixture(
                w, m, "EQL_Eqn187", p, m.POLSCALAR_IN(a), [&](EQL_MATERIALPORTRPREV & f) -> auto& {
                    RequireFeedElement(m, f, "EQL_Eqn187", "POLSCALAR", f.ATTS, a);
                    return f.POLSCALAR(a);
                });
    for (const char* a : Each(m.SEGATTS))
        for (const char* g : Each(m.SEGMENTS))
            for (const char* p : Each(m.POLYMER))
                Mixture(
                    w, m, "EQL_Eqn188", p, m.POLSEG_IN(g, a), [&](EQL_MATERIALPORTRPREV & f) -> auto& {
                        RequireFeedElement(m, f, "EQL_Eqn188", "POLSEG", f.SEGMENTS, g);
                        RequireFeedElement(m, f, "EQL_Eqn188", "POLSEG", f.SEGATTS, a);
                        return f.POLSEG(g, a);
                    });
}

// The polymer attributes of the inlet with sites, by the polymer switches; mixed, site by site.
void InletSitePolymer(Walk& w, Mixer& m, const MixerOptions& o) {
    switch (o.PolymerSource()) {
        case Source::Feed: kestrel::tee::FeedSitePolymer(w, m, m.IN_F, {.sites = "EQL_Eqn195", .siteSegments = "EQL_Eqn196"}); return;
        case Source::Leg: kestrel::tee::FeedSitePolymer(w, m, m.IN_LEG, {.sites = "EQL_Eqn197", .siteSegments = "EQL_Eqn198"}); return;
        case Source::Both: break;
    }
    for (int s : Each(m.SITES)) {
        for (const char* a : Each(m.SITEATTS))
            for (const char* p : Each(m.POLYMER))
                Mixture(
                    w, m, "EQL_Eqn199", p, m.POLSITE_IN(s, a), [&](EQL_MATERIALPORTRPREV & f) -> auto& {
                        RequireFeedElement(m, f, "EQL_Eqn199", "POLSITE", f.SITES, s);
                        RequireFeedElement(m, f, "EQL_Eqn199", "POLSITE", f.SITEATTS, a);
                        return f.POLSITE(s, a);
                    });
        for (const char* b : Each(m.SITESEGATTS))
            for (const char* g : Each(m.SEGMENTS))
                for (const char* p : Each(m.POLYMER))
                    Mixture(
                        w, m, "EQL_Eqn200", p, m.POLSITESEG_IN(g, s, b), [&](EQL_MATERIALPORTRPREV & f) -> auto& {
                            RequireFeedElement(m, f, "EQL_Eqn200", "POLSITESEG", f.SEGMENTS, g);
                            RequireFeedElement(m, f, "EQL_Eqn200", "POLSITESEG", f.SITES, s);
                            RequireFeedElement(m, f, "EQL_Eqn200", "POLSITESEG", f.SITESEGATTS, b);
                            return f.POLSITESEG(g, s, b);
                        });
    }
}

// The distribution of the inlet, by the polymer switches; mixed, by the polymer components of both
// feeds (both sides times 1000). The product takes the inlet's.
void Distribution(Walk& w, Mixer& m, const MixerOptions& o) {
    for (int r : kestrel::tee::CommonSites(m.OUT_P.RSET, m.RSET)) w.Equation("EQL_Eqn179", m.OUT_P.W(r), m.W(r));
    switch (o.PolymerSource()) {
        case Source::Feed:
            for (int r : kestrel::tee::CommonSites(m.RSET, m.IN_F.RSET)) w.Equation("EQL_Eqn180", m.W(r), m.IN_F.W(r));
            return;
        case Source::Leg:
            for (int r : kestrel::tee::CommonSites(m.RSET, m.IN_LEG.RSET)) w.Equation("EQL_Eqn181", m.W(r), m.IN_LEG.W(r));
            return;
        case Source::Both: break;
    }
    for (int r : Each(m.RSET))
        for (const char* p : Each(m.POLYMER)) {
            for (EQL_MATERIALPORTRPREV* f : {&m.IN_F, &m.IN_LEG}) {
                RequireFeedElement(m, *f, "EQL_Eqn182", "W", f->RSET, r);
                RequireFeedElement(m, *f, "EQL_Eqn182", "Z", *f->ComponentList(), p);
            }
            w.Equation("EQL_Eqn182", 1000 * ((m.F_IN * m.Z_IN(p)) * m.W(r)),
                       1000 * ((m.IN_F.F * m.IN_F.Z(p)) * m.IN_F.W(r) + (m.IN_LEG.F * m.IN_LEG.Z(p)) * m.IN_LEG.W(r)));
        }
}

// The inlet's attributes come from the feeds that carry them and pass to the product; the moments
// given to the product's property model are the inlet's scaled ones.
void PolymerAttributes(Walk& w, Mixer& m, const MixerOptions& o) {
    using namespace kestrel::tee;
    w.Group(99);
    if (o.polymerFeed == YesNo::No && o.polymerLeg == YesNo::No) {
        if (o.catalystFeed != YesNo::Yes && o.catalystLeg != YesNo::Yes) return;
        ProductCatalyst(w, m, m.OUT_P, {.sites = "EQL_Eqn159", .scalars = "EQL_Eqn160"});
        InletCatalyst(w, m, o,
                      {.feed = {.sites = "EQL_Eqn161", .scalars = "EQL_Eqn162"},
                       .leg = {.sites = "EQL_Eqn163", .scalars = "EQL_Eqn164"},
                       .both = {.sites = "EQL_Eqn165", .scalars = "EQL_Eqn166"}});
        return;
    }
    switch (o.phases) {
        case Phases::VaporOnly:
            WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(99, "EQL_Eqn167", p.ZMOM, m.ZMOMC);
                tie.Each(99, "EQL_Eqn168", p.SFLOW, m.SFLOWC);
                tie(99, "EQL_Eqn169", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporLiquid:
            WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(99, "EQL_Eqn170", p.ZMOM, m.ZMOMC);
                tie.Each(99, "EQL_Eqn171", p.SFLOW, m.SFLOWC);
                tie(99, "EQL_Eqn172", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporLiquidLiquid:
            WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(99, "EQL_Eqn173", p.ZMOM, m.ZMOMC);
                tie.Each(99, "EQL_Eqn174", p.SFLOW, m.SFLOWC);
                tie(99, "EQL_Eqn175", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::LiquidOnly:
            WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, [&](EQL_PROPS_LIQUID& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(99, "EQL_Eqn176", p.ZMOM, m.ZMOMC);
                tie.Each(99, "EQL_Eqn177", p.SFLOW, m.SFLOWC);
                tie(99, "EQL_Eqn178", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
    if (o.distribution == OnOff::On) Distribution(w, m, o);
    if (WithoutSites(m.SITES)) {
        RequireScaled(m, m.ATTS, "ZMOM");
        RequireScaled(m, m.SEGATTS, "SFLOW");
        InletPolymer(w, m, o);
        ProductPolymer(w, m, m.OUT_P, {.scalars = "EQL_Eqn190", .segments = "EQL_Eqn189"});
        kestrel::common::ScaledMoments(
            w, m, m.POLSCALAR_IN, m.POLSEG_IN,
            {.zeroth = "EQL_Eqn191", .segments = "EQL_Eqn192", .second = "EQL_Eqn193", .noSecond = "EQL_Eqn194"});
        return;
    }
    RequireScaled(m, m.SITEATTS, "SZMOM");
    RequireScaled(m, m.SITESEGATTS, "SSFLOW");
    InletSitePolymer(w, m, o);
    // With sites the catalyst attributes come along whatever the catalyst switches: both "No" mixes
    // the feeds as both "Yes" does.
    InletCatalyst(w, m, o,
                  {.feed = {.sites = "EQL_Eqn201", .scalars = "EQL_Eqn202"},
                   .leg = {.sites = "EQL_Eqn203", .scalars = "EQL_Eqn204"},
                   .both = {.sites = "EQL_Eqn205", .scalars = "EQL_Eqn206"}});
    ProductSitePolymer(w, m, m.OUT_P, {.sites = "EQL_Eqn207", .siteSegments = "EQL_Eqn208"});
    ProductCatalyst(w, m, m.OUT_P, {.sites = "EQL_Eqn209", .scalars = "EQL_Eqn210"});
    kestrel::common::SiteScaledMoments(
        w, m, m.POLSITE_IN, m.POLSITESEG_IN,
        {.zeroth = "EQL_Eqn211", .segments = "EQL_Eqn212", .second = "EQL_Eqn213", .noSecond = "EQL_Eqn214"});
}

}  // namespace

// The flow mode is decided again before each block that depends on it.
void EQL_TEEMIXER::Equations(Walk& w) {
    const MixerOptions o = MixerOptions::Of(*this);
    // the property models of the product at the mixer's pressure and of the leg feed at its port's
    // (groups 1 to 76)
    kestrel::tee::PropertyModelTies(w, *this, o.phases, P, IN_LEG.P);
    Balances(w, *this, ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    MixtureProperties(w, *this, o.phases);
    Hydraulics(w, *this, ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    PolymerAttributes(w, *this, o);
}
