// The external condenser of the standard column: a heat exchanger that condenses the overhead vapour
// at "VAPIN" and further feeds at "FON" against a cooling medium or heat streams, under one of four
// duty laws ("HEATOPT") with one of four laws of the overall heat-transfer coefficient ("HTCOPT"),
// and delivers the condensate at "LIQOUT". The phase split comes from one flash sub-model, chosen by
// the valid phases and the true-component flag. As the external condenser of a column
// ("ISEXTERNAL") it takes its pressure from the column through "VAPIN" and hands its heat stream on
// through "OUT_CHS".
//
// The members are listed below in declaration order, one row each (runs shared with other column
// models as the blocks of models/column/column_members.h); each flash array is declared
// before its index set EQL_<X>_SET1 and registered after it (RANGED rows).
#pragma once

#include "frame/model/protocol.h"
#include "models/column/condenser_lists.h"
#include "models/column/condenser_types.h"
#include "models/column/parts/column_members.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

#define EQL_CONDENSER_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 4) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, UCF15, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 9) \
    KESTREL_COLUMN_FREE_WATER_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, HEATOPT, EQL_HEATOPTTYPE2_CONDENSER, "Heat transfer option") \
    ROW(MEMBER, LMTDFLOWDIR, EQL_LMTDFLOWDIRTYPE, "Flow direction for LMTD calculation") \
    ROW(MEMBER, HTCOPT, EQL_HTCTYPE_CONDENSER, "Calculation method for overall heat transfer coeff.") \
    ROW(MEMBER, HTCBASIS, EQL_FLOWTYPE_CONDENSER, "Flow basis for HTC powerlaw") \
    ROW(MEMBER, CALCTYPE, EQL_HXTYPE_CONDENSER, "Calculation type for heat exchanger") \
    ROW(MEMBER, P_DIFF, EQL_PRESS_DIFF, "Actual pressure drop") \
    KESTREL_COLUMN_EXCHANGER_DUTY_MEMBERS(ROW) \
    ROW(MEMBER, TMED_IN, EQL_TEMPERATURE, "Condenser cooling medium inlet temperature") \
    ROW(MEMBER, TMED_OUT, EQL_TEMPERATURE, "Condenser cooling medium outlet temperature") \
    ROW(MEMBER, LMTD, EQL_TEMP_DIFF, "Log mean tempemperature difference") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS_LIQ, "Medium specific heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Medium flow rate") \
    ROW(MEMBER, MASS_MED, EQL_MASS, "Medium mass holdup") \
    ROW(MEMBER, LAMBDA_HEAT, EQL_ENTH_MASS, "Latent heat of heating/cooling medium") \
    KESTREL_COLUMN_LIQUID_FRACTIONS_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Moles liquid 1 / total moles liquid") \
    ROW(MEMBER, VF, EQL_FRACTION, "Vapor fraction") \
    KESTREL_COLUMN_PHASE_STATE_MEMBERS(ROW) \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Heater temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Heater pressure") \
    KESTREL_COLUMN_MOLAR_WEIGHTS_MEMBERS(ROW) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Molar density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    KESTREL_COLUMN_LIQUID_DENSITIES_MEMBERS(ROW) \
    KESTREL_COLUMN_HEAT_TRANSFER_COEFFICIENT_MEMBERS(ROW) \
    ROW(PORT, VAPIN, EQL_MATERIALPORT_EXT, nullptr, Input, Material) \
    ROW(PORT, LIQOUT, EQL_MATERIALPORT_EXT, nullptr, Output, Material) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(ARRAY, GEN, S, EQL_FLOW_MOL_, "Electrolyte chemistry component generation rate", COMPONENTS) \
    KESTREL_COLUMN_CHEMISTRY_MEMBERS(ROW) \
    KESTREL_COLUMN_FLASHES_MEMBERS(ROW) \
    ROW(MEMBER, ISEXTERNAL, EQL_LOGICALPARAMETER, "True for ExternalCondenser option in QevTorn") \
    ROW(PORT, OUT_CHS, EQL_HEATPORT, "Condenser Heat Stream (Optional)", Output, Heat) \
    ROW(MEMBER, HPC, EQL_CONNECTION, nullptr)

class KESTREL_API EQL_CONDENSER : public EQL_GENERICMODEL {
public:
    // List helpers (condenser_lists.h).
    EQL_CONDENSER_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_CONDENSER)
};

// The condenser's options as one pass reads them, once, into the enumerations its assignments and
// equations branch on.
struct CondenserOptions {
    CondenserHeating heating;                        // "HEATOPT"
    kestrel::Phases phases;                          // "VALIDPHASES"
    kestrel::YesNo trueComponents;                   // "TRUECOMPS"
    kestrel::common::CoefficientChoice coefficient;  // "HTCOPT", "HTCBASIS", "CALCTYPE" and the duty law

    static CondenserOptions Of(const EQL_CONDENSER& c) {
        const CondenserHeating heating = kestrel::Choose(c.HEATOPT, EQL_HEATOPTTYPE2_CONDENSER::kTexts, CondenserHeating::Other);
        return {.heating = heating,
                .phases = kestrel::ChoosePhases(c.VALIDPHASES),
                .trueComponents = kestrel::ChooseYesNo(c.TRUECOMPS),
                .coefficient = kestrel::common::CoefficientChoice::Of(c, heating == CondenserHeating::LMTD)};
    }
};
