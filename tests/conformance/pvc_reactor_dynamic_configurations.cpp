/*
 * Builds four rows through kt::PvcDynamicRow, each given by a label and the settings that set it
 * apart. The options are spread over the rows instead of crossed, so one row carries several at
 * once: the first covers the dynamic jacket, the rates by procedure and the one-way valve
 * together. Only the second row passes connections, two feeds and the outlet L1.
 */
#include "conformance/configurations.h"
#include "support/pvc_dynamic.h"

// The suspension PVC reactor on its dynamic road (support/pvc_dynamic.h), over each heat-transfer
// model, both jacket models, both forms of the rates, the distribution with and without GPC, and
// each vent.
KT_CONFIGURATIONS(pvc_reactor_dynamic) {
    // A label may name a choice its settings leave out: the second row's instantaneous jacket has
    // no JACKETMODEL entry and rests on the default.
    return {kt::PvcDynamicRow("calculated coefficient, dynamic jacket, baffles, a paddle, rates by procedure, a valve one way",
                              {{"HEATTRANSFERMODEL", "Calc U"},
                               {"JACKETMODEL", "Dynamic"},
                               {"BAFFLES", "Yes"},
                               {"IMPELLERTYPE", "Paddle"},
                               {"POLMETHOD", "Procedure"},
                               {"DISTRIBUTION", "On"},
                               {"NPOINTS", "2"},
                               {"REVERSE_VENT", "No"},
                               {"CHARGESPEC", "Composition"}}),
            kt::PvcDynamicRow("calculated coefficient, instantaneous jacket, distribution with GPC, two feeds, no valve",
                              {{"HEATTRANSFERMODEL", "Calc U"},
                               {"DISTRIBUTION", "On"},
                               {"GPC", "On"},
                               {"NPOINTS", "3"},
                               {"OUT_L.RSET", "{7,46}"},
                               {"VENT_VALVE", "No"}},
                              {{"IN_F", {"S1", "S2"}}, {"OUT_L", {"L1"}}}),
            kt::PvcDynamicRow("least cooling flow, distribution without GPC",
                              {{"HEATTRANSFERMODEL", "Calc Fmin"}, {"DISTRIBUTION", "On"}, {"GPC", "Off"}, {"NPOINTS", "2"}}),
            kt::PvcDynamicRow("constant temperature", {{"HEATTRANSFERMODEL", "Constant T"}})};
}
