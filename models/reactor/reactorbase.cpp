/*
 * Gives the reactor its defaults, start compositions, bounds and fixed or free specifications in
 * one assignment pass. The inlet mixer's pass runs first, then the globals, then the assignments
 * that hold for every configuration. Only after these do the reactor type, phases and heating
 * option decide what else is specified. Each statement passes its own number, and 16 to 55 follow
 * on from the 15 global rows of the member table.
 */
#include "models/reactor/reactorbase.h"

#include "frame/model/assignment_helpers.h"

// ---- the reactor-type option ----

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_REACTORTYPE_REACTORBASE)

KESTREL_HOLDERS(EQL_REACTORTYPE_REACTORBASE)

// ---- the model ----

EQL_REACTORBASE::Options EQL_REACTORBASE::ReadOptions() const {
    // Turns the option texts into enumerators. An RTYPE text that matches no entry becomes
    // Idealisation::Other, for which the pass specifies no pressure or pressure drop.
    return {.idealisation = kestrel::Choose(RTYPE, kestrel::reactor::kIdealisations, Idealisation::Other),
            .phases = kestrel::ChoosePhases(VALIDPHASES),
            .heat = kestrel::ChooseHeating(HEATOPT)};
}

int EQL_REACTORBASE::ExecuteAssignments0(int level, int source, int status) {
    // The incoming status is overwritten here, so the caller gets back the mixer's result alone.
    status = EQL_INLETMIXERFWD::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);

    // Reads a global, so it has to come after AssignGlobals.
    assign(TIMESCALER, (*GLOBALTIMESCALER).Real(), 16);
    assign(MJ_TO_GJ, 0.001, 17);
    assign(VSTYPE, "Vertical", 18);
    assign(HTYPE, "Elliptical", 19);
    assign(HEATOPT, "Constant duty", 20);
    assign(LMTDSPEC, "Countercurrent", 21);
    assign(UOM, 1, 22);
    assign(DEL_VL.VALUE(), -0.001, 23);
    assign(DEL_VU.VALUE(), -0.001, 24);

    // Start compositions: every component alike. An empty list assigns nothing.
    EQL_STRINGSET& components = *ComponentList();
    // Pairs each array with its statement number: the entry {Y, 29} fills Y as statement 29. The
    // arrays are held by reference, so the loop writes to the model's own members.
    const struct {
        EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& array;
        int statement;
    } starts[] = {{ZTANK, 25}, {X, 26}, {X1, 27}, {X2, 28}, {Y, 29}, {YIN, 30}, {XIN, 31}, {X1IN, 32}, {X2IN, 33}, {ZDELAY, 34}};
    for (const auto& start : starts) kestrel::EqualFractions(assign, start.array, components, start.statement);
    for (auto p : kestrel::expr::Each(*STRAVAIL)) assign(AV(p), 1.0, 35);
    // Kept out of the table above because AV takes number 35 in between.
    kestrel::EqualFractions(assign, Z_OUT, components, 36);
    assign(AV_OUT, 1.0, 37);
    assign(FL_OVERFLOW, 0.0, 38);
    assign(FV_OVERFLOW, 0.0, 39);
    // The limits lie equally far on both sides of zero, so the duty may take either sign.
    assign(QHT.LOWER(), -10000000000.0, 40);
    assign(QHT.UPPER(), 10000000000.0, 41);

    // The medium's data are given, whatever the heat-transfer law.
    assign(T_MED.SPEC(), EQL_SpecType_Fixed, 42);
    assign(UA.SPEC(), EQL_SpecType_Fixed, 43);
    assign(TMED_IN.SPEC(), EQL_SpecType_Fixed, 44);
    assign(HEATCP.SPEC(), EQL_SpecType_Fixed, 45);
    assign(FL_MED.SPEC(), EQL_SpecType_Fixed, 46);
    assign(MASS_MED.SPEC(), EQL_SpecType_Fixed, 47);
    assign(LAMBDA_HEAT.SPEC(), EQL_SpecType_Fixed, 48);

    // A snapshot: changing RTYPE or VALIDPHASES further down would not affect the switch.
    const Options options = ReadOptions();
    switch (options.idealisation) {
        case Idealisation::Instantaneous: assign(P.SPEC(), EQL_SpecType_Fixed, 49); break;
        case Idealisation::CSTR:
            // A vessel holding only liquid phases has no vapour space to set its pressure.
            switch (options.phases) {
                case kestrel::Phases::LiquidOnly:
                case kestrel::Phases::LiquidFreeWater: assign(P.SPEC(), EQL_SpecType_Fixed, 50); break;
                case kestrel::Phases::VaporOnly:
                case kestrel::Phases::LiquidLiquid:
                case kestrel::Phases::VaporLiquid:
                case kestrel::Phases::VaporLiquidLiquid:
                case kestrel::Phases::VaporLiquidFreeWater:
                case kestrel::Phases::SolidOnly:
                case kestrel::Phases::Other: break;
            }
            // Independent of the phases: a pressure-driven CSTR with LiquidOnly gets both
            // statement 50 and statement 51.
            if (PDRIVEN.Logical()) assign(P_DROPR.SPEC(), EQL_SpecType_Fixed, 51);
            break;
        // Unlike the CSTR, plug flow fixes the pressure drop whatever PDRIVEN says.
        case Idealisation::PFR: assign(P_DROPR.SPEC(), EQL_SpecType_Fixed, 52); break;
        case Idealisation::Other: break;  // no idealisation: nothing specified
    }

    // Reads the heating choice from the model itself, not from the snapshot, so it must stay below
    // the HEATOPT default.
    kestrel::reactor::HeatOptionSpecs(assign, kestrel::reactor::HeatOption::Of(*this),
                                      {.dutyFree = 53, .dutyFixed = 54, .mediumOutletInitial = 55});
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_REACTORBASE, EQL_INLETMIXERFWD, "Model REACTORBASE\tV8.0")
KESTREL_EXPORT_TYPE(REACTORBASE, EQL_REACTORBASE)
KESTREL_HOLDERS(EQL_REACTORBASE)
