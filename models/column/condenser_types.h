// The option types of the column condensers: the duty law, the law of the overall heat-transfer
// coefficient, the flow basis of its power laws and the side of the exchanger the process is on.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/exchanger_coefficient.h"

// How the condenser's duty comes about; Other for a text that names none of the ways.
enum class CondenserHeating { ConstantDuty, ConstantTemperature, Evaporating, LMTD, Other };

// The duty: specified ("Constant duty", the default), from a medium at a constant temperature, from
// the log-mean temperature difference against a medium's sensible heat, or from an evaporating medium.
KESTREL_OPTION_TYPE_TEXTS(EQL_HEATOPTTYPE2_CONDENSER, "Constant duty", CondenserHeating,
                          {{"Constant duty", CondenserHeating::ConstantDuty},
                           {"Constant temperature", CondenserHeating::ConstantTemperature},
                           {"Evaporating", CondenserHeating::Evaporating},
                           {"LMTD", CondenserHeating::LMTD}});

// The overall heat-transfer coefficient times area: fixed (the default), from film coefficients, or
// a power law in the medium's or the process's flow.
KESTREL_OPTION_TYPE_TEXTS(EQL_HTCTYPE_CONDENSER, "Fixed", kestrel::common::CoefficientMethod,
                          {{"Film Coefficient", kestrel::common::CoefficientMethod::FilmCoefficient},
                           {"Fixed", kestrel::common::CoefficientMethod::Fixed},
                           {"Power-Law Medium", kestrel::common::CoefficientMethod::PowerLawMedium},
                           {"Power-Law Process", kestrel::common::CoefficientMethod::PowerLawProcess}});

// The flow of the power laws: mass ("Mass", the default) or molar.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLOWTYPE_CONDENSER, "Mass", kestrel::common::FlowBasis,
                          {{"Mass", kestrel::common::FlowBasis::Mass}, {"Mole", kestrel::common::FlowBasis::Mole}});

// The side of a shell-and-tube exchanger the process is on ("Process on shell-side", the default).
KESTREL_OPTION_TYPE_TEXTS(EQL_HXTYPE_CONDENSER, "Process on shell-side", kestrel::common::ProcessSide,
                          {{"Process on shell-side", kestrel::common::ProcessSide::Shell},
                           {"Process on tube-side", kestrel::common::ProcessSide::Tubes}});

KESTREL_DECLARE_HOLDERS(EQL_HEATOPTTYPE2_CONDENSER)
KESTREL_DECLARE_HOLDERS(EQL_HTCTYPE_CONDENSER)
KESTREL_DECLARE_HOLDERS(EQL_FLOWTYPE_CONDENSER)
KESTREL_DECLARE_HOLDERS(EQL_HXTYPE_CONDENSER)

// The petroleum condenser stage's own option types: twins of the four above, differing in their
// names only (the same texts, read into the same enumerations).
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_HEATOPTTYPE2_CONDENSERZUK, EQL_HEATOPTTYPE2_CONDENSER::kDefault, EQL_HEATOPTTYPE2_CONDENSER::kTexts);
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_HTCTYPE_CONDENSERZUK, EQL_HTCTYPE_CONDENSER::kDefault, EQL_HTCTYPE_CONDENSER::kTexts);
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_FLOWTYPE_CONDENSERZUK, EQL_FLOWTYPE_CONDENSER::kDefault, EQL_FLOWTYPE_CONDENSER::kTexts);
KESTREL_OPTION_TYPE_TEXTS_OF(EQL_HXTYPE_CONDENSERZUK, EQL_HXTYPE_CONDENSER::kDefault, EQL_HXTYPE_CONDENSER::kTexts);

KESTREL_DECLARE_HOLDERS(EQL_HEATOPTTYPE2_CONDENSERZUK)
KESTREL_DECLARE_HOLDERS(EQL_HTCTYPE_CONDENSERZUK)
KESTREL_DECLARE_HOLDERS(EQL_FLOWTYPE_CONDENSERZUK)
KESTREL_DECLARE_HOLDERS(EQL_HXTYPE_CONDENSERZUK)
