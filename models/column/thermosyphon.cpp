// The thermosyphon reboiler's assignment pass and its generated members (its list helper is in
// thermosyphon_lists.cpp). The statements carry their numbers, written once, at the statement.
#include "models/column/thermosyphon.h"

#include <string>

#include "frame/model/assignment_helpers.h"
#include "models/column/parts/column_assignments.h"
#include "models/column/parts/exchanger_assignments.h"
#include "models/column/parts/exchanger_flash.h"
#include "models/common/heating.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::YesNo;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_HTCTYPE_THERMOSYPHON)

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_FLOWTYPE_THERMOSYPHON)

KESTREL_HOLDERS(EQL_HTCTYPE_THERMOSYPHON)
KESTREL_HOLDERS(EQL_FLOWTYPE_THERMOSYPHON)

namespace {

using Reboiler = EQL_THERMOSYPHON;

using kestrel::column::FlashChoice;

constexpr kestrel::ConditionalSet<Reboiler, FlashChoice> kFlashSets[] = {
    {.set = &Reboiler::EQL_PFLASH2_SET1, .selected = &FlashChoice::TwoPhase, .statement = 12},
    {.set = &Reboiler::EQL_PEFLASH2_SET1, .selected = &FlashChoice::Electrolyte, .statement = 13},
    {.set = &Reboiler::EQL_PFLASH3_SET1, .selected = &FlashChoice::ThreePhase, .statement = 14},
    {.set = &Reboiler::EQL_PFLASH2W_SET1, .selected = &FlashChoice::FreeWater, .statement = 15},
};

void InitialiseFlashSets(const Assignments& assign, Reboiler& r, int pass) {
    kestrel::InitialiseConditionalSets(assign, r, pass, kFlashSets);
}

void OptionsDutyAndMedium(const Assignments& assign, Reboiler& r) {
    assign(r.TIMESCALER, (*r.GLOBALTIMESCALER).Real(), 16);
    assign(r.MJ_TO_GJ, 0.001, 17);
    assign(r.VALIDPHASES, "Vapor-Liquid", 18);
    assign(r.HEATOPT, "Constant duty", 19);
    assign(r.LMTDFLOWDIR, "Countercurrent", 20);
    assign(r.P_DROPR, 0.0, 21);
    assign(r.P_DROPR.SPEC(), Fixed, 22);
    assign(r.QR, 0.0, 23);
    assign(r.QR.SPEC(), Fixed, 24);
    assign(r.QHT.LOWER(), -1e10, 25);
    assign(r.QHT.UPPER(), 1e10, 26);
    assign(r.TMED.SPEC(), Fixed, 27);
    kestrel::TemperatureRange(assign, r, r.TMED, {.upper = 28, .lower = 29});
    assign(r.A_EXCH.SPEC(), Fixed, 30);
    assign(r.TMED_IN.SPEC(), Fixed, 31);
    kestrel::TemperatureRange(assign, r, r.TMED_IN, {.upper = 32, .lower = 33});
    kestrel::TemperatureRange(assign, r, r.TMED_OUT, {.upper = 34, .lower = 35});
    assign(r.HEATCP.SPEC(), Fixed, 36);
    assign(r.FL_MED.SPEC(), Fixed, 37);
    assign(r.MASS_MED.SPEC(), Fixed, 38);
    assign(r.LAMBDA_HEAT.SPEC(), Fixed, 39);
    EQL_COMPONENTLISTNAME& comps = *r.ComponentList();
    // An even composition to start from.
    kestrel::EqualFractions(assign, r.X, comps, 40);
    kestrel::EqualFractions(assign, r.X1, comps, 41);
    kestrel::EqualFractions(assign, r.X2, comps, 42);
    kestrel::EqualFractions(assign, r.Y, comps, 43);
    kestrel::TemperatureRange(assign, r, r.T, {.upper = 44, .lower = 45});
}

void Electrolytes(const Assignments& assign, Reboiler& r) {
    EQL_COMPONENTLISTNAME& comps = *r.ComponentList();
    assign(r.TRUECOMPS, "No", 67);
    for (const char* i : Each(comps)) assign(r.GEN(i), 0.0, 68);
    kestrel::EqualFractions(assign, r.ZT, comps, 69);
    // The flash works in true components with liquid only or vapour and liquid.
    const Phases phases = kestrel::ChoosePhases(r.VALIDPHASES);
    kestrel::TrueComponentChoice(
        assign, r, phases == Phases::LiquidOnly || phases == Phases::VaporLiquid,
        {.GLOBALCHEM = 70, .SIMAPP = 71, .CHEMID = 72, .CHEMISTRYNAME = 73, .SSIMAPP = 74, .trueComponents = 75, .apparentComponents = 76});
}

// The options of the electrolyte flash, when its element exists (after the index sets' second
// initialisation, so that a flash chosen in this very pass gets them).
void ElectrolyteFlashOptions(const Assignments& assign, Reboiler& r) {
    kestrel::column::EachSelected(r.PEFLASH2, r.EQL_PEFLASH2_SET1, FlashChoice::Of(r).Electrolyte(),
                                  [&](EQL_PROPS_EFLASH& flash) { assign(flash.VALIDPHASES, r.VALIDPHASES.String(), 77); });
    kestrel::column::EachSelected(r.PEFLASH2, r.EQL_PEFLASH2_SET1, FlashChoice::Of(r).Electrolyte(),
                                  [&](EQL_PROPS_EFLASH& flash) { assign(flash.CHEMISTRY, r.CHEMISTRYNAME.String(), 78); });
}

using Heating = kestrel::HeatingOption;

void DutyOption(const Assignments& assign, Reboiler& r, Heating heating) {
    switch (heating) {
        case Heating::ConstantDuty: assign(r.QR.SPEC(), Fixed, 79); break;
        case Heating::ConstantTemperature: assign(r.QR.SPEC(), Free, 80); break;
        case Heating::LMTD: assign(r.QR.SPEC(), Free, 81); break;
        case Heating::Condensing: assign(r.QR.SPEC(), Free, 82); break;
        case Heating::Dynamic:
            assign(r.QR.SPEC(), Free, 83);
            // The medium's outlet temperature starts from its initial value.
            assign(r.TMED_OUT.SPEC(), Initial, 84);
            break;
        case Heating::Adiabatic:
        case Heating::Evaporating:
        case Heating::Other: break;  // the duty keeps its specification of 24
    }
    // A heat stream that only enters sets the duty.
    if (r.IN_HS.ISCONNECTED.Logical() && Not(r.OUT_HS.ISCONNECTED.Logical())) assign(r.QR.SPEC(), Free, 85);
}

}  // namespace

int EQL_THERMOSYPHON::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The flash sets first from the options as they stand on entry, and again from the options as
    // the statements leave them.
    InitialiseFlashSets(assign, *this, 0);
    OptionsDutyAndMedium(assign, *this);
    kestrel::column::CoefficientData(assign, *this,
                                     {.UA_REF_SPEC = 46,
                                      .UA_REF = 47,
                                      .HTC_PROC_REF_SPEC = 48,
                                      .HTC_MED_REF_SPEC = 49,
                                      .F_REF_SPEC = 50,
                                      .F_PROC_REF_SPEC = 51,
                                      .FM_REF_SPEC = 52,
                                      .FM_PROC_REF_SPEC = 53,
                                      .FM_MED_REF_SPEC = 54,
                                      .UEXP_SPEC = 55,
                                      .UEXP = 56,
                                      .UEXP_PROC_SPEC = 57,
                                      .UEXP_PROC = 58,
                                      .UEXP_MED_SPEC = 59,
                                      .UEXP_MED = 60,
                                      .D_O_SPEC = 61,
                                      .D_O = 62,
                                      .D_I_SPEC = 63,
                                      .D_I = 64,
                                      .KW_SPEC = 65,
                                      .KW = 66});
    Electrolytes(assign, *this);
    // The duty law and the coefficient's, as the statements above leave the options.
    const ThermosyphonOptions options = ThermosyphonOptions::Of(*this);
    DutyOption(assign, *this, options.heating);
    kestrel::column::CoefficientLawChoice(assign, *this, PUMPIN.F.Real(), options.coefficient,
                                          {.processFree = 86,
                                           .processReference = 87,
                                           .processMoleFlow = 88,
                                           .processMassFlow = 89,
                                           .mediumFree = 90,
                                           .mediumReference = 91,
                                           .mediumFlow = 92,
                                           .filmFree = 93,
                                           .filmReference = 94,
                                           .filmProcessMoleFlow = 95,
                                           .filmProcessMassFlow = 96,
                                           .filmMediumFlow = 97,
                                           .fixed = 98});
    InitialiseFlashSets(assign, *this, 1);
    ElectrolyteFlashOptions(assign, *this);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_THERMOSYPHON, EQL_GENERICMODEL, "Model THERMOSYPHON\tV8.0")
KESTREL_EXPORT_TYPE(THERMOSYPHON, EQL_THERMOSYPHON)
KESTREL_HOLDERS(EQL_THERMOSYPHON)
