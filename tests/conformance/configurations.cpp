/*
 * Collects the configuration tables of the conformance tests and turns a single row into a built
 * and run object. Tables register a function at static start-up; Configurations calls them all and
 * sorts the result, Build makes the object of one row, and TestName and PrintTo give the row its
 * names.
 */
#include "conformance/configurations.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <tuple>

#include "support/library_fixture.h"
#include "support/stage_holder.h"

namespace kt {

namespace {
// A local static is constructed on first use, so a table registering from another source's static
// initialiser finds a live vector.
std::vector<std::function<std::vector<Configuration>()>>& Families() {
    static std::vector<std::function<std::vector<Configuration>()>> families;
    return families;
}
}  // namespace

ConfigurationRows::ConfigurationRows(std::function<std::vector<Configuration>()> rows) { Families().push_back(std::move(rows)); }

// The rows by type and label: the tables register themselves in whatever order the test sources'
// static objects start (which the build's batching decides), and a record of every row compares
// only in an order of its own.
std::vector<Configuration> Configurations() {
    std::vector<Configuration> all;
    for (const auto& family : Families())
        for (auto& row : family()) all.push_back(std::move(row));
    // Rows equal in both type and label keep their registration order, which is not fixed, so a
    // label should be unique within its type.
    std::stable_sort(all.begin(), all.end(),
                     [](const Configuration& a, const Configuration& b) { return std::tie(a.type, a.label) < std::tie(b.type, b.label); });
    return all;
}

std::unique_ptr<Built> Build(const Configuration& c) {
    std::unique_ptr<Built> b;
    if (c.inStage)
        b = std::make_unique<Built>(new StageHolder, "USR", c.components);
    else if (c.make != nullptr)
        b = std::make_unique<Built>(c.make(), c.member, c.components);
    else {
        std::vector<inspect::ExternalChoice> externals;
        for (const auto& [external, type] : c.externals) externals.push_back({external, type});
        b = std::make_unique<Built>(c.type, c.components, externals, c.standIns ? Built::StandIns::Every : Built::StandIns::ModelTyped,
                                    c.namedStandIns);
    }
    // The values are handed to Run last, after the structures, component lists, connections and
    // given values are in place.
    for (const auto& [name, type] : c.structures) b->Structure(name, type);
    for (const auto& [option, literal] : c.listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [name, components] : c.componentLists) b->fs.SetComponents(components, name);
    for (const auto& [port, streams] : c.connections) b->Connect(port, streams);
    b->Given(c.given);
    b->Run(c.values);
    return b;
}

// For example, CONDENSER with "film, LMTD, mole, tube side" gives
// CONDENSER_Film_LMTD_Mole_TubeSide. Labels that differ only in punctuation can end up with the
// same name.
std::string TestName(const Configuration& c) {
    std::string name = c.type;
    bool partStarts = true, wordStarts = true;
    for (char ch : c.label) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == ',') {
            partStarts = wordStarts = true;
        } else if (!std::isalnum(u)) {
            wordStarts = true;
        } else {
            // The underscore waits for the next letter or digit, so the space after a comma adds
            // no second one and a trailing comma adds none.
            if (partStarts && !name.empty()) name += '_';
            name += wordStarts ? static_cast<char>(std::toupper(u)) : ch;
            partStarts = wordStarts = false;
        }
    }
    return name;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Configuration.
void PrintTo(const Configuration& c, std::ostream* os) { *os << c.type << " (" << c.label << ")"; }

}  // namespace kt
