/*
 * Lists the conformance rows for the two inlet mixers, varying the feeds connected to IN_F, the
 * components and the global flow options. An empty connection list stands for a mixer with no
 * feed.
 */
#include "conformance/configurations.h"

// With two feeds, the INLETMIXER rows cover all four combinations of GLOBALRFLOW and
// GLOBALPDRIVEN; the INLETMIXERFWD rows never set GLOBALRFLOW.
KT_CONFIGURATIONS(mixing) {
    return {
        // Forward-flow inlet mixer.
        {"INLETMIXERFWD", "one feed", {"A", "B"}, {{"IN_F", {"S1"}}}, {}},
        {"INLETMIXERFWD", "three feeds", {"A", "B", "C"}, {{"IN_F", {"S1", "S2", "S3"}}}, {}},
        {"INLETMIXERFWD", "no feed", {"A"}, {}, {}},
        {"INLETMIXERFWD", "pressure driven", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {{"GLOBALPDRIVEN", "true"}}},
        {"INLETMIXERFWD", "no components", {}, {{"IN_F", {"S1", "S2"}}}, {}},
        // Inlet mixer with reverse flow.
        {"INLETMIXER", "one feed", {"A", "B"}, {{"IN_F", {"S1"}}}, {}},
        {"INLETMIXER", "two feeds", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {}},
        {"INLETMIXER",
         "reverse flow, pressure driven",
         {"A", "B"},
         {{"IN_F", {"S1", "S2"}}},
         {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}},
        {"INLETMIXER", "reverse flow", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {{"GLOBALRFLOW", "true"}}},
        {"INLETMIXER", "pressure driven", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {{"GLOBALPDRIVEN", "true"}}},
    };
}
