// The conformance table: every exported type of the library in the configurations it is built in.
// Each family adds its rows in a file of its own under tests/conformance/:
//
//     KT_CONFIGURATIONS(mixing) {
//         return {{"INLETMIXER", "two feeds", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {}}, ...};
//     }
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class EQL_Type;

namespace kt {

struct Configuration {
    std::string type;   // registered name
    std::string label;  // what the row varies
    std::vector<std::string> components;
    std::vector<std::pair<std::string, std::vector<std::string>>> connections;  // multiport, streams
    std::vector<std::pair<std::string, std::string>> values;                    // path below the object, value
    bool inStage = false;  // built as the submodel "USR" of a column-stage stand-in (kt::StageHolder)
    // A type of the host's base library or a model of the tests, which the library does not export:
    // the object is made by `make`, and when `member` is given the row's object is that sub-model
    // of the one made.
    EQL_Type* (*make)() = nullptr;
    std::string member{};
    // A type of the user's choice for an external of the object, by the external's name (a length
    // domain for "XDOMAIN"); every other external of a model type stands in with its declared type.
    std::vector<std::pair<std::string, std::string>> externals{};
    // Every external of the object, those of a value type too, gets the inspector's stand-in of its
    // declared type with that type's defaults (a submodel whose holder provides its settings).
    bool standIns = false;
    // One-key array stand-ins that the object addresses by names other than its components (the
    // gel-effect factors "GF" by reaction class): each holds the elements the object addresses.
    std::vector<std::string> namedStandIns{};
    // Options of the flowsheet's component list ("POLYMER", "SITES" ...), each the literal of a
    // string set ("A\"B\""), given before the object joins the flowsheet.
    std::vector<std::pair<std::string, std::string>> listOptions{};
    // Further component lists of the flowsheet by name (the lists a model names in its own
    // assignments, "Water" for a jacket), each with its components.
    std::vector<std::pair<std::string, std::vector<std::string>>> componentLists{};
    // Values of the object's externals (their stand-ins) given before the object's first assignments,
    // as its holder has its settings (a count that sizes the object).
    std::vector<std::pair<std::string, std::string>> given{};
    // Global structures beside the object (name, type), each a top-level object that runs its phases
    // before the object's; the object's references name them (a value "ZN" = "ZN1"), and a value whose
    // path starts with a structure's name is one of that structure's ("ZN1.NMON").
    std::vector<std::pair<std::string, std::string>> structures{};
};

// Every row of every family.
std::vector<Configuration> Configurations();

struct Built;  // support/library_fixture.h
// The row's object in a flowsheet of its own, connected and taken through the assignments and both
// equation passes with the row's values.
std::unique_ptr<Built> Build(const Configuration& c);

// The name of a row's test: the type, then each comma-separated part of the label in camel case,
// joined by underscores ("REACTORBASE" with "CSTR, Vapor-Liquid, pressure driven" gives
// "REACTORBASE_CSTR_VaporLiquid_PressureDriven"). Letters, digits and underscores only.
std::string TestName(const Configuration& c);

// How a row shows in a test's output: "REACTORBASE (CSTR, Vapor-Liquid, pressure driven)".
void PrintTo(const Configuration& c, std::ostream* os);

// The call-site id of each procedure call of a type, by the call's name ("EQL_Eqn70"); null for a
// type that calls no procedure (call_sites.cpp).
using CallSites = std::map<std::string, int>;
const CallSites* CallSitesOf(const std::string& type);

struct ConfigurationRows {
    explicit ConfigurationRows(std::function<std::vector<Configuration>()> rows);
};

}  // namespace kt

#define KT_CONFIGURATIONS(family) \
    static std::vector<kt::Configuration> kt_configurations_##family(); \
    static const kt::ConfigurationRows kt_rows_##family(&kt_configurations_##family); \
    static std::vector<kt::Configuration> kt_configurations_##family()
