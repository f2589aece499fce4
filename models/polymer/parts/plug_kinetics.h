// What the two plug-flow polymer kinetics holders share (models/polymer/polplug.cpp and
// polplugpde.cpp): their members up to the kinetics arrays, the reading of their two options, their
// assignment pass, and their equations after the molar rates: the procedure that gives the rates, or
// the ties to the kinetics sub-model that the options select (a free-radical holder or the
// Ziegler-Natta kinetics, element 1 of "FR" or "ZN"). The types differ in the liquid volume of the
// molar rates, the free-radical holder and structure they take and the call-site ids of their calls.
#pragma once

#include "Lathe51/Lathe51.h"
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/instances/instances.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/members.h"
#include "frame/model/option_choice.h"
#include "frame/model/submodels.h"
#include "models/common/procedure_arguments.h"
#include "models/polymer/zieglernatta4.h"
#include "models/polymer/znglobal.h"

using EQL_MOLWEIGHTS_POLPLUG = EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>;
using EQL_REACTIONS_POLPLUG = EQL_ARRAY_I<EQL_STRINGPARAMETER, EQL_STRINGPARAMETER>;

// The flowsheet's temperature limits and the parent's sets of attributes and catalysts, and its
// molecular weights.
#define KESTREL_PLUG_KINETICS_SET_MEMBERS(ROW) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 2) \
    ROW(EXTERNAL, ATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, CATALYST, EQL_STRINGSET) \
    ROW(EXTERNAL, CATATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, CATSITEATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, MWS, EQL_MOLWEIGHTS_POLPLUG)

// The two options, the polymer, the reactions and the remaining sets of the parent; the attributes
// with their rates, the mass and molar rates; the local state.
#define KESTREL_PLUG_KINETICS_STATE_MEMBERS(ROW) \
    ROW(EXTERNAL, POLKINETICS, EQL_POLKINETICSTYPE) \
    ROW(EXTERNAL, POLMETHOD, EQL_POLKINETICSMETHOD) \
    ROW(EXTERNAL, POLYMER, EQL_STRINGSET) \
    ROW(EXTERNAL, REACTIONS, EQL_REACTIONS_POLPLUG) \
    ROW(EXTERNAL, REACTIONSET, EQL_INTEGERSET) \
    ROW(EXTERNAL, SEGATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, SEGMENTS, EQL_STRINGSET) \
    ROW(EXTERNAL, SITEATTS, EQL_STRINGSET) \
    ROW(EXTERNAL, SITES, EQL_INTEGERSET) \
    ROW(EXTERNAL, SITESEGATTS, EQL_STRINGSET) \
    ROW(ARRAY, POLSCALAR, S, EQL_POLATTRIBUTES, nullptr, *ATTS) \
    ROW(ARRAY, RSCALAR, S, EQL_POLATTRATES, nullptr, *ATTS) \
    ROW(ARRAY, POLSEG, SS, EQL_POLATTRIBUTES, nullptr, *SEGMENTS, *SEGATTS) \
    ROW(ARRAY, RSEG, SS, EQL_POLATTRATES, nullptr, *SEGMENTS, *SEGATTS) \
    ROW(ARRAY, RI, S, EQL_REACTION_MASS, nullptr, COMPONENTS) \
    ROW(ARRAY, POLSITE, IS, EQL_POLATTRIBUTES, nullptr, *SITES, *SITEATTS) \
    ROW(ARRAY, RSITE, IS, EQL_POLATTRATES, nullptr, *SITES, *SITEATTS) \
    ROW(ARRAY, POLSITESEG, SIS, EQL_POLATTRIBUTES, nullptr, *SEGMENTS, *SITES, *SITESEGATTS) \
    ROW(ARRAY, RSITESEG, SIS, EQL_POLATTRATES, nullptr, *SEGMENTS, *SITES, *SITESEGATTS) \
    ROW(ARRAY, CATSCALAR, S, EQL_POLATTRIBUTES, nullptr, *CATATTS) \
    ROW(ARRAY, RCATSCALAR, S, EQL_POLATTRATES, nullptr, *CATATTS) \
    ROW(ARRAY, CATSITE, IS, EQL_POLATTRIBUTES, nullptr, *SITES, *CATSITEATTS) \
    ROW(ARRAY, RCATSITE, IS, EQL_POLATTRATES, nullptr, *SITES, *CATSITEATTS) \
    ROW(ARRAY, RATEPOL, S, EQL_FLOW_MOL_, "Polymer rates of reactions", COMPONENTS) \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Mixture mole fraction", COMPONENTS)

// The liquid density, the mixture's molecular weight and the Ziegler-Natta structure's name.
#define KESTREL_PLUG_KINETICS_DENSITY_MEMBERS(ROW) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(STRUCTURE, OPENZN, EQL_ZNGLOBAL, nullptr)

namespace kestrel::polymer {

// "POLMETHOD": the rates from a procedure or from a kinetics sub-model's equations.
enum class RateMethod { Procedure, Equation, Other };
inline constexpr OptionText<RateMethod> kRateMethodTexts[] = {{"Procedure", RateMethod::Procedure}, {"Equation", RateMethod::Equation}};

// "POLKINETICS": the family of the kinetics sub-model. The Ziegler-Natta literal is spelled as the
// option type lists it.
enum class KineticsFamily { FreeRadical, ZieglerNatta, Other };
inline constexpr OptionText<KineticsFamily> kKineticsFamilyTexts[] = {{"Free-Radical", KineticsFamily::FreeRadical},
                                                                      {"Zeigler Natta", KineticsFamily::ZieglerNatta}};

// The two options as they stand.
struct PlugKineticsOptions {
    RateMethod method;
    KineticsFamily kinetics;

    template <class M>
    static PlugKineticsOptions Of(M& m) {
        return {.method = Choose(*m.POLMETHOD, kRateMethodTexts, RateMethod::Other),
                .kinetics = Choose(*m.POLKINETICS, kKineticsFamilyTexts, KineticsFamily::Other)};
    }
    // The same for the equations, which address element 1 of the array that the options select: an
    // option that selects neither path is an error naming the option, its value and its texts.
    template <class M>
    static PlugKineticsOptions Checked(M& m) {
        const PlugKineticsOptions o = Of(m);
        if (o.method == RateMethod::Other)
            eqx::Raise({"'", (*m.POLMETHOD).Path(), "' is \"", (*m.POLMETHOD).String(), "\": neither \"Procedure\" nor \"Equation\""});
        if (o.method == RateMethod::Equation && o.kinetics == KineticsFamily::Other)
            eqx::Raise({"'", (*m.POLKINETICS).Path(), "' is \"", (*m.POLKINETICS).String(),
                        "\": neither \"Free-Radical\" nor \"Zeigler Natta\", the kinetics of the equations"});
        return o;
    }

    bool ZieglerNattaEquations() const { return kinetics == KineticsFamily::ZieglerNatta && method == RateMethod::Equation; }
    bool FreeRadicalEquations() const { return kinetics == KineticsFamily::FreeRadical && method == RateMethod::Equation; }
};

// Statements 3 to 9, the conditional index sets of statements 3 and 4 handed over before and after
// the others; then both references checked.
template <class M>
void PlugKineticsAssignments(const Assignments& assign, M& m) {
    static constexpr ConditionalSet<M, PlugKineticsOptions> kSets[] = {
        {.set = &M::EQL_ZN_SET1, .selected = &PlugKineticsOptions::ZieglerNattaEquations, .statement = 3},
        {.set = &M::EQL_FR_SET1, .selected = &PlugKineticsOptions::FreeRadicalEquations, .statement = 4},
    };
    InitialiseConditionalSets(assign, m, 0, kSets);
    TemperatureRange(assign, m, m.T, {.upper = 5, .lower = 6});
    EqualFractions(assign, m.Z, *m.ComponentList(), 7);
    // Each kinetics works on the structure that the holder's reference of its family names.
    const PlugKineticsOptions o = PlugKineticsOptions::Of(m);
    WithElement1(m.ZN, m.EQL_ZN_SET1, o.ZieglerNattaEquations(), [&](EQL_ZIEGLERNATTA4& zn) { assign(zn.ZN, (*m.OPENZN).Name(), 8); });
    WithElement1(m.FR, m.EQL_FR_SET1, o.FreeRadicalEquations(), [&](auto& fr) { assign(fr.FR, (*m.OPENFR).Name(), 9); });
    InitialiseConditionalSets(assign, m, 1, kSets);
    // A reference that names a structure names one of its type, whichever method the options choose
    // (the procedure reads neither).
    RequireNamedStructure(m.OPENZN);
    RequireNamedStructure(m.OPENFR);
}

// The call-site ids of the four calls.
struct PlugCallSites {
    int chains;        // "EQL_Eqn2": no sites
    int zieglerNatta;  // "EQL_Eqn3": sites and catalyst attributes
    int sites;         // "EQL_Eqn4": sites without catalyst attributes
    int molWeight;     // "EQL_Eqn5": the mixture's molecular weight
};

// The inputs that every rate procedure takes first: T, P and the mole fractions.
template <class Binding, class M>
void StateArguments(Binding& b, M& m) {
    b.Argument(m.T);
    b.Argument(m.P);
    common::VectorArgument(
        b, *m.ComponentList(), [&](const char* i) -> auto& { return m.Z(i); });
}

// The rates of every path after the molar rates, in group 2: from a procedure, chosen by the sites
// and catalyst attributes, or through the kinetics sub-model that the options select.
template <class M>
void PlugKineticsEquations(expr::Walk& w, M& m, const PlugKineticsOptions& o, const PlugCallSites& site) {
    using namespace expr;
    using common::ArrayArgument;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    EQL_INTEGERSET& sites = *m.SITES;
    w.Group(2);
    const auto reactions = [&](auto& b) {
        ArrayArgument(
            b, *m.REACTIONSET, [&](int r) -> auto& { return (*m.REACTIONS)(r); });
    };
    const auto massRates = [&](auto& b) {
        ArrayArgument(
            b, comps, [&](const char* i) -> auto& { return m.RI(i); });
    };
    const auto siteInputs = [&](auto& b) {
        ArrayArgument(
            b, sites, *m.SITEATTS, [&](int s, const char* a) -> auto& { return m.POLSITE(s, a); });
        ArrayArgument(
            b, *m.SEGMENTS, sites, *m.SITESEGATTS, [&](const char* g, int s, const char* a) -> auto& { return m.POLSITESEG(g, s, a); });
    };
    const auto siteRates = [&](auto& b) {
        ArrayArgument(
            b, sites, *m.SITEATTS, [&](int s, const char* a) -> auto& { return m.RSITE(s, a); });
        ArrayArgument(
            b, *m.SEGMENTS, sites, *m.SITESEGATTS, [&](const char* g, int s, const char* a) -> auto& { return m.RSITESEG(g, s, a); });
    };
    // The catalyst's attributes per site, and their rates.
    const auto catalystSiteInputs = [&](auto& b) {
        ArrayArgument(
            b, sites, *m.CATSITEATTS, [&](int s, const char* a) -> auto& { return m.CATSITE(s, a); });
    };
    const auto catalystSiteRates = [&](auto& b) {
        ArrayArgument(
            b, sites, *m.CATSITEATTS, [&](int s, const char* a) -> auto& { return m.RCATSITE(s, a); });
    };
    switch (o.method) {
        case RateMethod::Procedure:
            if (Size(sites.Contents()) == 0) {
                w.Call<EQLProc_PREACTIONP_MOL>(
                    "EQL_Eqn2", site.chains, 0,
                    [&](auto& b) {
                        StateArguments(b, m);
                        ArrayArgument(
                            b, *m.ATTS, [&](const char* a) -> auto& { return m.POLSCALAR(a); });
                        ArrayArgument(
                            b, *m.SEGMENTS, *m.SEGATTS, [&](const char* g, const char* a) -> auto& { return m.POLSEG(g, a); });
                        reactions(b);
                        massRates(b);
                        ArrayArgument(
                            b, *m.ATTS, [&](const char* a) -> auto& { return m.RSCALAR(a); });
                        ArrayArgument(
                            b, *m.SEGMENTS, *m.SEGATTS, [&](const char* g, const char* a) -> auto& { return m.RSEG(g, a); });
                    },
                    0, &comps);
            } else if (Size((*m.CATATTS).Contents()) != 0) {
                w.Call<EQLProc_PREACTIONPZN_MOL>(
                    "EQL_Eqn3", site.zieglerNatta, 0,
                    [&](auto& b) {
                        StateArguments(b, m);
                        siteInputs(b);
                        ArrayArgument(
                            b, *m.CATATTS, [&](const char* a) -> auto& { return m.CATSCALAR(a); });
                        catalystSiteInputs(b);
                        reactions(b);
                        massRates(b);
                        siteRates(b);
                        ArrayArgument(
                            b, *m.CATATTS, [&](const char* a) -> auto& { return m.RCATSCALAR(a); });
                        catalystSiteRates(b);
                    },
                    0, &comps);
            } else {
                w.Call<EQLProc_PREACTIONPIO_MOL>(
                    "EQL_Eqn4", site.sites, 0,
                    [&](auto& b) {
                        StateArguments(b, m);
                        siteInputs(b);
                        catalystSiteInputs(b);
                        reactions(b);
                        massRates(b);
                        siteRates(b);
                        catalystSiteRates(b);
                    },
                    0, &comps);
            }
            return;
        case RateMethod::Equation: break;
        case RateMethod::Other: return;  // refused by PlugKineticsOptions::Checked
    }
    switch (o.kinetics) {
        case KineticsFamily::FreeRadical:
            w.Call<EQLProc_PMOLWEIGHT>(
                "EQL_Eqn5", site.molWeight, 0,
                [&](auto& b) {
                    ArrayArgument(
                        b, comps, [&](const char* i) -> auto& { return m.Z(i); });
                    b.Argument(m.MW);
                },
                0, &comps);
            WithElement1(m.FR, m.EQL_FR_SET1, [&](auto& fr) {
                for (const char* p : Each(*m.POLYMER)) w.Equation("EQL_Eqn6", fr.XP * m.MW, m.Z(p) * (*m.MWS)(p));
                Tie tie(w, fr, m);
                tie.Each(2, "EQL_Eqn7", fr.X, m.Z);
                tie(2, "EQL_Eqn8", fr.RHOL, m.RHOL);
            });
            return;
        case KineticsFamily::ZieglerNatta:
            WithElement1(m.ZN, m.EQL_ZN_SET1, [&](EQL_ZIEGLERNATTA4& zn) {
                Tie tie(w, zn, m);
                tie.Each(2, "EQL_Eqn9", zn.X, m.Z);
                tie(2, "EQL_Eqn10", zn.RHOL, m.RHOL);
                for (int s : Each(sites))
                    for (const char* a : Each(*m.CATSITEATTS)) {
                        for (const char* c : Each(*m.CATALYST)) w.Equation("EQL_Eqn11", m.CATSITE(s, a), zn.CATSITE(c, s, a));
                        for (const char* c : Each(*m.CATALYST)) w.Equation("EQL_Eqn12", m.RCATSITE(s, a), zn.RCATSITE(c, s, a));
                    }
                for (const char* a : Each(*m.CATATTS)) {
                    for (const char* c : Each(*m.CATALYST)) w.Equation("EQL_Eqn13", m.CATSCALAR(a), zn.CATSCALAR(c, a));
                    for (const char* c : Each(*m.CATALYST)) w.Equation("EQL_Eqn14", m.RCATSCALAR(a), zn.RCATSCALAR(c, a));
                }
            });
            return;
        case KineticsFamily::Other: return;  // refused by PlugKineticsOptions::Checked
    }
}

}  // namespace kestrel::polymer
