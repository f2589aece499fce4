// The later runs of the suspension PVC reactor's assignment pass, each in a source of its own.
#pragma once

#include "models/pvc_reactor/pvc.h"

namespace kestrel::pvc {

// Statements 231 to 381: the equipment and initiator data (pvc_catalogues.cpp).
void EquipmentAndInitiatorData(const Assignments& assign, EQL_PVC& m);

// Statements 382 to 486: the heat-transfer data and the specifications the options choose
// (pvc_specifications.cpp).
void OptionSpecifications(const Assignments& assign, EQL_PVC& m);

}  // namespace kestrel::pvc
