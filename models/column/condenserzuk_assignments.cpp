// The petroleum condenser stage's assignment pass: the defaults of the flowsheet globals (1 to 11),
// the sub-models' index sets (12 to 20), initialised from the options as they stand on entry and
// again after the statements, the parameter and option defaults, the specifications, values and
// bounds of the stage's variables and of the flashed feeds (21 to 103), then the efficiency type of
// the equilibrium flash, the specification of the specified duty and the law of the overall
// heat-transfer coefficient (104 to 122).
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/column/condenserzuk.h"
#include "models/column/condenserzuk_options.h"
#include "models/column/parts/column_assignments.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;

namespace {

using Condenser = EQL_CONDENSERZUK;

// The options that decide which sub-models exist, read as they stand when a statement runs.
using Selection = kestrel::column::CondenserZukOptions;
using kestrel::column::CondenserCoefficient;
using kestrel::column::CondenserHeating;
using kestrel::column::FlowBasis;

// ---- sub-models' index sets (12 to 20) ----

constexpr kestrel::ConditionalSet<Condenser, Selection> kConditionalSets[] = {
    {.set = &Condenser::EQL_PFLASH2_SET1, .selected = &Selection::Mixed, .statement = 12},
    {.set = &Condenser::EQL_PFLASH2EQ_SET1, .selected = &Selection::Equilibrium, .statement = 13},
    {.set = &Condenser::EQL_PFLASH2W_SET1, .selected = &Selection::MixedFreeWater, .statement = 14},
    {.set = &Condenser::EQL_PFLASH2WEQ_SET1, .selected = &Selection::EquilibriumFreeWater, .statement = 15},
    {.set = &Condenser::EQL_PLIQSUB_SET1, .selected = &Selection::Subcooled, .statement = 16},
    {.set = &Condenser::EQL_PLWSUB_SET1, .selected = &Selection::SubcooledFreeWater, .statement = 17},
    {.set = &Condenser::EQL_PVAPOUT_SET1, .selected = &Selection::VapourOutlet, .statement = 18},
    {.set = &Condenser::EQL_PFLASH2ON_SET1, .selected = &Selection::TwoPhase, .statement = 19},
    {.set = &Condenser::EQL_PFLASH2WON_SET1, .selected = &Selection::FreeWater, .statement = 20},
};

void InitialiseIndexSets(const Assignments& assign, Condenser& s, int pass) {
    kestrel::InitialiseConditionalSets(assign, s, pass, kConditionalSets);
}

using Fractions = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// ---- globals (1 to 11) ----

// ---- options, duty and medium (21 to 43) ----

void OptionsAndMedium(const Assignments& assign, Condenser& s) {
    assign(s.TIMESCALER, (*s.GLOBALTIMESCALER).Real(), 21);
    assign(s.MJ_TO_GJ, 0.001, 22);
    assign(s.VALIDPHASES, "Vapor-Liquid", 23);
    assign(s.HEATOPT, "Constant duty", 24);
    assign(s.LMTDFLOWDIR, "Countercurrent", 25);
    assign(s.EFFTYPE, "Vaporization", 26);
    assign(s.THERMALEFFTYPE, "None", 27);
    assign(s.QR, 0.0, 28);
    assign(s.QR.SPEC(), Fixed, 29);  // the duty option sets it again (106 to 109)
    assign(s.QHT.UPPER(), 1e10, 30);
    assign(s.QHT.LOWER(), -1e10, 31);
    assign(s.TMED.SPEC(), Fixed, 32);
    TemperatureRange(assign, s, s.TMED, {.upper = 33, .lower = 34});
    assign(s.A_EXCH.SPEC(), Fixed, 35);
    assign(s.TMED_IN.SPEC(), Fixed, 36);
    TemperatureRange(assign, s, s.TMED_IN, {.upper = 37, .lower = 38});
    TemperatureRange(assign, s, s.TMED_OUT, {.upper = 39, .lower = 40});
    assign(s.FL_MED.SPEC(), Fixed, 41);
    assign(s.MASS_MED.SPEC(), Fixed, 42);
    assign(s.LAMBDA_HEAT.SPEC(), Fixed, 43);
}

// ---- compositions, temperatures and subcooling (44 to 67) ----

void CompositionsAndTemperatures(const Assignments& assign, Condenser& s) {
    const struct {
        Fractions& fractions;
        int statement;
    } compositions[] = {{s.X, 44},     {s.X_EQ, 45}, {s.X1, 46},   {s.X1_EQ, 47}, {s.X2, 48},
                        {s.X2_EQ, 49}, {s.Y, 50},    {s.Y_EQ, 51}, {s.Z, 52},     {s.Z_EQ, 53}};
    for (const auto& c : compositions) EqualFractions(assign, c.fractions, *s.ComponentList(), c.statement);
    TemperatureRange(assign, s, s.T, {.upper = 54, .lower = 55});
    TemperatureRange(assign, s, s.TV_OUT, {.upper = 56, .lower = 57});
    TemperatureRange(assign, s, s.T_EQ, {.upper = 58, .lower = 59});
    assign(s.SUBCOOLED, "No", 60);
    assign(s.DELTA_T_SUB.SPEC(), Fixed, 61);
    TemperatureRange(assign, s, s.TL_SUB, {.upper = 62, .lower = 63});
    EqualFractions(assign, s.X_SUB, *s.ComponentList(), 64);
    EqualFractions(assign, s.X1_SUB, *s.ComponentList(), 65);
    EqualFractions(assign, s.X2_SUB, *s.ComponentList(), 66);
    assign(s.WATERDECANT, "Yes", 67);
}

// ---- orifice and heat-transfer coefficients (68 to 89) ----

void OrificeAndCoefficients(const Assignments& assign, Condenser& s) {
    assign(s.C0.SPEC(), Fixed, 68);
    assign(s.UA_REF.SPEC(), Fixed, 69);
    assign(s.UA_REF.VALUE(), s.UA.Real(), 70);
    assign(s.HTC_PROC_REF.SPEC(), Fixed, 71);
    assign(s.HTC_MED_REF.SPEC(), Fixed, 72);
    assign(s.F_REF.SPEC(), Fixed, 73);
    assign(s.F_PROC_REF.SPEC(), Fixed, 74);
    assign(s.FM_REF.SPEC(), Fixed, 75);
    assign(s.FM_PROC_REF.SPEC(), Fixed, 76);
    assign(s.FM_MED_REF.SPEC(), Fixed, 77);
    const kestrel::FixedValue fixedValues[] = {{.variable = s.UEXP, .value = 1.0, .spec = 78, .statement = 79},
                                               {.variable = s.UEXP_PROC, .value = 1.0, .spec = 80, .statement = 81},
                                               {.variable = s.UEXP_MED, .value = 1.0, .spec = 82, .statement = 83},
                                               {.variable = s.D_O, .value = 0.022225, .spec = 84, .statement = 85},
                                               {.variable = s.D_I, .value = 0.018823, .spec = 86, .statement = 87},
                                               {.variable = s.KW, .value = 45.0, .spec = 88, .statement = 89}};
    kestrel::FixValues(assign, fixedValues);
}

// ---- thermal efficiency and the feeds (90 to 103) ----

void EfficiencyAndFeeds(const Assignments& assign, Condenser& s) {
    kestrel::column::ThermalEfficiencyDefaults(
        assign, s, {.vapour = 90, .vapourSpec = 91, .liquid = 92, .liquidSpec = 93, .vapourBypass = 94, .liquidBypass = 95});
    // The flowsheet says which feeds are flashed ("ONS") and which join the vapour ("ONSVAP").
    assign(s.ONS_TOT, EQL_SetValue(s.FON.ConnectionSet().Contents()), 96);
    EqualFeedFractions(assign, s.X_ON, *s.ComponentList(), s.ONS, 97);
    EqualFeedFractions(assign, s.X1_ON, *s.ComponentList(), s.ONS, 98);
    EqualFeedFractions(assign, s.X2_ON, *s.ComponentList(), s.ONS, 99);
    EqualFeedFractions(assign, s.Y_ON, *s.ComponentList(), s.ONS, 100);
    for (const char* f : Each(s.ONS)) assign(s.P_RATON(f), 1.0, 101);
    for (const char* f : Each(s.ONS)) assign(s.P_RATON(f).SPEC(), Fixed, 102);
    EqualFractions(assign, s.Y_HYT, *s.ComponentList(), 103);
}

// ---- the options' statements (104 to 122) ----

void EquilibriumEfficiency(const Assignments& assign, Condenser& s) {
    const Selection now = Selection::Of(s);
    if (!now.Murphree() || !now.VapourOutlet()) return;
    // Only to an element that exists: the free-water flash has one for free water only.
    kestrel::column::EquilibriumFlashEfficiency(assign, s, now.TwoPhase(), {.twoPhase = 104, .freeWater = 105});
}

void SpecifiedDuty(const Assignments& assign, Condenser& s) {
    switch (Selection::Of(s).heating) {
        case CondenserHeating::ConstantDuty: assign(s.QR.SPEC(), Fixed, 106); break;
        case CondenserHeating::ConstantTemperature: assign(s.QR.SPEC(), Free, 107); break;
        case CondenserHeating::LMTD: assign(s.QR.SPEC(), Free, 108); break;
        case CondenserHeating::Evaporating: assign(s.QR.SPEC(), Free, 109); break;
        case CondenserHeating::Other: break;  // the duty keeps its specification of 29
    }
}

// The reference values of a coefficient law start at the present operating point: the present UA,
// the present vapour inflow (molar, or in mass with the mixed molar weight) and the medium flow.
void CoefficientLaw(const Assignments& assign, Condenser& s) {
    const Selection now = Selection::Of(s);
    const bool lmtd = now.heating == CondenserHeating::LMTD;
    const bool molar = now.basis == FlowBasis::Mole;
    const double inflow = s.IN_VAP.F.Real();
    switch (now.coefficient) {
        case CondenserCoefficient::PowerLawProcess:
            assign(s.UA.SPEC(), Free, 110);
            assign(s.UA_REF.VALUE(), s.UA.Real(), 111);
            if (molar)
                assign(s.F_REF.VALUE(), inflow, 112);
            else
                assign(s.FM_REF.VALUE(), s.MW.Real() * inflow, 113);
            return;
        case CondenserCoefficient::PowerLawMedium:
            if (!lmtd) break;
            assign(s.UA.SPEC(), Free, 114);
            assign(s.UA_REF.VALUE(), s.UA.Real(), 115);
            assign(s.FM_REF.VALUE(), s.FL_MED.Real(), 116);
            return;
        case CondenserCoefficient::FilmCoefficient:
            if (!lmtd) break;
            assign(s.UA.SPEC(), Free, 117);
            assign(s.UA_REF.VALUE(), s.UA.Real(), 118);
            if (molar)
                assign(s.F_PROC_REF.VALUE(), inflow, 119);
            else
                assign(s.FM_PROC_REF.VALUE(), s.MW.Real() * inflow, 120);
            assign(s.FM_MED_REF.VALUE(), s.FL_MED.Real(), 121);
            return;
        case CondenserCoefficient::Fixed:
        case CondenserCoefficient::Other: break;
    }
    assign(s.UA.SPEC(), Fixed, 122);  // "Fixed", and the medium laws without the LMTD duty
}

}  // namespace

int EQL_CONDENSERZUK::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The index sets first from the options as they stand on entry, and again from the options as
    // the statements leave them.
    InitialiseIndexSets(assign, *this, 0);
    OptionsAndMedium(assign, *this);
    CompositionsAndTemperatures(assign, *this);
    OrificeAndCoefficients(assign, *this);
    EfficiencyAndFeeds(assign, *this);
    SpecifiedDuty(assign, *this);
    CoefficientLaw(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    // The efficiency type goes to the equilibrium flash of the sets as the statements leave them: an
    // element addressed before the second initialisation may not exist yet.
    EquilibriumEfficiency(assign, *this);
    return status;
}
