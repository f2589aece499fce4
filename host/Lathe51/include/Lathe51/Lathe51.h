// Base model library stand-in: physical-quantity variable types, option and parameter types with
// their valid lists, and the port and multiport types.
#pragma once

#include "Keel51/Keel51.h"

#define LATHE51_API __attribute__((visibility("default")))

// ---- physical-quantity variable types ----
// One line per type: name, units, default value, lower bound, upper bound.
#define LATHE51_VARIABLE_TYPES(X)                                \
    X(EQL_NOTYPE, "", 0.0, -1e35, 1e35)                          \
    X(EQL_CONSTANT, "", 0.0, -1e35, 1e35)                        \
    X(EQL_POS_LARGE, "", 1.0, 0.0, 1e35)                         \
    X(EQL_FRACTION, "", 0.5, 0.0, 1.0)                           \
    X(EQL_MOLEFRACTION, "", 0.5, 0.0, 1.0)                       \
    X(EQL_FLOW_MOL, "kmol/hr", 1.0, -1e6, 1e6)                   \
    X(EQL_FLOW_MOL_, "kmol/hr", 0.0, -1e6, 1e6)                  \
    X(EQL_REACTION, "kmol/hr", 0.0, -1e35, 1e35)                 \
    X(EQL_TEMPERATURE, "C", 25.0, -253.15, 9726.85)              \
    X(EQL_PRESSURE, "bar", 1.01325, 1e-5, 500.0)                 \
    X(EQL_ENTH_MOL, "GJ/kmol", 0.0, -1e4, 1e4)                   \
    X(EQL_MOLWEIGHT, "kg/kmol", 1.0, 1e-6, 1e5)                  \
    X(EQL_DENS_MOL, "kmol/m3", 1.0, 1e-8, 1e5)                   \
    X(EQL_HOLDUP_MOL, "kmol", 1.0, 0.0, 1e35)                    \
    X(EQL_ENERGY_ACT, "kJ/kmol", 0.0, -1e35, 1e35)               \
    X(EQL_VOLUME, "m3", 1.0, 0.0, 1e35)                          \
    X(EQL_LENGTH, "m", 1.0, 0.0, 1e35)                           \
    X(EQL_AREA, "m2", 1.0, 0.0, 1e35)                            \
    X(EQL_TIME, "hr", 0.0, 0.0, 1e35)                            \
    X(EQL_HEAT_FLUX, "GJ/hr", 0.0, -1e35, 1e35)                  \
    X(EQL_HEAT_TRANS_COEFF, "kW/m2/K", 1.0, 0.0, 1e35)           \
    X(EQL_UA, "kW/K", 1.0, 0.0, 1e35)

#define LATHE51_DECLARE_VARIABLE(NAME, UNITS, VALUE, LOWER, UPPER)                     \
    class LATHE51_API NAME : public EQL_REALVARIABLE {                                 \
    public:                                                                            \
        explicit NAME(bool init = true);                                               \
        double DefaultValue() const override { return VALUE; }                         \
        double DefaultLower() const override { return LOWER; }                         \
        double DefaultUpper() const override { return UPPER; }                         \
        const char* Units() const override { return UNITS; }                           \
    };
LATHE51_VARIABLE_TYPES(LATHE51_DECLARE_VARIABLE)
#undef LATHE51_DECLARE_VARIABLE

// ---- option and parameter types ----
// One line per string option type: name, default, valid list (every option followed by a quote).
#define LATHE51_OPTION_TYPES(X)                                                              \
    X(EQL_YESNO, "No", "Yes\"No\"")                                                          \
    X(EQL_ONOFF, "Off", "On\"Off\"")                                                         \
    X(EQL_COMPONENTS, "Default", "")                                                         \
    X(EQL_VALIDFWPHASETYPE, "Vapor-Liquid", "Vapor-Only\"Liquid-Only\"Vapor-Liquid\"Vapor-Liquid-FreeWater\"") \
    X(EQL_HEATOPTTYPE, "Adiabatic", "Adiabatic\"Constant Duty\"Constant Temperature\"LMTD\"Dynamic\"") \
    X(EQL_VESSTYPE, "Vertical", "Vertical\"Horizontal\"")                                    \
    X(EQL_HEADTYPE, "Flat", "Flat\"Elliptical\"Hemispherical\"")                             \
    X(EQL_CBASEVAL, "Molarity", "Molarity\"Molality\"Mole-Fraction\"Mass-Fraction\"Partial-Pressure\"Mass-Concentration\"") \
    X(EQL_RPHASEVAL, "Liquid", "Liquid\"Vapor\"Liquid1\"Liquid2\"")                          \
    X(EQL_COOLTYPEOPT, "Adiabatic", "Adiabatic\"Constant Temperature\"Constant Duty\"")

#define LATHE51_DECLARE_OPTION(NAME, DEFAULT, VALID)                                   \
    class LATHE51_API NAME : public EQL_STRINGPARAMETER {                              \
    public:                                                                            \
        explicit NAME(bool init = true);                                               \
        const EQL_Value* EQL_DefaultVALUE() const override;                            \
        const EQL_Value* EQL_DefaultVALID() const override;                            \
    };
LATHE51_OPTION_TYPES(LATHE51_DECLARE_OPTION)
#undef LATHE51_DECLARE_OPTION

// The number of seconds per model time unit.
class LATHE51_API EQL_TIMESCALERPARAMETER : public EQL_REALPARAMETER {
public:
    explicit EQL_TIMESCALERPARAMETER(bool init = true);
    const EQL_Value* EQL_DefaultVALUE() const override;
};

// ---- ports ----

// An array of variables of one type over one string set, used inside ports.
template <class T>
class LatheArrayS : public EQL_BASE_S {
public:
    EQL_Type* NewElement() override { return new T(true); }
    T& operator()(const char* key) { return static_cast<T&>(*Find(key)); }
};

// A material port: flow, composition, temperature, pressure, molar enthalpy.
class LATHE51_API EQL_MATERIALPORT : public EQL_GENERICPORT {
public:
    explicit EQL_MATERIALPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FLOW_MOL F;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    EQL_ENTH_MOL H;
};

// A material port that also carries the state of the reverse direction.
class LATHE51_API EQL_APPORT : public EQL_MATERIALPORT {
public:
    explicit EQL_APPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FRACTION RF;
    EQL_TEMPERATURE RT;
    EQL_ENTH_MOL RH;
    LatheArrayS<EQL_MOLEFRACTION> RZ;
};

class LATHE51_API EQL_HEATPORT : public EQL_GENERICPORT {
public:
    explicit EQL_HEATPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_HEAT_FLUX Q;
};

// Multiports: one port of the element type per connection.
template <class P>
class LatheMultiport : public EQL_MULTIPORT_BaseType {
public:
    EQL_Type* NewPort() override { return new P(true); }
    P& operator()(const char* connection) { return static_cast<P&>(Port(connection)); }
};

class LATHE51_API EQL_EQL_MIAPPORT : public LatheMultiport<EQL_APPORT> {};
class LATHE51_API EQL_EQL_MOAPPORT : public LatheMultiport<EQL_APPORT> {};
class LATHE51_API EQL_EQL_MIMATERIALPORT : public LatheMultiport<EQL_MATERIALPORT> {};
class LATHE51_API EQL_EQL_MOMATERIALPORT : public LatheMultiport<EQL_MATERIALPORT> {};
class LATHE51_API EQL_EQL_MIHEATPORT : public LatheMultiport<EQL_HEATPORT> {};
