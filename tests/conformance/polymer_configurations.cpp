#include "conformance/configurations.h"
#include "support/settings.h"

// The Ziegler-Natta global structure with its defaults, and with two monomers on one site and chain
// propagation on; the free-radical structures with their defaults, and with two monomers, propagation
// and its gel effect on (the second version with two numbered correlations).
KT_CONFIGURATIONS(polymer) {
    kt::Configuration defaults{"ZNGLOBAL", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration propagation{"ZNGLOBAL",
                                  "two monomers, one site, propagation on",
                                  {"A", "B"},
                                  {},
                                  {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}}};
    propagation.listOptions = {{"SITES", "1\""}};
    const kt::Settings monomers = {
        {"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(PROPAGATION)", "Yes"}};
    kt::Configuration freeRadical{"FRGLOBAL", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration freeRadicalOn{"FRGLOBAL", "two monomers, propagation and its gel effect on", {"A", "B"}, {}, monomers};
    kt::Configuration secondVersion{"FRGLOBAL2", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration secondVersionOn{"FRGLOBAL2",
                                      "two monomers, propagation and its gel effect on, two correlations",
                                      {"A", "B"},
                                      {},
                                      kt::With(monomers, {{"NGEL", "2"}})};
    return {defaults, propagation, freeRadical, freeRadicalOn, secondVersion, secondVersionOn};
}
