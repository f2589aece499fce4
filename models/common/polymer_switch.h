// The polymer switch of a property model of the base library: a holder that carries polymer
// attributes sets the model's "POLYMER" to "yes" and hands it its segment set "SEGMENTS".
#pragma once

#include "frame/frame.h"
#include "frame/model/protocol.h"
#include "frame/model/submodels.h"

namespace kestrel::common {

struct PolymerSwitchStatements {
    int POLYMER;
    int SEGMENTS;
};

// The switch of element 1 of the conditional array `models`, when its set `set` holds 1: a model
// that does not exist is not reached.
template <class Array>
void SwitchOnPolymer(const Assignments& assign, Array& models, EQL_INTEGERSET& set, EQL_STRINGSET& segments,
                     const PolymerSwitchStatements& n) {
    WithElement1(models, set, [&](auto& model) {
        assign(model.POLYMER, "yes", n.POLYMER);
        assign(model.SEGMENTS, segments.Contents(), n.SEGMENTS);
    });
}

}  // namespace kestrel::common
