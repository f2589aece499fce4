// The parameter types of the suspension PVC reactor (pvc.h): six real-parameter types, each with its
// default, bounds, physical quantity and base unit, and two string-parameter types whose lists of
// valid values are empty until the reactor's assignments give each property its list.
#pragma once

#include "frame/instances/instances.h"
#include "frame/model/option_type.h"

class KESTREL_API EQL_ACT_PARAM : public kestrel::RealParameterType<EQL_ACT_PARAM> {
public:
    static constexpr kestrel::RealDefaults kDefaults = {
        .value = 1.0, .lower = -1.0e9, .upper = 1.0e9, .quantity = "MolarEnthalpy", .baseUnit = "GJ/kmol", .row = 39, .column = 11};
    explicit EQL_ACT_PARAM(bool init = true);
    ~EQL_ACT_PARAM() override;
};

class KESTREL_API EQL_AREA_PARAM_PVC : public kestrel::RealParameterType<EQL_AREA_PARAM_PVC> {
public:
    static constexpr kestrel::RealDefaults kDefaults = {
        .value = 1.0, .lower = 0.0, .upper = 1.0e6, .quantity = "Area", .baseUnit = "m2", .row = 1, .column = 1};
    explicit EQL_AREA_PARAM_PVC(bool init = true);
    ~EQL_AREA_PARAM_PVC() override;
};

class KESTREL_API EQL_DUTY_PARAM_PVC : public kestrel::RealParameterType<EQL_DUTY_PARAM_PVC> {
public:
    static constexpr kestrel::RealDefaults kDefaults = {
        .value = 1.0, .lower = -1.0e5, .upper = 1.0e5, .quantity = "HeatFlow", .baseUnit = "GJ/hr", .row = 13, .column = 5};
    explicit EQL_DUTY_PARAM_PVC(bool init = true);
    ~EQL_DUTY_PARAM_PVC() override;
};

class KESTREL_API EQL_LENGTH_PARAM : public kestrel::RealParameterType<EQL_LENGTH_PARAM> {
public:
    static constexpr kestrel::RealDefaults kDefaults = {
        .value = 1.0, .lower = 0.0, .upper = 5.0e6, .quantity = "Length", .baseUnit = "m", .row = 17, .column = 1};
    explicit EQL_LENGTH_PARAM(bool init = true);
    ~EQL_LENGTH_PARAM() override;
};

class KESTREL_API EQL_RPM_PARAM : public kestrel::RealParameterType<EQL_RPM_PARAM> {
public:
    static constexpr kestrel::RealDefaults kDefaults = {
        .value = 100.0, .lower = 0.0, .upper = 1.0e5, .quantity = "AngularVelocityRPM", .baseUnit = "rpm", .row = 28, .column = 2};
    explicit EQL_RPM_PARAM(bool init = true);
    ~EQL_RPM_PARAM() override;
};

class KESTREL_API EQL_VOLUME_PARAM : public kestrel::RealParameterType<EQL_VOLUME_PARAM> {
public:
    static constexpr kestrel::RealDefaults kDefaults = {
        .value = 10.0, .lower = 0.0, .upper = 1.0e6, .quantity = "Volume", .baseUnit = "m3", .row = 27, .column = 1};
    explicit EQL_VOLUME_PARAM(bool init = true);
    ~EQL_VOLUME_PARAM() override;
};

// The names of the reactor's arrays ("INITIATOR", "SEGMON", "INITYPE" ...): no valid list of the
// type's own. Its arrays are arrays of string parameters too: the kinetics holder's "SEGMON", an
// external over string parameters, stands for the reactor's.
KESTREL_OPTION_TYPE(EQL_VALIDSTRING, KESTREL_BASE_DEFAULT, nullptr, using ArrayElementBase = EQL_STRINGPARAMETER);

// The reactor's single options ("PROPMETHOD", "REACTORSIZE" ...): the same, a type of its own.
KESTREL_OPTION_TYPE(EQL_VALIDSTRING_PVC, KESTREL_BASE_DEFAULT, nullptr);

KESTREL_DECLARE_HOLDERS(EQL_ACT_PARAM)
KESTREL_DECLARE_HOLDERS(EQL_AREA_PARAM_PVC)
KESTREL_DECLARE_HOLDERS(EQL_DUTY_PARAM_PVC)
KESTREL_DECLARE_HOLDERS(EQL_LENGTH_PARAM)
KESTREL_DECLARE_HOLDERS(EQL_RPM_PARAM)
KESTREL_DECLARE_HOLDERS(EQL_VOLUME_PARAM)
KESTREL_DECLARE_HOLDERS(EQL_VALIDSTRING)
KESTREL_DECLARE_HOLDERS(EQL_VALIDSTRING_PVC)
KESTREL_DECLARE_ARRAY(S, EQL_ACT_PARAM)
KESTREL_DECLARE_ARRAY(S, EQL_LENGTH_PARAM)
KESTREL_DECLARE_ARRAY(S, EQL_RPM_PARAM)
KESTREL_DECLARE_ARRAY(S, EQL_VOLUME_PARAM)
KESTREL_DECLARE_ARRAY(I, EQL_VALIDSTRING)
KESTREL_DECLARE_ARRAY(S, EQL_VALIDSTRING)
