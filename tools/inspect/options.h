// The inspector's command line.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace inspect {

// An option of a component list, held as the host's lists hold them: a set of names.
struct ComponentOption {
    std::string list;    // "Default", or a list given by --component-list, as given there
    std::string option;  // as the lists name it: "CHEMISTRY", "TRUE-COMP"
    std::vector<std::string> values;
};

// The options a component list holds that the models read.
extern const char* const kComponentListOptions[9];

struct Options {
    bool help = false;
    bool list = false;
    bool json = false;
    std::string type;     // empty: the built-in example
    std::string library;  // path of the library; empty: beside the program
    std::vector<std::string> components;
    std::vector<std::pair<std::string, std::vector<std::string>>> componentLists;  // name, components
    std::vector<std::pair<std::string, std::vector<std::string>>> connections;     // port, streams
    std::vector<ComponentOption> componentOptions;
    std::vector<std::pair<std::string, std::string>> externals;   // external, type of the user's choice (empty: its own)
    std::vector<std::pair<std::string, std::string>> structures;  // name, type of a global structure beside B1
    std::vector<std::pair<std::string, std::string>> values;      // path, value text
    std::optional<double> time;                                   // the simulation time of the residuals; 0 unless given
    std::string object;                                           // the one object to report; empty: every object of the tree
};

// Parses the arguments (without the program name). Throws std::runtime_error with one clear line.
Options ParseOptions(const std::vector<std::string>& args);
// Reads "PATH = VALUE" lines (blank lines and lines starting with # are skipped).
std::vector<std::pair<std::string, std::string>> ReadValuesFile(const std::string& file);
// Splits "A,B" into its non-empty, trimmed parts.
std::vector<std::string> SplitList(const std::string& text);

const char* Usage();

}  // namespace inspect
