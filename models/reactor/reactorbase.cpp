#include "models/reactor/reactorbase.h"

// ---- the reactor-type option ----

EQL_REACTORTYPE_REACTORBASE::EQL_REACTORTYPE_REACTORBASE(bool init) : OptionType(init) {}
EQL_REACTORTYPE_REACTORBASE::~EQL_REACTORTYPE_REACTORBASE() = default;

KESTREL_HOLDERS(EQL_REACTORTYPE_REACTORBASE)

// ---- the model ----

EQL_REACTORBASE::EQL_REACTORBASE(bool doConstruct) : EQL_INLETMIXERFWD(false) {
    if (doConstruct) Construct();
}

void EQL_REACTORBASE::Construct() {
    EQL_INLETMIXERFWD::Construct();
    kestrel::RegisterGlobal(DEL_PL, this, "DEL_PL");
    kestrel::RegisterGlobal(DEL_PU, this, "DEL_PU");
    kestrel::RegisterGlobal(DELTA_T, this, "DELTA_T");
    kestrel::RegisterGlobal(F_MAX, this, "F_MAX");
    kestrel::RegisterGlobal(GLOBALTIMESCALER, this, "GLOBALTIMESCALER");
    kestrel::RegisterGlobal(P_MAX, this, "P_MAX");
    kestrel::RegisterGlobal(P_MIN, this, "P_MIN");
    kestrel::RegisterGlobal(PI, this, "PI");
    kestrel::RegisterGlobal(STRAVAIL, this, "STRAVAIL");
    kestrel::RegisterGlobal(T_MAX, this, "T_MAX");
    kestrel::RegisterGlobal(T_MIN, this, "T_MIN");
    kestrel::RegisterGlobal(UCF13, this, "UCF13");
    kestrel::RegisterGlobal(UCF18, this, "UCF18");
    kestrel::RegisterGlobal(UCF6, this, "UCF6");
    kestrel::RegisterGlobal(V_HEEL, this, "V_HEEL");

    const kestrel::Registrar add(this);
    add(TIMESCALER, "TIMESCALER");
    add(MJ_TO_GJ, "MJ_TO_GJ");
    add(VALIDPHASES, "VALIDPHASES", "Valid phases");
    add(RTYPE, "RTYPE", "Reactor type");
    add(VSTYPE, "VSTYPE", "Vessel type");
    add(HTYPE, "HTYPE", "Vessel head type");
    add(HEATOPT, "HEATOPT", "Heat transfer option");
    add(LMTDSPEC, "LMTDSPEC", "LMTD flow scheme");
    add(UOM, "UOM");
    add(DEL_VL, "DEL_VL");
    add(DEL_VU, "DEL_VU");
    add(ZTANK, "ZTANK");
    add(X, "X", "Liquid mole fraction");
    add(X1, "X1", "Liquid 1 mole fraction");
    add(X2, "X2", "Liquid 2 mole fraction");
    add(Y, "Y", "Vapor mole fraction");
    add(YIN, "YIN");
    add(XIN, "XIN");
    add(X1IN, "X1IN");
    add(X2IN, "X2IN");
    add(ZDELAY, "ZDELAY");
    add(TDELAY, "TDELAY");
    add(HDELAY, "HDELAY");
    add(AV, "AV");
    add(TIN, "TIN");
    add(FOUT, "FOUT");
    add(F_OUT, "F_OUT");
    add(Z_OUT, "Z_OUT");
    add(H_OUT, "H_OUT");
    add(AV_OUT, "AV_OUT");
    add(FL_OUT, "FL_OUT", "Liquid flow rate");
    add(FML_OUT, "FML_OUT", "Liquid mass flow rate");
    add(FV_OUT, "FV_OUT", "Vapor flow rate");
    add(FL_OUTR, "FL_OUTR", "Specified liquid flow rate");
    add(FML_OUTR, "FML_OUTR", "Specified liquid mass flow rate");
    add(FL_OVERFLOW, "FL_OVERFLOW", "Liquid overflow flow rate");
    add(FV_OUTR, "FV_OUTR", "Specified vapor flow rate");
    add(FV_OVERFLOW, "FV_OVERFLOW", "Vapor vent flow rate");
    add(P, "P", "Pressure");
    add(T, "T", "Reactor temperature");
    add(E, "E", "Internal energy");
    add(M, "M", "Total molar holdup");
    add(MC, "MC", "Component molar holdup");
    add(ML, "ML", "Liquid molar holdup");
    add(ML1, "ML1", "Liquid 1 molar holdup");
    add(ML2, "ML2", "Liquid 2 molar holdup");
    add(MV, "MV", "Vapor molar holdup");
    add(Q, "Q", "Reactor duty");
    add(QR, "QR", "Specified Reactor duty");
    add(QHT, "QHT", "Heat transfered from condensing/evaporating medium");
    add(QL, "QL", "Heat transfered from medium assuming complete condensation/evaporation");
    add(V, "V", "Reactor volume");
    add(V_TANK, "V_TANK");
    add(VV, "VV", "Vapor volume");
    add(VL, "VL", "Liquid volume");
    add(VL1, "VL1", "Liquid 1 volume");
    add(VL2, "VL2", "Liquid 2 volume");
    add(T_MED, "T_MED", "Medium temperature");
    add(UA, "UA", "Overall heat transfer coeff. * area");
    add(TMED_IN, "TMED_IN", "Inlet medium temperature");
    add(TMED_OUT, "TMED_OUT", "Outlet medium temperature");
    add(TNORM, "TNORM");
    add(LMTD, "LMTD", "Log mean temperature difference");
    add(HEATCP, "HEATCP", "Medium heat capacity");
    add(FL_MED, "FL_MED", "Medium flow rate");
    add(MASS_MED, "MASS_MED", "Medium mass holdup");
    add(LAMBDA_HEAT, "LAMBDA_HEAT", "Latent heat of heating/cooling medium");
    add(RHOIN, "RHOIN");
    add(RHOLIN, "RHOLIN");
    add(RHOL1IN, "RHOL1IN");
    add(RHOL2IN, "RHOL2IN");
    add(RHOVIN, "RHOVIN");
    add(RHOL, "RHOL", "Liquid molar density");
    add(RHOL1, "RHOL1", "Liquid 1 molar density");
    add(RHOL2, "RHOL2", "Liquid 2 molar density");
    add(RHOV, "RHOV", "Vapor molar density");
    add(H, "H", "Total molar enthalpy");
    add(HL, "HL", "Liquid molar enthalpy");
    add(HL1, "HL1", "Liquid 1 molar enthalpy");
    add(HL2, "HL2", "Liquid 2 molar enthalpy");
    add(HV, "HV", "Vapor molar enthalpy");
    add(MW, "MW", "Mixed molar weight");
    add(MWL, "MWL", "Liquid molar weight");
    add(MWL1, "MWL1", "Liquid 1 molar weight");
    add(MWL2, "MWL2", "Liquid 2 molar weight");
    add(MWV, "MWV", "Vapor molar weight");
    add(LFIN, "LFIN");
    add(LF1IN, "LF1IN");
    add(LF2IN, "LF2IN");
    add(VFIN, "VFIN");
    add(LF, "LF", "Liquid molar fraction");
    add(LF1, "LF1", "Liquid 1 molar fraction");
    add(LF2, "LF2", "Liquid 2 molar fraction");
    add(VF, "VF", "Vapor fraction");
    add(VF_OUT, "VF_OUT", "Specified vapor molar fraction");
    add(BETA, "BETA", "Moles liquid 1 / total moles liquid");
    add(DIAM, "DIAM", "Reactor diameter");
    add(L, "L", "Reactor length");
    add(TAU, "TAU", "Process time constant");
    add(P_DROP, "P_DROP", "Pressure drop");
    add(P_DROPR, "P_DROPR", "Specified pressure drop");
    add(FVOL0, "FVOL0", "Inlet volumetric flow rate");
    add(FVOL, "FVOL", "Outlet volumetric flow rate");
    add(VCUM, "VCUM");
    add(VCUM_OLD, "VCUM_OLD");
    add(LEVEL, "LEVEL", "Liquid level");
    add(LEVEL2, "LEVEL2", "Liquid interface level");
    add(SOLMODE, "SOLMODE");
    add(IN_HS, "IN_HS", "Heat stream(Optional; any number)", EQL_Direction_Input)->HostPortType(EQL_HostPortType_Heat);
    add(OUT_HS, "OUT_HS", "Heat stream (Optional)", EQL_Direction_Output)->HostPortType(EQL_HostPortType_Heat);
    add(INPUTSIGNAL2, "INPUTSIGNAL2", nullptr, EQL_Direction_Input)->UnsetIsToBeExported();
    add(OUTPUTSIGNAL2, "OUTPUTSIGNAL2", nullptr, EQL_Direction_Output)->UnsetIsToBeExported();
}

void EQL_REACTORBASE::SetDims() {
    EQL_STRINGSET& components = *ComponentList();
    for (auto* array : {&ZTANK, &X, &X1, &X2, &Y, &YIN, &XIN, &X1IN, &X2IN, &ZDELAY}) array->SetDim(components);
    AV.SetDim(*STRAVAIL);
    Z_OUT.SetDim(components);
    MC.SetDim(components);
    EQL_INLETMIXERFWD::SetDims();
}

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
