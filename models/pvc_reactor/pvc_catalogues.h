// The suspension PVC reactor's equipment and initiator data (pvc_catalogues.cpp).
#pragma once

#include "models/pvc_reactor/pvc.h"

namespace kestrel::pvc {

// Statements 231 to 381 of the reactor's assignment pass.
void EquipmentAndInitiatorData(const Assignments& assign, EQL_PVC& m);

}  // namespace kestrel::pvc
