// The equations of the tank reactor's solids, the last of its walk and all in one group: the
// nonconventional (NC) substream, then the conventional-inert (CI) one.
//
// Without solids a stirred tank holds their volume and holdups at zero. With solids, each substream
// that the stream class gives the reactor gets the product's properties from the base library's
// routines and the mixed feed (flow, enthalpy, composition); then the size distribution and the
// component attributes of the flow after the reaction, copied from the one feed that carries the
// substream or mixed from several by mass; then, by reactor type, the product taken straight from
// that flow (Instantaneous, PFR), or the stirred tank's holdups, which the product leaves with
// (CSTR), and the plug flow's delayed feed (PFR). The flow after the reaction ("FM_NCOUT",
// "ZM_NCOUT", "F_CIOUT", "Z_CIOUT") is left to the reactor built on this base.
//
// NC flows are mass flows with mass fractions and the four coal-type analyses (in percent, all but
// the moisture on the dry basis); CI flows are molar flows with mole fractions and ten classes of
// user attributes, mixed by mass. Holdup derivatives are per model time unit and flows per hour:
// 3600 / "TIMESCALER" converts.
#include <array>
#include <functional>
#include <optional>

#include "Lathe51/procedures.h"
#include "models/common/procedure_arguments.h"
#include "models/common/slurry_outflow.h"
#include "models/common/yes_no.h"
#include "models/reactor/parts/tank_reactor.h"
#include "models/reactor/reactorbase2.h"
#include "models/reactor/reactorbase2_options.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::common::MatrixArgument;
using kestrel::common::VectorArgument;
using kestrel::reactor::Idealisation;
using kestrel::reactor::TankOptions;

namespace {

using Reactor = EQL_REACTORBASE2;
using PortAttributes = LatheArray<EQL_COMPONENTATTRIBUTE, 3> EQL_APPORT::*;
using OutletAttributes = EQL_ARRAY_SS<EQL_COMPONENTATTRIBUTE, EQL_COMPONENTATTRIBUTE>;
using AttributeHoldups = EQL_ARRAY_SS<EQL_HOLDUP_MASS, EQL_HOLDUP_MASS>;

// Every solids equation is in this group.
constexpr int kSolidsGroup = 191;

// Call sites of the property routines.
constexpr int kNcEnthalpySite = 149220600;
constexpr int kNcDensitySite = 149220728;
constexpr int kCiEnthalpySite = 149226040;
constexpr int kCiDensitySite = 149226168;
constexpr int kCiWeightSite = 149226296;
constexpr int kCiFeedWeightSite = 149226488;
constexpr int kCiComponentWeightsSite = 149226616;

// What decides which solids equations exist.
struct Solids {
    bool present;               // "SOLIDSPRESENT" is "Yes"
    Idealisation idealisation;  // "RTYPE"
    bool nc, ci;                // the reactor has the substream ("NCSOLID", "CISOLID" not empty)

    static Solids Of(Reactor& r) {
        return {.present = kestrel::ChooseYesNo(r.SOLIDSPRESENT) == kestrel::YesNo::Yes,
                .idealisation = TankOptions::Of(r).idealisation,
                .nc = r.NCSOLID.Contents().SetSize() != 0,
                .ci = r.CISOLID.Contents().SetSize() != 0};
    }
    // Without a holdup the product is the flow after the reaction.
    bool FlowThrough() const { return idealisation == Idealisation::Instantaneous || idealisation == Idealisation::PFR; }
};

// The fluid that carries the solids out of a stirred tank, by "VALIDPHASES": the whole fluid with
// liquid only, the first liquid beside free water, the liquid beside a vapour. Solids only and
// vapour only carry none.
enum class Carrier { Fluid, FirstLiquid, Liquid, None };
Carrier CarrierFor(Phases phases) {
    switch (phases) {
        case Phases::LiquidOnly: return Carrier::Fluid;
        case Phases::LiquidFreeWater:
        case Phases::VaporLiquidFreeWater: return Carrier::FirstLiquid;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid: return Carrier::Liquid;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
    return Carrier::None;
}

// The carrier's molar outflow, molar weight and molar holdup, and the names of the NC and CI
// outflows it carries.
struct SlurryCarrier {
    EQL_VarParam& flow;
    EQL_VarParam& weight;
    EQL_VarParam& holdup;
    const char* ncOutflow;
    const char* ciOutflow;
};

std::optional<SlurryCarrier> CarrierOf(Reactor& r) {
    switch (CarrierFor(TankOptions::Of(r).phases)) {
        case Carrier::Fluid:
            return SlurryCarrier{.flow = r.OUT_P.F, .weight = r.MWL, .holdup = r.M, .ncOutflow = "EQL_Eqn389", .ciOutflow = "EQL_Eqn460"};
        case Carrier::FirstLiquid:
            return SlurryCarrier{
                .flow = r.OUT_P.F, .weight = r.MWL1, .holdup = r.ML1, .ncOutflow = "EQL_Eqn390", .ciOutflow = "EQL_Eqn461"};
        case Carrier::Liquid:
            return SlurryCarrier{.flow = r.FL_OUT, .weight = r.MWL, .holdup = r.ML, .ncOutflow = "EQL_Eqn391", .ciOutflow = "EQL_Eqn462"};
        case Carrier::None: break;
    }
    return std::nullopt;
}

using kestrel::expr::Each;

// ---- what the two kinds of solids share ----

// One kind of solids, member by member, for the equations both kinds write alike under their own
// names: NC flows are mass flows with mass fractions and mass enthalpies, CI flows molar flows with
// mole fractions and molar enthalpies. Built only when the reactor has the substream, whose one
// element (1) the one-element arrays hold.
struct SolidsKind {
    EQL_COMPONENTLISTNAME& components;  // "NCSOLIDS", "CISOLIDS"
    EQL_STRINGSET& feeds;               // the feeds that carry the kind
    // The ports' members: the substreams, their component list, and per substream the flow, the
    // enthalpy and the fractions.
    LatheSubstreamSet EQL_APPORT::*substreams;
    EQL_COMPONENTLISTNAME EQL_APPORT::*list;
    std::function<EQL_VarParam&(EQL_APPORT&, int)> flow, enthalpy;
    std::function<EQL_VarParam&(EQL_APPORT&, int, const char*)> fraction;
    // The reactor's: the mixed feed, the delayed feed, the flow after the reaction, the holdups.
    EQL_VarParam& mixedFlow;
    EQL_VarParam& mixedEnthalpy;
    std::function<EQL_VarParam&(const char*)> mixedFraction;
    EQL_VarParam& delayedEnthalpy;
    std::function<EQL_VarParam&(const char*)> delayedFraction;
    EQL_VarParam& outletFlow;
    std::function<EQL_VarParam&(const char*)> outletFraction;
    EQL_VarParam& total;
    std::function<EQL_REALVARIABLE&(const char*)> holdup;
};

SolidsKind NcKind(Reactor& r) {
    return {.components = r.NCSOLIDS,
            .feeds = r.NCCONS,
            .substreams = &EQL_APPORT::NCSUBSTREAMS,
            .list = &EQL_APPORT::NCCOMPONENTLIST,
            .flow = [](EQL_APPORT& p, int m) -> EQL_VarParam& { return p.FM_NC(m); },
            .enthalpy = [](EQL_APPORT& p, int m) -> EQL_VarParam& { return p.HM_NC(m); },
            .fraction = [](EQL_APPORT& p, int m, const char* c) -> EQL_VarParam& { return p.ZM_NC(m, c); },
            .mixedFlow = r.FM_NCIN(1),
            .mixedEnthalpy = r.HM_NCIN,
            .mixedFraction = [&r](const char* c) -> EQL_VarParam& { return r.ZM_NCIN(c); },
            .delayedEnthalpy = r.HM_NCDELAY(1),
            .delayedFraction = [&r](const char* c) -> EQL_VarParam& { return r.ZM_NCDELAY(c); },
            .outletFlow = r.FM_NCOUT,
            .outletFraction = [&r](const char* c) -> EQL_VarParam& { return r.ZM_NCOUT(c); },
            .total = r.SUM_NC,
            .holdup = [&r](const char* c) -> EQL_REALVARIABLE& { return r.M_NC(c); }};
}

SolidsKind CiKind(Reactor& r) {
    return {.components = r.CISOLIDS,
            .feeds = r.CICONS,
            .substreams = &EQL_APPORT::CISUBSTREAMS,
            .list = &EQL_APPORT::CICOMPONENTLIST,
            .flow = [](EQL_APPORT& p, int m) -> EQL_VarParam& { return p.F_CI(m); },
            .enthalpy = [](EQL_APPORT& p, int m) -> EQL_VarParam& { return p.H_CI(m); },
            .fraction = [](EQL_APPORT& p, int m, const char* c) -> EQL_VarParam& { return p.Z_CI(m, c); },
            .mixedFlow = r.F_CIIN(1),
            .mixedEnthalpy = r.H_CIIN,
            .mixedFraction = [&r](const char* c) -> EQL_VarParam& { return r.Z_CIIN(c); },
            .delayedEnthalpy = r.H_CIDELAY(1),
            .delayedFraction = [&r](const char* c) -> EQL_VarParam& { return r.Z_CIDELAY(c); },
            .outletFlow = r.F_CIOUT,
            .outletFraction = [&r](const char* c) -> EQL_VarParam& { return r.Z_CIOUT(c); },
            .total = r.SUM_CI,
            .holdup = [&r](const char* c) -> EQL_REALVARIABLE& { return r.M_CI(c); }};
}

// The names of the mixed-feed equations of one kind.
struct MixedFeedNames {
    const char* flow;
    const char* enthalpy;
    const char* oneFeed;       // the composition of the one feed that carries the kind
    const char* severalFeeds;  // mixed from none or several
};

// The mixed feed: the first substream's flows, the enthalpy flows of every substream, and the
// composition, the one feed's or the mix of all.
void MixedFeed(Walk& w, Reactor& r, const SolidsKind& k, const MixedFeedNames& n) {
    w.Equation(n.flow, k.mixedFlow,
               Sigma(
                   k.feeds, [&](const char* f) -> auto& { return k.flow(r.IN_F(f), 1); }));
    // Over the feeds and, within each feed, over its substreams of this kind of solids.
    w.Equation(n.enthalpy, k.mixedFlow * k.mixedEnthalpy,
               Sigma(
                   k.feeds, [&](const char* f) { return Each(r.IN_F(f).*k.substreams); },
                   [&](const char* f, int s) { return k.flow(r.IN_F(f), s) * k.enthalpy(r.IN_F(f), s); }));
    if (k.feeds.Contents().SetSize() == 1) {
        for (const char* f : Each(k.feeds)) {
            EQL_APPORT& feed = r.IN_F(f);
            for (const char* c : Intersect(k.components, feed.*k.list)) w.Equation(n.oneFeed, k.mixedFraction(c), k.fraction(feed, 1, c));
        }
    } else {
        for (const char* c : Each(k.components))
            w.Equation(n.severalFeeds, k.mixedFlow * k.mixedFraction(c),
                       Sigma(k.feeds, [&](const char* f) { return k.flow(r.IN_F(f), 1) * k.fraction(r.IN_F(f), 1, c); }));
    }
}

// Without a holdup: the product's composition and flow are those after the reaction.
struct ProductLinkNames {
    const char* composition;  // per component
    const char* flow;
};
void ProductLinks(Walk& w, Reactor& r, const SolidsKind& k, const ProductLinkNames& names) {
    for (const char* c : Each(k.components)) w.Equation(names.composition, k.fraction(r.OUT_P, 1, c), k.outletFraction(c));
    w.Equation(names.flow, k.flow(r.OUT_P, 1), k.outletFlow);
}

// A plug flow: the mixed feed's composition and enthalpy reach the outlet after the residence time.
struct DelayNames {
    const char* composition;  // per component
    const char* enthalpy;
};
void Delays(Walk& w, Reactor& r, const SolidsKind& k, const DelayNames& names) {
    for (const char* c : Each(k.components))
        w.Equation(names.composition, k.delayedFraction(c), Delay(k.mixedFraction(c), r.TAU * (3600 / r.TIMESCALER)));
    w.Equation(names.enthalpy, k.delayedEnthalpy, Delay(k.mixedEnthalpy, r.TAU * (3600 / r.TIMESCALER)));
}

// A stirred tank: each component's holdup changes per hour by what the flow after the reaction
// brings less what the product takes.
void ComponentBalances(Walk& w, Reactor& r, const SolidsKind& k, const char* name) {
    for (const char* c : Each(k.components))
        w.Equation(name, k.holdup(c).DERIVATIVE() * (3600 / r.TIMESCALER) +
                             (k.flow(r.OUT_P, 1) * k.fraction(r.OUT_P, 1, c) - k.outletFlow * k.outletFraction(c)));
}

// The total holdup is the sum of the components'; the product leaves with the holdup's composition.
void HoldupTotal(Walk& w, const SolidsKind& k, const char* name) { w.Equation(name, k.total, Sigma(k.components, k.holdup)); }
void HoldupComposition(Walk& w, Reactor& r, const SolidsKind& k, const char* name) {
    for (const char* c : Each(k.components)) w.Equation(name, k.holdup(c), k.fraction(r.OUT_P, 1, c) * k.total);
}

// ---- NC solids ----

// One analysis of the NC solids (proximate, ultimate, sulfur, general): the components and
// attribute names its arrays run over (flowsheet globals), the attributes whose holdup a stirred
// tank balances, the outlet values, the ports' arrays and the holdup, and the names of the
// equations each family member has.
struct NcAnalysis {
    EQL_STRINGSET& components;
    EQL_STRINGSET& attributes;
    ZQValue balanced;
    OutletAttributes& outlet;
    PortAttributes port;
    AttributeHoldups& holdup;
    const char* copied;  // from the one NC feed
    const char* linked;  // the product's, from the outlet
    const char* balance;
    const char* held;
};

// The four analyses. The proximate, ultimate and sulfur analyses run over the components of
// "PROXANALCOMPS" whose attributes the block does not give ("BLKNCATTR"), each with the proximate
// moisture of its component; the general analysis runs over "GENANALCOMPS". The proximate ash and
// the ultimate sulfur are no holdups: they follow from the ultimate ash and the sulfur forms.
struct NcAnalyses {
    NcAnalysis proximate, ultimate, sulfur, general;
    EQL_STRINGSET& coalComponents;
    EQL_STRINGSET& blockAttributed;

    static NcAnalyses Of(Reactor& r) {
        return {.proximate = {.components = *r.PROXANALCOMPS,
                              .attributes = *r.PROXANALATTS,
                              .balanced = Less(*r.PROXANALATTS, "ASH\"MOISTURE\""),
                              .outlet = r.PROXANAL_OUT,
                              .port = &EQL_APPORT::PROXANAL,
                              .holdup = r.MPROX,
                              .copied = "EQL_Eqn370",
                              .linked = "EQL_Eqn383",
                              .balance = "EQL_Eqn396",
                              .held = "EQL_Eqn397"},
                .ultimate = {.components = *r.ULTANALCOMPS,
                             .attributes = *r.ULTANALATTS,
                             .balanced = Less(*r.ULTANALATTS, "SULFUR\""),
                             .outlet = r.ULTANAL_OUT,
                             .port = &EQL_APPORT::ULTANAL,
                             .holdup = r.MULT,
                             .copied = "EQL_Eqn371",
                             .linked = "EQL_Eqn384",
                             .balance = "EQL_Eqn398",
                             .held = "EQL_Eqn399"},
                .sulfur = {.components = *r.SULFANALCOMPS,
                           .attributes = *r.SULFANALATTS,
                           .balanced = (*r.SULFANALATTS).Contents(),
                           .outlet = r.SULFANAL_OUT,
                           .port = &EQL_APPORT::SULFANAL,
                           .holdup = r.MSULF,
                           .copied = "EQL_Eqn372",
                           .linked = "EQL_Eqn385",
                           .balance = "EQL_Eqn400",
                           .held = "EQL_Eqn401"},
                .general = {.components = *r.GENANALCOMPS,
                            .attributes = *r.GENANALATTS,
                            .balanced = (*r.GENANALATTS).Contents(),
                            .outlet = r.GENANAL_OUT,
                            .port = &EQL_APPORT::GENANAL,
                            .holdup = r.MGEN,
                            .copied = "EQL_Eqn373",
                            .linked = "EQL_Eqn386",
                            .balance = "EQL_Eqn404",
                            .held = "EQL_Eqn405"},
                .coalComponents = *r.PROXANALCOMPS,
                .blockAttributed = r.BLKNCATTR};
    }
    std::array<const NcAnalysis*, 3> Coal() const { return {&proximate, &ultimate, &sulfur}; }

    // f(c) for each component of the coal analyses whose attributes the block does not give.
    template <class F>
    void ForEachCoalComponent(F&& f) const {
        for (const char* c : Each(coalComponents))
            if (Not(In(c, blockAttributed.Contents()))) f(c);
    }
    // f(analysis, c, a) for every attribute of every analysis, in the order of the equations: for
    // each coal component its proximate, ultimate and sulfur attributes, then the general analysis.
    template <class F>
    void ForEachAttribute(F&& f) const {
        ForEachCoalComponent([&](const char* c) {
            for (const NcAnalysis* an : Coal())
                for (const char* a : Each(an->attributes)) f(*an, c, a);
        });
        for (const char* c : Each(general.components))
            for (const char* a : Each(general.attributes)) f(general, c, a);
    }
};

// An NC property of the product from the base library's routine: temperature, pressure, the
// product's NC mass fractions and its four analyses in.
template <class Binding>
void NcProperty(Walk& w, Reactor& r, const NcAnalyses& analyses, const char* name, int site, EQL_VarParam& property) {
    w.Call<Binding>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(r.T);
            b.Argument(r.P);
            VectorArgument(
                b, r.OUT_P.NCCOMPONENTLIST, [&](const char* c) -> auto& { return r.OUT_P.ZM_NC(1, c); });
            for (const NcAnalysis* an : {&analyses.proximate, &analyses.ultimate, &analyses.sulfur, &analyses.general})
                MatrixArgument(
                    b, an->components, an->attributes, [&](const char* c, const char* a) -> auto& { return (r.OUT_P.*an->port)(1, c, a); });
            b.Argument(property);
        },
        0, &r.NCSOLIDS);
}

// The outlet value of attribute a of component c, mixed from the NC feeds by the component's dry
// NC mass flow (the moisture is the proximate analysis's of each flow).
void MixDry(Walk& w, Reactor& r, const char* name, const NcAnalysis& an, const char* c, const char* a) {
    w.Equation(name, r.FM_NCOUT * r.ZM_NCOUT(c) * (an.outlet(c, a) * (1 - 0.01 * r.PROXANAL_OUT(c, "MOISTURE"))),
               Sigma(r.NCCONS, [&](const char* f) {
                   EQL_APPORT& feed = r.IN_F(f);
                   return feed.FM_NC(1) * feed.ZM_NC(1, c) * ((feed.*an.port)(1, c, a) * (1 - 0.01 * feed.PROXANAL(1, c, "MOISTURE")));
               }));
}

// The balance of an analysis holdup of component c in percent: its change per hour is 0.01 times
// the attribute that the flow after the reaction brings (`outlet`) less what the product takes
// (`product`), each carried by the component's NC mass flow.
template <class Outlet, class Product>
void AnalysisBalance(Walk& w, Reactor& r, const char* name, EQL_HOLDUP_MASS& holdup, const char* c, Outlet&& outlet, Product&& product) {
    w.Equation(name, holdup.DERIVATIVE() * (3600 / r.TIMESCALER) -
                         0.01 * (r.FM_NCOUT * r.ZM_NCOUT(c) * outlet - r.OUT_P.FM_NC(1) * r.OUT_P.ZM_NC(1, c) * product));
}

// ---- CI solids ----

// One class of CI user attributes: the components that carry it (a flowsheet global), the outlet
// values, the ports' arrays and the holdup, and the names of its equations.
struct UserAttribute {
    EQL_STRINGSET& components;
    OutletAttributes& outlet;
    PortAttributes port;
    AttributeHoldups& holdup;
    const char* copied;  // from the one CI feed
    const char* mixed;   // from several
    const char* linked;  // the product's, from the outlet
    const char* balance;
    const char* held;
};

// The ten classes in the order of their equations.
std::array<UserAttribute, 10> UserAttributesOf(Reactor& r) {
    return {{
        {.components = *r.CAUSR1COMPS,
         .outlet = r.CAUSR1_OUT,
         .port = &EQL_APPORT::CAUSR1,
         .holdup = r.MCAUSR1,
         .copied = "EQL_Eqn426",
         .mixed = "EQL_Eqn437",
         .linked = "EQL_Eqn448",
         .balance = "EQL_Eqn465",
         .held = "EQL_Eqn479"},
        {.components = *r.CAUSR2COMPS,
         .outlet = r.CAUSR2_OUT,
         .port = &EQL_APPORT::CAUSR2,
         .holdup = r.MCAUSR2,
         .copied = "EQL_Eqn427",
         .mixed = "EQL_Eqn438",
         .linked = "EQL_Eqn449",
         .balance = "EQL_Eqn466",
         .held = "EQL_Eqn480"},
        {.components = *r.CAUSR3COMPS,
         .outlet = r.CAUSR3_OUT,
         .port = &EQL_APPORT::CAUSR3,
         .holdup = r.MCAUSR3,
         .copied = "EQL_Eqn428",
         .mixed = "EQL_Eqn439",
         .linked = "EQL_Eqn450",
         .balance = "EQL_Eqn467",
         .held = "EQL_Eqn481"},
        {.components = *r.CAUSR4COMPS,
         .outlet = r.CAUSR4_OUT,
         .port = &EQL_APPORT::CAUSR4,
         .holdup = r.MCAUSR4,
         .copied = "EQL_Eqn429",
         .mixed = "EQL_Eqn440",
         .linked = "EQL_Eqn451",
         .balance = "EQL_Eqn468",
         .held = "EQL_Eqn482"},
        {.components = *r.CAUSR5COMPS,
         .outlet = r.CAUSR5_OUT,
         .port = &EQL_APPORT::CAUSR5,
         .holdup = r.MCAUSR5,
         .copied = "EQL_Eqn430",
         .mixed = "EQL_Eqn441",
         .linked = "EQL_Eqn452",
         .balance = "EQL_Eqn469",
         .held = "EQL_Eqn483"},
        {.components = *r.CAUSRACOMPS,
         .outlet = r.CAUSRA_OUT,
         .port = &EQL_APPORT::CAUSRA,
         .holdup = r.MCAUSRA,
         .copied = "EQL_Eqn431",
         .mixed = "EQL_Eqn442",
         .linked = "EQL_Eqn453",
         .balance = "EQL_Eqn470",
         .held = "EQL_Eqn484"},
        {.components = *r.CAUSRBCOMPS,
         .outlet = r.CAUSRB_OUT,
         .port = &EQL_APPORT::CAUSRB,
         .holdup = r.MCAUSRB,
         .copied = "EQL_Eqn432",
         .mixed = "EQL_Eqn443",
         .linked = "EQL_Eqn454",
         .balance = "EQL_Eqn471",
         .held = "EQL_Eqn485"},
        {.components = *r.CAUSRCCOMPS,
         .outlet = r.CAUSRC_OUT,
         .port = &EQL_APPORT::CAUSRC,
         .holdup = r.MCAUSRC,
         .copied = "EQL_Eqn433",
         .mixed = "EQL_Eqn444",
         .linked = "EQL_Eqn455",
         .balance = "EQL_Eqn472",
         .held = "EQL_Eqn486"},
        {.components = *r.CAUSRDCOMPS,
         .outlet = r.CAUSRD_OUT,
         .port = &EQL_APPORT::CAUSRD,
         .holdup = r.MCAUSRD,
         .copied = "EQL_Eqn434",
         .mixed = "EQL_Eqn445",
         .linked = "EQL_Eqn456",
         .balance = "EQL_Eqn473",
         .held = "EQL_Eqn487"},
        {.components = *r.CAUSRECOMPS,
         .outlet = r.CAUSRE_OUT,
         .port = &EQL_APPORT::CAUSRE,
         .holdup = r.MCAUSRE,
         .copied = "EQL_Eqn435",
         .mixed = "EQL_Eqn446",
         .linked = "EQL_Eqn457",
         .balance = "EQL_Eqn474",
         .held = "EQL_Eqn488"},
    }};
}

// f(class, c, a) for every component and attribute name of every class, class by class.
template <class F>
void ForEachUserAttribute(Reactor& r, F&& f) {
    for (const UserAttribute& k : UserAttributesOf(r))
        for (const char* c : Each(k.components))
            for (const char* a : Each(*r.CAUSRATTS)) f(k, c, a);
}

// A CI property of the product from the base library's routine, of the product's CI mole fractions
// (with temperature and pressure unless `compositionOnly`).
template <class Binding>
void CiProperty(Walk& w, Reactor& r, const char* name, int site, int flag, bool compositionOnly, EQL_VarParam& property) {
    w.Call<Binding>(
        name, site, flag,
        [&](auto& b) {
            if (!compositionOnly) {
                b.Argument(r.T);
                b.Argument(r.P);
            }
            VectorArgument(
                b, r.OUT_P.CICOMPONENTLIST, [&](const char* c) -> auto& { return r.OUT_P.Z_CI(1, c); });
            b.Argument(property);
        },
        0, &r.CISOLIDS);
}

}  // namespace

// ---- NC solids ----

void EQL_REACTORBASE2::NcTotalsAndInletSums(Walk& w) {
    const Solids solids = Solids::Of(*this);
    w.Group(kSolidsGroup);
    if (!solids.present) {
        // A stirred tank without solids holds none.
        if (solids.idealisation == Idealisation::CSTR) {
            w.Equation("EQL_Eqn355", VSOLID);
            w.Equation("EQL_Eqn356", SUM_NC);
            w.Equation("EQL_Eqn357", SUM_CI);
        }
        return;
    }
    if (solids.idealisation == Idealisation::CSTR) w.Equation("EQL_Eqn358", VSOLID, VCI + VNC);
    if (!solids.nc) {
        w.Equation("EQL_Eqn359", SUM_NC);
        w.Equation("EQL_Eqn360", VNC);
        return;
    }
    const NcAnalyses analyses = NcAnalyses::Of(*this);
    NcProperty<EQLProc_PENTH_MASS_NCSOLID>(w, *this, analyses, "EQL_Eqn361", kNcEnthalpySite, OUT_P.HM_NC(1));
    NcProperty<EQLProc_PDENS_MASS_NCSOLID>(w, *this, analyses, "EQL_Eqn362", kNcDensitySite, RHOM_NC);
    // The density in kg/L: 0.001 / density is the specific volume in m3/kg.
    w.Equation("EQL_Eqn363", OUT_P.VM_NC(1), 0.001 / RHOM_NC);
    w.Equation("EQL_Eqn364", OUT_P.T_NC(1), T);

    MixedFeed(w, *this, NcKind(*this),
              {.flow = "EQL_Eqn365", .enthalpy = "EQL_Eqn366", .oneFeed = "EQL_Eqn367", .severalFeeds = "EQL_Eqn368"});
}

void EQL_REACTORBASE2::NcOutletAttributes(Walk& w) {
    const Solids solids = Solids::Of(*this);
    if (!solids.present || !solids.nc) return;
    w.Group(kSolidsGroup);
    const NcAnalyses analyses = NcAnalyses::Of(*this);
    const bool distributed = PSDNC.Integer() == 1;

    if (NCCONS.Contents().SetSize() == 1) {
        // One NC feed: the flow after the reaction has its size distribution and analyses.
        for (const char* f : Each(NCCONS)) {
            EQL_APPORT& feed = IN_F(f);
            if (distributed)
                for (int k : Intervals(*NINTERVALSNC)) w.Equation("EQL_Eqn369", PSD_NCOUT(k), feed.PSD_NC(1, k));
            analyses.ForEachAttribute([&](const NcAnalysis& an, const char* c, const char* a) {
                w.Equation(an.copied, an.outlet(c, a), (feed.*an.port)(1, c, a));
            });
        }
    } else {
        // None or several: mixed by mass, the size distribution by the NC flow, the moisture by the
        // component's NC flow, the other attributes by its dry NC flow, the general analysis by its
        // NC flow; the proximate ash is the ultimate ash, the ultimate sulfur the sum of its forms.
        if (distributed)
            for (int k : Intervals(*NINTERVALSNC))
                w.Equation("EQL_Eqn374", FM_NCOUT * PSD_NCOUT(k),
                           Sigma(NCCONS, [&](const char* f) { return IN_F(f).FM_NC(1) * IN_F(f).PSD_NC(1, k); }));
        analyses.ForEachCoalComponent([&](const char* c) {
            w.Equation("EQL_Eqn375", FM_NCOUT * ZM_NCOUT(c) * PROXANAL_OUT(c, "MOISTURE"), Sigma(NCCONS, [&](const char* f) {
                           EQL_APPORT& feed = IN_F(f);
                           return feed.FM_NC(1) * feed.ZM_NC(1, c) * feed.PROXANAL(1, c, "MOISTURE");
                       }));
            w.Equation("EQL_Eqn376", PROXANAL_OUT(c, "ASH"), ULTANAL_OUT(c, "ASH"));
            for (const char* a : Strings(analyses.proximate.balanced)) MixDry(w, *this, "EQL_Eqn377", analyses.proximate, c, a);
            w.Equation("EQL_Eqn378", ULTANAL_OUT(c, "SULFUR"),
                       Sigma(
                           *SULFANALATTS, [&](const char* a) -> auto& { return SULFANAL_OUT(c, a); }));
            for (const char* a : Strings(analyses.ultimate.balanced)) MixDry(w, *this, "EQL_Eqn379", analyses.ultimate, c, a);
            for (const char* a : Strings(analyses.sulfur.balanced)) MixDry(w, *this, "EQL_Eqn380", analyses.sulfur, c, a);
        });
        for (const char* c : Each(*GENANALCOMPS))
            for (const char* a : Each(*GENANALATTS))
                w.Equation("EQL_Eqn381", FM_NCOUT * ZM_NCOUT(c) * GENANAL_OUT(c, a), Sigma(NCCONS, [&](const char* f) {
                               EQL_APPORT& feed = IN_F(f);
                               return feed.FM_NC(1) * feed.ZM_NC(1, c) * feed.GENANAL(1, c, a);
                           }));
    }

    if (solids.FlowThrough()) {
        // No holdup: the product is the flow after the reaction.
        if (distributed)
            for (int k : Intervals(*NINTERVALSNC)) w.Equation("EQL_Eqn382", OUT_P.PSD_NC(1, k), PSD_NCOUT(k));
        analyses.ForEachAttribute(
            [&](const NcAnalysis& an, const char* c, const char* a) { w.Equation(an.linked, (OUT_P.*an.port)(1, c, a), an.outlet(c, a)); });
        ProductLinks(w, *this, NcKind(*this), {.composition = "EQL_Eqn387", .flow = "EQL_Eqn388"});
    }
}

void EQL_REACTORBASE2::NcHoldupsAndDelays(Walk& w) {
    const Solids solids = Solids::Of(*this);
    if (!solids.present || !solids.nc) return;
    w.Group(kSolidsGroup);
    switch (solids.idealisation) {
        case Idealisation::CSTR: break;
        case Idealisation::PFR: Delays(w, *this, NcKind(*this), {.composition = "EQL_Eqn410", .enthalpy = "EQL_Eqn411"}); return;
        case Idealisation::Instantaneous: return;
        case Idealisation::Other: return;  // no idealisation: no holdup and no delay
    }

    // The product's NC flow is the NC share of the slurry's mass holdup (carrier liquid, CI and NC
    // solids) applied to the slurry's mass outflow.
    if (const auto carrier = CarrierOf(*this)) {
        EQL_SetValue both(OUT_P.CISUBSTREAMS.Contents());
        both *= CISOLID.Contents();
        w.Equation(
            carrier->ncOutflow, OUT_P.FM_NC(1),
            (carrier->flow * carrier->weight + OUT_P.FM_NC(1) + Sigma(Integers(both), [&](int s) { return OUT_P.F_CI(s) * MW_CI(s); })) *
                SUM_NC / (carrier->holdup * carrier->weight + SUM_CI * Sigma(CISOLID, MW_CI) + SUM_NC));
    }

    // The holdups: of each component, each size interval and each analysis attribute.
    const bool distributed = PSDNC.Integer() == 1;
    const auto perHour = 3600 / TIMESCALER;
    const SolidsKind nc = NcKind(*this);
    ComponentBalances(w, *this, nc, "EQL_Eqn392");
    if (distributed)
        for (int k : Intervals(*NINTERVALSNC))
            w.Equation("EQL_Eqn393", WM_NC(k).DERIVATIVE() * perHour + (OUT_P.FM_NC(1) * OUT_P.PSD_NC(1, k) - FM_NCOUT * PSD_NCOUT(k)));
    const NcAnalyses analyses = NcAnalyses::Of(*this);
    analyses.ForEachCoalComponent([&](const char* c) {
        // The moisture on the wet basis, the other attributes on the dry basis.
        auto& moisture = OUT_P.PROXANAL(1, c, "MOISTURE");
        AnalysisBalance(w, *this, "EQL_Eqn394", MPROX(c, "MOISTURE"), c, PROXANAL_OUT(c, "MOISTURE"), moisture);
        w.Equation("EQL_Eqn395", MPROX(c, "MOISTURE"), 0.01 * (moisture * M_NC(c)));
        for (const NcAnalysis* coal : analyses.Coal()) {
            const NcAnalysis& an = *coal;
            for (const char* a : Strings(an.balanced)) {
                auto& product = (OUT_P.*an.port)(1, c, a);
                AnalysisBalance(w, *this, an.balance, an.holdup(c, a), c, an.outlet(c, a) * (1 - 0.01 * PROXANAL_OUT(c, "MOISTURE")),
                                product * (1 - 0.01 * moisture));
                w.Equation(an.held, an.holdup(c, a), 0.01 * (product * M_NC(c) * (1 - 0.01 * moisture)));
            }
        }
        w.Equation("EQL_Eqn402", OUT_P.PROXANAL(1, c, "ASH"), OUT_P.ULTANAL(1, c, "ASH"));
        w.Equation("EQL_Eqn403", OUT_P.ULTANAL(1, c, "SULFUR"),
                   Sigma(
                       *SULFANALATTS, [&](const char* a) -> auto& { return OUT_P.SULFANAL(1, c, a); }));
    });
    // The general analysis on the wet basis.
    const NcAnalysis& general = analyses.general;
    for (const char* c : Each(general.components))
        for (const char* a : Strings(general.balanced)) {
            auto& product = (OUT_P.*general.port)(1, c, a);
            AnalysisBalance(w, *this, general.balance, general.holdup(c, a), c, general.outlet(c, a), product);
            w.Equation(general.held, general.holdup(c, a), 0.01 * (product * M_NC(c)));
        }

    // The product leaves with the holdup's composition and size distribution; the NC volume.
    w.Equation("EQL_Eqn406", VNC, 0.001 * SUM_NC / RHOM_NC);
    HoldupTotal(w, nc, "EQL_Eqn407");
    HoldupComposition(w, *this, nc, "EQL_Eqn408");
    if (distributed)
        for (int k : Intervals(*NINTERVALSNC)) w.Equation("EQL_Eqn409", WM_NC(k), OUT_P.PSD_NC(1, k) * SUM_NC);
}

// ---- CI solids ----

void EQL_REACTORBASE2::CiTotalsAndInletSums(Walk& w) {
    const Solids solids = Solids::Of(*this);
    if (!solids.present) return;
    w.Group(kSolidsGroup);
    if (!solids.ci) {
        w.Equation("EQL_Eqn412", SUM_CI);
        w.Equation("EQL_Eqn413", VCI);
        return;
    }
    CiProperty<EQLProc_PENTH_MOL_CISOL>(w, *this, "EQL_Eqn414", kCiEnthalpySite, 1, false, OUT_P.H_CI(1));
    CiProperty<EQLProc_PDENS_MOL_CISOL>(w, *this, "EQL_Eqn415", kCiDensitySite, 1, false, RHO_CI);
    CiProperty<EQLProc_PMOLWEIGHT>(w, *this, "EQL_Eqn416", kCiWeightSite, 0, true, MW_CI(1));
    for (int i : Each(OUT_P.CISUBSTREAMS)) w.Equation("EQL_Eqn417", OUT_P.V_CI(i), 1 / RHO_CI);
    // The molar weights of each CI feed's solids and of each CI component.
    for (const char* f : Each(CICONS)) {
        EQL_APPORT& feed = IN_F(f);
        w.Call<EQLProc_PMOLWEIGHT>(
            "EQL_Eqn418", kCiFeedWeightSite, 0,
            [&](auto& b) {
                VectorArgument(
                    b, feed.CICOMPONENTLIST, [&](const char* c) -> auto& { return feed.Z_CI(1, c); });
                b.Argument(MWIN_CI(f));
            },
            0, &CISOLIDS);
    }
    w.Call<EQLProc_PMOLWEIGHTS>(
        "EQL_Eqn419", kCiComponentWeightsSite, 0,
        [&](auto& b) {
            VectorArgument(
                b, CISOLIDS, [&](const char* c) -> auto& { return MWS_CI(c); });
        },
        0, &CISOLIDS);
    w.Equation("EQL_Eqn420", OUT_P.T_CI(1), T);

    MixedFeed(w, *this, CiKind(*this),
              {.flow = "EQL_Eqn421", .enthalpy = "EQL_Eqn422", .oneFeed = "EQL_Eqn423", .severalFeeds = "EQL_Eqn424"});
}

void EQL_REACTORBASE2::CiOutletAttributes(Walk& w) {
    const Solids solids = Solids::Of(*this);
    if (!solids.present || !solids.ci) return;
    w.Group(kSolidsGroup);
    const bool distributed = PSDCI.Integer() == 1;

    if (CICONS.Contents().SetSize() == 1) {
        // One CI feed: the flow after the reaction has its size distribution and attributes.
        for (const char* f : Each(CICONS)) {
            EQL_APPORT& feed = IN_F(f);
            if (distributed)
                for (int k : Intervals(*NINTERVALSCI)) w.Equation("EQL_Eqn425", PSD_CIOUT(k), feed.PSD_CI(1, k));
            ForEachUserAttribute(*this, [&](const UserAttribute& u, const char* c, const char* a) {
                w.Equation(u.copied, u.outlet(c, a), (feed.*u.port)(1, c, a));
            });
        }
    } else {
        // None or several: mixed by mass, the size distribution by each flow's CI mass flow, each
        // attribute by its component's mass flow.
        if (distributed)
            for (int k : Intervals(*NINTERVALSCI))
                w.Equation("EQL_Eqn436", F_CIOUT * MW_CI(1) * PSD_CIOUT(k),
                           Sigma(CICONS, [&](const char* f) { return IN_F(f).F_CI(1) * MWIN_CI(f) * IN_F(f).PSD_CI(1, k); }));
        ForEachUserAttribute(*this, [&](const UserAttribute& u, const char* c, const char* a) {
            w.Equation(u.mixed, F_CIOUT * Z_CIOUT(c) * (MWS_CI(c) * u.outlet(c, a)), Sigma(CICONS, [&](const char* f) {
                           EQL_APPORT& feed = IN_F(f);
                           return feed.F_CI(1) * feed.Z_CI(1, c) * (MWS_CI(c) * (feed.*u.port)(1, c, a));
                       }));
        });
    }

    if (solids.FlowThrough()) {
        // No holdup: the product is the flow after the reaction.
        if (distributed)
            for (int k : Intervals(*NINTERVALSCI)) w.Equation("EQL_Eqn447", OUT_P.PSD_CI(1, k), PSD_CIOUT(k));
        ForEachUserAttribute(*this, [&](const UserAttribute& u, const char* c, const char* a) {
            w.Equation(u.linked, (OUT_P.*u.port)(1, c, a), u.outlet(c, a));
        });
        ProductLinks(w, *this, CiKind(*this), {.composition = "EQL_Eqn458", .flow = "EQL_Eqn459"});
    }
}

void EQL_REACTORBASE2::CiHoldupsAndDelays(Walk& w) {
    const Solids solids = Solids::Of(*this);
    if (!solids.present || !solids.ci) return;
    w.Group(kSolidsGroup);
    switch (solids.idealisation) {
        case Idealisation::CSTR: break;
        case Idealisation::PFR: Delays(w, *this, CiKind(*this), {.composition = "EQL_Eqn489", .enthalpy = "EQL_Eqn490"}); return;
        case Idealisation::Instantaneous: return;
        case Idealisation::Other: return;  // no idealisation: no holdup and no delay
    }

    // The product's CI flow is the CI share of the slurry's mass holdup (carrier liquid, CI and NC
    // solids) applied to the slurry's mass outflow, in moles.
    if (const auto carrier = CarrierOf(*this))
        kestrel::common::CiSlurryOutflow(w, carrier->ciOutflow,
                                         {.flow = carrier->flow, .weight = carrier->weight, .holdup = carrier->holdup}, OUT_P.F_CI(1),
                                         MW_CI(1), Sigma(NCSOLID, OUT_P.FM_NC), SUM_CI, SUM_NC);

    // The holdups: of each component, each size interval (by mass) and each user attribute (by mass).
    const bool distributed = PSDCI.Integer() == 1;
    const auto perHour = 3600 / TIMESCALER;
    const SolidsKind ci = CiKind(*this);
    ComponentBalances(w, *this, ci, "EQL_Eqn463");
    if (distributed)
        for (int k : Intervals(*NINTERVALSCI))
            w.Equation("EQL_Eqn464", WM_CI(k).DERIVATIVE() * perHour +
                                         (OUT_P.F_CI(1) * MW_CI(1) * OUT_P.PSD_CI(1, k) - F_CIOUT * MW_CI(1) * PSD_CIOUT(k)));
    ForEachUserAttribute(*this, [&](const UserAttribute& u, const char* c, const char* a) {
        w.Equation(u.balance,
                   u.holdup(c, a).DERIVATIVE() * perHour + (OUT_P.F_CI(1) * OUT_P.Z_CI(1, c) * (MWS_CI(c) * (OUT_P.*u.port)(1, c, a)) -
                                                            F_CIOUT * Z_CIOUT(c) * (MWS_CI(c) * u.outlet(c, a))));
    });

    // The product leaves with the holdup's composition, size distribution and attributes; the CI volume.
    w.Equation("EQL_Eqn475", VCI, SUM_CI / RHO_CI);
    HoldupTotal(w, ci, "EQL_Eqn476");
    HoldupComposition(w, *this, ci, "EQL_Eqn477");
    if (distributed)
        for (int k : Intervals(*NINTERVALSCI)) w.Equation("EQL_Eqn478", WM_CI(k), OUT_P.PSD_CI(1, k) * SUM_CI * MW_CI(1));
    ForEachUserAttribute(*this, [&](const UserAttribute& u, const char* c, const char* a) {
        w.Equation(u.held, u.holdup(c, a), (OUT_P.*u.port)(1, c, a) * M_CI(c) * MWS_CI(c));
    });
}
