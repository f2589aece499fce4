#include "conformance/configurations.h"

// The Ziegler-Natta global structure with its defaults, and with two monomers on one site and chain
// propagation on.
KT_CONFIGURATIONS(polymer) {
    kt::Configuration defaults{"ZNGLOBAL", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration propagation{"ZNGLOBAL",
                                  "two monomers, one site, propagation on",
                                  {"A", "B"},
                                  {},
                                  {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}}};
    propagation.listOptions = {{"SITES", "1\""}};
    return {defaults, propagation};
}
