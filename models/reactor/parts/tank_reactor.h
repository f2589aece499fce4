// What the two tank-reactor bases (EQL_REACTORBASE and EQL_REACTORBASE2) share: the reading of their
// reactor-type and heat-transfer options, and the specification that the heat-transfer option
// makes. A base hands the fragment the members it reads as a struct of references made once by Of,
// and the numbers of the statements it makes.
#pragma once

#include "frame/model/option_choice.h"
#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/common/heating.h"

namespace kestrel::reactor {

// "RTYPE"; Other for a text that names no idealisation. The texts, in this order, are also the valid
// list of both reactors' option types of "RTYPE".
enum class Idealisation { CSTR, Instantaneous, PFR, Other };
inline constexpr OptionText<Idealisation> kIdealisations[] = {
    {"CSTR", Idealisation::CSTR}, {"Instantaneous", Idealisation::Instantaneous}, {"PFR", Idealisation::PFR}};

// The members the heat-transfer option reads and specifies.
struct HeatOption {
    EQL_VarParamProp& HEATOPT;
    EQL_VarParamProp& LMTDSPEC;
    EQL_EQL_MIHEATPORT& IN_HS;
    EQL_HEATPORT& OUT_HS;
    EQL_ENTHFLOW& QR;
    EQL_TEMPERATURE& TMED_OUT;

    template <class Reactor>
    static HeatOption Of(Reactor& r) {
        return {.HEATOPT = r.HEATOPT, .LMTDSPEC = r.LMTDSPEC, .IN_HS = r.IN_HS, .OUT_HS = r.OUT_HS, .QR = r.QR, .TMED_OUT = r.TMED_OUT};
    }
    // Heat streams enter through "IN_HS" while "OUT_HS" is unconnected.
    bool HeatOnlyEnters() const { return IN_HS.ConnectionSet().Contents() != EQL_SetValue() && Not(OUT_HS.ISCONNECTED.Logical()); }
};

struct HeatOptionStatements {
    int dutyFree;
    int dutyFixed;
    int mediumOutletInitial;
};

// Constant duty: heat streams that only enter set the duty, otherwise it is specified. Dynamic: the
// medium's outlet temperature starts from its value. LMTD: the flow scheme "LMTDSPEC" that the law's
// routine takes is one of the two it knows, or a host error naming it. The other laws specify nothing
// further.
inline void HeatOptionSpecs(const Assignments& assign, const HeatOption& h, HeatOptionStatements n) {
    switch (ChooseHeating(h.HEATOPT)) {
        case HeatingOption::ConstantDuty:
            if (h.HeatOnlyEnters())
                assign(h.QR.SPEC(), EQL_SpecType_Free, n.dutyFree);
            else
                assign(h.QR.SPEC(), EQL_SpecType_Fixed, n.dutyFixed);
            break;
        case HeatingOption::LMTD:
            TextWithin(h.LMTDSPEC, {"Countercurrent", "Cocurrent"}, "the flow scheme of the log-mean temperature difference");
            break;
        case HeatingOption::ConstantTemperature:
        case HeatingOption::Condensing:
        case HeatingOption::Evaporating: break;
        case HeatingOption::Dynamic: assign(h.TMED_OUT.SPEC(), EQL_SpecType_Initial, n.mediumOutletInitial); break;
        case HeatingOption::Adiabatic:
        case HeatingOption::Other: break;  // "Adiabatic" or no law: nothing specified
    }
}

}  // namespace kestrel::reactor
