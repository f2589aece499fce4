// The vapour the column stages' hydraulics see entering: its mix of the vapour from below, the
// vapour part of the feeds split on the stage and the whole of the feeds that count as vapour.
#pragma once

#include "Lathe51/Lathe51.h"
#include "Lathe51/props.h"
#include "frame/expr/walk.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

// The vapour entering a stage: that from below, the vapour part of the feeds split on the stage and
// the whole of the feeds that count as vapour, by flow and composition.
struct EnteringVapourMembers {
    EQL_VarParam& flow;                                          // "FV_HYT"
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& y;          // "Y_HYT"
    EQL_MATERIALPORT& below;                                     // the vapour inlet from the stage below
    EQL_COMPONENTLISTNAME& components;                           // the stage's
    EQL_STRINGSET& splitFeeds;                                   // "ONS"
    EQL_ARRAY_S<EQL_FLOW_MOL_VAP, EQL_FLOW_MOL_VAP>& splitFlow;  // "FV_ON"
    EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& splitY;    // "Y_ON", component first
    EQL_EQL_MIMATERIALPORT& feeds;                               // "FON"
    EQL_STRINGSET& vapourFeeds;                                  // the names of the feeds of "FON" that count wholly as vapour
    EQL_VarParam& eps;                                           // the flowsheet's "EPS"

    template <class M>
    static EnteringVapourMembers Of(M& m, EQL_MATERIALPORT& below, EQL_STRINGSET& vapourFeeds) {
        return {.flow = m.FV_HYT,
                .y = m.Y_HYT,
                .below = below,
                .components = *m.ComponentList(),
                .splitFeeds = m.ONS,
                .splitFlow = m.FV_ON,
                .splitY = m.Y_ON,
                .feeds = m.FON,
                .vapourFeeds = vapourFeeds,
                .eps = *m.EPS};
    }
};

// The total flow of the vapour entering, and per component of the stage its composition ("EPS" on
// the flows of the total and of the vapour from below keeps it defined without flow): two
// statements. A whole-vapour feed without a connection has no port to read and is left out.
void EnteringVapourFlow(expr::Walk& w, const EnteringVapourMembers& m, const char* name);
void EnteringVapourComposition(expr::Walk& w, const EnteringVapourMembers& m, const char* name);

// What the statements read of the stage.
struct HydraulicsVapourMembers {
    EQL_ARRAY_I<EQL_PROPS_VAPOR, EQL_PROPS_VAPOR>& properties;   // "PVAPHYT"
    EQL_INTEGERSET& propertiesSet;                               // its index set
    EQL_STRINGSET& hydraulicsComponents;                         // "COMPJOLVA"
    EQL_VarParam& flow;                                          // "FV_HYT"
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& y;          // "Y_HYT"
    EQL_VarParam& temperature;                                   // "TV_HYT"
    EQL_VarParam& pressure;                                      // "PV_HYT"
    EQL_VarParam& enthalpy;                                      // "HV_HYT"
    EQL_VarParam& density;                                       // "RHOVHYT"
    EQL_VarParam& molecularWeight;                               // "MWVHYT"
    EQL_MATERIALPORT& below;                                     // the vapour inlet from the stage below
    EQL_COMPONENTLISTNAME& components;                           // the stage's
    EQL_STRINGSET& splitFeeds;                                   // "ONS"
    EQL_ARRAY_S<EQL_FLOW_MOL_VAP, EQL_FLOW_MOL_VAP>& splitFlow;  // "FV_ON"
    EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& splitY;    // "Y_ON", component first
    EQL_ARRAY_S<EQL_ENTH_MOL_VAP, EQL_ENTH_MOL_VAP>& splitH;     // "HV_ON"
    EQL_EQL_MIMATERIALPORT& feeds;                               // "FON"
    EQL_STRINGSET& vapourFeeds;                                  // the names of the feeds of "FON" that count wholly as vapour
    EQL_VarParam& stagePressure;                                 // "P"
    EQL_VarParam& eps;                                           // the flowsheet's "EPS"

    // Any class whose table holds the members above under those names; the vapour inlet and the set
    // of the whole-vapour feeds are named by the class.
    template <class M>
    static HydraulicsVapourMembers Of(M& m, EQL_MATERIALPORT& below, EQL_STRINGSET& vapourFeeds) {
        return {.properties = m.PVAPHYT,
                .propertiesSet = m.EQL_PVAPHYT_SET1,
                .hydraulicsComponents = m.COMPJOLVA,
                .flow = m.FV_HYT,
                .y = m.Y_HYT,
                .temperature = m.TV_HYT,
                .pressure = m.PV_HYT,
                .enthalpy = m.HV_HYT,
                .density = m.RHOVHYT,
                .molecularWeight = m.MWVHYT,
                .below = below,
                .components = *m.ComponentList(),
                .splitFeeds = m.ONS,
                .splitFlow = m.FV_ON,
                .splitY = m.Y_ON,
                .splitH = m.HV_ON,
                .feeds = m.FON,
                .vapourFeeds = vapourFeeds,
                .stagePressure = m.P,
                .eps = *m.EPS};
    }
    EnteringVapourMembers Entering() const {
        return {.flow = flow,
                .y = y,
                .below = below,
                .components = components,
                .splitFeeds = splitFeeds,
                .splitFlow = splitFlow,
                .splitY = splitY,
                .feeds = feeds,
                .vapourFeeds = vapourFeeds,
                .eps = eps};
    }
};

// The mixing: total flow, per component composition, enthalpy, and the pressure at the stage's;
// four statements in the current group. A whole-vapour feed without a connection has no port to
// read and is left out.
struct VapourMixtureNames {
    const char* flow;
    const char* y;
    const char* h;
    const char* p;
};
void HydraulicsVapourMixture(expr::Walk& w, const HydraulicsVapourMembers& m, const VapourMixtureNames& n);

// `viscosity` = the viscosity of the vapour entering at its temperature, pressure and composition
// over the components the hydraulics carry.
void HydraulicsVapourViscosity(expr::Walk& w, const HydraulicsVapourMembers& m, const char* name, int site, EQL_VarParam& viscosity);

}  // namespace kestrel::column
