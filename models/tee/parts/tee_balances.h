// The weights of the streams at a tee's junction in reverse-flow mode: the flow that enters through
// each port, never below EPS / NS. A port whose flow is positive out of the tee enters with minus
// its flow, written min(-EPS / NS, F), its weight's negative. Each use is a new expression.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"

namespace kestrel::tee {

// The weight of a port whose flow is positive into the tee.
template <class Tee>
auto Inflow(Tee& m, EQL_MATERIALPORTRPREV& port) {
    using namespace expr;
    return expr::Max(*m.EPS / m.NS, port.F);
}

// The negative weight of a port whose flow is positive out of the tee.
template <class Tee>
auto Outflow(Tee& m, EQL_MATERIALPORTRPREV& port) {
    using namespace expr;
    return expr::Min(-(*m.EPS / m.NS), port.F);
}

}  // namespace kestrel::tee
