// The exchanger dynamic volume's outflow, outlet and reverse-flow streams, molecular weights, catalyst
// and polymer attributes and solids, groups 86 to 97 of its walk.
//
// The outflow is a proportional controller that drives the holdup's volume "V" towards "VOL": in the
// pressure-driven reverse-flow mode it sets the product flow (or, when the feed flows backwards, the
// feed flow) directly; otherwise it gives a raw outflow "F_OUTR" that the flowsheet's flow limits
// bound into the product and water-draw flows. The outlets carry the holdup's state: with decanting
// the product carries the first liquid (and a vapour with it) and the water draw the second.
//
// Attribute holdups (catalyst, polymer) balance per model time unit (3600 / "TIMESCALER" turns the
// derivative into a rate per hour) against the attribute carried by the mass flow of each carrying
// component, and the outlet carries the holdup's attribute per unit of that component's mass. The
// solids: NC flows are mass flows with mass fractions and four analyses in percent (all but the
// moisture and the general analysis on the dry basis); CI flows are molar flows with mole fractions
// and ten classes of user attributes. Each substream leaves with the slurry's mass outflow in the
// proportion of its share of the slurry's mass holdup.
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/polymer_moments.h"
#include "models/common/procedure_arguments.h"
#include "models/common/slurry_outflow.h"
#include "models/exchanger_volume/ondrixdynvol_options.h"
#include "models/exchanger_volume/ondrixdynvol_walk.h"

using namespace kestrel::expr;
using kestrel::YesNo;
using kestrel::common::MatrixArgument;
using kestrel::common::SlurryCarrier;
using kestrel::common::VectorArgument;
using kestrel::exchanger_volume::VolumeOptions;

namespace {

using Volume = EQL_ONDRIXDYNVOL;
using kestrel::Phases;

// Call sites of the procedures.
constexpr int kProductLiquidLimitSite = 146358280;
constexpr int kWaterLiquidLimitSite = 146358408;
constexpr int kProductVaporLiquidLimitSite = 146358664;
constexpr int kWaterVaporLiquidLimitSite = 146358792;
constexpr int kProductLimitSite = 146358920;
constexpr int kMolarWeightsSite = 146363912;
constexpr int kNcDensitySite = 146374792;
constexpr int kCiDensitySite = 146377544;

// ---- what the walk cannot reach ----

// Two configurations name an element the volume does not have: refused, in both passes alike, before
// any statement of these groups.
void RequireReachable(Volume& m, const VolumeOptions& o) {
    // The electrolyte property models that true components select carry no polymer moments.
    if (o.polymer && o.trueComponents == YesNo::Yes && (o.phases == Phases::VaporLiquid || o.phases == Phases::LiquidOnly))
        eqx::Raise({"'", m.Path(), "': \"POLYMERPROP\" is true with \"TRUECOMPS\" \"Yes\" and \"VALIDPHASES\" \"", m.VALIDPHASES.String(),
                    "\": the electrolyte property model of true components carries no polymer moments to hand over"});
    // The CI size intervals weigh their holdups by the molar weight of substream 1.
    if (o.solids && o.ci && o.ciSizes && (*m.NINTERVALSCI).Integer() > 0 && !In(1, m.CISOLID.Contents()))
        eqx::Raise({"'", m.Path(), "': \"CISOLID\" is ", m.CISOLID.Contents().ToText(),
                    ", without the substream 1: the CI size distribution (\"PSDCI\" 1) weighs its intervals by \"MW_CI\"(1)"});
}

// ---- groups 86 to 93: holdup, outflow and outlet streams ----

void HoldupAndOutflow(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Group(86);
    for (const char* c : Each(*m.ComponentList())) w.Equation("EQL_Eqn161", m.MC(c), m.M * m.Z(c));
    w.Group(87);
    w.Equation("EQL_Eqn162", m.P, m.IN_F_P);

    // The controller's correction: the relative excess of the volume, scaled by the gain and by the
    // feed flow, never by less than one flow unit.
    w.Group(88);
    if (o.reverseFlow) {
        w.If(
            "EQL_If39", m.IN_F_F >= 0,
            [&] { w.Equation("EQL_Eqn163", m.OUT_P_F, m.IN_F_F + Max(m.IN_F_F, 1) * m.V_GAIN * (m.V - m.VOL) / m.VOL); },
            [&] { w.Equation("EQL_Eqn164", m.IN_F_F, m.OUT_P_F + Min(m.IN_F_F, -1) * m.V_GAIN * (m.V - m.VOL) / m.VOL); });
    } else {
        // A negative volume counts as none, a negative outflow is cut to none.
        w.Equation("EQL_Eqn165", m.F_OUTR, Max(m.IN_F_F + Max(m.IN_F_F, 1) * m.V_GAIN * (Max(m.V, 0) - m.VOL) / m.VOL, 0));
    }

    // The outlet flows within the flowsheet's limits.
    const auto limited = [&](const char* name, int site, EQL_VarParam& flow, EQL_VarParam& outlet) {
        w.Call<EQLProc_PLIMIT>(
            name, site, 0,
            [&](auto& b) {
                b.Argument(flow);
                b.Argument(*m.F_MIN);
                b.Argument(*m.F_MAX);
                b.Argument(outlet);
            },
            0);
    };
    w.Group(89);
    if (o.reverseFlow) {
        w.Equation("EQL_Eqn166", m.OUT_P_F, m.F_OUTR);
    } else if (o.decant) {
        if (o.phases == Phases::LiquidFreeWater) {
            limited("EQL_Eqn167", kProductLiquidLimitSite, m.FL1_OUT, m.OUT_P_F);
            limited("EQL_Eqn168", kWaterLiquidLimitSite, m.FL2_OUT, m.OUT_WD_F);
        } else if (o.phases == Phases::VaporLiquidFreeWater) {
            w.Equation("EQL_Eqn169", m.FVL1_OUT, m.FV_OUT + m.FL1_OUT);
            limited("EQL_Eqn170", kProductVaporLiquidLimitSite, m.FVL1_OUT, m.OUT_P_F);
            limited("EQL_Eqn171", kWaterVaporLiquidLimitSite, m.FL2_OUT, m.OUT_WD_F);
        }
    } else {
        limited("EQL_Eqn172", kProductLimitSite, m.F_OUTR, m.OUT_P_F);
    }

    w.Group(90);
    w.Equation("EQL_Eqn173", m.OUT_P_T, m.T);
    w.Group(91);
    w.Equation("EQL_Eqn174", m.OUT_P_P, m.P);
    w.Group(92);
    if (o.decant) {
        // The product carries the first liquid, with the vapour in the ratio VF : LF1; the water
        // draw the second liquid.
        if (o.phases == Phases::LiquidFreeWater) {
            for (const char* c : Each(*m.ComponentList())) w.Equation("EQL_Eqn175", m.OUT_P_Z(c), m.X1(c));
            w.Equation("EQL_Eqn176", m.OUT_P_H, m.HL1);
        } else if (o.phases == Phases::VaporLiquidFreeWater) {
            for (const char* c : Each(*m.ComponentList()))
                w.Equation("EQL_Eqn177", m.OUT_P_Z(c) * (m.VF + m.LF1), m.VF * m.Y(c) + m.LF1 * m.X1(c));
            w.Equation("EQL_Eqn178", m.OUT_P_H * (m.VF + m.LF1), m.VF * m.HV + m.LF1 * m.HL1);
        }
        w.Equation("EQL_Eqn179", m.OUT_WD_T, m.T);
        w.Equation("EQL_Eqn180", m.OUT_WD_P, m.P);
        for (const char* c : Each(*m.ComponentList())) w.Equation("EQL_Eqn181", m.OUT_WD_Z(c), m.X2(c));
        w.Equation("EQL_Eqn182", m.OUT_WD_H, m.HL2);
    } else {
        for (const char* c : Each(*m.ComponentList())) w.Equation("EQL_Eqn183", m.OUT_P_Z(c), m.Z(c));
        w.Equation("EQL_Eqn184", m.OUT_P_H, m.H);
    }

    // Under reverse flow the feed leaves backwards with the holdup's state.
    w.Group(93);
    if (o.reverseFlow) {
        w.Equation("EQL_Eqn185", m.IN_F_TREV, m.T);
        for (const char* c : Each(*m.ComponentList())) w.Equation("EQL_Eqn186", m.IN_F_ZREV(c), m.Z(c));
        w.Equation("EQL_Eqn187", m.IN_F_HREV, m.H);
    }
}

// ---- groups 94 to 96: molecular weights, catalyst and polymer attributes ----

// One attribute holdup, once per carrying component q (in the order of `carriers`): its balance,
// residual $H (3600 / TIMESCALER) + (OUT_P_F OUT_P_Z(q) (MWS(q) Ao) - IN_F_F IN_F_Z(q) (MWS(q) Ai)),
// then its relation H = Ao MC(q) MWS(q).
struct AttributeNames {
    const char* balance;
    const char* relation;
};
void AttributeHoldup(Walk& w, Volume& m, EQL_STRINGSET& carriers, EQL_POLATTRIBUTES& holdup, EQL_POLATTRIBUTES& in, EQL_POLATTRIBUTES& out,
                     const AttributeNames& n) {
    for (const char* q : Each(carriers))
        w.Equation(n.balance, holdup.DERIVATIVE() * (3600 / m.TIMESCALER) +
                                  (m.OUT_P_F * m.OUT_P_Z(q) * (m.MWS(q) * out) - m.IN_F_F * m.IN_F_Z(q) * (m.MWS(q) * in)));
    for (const char* q : Each(carriers)) w.Equation(n.relation, holdup, out * m.MC(q) * m.MWS(q));
}

void Catalyst(Walk& w, Volume& m) {
    for (int t : Each(m.SITES))
        for (const char* a : Each(m.CATSITEATTS))
            AttributeHoldup(w, m, m.CATALYST, m.MCATSITE(t, a), m.IN_F_CATSITE(t, a), m.OUT_P_CATSITE(t, a),
                            {.balance = "EQL_Eqn189", .relation = "EQL_Eqn190"});
    for (const char* a : Each(m.CATATTS))
        AttributeHoldup(w, m, m.CATALYST, m.MCATSCALAR(a), m.IN_F_CATSCALAR(a), m.OUT_P_CATSCALAR(a),
                        {.balance = "EQL_Eqn191", .relation = "EQL_Eqn192"});
}

// The polymer's moments handed to the property model the phases select (the first phase set that
// holds; the electrolyte models of true components are refused beforehand).
void MomentHandOver(Walk& w, Volume& m, const VolumeOptions& o) {
    using kestrel::WithElement1;
    const bool apparent = o.trueComponents == YesNo::No;
    switch (o.phases) {
        case Phases::VaporLiquid:
            WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, apparent, [&](EQL_PROPS_FLASH2& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(96, "EQL_Eqn193", p.ZMOM, m.ZMOMC);
                tie.Each(96, "EQL_Eqn194", p.SFLOW, m.SFLOWC);
                tie(96, "EQL_Eqn195", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporLiquidFreeWater:
            WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(96, "EQL_Eqn196", p.ZMOM, m.ZMOMC);
                tie.Each(96, "EQL_Eqn197", p.SFLOW, m.SFLOWC);
                tie(96, "EQL_Eqn198", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporLiquidLiquid:
            WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(96, "EQL_Eqn199", p.ZMOM, m.ZMOMC);
                tie.Each(96, "EQL_Eqn200", p.SFLOW, m.SFLOWC);
                tie(96, "EQL_Eqn201", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::VaporOnly:
            WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(96, "EQL_Eqn202", p.ZMOM, m.ZMOMC);
                tie.Each(96, "EQL_Eqn203", p.SFLOW, m.SFLOWC);
                tie(96, "EQL_Eqn204", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::LiquidOnly:
            WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, apparent, [&](EQL_PROPS_LIQUID& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(96, "EQL_Eqn205", p.ZMOM, m.ZMOMC);
                tie.Each(96, "EQL_Eqn206", p.SFLOW, m.SFLOWC);
                tie(96, "EQL_Eqn207", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::LiquidFreeWater:
            WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(96, "EQL_Eqn208", p.ZMOM, m.ZMOMC);
                tie.Each(96, "EQL_Eqn209", p.SFLOW, m.SFLOWC);
                tie(96, "EQL_Eqn210", p.SMOM, m.SMOMC);
            });
            break;
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no property model with polymer members
    }
}

void Polymer(Walk& w, Volume& m, const VolumeOptions& o) {
    MomentHandOver(w, m, o);
    // The chain-length distribution held in each polymer component, written out by the product rule.
    if (o.distribution)
        for (int r : Each(m.RSET))
            for (const char* i : Each(m.POLYMER))
                w.Equation("EQL_Eqn211", 1000 * (m.OUT_P_W(r).DERIVATIVE() * m.MC(i) + m.OUT_P_W(r) * m.MC(i).DERIVATIVE()),
                           1000 * (m.IN_F_F * m.IN_F_Z(i) * m.IN_F_W(r) - m.OUT_P_F * m.OUT_P_Z(i) * m.OUT_P_W(r)));
    if (Size(m.SITES.Contents()) == 0) {
        for (const char* a : Each(m.ATTS))
            AttributeHoldup(w, m, m.POLYMER, m.MSCALAR(a), m.IN_F_POLSCALAR(a), m.OUT_P_POLSCALAR(a),
                            {.balance = "EQL_Eqn212", .relation = "EQL_Eqn213"});
        for (const char* a : Each(m.SEGATTS))
            for (const char* s : Each(m.SEGMENTS))
                AttributeHoldup(w, m, m.POLYMER, m.MSEG(s, a), m.IN_F_POLSEG(s, a), m.OUT_P_POLSEG(s, a),
                                {.balance = "EQL_Eqn214", .relation = "EQL_Eqn215"});
        kestrel::common::ScaledMoments(
            w, m, m.OUT_P_POLSCALAR, m.OUT_P_POLSEG,
            {.zeroth = "EQL_Eqn216", .segments = "EQL_Eqn217", .second = "EQL_Eqn218", .noSecond = "EQL_Eqn219"});
    } else {
        for (int t : Each(m.SITES)) {
            for (const char* a : Each(m.SITEATTS))
                AttributeHoldup(w, m, m.POLYMER, m.MSITE(t, a), m.IN_F_POLSITE(t, a), m.OUT_P_POLSITE(t, a),
                                {.balance = "EQL_Eqn220", .relation = "EQL_Eqn221"});
            for (const char* a : Each(m.SITESEGATTS))
                for (const char* s : Each(m.SEGMENTS))
                    AttributeHoldup(w, m, m.POLYMER, m.MSITESEG(s, t, a), m.IN_F_POLSITESEG(s, t, a), m.OUT_P_POLSITESEG(s, t, a),
                                    {.balance = "EQL_Eqn222", .relation = "EQL_Eqn223"});
        }
        kestrel::common::SiteScaledMoments(
            w, m, m.OUT_P_POLSITE, m.OUT_P_POLSITESEG,
            {.zeroth = "EQL_Eqn224", .segments = "EQL_Eqn225", .second = "EQL_Eqn226", .noSecond = "EQL_Eqn227"});
    }
}

void WeightsAndAttributes(Walk& w, Volume& m, const VolumeOptions& o) {
    if (o.polymer || o.catalyst) {
        w.Group(94);
        EQL_COMPONENTLISTNAME& components = *m.ComponentList();
        w.Call<EQLProc_PMOLWEIGHTS>(
            "EQL_Eqn188", kMolarWeightsSite, 0, [&](auto& b) { VectorArgument(b, components, m.MWS); }, 0, &components);
    }
    if (o.catalyst) {
        w.Group(95);
        Catalyst(w, m);
    }
    if (o.polymer) {
        w.Group(96);
        Polymer(w, m, o);
    }
}

// ---- group 97: solids ----

// The fluid that carries the solids out, by the phases, and the names of the NC and CI outflows it
// carries; none without a liquid.
struct Carrier {
    SlurryCarrier fluid;
    const char* ncOutflow;
    const char* ciOutflow;
};
void WithCarrier(Volume& m, Phases phases, const auto& describe) {
    switch (phases) {
        case Phases::LiquidOnly:
            describe(Carrier{
                .fluid = {.flow = m.OUT_P_F, .weight = m.MWL, .holdup = m.M}, .ncOutflow = "EQL_Eqn235", .ciOutflow = "EQL_Eqn259"});
            break;
        case Phases::LiquidFreeWater:
        case Phases::VaporLiquidFreeWater:
            describe(Carrier{
                .fluid = {.flow = m.OUT_P_F, .weight = m.MWL1, .holdup = m.ML1}, .ncOutflow = "EQL_Eqn236", .ciOutflow = "EQL_Eqn260"});
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            describe(Carrier{
                .fluid = {.flow = m.FL_OUT, .weight = m.MWL, .holdup = m.ML}, .ncOutflow = "EQL_Eqn237", .ciOutflow = "EQL_Eqn261"});
            break;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
}

// An analysis of the NC solids on the dry basis, over the components of "PROXANALCOMPS": its
// attributes that have a holdup, the holdup, the summed inflow and the outlet values, and the names
// of its balance and its holdup relation.
using AnalysisHoldups = EQL_ARRAY_SS<EQL_HOLDUP_MASS, EQL_HOLDUP_MASS>;
using AnalysisValues = EQL_ARRAY_SS<EQL_COMPONENTATTRIBUTE, EQL_COMPONENTATTRIBUTE>;
struct DryAnalysis {
    ZQValue attributes;
    AnalysisHoldups& holdup;
    AnalysisValues& inflow;
    AnalysisValues& outlet;
    const char* balance;
    const char* relation;
};

// The NC solids' density, each substream's mass outflow, and the ash and sulfur the analyses share.
void NcDensityAndOutflow(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Call<EQLProc_PDENS_MASS_NCSOLID>(
        "EQL_Eqn234", kNcDensitySite, 1,
        [&](auto& b) {
            b.Argument(m.T);
            b.Argument(m.P);
            VectorArgument(b, m.NCSOLIDS, m.OUT_P_ZM_NC);
            MatrixArgument(
                b, *m.PROXANALCOMPS, *m.PROXANALATTS, [&](const char* c, const char* a) -> auto& { return m.OUT_P_PROXANAL(c, a); });
            MatrixArgument(
                b, *m.ULTANALCOMPS, *m.ULTANALATTS, [&](const char* c, const char* a) -> auto& { return m.OUT_P_ULTANAL(c, a); });
            MatrixArgument(
                b, *m.SULFANALCOMPS, *m.SULFANALATTS, [&](const char* c, const char* a) -> auto& { return m.OUT_P_SULFANAL(c, a); });
            MatrixArgument(
                b, *m.GENANALCOMPS, *m.GENANALATTS, [&](const char* c, const char* a) -> auto& { return m.OUT_P_GENANAL(c, a); });
            b.Argument(m.RHOM_NC);
        },
        0, &m.NCSOLIDS);

    // Each NC substream's mass outflow: its share of the slurry's mass holdup, the CI solids by
    // their molar weights.
    WithCarrier(m, o.phases, [&](const Carrier& carrier) {
        const SlurryCarrier& f = carrier.fluid;
        for (int j : Each(m.NCSOLID))
            w.Equation(carrier.ncOutflow, m.OUT_P_FM_NC(j),
                       (f.flow * f.weight + m.OUT_P_FM_NC(j) + Sigma(m.CISOLID, [&](int n) { return m.OUT_P_F_CI(n) * m.MW_CI(n); })) *
                           m.SUM_NC / (f.holdup * f.weight + m.SUM_CI * Sigma(m.CISOLID, m.MW_CI) + m.SUM_NC));
    });

    // The proximate ash is the ultimate ash, the ultimate sulfur the sum of its forms.
    for (const char* c : Each(*m.PROXANALCOMPS)) {
        w.Equation("EQL_Eqn238", m.OUT_P_PROXANAL(c, "ASH"), m.OUT_P_ULTANAL(c, "ASH"));
        w.Equation("EQL_Eqn239", m.OUT_P_ULTANAL(c, "SULFUR"), Sigma(*m.SULFANALATTS, Row(m.OUT_P_SULFANAL, c)));
    }
}

// The NC solids' balances: of each component, each size interval, each analysis attribute (the
// moisture on the wet basis, the other attributes on the dry one).
void NcBalances(Walk& w, Volume& m, const VolumeOptions& o, const DryAnalysis (&dry)[3]) {
    const auto perHour = 3600 / m.TIMESCALER;
    for (const char* c : Each(m.NCSOLIDS))
        for (int j : Each(m.NCSOLID))
            w.Equation("EQL_Eqn240", m.M_NC(c).DERIVATIVE() * perHour + (m.OUT_P_FM_NC(j) * m.OUT_P_ZM_NC(c) - m.SIGMAFMZM_NC(c)));
    if (o.ncSizes)
        for (int k : Intervals(*m.NINTERVALSNC))
            for (int j : Each(m.NCSOLID))
                w.Equation("EQL_Eqn241", m.WM_NC(k).DERIVATIVE() * perHour + (m.OUT_P_FM_NC(j) * m.OUT_P_PSD_NC(k) - m.SIGMAFMPSD_NC(k)));
    for (const char* c : Each(*m.PROXANALCOMPS)) {
        auto& moisture = m.OUT_P_PROXANAL(c, "MOISTURE");
        for (int j : Each(m.NCSOLID))
            w.Equation("EQL_Eqn242", m.MPROX(c, "MOISTURE").DERIVATIVE() * perHour,
                       0.01 * (m.SIGMAFMZM_NC_PROX(c, "MOISTURE") - m.OUT_P_FM_NC(j) * m.OUT_P_ZM_NC(c) * moisture));
        for (const DryAnalysis& an : dry)
            for (const char* a : Strings(an.attributes))
                for (int j : Each(m.NCSOLID))
                    w.Equation(an.balance, an.holdup(c, a).DERIVATIVE() * perHour,
                               0.01 * (an.inflow(c, a) - m.OUT_P_FM_NC(j) * m.OUT_P_ZM_NC(c) * (an.outlet(c, a) * (1 - 0.01 * moisture))));
    }
    for (const char* c : Each(*m.GENANALCOMPS))
        for (const char* a : Each(*m.GENANALATTS))
            for (int j : Each(m.NCSOLID))
                w.Equation("EQL_Eqn246", m.MGEN(c, a).DERIVATIVE() * perHour,
                           0.01 * (m.SIGMAFMZM_NC_GEN(c, a) - m.OUT_P_FM_NC(j) * m.OUT_P_ZM_NC(c) * m.OUT_P_GENANAL(c, a)));
}

// The product leaves with the holdup's composition, size distribution and analyses.
void NcHoldupRelations(Walk& w, Volume& m, const VolumeOptions& o, const DryAnalysis (&dry)[3]) {
    w.Equation("EQL_Eqn247", m.SUM_NC, Sigma(m.NCSOLIDS, m.M_NC));
    for (const char* c : Each(m.NCSOLIDS)) w.Equation("EQL_Eqn248", m.M_NC(c), m.OUT_P_ZM_NC(c) * m.SUM_NC);
    if (o.ncSizes)
        for (int k : Intervals(*m.NINTERVALSNC)) w.Equation("EQL_Eqn249", m.WM_NC(k), m.OUT_P_PSD_NC(k) * m.SUM_NC);
    for (const char* c : Each(*m.PROXANALCOMPS)) {
        auto& moisture = m.OUT_P_PROXANAL(c, "MOISTURE");
        w.Equation("EQL_Eqn250", m.MPROX(c, "MOISTURE"), 0.01 * (moisture * m.M_NC(c)));
        for (const DryAnalysis& an : dry)
            for (const char* a : Strings(an.attributes))
                w.Equation(an.relation, an.holdup(c, a), 0.01 * (an.outlet(c, a) * m.M_NC(c) * (1 - 0.01 * moisture)));
    }
    for (const char* c : Each(*m.GENANALCOMPS))
        for (const char* a : Each(*m.GENANALATTS)) w.Equation("EQL_Eqn254", m.MGEN(c, a), 0.01 * (m.OUT_P_GENANAL(c, a) * m.M_NC(c)));
    // The density in kg/L.
    w.Equation("EQL_Eqn255", m.VNC, 0.001 * m.SUM_NC / m.RHOM_NC);
}

void NcSolids(Walk& w, Volume& m, const VolumeOptions& o) {
    NcDensityAndOutflow(w, m, o);
    const DryAnalysis dry[] = {
        {.attributes = Less(*m.PROXANALATTS, "ASH\"MOISTURE\""),
         .holdup = m.MPROX,
         .inflow = m.SIGMAFMZM_NC_PROX,
         .outlet = m.OUT_P_PROXANAL,
         .balance = "EQL_Eqn243",
         .relation = "EQL_Eqn251"},
        {.attributes = Less(*m.ULTANALATTS, "SULFUR\""),
         .holdup = m.MULT,
         .inflow = m.SIGMAFMZM_NC_ULT,
         .outlet = m.OUT_P_ULTANAL,
         .balance = "EQL_Eqn244",
         .relation = "EQL_Eqn252"},
        {.attributes = (*m.SULFANALATTS).Contents(),
         .holdup = m.MSULF,
         .inflow = m.SIGMAFMZM_NC_SULF,
         .outlet = m.OUT_P_SULFANAL,
         .balance = "EQL_Eqn245",
         .relation = "EQL_Eqn253"},
    };
    NcBalances(w, m, o, dry);
    NcHoldupRelations(w, m, o, dry);
}

// A user attribute of the CI solids: the components that carry it, its outlet values, summed inflow
// and holdup, and the names of its balance and its holdup relation.
struct UserAttribute {
    EQL_Global<EQL_STRINGSET> Volume::*components;
    EQL_ARRAY_SS<EQL_COMPONENTATTRIBUTE, EQL_COMPONENTATTRIBUTE> Volume::*outlet;
    EQL_ARRAY_SS<EQL_FLOW_MOL, EQL_FLOW_MOL> Volume::*inflow;
    EQL_ARRAY_SS<EQL_HOLDUP_MOL, EQL_HOLDUP_MOL> Volume::*holdup;
    const char* balance;
    const char* relation;
};
#define KESTREL_USER_ATTRIBUTE_MEMBERS(K) \
    .components = &Volume::CAUSR##K##COMPS, .outlet = &Volume::OUT_P_CAUSR##K, .inflow = &Volume::SIGMAFZ_CI_CAUSR##K, \
    .holdup = &Volume::MCAUSR##K
constexpr UserAttribute kUserAttributes[] = {
    {KESTREL_USER_ATTRIBUTE_MEMBERS(1), .balance = "EQL_Eqn264", .relation = "EQL_Eqn277"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(2), .balance = "EQL_Eqn265", .relation = "EQL_Eqn278"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(3), .balance = "EQL_Eqn266", .relation = "EQL_Eqn279"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(4), .balance = "EQL_Eqn267", .relation = "EQL_Eqn280"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(5), .balance = "EQL_Eqn268", .relation = "EQL_Eqn281"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(A), .balance = "EQL_Eqn269", .relation = "EQL_Eqn282"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(B), .balance = "EQL_Eqn270", .relation = "EQL_Eqn283"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(C), .balance = "EQL_Eqn271", .relation = "EQL_Eqn284"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(D), .balance = "EQL_Eqn272", .relation = "EQL_Eqn285"},
    {KESTREL_USER_ATTRIBUTE_MEMBERS(E), .balance = "EQL_Eqn273", .relation = "EQL_Eqn286"},
};
#undef KESTREL_USER_ATTRIBUTE_MEMBERS

void CiSolids(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Call<EQLProc_PDENS_MOL_CISOL>(
        "EQL_Eqn258", kCiDensitySite, 1,
        [&](auto& b) {
            b.Argument(m.T);
            b.Argument(m.P);
            VectorArgument(b, m.CISOLIDS, m.OUT_P_Z_CI);
            b.Argument(m.RHO_CI);
        },
        0, &m.CISOLIDS);

    // Each CI substream's molar outflow: its share of the slurry's mass holdup, by its molar weight.
    WithCarrier(m, o.phases, [&](const Carrier& carrier) {
        for (int n : Each(m.CISOLID))
            kestrel::common::CiSlurryOutflow(w, carrier.ciOutflow, carrier.fluid, m.OUT_P_F_CI(n), m.MW_CI(n),
                                             Sigma(m.NCSOLID, m.OUT_P_FM_NC), m.SUM_CI, m.SUM_NC);
    });

    // The balances: of each component, each size interval (by the mass of substream 1's molar
    // weight), each user attribute (by the component's mass).
    const auto perHour = 3600 / m.TIMESCALER;
    for (const char* c : Each(m.CISOLIDS))
        for (int n : Each(m.CISOLID))
            w.Equation("EQL_Eqn262", m.M_CI(c).DERIVATIVE() * perHour + (m.OUT_P_F_CI(n) * m.OUT_P_Z_CI(c) - m.SIGMAFZ_CI(c)));
    if (o.ciSizes)
        for (int k : Intervals(*m.NINTERVALSCI))
            for (int n : Each(m.CISOLID))
                w.Equation("EQL_Eqn263",
                           m.WM_CI(k).DERIVATIVE() * perHour + (m.OUT_P_F_CI(n) * m.MW_CI(1) * m.OUT_P_PSD_CI(k) - m.SIGMAFPSD_CI(k)));
    for (const UserAttribute& u : kUserAttributes)
        for (const char* c : Each(*(m.*u.components)))
            for (const char* a : Each(*m.CAUSRATTS))
                for (int n : Each(m.CISOLID))
                    w.Equation(u.balance,
                               (m.*u.holdup)(c, a).DERIVATIVE() * perHour +
                                   (m.OUT_P_F_CI(n) * m.OUT_P_Z_CI(c) * (m.MWS_CI(c) * (m.*u.outlet)(c, a)) - (m.*u.inflow)(c, a)));

    // The product leaves with the holdup's composition, size distribution and attributes.
    w.Equation("EQL_Eqn274", m.SUM_CI, Sigma(m.CISOLIDS, m.M_CI));
    for (const char* c : Each(m.CISOLIDS)) w.Equation("EQL_Eqn275", m.M_CI(c), m.OUT_P_Z_CI(c) * m.SUM_CI);
    if (o.ciSizes)
        for (int k : Intervals(*m.NINTERVALSCI)) w.Equation("EQL_Eqn276", m.WM_CI(k), m.OUT_P_PSD_CI(k) * m.SUM_CI * m.MW_CI(1));
    for (const UserAttribute& u : kUserAttributes)
        for (const char* c : Each(*(m.*u.components)))
            for (const char* a : Each(*m.CAUSRATTS))
                w.Equation(u.relation, (m.*u.holdup)(c, a), (m.*u.outlet)(c, a) * m.M_CI(c) * m.MWS_CI(c));
    w.Equation("EQL_Eqn287", m.VCI, m.SUM_CI / m.RHO_CI);
}

void Solids(Walk& w, Volume& m, const VolumeOptions& o) {
    w.Group(97);
    if (!o.solids) {
        w.Equation("EQL_Eqn228", m.VSOLID);
        w.Equation("EQL_Eqn229", m.SUM_NC);
        w.Equation("EQL_Eqn230", m.SUM_CI);
        return;
    }
    w.Equation("EQL_Eqn231", m.VSOLID, m.VCI + m.VNC);
    if (o.nc) {
        NcSolids(w, m, o);
    } else {
        w.Equation("EQL_Eqn232", m.SUM_NC);
        w.Equation("EQL_Eqn233", m.VNC);
    }
    if (o.ci) {
        CiSolids(w, m, o);
    } else {
        w.Equation("EQL_Eqn256", m.SUM_CI);
        w.Equation("EQL_Eqn257", m.VCI);
    }
}

}  // namespace

namespace kestrel::exchanger_volume {

void OutflowOutletsAndSolids(expr::Walk& w, EQL_ONDRIXDYNVOL& m, const VolumeOptions& o) {
    RequireReachable(m, o);
    HoldupAndOutflow(w, m, o);
    WeightsAndAttributes(w, m, o);
    Solids(w, m, o);
}

}  // namespace kestrel::exchanger_volume
