// The polymer switch of a property model of the base library: a holder that carries polymer
// attributes sets the model's "POLYMER" to "yes" and hands it its segment set "SEGMENTS".
#pragma once

#include "frame/frame.h"
#include "frame/model/protocol.h"

namespace kestrel::common {

struct PolymerSwitchStatements {
    int POLYMER;
    int SEGMENTS;
};

// The switch of a model, element 1 of its conditional array (reached through WithElement1, so that
// a model that does not exist is not reached).
template <class Model>
void SwitchOnPolymer(const Assignments& assign, Model& model, EQL_STRINGSET& segments, const PolymerSwitchStatements& n) {
    assign(model.POLYMER, "yes", n.POLYMER);
    assign(model.SEGMENTS, segments.Contents(), n.SEGMENTS);
}

}  // namespace kestrel::common
