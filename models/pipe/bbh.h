// The Beggs and Brill liquid holdup of two-phase gas-liquid flow in a pipe, with its flow-regime
// map, for a model that holds it. From the no-slip liquid fraction "LAMDA", the diameter "DIAMSI",
// the mixture velocity "VELSI", the liquid density "RHOLSI" and the surface tension "SIGMASI" (SI
// units) and the inclination "THETA" (radians) it gives the liquid holdup "HL".
//
// The inputs are converted to foot-pound-second units and give the Froude number "NFR" and the
// liquid velocity number "NLV"; "LINE1" to "LINE4" are the decimal logarithms of the four regime
// borders in the Froude number, which depend on the liquid fraction. Each regime (segregated "HL1",
// intermittent "HL2", distributed "HL3", transition "HL4") has its horizontal holdup times an
// inclination factor; the sign of "THETA" chooses the downhill or the uphill coefficients when the
// equations are built. Smooth switches, halves of tanh steps of widths "NFR_BW" and "LAMDA_BW" at
// the borders, blend the regimes into "HLA" (liquid fraction below 0.01) and "HLB" (above), and
// those into "HL", capped at 1.
//
// The two widths are externals that the holding model gives; they divide, and a width of zero is
// refused when the equations are built. "VCONV", "PI", "XTEMP", "C", "XTEMP1", "C1", "PSI1",
// "XTEMP2", "C2", "PSI2" and "NFR_MIN_AV" are in no equation, and "PSI" only in the downhill set.
#pragma once

#include "frame/model/protocol.h"

#define EQL_BBH_MEMBERS(ROW) \
    ROW(EXTERNAL, LAMDA_BW, EQL_REALPARAMETER) \
    ROW(EXTERNAL, NFR_BW, EQL_REALPARAMETER) \
    ROW(MEMBER, ZLCONV, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, RCONV, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, VCONV, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, SCONV, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, PCONST_GSUBC, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, SINPHI, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EPS, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, THETA, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, LAMDA, EQL_FRACTION, nullptr) \
    ROW(MEMBER, DIAMSI, EQL_LENGTH, nullptr) \
    ROW(MEMBER, VELSI, EQL_VELOCITY_REV, nullptr) \
    ROW(MEMBER, RHOLSI, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, SIGMASI, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, HL, EQL_FRACTION, nullptr) \
    ROW(MEMBER, DIAM, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VMIX, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, DENL, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, SIG, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VSL, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, NFR, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, NLV, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, LINE1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, LINE2, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, LINE3, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, LINE4, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, AX, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, XTEMP, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, C, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, PSI, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, HL1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, XTEMP2, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, C2, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, PSI2, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, HL2, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, PI, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, NFR_LINE1_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, NFR_LINE2_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, NFR_LINE3_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, NFR_BORDER_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LAMDA_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, NFR_MIN_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, HL3, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, XTEMP1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, C1, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, PSI1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, HL4, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, HLA, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, HLB, EQL_POS_LARGE, nullptr)

class KESTREL_API EQL_BBH : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_BBH)
};

KESTREL_DECLARE_HOLDERS(EQL_BBH)
