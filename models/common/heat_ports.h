// What the column stages share of their heat statements: the balance and the closure of the heat
// ports, whether the inlet is a multiport or a single port, and the outside area of a vessel with
// both heads for the heat loss to the surroundings.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/expr/walk.h"
#include "frame/helpers/helpers.h"
#include "frame/model/protocol.h"

namespace kestrel::common {

// What leaves through the heat outlet is `duty` less what the heat inlets bring:
// OUT_HS.Q + (duty - sum of IN_HS(j).Q) = 0.
void HeatPortBalance(expr::Walk& w, const char* name, EQL_HEATPORT& outlet, EQL_EQL_MIHEATPORT& inlets, EQL_VarParam& duty);
// The same with a single heat inlet: OUT_HS.Q + (duty - IN_HS.Q) = 0.
void HeatPortBalance(expr::Walk& w, const char* name, EQL_HEATPORT& outlet, EQL_HEATPORT& inlet, EQL_VarParam& duty);

// Heat comes in through the inlets and the outlet is not connected, as its connected flag stands.
inline bool HeatOnlyEnters(EQL_EQL_MIHEATPORT& in, EQL_HEATPORT& out) {
    return in.ConnectionSet().Contents() != EQL_SetValue() && Not(out.ISCONNECTED.Logical());
}

// Heat that comes in through the inlets and has no outlet to leave by: the outlet carries nothing.
void HeatPortClosure(expr::Walk& w, EQL_EQL_MIHEATPORT& inlets, EQL_HEATPORT& outlet, const char* name);

// The statements of idle single heat ports.
struct HeatPortClosureNames {
    const char* outletIdle;  // only the inlet connected: the outlet carries nothing
    const char* inletIdle;   // the inlet without a stream carries nothing
};

// The single heat ports of a model: with only the inlet connected the outlet carries nothing (the
// duty then takes the inlet's heat), and an inlet without a stream carries nothing; with both
// connected, no statement.
void HeatPortClosure(expr::Walk& w, EQL_HEATPORT& inlet, EQL_HEATPORT& outlet, const HeatPortClosureNames& n);

// The heat inlet of a model: a multiport of heat streams, or a single heat port.
class HeatInlet {
public:
    HeatInlet(EQL_EQL_MIHEATPORT& streams) : streams_(&streams) {}
    HeatInlet(EQL_HEATPORT& port) : port_(&port) {}

    // What leaves through `outlet` is `duty` less what comes in.
    friend void HeatPortBalance(expr::Walk& w, const char* name, EQL_HEATPORT& outlet, const HeatInlet& inlet, EQL_VarParam& duty) {
        if (inlet.streams_ != nullptr)
            HeatPortBalance(w, name, outlet, *inlet.streams_, duty);
        else
            HeatPortBalance(w, name, outlet, *inlet.port_, duty);
    }
    // Heat streams that come in and have no outlet to leave by: the outlet carries nothing. (A single
    // inlet has statements of its own for its idle ports, HeatPortClosure above.)
    friend void HeatPortClosure(expr::Walk& w, const HeatInlet& inlet, EQL_HEATPORT& outlet, const char* name) {
        if (inlet.streams_ != nullptr) HeatPortClosure(w, *inlet.streams_, outlet, name);
    }

private:
    EQL_EQL_MIHEATPORT* streams_ = nullptr;
    EQL_HEATPORT* port_ = nullptr;
};

// What the vessel area reads of the stage.
struct VesselArea {
    EQL_VarParam& area;      // "AENV"
    EQL_VarParam& pi;        // the flowsheet's "PI"
    EQL_VarParam& diameter;  // "DIAM"
    EQL_VarParam& height;    // "HT"
    EQL_VarParamProp& head;  // "H_TYPE"

    template <class M>
    static VesselArea Of(M& m) {
        return {.area = m.AENV, .pi = *m.PI, .diameter = m.DIAM, .height = m.HT, .head = m.H_TYPE};
    }
};

// The statements of the vessel area, one for each head type.
struct ShellAndHeadsNames {
    const char* flat;
    const char* elliptical;
    const char* hemispherical;
};

// area = the shell, pi D HT, plus both heads: 0.5 pi D^2 when flat, 0.69008649 pi D^2 when
// elliptical, pi D^2 when hemispherical; another head type has no statement.
void ShellAndHeads(expr::Walk& w, const VesselArea& v, const ShellAndHeadsNames& n);

}  // namespace kestrel::common
