#include "Lathe51/Lathe51.h"

#define LATHE51_DEFINE_VARIABLE(NAME, UNITS, VALUE, LOWER, UPPER) \
    NAME::NAME(bool init) : EQL_REALVARIABLE(false) {             \
        if (init) InitializeSystemAttributes();                    \
    }
LATHE51_VARIABLE_TYPES(LATHE51_DEFINE_VARIABLE)
#undef LATHE51_DEFINE_VARIABLE

#define LATHE51_DEFINE_OPTION(NAME, DEFAULT, VALID)                       \
    NAME::NAME(bool init) : EQL_STRINGPARAMETER(false) {                  \
        if (init) InitializeSystemAttributes();                           \
    }                                                                     \
    const EQL_Value* NAME::EQL_DefaultVALUE() const {                     \
        static const EQL_Value value(DEFAULT, 0);                         \
        return &value;                                                    \
    }                                                                     \
    const EQL_Value* NAME::EQL_DefaultVALID() const {                     \
        if (*(VALID) == '\0') return nullptr;                             \
        static const EQL_StrSetValue set(VALID);                          \
        static const EQL_Value value(set, 0);                             \
        return &value;                                                    \
    }
LATHE51_OPTION_TYPES(LATHE51_DEFINE_OPTION)
#undef LATHE51_DEFINE_OPTION

EQL_TIMESCALERPARAMETER::EQL_TIMESCALERPARAMETER(bool init) : EQL_REALPARAMETER(false) {
    if (init) InitializeSystemAttributes();
}
const EQL_Value* EQL_TIMESCALERPARAMETER::EQL_DefaultVALUE() const {
    static const EQL_Value value(3600.0, 0);
    return &value;
}

namespace {
bool Same(const char* a, const char* b) { return ZQValue::CompareCI(a, b) == 0; }
}  // namespace

EQL_MATERIALPORT::EQL_MATERIALPORT(bool doConstruct)
    : EQL_GENERICPORT(false), ISCONNECTED(true), F(true), T(true), P(true), H(true), V(true), FRAC(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORT::EQL_ContainerId() { return "Port MATERIALPORT\tV8.0"; }
void EQL_MATERIALPORT::Construct() {
    EQL_GENERICPORT::Construct();
    ISCONNECTED.AddProperty(this, "ISCONNECTED", "Port is connected", EQL_Direction_None, false);
    ShowConnectedIn(ISCONNECTED);
    F.AddProperty(this, "F", "Molar flow", EQL_Direction_None, false);
    Z.AddProperty(this, "Z", "Mole fractions", EQL_Direction_None, false);
    T.AddProperty(this, "T", "Temperature", EQL_Direction_None, false);
    P.AddProperty(this, "P", "Pressure", EQL_Direction_None, false);
    H.AddProperty(this, "H", "Molar enthalpy", EQL_Direction_None, false);
    V.AddProperty(this, "V", "Molar volume", EQL_Direction_None, false);
    FRAC.AddProperty(this, "FRAC", "Draw fraction", EQL_Direction_None, false);
}
void EQL_MATERIALPORT::SetDims() {
    Z.SetDim(*ComponentList());
    EQL_GENERICPORT::SetDims();
}
bool EQL_MATERIALPORT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICPORT::ContainerDerivesFrom(name);
}

EQL_APPORT::EQL_APPORT(bool doConstruct) : EQL_MATERIALPORT(false), RF(true), RT(true), RH(true), AV(true) {
    if (doConstruct) Construct();
}
const char* EQL_APPORT::EQL_ContainerId() { return "Port APPORT\tV8.0"; }
void EQL_APPORT::Construct() {
    EQL_MATERIALPORT::Construct();
    RF.AddProperty(this, "RF", "Reverse flow: fraction", EQL_Direction_None, false);
    RT.AddProperty(this, "RT", "Reverse flow: temperature", EQL_Direction_None, false);
    RH.AddProperty(this, "RH", "Reverse flow: molar enthalpy", EQL_Direction_None, false);
    RZ.AddProperty(this, "RZ", "Reverse flow: mole fractions", EQL_Direction_None, false);
    AV.AddProperty(this, "AV", "Availability fraction", EQL_Direction_None, false);
}
void EQL_APPORT::SetDims() {
    RZ.SetDim(*ComponentList());
    EQL_MATERIALPORT::SetDims();
}
bool EQL_APPORT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORT::ContainerDerivesFrom(name);
}

EQL_MATERIALPORTREV::EQL_MATERIALPORTREV(bool doConstruct) : EQL_MATERIALPORT(false), FR(true), TR(true), HR(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORTREV::EQL_ContainerId() { return "Port MATERIALPORTREV\tV8.0"; }
void EQL_MATERIALPORTREV::Construct() {
    EQL_MATERIALPORT::Construct();
    FR.AddProperty(this, "FR", "Reverse flow: fraction", EQL_Direction_None, false);
    TR.AddProperty(this, "TR", "Reverse flow: temperature", EQL_Direction_None, false);
    HR.AddProperty(this, "HR", "Reverse flow: molar enthalpy", EQL_Direction_None, false);
    ZR.AddProperty(this, "ZR", "Reverse flow: mole fractions", EQL_Direction_None, false);
}
void EQL_MATERIALPORTREV::SetDims() {
    ZR.SetDim(*ComponentList());
    EQL_MATERIALPORT::SetDims();
}
bool EQL_MATERIALPORTREV::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORT::ContainerDerivesFrom(name);
}

EQL_MATERIALPORTREV_EXT::EQL_MATERIALPORTREV_EXT(bool doConstruct) : EQL_MATERIALPORTREV(false), FEXT(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORTREV_EXT::EQL_ContainerId() { return "Port MATERIALPORTREV_EXT\tV8.0"; }
void EQL_MATERIALPORTREV_EXT::Construct() {
    EQL_MATERIALPORTREV::Construct();
    FEXT.AddProperty(this, "FEXT", "Extra variable", EQL_Direction_None, false);
}
bool EQL_MATERIALPORTREV_EXT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORTREV::ContainerDerivesFrom(name);
}

EQL_MATERIALPORTR::EQL_MATERIALPORTR(bool doConstruct) : EQL_MATERIALPORT(false), AUX(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORTR::EQL_ContainerId() { return "Port MATERIALPORTR\tV8.0"; }
void EQL_MATERIALPORTR::Construct() {
    EQL_MATERIALPORT::Construct();
    AUX.AddProperty(this, "AUX", "Relief variable", EQL_Direction_None, false);
}
bool EQL_MATERIALPORTR::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORT::ContainerDerivesFrom(name);
}

EQL_MATERIALPORT_EXT::EQL_MATERIALPORT_EXT(bool doConstruct) : EQL_MATERIALPORT(false), XVAR(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORT_EXT::EQL_ContainerId() { return "Port MATERIALPORT_EXT\tV8.0"; }
void EQL_MATERIALPORT_EXT::Construct() {
    EQL_MATERIALPORT::Construct();
    XVAR.AddProperty(this, "XVAR", "Extra variable", EQL_Direction_None, false);
}
bool EQL_MATERIALPORT_EXT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORT::ContainerDerivesFrom(name);
}

EQL_HEATPORT::EQL_HEATPORT(bool doConstruct) : EQL_GENERICPORT(false), ISCONNECTED(true), Q(true) {
    if (doConstruct) Construct();
}
const char* EQL_HEATPORT::EQL_ContainerId() { return "Port HEATPORT\tV8.0"; }
void EQL_HEATPORT::Construct() {
    EQL_GENERICPORT::Construct();
    ISCONNECTED.AddProperty(this, "ISCONNECTED", "Port is connected", EQL_Direction_None, false);
    ShowConnectedIn(ISCONNECTED);
    Q.AddProperty(this, "Q", "Heat flow", EQL_Direction_None, false);
}
bool EQL_HEATPORT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICPORT::ContainerDerivesFrom(name);
}

#define LATHE51_DEFINE_CONTAINER(NAME, BASE, KIND)                                                   \
    EQL_##NAME::EQL_##NAME(bool doConstruct) : BASE(doConstruct) {}                                  \
    const char* EQL_##NAME::EQL_ContainerId() { return KIND " " #NAME "\tV8.0"; }                   \
    bool EQL_##NAME::ContainerDerivesFrom(const char* name) {                                        \
        return Same(name, EQL_ContainerId()) || BASE::ContainerDerivesFrom(name);                    \
    }
LATHE51_CONTAINER_TYPES(LATHE51_DEFINE_CONTAINER)
#undef LATHE51_DEFINE_CONTAINER
