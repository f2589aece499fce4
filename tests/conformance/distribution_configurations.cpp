#include "conformance/configurations.h"

// The distribution over a domain stand-in: the sizes its assignments give its arrays with each
// derivative order and the integrals, and the equations of each of the domain's ten methods with
// first derivatives alone and, over two sections, with second derivatives and the integrals; the
// upwind methods also without smoothing, and collocation with the variable's own order held at 1.
KT_CONFIGURATIONS(distribution) {
    std::vector<kt::Configuration> rows = {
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
    const std::vector<std::pair<std::string, std::string>> full = {
        {"XDOMAIN.NUMSECTIONS", "2"}, {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"INTEGRALS", "{idx}"}};
    for (const char* method : {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"}) {
        const std::pair<std::string, std::string> chosen = {"XDOMAIN.DISCRETIZATIONMETHOD", method};
        auto with = [&](std::vector<std::pair<std::string, std::string>> values) {
            values.insert(values.begin(), chosen);
            return values;
        };
        const std::string m = method;
        if (m != "BFD1") rows.push_back({"DISTRIBUTION1DREV", m, {"A"}, {}, with({})});  // the defaults' method has its row
        rows.push_back({"DISTRIBUTION1DREV", m + ", two sections, second derivatives, integrals", {"A"}, {}, with(full)});
        if (m == "BFD1" || m == "BFD2" || m == "UBFD4") {
            auto unsmoothed = full;
            unsmoothed.emplace_back("XDOMAIN.USESMOOTHING", "No");
            rows.push_back(
                {"DISTRIBUTION1DREV", m + ", no smoothing, two sections, second derivatives, integrals", {"A"}, {}, with(unsmoothed)});
        }
        if (m.rfind("OCFE", 0) == 0) {
            auto own = full;
            own.emplace_back("HIGHESTORDERXDERIVATIVE", "1");
            rows.push_back({"DISTRIBUTION1DREV", m + ", two sections, own order 1, integrals", {"A"}, {}, with(own)});
        }
    }
    return rows;
}
