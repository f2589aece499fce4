// The side stripper of a petroleum column: a small column of "NSTAGE" positions numbered from the
// top, built from petroleum-column stages "STAGE" and, unless "REBOILERTYPE" is "None", a reboiler
// stage "REBOILER"(1) at the bottom position, their ports joined by connections. Feeds enter the top
// stage, the overhead vapour leaves it and so does the relief; liquid runs down from position i-1 to
// i, vapour up from i to i-1; the bottoms, the heat streams and (without a reboiler) the stripping
// steam attach to the bottom position. The stripper hands its reboiler the duty and heating-medium
// values it holds fixed, gives each position the inlet-vapour properties of the one below it, and
// reports every position's temperature and pressure in "STAGETEMP" and "STAGEPRES".
//
// The members are listed in declaration order. The stages' reference "REVERSEFLOW" binds to the
// stripper's own, which binds in the enclosing column. Of the eighteen connection members only the
// four arrays serve as connection objects; the single ones are held only.
#pragma once

#include "frame/model/protocol.h"
#include "models/column/materialstreamqev.h"
#include "models/column/reboilerzuk.h"
#include "models/column/stagezuk.h"

#define EQL_STRIPPER_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, GLOBALLIQHEAD, EQL_YESNO, 2) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 3) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 7) \
    ROW(EXTERNAL, REVERSEFLOW, EQL_LOGICALPARAMETER) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, NSTAGE, EQL_INTEGERPARAMETER, "Number of stages") \
    ROW(MEMBER, LIQUIDHEADRB, EQL_YESNO, "Reboiler liquid outlet pressure includes hydrostatic head") \
    ROW(MEMBER, FLOOD_CALC, EQL_YESNO, "Perform flooding calculations for simple trays/packing") \
    ROW(MEMBER, PACK_FLOOD_CALC_METH, EQL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
    ROW(MEMBER, TRAY_FLOOD_CALC_METH, EQL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
    ROW(MEMBER, REBOILERTYPE, EQL_REBOILERTYPEVAL, "Reboiler type") \
    ROW(RANGED, REBOILER, I, EQL_REBOILERZUK, nullptr, 1, EQL_REBOILER_SET1) \
    ROW(MEMBER, STAGES, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, STAGE, I, EQL_STAGEZUK, nullptr, STAGES) \
    ROW(RANGED, STAGETEMP, I, EQL_TEMPERATURE, "Stage temperature", 1, EQL_STAGETEMP_SET1) \
    ROW(RANGED, STAGEPRES, I, EQL_PRESSURE, "Stage pressure", 1, EQL_STAGEPRES_SET1) \
    ROW(MEMBER, MAINCOLDRAWSTAGES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, ADDFEEDSTAGES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, OVHDRETURNSTAGE, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, LIQRETURNSTAGE, EQL_INTEGERPARAMETER, "Liquid return stage") \
    ROW(MEMBER, BACKFLOW_C0, EQL_POS_LARGE, "Size coefficient") \
    ROW(MEMBER, BACKFLOW_DPX, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, BACKFLOW_DP, EQL_PRESS_DROP, "Pressure drop across condenser for backflow") \
    ROW(MEMBER, STEAMSTRIPPER, EQL_YESNO, "Stripper uses stripping steam") \
    ROW(PORT, IN_SF, EQL_EQL_MIMATERIALPORT, "Feed (Required)", Input, Material) \
    ROW(PORT, OUT_B, EQL_MATERIALPORT, "Bottoms (Required)", Output, Material) \
    ROW(PORT, OUT_OVERHEAD, EQL_MATERIALPORT, "Over head product", Output, Material) \
    ROW(PORT, OUT_RELIEF, EQL_EQL_MOMATERIALPORTR, "Top Relief (Optional; any number)", Output, Material) \
    ROW(PORT, IN_STEAM, EQL_MATERIALPORT, "Stripping steam", Input, Material) \
    ROW(PORT, IN_RHS, EQL_HEATPORT, "Reboiler Heat Stream (Optional)", Input, Heat) \
    ROW(PORT, OUT_RHS, EQL_HEATPORT, "Reboiler Heat Stream (Optional)", Output, Heat) \
    ROW(SIGNAL, INPUTSIGNAL2, EQL_CONTROLPORT, nullptr, Input) \
    ROW(SIGNAL, INPUTSIGNAL3, EQL_CONTROLPORT, nullptr, Input) \
    ROW(SIGNAL, INPUTSIGNAL4, EQL_CONTROLPORT, nullptr, Input) \
    ROW(SIGNAL, OUTPUTSIGNAL2, EQL_CONTROLPORT, nullptr, Output) \
    ROW(SIGNAL, OUTPUTSIGNAL3, EQL_CONTROLPORT, nullptr, Output) \
    ROW(SIGNAL, OUTPUTSIGNAL4, EQL_CONTROLPORT, nullptr, Output) \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Feed pressure drop") \
    ROW(MEMBER, PRODPHASEB, EQL_STRINGPARAMETER, "Bottom product phase") \
    ROW(MEMBER, BACKFLOW, EQL_MATERIALSTREAMQEV, nullptr) \
    ROW(MEMBER, K_THERMO, EQL_POS_LARGE, "Thermosyphon reboiler constant") \
    ROW(MEMBER, QREBR, EQL_ENTHFLOW, "Specified reboiler duty") \
    ROW(MEMBER, QREB, EQL_ENTHFLOW, "Reboiler duty") \
    ROW(MEMBER, TMEDREB, EQL_TEMPERATURE, "Reboiler heating medium temperature") \
    ROW(MEMBER, TMED_INREB, EQL_TEMPERATURE, "Reboiler inlet heating medium temperature") \
    ROW(MEMBER, TMED_OUTREB, EQL_TEMPERATURE, "Reboiler heating medium outlet temperature") \
    ROW(MEMBER, FL_MEDREB, EQL_FLOW_MASS, "Heating medium flow rate") \
    ROW(MEMBER, MASS_MEDREB, EQL_HOLDUP_MASS, "Mass holdup of heating/cooling medium") \
    ROW(MEMBER, THIN, EQL_MATERIALSTREAMQEV, nullptr) \
    ROW(MEMBER, TREB, EQL_TEMPERATURE, "Reboiler temperature") \
    ROW(MEMBER, FVREB, EQL_FLOW_MOL, "Reboiler vapor flow") \
    ROW(ARRAY, FON, S, EQL_CONNECTION, nullptr, IN_SF.ConnectionSet()) \
    ROW(MEMBER, STEAM, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, OVHD, EQL_CONNECTION, nullptr) \
    ROW(ARRAY, IS0, S, EQL_CONNECTION, nullptr, OUT_RELIEF.ConnectionSet()) \
    ROW(MEMBER, IS1, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, BOT, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS2, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, HFR, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS3, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, HPR, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS4, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS5, EQL_CONNECTION, nullptr) \
    ROW(RANGED, IS6, I, EQL_CONNECTION, nullptr, 1, EQL_IS6_SET1) \
    ROW(RANGED, IS7, I, EQL_CONNECTION, nullptr, 1, EQL_IS7_SET1) \
    ROW(MEMBER, IS8, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS9, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS10, EQL_CONNECTION, nullptr) \
    ROW(MEMBER, IS11, EQL_CONNECTION, nullptr)

class KESTREL_API EQL_STRIPPER : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_STRIPPER)
};

KESTREL_DECLARE_HOLDERS(EQL_STRIPPER)
