// Runs of member-table rows that both tank reactors (reactorbase.h and reactorbase2.h) share, each
// written once and used in each table where it stands. Every block takes the table's ROW
// (frame/model/members.h).
#pragma once

// The vessel's shape and its heads, the heat-transfer law and its flow scheme.
#define KESTREL_TANK_REACTOR_VESSEL_HEAT_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, VSTYPE, EQL_VESSTYPE, "Vessel type") \
    ROW(MEMBER, HTYPE, EQL_HEADTYPE, "Vessel head type") \
    ROW(MEMBER, HEATOPT, EQL_HEATOPTTYPE, "Heat transfer option") \
    ROW(MEMBER, LMTDSPEC, EQL_STRINGPARAMETER, "LMTD flow scheme")

// The unit-of-measure switch, the margins of the liquid volume, and the compositions: the tank's,
// the phases', the inlet phases' and the delayed one.
#define KESTREL_TANK_REACTOR_COMPOSITIONS_MEMBERS(ROW) \
    ROW(MEMBER, UOM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VU, EQL_REALPARAMETER, nullptr) \
    ROW(ARRAY, ZTANK, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, YIN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, XIN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X1IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X2IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, ZDELAY, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)

// The delayed feed enthalpy, the phases' availabilities, the feed temperature, the flows into and
// out of the holdup and the outlet composition.
#define KESTREL_TANK_REACTOR_FLOWS_MEMBERS(ROW) \
    ROW(MEMBER, HDELAY, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, AV, S, EQL_FRACTION, nullptr, *STRAVAIL) \
    ROW(MEMBER, TIN, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, FOUT, EQL_FLOW_MOL, nullptr) \
    ROW(MEMBER, F_OUT, EQL_FLOW_MOL, nullptr) \
    ROW(ARRAY, Z_OUT, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)

// The outlet's enthalpy and availability, the liquid and vapour drawn, and the liquid draw's
// specifications and overflow.
#define KESTREL_TANK_REACTOR_LIQUID_OUTLET_MEMBERS(ROW) \
    ROW(MEMBER, H_OUT, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, AV_OUT, EQL_FRACTION, nullptr) \
    ROW(MEMBER, FL_OUT, EQL_FLOW_MOL_LIQ, "Liquid flow rate") \
    ROW(MEMBER, FML_OUT, EQL_FLOW_MASS, "Liquid mass flow rate") \
    ROW(MEMBER, FV_OUT, EQL_FLOW_MOL_VAP, "Vapor flow rate") \
    ROW(MEMBER, FL_OUTR, EQL_FLOW_MOL_LIQ, "Specified liquid flow rate") \
    ROW(MEMBER, FML_OUTR, EQL_FLOW_MASS, "Specified liquid mass flow rate") \
    ROW(MEMBER, FL_OVERFLOW, EQL_FLOW_MOL_LIQ, "Liquid overflow flow rate")

// The vapour drawn (its specification and the vent), the state, the holdups, the duties, and the
// reactor's, tank's, vapour's and liquid's volumes.
#define KESTREL_TANK_REACTOR_HOLDUP_MEMBERS(ROW) \
    ROW(MEMBER, FV_OUTR, EQL_FLOW_MOL_VAP, "Specified vapor flow rate") \
    ROW(MEMBER, FV_OVERFLOW, EQL_FLOW_MOL_VAP, "Vapor vent flow rate") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Reactor temperature") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, M, EQL_HOLDUP_MOL, "Total molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdup", COMPONENTS) \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL_LIQ, "Liquid molar holdup") \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(MEMBER, MV, EQL_HOLDUP_MOL_VAP, "Vapor molar holdup") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Reactor duty") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified Reactor duty") \
    ROW(MEMBER, QHT, EQL_ENTHFLOW, "Heat transfered from condensing/evaporating medium") \
    ROW(MEMBER, QL, EQL_ENTHFLOW, "Heat transfered from medium assuming complete condensation/evaporation") \
    ROW(MEMBER, V, EQL_VOLUME, "Reactor volume") \
    ROW(MEMBER, V_TANK, EQL_VOLUME, nullptr) \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume")

// The heating medium and its heat transfer, and the molar densities of the inlet's phases and the
// tank's.
#define KESTREL_TANK_REACTOR_MEDIUM_DENSITY_MEMBERS(ROW) \
    ROW(MEMBER, T_MED, EQL_TEMPERATURE, "Medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Overall heat transfer coeff. * area") \
    ROW(MEMBER, TMED_IN, EQL_TEMPERATURE, "Inlet medium temperature") \
    ROW(MEMBER, TMED_OUT, EQL_TEMPERATURE, "Outlet medium temperature") \
    ROW(MEMBER, TNORM, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, LMTD, EQL_TEMP_DIFF, "Log mean temperature difference") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS, "Medium heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Medium flow rate") \
    ROW(MEMBER, MASS_MED, EQL_MASS, "Medium mass holdup") \
    ROW(MEMBER, LAMBDA_HEAT, EQL_ENTH_MASS, "Latent heat of heating/cooling medium") \
    ROW(MEMBER, RHOIN, EQL_DENS_MOL, nullptr) \
    ROW(MEMBER, RHOLIN, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, RHOL1IN, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, RHOL2IN, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, RHOVIN, EQL_DENS_MOL_VAP, nullptr) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density")

// The phases' enthalpies and molar weights, the inlet's and the tank's phase fractions, the vessel's
// size, the time constant, the pressure drop, the volume flows and the cumulative volumes.
#define KESTREL_TANK_REACTOR_PHASE_GEOMETRY_MEMBERS(ROW) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Mixed molar weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, LFIN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF1IN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF2IN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VFIN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF, EQL_FRACTION, "Liquid molar fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Liquid 1 molar fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Liquid 2 molar fraction") \
    ROW(MEMBER, VF, EQL_FRACTION, "Vapor fraction") \
    ROW(MEMBER, VF_OUT, EQL_FRACTION, "Specified vapor molar fraction") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Moles liquid 1 / total moles liquid") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Reactor diameter") \
    ROW(MEMBER, L, EQL_LENGTH, "Reactor length") \
    ROW(MEMBER, TAU, EQL_TIME_, "Process time constant") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, FVOL0, EQL_FLOW_VOL, "Inlet volumetric flow rate") \
    ROW(MEMBER, FVOL, EQL_FLOW_VOL, "Outlet volumetric flow rate") \
    ROW(MEMBER, VCUM, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VCUM_OLD, EQL_POS_LARGE, nullptr)

// The heat streams in and out, and the control signals.
#define KESTREL_TANK_REACTOR_HEAT_STREAM_MEMBERS(ROW) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, "Heat stream(Optional; any number)", Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, "Heat stream (Optional)", Output, Heat) \
    ROW(SIGNAL, INPUTSIGNAL2, EQL_CONTROLPORT, nullptr, Input) \
    ROW(SIGNAL, OUTPUTSIGNAL2, EQL_CONTROLPORT, nullptr, Output)
