#include "Lathe51/Lathe51.h"

#include <algorithm>
#include <string>
#include <utility>

#define LATHE51_DEFINE_VARIABLE(NAME, UNITS, VALUE, LOWER, UPPER) \
    NAME::NAME(bool init) : EQL_REALVARIABLE(false) { \
        if (init) InitializeSystemAttributes(); \
    }
LATHE51_VARIABLE_TYPES(LATHE51_DEFINE_VARIABLE)
#undef LATHE51_DEFINE_VARIABLE

EQL_REFTEMP::EQL_REFTEMP(bool init) : EQL_TEMPERATURE_ABS(false) {
    if (init) InitializeSystemAttributes();
}

#define LATHE51_DEFINE_OPTION(NAME, DEFAULT, VALID) \
    NAME::NAME(bool init) : EQL_STRINGPARAMETER(false) { \
        if (init) InitializeSystemAttributes(); \
    } \
    const EQL_Value* NAME::EQL_DefaultVALUE() const { \
        static const EQL_Value value(DEFAULT, 0); \
        return &value; \
    } \
    const EQL_Value* NAME::EQL_DefaultVALID() const { \
        if (*(VALID) == '\0') return nullptr; \
        static const EQL_StrSetValue set(VALID); \
        static const EQL_Value value(set, 0); \
        return &value; \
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

const ZQValue& LatheRangeSet::Contents() {
    // Outside a flowsheet there is no global to count by: the set stays as it is.
    if (count_.OwningFlowsheet() == nullptr) return value_;
    const int n = std::max(0, (*count_).Integer());
    if (n != made_) {
        std::string literal;
        for (int k = 1; k <= n; ++k) literal += std::to_string(k) + "\"";
        value_ = EQL_IntSetValue(literal.c_str());
        made_ = n;
        ContentsChanged();
        eqx::TouchSets();
    }
    return value_;
}

EQL_APPORT::EQL_APPORT(bool doConstruct)
    : EQL_MATERIALPORT(false), RF(true), RT(true), RH(true), AV(true), UNITY(true), NCPSDFLAG(true), CIPSDFLAG(true) {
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
    UNITY.AddProperty(this, "UNITY", "Unity", EQL_Direction_None, false);

    NCSUBSTREAMS.AddProperty(this, "NCSUBSTREAMS", "NC substreams", EQL_Direction_None, false);
    NCCOMPONENTLIST.AddProperty(this, "NCCOMPONENTLIST", "NC component list", EQL_Direction_None, false);
    NCPSDFLAG.AddProperty(this, "NCPSDFLAG", "NC size distribution flag", EQL_Direction_None, false);
    T_NC.AddProperty(this, "T_NC", "NC temperature", EQL_Direction_None, false);
    FM_NC.AddProperty(this, "FM_NC", "NC mass flow", EQL_Direction_None, false);
    ZM_NC.AddProperty(this, "ZM_NC", "NC mass fractions", EQL_Direction_None, false);
    VM_NC.AddProperty(this, "VM_NC", "NC specific volume", EQL_Direction_None, false);
    HM_NC.AddProperty(this, "HM_NC", "NC mass enthalpy", EQL_Direction_None, false);
    PSD_NC.AddProperty(this, "PSD_NC", "NC size distribution", EQL_Direction_None, false);
    PROXANAL.AddProperty(this, "PROXANAL", "Proximate analysis", EQL_Direction_None, false);
    ULTANAL.AddProperty(this, "ULTANAL", "Ultimate analysis", EQL_Direction_None, false);
    SULFANAL.AddProperty(this, "SULFANAL", "Sulfur analysis", EQL_Direction_None, false);
    GENANAL.AddProperty(this, "GENANAL", "General analysis", EQL_Direction_None, false);

    CISUBSTREAMS.AddProperty(this, "CISUBSTREAMS", "CI substreams", EQL_Direction_None, false);
    CICOMPONENTLIST.AddProperty(this, "CICOMPONENTLIST", "CI component list", EQL_Direction_None, false);
    CIPSDFLAG.AddProperty(this, "CIPSDFLAG", "CI size distribution flag", EQL_Direction_None, false);
    T_CI.AddProperty(this, "T_CI", "CI temperature", EQL_Direction_None, false);
    F_CI.AddProperty(this, "F_CI", "CI molar flow", EQL_Direction_None, false);
    Z_CI.AddProperty(this, "Z_CI", "CI mole fractions", EQL_Direction_None, false);
    V_CI.AddProperty(this, "V_CI", "CI molar volume", EQL_Direction_None, false);
    H_CI.AddProperty(this, "H_CI", "CI molar enthalpy", EQL_Direction_None, false);
    PSD_CI.AddProperty(this, "PSD_CI", "CI size distribution", EQL_Direction_None, false);
    const std::pair<LatheArray<EQL_COMPONENTATTRIBUTE, 3>*, const char*> users[] = {
        {&CAUSR1, "CAUSR1"}, {&CAUSR2, "CAUSR2"}, {&CAUSR3, "CAUSR3"}, {&CAUSR4, "CAUSR4"}, {&CAUSR5, "CAUSR5"},
        {&CAUSRA, "CAUSRA"}, {&CAUSRB, "CAUSRB"}, {&CAUSRC, "CAUSRC"}, {&CAUSRD, "CAUSRD"}, {&CAUSRE, "CAUSRE"}};
    for (const auto& [array, name] : users) array->AddProperty(this, name, "CI user attribute", EQL_Direction_None, false);

    NINTERVALSNC.AddProperty(this, "NINTERVALSNC", nullptr, EQL_Direction_None, false);
    NINTERVALSCI.AddProperty(this, "NINTERVALSCI", nullptr, EQL_Direction_None, false);
    PROXANALATTS.AddProperty(this, "PROXANALATTS", nullptr, EQL_Direction_None, false);
    ULTANALATTS.AddProperty(this, "ULTANALATTS", nullptr, EQL_Direction_None, false);
    SULFANALATTS.AddProperty(this, "SULFANALATTS", nullptr, EQL_Direction_None, false);
    GENANALATTS.AddProperty(this, "GENANALATTS", nullptr, EQL_Direction_None, false);
    CAUSRATTS.AddProperty(this, "CAUSRATTS", nullptr, EQL_Direction_None, false);
}
void LatheSubstreamSet::ValueChanged() {
    EQL_INTEGERSET::ValueChanged();
    if (auto* port = dynamic_cast<EQL_APPORT*>(Containment())) port->SizeSolids();
}

void EQL_APPORT::SizeSolids() {
    // What is sized over the globals waits for a flowsheet to hold them. An array is bound to its
    // sets once; from then on it follows their contents when it is next read, as every array does.
    // Resizing it here, as the set changes, would drop its elements, user values and all, while a
    // pass takes back the values of the last (and free the elements the flowsheet is still going
    // through) before the pass gives the set its contents again.
    const bool inFlowsheet = OwningFlowsheet() != nullptr;
    const auto size = [](auto& array, auto&... sets) {
        if (!array.IsSized()) array.SetDim(sets...);
    };
    if (T_NC.IsSized() || NCSUBSTREAMS.Size() > 0) {
        size(T_NC, NCSUBSTREAMS);
        size(FM_NC, NCSUBSTREAMS);
        size(VM_NC, NCSUBSTREAMS);
        size(HM_NC, NCSUBSTREAMS);
        size(ZM_NC, NCSUBSTREAMS, NCCOMPONENTLIST);
        if (inFlowsheet) {
            size(PSD_NC, NCSUBSTREAMS, ncIntervals_);
            size(PROXANAL, NCSUBSTREAMS, NCCOMPONENTLIST, *PROXANALATTS);
            size(ULTANAL, NCSUBSTREAMS, NCCOMPONENTLIST, *ULTANALATTS);
            size(SULFANAL, NCSUBSTREAMS, NCCOMPONENTLIST, *SULFANALATTS);
            size(GENANAL, NCSUBSTREAMS, NCCOMPONENTLIST, *GENANALATTS);
        }
    }
    if (T_CI.IsSized() || CISUBSTREAMS.Size() > 0) {
        size(T_CI, CISUBSTREAMS);
        size(F_CI, CISUBSTREAMS);
        size(V_CI, CISUBSTREAMS);
        size(H_CI, CISUBSTREAMS);
        size(Z_CI, CISUBSTREAMS, CICOMPONENTLIST);
        if (inFlowsheet) {
            size(PSD_CI, CISUBSTREAMS, ciIntervals_);
            for (auto* a : {&CAUSR1, &CAUSR2, &CAUSR3, &CAUSR4, &CAUSR5, &CAUSRA, &CAUSRB, &CAUSRC, &CAUSRD, &CAUSRE})
                size(*a, CISUBSTREAMS, CICOMPONENTLIST, *CAUSRATTS);
        }
    }
}

void EQL_APPORT::SetDims() {
    RZ.SetDim(*ComponentList());
    SizeSolids();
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

EQL_MATERIALPORTRPREV::EQL_MATERIALPORTRPREV(bool doConstruct)
    : EQL_MATERIALPORT(false),
      AV(true),
      SLIP(true),
      TREV(true),
      HREV(true),
      AVREV(true),
      SEGMENTS(true),
      SITES(true),
      ATTS(true),
      SEGATTS(true),
      SITEATTS(true),
      SITESEGATTS(true),
      CATATTS(true),
      CATSITEATTS(true),
      RSET(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORTRPREV::EQL_ContainerId() { return "Port MATERIALPORTRPREV\tV8.0"; }
void EQL_MATERIALPORTRPREV::Construct() {
    EQL_MATERIALPORT::Construct();
    AV.AddProperty(this, "AV", "Availability fraction", EQL_Direction_None, false);
    SLIP.AddProperty(this, "SLIP", "Slip ratio", EQL_Direction_None, false);
    ZREV.AddProperty(this, "ZREV", "Reverse flow: mole fractions", EQL_Direction_None, false);
    TREV.AddProperty(this, "TREV", "Reverse flow: temperature", EQL_Direction_None, false);
    HREV.AddProperty(this, "HREV", "Reverse flow: molar enthalpy", EQL_Direction_None, false);
    AVREV.AddProperty(this, "AVREV", "Reverse flow: availability fraction", EQL_Direction_None, false);
    SEGMENTS.AddProperty(this, "SEGMENTS", nullptr, EQL_Direction_None, false);
    SITES.AddProperty(this, "SITES", nullptr, EQL_Direction_None, false);
    ATTS.AddProperty(this, "ATTS", nullptr, EQL_Direction_None, false);
    SEGATTS.AddProperty(this, "SEGATTS", nullptr, EQL_Direction_None, false);
    SITEATTS.AddProperty(this, "SITEATTS", nullptr, EQL_Direction_None, false);
    SITESEGATTS.AddProperty(this, "SITESEGATTS", nullptr, EQL_Direction_None, false);
    CATATTS.AddProperty(this, "CATATTS", nullptr, EQL_Direction_None, false);
    CATSITEATTS.AddProperty(this, "CATSITEATTS", nullptr, EQL_Direction_None, false);
    RSET.AddProperty(this, "RSET", nullptr, EQL_Direction_None, false);
    POLSCALAR.AddProperty(this, "POLSCALAR", nullptr, EQL_Direction_None, false);
    POLSEG.AddProperty(this, "POLSEG", nullptr, EQL_Direction_None, false);
    POLSITE.AddProperty(this, "POLSITE", nullptr, EQL_Direction_None, false);
    POLSITESEG.AddProperty(this, "POLSITESEG", nullptr, EQL_Direction_None, false);
    CATSCALAR.AddProperty(this, "CATSCALAR", nullptr, EQL_Direction_None, false);
    CATSITE.AddProperty(this, "CATSITE", nullptr, EQL_Direction_None, false);
    W.AddProperty(this, "W", nullptr, EQL_Direction_None, false);
}
void EQL_MATERIALPORTRPREV::SetDims() {
    ZREV.SetDim(*ComponentList());
    POLSCALAR.SetDim(ATTS);
    POLSEG.SetDim(SEGMENTS, SEGATTS);
    POLSITE.SetDim(SITES, SITEATTS);
    POLSITESEG.SetDim(SEGMENTS, SITES, SITESEGATTS);
    CATSCALAR.SetDim(CATATTS);
    CATSITE.SetDim(SITES, CATSITEATTS);
    W.SetDim(RSET);
    EQL_MATERIALPORT::SetDims();
}
bool EQL_MATERIALPORTRPREV::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORT::ContainerDerivesFrom(name);
}

EQL_MATERIALPORTRP::EQL_MATERIALPORTRP(bool doConstruct) : EQL_MATERIALPORT(false), SEGMENTS(true), ATTS(true), SEGATTS(true), RSET(true) {
    if (doConstruct) Construct();
}
const char* EQL_MATERIALPORTRP::EQL_ContainerId() { return "Port MATERIALPORTRP\tV8.0"; }
void EQL_MATERIALPORTRP::Construct() {
    EQL_MATERIALPORT::Construct();
    SEGMENTS.AddProperty(this, "SEGMENTS", nullptr, EQL_Direction_None, false);
    ATTS.AddProperty(this, "ATTS", nullptr, EQL_Direction_None, false);
    SEGATTS.AddProperty(this, "SEGATTS", nullptr, EQL_Direction_None, false);
    RSET.AddProperty(this, "RSET", nullptr, EQL_Direction_None, false);
    POLSCALAR.AddProperty(this, "POLSCALAR", nullptr, EQL_Direction_None, false);
    POLSEG.AddProperty(this, "POLSEG", nullptr, EQL_Direction_None, false);
    W.AddProperty(this, "W", nullptr, EQL_Direction_None, false);
}
void EQL_MATERIALPORTRP::SetDims() {
    POLSCALAR.SetDim(ATTS);
    POLSEG.SetDim(SEGMENTS, SEGATTS);
    W.SetDim(RSET);
    EQL_MATERIALPORT::SetDims();
}
bool EQL_MATERIALPORTRP::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_MATERIALPORT::ContainerDerivesFrom(name);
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

EQL_MAINPORT::EQL_MAINPORT(bool doConstruct) : EQL_GENERICPORT(false), ISCONNECTED(true), F(true), T(true), P(true), H(true) {
    if (doConstruct) Construct();
}
const char* EQL_MAINPORT::EQL_ContainerId() { return "Port MAINPORT\tV8.0"; }
void EQL_MAINPORT::Construct() {
    EQL_GENERICPORT::Construct();
    ISCONNECTED.AddProperty(this, "ISCONNECTED", "Port is connected", EQL_Direction_None, false);
    ShowConnectedIn(ISCONNECTED);
    F.AddProperty(this, "F", "Molar flow", EQL_Direction_None, false);
    Z.AddProperty(this, "Z", "Mole fractions", EQL_Direction_None, false);
    T.AddProperty(this, "T", "Temperature", EQL_Direction_None, false);
    P.AddProperty(this, "P", "Pressure", EQL_Direction_None, false);
    H.AddProperty(this, "H", "Molar enthalpy", EQL_Direction_None, false);
}
void EQL_MAINPORT::SetDims() {
    Z.SetDim(*ComponentList());
    EQL_GENERICPORT::SetDims();
}
bool EQL_MAINPORT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICPORT::ContainerDerivesFrom(name);
}

#define LATHE51_DEFINE_CONTAINER(NAME, BASE, KIND) \
    EQL_##NAME::EQL_##NAME(bool doConstruct) : BASE(doConstruct) {} \
    const char* EQL_##NAME::EQL_ContainerId() { return KIND " " #NAME "\tV8.0"; } \
    bool EQL_##NAME::ContainerDerivesFrom(const char* name) { return Same(name, EQL_ContainerId()) || BASE::ContainerDerivesFrom(name); }
LATHE51_CONTAINER_TYPES(LATHE51_DEFINE_CONTAINER)
#undef LATHE51_DEFINE_CONTAINER

EQL_CHEMISTRY::EQL_CHEMISTRY(bool doConstruct) : EQL_GENERICSTRUCTURE(false) {
    if (doConstruct) Construct();
}
const char* EQL_CHEMISTRY::EQL_ContainerId() { return "Structure CHEMISTRY\tV8.0"; }
bool EQL_CHEMISTRY::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICSTRUCTURE::ContainerDerivesFrom(name);
}
void EQL_CHEMISTRY::Construct() {
    EQL_GENERICSTRUCTURE::Construct();
    SOLIDS.AddProperty(this, "SOLIDS", "Solid salts of the chemistry", EQL_Direction_None, false);
}

EQL_QOBRXNCFG::EQL_QOBRXNCFG(bool doConstruct) : EQL_QOBRXNBASECFG(false) {
    if (doConstruct) Construct();
}
const char* EQL_QOBRXNCFG::EQL_ContainerId() { return "Structure QOBRXNCFG\tV8.0"; }
bool EQL_QOBRXNCFG::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_QOBRXNBASECFG::ContainerDerivesFrom(name);
}
void EQL_QOBRXNCFG::Construct() {
    EQL_QOBRXNBASECFG::Construct();
    PHASES.AddProperty(this, "PHASES", "Phases of the reaction", EQL_Direction_None, false);
}

EQL_QOBRXNCFGMODEL::EQL_QOBRXNCFGMODEL(bool doConstruct) : EQL_GENERICMODEL(false), CATFRAC(true), RHOS(true) {
    if (doConstruct) Construct();
}
const char* EQL_QOBRXNCFGMODEL::EQL_ContainerId() { return "Model QOBRXNCFGMODEL\tV8.0"; }
bool EQL_QOBRXNCFGMODEL::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}
void EQL_QOBRXNCFGMODEL::Construct() {
    EQL_GENERICMODEL::Construct();
    CFG.AddProperty(this, "CFG", "Reaction configuration", EQL_Direction_None, false);
    MW.AddProperty(this, "MW", "Component molecular weights", EQL_Direction_None, false);
    CATFRAC.AddProperty(this, "CATFRAC", "Catalyst fraction", EQL_Direction_None, false);
    RHOS.AddProperty(this, "RHOS", "Solid mass density", EQL_Direction_None, false);
}
void EQL_QOBRXNCFGMODEL::SetDims() {
    MW.SetDim(*ComponentList());
    EQL_GENERICMODEL::SetDims();
}

EQL_QOBRXNMODEL::EQL_QOBRXNMODEL(bool doConstruct) : EQL_GENERICMODEL(false), T(true), P(true) {
    if (doConstruct) Construct();
}
const char* EQL_QOBRXNMODEL::EQL_ContainerId() { return "Model QOBRXNMODEL\tV8.0"; }
bool EQL_QOBRXNMODEL::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}
void EQL_QOBRXNMODEL::Construct() {
    EQL_GENERICMODEL::Construct();
    CFG.AddProperty(this, "CFG", "Reaction configuration", EQL_Direction_None, false);
    INDEX.AddProperty(this, "INDEX", "Number of the side reaction", EQL_Direction_None, false);
    T.AddProperty(this, "T", "Temperature", EQL_Direction_None, false);
    P.AddProperty(this, "P", "Pressure", EQL_Direction_None, false);
    PHASES.AddProperty(this, "PHASES", "Phases of the reaction", EQL_Direction_None, false);
    RHO.AddProperty(this, "RHO", "Phase molar densities", EQL_Direction_None, false);
    X.AddProperty(this, "X", "Phase mole fractions", EQL_Direction_None, false);
    VOLFRAC.AddProperty(this, "VOLFRAC", "Phase volume fractions", EQL_Direction_None, false);
    RATES.AddProperty(this, "RATES", "Component reaction rates by phase", EQL_Direction_None, false);
}
void EQL_QOBRXNMODEL::SetDims() {
    RHO.SetDim(PHASES);
    X.SetDim(PHASES, *ComponentList());
    VOLFRAC.SetDim(PHASES);
    RATES.SetDim(PHASES, *ComponentList());
    EQL_GENERICMODEL::SetDims();
}
int EQL_QOBRXNMODEL::ExecuteAssignments(int level, int source) {
    const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    // The phases of the configuration: none while it is a base configuration (or none is named).
    if (auto* configuration = dynamic_cast<EQL_QOBRXNCFG*>(&*CFG)) {
        EQL_Value phases(configuration->PHASES.Contents(), static_cast<unsigned>(source), static_cast<unsigned>(level), 1);
        PHASES.Assign(&phases);
    }
    return status;
}
