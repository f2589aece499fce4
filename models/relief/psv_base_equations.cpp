// The relief device's walk: the options read once, then every block of its groups in order
// (psv_base_walk.h).
#include "models/relief/psv_base_walk.h"

using namespace kestrel::expr;
using kestrel::relief::DeviceOptions;

namespace kestrel::relief::device {

// The flow method's links, the inlet flow and the polymer attributes have no equations yet: their
// groups stay empty.
void FlowMethodLinks(Walk&, EQL_PSV_BASE&, const DeviceOptions&) {}
void InletFlowAndPolymer(Walk&, EQL_PSV_BASE&, const DeviceOptions&) {}

}  // namespace kestrel::relief::device

void EQL_PSV_BASE::Equations(Walk& w) {
    namespace device = kestrel::relief::device;
    const DeviceOptions o = DeviceOptions::Of(*this);
    device::InletStateLinks(w, *this, o);
    device::StagnationStateLinks(w, *this, o);
    device::OutletAndPurgeLinks(w, *this, o);
    device::PortsAndBalances(w, *this, o);
    device::StagnationAndFlowSign(w, *this, o);
    device::FlowMethodLinks(w, *this, o);
    device::InletFlowAndPolymer(w, *this, o);
}
