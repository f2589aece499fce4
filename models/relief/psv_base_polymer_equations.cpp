// Groups 208 and 209 of the relief device: the feed's molar flow from the mass flow, and the polymer
// and catalyst attributes, carried from the feed to the product and handed to the property models
// and the flow method, the polymer's liquid viscosity and the device's moments as the product's
// scaled attributes.
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/polymer_moments.h"
#include "models/common/polymer_sets.h"
#include "models/common/procedure_arguments.h"
#include "models/relief/psv_base_flow_methods.h"
#include "models/relief/psv_base_walk.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::WithElement1;
using kestrel::YesNo;
using kestrel::relief::DeviceOptions;
using kestrel::relief::MethodMoments;
using kestrel::relief::PropertyModelMoments;

namespace {

using Device = EQL_PSV_BASE;

// The integers both ports' sets hold, in the order of the product's set.
IntegerRange Shared(EQL_INTEGERSET& product, EQL_INTEGERSET& feed) {
    ZQValue both = product.Contents();
    both *= feed.Contents();
    return Integers(both);
}

// The PVISC_MOL_LIQP calls of the polymer's liquid viscosity, on the mixture and on the liquid.
constexpr int kMixtureViscositySite = 149145976;
constexpr int kLiquidViscositySite = 149146232;

// The moments handed to the property models of the base library and to the methods, element 1 of
// each array when its index set holds it: the model's zeroth moment, its segment flow of each of its
// segments the device's "SEGMENTS" holds too (in the order of its own) and its second moment are the
// device's ZMOMC, SFLOWC and SMOMC. A property model calls them ZMOM, SFLOW and SMOM; a method keeps
// the device's names. On true components the apparent models have no element and take no moments.

// The property models' moments: the static inlet state's (only when the inlet pressure is not the
// stagnation pressure), the stagnation state's and the outlet's, of the model the phases choose.
void ModelMoments(Walk& w, Device& m, const DeviceOptions& o) {
    WithElement1(m.PLIQIN, m.EQL_PLIQIN_SET1, o.LiquidIn(), [&](EQL_PROPS_LIQ_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn501", .SFLOW = "EQL_Eqn502", .SMOM = "EQL_Eqn503"});
    });
    WithElement1(m.PFLASH2IN, m.EQL_PFLASH2IN_SET1, o.TwoPhaseIn(), [&](EQL_PROPS_FLASH2_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn504", .SFLOW = "EQL_Eqn505", .SMOM = "EQL_Eqn506"});
    });
    WithElement1(m.PFLASH3IN, m.EQL_PFLASH3IN_SET1, o.ThreePhaseIn(), [&](EQL_PROPS_FLASH3_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn507", .SFLOW = "EQL_Eqn508", .SMOM = "EQL_Eqn509"});
    });
    WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, o.LiquidModel(), [&](EQL_PROPS_LIQ_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn510", .SFLOW = "EQL_Eqn511", .SMOM = "EQL_Eqn512"});
    });
    WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, o.LiquidModel(), [&](EQL_PROPS_LIQ_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn513", .SFLOW = "EQL_Eqn514", .SMOM = "EQL_Eqn515"});
    });
    WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, o.TwoPhaseModel(), [&](EQL_PROPS_FLASH2_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn516", .SFLOW = "EQL_Eqn517", .SMOM = "EQL_Eqn518"});
    });
    WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, o.TwoPhaseModel(), [&](EQL_PROPS_FLASH2_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn519", .SFLOW = "EQL_Eqn520", .SMOM = "EQL_Eqn521"});
    });
    WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn522", .SFLOW = "EQL_Eqn523", .SMOM = "EQL_Eqn524"});
    });
    WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& p) {
        PropertyModelMoments(w, 209, p, m, {.ZMOM = "EQL_Eqn525", .SFLOW = "EQL_Eqn526", .SMOM = "EQL_Eqn527"});
    });
}

// The chosen flow method's moments, as its row names them; the incompressible and the compressible
// methods carry none.
void FlowMethodMoments(Walk& w, Device& m, const DeviceOptions& o) {
    if (const auto* r = kestrel::relief::device::ChosenFlowMethod(o)) r->element.moments(w, m, 209, *r);
}

// The liquid viscosity of a liquid that carries the polymer, at the inlet temperature and the
// stagnation pressure, from the composition `x` over the device's list.
template <class Fractions>
void PolymerViscosity(Walk& w, Device& m, const char* name, int site, Fractions& x) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Call<EQLProc_PVISC_MOL_LIQP>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(m.T);
            b.Argument(m.P0);
            kestrel::common::VectorArgument(b, comps, [&](const char* c) -> EQL_VarParam& { return x(c); });
            b.Argument(m.ZMOMC);
            kestrel::common::VectorArgument(b, m.SEGMENTS, [&](const char* s) -> EQL_VarParam& { return m.SFLOWC(s); });
            b.Argument(m.SMOMC);
            b.Argument(m.VISL);
        },
        0, &comps);
}

// The catalyst's attributes of each site the two ports share, and its scalar ones.
struct CatalystNames {
    const char* sites;
    const char* scalars;
};
void CatalystLinks(Walk& w, Device& m, const CatalystNames& n) {
    for (int i : Shared(m.OUT_P.SITES, m.IN_F.SITES))
        for (const char* a : Intersect(m.OUT_P.CATSITEATTS, m.IN_F.CATSITEATTS))
            w.Equation(n.sites, m.OUT_P.CATSITE(i, a), m.IN_F.CATSITE(i, a));
    for (const char* a : Intersect(m.OUT_P.CATATTS, m.IN_F.CATATTS)) w.Equation(n.scalars, m.OUT_P.CATSCALAR(a), m.IN_F.CATSCALAR(a));
}

// The zeroth moment's and the segment flows' relations stand whatever the attribute sets carry: they
// are the only equations of ZMOMC and SFLOWC, so a polymer feed needs "ZMOM" and "SFLOW" (with sites
// "SZMOM" and "SSFLOW") among its attributes, and a selection without them stops at the first element
// the relation misses (the product's attribute or the device's scale), one line naming it. Only the
// second moment's relation asks the sets.
constexpr bool kEveryRelation = true;

// Every attribute both ports carry passes unchanged; the device's moments are the product's
// attributes scaled back.
void Attributes(Walk& w, Device& m) {
    if (Size(m.SITES.Contents()) == 0) {
        for (const char* s : Intersect(m.OUT_P.SEGMENTS, m.IN_F.SEGMENTS))
            for (const char* a : Intersect(m.OUT_P.SEGATTS, m.IN_F.SEGATTS))
                w.Equation("EQL_Eqn552", m.OUT_P.POLSEG(s, a), m.IN_F.POLSEG(s, a));
        for (const char* a : Intersect(m.OUT_P.ATTS, m.IN_F.ATTS)) w.Equation("EQL_Eqn553", m.OUT_P.POLSCALAR(a), m.IN_F.POLSCALAR(a));
        kestrel::common::ScaledMoments(w, m, m.OUT_P.POLSCALAR, m.OUT_P.POLSEG,
                                       {.zeroth = "EQL_Eqn554",
                                        .segments = "EQL_Eqn555",
                                        .second = "EQL_Eqn556",
                                        .noSecond = "EQL_Eqn557",
                                        .everyRelation = kEveryRelation});
        return;
    }
    for (const char* s : Intersect(m.OUT_P.SEGMENTS, m.IN_F.SEGMENTS))
        for (int i : Shared(m.OUT_P.SITES, m.IN_F.SITES))
            for (const char* a : Intersect(m.OUT_P.SITESEGATTS, m.IN_F.SITESEGATTS))
                w.Equation("EQL_Eqn558", m.OUT_P.POLSITESEG(s, i, a), m.IN_F.POLSITESEG(s, i, a));
    for (int i : Shared(m.OUT_P.SITES, m.IN_F.SITES))
        for (const char* a : Intersect(m.OUT_P.SITEATTS, m.IN_F.SITEATTS))
            w.Equation("EQL_Eqn559", m.OUT_P.POLSITE(i, a), m.IN_F.POLSITE(i, a));
    CatalystLinks(w, m, {.sites = "EQL_Eqn560", .scalars = "EQL_Eqn561"});
    kestrel::common::SiteScaledMoments(w, m, m.OUT_P.POLSITE, m.OUT_P.POLSITESEG,
                                       {.zeroth = "EQL_Eqn562",
                                        .segments = "EQL_Eqn563",
                                        .second = "EQL_Eqn564",
                                        .noSecond = "EQL_Eqn565",
                                        .everyRelation = kEveryRelation});
}

void Polymer(Walk& w, Device& m, const DeviceOptions& o) {
    ModelMoments(w, m, o);
    FlowMethodMoments(w, m, o);
    WithElement1(m.FHEMS_STAG, m.EQL_FHEMS_STAG_SET1, o.StagnationByHem(), [&](EQL_PSV_HEMS& h) {
        MethodMoments(w, 209, h, m, {.ZMOM = "EQL_Eqn546", .SFLOW = "EQL_Eqn547", .SMOM = "EQL_Eqn548"});
    });
    if (o.viscosityCorrection == YesNo::Yes && o.userLiquidViscosity == YesNo::No) {
        if (o.Liquid())
            PolymerViscosity(w, m, "EQL_Eqn549", kMixtureViscositySite, m.Z);
        else if (o.TwoPhase() || o.ThreePhase())
            PolymerViscosity(w, m, "EQL_Eqn550", kLiquidViscositySite, m.X);
    }
    if (o.distribution)
        for (int i : Shared(m.OUT_P.RSET, m.IN_F.RSET)) w.Equation("EQL_Eqn551", m.OUT_P.W(i), m.IN_F.W(i));
    Attributes(w, m);
}

}  // namespace

namespace kestrel::relief::device {

void InletFlowAndPolymer(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    w.Group(208);
    if (o.connection == FlowConnection::Connected) w.Equation("Inlet_flow", m.IN_F.F, m.FM / m.MW);
    w.Group(209);
    if (o.polymer != YesNo::No)
        Polymer(w, m, o);
    else if (o.catalyst == YesNo::Yes)
        CatalystLinks(w, m, {.sites = "EQL_Eqn499", .scalars = "EQL_Eqn500"});
}

}  // namespace kestrel::relief::device
