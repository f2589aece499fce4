// The PVC free-radical kinetics holder: its assignment pass, the reading of its gel-effect classes,
// its equations and the generated rest.
//
// Assignments, statements 1 to 146: the flowsheet's "XPC", the monomer, the reaction types with their
// codes and switches, the codes in use and the reaction set of each type, the initiators' data, the
// rate parameters of every type in use at 0 and fixed, the exponents of initiation by radiation, the gel-effect
// classes with their switches and parameters, and the constants of the free-volume model.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1  the absolute temperature
//   2  the factor 1 of every class without a gel effect
//   3  the free volume of the phase and the polymer's glass transition, for a free-volume factor
//   4  the critical free volume of propagation and its factor
//   5  the factor of every class with a gel effect
#include "models/polymer/pvc_freeradical.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/component_categories.h"
#include "models/polymer/parts/free_radical_assignments.h"
#include "models/polymer/parts/rate_parameters.h"

using namespace kestrel::expr;
using namespace kestrel::spec;
using kestrel::polymer::GelEquation;
using kestrel::polymer::ReactionSwitch;

namespace {

using Holder = EQL_PVC_FREERADICAL;

// A reaction type's name in "ALLREACTIONS", its code and the statement of its code.
struct ReactionCode {
    const char* name;
    const char* code;
    int statement;
};

constexpr ReactionCode kCodes[] = {
    {"CHAIN-INI", "CI", 4},  {"PROPAGATION", "CP", 5}, {"CHAT-AGENT", "CTA", 6}, {"INHIBITION", "CX", 7},  {"CHAT-MON", "CTM", 8},
    {"INIT-DEC", "ID", 9},   {"INIT-SP", "SI", 10},    {"TERM-COMB", "TC", 11},  {"TERM-DIS", "TD", 12},   {"INIT-CAT", "IDC", 13},
    {"CHAT-POL", "CTP", 14}, {"CHAT-SOL", "CTS", 15},  {"B-SCISSION", "BS", 16}, {"SC-BRANCH", "SCB", 17},
};

// A reaction set, the code it holds while its type is in use, and its statement.
struct CodeSet {
    EQL_STRINGSET Holder::*set;
    const char* code;
    int statement;
};

constexpr CodeSet kCodeSets[] = {
    {&Holder::IDSET, "ID", 22},   {&Holder::SISET, "SI", 23},   {&Holder::CISET, "CI", 24},   {&Holder::CPSET, "CP", 25},
    {&Holder::CTMSET, "CTM", 26}, {&Holder::CTASET, "CTA", 27}, {&Holder::CXSET, "CX", 28},   {&Holder::TCSET, "TC", 29},
    {&Holder::TDSET, "TD", 30},   {&Holder::IDCSET, "IDC", 31}, {&Holder::CTPSET, "CTP", 32}, {&Holder::CTSSET, "CTS", 33},
    {&Holder::BSSET, "BS", 34},   {&Holder::SCBSET, "SCB", 35},
};

// Statements 2 to 38: the monomer, the reaction types, their switches at "No" unless the user's
// stand, the codes in use and the reaction sets, and the initiators' data.
void Catalogue(const kestrel::Assignments& assign, Holder& m) {
    // Each monomer in turn: the last one stands.
    for (const char* mon : Each(*m.MONSET)) assign(m.AMON, mon, 2);
    assign(m.ALLREACTIONS, EQL_StrSetValue(kestrel::polymer::kAllSchemeReactions), 3);
    for (const auto& c : kCodes) assign(m.RXNCODE(c.name), c.code, c.statement);
    for (const char* r : Each(m.ALLREACTIONS)) assign(m.REACTION(r), "No", 18);
    assign(m.RXNSET, EQL_SetValue(), 19);
    for (const char* r : Each(m.ALLREACTIONS))
        if (InScheme(kestrel::polymer::ChooseReactionSwitch(m.REACTION(r)))) assign(m.RXNARRAY(r), m.RXNCODE(r).String(), 20);
    assign(m.RXNSET, kestrel::polymer::WithoutEmptyName(m.UnionFn186558000()), 21);
    for (const auto& c : kCodeSets) assign(m.*c.set, kestrel::polymer::CodeInScheme(c.code, m.RXNSET), c.statement);
    for (const char* i : Each(*m.INISET)) assign(m.NRAD(i), 2, 36);
    kestrel::polymer::RequireRadicalCounts(*m.INISET, m.NRAD);
    for (const char* i : Each(*m.INISET)) assign(m.EFF(i).SPEC(), Fixed, 37);
    for (const char* i : Each(*m.INISET)) assign(m.EFF(i), 1, 38);
}

// Statements 56 to 127: the rate parameters of the reaction types after initiation by radiation.
constexpr kestrel::polymer::ArrheniusParameterStatements kArrheniusParameters = {
    .ci = {.k0 = {.value = 56, .fixed = 57}, .ae = {.value = 58, .fixed = 59}, .av = 60, .tr = 61},
    .cp = {.k0 = {.value = 62, .fixed = 63}, .ae = {.value = 64, .fixed = 65}, .av = 66, .tr = 67},
    .ctm = {.k0 = {.value = 68, .fixed = 69}, .ae = {.value = 70, .fixed = 71}, .av = 72, .tr = 73},
    .tc = {.k0 = {.value = 74, .fixed = 75}, .ae = {.value = 76, .fixed = 77}, .av = 78, .tr = 79},
    .td = {.k0 = {.value = 80, .fixed = 81}, .ae = {.value = 82, .fixed = 83}, .av = 84, .tr = 85},
    .cta = {.k0 = {.value = 86, .fixed = 87}, .ae = {.value = 88, .fixed = 89}, .av = 90, .tr = 91},
    .cx = {.k0 = {.value = 92, .fixed = 93}, .ae = {.value = 94, .fixed = 95}, .av = 96, .tr = 97},
    .idc = {.k0 = {.value = 98, .fixed = 99}, .ae = {.value = 100, .fixed = 101}, .av = 102, .tr = 103},
    .ctp = {.k0 = {.value = 104, .fixed = 105}, .ae = {.value = 106, .fixed = 107}, .av = 108, .tr = 109},
    .cts = {.k0 = {.value = 110, .fixed = 111}, .ae = {.value = 112, .fixed = 113}, .av = 114, .tr = 115},
    .bs = {.k0 = {.value = 116, .fixed = 117}, .ae = {.value = 118, .fixed = 119}, .av = 120, .tr = 121},
    .scb = {.k0 = {.value = 122, .fixed = 123}, .ae = {.value = 124, .fixed = 125}, .av = 126, .tr = 127},
};

// Statements 39 to 127: the four rate parameters of every reaction type in use, the first two at 0,
// all fixed; the exponents and the radiation of initiation by radiation ("INIT-SP").
void RateParameters(const kestrel::Assignments& assign, Holder& m) {
    using kestrel::polymer::ActivationParameters;
    // "ID", INIT-DEC
    ActivationParameters(assign, m.K0_ID, m.AE_ID, m.AV_ID, m.TR_ID,
                         {.k0 = {.value = 39, .fixed = 40}, .ae = {.value = 41, .fixed = 42}, .av = 43, .tr = 44});
    // "SI", INIT-SP
    ActivationParameters(assign, m.K0_SI, m.AE_SI, m.AV_SI, m.TR_SI,
                         {.k0 = {.value = 45, .fixed = 46}, .ae = {.value = 47, .fixed = 48}, .av = 49, .tr = 50});
    assign(m.A_SI, 0.0, 51);
    assign(m.B_SI, 1.0, 52);
    assign(m.C_SI, 0.0, 53);
    assign(m.HNU_SI, 0, 54);
    assign(m.HNU_SI.SPEC(), Fixed, 55);
    kestrel::polymer::ArrheniusParameters(assign, m, kArrheniusParameters);
}

// Statements 128 to 146: the gel-effect classes and their parameters' names, the classes switched on
// with their parameters at 0 and fixed ("GELCORR" keeps its type's default), the distribution ratios
// and the constants of the free-volume model.
void GelEffect(const kestrel::Assignments& assign, Holder& m) {
    assign(m.ALLGELSET, EQL_StrSetValue(kestrel::polymer::kGelCategories), 128);
    assign(m.GELPARAMSET, EQL_StrSetValue(kestrel::polymer::kGelParameters), 129);
    kestrel::polymer::GelSwitches(assign, m, &Holder::UnionFn187380104,
                                  {.off = 130, .none = 131, .on = 132, .set = 133, .zero = 134, .fixed = 135});
    kestrel::polymer::RatioStarts(assign, m.TAU, m.BETA, {.tau = 136, .tauScale = 137, .beta = 138, .betaScale = 139});
    assign(m.VFBW, 0.001, 140);
    assign(m.PI, 3.1415926, 141);
    assign(m.TGM, 70, 142);
    assign(m.ALPHA_M, 0.0009981, 143);
    assign(m.ALPHA_P, 0.000547, 144);
    assign(m.EPS, 1e-10, 145);
    assign(m.A_RD, 71.52243265, 146);
}

// What gives the factor of a class with a gel effect, besides the equations of the correlations: the
// free-volume model of termination, or that of propagation and transfer to monomer.
enum class FreeVolumeFactor { Termination, Propagation, None };

struct GelClass {
    GelEquation equation;
    FreeVolumeFactor freeVolume;
};

// The gel-effect options as the equations read them: whether the free volume of the phase and the
// critical free volume of propagation enter, and each class's equation.
struct GelOptions {
    bool phaseFreeVolume;    // "PROPAGATION", "TERMINATION" or "CHAT-MON" has a gel effect
    bool propagationVolume;  // "PROPAGATION" or "CHAT-MON" has one

    static GelOptions Of(Holder& m);

    // The class `g` of "GELSET": 1 while hidden, else its correlation, else the free-volume model of
    // its class.
    static GelClass ClassOf(Holder& m, const char* g) {
        const GelEquation e = kestrel::polymer::GelEquationOf(
            kestrel::polymer::ChooseReactionSwitch(m.GELEFFECT(g)) == ReactionSwitch::Hidden,
            kestrel::Choose(m.GELCORR(g), kestrel::polymer::kGelCorrelationTexts, kestrel::polymer::GelCorrelation::Other));
        FreeVolumeFactor f = FreeVolumeFactor::None;
        if (ZQValue::CompareCI(g, "Termination") == 0)
            f = FreeVolumeFactor::Termination;
        else if (ZQValue::CompareCI(g, "propagation") == 0 || ZQValue::CompareCI(g, "chat-mon") == 0)
            f = FreeVolumeFactor::Propagation;
        return {.equation = e, .freeVolume = f};
    }
};

// The free-volume factors read elements that only some configurations have: the gel-effect
// parameters of "PROPAGATION" (the critical free volume of transfer to monomer takes its constants
// from them), and the mechanism's propagation constant of vinyl chloride with itself and the
// concentration of vinyl chloride (the reaction-diffusion factor of termination). A configuration
// without them is refused here, by the switch or the set that lacks them, before any equation.
GelOptions GelOptions::Of(Holder& m) {
    const ZQValue& on = m.GELSET.Contents();
    const GelOptions o{.phaseFreeVolume = In("propagation", on) || In("Termination", on) || In("chat-mon", on),
                       .propagationVolume = In("propagation", on) || In("chat-mon", on)};
    if (o.propagationVolume && !In("propagation", on))
        eqx::Raise({"'", m.GELEFFECT("PROPAGATION").Path(),
                    "' is \"No\": the critical free volume of \"CHAT-MON\" takes its constants a1 and a2 from the gel effect of "
                    "\"PROPAGATION\""});
    if (In("Termination", on) && ClassOf(m, "TERMINATION").equation == GelEquation::None) {
        const char* const use =
            ": the reaction-diffusion factor of termination reads the mechanism's propagation constant K_CP(CP, VCM, VCM)";
        if (!In("CP", m.CPSET.Contents())) eqx::Raise({"'", m.REACTION("PROPAGATION").Path(), "' leaves \"CPSET\" without \"CP\"", use});
        if (!In("VCM", (*m.MONSET).Contents())) eqx::Raise({"'", (*m.MONSET).Path(), "' does not hold \"VCM\"", use});
        if (!In("VCM", m.ComponentList()->Contents()))
            eqx::Raise({"'", m.ComponentList()->Path(),
                        "' does not hold \"VCM\": the reaction-diffusion factor of termination reads "
                        "the mechanism's concentration CONC(VCM)"});
    }
    return o;
}

// The free volume 0.025 + alpha (TK - Tg) of monomer and polymer weighted by the polymer's volume
// fraction `phi`.
auto FreeVolume(Holder& m, EQL_FRACTION& phi) {
    return (0.025 + m.ALPHA_P * (m.TK - m.TGP)) * phi + (0.025 + m.ALPHA_M * (m.TK - m.TGM)) * (1 - phi);
}

// "EQL_Eqn11" to "EQL_Eqn16": the factor of termination, the sum of its diffusion-controlled and
// reaction-diffusion terms floored at 1e-08.
template <class Parameter>
void TerminationFactor(Walk& w, Holder& m, EQL_FRACTION& gf, Parameter&& a) {
    w.Equation("EQL_Eqn11", m.ASTAR, a("a1") * Exp(-(a("a2") / m.TK)));
    w.Equation("EQL_Eqn12", m.VFCT, a("a3") * (0.025 + m.ALPHA_M * (m.TK - m.TGM)));
    w.Equation("EQL_Eqn13", m.GFD, Exp(-(m.ASTAR * (1 / (m.VFP + m.EPS) - 1 / m.VFCT))));
    w.Equation("EQL_Eqn14", m.GFRD, m.A_RD * m.FRM.K_CP("CP", "VCM", "VCM") * m.FRM.CONC("VCM") / *m.KTC);
    w.Equation("EQL_Eqn15", m.GF1, m.GFD + m.GFRD);
    w.Equation("EQL_Eqn16", gf, Max(m.GF1, 1e-08));
}

}  // namespace

int EQL_PVC_FREERADICAL::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    Catalogue(assign, *this);
    RateParameters(assign, *this);
    GelEffect(assign, *this);
    return status;
}

void EQL_PVC_FREERADICAL::Equations(Walk& w) {
    const GelOptions o = GelOptions::Of(*this);
    w.Group(1);
    kestrel::polymer::AbsoluteTemperature(w, TK, *T, "EQL_Eqn1");
    w.Group(2);
    for (const char* g : Difference(ALLGELSET, GELSET)) kestrel::polymer::UnitGelFactor(w, GF(g), "EQL_Eqn2");
    if (o.phaseFreeVolume) {
        w.Group(3);
        w.Equation("EQL_Eqn3", VFP, FreeVolume(*this, *PHIP));
        w.Equation("EQL_Eqn4", -360.25 + TGP);
    }
    if (o.propagationVolume) {
        w.Group(4);
        w.Equation("EQL_Eqn5", GF2, Exp(-(BSTAR * (1 / (VFP + EPS) - 1 / VFCP))));
        w.Equation("EQL_Eqn6", VFCP, FreeVolume(*this, *PHIPC));
        w.Equation("EQL_Eqn7", BSTAR, GELPARAMS("PROPAGATION", "A1") * Exp(-(GELPARAMS("PROPAGATION", "A2") / TK)));
    }
    w.Group(5);
    for (const char* g : Each(GELSET)) {
        const GelClass c = GelOptions::ClassOf(*this, g);
        const auto a = [ this, g ](const char* p) -> auto& { return GELPARAMS(g, p); };
        if (c.equation != GelEquation::None) {
            kestrel::polymer::GelFactor(w, c.equation, GF(g), a, XP, TK, {.unity = "EQL_Eqn8", .first = "EQL_Eqn9", .second = "EQL_Eqn10"});
            continue;
        }
        switch (c.freeVolume) {
            case FreeVolumeFactor::Termination: TerminationFactor(w, *this, GF(g), a); break;
            case FreeVolumeFactor::Propagation:
                // Above its critical free volume the phase has no gel effect on propagation.
                w.If(
                    "EQL_If10", VFP > VFCP, [&] { w.Equation("EQL_Eqn17", -1.0 + GF(g)); },
                    [&] { w.Equation("EQL_Eqn18", GF(g), Max(GF2, 1e-05)); });
                break;
            case FreeVolumeFactor::None: break;
        }
    }
}

KESTREL_GENERATED_DEFINITIONS(EQL_PVC_FREERADICAL, EQL_GENERICMODEL, "Model PVC_FREERADICAL\tV8.0")
KESTREL_EXPORT_TYPE(PVC_FREERADICAL, EQL_PVC_FREERADICAL)
KESTREL_HOLDERS(EQL_PVC_FREERADICAL)
KESTREL_ARRAY(I, EQL_PVC_FREERADICAL)
