// The options of the tank reactor with solids that decide which of its statements exist, read once
// as they stand (every text compared without regard to case).
#pragma once

#include "frame/model/option_choice.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"
#include "models/reactor/parts/tank_reactor.h"

namespace kestrel::reactor {

// The phases, the true-component answer, the idealisation and the number of feeds ("NS").
struct TankOptions {
    Phases phases;  // "VALIDPHASES", which may also hold solids only
    YesNo trueComponents;
    Idealisation idealisation;
    HeatingOption heat;  // "HEATOPT"
    int feeds;

    template <class Reactor>
    static TankOptions Of(Reactor& r) {
        return {.phases = ChoosePhases(r.VALIDPHASES),
                .trueComponents = ChooseYesNo(r.TRUECOMPS),
                .idealisation = Choose(r.RTYPE, kIdealisations, Idealisation::Other),
                .heat = ChooseHeating(r.HEATOPT),
                .feeds = r.NS.Integer()};
    }
};

// "STREAMCLASS", the stream class of the reactor's ports: which solids substreams it carries and
// which of them have a size distribution. Other for a class without solids.
enum class StreamClass { MCINCPSD, MIXCINC, MIXNC, MIXNCPSD, MIXCISLD, MIXCIPSD, Other };
inline constexpr OptionText<StreamClass> kStreamClasses[] = {{"MCINCPSD", StreamClass::MCINCPSD}, {"MIXCINC", StreamClass::MIXCINC},
                                                             {"MIXNC", StreamClass::MIXNC},       {"MIXNCPSD", StreamClass::MIXNCPSD},
                                                             {"MIXCISLD", StreamClass::MIXCISLD}, {"MIXCIPSD", StreamClass::MIXCIPSD}};

inline StreamClass ChooseStreamClass(const EQL_VarParamProp& option) { return Choose(option, kStreamClasses, StreamClass::Other); }

// The substreams a stream class carries.
struct StreamSolids {
    StreamClass streamClass;
    bool nc;  // an NC substream
    bool ci;  // a CI substream
};

inline StreamSolids SolidsOf(StreamClass c) {
    switch (c) {
        case StreamClass::MCINCPSD:
        case StreamClass::MIXCINC: return {.streamClass = c, .nc = true, .ci = true};
        case StreamClass::MIXNC:
        case StreamClass::MIXNCPSD: return {.streamClass = c, .nc = true, .ci = false};
        case StreamClass::MIXCISLD:
        case StreamClass::MIXCIPSD: return {.streamClass = c, .nc = false, .ci = true};
        case StreamClass::Other: break;
    }
    return {.streamClass = c, .nc = false, .ci = false};
}

}  // namespace kestrel::reactor
