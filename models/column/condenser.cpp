// The external condenser's assignment pass and its generated members (its list helpers are in
// condenser_lists.cpp). The statements carry their numbers, written once, at the statement; the
// equation statements are in condenser_equations.cpp.
#include "models/column/condenser.h"

#include <string>

#include "frame/model/assignment_helpers.h"
#include "models/column/parts/column_assignments.h"
#include "models/column/parts/exchanger_assignments.h"
#include "models/column/parts/exchanger_flash.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::YesNo;

namespace {

using Condenser = EQL_CONDENSER;

using kestrel::column::FlashChoice;

// Each row pairs an index set with the FlashChoice test that selects it and the number of its
// statement. Both passes read this one table, so a set keeps the same statement number in each; a
// new kind of flash needs a row here.
constexpr kestrel::ConditionalSet<Condenser, FlashChoice> kFlashSets[] = {
    {.set = &Condenser::EQL_PFLASH2_SET1, .selected = &FlashChoice::TwoPhase, .statement = 10},
    {.set = &Condenser::EQL_PEFLASH2_SET1, .selected = &FlashChoice::Electrolyte, .statement = 11},
    {.set = &Condenser::EQL_PFLASH3_SET1, .selected = &FlashChoice::ThreePhase, .statement = 12},
    {.set = &Condenser::EQL_PFLASH2W_SET1, .selected = &FlashChoice::FreeWater, .statement = 13},
};

// The pass is 0 for the call before the option statements and 1 for the call after them.
void InitialiseFlashSets(const Assignments& assign, Condenser& c, int pass) {
    kestrel::InitialiseConditionalSets(assign, c, pass, kFlashSets);
}

// These are the starting values and specifications that later steps read back or override, so this
// must run before the electrolyte, duty and coefficient steps.
void OptionsDutyAndMedium(const Assignments& assign, Condenser& c) {
    // GLOBALTIMESCALER is dereferenced here, so it must already point at its variable.
    assign(c.TIMESCALER, (*c.GLOBALTIMESCALER).Real(), 14);
    // Multiplier from MJ to GJ: 2500 MJ times 0.001 is 2.5 GJ.
    assign(c.MJ_TO_GJ, 0.001, 15);
    // Electrolytes reads this to decide on true components, and ElectrolyteFlashOptions hands it
    // on to the flash.
    assign(c.VALIDPHASES, "Vapor-Liquid", 16);
    assign(c.HEATOPT, "Constant duty", 17);
    assign(c.LMTDFLOWDIR, "Countercurrent", 18);
    assign(c.QR, 0.0, 19);
    // Only the starting specification: DutyOption frees QR again for constant temperature, LMTD
    // and evaporating heating, so it has to come later.
    assign(c.QR.SPEC(), Fixed, 20);
    // The bounds are symmetric about zero, so QHT may take either sign.
    assign(c.QHT.UPPER(), 1e10, 21);
    assign(c.QHT.LOWER(), -1e10, 22);
    assign(c.TMED.SPEC(), Fixed, 23);
    kestrel::TemperatureRange(assign, c, c.TMED, {.upper = 24, .lower = 25});
    assign(c.A_EXCH.SPEC(), Fixed, 26);
    assign(c.TMED_IN.SPEC(), Fixed, 27);
    kestrel::TemperatureRange(assign, c, c.TMED_IN, {.upper = 28, .lower = 29});
    // Unlike TMED and TMED_IN, the outlet temperature gets a range but no Fixed specification in
    // this function.
    kestrel::TemperatureRange(assign, c, c.TMED_OUT, {.upper = 30, .lower = 31});
    assign(c.HEATCP.SPEC(), Fixed, 32);
    assign(c.FL_MED.SPEC(), Fixed, 33);
    assign(c.MASS_MED.SPEC(), Fixed, 34);
    assign(c.LAMBDA_HEAT.SPEC(), Fixed, 35);
}

// X, X1, X2 and Y start from the same even split over the component list, 0.25 each for four
// components, so the two liquids begin with the composition of the whole liquid.
void CompositionsAndTemperature(const Assignments& assign, Condenser& c) {
    EQL_COMPONENTLISTNAME& comps = *c.ComponentList();
    // An even composition to start from.
    kestrel::EqualFractions(assign, c.X, comps, 36);
    kestrel::EqualFractions(assign, c.X1, comps, 37);
    kestrel::EqualFractions(assign, c.X2, comps, 38);
    kestrel::EqualFractions(assign, c.Y, comps, 39);
    kestrel::TemperatureRange(assign, c, c.T, {.upper = 40, .lower = 41});
}

// The choice of components depends on VALIDPHASES as it stands at this point: the flag passed on
// is true for vapour-liquid and false for other phase options. TRUECOMPS gets its "No" before that
// choice is made.
void Electrolytes(const Assignments& assign, Condenser& c) {
    assign(c.TRUECOMPS, "No", 63);
    for (const char* i : Each(*c.ComponentList())) assign(c.GEN(i), 0.0, 64);
    // The flash works in true components with two phases.
    kestrel::TrueComponentChoice(
        assign, c, kestrel::ChoosePhases(c.VALIDPHASES) == Phases::VaporLiquid,
        {.GLOBALCHEM = 65, .SIMAPP = 66, .CHEMID = 67, .CHEMISTRYNAME = 68, .SSIMAPP = 69, .trueComponents = 70, .apparentComponents = 71});
}

// The options of the electrolyte flash, when its element exists (after the index sets' second
// initialisation, so that a flash chosen in this very pass gets them).
void ElectrolyteFlashOptions(const Assignments& assign, Condenser& c) {
    // Choosing the electrolyte flash is not enough: element 1 must also be in the index set before
    // PEFLASH2(1) is taken. With another flash chosen, the set is not looked at.
    if (!FlashChoice::Of(c).Electrolyte() || !In(1, c.EQL_PEFLASH2_SET1.Contents())) return;
    EQL_PROPS_EFLASH& flash = c.PEFLASH2(1);
    assign(flash.VALIDPHASES, c.VALIDPHASES.String(), 72);
    // CHEMISTRYNAME is among the statements of Electrolytes (68), so that step has to run before
    // this one.
    assign(flash.CHEMISTRY, c.CHEMISTRYNAME.String(), 73);
}

void ExternalCondenser(const Assignments& assign, Condenser& c) {
    // The connection below tests the variable itself rather than assuming this value, and also
    // needs OUT_CHS to be connected.
    assign(c.ISEXTERNAL, false, 74);
    // The condenser's heat stream leaves through the column's.
    if (c.ISEXTERNAL.Logical() && c.OUT_CHS.ISCONNECTED.Logical())
        c.Connection(assign.Source(), assign.Level(), 75, *_eqxexpEmptyContainer, c.OUT_HS, c.OUT_CHS);
}

// One case runs for each call, so at most one of these specifications replaces the Fixed of
// statement 20. Constant duty alone goes through a helper, which takes a number for a free and for
// a fixed duty.
void DutyOption(const Assignments& assign, Condenser& c, CondenserHeating heating) {
    switch (heating) {
        case CondenserHeating::ConstantDuty: kestrel::column::ConstantDutySpec(assign, c, {.free = 76, .fixed = 77}); break;
        case CondenserHeating::ConstantTemperature: assign(c.QR.SPEC(), Free, 78); break;
        case CondenserHeating::LMTD: assign(c.QR.SPEC(), Free, 79); break;
        case CondenserHeating::Evaporating: assign(c.QR.SPEC(), Free, 80); break;
        case CondenserHeating::Other: break;  // the duty keeps its specification of 20
    }
}

}  // namespace

// The base class runs first, one level lower, and its status is what this method returns; the
// steps below do not change it. After that the order matters: defaults, then the choices that read
// them, then the flash sets again, and last the options of a flash that those sets may have
// created.
int EQL_CONDENSER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The flash sets first from the options as they stand on entry, and again from the options as
    // the statements leave them.
    InitialiseFlashSets(assign, *this, 0);
    OptionsDutyAndMedium(assign, *this);
    CompositionsAndTemperature(assign, *this);
    // The helper is shared, so this model passes in its own statement numbers, 42 to 62, which
    // fill the gap between the temperature range (41) and TRUECOMPS (63). Each number belongs to
    // the named statement, so keep the pairs together when editing.
    kestrel::column::CoefficientData(assign, *this,
                                     {.UA_REF_SPEC = 42,
                                      .UA_REF = 43,
                                      .HTC_PROC_REF_SPEC = 44,
                                      .HTC_MED_REF_SPEC = 45,
                                      .F_REF_SPEC = 46,
                                      .F_PROC_REF_SPEC = 47,
                                      .FM_REF_SPEC = 48,
                                      .FM_PROC_REF_SPEC = 49,
                                      .FM_MED_REF_SPEC = 50,
                                      .UEXP_SPEC = 51,
                                      .UEXP = 52,
                                      .UEXP_PROC_SPEC = 53,
                                      .UEXP_PROC = 54,
                                      .UEXP_MED_SPEC = 55,
                                      .UEXP_MED = 56,
                                      .D_O_SPEC = 57,
                                      .D_O = 58,
                                      .D_I_SPEC = 59,
                                      .D_I = 60,
                                      .KW_SPEC = 61,
                                      .KW = 62});
    Electrolytes(assign, *this);
    ExternalCondenser(assign, *this);
    // The duty law and the coefficient's, as the statements above leave the options.
    const CondenserOptions options = CondenserOptions::Of(*this);
    // The duty law and the coefficient law both come from the one snapshot taken above, so a
    // statement in DutyOption cannot alter which coefficient law is applied next.
    DutyOption(assign, *this, options.heating);
    // The inlet vapour flow is passed as its value at this moment, not as a variable.
    kestrel::column::CoefficientLawChoice(assign, *this, VAPIN.F.Real(), options.coefficient,
                                          {.processFree = 81,
                                           .processReference = 82,
                                           .processMoleFlow = 83,
                                           .processMassFlow = 84,
                                           .mediumFree = 85,
                                           .mediumReference = 86,
                                           .mediumFlow = 87,
                                           .filmFree = 88,
                                           .filmReference = 89,
                                           .filmProcessMoleFlow = 90,
                                           .filmProcessMassFlow = 91,
                                           .filmMediumFlow = 92,
                                           .fixed = 93});
    // Runs statements 10 to 13 a second time. It must stay after the last statement that can
    // change an option and before the electrolyte options, which look for element 1 in the set
    // filled here.
    InitialiseFlashSets(assign, *this, 1);
    ElectrolyteFlashOptions(assign, *this);
    return status;
}

// The base named here is the class whose ExecuteAssignments runs first above; if the base changes,
// both places change together.
KESTREL_GENERATED_DEFINITIONS(EQL_CONDENSER, EQL_GENERICMODEL, "Model CONDENSER\tV8.0")
KESTREL_EXPORT_TYPE(CONDENSER, EQL_CONDENSER)
KESTREL_HOLDERS(EQL_CONDENSER)
