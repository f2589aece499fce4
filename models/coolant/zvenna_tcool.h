// The cell form of the given-coolant-temperature submodel: the reactor tube is cut into "NPTS"
// cells of equal length "DX", and the duty "Q" of each cell is the heat-transfer coefficient "U"
// times the tube-wall area of the cell ("NTUBE" tubes of diameter "DIAM" over "DX") times the
// cell's mean process temperature less the one fixed coolant temperature "T_COOL". The mean of a
// cell is that of the process temperatures at its two ends: the inlet "T_CELL0" and "T_CELL"(1)
// for the first cell, "T_CELL"(i - 1) and "T_CELL"(i) for cell i. A positive duty is heat leaving
// the process stream.
//
// The model needs one cell at least: "NPTS" below 1 is refused when the equations are built.
#pragma once

#include "frame/model/protocol.h"

#define EQL_ZVENNA_TCOOL_MEMBERS(ROW) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 2) \
    ROW(MEMBER, NPTS, EQL_INTEGERPARAMETER, "Number of cells") \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, T_CELL0, EQL_TEMPERATURE, "Process side inlet tempeature") \
    ROW(ARRAY, T_CELL, I, EQL_TEMPERATURE, "Process side tempeature", NPOINTS) \
    ROW(ARRAY, Q, I, EQL_ENTHFLOW, "Process side duty", NPOINTS) \
    ROW(MEMBER, U, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(MEMBER, T_COOL, EQL_TEMPERATURE, "Coolant temperature") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Reactor diameter") \
    ROW(MEMBER, NTUBE, EQL_CONSTANT, "Number of tubes") \
    ROW(MEMBER, L, EQL_LENGTH, "Reactor length") \
    ROW(MEMBER, DX, EQL_LENGTH, nullptr)

class KESTREL_API EQL_ZVENNA_TCOOL : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_ZVENNA_TCOOL)
};

KESTREL_DECLARE_HOLDERS(EQL_ZVENNA_TCOOL)
