// Base model library stand-in: physical-quantity variable types, option and parameter types with
// their valid lists, the port and multiport types, global structures, the reaction model and the
// property models, and the global-structure references over its structures.
#pragma once

#include <type_traits>

#include "Keel51/Keel51.h"

#define LATHE51_API __attribute__((visibility("default")))

// ---- physical-quantity variable types ----
// One line per type: name, units, default value, lower bound, upper bound.
#define LATHE51_VARIABLE_TYPES(X) \
    X(EQL_NOTYPE, "", 0.0, -1e35, 1e35) \
    X(EQL_CONSTANT, "", 0.0, -1e35, 1e35) \
    X(EQL_POS_LARGE, "", 1.0, 0.0, 1e35) \
    X(EQL_POS_SMALL, "", 1e-3, 0.0, 1.0) \
    X(EQL_NEG_SMALL, "", -1e-3, -1.0, 0.0) \
    X(EQL_POSITIVE, "", 1.0, 0.0, 1e35) \
    X(EQL_PERCENT, "%", 50.0, 0.0, 100.0) \
    X(EQL_PERCENTU, "%", 0.0, -1e35, 1e35) \
    X(EQL_FRACTION, "", 0.5, 0.0, 1.0) \
    X(EQL_RATIO_, "", 1.0, 0.0, 1e35) \
    X(EQL_LIQFRACTION, "", 0.5, 0.0, 1.0) \
    X(EQL_VAPFRACTION, "", 0.5, 0.0, 1.0) \
    X(EQL_MOLEFRACTION, "", 0.5, 0.0, 1.0) \
    X(EQL_MOLEFRACTION_WIDE, "", 0.5, -10.0, 10.0) \
    X(EQL_MASSFRACTION, "", 0.5, 0.0, 1.0) \
    X(EQL_CAT_FRACTION, "", 0.5, 0.0, 1.0) \
    X(EQL_FLOW_MOL, "kmol/hr", 1.0, -1e6, 1e6) \
    X(EQL_FLOW_MOL_, "kmol/hr", 0.0, -1e6, 1e6) \
    X(EQL_FLOW_MOL_REV, "kmol/hr", 0.0, -1e6, 1e6) \
    X(EQL_FLOW_MOL_LIQ, "kmol/hr", 1.0, 0.0, 1e6) \
    X(EQL_FLOW_MOL_LIQ_REV, "kmol/hr", 0.0, -1e6, 1e6) \
    X(EQL_FLOW_MOL_VAP, "kmol/hr", 1.0, 0.0, 1e6) \
    X(EQL_FLOW_MOL_VAP_REV, "kmol/hr", 0.0, -1e6, 1e6) \
    X(EQL_FLOW_MASS, "kg/hr", 1.0, 0.0, 1e10) \
    X(EQL_FLOW_MASS_, "kg/hr", 0.0, 0.0, 1e10) \
    X(EQL_FLOW_MASS_REV, "kg/hr", 0.0, -1e10, 1e10) \
    X(EQL_FLOW_MASS_LIQ, "kg/hr", 1.0, 0.0, 1e10) \
    X(EQL_FLOW_MASS_VAP, "kg/hr", 1.0, 0.0, 1e10) \
    X(EQL_FLUX_MASS, "kg/m2/s", 0.0, 0.0, 1e35) \
    X(EQL_FLOW_VOL, "m3/hr", 1.0, 0.0, 1e10) \
    X(EQL_FLOW_VOL_VAP, "m3/hr", 1.0, 0.0, 1e10) \
    X(EQL_FLOW_VOL_LIQ, "m3/hr", 1.0, 0.0, 1e10) \
    X(EQL_FLOW_VOL_REV, "m3/hr", 0.0, -1e10, 1e10) \
    X(EQL_FLOW_VOL_RPM, "m3/hr/rpm", 0.0, 0.0, 1e10) \
    X(EQL_REACTION, "kmol/hr", 0.0, -1e35, 1e35) \
    X(EQL_REACTION_MASS, "kg/hr", 0.0, -1e35, 1e35) \
    X(EQL_CONC_MOLE, "kmol/m3", 0.0, 0.0, 1e35) \
    X(EQL_TEMPERATURE, "C", 25.0, -253.15, 9726.85) \
    X(EQL_TEMPERATURE_ABS, "K", 298.15, 0.0, 1e35) \
    X(EQL_TEMP_DIFF, "K", 0.0, -1e35, 1e35) \
    X(EQL_PRESSURE, "bar", 1.01325, 1e-5, 500.0) \
    X(EQL_PRESS_DIFF, "bar", 0.0, -1e35, 1e35) \
    X(EQL_PRESS_RISE, "bar", 0.0, 0.0, 1e35) \
    X(EQL_PRESS_DROP, "bar", 0.0, 0.0, 1e35) \
    X(EQL_PRESS_DROP_COEFF2, "bar hr2/kmol2", 0.0, -1e35, 1e35) \
    X(EQL_PRESS_DROP_COEFF, "bar hr2/kg/m3", 0.0, -1e35, 1e35) \
    X(EQL_HEAD, "kJ/kg", 0.0, -1e35, 1e35) /* a specific energy, as the head laws compute it */ \
    X(EQL_ENTH_MOL, "GJ/kmol", 0.0, -1e4, 1e4) \
    X(EQL_ENTH_MOL_LIQ, "GJ/kmol", 0.0, -1e4, 1e4) \
    X(EQL_ENTH_MOL_VAP, "GJ/kmol", 0.0, -1e4, 1e4) \
    X(EQL_ENTH_MOL_SOL, "GJ/kmol", 0.0, -1e4, 1e4) \
    X(EQL_ENTH_MASS, "GJ/kg", 0.0, -1e4, 1e4) \
    X(EQL_ENTHFLOW, "GJ/hr", 0.0, -1e35, 1e35) \
    X(EQL_MOLWEIGHT, "kg/kmol", 1.0, 1e-6, 1e5) \
    X(EQL_DENS_MOL, "kmol/m3", 1.0, 1e-8, 1e5) \
    X(EQL_DENS_MOL_LIQ, "kmol/m3", 10.0, 1e-8, 1e5) \
    X(EQL_DENS_MOL_VAP, "kmol/m3", 0.04, 1e-8, 1e5) \
    X(EQL_DENS_MOL_SOL, "kmol/m3", 20.0, 1e-8, 1e5) \
    X(EQL_DENS_MASS, "kg/m3", 1000.0, 1e-8, 1e5) \
    X(EQL_DENS_MASS_LIQ, "kg/m3", 800.0, 1e-8, 1e5) \
    X(EQL_DENS_MASS_VAP, "kg/m3", 1.0, 1e-8, 1e5) \
    X(EQL_DENS_MASS_SOL, "kg/m3", 1500.0, 1e-8, 1e5) \
    X(EQL_VOL_MOL, "m3/kmol", 0.1, 0.0, 1e35) \
    X(EQL_VOL_MOL_LIQ, "m3/kmol", 0.1, 0.0, 1e35) \
    X(EQL_VOL_MASS, "m3/kg", 0.001, 0.0, 1e35) \
    X(EQL_VOL_ACT, "m3/kmol", 0.0, -1e35, 1e35) \
    X(EQL_HOLDUP_MOL, "kmol", 1.0, 0.0, 1e35) \
    X(EQL_HOLDUP_MASS, "kg", 1.0, 0.0, 1e35) \
    X(EQL_HOLDUP_MOL_LIQ, "kmol", 1.0, 0.0, 1e35) \
    X(EQL_HOLDUP_MOL_VAP, "kmol", 1.0, 0.0, 1e35) \
    X(EQL_HOLDUP_HEAT, "GJ", 0.0, -1e35, 1e35) \
    X(EQL_MASS, "kg", 1.0, 0.0, 1e35) \
    X(EQL_ENERGY_ACT, "kJ/kmol", 0.0, -1e35, 1e35) \
    X(EQL_VOLUME, "m3", 1.0, 0.0, 1e35) \
    X(EQL_LENGTH, "m", 1.0, 0.0, 1e35) \
    X(EQL_ANGLE_RAD, "rad", 0.0, -1e35, 1e35) \
    X(EQL_AREA, "m2", 1.0, 0.0, 1e35) \
    X(EQL_TIME, "hr", 0.0, 0.0, 1e35) \
    X(EQL_TIME_, "hr", 0.0, 0.0, 1e35) \
    X(EQL_VELOCITY, "m/s", 1.0, 0.0, 1e35) \
    X(EQL_VELOCITY_REV, "m/s", 0.0, -1e35, 1e35) \
    X(EQL_VEL_ANGULAR, "rpm", 0.0, 0.0, 1e35) \
    X(EQL_MOMENTUM, "kg m/s2", 0.0, -1e35, 1e35) \
    X(EQL_FRICFACTOR, "", 0.005, 0.0, 1e35) \
    X(EQL_PACKINGFACTOR, "1/m", 100.0, 0.0, 1e35) \
    X(EQL_PHASEFACTOR, "", 1.0, 0.0, 1e35) \
    X(EQL_K_VALUE, "", 1.0, 0.0, 1e35) \
    X(EQL_ACT_COEFF_LIQ, "", 1.0, 0.0, 1e35) \
    X(EQL_VISC_LIQ, "cP", 1.0, 0.0, 1e35) \
    X(EQL_VISC_VAP, "cP", 0.01, 0.0, 1e35) \
    X(EQL_VISCOSITY, "cP", 1.0, 0.0, 1e35) \
    X(EQL_SURF_TENS, "N/m", 0.02, 0.0, 1e35) \
    X(EQL_POWER, "kW", 0.0, -1e35, 1e35) \
    X(EQL_HEAT_FLUX, "GJ/hr", 0.0, -1e35, 1e35) \
    X(EQL_HEAT_FLUX_LIN, "kW/m", 0.0, -1e35, 1e35) \
    X(EQL_HEAT_TRANS_COEFF, "kW/m2/K", 1.0, 0.0, 1e35) \
    X(EQL_UA, "kW/K", 1.0, 0.0, 1e35) \
    X(EQL_HT_COEF_AREA, "kW/K", 1.0, 0.0, 1e35) \
    X(EQL_CONDUCTIVITY, "W/m/K", 1.0, 0.0, 1e35) \
    X(EQL_COND_LIQ, "W/m/K", 0.5, 0.0, 1e35) \
    X(EQL_CP_MASS, "kJ/kg/K", 1.0, 0.0, 1e35) \
    X(EQL_CP_MASS_LIQ, "kJ/kg/K", 4.0, 0.0, 1e35) \
    X(EQL_CP_MOL, "kJ/kmol/K", 1.0, 0.0, 1e35) \
    X(EQL_CV_MOL, "kJ/kmol/K", 1.0, 0.0, 1e35) \
    X(EQL_ENTR_MOL, "kJ/kmol/K", 0.0, -1e35, 1e35) \
    X(EQL_ENTR_MOL_LIQ, "kJ/kmol/K", 0.0, -1e35, 1e35) \
    X(EQL_ENTR_MOL_VAP, "kJ/kmol/K", 0.0, -1e35, 1e35) \
    X(EQL_COMPONENTATTRIBUTE, "", 0.0, -1e35, 1e35) \
    X(EQL_POLATTRIBUTES, "", 0.0, -1e35, 1e35) \
    X(EQL_POLATTRATES, "", 0.0, -1e35, 1e35) \
    X(EQL_SEG_MASS, "kmol/kg", 0.0, -1e35, 1e35) \
    X(EQL_SMOM_MASS, "kmol/kg", 0.0, -1e35, 1e35) \
    X(EQL_ZMOM_MASS, "kmol/kg", 0.0, -1e35, 1e35) \
    X(EQL_TMOM_MASS, "kmol/kg", 0.0, -1e35, 1e35) \
    X(EQL_FRACTIONPOSNEG, "", 0.0, -1.0, 1.0) \
    X(EQL_VAPFRACTION_WIDE, "", 0.5, -10.0, 10.0)

#define LATHE51_DECLARE_VARIABLE(NAME, UNITS, VALUE, LOWER, UPPER) \
    class LATHE51_API NAME : public EQL_REALVARIABLE { \
    public: \
        explicit NAME(bool init = true); \
        double DefaultValue() const override { return VALUE; } \
        double DefaultLower() const override { return LOWER; } \
        double DefaultUpper() const override { return UPPER; } \
        const char* Units() const override { return UNITS; } \
    };
LATHE51_VARIABLE_TYPES(LATHE51_DECLARE_VARIABLE)
#undef LATHE51_DECLARE_VARIABLE

// The reference temperature of a rate law, an absolute temperature: the unit and the lower bound
// (0 K) of EQL_TEMPERATURE_ABS, with a default of its own, 298.15 K (25 C), that a rate law divides
// by, and an upper bound of its own.
class LATHE51_API EQL_REFTEMP : public EQL_TEMPERATURE_ABS {
public:
    explicit EQL_REFTEMP(bool init = true);
    double DefaultValue() const override { return 298.15; }
    double DefaultUpper() const override { return 10000.0; }
};

// ---- option and parameter types ----
// One line per string option type: name, default, valid list (every option followed by a quote).
// Lists the models fix only in part are completed here: the source phase of a draw (V vapour, L
// liquid, L1/L2 first/second liquid, W free water), the liquid-identification methods of a
// three-phase flash (compare the two liquids, by key components, by density), the reboiler types
// (None: the bottom stage reboils), the "None" entries of the flooding methods, and the holdup and
// friction correlations of a pipe section: the names the Kestrel pressure-drop routine knows.
#define LATHE51_OPTION_TYPES(X) \
    X(EQL_YESNO, "No", "Yes\"No\"") \
    X(EQL_YESNOHIDE, "No", "Yes\"No\"Hide\"") \
    X(EQL_ONOFF, "Off", "On\"Off\"") \
    X(EQL_COMPONENTS, "", "") \
    X(EQL_VALIDFWPHASETYPE, "Vapor-Liquid", \
      "Solid-Only\"Vapor-Only\"Liquid-Only\"Liquid-FreeWater\"Liquid-Liquid\"Vapor-Liquid\"Vapor-Liquid-Liquid\"Vapor-Liquid-FreeWater\"") \
    X(EQL_VALIDPHASETYPE, "Vapor-Liquid", "Vapor-Only\"Liquid-Only\"Vapor-Liquid\"Vapor-Liquid-Liquid\"") \
    X(EQL_VALIDFWFLASHPHASETYPE, "Vapor-Liquid", "Vapor-Liquid\"Vapor-Liquid-Liquid\"Vapor-Liquid-FreeWater\"") \
    X(EQL_VALIDZUKFLASHPHASETYPE, "Vapor-Liquid", "Vapor-Liquid\"Vapor-Liquid-FreeWater\"") \
    X(EQL_VALIDSHORTPHASETYPE, "L", "V\"L\"L1\"L2\"W\"") \
    X(EQL_EFFICTYPE, "Vaporization", "Vaporization\"Murphree\"") \
    X(EQL_THERMALEFFICTYPE, "None", "None\"Vapor\"Liquid\"") \
    X(EQL_LIQIDMETHODPARAM, "Compare", "Compare\"Key-Component\"Density\"") \
    X(EQL_LMTDFLOWDIRTYPE, "Countercurrent", "Countercurrent\"Cocurrent\"") \
    X(EQL_PRESOPTTYPE, "Fixed", "Fixed\"Calculated\"") \
    X(EQL_REBOILERTYPEVAL, "None", "None\"Kettle\"Thermosyphon\"") \
    X(EQL_PACKFLOODINGCALCMETHOD, "Eckert", "None\"Eckert\"Kister-Gill\"") \
    X(EQL_TRAYFLOODINGCALCMETHOD, "Fair", "None\"Fair\"Clear-Liquid-Height\"") \
    X(EQL_HEATOPTTYPE, "Adiabatic", "Adiabatic\"Constant Duty\"Constant Temperature\"LMTD\"Condensing\"Evaporating\"Dynamic\"") \
    X(EQL_VESSTYPE, "Vertical", "Vertical\"Horizontal\"") \
    X(EQL_HEADTYPE, "Flat", "Flat\"Elliptical\"Hemispherical\"") \
    X(EQL_CBASEVAL, "Molarity", "Mole fraction\"Mass fraction\"Molarity\"Molality\"Partial pressure\"Mass concentration\"") \
    X(EQL_RPHASEVAL, "L", "L\"V\"L1\"L2\"") \
    X(EQL_COOLTYPEOPT, "Adiabatic", \
      "Adiabatic\"Constant Temperature\"Constant Duty\"T-Spec\"Co-Cool\"Counter-Cool\"TCool-Spec\"TCool-Prof\"") \
    X(EQL_HOLDUPTYPE, "Lockhart-Martinelli", "Lockhart-Martinelli\"Slack\"No-Slip\"") \
    X(EQL_FRICTIONTYPE, "Churchill", "Churchill\"") \
    X(EQL_PIPHTOPTION, "Adiabatic", "Thermal\"Linear temperature profile\"Adiabatic\"Constant temperature\"") \
    X(EQL_POLKINETICSTYPE, "Free-Radical", "Free-Radical\"Zeigler Natta\"") \
    X(EQL_POLKINETICSMETHOD, "Equation", "Procedure\"Equation\"")

#define LATHE51_DECLARE_OPTION(NAME, DEFAULT, VALID) \
    class LATHE51_API NAME : public EQL_STRINGPARAMETER { \
    public: \
        explicit NAME(bool init = true); \
        const EQL_Value* EQL_DefaultVALUE() const override; \
        const EQL_Value* EQL_DefaultVALID() const override; \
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
    bool ElementsCanBeModels() const override { return std::is_base_of_v<EQL_ModelType, T>; }
    T& operator()(const char* key) { return static_cast<T&>(*Find(key)); }
};

// An array of variables of one type over `N` index sets of integers or names, inside ports:
// port.FM_NC(1), port.ZM_NC(1, "COAL"), port.PROXANAL(1, "COAL", "ASH").
template <class T, int N>
class LatheArray : public EQL_ArrayBase {
public:
    LatheArray() : EQL_ArrayBase(N) {}
    EQL_Type* NewElement() override { return new T(true); }
    bool ElementsCanBeModels() const override { return std::is_base_of_v<EQL_ModelType, T>; }
    template <class... Sets>
    void SetDim(Sets&... sets) {
        static_assert(sizeof...(Sets) == N, "one set per index");
        EQL_Set* all[] = {&sets...};
        SetDimSets(all, N);
    }
    template <class... Keys>
    T& operator()(Keys... keys) {
        static_assert(sizeof...(Keys) == N, "one key per index");
        const EQL_ArrayKey all[] = {Key(keys)...};
        return static_cast<T&>(*FindKeys(all, N));
    }

private:
    static EQL_ArrayKey Key(int k) { return EQL_ArrayKey::I(k); }
    static EQL_ArrayKey Key(const char* k) { return EQL_ArrayKey::S(k); }
};

// A link to the flowsheet-wide global of the registered name, made with the type's defaults when
// the flowsheet has none yet; a host error when the global is of another kind.
template <class T>
class LatheGlobal : public EQL_GlobalBase {
public:
    LatheGlobal() : EQL_GlobalBase(nullptr) {}
    T& operator*() {
        T* bound = dynamic_cast<T*>(GlobalLink());
        if (bound == nullptr) throw EQL_HostError("global '" + std::string(Name()) + "' of '" + Path() + "' is of another kind");
        return *bound;
    }
    EQL_Type* NewDefaultGlobal() override { return new T(true); }
};

// The integers 1 to n, n the value of a global integer, as a set that arrays follow.
class LATHE51_API LatheRangeSet : public EQL_INTEGERSET {
public:
    explicit LatheRangeSet(LatheGlobal<EQL_INTEGERPARAMETER>& count) : EQL_INTEGERSET(true), count_(count) {}
    // A copy keeps following its own global: only the set's value is taken over, and it is made
    // afresh on the next read.
    LatheRangeSet& operator=(const LatheRangeSet& other) {
        EQL_INTEGERSET::operator=(other);
        made_ = -1;
        return *this;
    }
    const ZQValue& Contents() override;

private:
    LatheGlobal<EQL_INTEGERPARAMETER>& count_;
    int made_ = -1;
};

// The substream numbers of one kind of solids in a port with attributes. The port sizes that kind's
// arrays only once the set has a substream: a port without solids (most of them) keeps them unsized
// and costs nothing to keep when the flowsheet is built again.
class LATHE51_API LatheSubstreamSet : public EQL_INTEGERSET {
public:
    LatheSubstreamSet() : EQL_INTEGERSET(true) {}

protected:
    void ValueChanged() override;
};

// Port members, in the order each port registers them (docs/ports.md holds them against the words
// the models of this library use for them). Every port first has the component list of
// EQL_GENERICPORT, then its is-connected flag ISCONNECTED, then the members below; a derived port
// adds its own after those of its base. ISCONNECTED always shows IsConnected(): the port sets it
// whenever its connected state changes (EQL_PortTypeEx::SetConnected). Connections equate real
// variables only, so the flag is never equated.

// A material port: ISCONNECTED, F molar flow, Z mole fractions over the port's component list,
// T temperature, P pressure, H molar enthalpy, V molar volume, FRAC draw fraction.
class LATHE51_API EQL_MATERIALPORT : public EQL_GENERICPORT {
public:
    explicit EQL_MATERIALPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FalseLOGICALPARAMETER ISCONNECTED;
    EQL_FLOW_MOL F;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    EQL_ENTH_MOL H;
    EQL_VOL_MOL V;
    EQL_FRACTION FRAC;
};

// A material port that also carries the state of the reverse direction, the availability of the
// stream and its solids: + RF, RT, RH, RZ, AV, then UNITY and the two kinds of solids substreams.
//
// Nonconventional (NC) solids: the substream numbers NCSUBSTREAMS, their component list
// NCCOMPONENTLIST (a named list of the flowsheet, or following the port's), the size-distribution
// flag NCPSDFLAG, and per substream m the temperature T_NC(m), mass flow FM_NC(m), mass fractions
// ZM_NC(m, c), specific volume VM_NC(m), mass enthalpy HM_NC(m), size distribution PSD_NC(m, k) and
// the component attributes PROXANAL, ULTANAL, SULFANAL, GENANAL (m, c, a). Conventional-inert (CI)
// solids: CISUBSTREAMS, CICOMPONENTLIST, CIPSDFLAG, T_CI, F_CI (molar flow), Z_CI (mole
// fractions), V_CI (molar volume), H_CI (molar enthalpy), PSD_CI and the user attributes CAUSR1 to
// CAUSR5 and CAUSRA to CAUSRE (m, c, a). Size intervals k run from 1 to the flowsheet globals
// NINTERVALSNC and NINTERVALSCI; attribute elements a are those of the global sets PROXANALATTS,
// ULTANALATTS, SULFANALATTS, GENANALATTS and CAUSRATTS. The port links these globals after its
// members; outside a flowsheet the arrays over them stay unsized. A kind's arrays are sized once its
// substream set has a substream (LatheSubstreamSet).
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
    // The fraction of the stream's phases that the source can deliver (1 when all of it is there).
    EQL_FRACTION AV;
    EQL_NOTYPE UNITY;

    LatheSubstreamSet NCSUBSTREAMS;
    EQL_COMPONENTLISTNAME NCCOMPONENTLIST;
    EQL_INTEGERPARAMETER NCPSDFLAG;
    LatheArray<EQL_TEMPERATURE, 1> T_NC;
    LatheArray<EQL_FLOW_MASS, 1> FM_NC;
    LatheArray<EQL_MASSFRACTION, 2> ZM_NC;
    LatheArray<EQL_VOL_MASS, 1> VM_NC;
    LatheArray<EQL_ENTH_MASS, 1> HM_NC;
    LatheArray<EQL_MASSFRACTION, 2> PSD_NC;
    LatheArray<EQL_COMPONENTATTRIBUTE, 3> PROXANAL, ULTANAL, SULFANAL, GENANAL;

    LatheSubstreamSet CISUBSTREAMS;
    EQL_COMPONENTLISTNAME CICOMPONENTLIST;
    EQL_INTEGERPARAMETER CIPSDFLAG;
    LatheArray<EQL_TEMPERATURE, 1> T_CI;
    LatheArray<EQL_FLOW_MOL, 1> F_CI;
    LatheArray<EQL_MOLEFRACTION, 2> Z_CI;
    LatheArray<EQL_VOL_MOL, 1> V_CI;
    LatheArray<EQL_ENTH_MOL, 1> H_CI;
    LatheArray<EQL_MASSFRACTION, 2> PSD_CI;
    LatheArray<EQL_COMPONENTATTRIBUTE, 3> CAUSR1, CAUSR2, CAUSR3, CAUSR4, CAUSR5, CAUSRA, CAUSRB, CAUSRC, CAUSRD, CAUSRE;

    LatheGlobal<EQL_INTEGERPARAMETER> NINTERVALSNC, NINTERVALSCI;
    LatheGlobal<EQL_STRINGSET> PROXANALATTS, ULTANALATTS, SULFANALATTS, GENANALATTS, CAUSRATTS;

    // Sizes the arrays of each kind of solids that has a substream, or was sized before.
    void SizeSolids();

private:
    LatheRangeSet ncIntervals_{NINTERVALSNC}, ciIntervals_{NINTERVALSCI};
};

// A material port with the state of the flow in the reverse direction: + FR reverse fraction,
// TR reverse temperature, HR reverse molar enthalpy, ZR reverse mole fractions.
class LATHE51_API EQL_MATERIALPORTREV : public EQL_MATERIALPORT {
public:
    explicit EQL_MATERIALPORTREV(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FRACTION FR;
    EQL_TEMPERATURE TR;
    EQL_ENTH_MOL HR;
    LatheArrayS<EQL_MOLEFRACTION> ZR;
};

// A reverse-flow port with one more real variable: + FEXT.
class LATHE51_API EQL_MATERIALPORTREV_EXT : public EQL_MATERIALPORTREV {
public:
    explicit EQL_MATERIALPORTREV_EXT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_REALVARIABLE FEXT;
};

// A material port with the reverse-flow values and the polymer and catalyst attributes of the pipe
// tees: + AV availability, SLIP slip ratio, the reverse values ZREV, TREV, HREV, AVREV (of material
// that moves against the flow); the segment, site and attribute sets SEGMENTS, SITES, ATTS, SEGATTS,
// SITEATTS, SITESEGATTS, CATATTS, CATSITEATTS and the distribution points RSET; the attribute
// values POLSCALAR (a), POLSEG (segment, a), POLSITE (site, a), POLSITESEG (segment, site, a),
// CATSCALAR (a), CATSITE (site, a); the distribution W over RSET. The sets and arrays have the names
// and indices of the library's port with polymer attributes (docs/ports.md).
class LATHE51_API EQL_MATERIALPORTRPREV : public EQL_MATERIALPORT {
public:
    explicit EQL_MATERIALPORTRPREV(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FRACTION AV;
    EQL_NOTYPE SLIP;
    LatheArrayS<EQL_MOLEFRACTION> ZREV;
    EQL_TEMPERATURE TREV;
    EQL_ENTH_MOL HREV;
    EQL_FRACTION AVREV;
    EQL_STRINGSET SEGMENTS;
    EQL_INTEGERSET SITES;
    EQL_STRINGSET ATTS, SEGATTS, SITEATTS, SITESEGATTS, CATATTS, CATSITEATTS;
    EQL_INTEGERSET RSET;
    LatheArray<EQL_POLATTRIBUTES, 1> POLSCALAR;
    LatheArray<EQL_POLATTRIBUTES, 2> POLSEG, POLSITE;
    LatheArray<EQL_POLATTRIBUTES, 3> POLSITESEG;
    LatheArray<EQL_POLATTRIBUTES, 1> CATSCALAR;
    LatheArray<EQL_POLATTRIBUTES, 2> CATSITE;
    LatheArray<EQL_POS_LARGE, 1> W;
};

// A material port with the polymer attributes of a slurry: + the segment and attribute sets SEGMENTS,
// ATTS, SEGATTS and the distribution points RSET, the attribute values POLSCALAR (a) and POLSEG
// (segment, a), the distribution W over RSET. The members have the names and indices of those of
// EQL_MATERIALPORTRPREV.
class LATHE51_API EQL_MATERIALPORTRP : public EQL_MATERIALPORT {
public:
    explicit EQL_MATERIALPORTRP(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_STRINGSET SEGMENTS, ATTS, SEGATTS;
    EQL_INTEGERSET RSET;
    LatheArray<EQL_POLATTRIBUTES, 1> POLSCALAR;
    LatheArray<EQL_POLATTRIBUTES, 2> POLSEG;
    LatheArray<EQL_POS_LARGE, 1> W;
};

// A relief port: + AUX, a dimensionless variable of the relief.
class LATHE51_API EQL_MATERIALPORTR : public EQL_MATERIALPORT {
public:
    explicit EQL_MATERIALPORTR(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_NOTYPE AUX;
};

// A material port with one more real variable: + XVAR.
class LATHE51_API EQL_MATERIALPORT_EXT : public EQL_MATERIALPORT {
public:
    explicit EQL_MATERIALPORT_EXT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_REALVARIABLE XVAR;
};

// A heat port: ISCONNECTED, Q heat flow.
class LATHE51_API EQL_HEATPORT : public EQL_GENERICPORT {
public:
    explicit EQL_HEATPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FalseLOGICALPARAMETER ISCONNECTED;
    EQL_ENTHFLOW Q;
};

// A main port (a utility stream, the cooling water of a jacket): ISCONNECTED, F molar flow, Z mole
// fractions over the port's component list, which its holder names, T temperature, P pressure,
// H molar enthalpy.
class LATHE51_API EQL_MAINPORT : public EQL_GENERICPORT {
public:
    explicit EQL_MAINPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    void SetDims() override;
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_FalseLOGICALPARAMETER ISCONNECTED;
    EQL_FLOW_MOL F;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    EQL_ENTH_MOL H;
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
class LATHE51_API EQL_EQL_MOMATERIALPORTR : public LatheMultiport<EQL_MATERIALPORTR> {};
class LATHE51_API EQL_EQL_MIHEATPORT : public LatheMultiport<EQL_HEATPORT> {};

// ---- structures and reaction models (the property models are in Lathe51/props.h) ----
// One line per type: the name without its EQL_ prefix, the base, and the kind that opens the type's
// identifier ("Model <NAME>\tV8.0", "Structure <NAME>\tV8.0"). A base comes before the types that
// derive from it.
#define LATHE51_CONTAINER_TYPES(X) X(QOBRXNBASECFG, EQL_GENERICSTRUCTURE, "Structure")

#define LATHE51_DECLARE_CONTAINER(NAME, BASE, KIND) \
    class LATHE51_API EQL_##NAME : public BASE { \
    public: \
        explicit EQL_##NAME(bool doConstruct = true); \
        static const char* EQL_ContainerId(); \
        const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); } \
        bool ContainerDerivesFrom(const char* name) override; \
    };
LATHE51_CONTAINER_TYPES(LATHE51_DECLARE_CONTAINER)
#undef LATHE51_DECLARE_CONTAINER

// An electrolyte chemistry: "SOLIDS" numbers the solid salts it may precipitate (the stand-in
// chemistry makes none, so the set stays empty unless given).
class LATHE51_API EQL_CHEMISTRY : public EQL_GENERICSTRUCTURE {
public:
    explicit EQL_CHEMISTRY(bool doConstruct = true);
    static const char* EQL_ContainerId();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    void Construct();
    EQL_INTEGERSET SOLIDS{true};
};

// ---- global-structure references ----
// The reference template is the host's; model libraries define it for their own structures. This
// library provides the references over its structures as specialisations, all alike.
template <class T>
class EQL_GLOBALSTRUCTUREREFNAME;

template <class T>
class LatheStructureRef : public EQL_GlobalStructureRefBase {
public:
    LatheStructureRef() : EQL_GlobalStructureRefBase(nullptr) {}
    LatheStructureRef(const LatheStructureRef&) = delete;
    LatheStructureRef& operator=(const LatheStructureRef&) = default;
    T& operator*() { return static_cast<T&>(*Dereference()); }
    operator T&() { return static_cast<T&>(*Dereference()); }
    EQL_ModelType* CreateDummyInstance() override { return new T(true); }
    bool CheckCompatibleStructureType(EQL_ModelType* candidate) override {
        return candidate != nullptr && candidate->ContainerDerivesFrom(T::EQL_ContainerId());
    }
};

template <>
class LATHE51_API EQL_GLOBALSTRUCTUREREFNAME<EQL_CHEMISTRY> : public LatheStructureRef<EQL_CHEMISTRY> {};
template <>
class LATHE51_API EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNBASECFG> : public LatheStructureRef<EQL_QOBRXNBASECFG> {};

// ---- the side reactions' configuration and models ----

// A reaction configuration: PHASES, the names of the phases in which the reaction runs ("Vapor",
// "Liquid", "Liquid1", "Liquid2"), empty unless given.
class LATHE51_API EQL_QOBRXNCFG : public EQL_QOBRXNBASECFG {
public:
    explicit EQL_QOBRXNCFG(bool doConstruct = true);
    static const char* EQL_ContainerId();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    void Construct();
    EQL_STRINGSET PHASES{true};
};

template <>
class LATHE51_API EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG> : public LatheStructureRef<EQL_QOBRXNCFG> {};

// The configuration model of a side reaction: CFG, the configuration it belongs to; over its own
// component list the molecular weights MW; the catalyst fraction CATFRAC and the solid mass
// density RHOS. Its holder gives them; it writes no equations.
class LATHE51_API EQL_QOBRXNCFGMODEL : public EQL_GENERICMODEL {
public:
    explicit EQL_QOBRXNCFGMODEL(bool doConstruct = true);
    static const char* EQL_ContainerId();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    void Construct();
    void SetDims() override;

    EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNBASECFG> CFG;
    LatheArrayS<EQL_MOLWEIGHT> MW;
    EQL_CAT_FRACTION CATFRAC;
    EQL_DENS_MASS_SOL RHOS;
};

// The rate model of a side reaction: CFG, the configuration it belongs to, and INDEX, its number
// among its holder's side reactions; the temperature T and pressure P; by phase p of PHASES (the
// phases of the configuration CFG names, as its assignments make them) the molar density RHO (p),
// the mole fractions X (p, c) over its component list, the share of the volume VOLFRAC (p) and the
// component reaction rates per unit volume RATES (p, c). Its holder gives the state; the stand-in
// writes no equations, so that the rates stay as given.
class LATHE51_API EQL_QOBRXNMODEL : public EQL_GENERICMODEL {
public:
    explicit EQL_QOBRXNMODEL(bool doConstruct = true);
    static const char* EQL_ContainerId();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    void Construct();
    void SetDims() override;
    int ExecuteAssignments(int level, int source) override;

    EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNBASECFG> CFG;
    EQL_INTEGERPARAMETER INDEX{true};
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    EQL_STRINGSET PHASES{true};
    LatheArray<EQL_DENS_MOL, 1> RHO;
    LatheArray<EQL_MOLEFRACTION, 2> X;
    LatheArray<EQL_FRACTION, 1> VOLFRAC;
    LatheArray<EQL_REACTION, 2> RATES;
};

#include "Lathe51/props.h"
