// Options are read before the walk, never inside it.
//
// The rule: a function that takes the walk (a parameter `Walk&`; the lambdas in its body are part of
// it) uses only the enumerations and fields its model's options were read into. Every source under
// models/ is scanned, and each of these inside such a body is reported as file:line:
//   - an option member named: a member whose rows in the member tables (`ROW(KIND, NAME, ...)`) give
//     it an option type, that is one of the host's option types (the LATHE51_OPTION_TYPES table) or
//     a type of models/ derived from kestrel::OptionType or kestrel::IntegerOptionType, as a class or
//     a row of frame/model/option_type.h (a name that some table gives another type, as
//     "POLYMERPROP", a yes/no here and a logical there, is left out: the scan does not know which
//     model a source serves);
//   - an option text compared: a string literal that is a valid text of an option type (the host's
//     table, the models' valid lists, those their assignments give and OptionText tables), as an
//     operand of == or != or as an argument of a call whose name holds "Compare", "cmp", "Choose" or
//     "Holds".
// An option handed to a routine as its argument (`b.Argument(*m.HLDTYP)`) is the routine's input,
// not a reading; one handed whole to a fragment (a call whose first argument is the walk `w`) is
// checked where the fragment reads it, as far as the fragment names it as an option member. Comments, and the contents of string literals, are not code to the first rule. Read the options
// in the model's Options::Of (or the like) and hand the reading to the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/source_scan.h"

namespace walk_options_test {

using namespace source_scan;

// The bodies (first and last brace) of the functions and lambdas with a `Walk&` parameter, the
// outermost of nested ones only.
std::vector<std::pair<std::size_t, std::size_t>> WalkBodies(const std::string& c) {
    std::vector<std::pair<std::size_t, std::size_t>> bodies;
    for (std::size_t at = c.find("Walk"); at != std::string::npos; at = c.find("Walk", at + 4)) {
        if ((at > 0 && IsWord(c[at - 1])) || (at + 4 < c.size() && IsWord(c[at + 4]))) continue;
        std::size_t amp = at + 4;
        while (amp < c.size() && std::isspace(static_cast<unsigned char>(c[amp]))) ++amp;
        if (amp >= c.size() || c[amp] != '&') continue;
        const std::size_t open = Opening(c, at);
        if (open == std::string::npos) continue;
        const std::size_t close = Closing(c, open);
        if (close == std::string::npos) continue;
        std::size_t i = close + 1;
        while (i < c.size() && std::string_view("{};(),=").find(c[i]) == std::string_view::npos) ++i;
        if (i >= c.size() || c[i] != '{') continue;
        const std::size_t end = Closing(c, i);
        if (end == std::string::npos) continue;
        if (!bodies.empty() && i <= bodies.back().second) continue;  // a lambda of the body before
        bodies.emplace_back(i, end);
    }
    return bodies;
}

// Whether the word from `at` to `end` is a whole argument, as it stands or through a view or a link
// (`h.LMTDFLOWDIR`, `*m.HLDTYP`), of a call whose first argument is the walk `w`.
bool HandedToFragment(const std::string& c, std::size_t at, std::size_t end, std::size_t from) {
    const std::size_t call = Opening(c, at, from);
    if (call == std::string::npos) return false;
    std::size_t first = call + 1;
    while (std::isspace(static_cast<unsigned char>(c[first]))) ++first;
    if (c[first] != 'w' || IsWord(c[first + 1])) return false;
    std::size_t before = at;
    while (before > call && (IsWord(c[before - 1]) || c[before - 1] == '.' || c[before - 1] == '*')) --before;
    while (before > call && std::isspace(static_cast<unsigned char>(c[before - 1]))) --before;
    std::size_t after = end;
    while (std::isspace(static_cast<unsigned char>(c[after]))) ++after;
    return (c[before - 1] == ',' || c[before - 1] == '(') && (c[after] == ',' || c[after] == ')');
}

// Every option reading and option text comparison in the walks of `text`, as "where:line: what".
std::vector<std::string> Findings(const std::string& where, const std::string& text, const Options& options) {
    std::vector<std::string> found;
    const Source s = Strip(text);
    const std::string& c = s.code;
    for (const auto& [first, last] : WalkBodies(c)) {
        for (std::size_t i = first; i < last; ++i) {
            if (!IsWord(c[i]) || IsWord(c[i - 1])) continue;
            std::size_t end = i;
            while (IsWord(c[end])) ++end;
            const std::string word = c.substr(i, end - i);
            if (options.members.count(word) != 0 && CalleeOf(c, i, first) != "argument" && !HandedToFragment(c, i, end, first))
                found.push_back(where + ":" + std::to_string(LineOf(c, i)) + ": option " + word + " read in a walk");
            i = end;
        }
        for (const auto& [open, literal] : s.literals) {
            if (open < first || open > last || options.texts.count(Lower(literal)) == 0) continue;
            if (Compared(c, open, literal.size(), first, last))
                found.push_back(where + ":" + std::to_string(LineOf(c, open)) + ": option text \"" + literal + "\" compared in a walk");
        }
    }
    return found;
}

TEST(WalkOptions, NoModelReadsOrComparesAnOptionInsideItsWalk) {
    const fs::path root = KESTREL_SOURCE_DIR;
    const auto sources = ModelSources(root);
    const Options options = OptionsOf(root, sources);
    ASSERT_GT(options.members.count("VALIDPHASES"), 0U) << "the member tables were not read";
    ASSERT_GT(options.texts.count("solid-only"), 0U) << "the option texts were not read";
    for (const char* member : {"DESTVAPTYPE", "NRTY", "DISCHARGEAREACALC"})  // of a string, an integer and a logical row
        ASSERT_GT(options.members.count(member), 0U) << member << ": the option-type rows were not read";
    ASSERT_GT(options.texts.count("quasi with gas constant"), 0U) << "the valid lists of the option-type rows were not read";
    std::string report;
    for (const auto& path : sources)
        for (const auto& f : Findings(fs::relative(path, root).string(), Read(path), options)) report += f + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// The scan itself, on small sources: what it must report and what it must leave.
TEST(WalkOptions, TheScanFindsReadingsAndComparisonsInWalksOnly) {
    const Options options{{"VALIDPHASES", "HTOPT"}, {"solid-only", "thermal"}};
    const struct {
        const char* source;
        std::vector<int> lines;  // of the findings
    } cases[] = {
        {"void M::Equations(kestrel::expr::Walk& w) {\n  if (ChoosePhases(VALIDPHASES) == P::A) w.Group(1);\n}\n", {2}},
        {"void Block(Walk& w, M& m) {\n  auto f = [&](Walk& w) {\n    if (ZQValue::CompareCI(x, \"Solid-Only\") == 0) {}\n  };\n}\n", {3}},
        {"void Block(Walk& w, M& m) {\n  if (m.heat == \"Thermal\") {}\n  w.If(\"Thermal\", m.HTOPT);\n}\n", {2, 3}},
        {"static Options Of(M& m) { return {.phases = ChoosePhases(m.VALIDPHASES)}; }\nvoid F(Walk& w);\n", {}},
        {"void F(Walk& w, const Options& o) {\n  // VALIDPHASES read before\n  w.Equation(\"VALIDPHASES\", o.x, 0.0);\n}\n", {}},
        {"void F(Walk& w, M& m) {\n  w.Call(\"EQL_Eqn9\", 1, [&](auto& b) { b.Argument(*m.HTOPT); });\n  G(w, 3, h.HTOPT);\n}\n", {}},
        {"void F(Walk& w, M& m) {\n  G(w, Choose(m.HTOPT));\n  G(x, m.HTOPT);\n}\n", {2, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int> lines;
        for (const auto& f : Findings("m.cpp", c.source, options)) lines.push_back(std::stoi(f.substr(f.find(':') + 1)));
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.lines) << c.source;
    }
}

}  // namespace walk_options_test
