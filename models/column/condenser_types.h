// The option types of the column condensers: the duty law, the law of the overall heat-transfer
// coefficient, the flow basis of its power laws and the side of the exchanger the process is on.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/column/condenserzuk_options.h"

// The duty: specified ("Constant duty", the default), from a medium at a constant temperature, from
// the log-mean temperature difference against a medium's sensible heat, or from an evaporating medium.
class KESTREL_API EQL_HEATOPTTYPE2_CONDENSER : public kestrel::OptionType<EQL_HEATOPTTYPE2_CONDENSER, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Constant duty";
    static constexpr const char* kValid = "Constant duty\"Constant temperature\"Evaporating\"LMTD\"";
    explicit EQL_HEATOPTTYPE2_CONDENSER(bool init = true);
    ~EQL_HEATOPTTYPE2_CONDENSER() override;
};

// The overall heat-transfer coefficient times area: fixed (the default), from film coefficients, or
// a power law in the medium's or the process's flow.
class KESTREL_API EQL_HTCTYPE_CONDENSER : public kestrel::OptionType<EQL_HTCTYPE_CONDENSER, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Fixed";
    static constexpr const char* kValid = "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"";
    explicit EQL_HTCTYPE_CONDENSER(bool init = true);
    ~EQL_HTCTYPE_CONDENSER() override;
};

// The flow of the power laws: mass ("Mass", the default) or molar.
class KESTREL_API EQL_FLOWTYPE_CONDENSER : public kestrel::OptionType<EQL_FLOWTYPE_CONDENSER, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Mass";
    static constexpr const char* kValid = "Mass\"Mole\"";
    explicit EQL_FLOWTYPE_CONDENSER(bool init = true);
    ~EQL_FLOWTYPE_CONDENSER() override;
};

// The side of a shell-and-tube exchanger the process is on ("Process on shell-side", the default).
class KESTREL_API EQL_HXTYPE_CONDENSER : public kestrel::OptionType<EQL_HXTYPE_CONDENSER, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Process on shell-side";
    static constexpr const char* kValid = "Process on shell-side\"Process on tube-side\"";
    explicit EQL_HXTYPE_CONDENSER(bool init = true);
    ~EQL_HXTYPE_CONDENSER() override;
};

KESTREL_DECLARE_HOLDERS(EQL_HEATOPTTYPE2_CONDENSER)
KESTREL_DECLARE_HOLDERS(EQL_HTCTYPE_CONDENSER)
KESTREL_DECLARE_HOLDERS(EQL_FLOWTYPE_CONDENSER)
KESTREL_DECLARE_HOLDERS(EQL_HXTYPE_CONDENSER)

// The petroleum condenser stage's own option types: twins of the four above, differing in their
// names only; the three it reads into enumerations (models/column/condenserzuk_options.h) write their
// texts as tables.
class KESTREL_API EQL_HEATOPTTYPE2_CONDENSERZUK : public kestrel::OptionType<EQL_HEATOPTTYPE2_CONDENSERZUK, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = EQL_HEATOPTTYPE2_CONDENSER::kDefault;
    static constexpr kestrel::OptionText<kestrel::column::CondenserHeating> kTexts[] = {
        {"Constant duty", kestrel::column::CondenserHeating::ConstantDuty},
        {"Constant temperature", kestrel::column::CondenserHeating::ConstantTemperature},
        {"Evaporating", kestrel::column::CondenserHeating::Evaporating},
        {"LMTD", kestrel::column::CondenserHeating::LMTD}};
    explicit EQL_HEATOPTTYPE2_CONDENSERZUK(bool init = true);
    ~EQL_HEATOPTTYPE2_CONDENSERZUK() override;
};
class KESTREL_API EQL_HTCTYPE_CONDENSERZUK : public kestrel::OptionType<EQL_HTCTYPE_CONDENSERZUK, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = EQL_HTCTYPE_CONDENSER::kDefault;
    static constexpr kestrel::OptionText<kestrel::column::CondenserCoefficient> kTexts[] = {
        {"Film Coefficient", kestrel::column::CondenserCoefficient::FilmCoefficient},
        {"Fixed", kestrel::column::CondenserCoefficient::Fixed},
        {"Power-Law Medium", kestrel::column::CondenserCoefficient::PowerLawMedium},
        {"Power-Law Process", kestrel::column::CondenserCoefficient::PowerLawProcess}};
    explicit EQL_HTCTYPE_CONDENSERZUK(bool init = true);
    ~EQL_HTCTYPE_CONDENSERZUK() override;
};
class KESTREL_API EQL_FLOWTYPE_CONDENSERZUK : public kestrel::OptionType<EQL_FLOWTYPE_CONDENSERZUK, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = EQL_FLOWTYPE_CONDENSER::kDefault;
    static constexpr kestrel::OptionText<kestrel::column::FlowBasis> kTexts[] = {{"Mass", kestrel::column::FlowBasis::Mass},
                                                                                 {"Mole", kestrel::column::FlowBasis::Mole}};
    explicit EQL_FLOWTYPE_CONDENSERZUK(bool init = true);
    ~EQL_FLOWTYPE_CONDENSERZUK() override;
};
class KESTREL_API EQL_HXTYPE_CONDENSERZUK : public kestrel::OptionType<EQL_HXTYPE_CONDENSERZUK, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = EQL_HXTYPE_CONDENSER::kDefault;
    static constexpr const char* kValid = EQL_HXTYPE_CONDENSER::kValid;
    explicit EQL_HXTYPE_CONDENSERZUK(bool init = true);
    ~EQL_HXTYPE_CONDENSERZUK() override;
};

KESTREL_DECLARE_HOLDERS(EQL_HEATOPTTYPE2_CONDENSERZUK)
KESTREL_DECLARE_HOLDERS(EQL_HTCTYPE_CONDENSERZUK)
KESTREL_DECLARE_HOLDERS(EQL_FLOWTYPE_CONDENSERZUK)
KESTREL_DECLARE_HOLDERS(EQL_HXTYPE_CONDENSERZUK)
