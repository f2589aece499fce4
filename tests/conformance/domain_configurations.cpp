#include "conformance/configurations.h"

// The domains hold no equation: their rows record the node layout that the assignments make, for a
// method of each kind.
KT_CONFIGURATIONS(domain) {
    return {
        {"DOMAINREV", "defaults", {"A"}, {}, {}},
        {"DOMAINREV", "OCFE3", {"A"}, {}, {{"DISCRETIZATIONMETHOD", "OCFE3"}}},
        {"DOMAINREV", "OCFE3, second derivatives", {"A"}, {}, {{"DISCRETIZATIONMETHOD", "OCFE3"}, {"HIGHESTORDERDERIVATIVE", "2"}}},
        {"DOMAINREV", "CFD4, two sections", {"A"}, {}, {{"DISCRETIZATIONMETHOD", "CFD4"}, {"LENGTH", "2.0"}, {"NUMSECTIONS", "2"}}},
        {"LENGTHDOMAINREV", "defaults", {"A"}, {}, {}},
        {"LENGTHDOMAINREV", "OCFE3", {"A"}, {}, {{"DISCRETIZATIONMETHOD", "OCFE3"}}},
    };
}
