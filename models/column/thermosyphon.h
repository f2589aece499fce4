// The thermosyphon reboiler of the standard column: the liquid entering at "PUMPIN" is heated and
// partly vaporised at the reboiler's temperature "T" and pressure "P", and leaves split into the
// liquid product "LIQOUT" and the vapour product "VAPOUT". The heat comes from a medium whose
// treatment "HEATOPT" chooses (constant duty, constant temperature, log-mean temperature
// difference, condensing or dynamic medium), or from heat streams at "IN_HS"; the overall
// heat-transfer coefficient is fixed or follows a power law or film coefficients ("HTCOPT",
// "HTCBASIS"). One flash sub-model, chosen by the valid phases and the true-component flag, gives
// the phase split.
//
// The members are listed below in declaration order, one row each (runs shared with other column
// models as the blocks of models/column/column_members.h).
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/column/parts/column_members.h"
#include "models/column/thermosyphon_lists.h"
#include "models/common/heating.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

// The overall heat-transfer coefficient times area: fixed (the default), from film coefficients, or
// a power law in the medium's or the process's flow.
KESTREL_OPTION_TYPE_TEXTS(EQL_HTCTYPE_THERMOSYPHON, "Fixed", kestrel::common::CoefficientMethod,
                          {{"Film Coefficient", kestrel::common::CoefficientMethod::FilmCoefficient},
                           {"Fixed", kestrel::common::CoefficientMethod::Fixed},
                           {"Power-Law Medium", kestrel::common::CoefficientMethod::PowerLawMedium},
                           {"Power-Law Process", kestrel::common::CoefficientMethod::PowerLawProcess}});

// The flow of the power laws: mass ("Mass", the default) or molar.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLOWTYPE_THERMOSYPHON, "Mass", kestrel::common::FlowBasis,
                          {{"Mass", kestrel::common::FlowBasis::Mass}, {"Mole", kestrel::common::FlowBasis::Mole}});

KESTREL_DECLARE_HOLDERS(EQL_HTCTYPE_THERMOSYPHON)
KESTREL_DECLARE_HOLDERS(EQL_FLOWTYPE_THERMOSYPHON)

#define EQL_THERMOSYPHON_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 4) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, UCF15, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 11) \
    KESTREL_COLUMN_FREE_WATER_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, HEATOPT, EQL_HEATOPTTYPE, "Heat transfer option") \
    ROW(MEMBER, LMTDFLOWDIR, EQL_LMTDFLOWDIRTYPE, "Flow direction for LMTD calculation") \
    ROW(MEMBER, HTCOPT, EQL_HTCTYPE_THERMOSYPHON, "Calculation method for overall heat transfer coeff.") \
    ROW(MEMBER, HTCBASIS, EQL_FLOWTYPE_THERMOSYPHON, "Flow basis for HTC powerlaw") \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Actual pressure drop") \
    ROW(MEMBER, QRT, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty") \
    ROW(MEMBER, QHT, EQL_ENTHFLOW, "Heat transfered from condensing/evaporating medium") \
    ROW(MEMBER, QL, EQL_ENTHFLOW, "Heat transfered from medium assuming complete condensation/evaporation") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Heating medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Heat transfer coefficient") \
    ROW(MEMBER, A_EXCH, EQL_AREA, "Exchanger area") \
    KESTREL_COLUMN_HEAT_MEDIUM_MEMBERS(ROW) \
    ROW(MEMBER, MASS_MED, EQL_MASS, "Medium mass holdup") \
    ROW(MEMBER, LAMBDA_HEAT, EQL_ENTH_MASS, "Latent heat of heating medium") \
    KESTREL_COLUMN_PHASE_SPLIT_STATE_MEMBERS(ROW) \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Heater temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Heater pressure") \
    ROW(MEMBER, H_DIFF, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    KESTREL_COLUMN_MOLAR_WEIGHTS_MEMBERS(ROW) \
    KESTREL_COLUMN_LIQUID_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    KESTREL_COLUMN_HEAT_TRANSFER_COEFFICIENT_MEMBERS(ROW) \
    KESTREL_COLUMN_DRAW_HEAT_PORTS_MEMBERS(ROW) \
    KESTREL_COLUMN_TRUE_COMPONENT_CHEMISTRY_MEMBERS(ROW) \
    KESTREL_COLUMN_FLASHES_MEMBERS(ROW)

class KESTREL_API EQL_THERMOSYPHON : public EQL_GENERICMODEL {
public:
    // List helpers (thermosyphon_lists.h).
    EQL_THERMOSYPHON_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_THERMOSYPHON)
};

// The thermosyphon reboiler's options as one pass reads them, once, into the enumerations its
// assignments and equations branch on.
struct ThermosyphonOptions {
    kestrel::HeatingOption heating;                  // "HEATOPT"
    kestrel::Phases phases;                          // "VALIDPHASES"
    kestrel::YesNo trueComponents;                   // "TRUECOMPS"
    kestrel::common::CoefficientChoice coefficient;  // "HTCOPT", "HTCBASIS" and the duty law; the process in the tubes

    static ThermosyphonOptions Of(const EQL_THERMOSYPHON& r) {
        const kestrel::HeatingOption heating = kestrel::ChooseHeating(r.HEATOPT);
        return {.heating = heating,
                .phases = kestrel::ChoosePhases(r.VALIDPHASES),
                .trueComponents = kestrel::ChooseYesNo(r.TRUECOMPS),
                .coefficient = kestrel::common::CoefficientChoice::Of(r, heating == kestrel::HeatingOption::LMTD,
                                                                      kestrel::common::ProcessSide::Tubes)};
    }
};
