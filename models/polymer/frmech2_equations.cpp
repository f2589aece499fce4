// The second free-radical mechanism's equations: the walk over its blocks (frmech2_walk.h), and the
// first block, groups 1 to 17: the concentrations (group 1), the zero rates of the components no
// reaction consumes (group 2), then per reaction type its rate constants, each with the gel factor
// its element's selector numbers, and, for the types keyed by a component, that component's consumption
// rate (groups 3 to 16), and the monomers' rates (group 17).
#include "frame/model/ranges.h"
#include "models/polymer/frmech2_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::CoInitiatorFirstNames;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::NumberedGel;
using kestrel::polymer::NumberedGelKinetics;
using kestrel::polymer::NumberedGelMechanism;
using kestrel::polymer::PartnerFirstNames;
using kestrel::polymer::SpeciesGroupNames;

EQL_FRACTION& kestrel::polymer::NumberedGelFactor(EQL_NUMBEREDGELFACTORS_FRMECH2& gf, EQL_FRGLOBAL2& fr, const EQL_VarParamProp& selector) {
    return gf(IntegerWithin(selector, 0, fr.NGEL.Integer(), "the number of a gel-effect correlation, an index of GF from 0 to NGEL"));
}

namespace {

// The names of groups 1 to 17; the co-initiators', agents' and solvents' rates before their
// constants, and the agents', inhibitors' and solvents' rates scaled by 10000.
constexpr SpeciesGroupNames<CoInitiatorFirstNames, PartnerFirstNames> kSpeciesGroups = {
    .concentrations = "EQL_Eqn1",
    .inert = "EQL_Eqn2",
    .id = {.rate = "EQL_Eqn3", .constant = {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}},
    .si = {.rate = "EQL_Eqn6", .belowMin = "EQL_Eqn7", .constant = {.zero = "EQL_Eqn8", .law = "EQL_Eqn9"}},
    .ci = {.zero = "EQL_Eqn10", .law = "EQL_Eqn11"},
    .cp = {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"},
    .ctm = {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"},
    .cta = {.rate = "EQL_Eqn16", .constant = {.zero = "EQL_Eqn17", .law = "EQL_Eqn18"}},
    .cx = {.constant = {.zero = "EQL_Eqn19", .law = "EQL_Eqn21"}, .hidden = "EQL_Eqn20", .rate = "EQL_Eqn22", .none = "EQL_Eqn23"},
    .tc = {.zero = "EQL_Eqn24", .law = "EQL_Eqn25"},
    .td = {.zero = "EQL_Eqn26", .law = "EQL_Eqn27"},
    .idc = {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"},
    .ctp = {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"},
    .cts = {.rate = "EQL_Eqn32", .constant = {.zero = "EQL_Eqn33", .law = "EQL_Eqn34"}},
    .bs = {.zero = "EQL_Eqn35", .law = "EQL_Eqn36"},
    .scb = {.zero = "EQL_Eqn37", .law = "EQL_Eqn38"},
    .monomers = "EQL_Eqn39",
    .partnerResidual = 10000.0,
};

using TwoKeySelectors = EQL_ARRAY_SS<EQL_INTEGERPARAMETER, EQL_INTEGERPARAMETER>;
using ThreeKeySelectors = EQL_ARRAY_SSS<EQL_INTEGERPARAMETER, EQL_INTEGERPARAMETER>;

// The gel-effect factor of each element of a reaction type, numbered by the element's selector of
// the type's "GEL_" array.
struct NumberedGelFactorsByType {
    NumberedGel<TwoKeySelectors> id;
    NumberedGel<ThreeKeySelectors> si;
    NumberedGel<TwoKeySelectors> ci;
    NumberedGel<ThreeKeySelectors> cp, ctm, cta, tc, td, idc, ctp, cts, scb;
};

}  // namespace

void kestrel::polymer::NumberedGelRates(Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions& o) {
    const auto f = NumberedGelKinetics::Of(m, fr);
    const auto numbered = [&f, &fr](auto& selectors) { return NumberedGelFactors(f.x.GF, fr, selectors); };
    NumberedGelFactorsByType g{.id = numbered(fr.GEL_ID),
                               .si = numbered(fr.GEL_SI),
                               .ci = numbered(fr.GEL_CI),
                               .cp = numbered(fr.GEL_CP),
                               .ctm = numbered(fr.GEL_CTM),
                               .cta = numbered(fr.GEL_CTA),
                               .tc = numbered(fr.GEL_TC),
                               .td = numbered(fr.GEL_TD),
                               .idc = numbered(fr.GEL_IDC),
                               .ctp = numbered(fr.GEL_CTP),
                               .cts = numbered(fr.GEL_CTS),
                               .scb = numbered(fr.GEL_SCB)};
    SpeciesRateGroups(w, f, *m.ComponentList(), m.POLYMER, o.reactions, kSpeciesGroups, g,
                      [&m](const StringElement& i) { return m.RMIN.Real() < m.Sigma176251592(i.Iter()); });
}

void EQL_FRMECH2::Equations(Walk& w) {
    const FreeRadicalOptions o = FreeRadicalOptions::Of(*this);
    EQL_FRGLOBAL2& fr = *FR;
    kestrel::polymer::NumberedGelRates(w, *this, fr, o);
    kestrel::polymer::NumberedGelRadicals(w, *this, fr, o);
    kestrel::polymer::NumberedGelMoments(w, *this, fr, o);
}
