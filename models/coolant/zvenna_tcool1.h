// The heat-transfer submodel of a plug-flow reactor whose coolant temperature is given: at every
// point of the reactor, 0 to "NPTS" (the "NPTS" cells have "NPTS" + 1 boundary points), the heat
// flux "Q_FLUX" from the process stream is the heat-transfer coefficient "U" times the process-side
// temperature "T_PROCESS" less the coolant temperature. "CTYPE" chooses the coolant temperature:
// one value for the whole reactor, "T_COOL" ("TCool-Spec"), or one per point, "T_COOL_"
// ("TCool-Prof"); any other value leaves the submodel without equations. A positive flux is heat
// leaving the process stream.
//
// No model of the library holds it: the host creates it, and a reactor model refers to it through
// the holders.
#pragma once

#include "frame/model/protocol.h"

#define EQL_ZVENNA_TCOOL1_MEMBERS(ROW) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 2) \
    ROW(MEMBER, NPTS, EQL_INTEGERPARAMETER, "Number of cells") \
    ROW(MEMBER, NRANGE, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CTYPE, EQL_COOLTYPEOPT, "Type of Heating Option Used") \
    ROW(ARRAY, T_PROCESS, I, EQL_TEMPERATURE, "Process side tempeature", NRANGE) \
    ROW(ARRAY, Q_FLUX, I, EQL_HEAT_FLUX, "Heat flux from process stream", NRANGE) \
    ROW(MEMBER, U, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, T_COOL, EQL_TEMPERATURE, "Coolant temperature") \
    ROW(ARRAY, T_COOL_, I, EQL_TEMPERATURE, "Coolant temperature", NRANGE)

class KESTREL_API EQL_ZVENNA_TCOOL1 : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_ZVENNA_TCOOL1)
};

KESTREL_DECLARE_HOLDERS(EQL_ZVENNA_TCOOL1)
