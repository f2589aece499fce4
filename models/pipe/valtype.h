// The characteristic of a control valve: its flow coefficient "CV" at the opening "POS" (in percent),
// as a fraction of "CVMAX" that the curve chosen in "CHAR_EQN" gives. Six curves are closed forms,
// each reaching "CVMAX" at 100 % open; "USRTAB" interpolates the user's table "POSX" -> "CVAL" through
// the valve table routine. The same routine gives the holder's pressure recovery factor "FL" and
// pressure drop ratio factor "XT" from the tables "FLVAL" and "XTVAL" where they are computed; this
// model sets whether they are: below version 20 with the user table, from 20 as the flags "FL_DAT"
// and "XT_DAT" say. "FL" and "XT" are the holder's, reached through externals; "POS" is the holder's
// to fix or to compute, and so is "CV" under "NONE".
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"

// The curves of "CHAR_EQN"; Other for a text none of them names, which, like "NONE", makes no
// equation for "CV".
enum class ValveCharacteristic { EqualPercentage, Hyperbolic, Linear, None, Parabolic, QuickOpening, SquareRoot, UserTable, Other };

// "CHAR_EQN": the curve, "LINEAR" by default.
KESTREL_OPTION_TYPE_TEXTS(EQL_VALVECHAR_VALTYPE, "LINEAR", ValveCharacteristic,
                          {{"EQUAL-PERCENTAGE", ValveCharacteristic::EqualPercentage},
                           {"HYPERBOLIC", ValveCharacteristic::Hyperbolic},
                           {"LINEAR", ValveCharacteristic::Linear},
                           {"NONE", ValveCharacteristic::None},
                           {"PARABOLIC", ValveCharacteristic::Parabolic},
                           {"QUICK-OPENING", ValveCharacteristic::QuickOpening},
                           {"SQUARE-ROOT", ValveCharacteristic::SquareRoot},
                           {"USRTAB", ValveCharacteristic::UserTable}});

KESTREL_DECLARE_HOLDERS(EQL_VALVECHAR_VALTYPE)

#define EQL_VALTYPE_MEMBERS(ROW) \
    ROW(EXTERNAL, FL, EQL_CONSTANT) \
    ROW(EXTERNAL, XT, EQL_FRACTION) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, CHAR_EQN, EQL_VALVECHAR_VALTYPE, "Valve characteristic") \
    ROW(MEMBER, NPTS, EQL_INTEGERPARAMETER, "No. of user points") \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CVOPT, EQL_INTEGERPARAMETER, "CV calculation opt") \
    ROW(MEMBER, XTOPT, EQL_INTEGERPARAMETER, "XT calculation opt") \
    ROW(MEMBER, FLOPT, EQL_INTEGERPARAMETER, "FL calculation opt") \
    ROW(MEMBER, CVMAX, EQL_CONSTANT, "Maximum valve coefficient") \
    ROW(MEMBER, CV, EQL_CONSTANT, "Valve coefficient") \
    ROW(MEMBER, POS, EQL_PERCENT, "Valve open position") \
    ROW(ARRAY, POSX, I, EQL_PERCENT, "Valve % Opening", NPOINTS) \
    ROW(ARRAY, CVAL, I, EQL_CONSTANT, "Valve coefficient", NPOINTS) \
    ROW(ARRAY, FLVAL, I, EQL_CONSTANT, "Pressure recovery factor", NPOINTS) \
    ROW(ARRAY, XTVAL, I, EQL_FRACTION, "Pressure drop ratio factor", NPOINTS) \
    ROW(MEMBER, CVLOW, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, CVUP, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, FLLOW, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, FLUP, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, XTLOW, EQL_FRACTION, nullptr) \
    ROW(MEMBER, XTUP, EQL_FRACTION, nullptr) \
    ROW(MEMBER, FL_DAT, EQL_YESNO, "Pressure recovery factor data available") \
    ROW(MEMBER, XT_DAT, EQL_YESNO, "Pressure recovery factor data available")

class KESTREL_API EQL_VALTYPE : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_VALTYPE)
};

KESTREL_DECLARE_HOLDERS(EQL_VALTYPE)
