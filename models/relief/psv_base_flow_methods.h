// The relief device's flow methods, one row each: the set of its array with the text of "FLOW_CALC"
// that selects it and the statement that initialises the set, the statements of the settings and of
// the polymer switch the device hands the method, the names of its moments' links, and the array
// with the links of group 207 (psv_base_methods_equations.cpp). The assignments and the walk reach
// the chosen method through its row, element 1 of the array the row names; a setting, switch or
// moments that its row leaves out is not made. Beside the table, the inlet and the liquid factors
// the device hands a method that holds the volume fit.
#pragma once

#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/relief/parts/volume_fit.h"
#include "models/relief/psv_base.h"
#include "models/relief/psv_base_options.h"

namespace kestrel::relief::device {

using Device = EQL_PSV_BASE;

// The statements of a method's settings: on true components the device's choice of them and its
// chemistry, always its valid phases and the Diener method's "CONSTANTSIGMA".
struct MethodSettingStatements {
    int TRUECOMPS = 0;
    int CHEMISTRYNAME = 0;
    int VALIDPHASES = 0;
    int CONSTANTSIGMA = 0;
};

// The statements of a method's polymer switch.
struct MethodPolymerStatements {
    int POLYMERPROP = 0;
    int SEGMENTS = 0;
};

struct FlowMethodRow;

// What reaches element 1 of a method's array, made for the array by Element below.
struct MethodElement {
    void (*settings)(const Assignments& assign, Device& m, const DeviceOptions& o, const FlowMethodRow& r);
    void (*polymerSwitch)(const Assignments& assign, Device& m, const FlowMethodRow& r);
    void (*moments)(expr::Walk& w, Device& m, int group, const FlowMethodRow& r);
    void (*links)(expr::Walk& w, Device& m, const DeviceOptions& o, const FlowMethodRow& r);
};

struct FlowMethodRow {
    ConditionalSet<Device, DeviceOptions> set;
    MethodSettingStatements settings = {};
    MethodPolymerStatements polymer = {};
    PolymerLinkNames moments = {};
    MethodElement element;
};

// The links of group 207 of each method, given its element (psv_base_methods_equations.cpp).
void IncompressibleLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_SIMPLE& f);
void CompressibleLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_VAP& f);
void SchmidtWestphalLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_SW& f);
void HenryFauskeLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_HFF& f);
void HemDiersLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_HEMD& f);
void HemSimpsonLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_HEMS& f);
void DienerLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_DIENER& f);
void LeungGrolmesLinks(expr::Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_SUBCOOLED& f);

// In the run `tie`, for a method that holds the volume fit: on true components its true flow the
// feed's, its entropy the inlet's and its true composition the device's; otherwise its composition
// and entropy the device's.
template <class Method>
void FitMethodInlet(const expr::TieRun& tie, Device& m, Method& f, const DeviceOptions& o, const FitInletNames& n) {
    if (o.OnTrueComponents()) {
        tie(n.FIN, f.FIN, m.IN_F.F);
        tie(n.S_INO, f.S_INO, m.S_IN);
        tie.Each(n.ZIN, f.ZIN, m.Z);
    } else {
        tie.Each(n.Z, f.Z, m.Z);
        tie(n.S_IN, f.S_IN, m.S_IN);
    }
}

// In the run `tie`: the liquid's phase factor with one liquid, each liquid's with two.
template <class Method>
void MethodLiquidFactors(const expr::TieRun& tie, Device& m, Method& f, const DeviceOptions& o, const FitPhaseFactorNames& n) {
    if (o.TwoPhase()) {
        tie(n.LFACTOR, f.LFACTOR, m.LFACTOR);
    } else if (o.ThreePhase()) {
        tie(n.L1FACTOR, f.L1FACTOR, m.L1FACTOR);
        tie(n.L2FACTOR, f.L2FACTOR, m.L2FACTOR);
    }
}

namespace flow_method_detail {

// On true components the method works with the device's choice and chemistry; it gets the device's
// phases and the Diener method its area-ratio option.
template <auto array>
void Settings(const Assignments& assign, Device& m, const DeviceOptions& o, const FlowMethodRow& r) {
    const MethodSettingStatements& n = r.settings;
    WithElement1(m.*array, m.*r.set.set, [&](auto& f) {
        if constexpr (requires { f.TRUECOMPS; })
            if (n.TRUECOMPS != 0 && o.OnTrueComponents()) {
                assign(f.TRUECOMPS, m.TRUECOMPS.String(), n.TRUECOMPS);
                assign(f.CHEMISTRYNAME, m.CHEMISTRYNAME.String(), n.CHEMISTRYNAME);
            }
        if constexpr (requires { f.VALIDPHASES; })
            if (n.VALIDPHASES != 0) assign(f.VALIDPHASES, m.VALIDPHASES.String(), n.VALIDPHASES);
        if constexpr (requires { f.CONSTANTSIGMA; })
            if (n.CONSTANTSIGMA != 0) assign(f.CONSTANTSIGMA, m.CONSTANTSIGMA.String(), n.CONSTANTSIGMA);
    });
}

// The polymer attributes over the device's segments.
template <auto array>
void PolymerSwitch(const Assignments& assign, Device& m, const FlowMethodRow& r) {
    const MethodPolymerStatements& n = r.polymer;
    WithElement1(m.*array, m.*r.set.set, [&](auto& f) {
        if constexpr (requires { f.POLYMERPROP; })
            if (n.POLYMERPROP != 0) {
                assign(f.POLYMERPROP, "yes", n.POLYMERPROP);
                assign(f.SEGMENTS, m.SEGMENTS.Contents(), n.SEGMENTS);
            }
    });
}

// The method's moments are the device's: the zeroth, the segment flows over its segments that the
// device's hold too, the second.
template <auto array>
void Moments(expr::Walk& w, Device& m, int group, const FlowMethodRow& r) {
    const PolymerLinkNames& n = r.moments;
    WithElement1(m.*array, m.*r.set.set, [&](auto& f) {
        if constexpr (requires { f.ZMOMC; })
            if (n.ZMOM != nullptr) MethodMoments(w, group, f, m, n);
    });
}

template <auto array, auto links>
void Links(expr::Walk& w, Device& m, const DeviceOptions& o, const FlowMethodRow& r) {
    WithElement1(m.*array, m.*r.set.set, [&](auto& f) { links(w, m, o, f); });
}

}  // namespace flow_method_detail

// Element 1 of the array `array`, whose links are `links`.
template <auto array, auto links>
inline constexpr MethodElement Element = {.settings = flow_method_detail::Settings<array>,
                                          .polymerSwitch = flow_method_detail::PolymerSwitch<array>,
                                          .moments = flow_method_detail::Moments<array>,
                                          .links = flow_method_detail::Links<array, links>};

// The flow methods, in the order of their sets' statements.
inline constexpr FlowMethodRow kFlowMethods[] = {
    {.set = {.set = &Device::EQL_FSIMPLE_SET1, .selected = &DeviceOptions::Flows<FlowMethod::Incompressible>, .statement = 46},
     .element = Element<&Device::FSIMPLE, IncompressibleLinks>},
    {.set = {.set = &Device::EQL_FVAP_SET1, .selected = &DeviceOptions::Flows<FlowMethod::Compressible>, .statement = 47},
     .element = Element<&Device::FVAP, CompressibleLinks>},
    {.set = {.set = &Device::EQL_FSW_SET1, .selected = &DeviceOptions::Flows<FlowMethod::SchmidtWestphal>, .statement = 48},
     .settings = {.VALIDPHASES = 165},
     .polymer = {.POLYMERPROP = 248, .SEGMENTS = 249},
     .moments = {.ZMOM = "EQL_Eqn531", .SFLOW = "EQL_Eqn532", .SMOM = "EQL_Eqn533"},
     .element = Element<&Device::FSW, SchmidtWestphalLinks>},
    {.set = {.set = &Device::EQL_FHFF_SET1, .selected = &DeviceOptions::Flows<FlowMethod::HenryFauske>, .statement = 49},
     .settings = {.TRUECOMPS = 169, .CHEMISTRYNAME = 170, .VALIDPHASES = 171},
     .polymer = {.POLYMERPROP = 250, .SEGMENTS = 251},
     .moments = {.ZMOM = "EQL_Eqn534", .SFLOW = "EQL_Eqn535", .SMOM = "EQL_Eqn536"},
     .element = Element<&Device::FHFF, HenryFauskeLinks>},
    {.set = {.set = &Device::EQL_FHEMD_SET1, .selected = &DeviceOptions::Flows<FlowMethod::HemDiers>, .statement = 50},
     .settings = {.TRUECOMPS = 166, .CHEMISTRYNAME = 167, .VALIDPHASES = 168},
     .polymer = {.POLYMERPROP = 246, .SEGMENTS = 247},
     .moments = {.ZMOM = "EQL_Eqn528", .SFLOW = "EQL_Eqn529", .SMOM = "EQL_Eqn530"},
     .element = Element<&Device::FHEMD, HemDiersLinks>},
    {.set = {.set = &Device::EQL_FHEMS_SET1, .selected = &DeviceOptions::Flows<FlowMethod::HemSimpson>, .statement = 51},
     .settings = {.TRUECOMPS = 172, .CHEMISTRYNAME = 173, .VALIDPHASES = 174},
     .polymer = {.POLYMERPROP = 252, .SEGMENTS = 253},
     .moments = {.ZMOM = "EQL_Eqn537", .SFLOW = "EQL_Eqn538", .SMOM = "EQL_Eqn539"},
     .element = Element<&Device::FHEMS, HemSimpsonLinks>},
    {.set = {.set = &Device::EQL_FDIENER_SET1, .selected = &DeviceOptions::Flows<FlowMethod::Diener>, .statement = 52},
     .settings = {.TRUECOMPS = 175, .CHEMISTRYNAME = 176, .VALIDPHASES = 177, .CONSTANTSIGMA = 178},
     .polymer = {.POLYMERPROP = 254, .SEGMENTS = 255},
     .moments = {.ZMOM = "EQL_Eqn540", .SFLOW = "EQL_Eqn541", .SMOM = "EQL_Eqn542"},
     .element = Element<&Device::FDIENER, DienerLinks>},
    {.set = {.set = &Device::EQL_FSC_SET1, .selected = &DeviceOptions::Flows<FlowMethod::LeungGrolmes>, .statement = 53},
     .settings = {.VALIDPHASES = 179},
     .polymer = {.POLYMERPROP = 256, .SEGMENTS = 257},
     .moments = {.ZMOM = "EQL_Eqn543", .SFLOW = "EQL_Eqn544", .SMOM = "EQL_Eqn545"},
     .element = Element<&Device::FSC, LeungGrolmesLinks>},
};

// The row of the method the options choose; none for a text that names no method.
inline const FlowMethodRow* ChosenFlowMethod(const DeviceOptions& o) {
    for (const FlowMethodRow& r : kFlowMethods)
        if ((o.*r.set.selected)()) return &r;
    return nullptr;
}

}  // namespace kestrel::relief::device
