// The coolant side of a plug-flow reactor cut into "NPTS" cells. A coolant stream enters through
// "IN_C", passes the cells one after another and leaves through "OUT_C"; in every cell it takes up
// the duty "Q" that the process side of the matching reactor cell gives off through the wall of
// "NTUBE" tubes of diameter "DIAM" over the cell length "DX", with the coefficient "U" and the
// temperature difference "LMTD". The coolant flows with the process stream ("Co-Cool") or against
// it ("Counter-Cool"); the difference is the plain one at the cell's end ("Point") or the log-mean
// one ("LMTD"). "CVALIDPHASES" chooses the property submodel that ties temperature, pressure,
// composition and enthalpy together at every point, and the coolant loses "PT_DROP" in equal
// parts per cell, each cell's drop ramped off near the flowsheet's lowest pressure.
//
// Points 0 to "NPTS" ("NRANGE") run in the coolant's direction: 0 is its inlet, "NPTS" its outlet;
// cell i ("NPOINTS", 1 to "NPTS") lies between points i - 1 and i. "NEND" is "NPTS" + 1: with
// counter-current flow reactor cell i faces coolant cell "NEND" - i. "T_CELL", "T_PROF", "Q",
// "H_DIFF" and "LMTD" run in the reactor's own numbering (the process stream's direction).
//
// The property submodels are arrays over the sets EQL_<X>_SET1, which the assignments fill with
// every point for the phase state's submodel and leave empty for the others (RANGED rows: the set is
// declared after its array and registered before it). The assignments take "NPTS" of 0 (point 0
// alone) or more and refuse a negative one; the equations need one cell at least, and refuse
// "NPTS" below 1 when they are built.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"

namespace kestrel::coolant {
// "CTYPE": the coolant with the process stream or against it; "Adiabatic" and "TCool-Spec" leave the
// coolant's temperature profile, enthalpy balances and temperature differences out.
enum class Flow { Adiabatic, CoCurrent, CounterCurrent, GivenTemperature, Other };
// "TEMPDIFFMODEL".
enum class TemperatureDifference { LogMean, Point, Other };
}  // namespace kestrel::coolant

// How the coolant exchanges heat with the reactor ("Adiabatic", the default, leaves it out).
KESTREL_OPTION_TYPE_TEXTS(EQL_COOLTYPEOPT_ZVENNA_COOLANT, "Adiabatic", kestrel::coolant::Flow,
                          {{"Adiabatic", kestrel::coolant::Flow::Adiabatic},
                           {"Co-Cool", kestrel::coolant::Flow::CoCurrent},
                           {"Counter-Cool", kestrel::coolant::Flow::CounterCurrent},
                           {"TCool-Spec", kestrel::coolant::Flow::GivenTemperature}});

// The temperature difference of a cell: log-mean ("LMTD") or at the cell's end ("Point", the
// default).
KESTREL_OPTION_TYPE_TEXTS(EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT, "Point", kestrel::coolant::TemperatureDifference,
                          {{"LMTD", kestrel::coolant::TemperatureDifference::LogMean},
                           {"Point", kestrel::coolant::TemperatureDifference::Point}});

KESTREL_DECLARE_HOLDERS(EQL_COOLTYPEOPT_ZVENNA_COOLANT)
KESTREL_DECLARE_HOLDERS(EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT)

#define EQL_ZVENNA_COOLANT_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 8) \
    ROW(MEMBER, CVALIDPHASES, EQL_VALIDPHASETYPE, "Coolant phase type") \
    ROW(MEMBER, NPTS, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NEND, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NRANGE, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CTYPE, EQL_COOLTYPEOPT_ZVENNA_COOLANT, "Mode of heat transfer") \
    ROW(MEMBER, TEMPDIFFMODEL, EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT, "Temperature difference driving force model") \
    ROW(ARRAY, H, I, EQL_ENTH_MOL, "Mixed molar enthalpy", NRANGE) \
    ROW(ARRAY, H_DIFF, I, EQL_ENTH_MOL, nullptr, NPOINTS) \
    ROW(ARRAY, P, I, EQL_PRESSURE, "Pressure", NRANGE) \
    ROW(ARRAY, P_DROP, I, EQL_PRESS_DIFF, "Pressure drop", NPOINTS) \
    ROW(ARRAY, P_DROPR, I, EQL_PRESS_DIFF, "Specified pressure drop", NPOINTS) \
    ROW(ARRAY, T, I, EQL_TEMPERATURE, "Temperature", NRANGE) \
    ROW(ARRAY, T_CELL, I, EQL_TEMPERATURE, "Cell temperature", NRANGE) \
    ROW(ARRAY, Q, I, EQL_ENTHFLOW, "Actual duty", NPOINTS) \
    ROW(ARRAY, T_PROF, I, EQL_TEMPERATURE, "Temperature profile", NRANGE) \
    ROW(MEMBER, PT_DROP, EQL_PRESS_DIFF, "Total pressure drop") \
    ROW(MEMBER, U, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Reactor tube diameter") \
    ROW(MEMBER, L, EQL_LENGTH, "Reactor tube length") \
    ROW(MEMBER, NTUBE, EQL_CONSTANT, "Number of tubes") \
    ROW(MEMBER, DX, EQL_LENGTH, nullptr) \
    ROW(ARRAY, LMTD, I, EQL_TEMP_DIFF, nullptr, NPOINTS) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Coolant outlet molar density") \
    ROW(PORT, IN_C, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_C, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1)

class KESTREL_API EQL_ZVENNA_COOLANT : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_ZVENNA_COOLANT)
};

KESTREL_DECLARE_HOLDERS(EQL_ZVENNA_COOLANT)
