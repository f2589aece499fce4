#include "models/reactor/reactorbase.h"

// ---- the reactor-type option ----

EQL_REACTORTYPE_REACTORBASE::EQL_REACTORTYPE_REACTORBASE(bool init) : OptionType(init) {}
EQL_REACTORTYPE_REACTORBASE::~EQL_REACTORTYPE_REACTORBASE() = default;

KESTREL_HOLDERS(EQL_REACTORTYPE_REACTORBASE)

// ---- the model ----

bool EQL_REACTORBASE::ReactorIs(const char* type) const { return ZQValue::CompareCI(type, RTYPE.String()) == 0; }
bool EQL_REACTORBASE::PhasesAre(const char* phases) const { return ZQValue::CompareCI(phases, VALIDPHASES.String()) == 0; }
bool EQL_REACTORBASE::HeatOptionIs(const char* option) const { return ZQValue::CompareCI(option, HEATOPT.String()) == 0; }

bool EQL_REACTORBASE::HeatOnlyEnters() {
    return IN_HS.ConnectionSet().Contents() != EQL_SetValue() && Not(OUT_HS.IsConnected());
}

int EQL_REACTORBASE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_INLETMIXERFWD::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign.Global(DEL_PL, 1);
    assign.Global(DEL_PU, 2);
    assign.Global(DELTA_T, 3);
    assign.Global(F_MAX, 4);
    assign.Global(GLOBALTIMESCALER, 5);
    assign.Global(P_MAX, 6);
    assign.Global(P_MIN, 7);
    assign.Global(PI, 8);
    assign.Global(STRAVAIL, 9);
    assign.Global(T_MAX, 10);
    assign.Global(T_MIN, 11);
    assign.Global(UCF13, 12);
    assign.Global(UCF18, 13);
    assign.Global(UCF6, 14);
    assign.Global(V_HEEL, 15);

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
    int statement = 25;
    for (auto* array : {&ZTANK, &X, &X1, &X2, &Y, &YIN, &XIN, &X1IN, &X2IN, &ZDELAY}) {
        for (auto c : kestrel::expr::Each(components)) assign((*array)(c), 1.0 / Size(components.Contents()), statement);
        ++statement;
    }
    for (auto p : kestrel::expr::Each(*STRAVAIL)) assign(AV(p), 1.0, 35);
    for (auto c : kestrel::expr::Each(components)) assign(Z_OUT(c), 1.0 / Size(components.Contents()), 36);
    assign(AV_OUT, 1.0, 37);
    assign(FL_OVERFLOW, 0.0, 38);
    assign(FV_OVERFLOW, 0.0, 39);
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

    if (ReactorIs("Instantaneous")) {
        assign(P.SPEC(), EQL_SpecType_Fixed, 49);
    } else if (ReactorIs("CSTR")) {
        // A vessel holding only liquid phases has no vapour space to set its pressure.
        if (PhasesAre("Liquid-Only") || PhasesAre("Liquid-FreeWater")) assign(P.SPEC(), EQL_SpecType_Fixed, 50);
        if (PDRIVEN.Logical()) assign(P_DROPR.SPEC(), EQL_SpecType_Fixed, 51);
    } else if (ReactorIs("PFR")) {
        assign(P_DROPR.SPEC(), EQL_SpecType_Fixed, 52);
    }

    if (HeatOptionIs("Constant duty")) {
        // Heat streams that only enter set the duty; otherwise it is specified.
        if (HeatOnlyEnters())
            assign(QR.SPEC(), EQL_SpecType_Free, 53);
        else
            assign(QR.SPEC(), EQL_SpecType_Fixed, 54);
    } else if (HeatOptionIs("Constant temperature") || HeatOptionIs("LMTD") || HeatOptionIs("Condensing") ||
               HeatOptionIs("Evaporating")) {
        // Nothing further is specified for these laws.
    } else if (HeatOptionIs("Dynamic")) {
        assign(TMED_OUT.SPEC(), EQL_SpecType_Initial, 55);
    }
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_REACTORBASE, EQL_INLETMIXERFWD, "Model REACTORBASE\tV8.0")
KESTREL_EXPORT_TYPE(REACTORBASE, EQL_REACTORBASE)
KESTREL_HOLDERS(EQL_REACTORBASE)
