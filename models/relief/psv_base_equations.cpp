// The relief device's walk: the options read once, then every block of its groups in order
// (psv_base_walk.h).
#include "models/relief/psv_base_walk.h"

using namespace kestrel::expr;
using kestrel::relief::DeviceOptions;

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
