#include "conformance/configurations.h"

// The distribution holds no equation yet: its rows record the sizes its assignments give its arrays
// over a domain stand-in, with each derivative order and the integrals.
KT_CONFIGURATIONS(distribution) {
    return {
        {"DISTRIBUTION1DREV", "defaults", {"A"}, {}, {}},
        {"DISTRIBUTION1DREV", "second derivatives", {"A"}, {}, {{"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}}},
        {"DISTRIBUTION1DREV", "integrals", {"A"}, {}, {{"INTEGRALS", "{idx}"}}},
        {"DISTRIBUTION1DREV", "no derivative", {"A"}, {}, {{"HIGHESTORDERXDERIVATIVE", "0"}}},
        {.type = "DISTRIBUTION1DREV",
         .label = "length domain, OCFE3, second derivatives",
         .components = {"A"},
         .connections = {},
         .values = {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE3"}, {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}},
         .externals = {{"XDOMAIN", "LENGTHDOMAINREV"}}},
    };
}
