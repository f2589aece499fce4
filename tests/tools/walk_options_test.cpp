// Options are read before the walk, never inside it.
//
// The rule: a function that takes the walk (a parameter `Walk&`; the lambdas in its body are part of
// it) uses only the enumerations and fields its model's options were read into. Every source under
// models/ is scanned, and each of these inside such a body is reported as file:line:
//   - an option member named: a member whose rows in the member tables (`ROW(KIND, NAME, ...)`) give
//     it an option type, that is one of the host's option types (the LATHE51_OPTION_TYPES table) or
//     a type of models/ derived from kestrel::OptionType or kestrel::IntegerOptionType (a name that
//     some table gives another type, as "POLYMERPROP", a yes/no here and a logical there, is left
//     out: the scan does not know which model a source serves);
//   - an option text compared: a string literal that is a valid text of an option type (the host's
//     table, the models' kValid lists and OptionText tables), as an operand of == or != or as an
//     argument of a call whose name holds "Compare", "cmp" or "Choose".
// An option handed to a routine as its argument (`b.Argument(*m.HLDTYP)`) is the routine's input,
// not a reading; one handed whole to a fragment (a call whose first argument is the walk `w`) is
// checked where the fragment reads it, as far as the fragment names it as an option member. Comments, and the contents of string literals, are not code to the first rule. Read the options
// in the model's Options::Of (or the like) and hand the reading to the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace walk_options_test {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A source with its comments blanked and its literals' contents blanked (the quotes kept), the same
// length as the source, and its string literals by position.
struct Source {
    std::string code;
    std::vector<std::pair<std::size_t, std::string>> literals;  // the opening quote, the text as written
};

Source Strip(const std::string& text) {
    Source s{text, {}};
    std::string& c = s.code;
    for (std::size_t i = 0; i < c.size();) {
        if (c.compare(i, 2, "//") == 0) {
            while (i < c.size() && c[i] != '\n') c[i++] = ' ';
        } else if (c.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(c.find("*/", i + 2), c.size() - 2) + 2;
            for (; i < end; ++i)
                if (c[i] != '\n') c[i] = ' ';
        } else if (c[i] == '"' || (c[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(c[i - 1]))))) {
            const char quote = c[i];
            const std::size_t open = i++;
            while (i < c.size() && c[i] != quote && c[i] != '\n') {
                if (c[i] == '\\') c[i++] = ' ';
                if (i < c.size()) c[i++] = ' ';
            }
            if (quote == '"') s.literals.emplace_back(open, text.substr(open + 1, i - open - 1));
            ++i;
        } else {
            ++i;
        }
    }
    return s;
}

// The position of the bracket that closes the one at `open`, or npos.
std::size_t Closing(const std::string& c, std::size_t open) {
    const char o = c[open], cl = o == '(' ? ')' : '}';
    int depth = 0;
    for (std::size_t i = open; i < c.size(); ++i) {
        if (c[i] == o) ++depth;
        if (c[i] == cl && --depth == 0) return i;
    }
    return std::string::npos;
}

// The unclosed '(' before `at` within the same statement, or npos; braced lists and lambdas
// before `at` in the same call are passed over.
std::size_t Opening(const std::string& c, std::size_t at, std::size_t from = 0) {
    int depth = 0, braces = 0;
    for (std::size_t i = at; i-- > from;) {
        if (c[i] == '}') ++braces;
        if (c[i] == '{' && braces-- == 0) return std::string::npos;
        if (braces > 0) continue;
        if (c[i] == ')') ++depth;
        if (c[i] == '(' && depth-- == 0) return i;
        if (depth == 0 && c[i] == ';') return std::string::npos;
    }
    return std::string::npos;
}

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

// The name, in lower case, of the call whose arguments hold `at`; empty when none does.
std::string CalleeOf(const std::string& c, std::size_t at, std::size_t from) {
    const std::size_t call = Opening(c, at, from);
    if (call == std::string::npos) return "";
    std::size_t name = call;
    while (name > from && std::isspace(static_cast<unsigned char>(c[name - 1]))) --name;
    std::size_t start = name;
    while (start > from && IsWord(c[start - 1])) --start;
    return Lower(c.substr(start, name - start));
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

int LineOf(const std::string& c, std::size_t at) { return 1 + static_cast<int>(std::count(c.begin(), c.begin() + static_cast<long>(at), '\n')); }

// What counts as an option: the members of option type and the texts of the option types.
struct Options {
    std::set<std::string> members;
    std::set<std::string> texts;  // lower case
};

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
            std::size_t before = open, after = open + literal.size() + 2;
            while (before > first && std::isspace(static_cast<unsigned char>(c[before - 1]))) --before;
            while (after < last && std::isspace(static_cast<unsigned char>(c[after]))) ++after;
            bool compared = (before >= 2 && (c.compare(before - 2, 2, "==") == 0 || c.compare(before - 2, 2, "!=") == 0)) ||
                            c.compare(after, 2, "==") == 0 || c.compare(after, 2, "!=") == 0;
            if (const std::string callee = CalleeOf(c, open, first); !compared)
                compared = callee.find("compare") != std::string::npos || callee.find("cmp") != std::string::npos ||
                           callee.find("choose") != std::string::npos;
            if (compared)
                found.push_back(where + ":" + std::to_string(LineOf(c, open)) + ": option text \"" + literal + "\" compared in a walk");
        }
    }
    return found;
}

void AddTexts(const std::string& list, std::set<std::string>& texts) {
    std::size_t from = 0;
    for (std::size_t at = list.find("\\\""); at != std::string::npos; from = at + 2, at = list.find("\\\"", from))
        if (at > from) texts.insert(Lower(list.substr(from, at - from)));
}

// The option members and texts of the host's option table and of every source under models/.
Options OptionsOf(const fs::path& root, const std::vector<fs::path>& sources) {
    Options o;
    std::set<std::string> types;
    {
        std::istringstream host(Read(root / "host/Lathe51/include/Lathe51/Lathe51.h"));
        const std::regex row(R"re(X\((\w+),\s*"[^"]*",\s*(?:"((?:[^"\\]|\\.)*)")?)re");
        bool inTable = false;
        for (std::string line; std::getline(host, line);) {
            if (line.find("#define LATHE51_OPTION_TYPES") != std::string::npos) inTable = true;
            if (!inTable) continue;
            if (std::smatch m; std::regex_search(line, m, row)) types.insert(m[1]), AddTexts(m[2], o.texts);
            if (const auto q = line.find("  \""); q != std::string::npos) AddTexts(line.substr(q + 3), o.texts);  // a list on its own line
            if (line.empty() || line.back() != '\\') inTable = false;
        }
    }
    const std::regex optionType(R"re(class\s+(?:KESTREL_API\s+)?(\w+)\s*:\s*public\s+kestrel::(?:Integer)?OptionType<)re");
    const std::regex valid(R"re(kValid\s*=\s*"((?:[^"\\]|\\.)*)\")re");
    const std::regex table(R"re(\{\s*"([^"\\]*)"\s*,\s*[\w:]*::\w+\s*\})re");
    const std::regex member(R"re(ROW\(\s*(\w+)\s*,\s*(\w+)\s*,\s*([\w:]+)\s*(?:,\s*([\w:]+))?)re");
    const std::set<std::string> shaped = {"ARRAY", "RANGED", "NAMED", "PORT_ARRAY", "MAPPED_ARRAY", "MAPPED_RANGED", "VIRTUAL_RANGED", "RANGED2"};
    std::vector<std::pair<std::string, std::string>> rows;  // name, type
    for (const auto& path : sources) {
        const std::string text = Read(path);
        for (std::sregex_iterator m(text.begin(), text.end(), optionType), e; m != e; ++m) types.insert((*m)[1]);
        for (std::sregex_iterator m(text.begin(), text.end(), valid), e; m != e; ++m) AddTexts((*m)[1], o.texts);
        for (std::sregex_iterator m(text.begin(), text.end(), table), e; m != e; ++m) o.texts.insert(Lower((*m)[1]));
        for (std::sregex_iterator m(text.begin(), text.end(), member), e; m != e; ++m)
            rows.emplace_back((*m)[2], shaped.count((*m)[1]) != 0 ? (*m)[4] : (*m)[3]);
    }
    std::set<std::string> otherwise;  // names that some table gives a type that is no option
    for (const auto& [name, type] : rows)
        if (types.count(type) != 0)
            o.members.insert(name);
        else if (type.rfind("EQL_", 0) == 0 && type != "EQL_STRINGPARAMETER")  // not a shared block's type parameter; a
            otherwise.insert(name);  // plain string parameter may hold an option another table types (an external's)
    for (const auto& name : otherwise) o.members.erase(name);
    return o;
}

std::vector<fs::path> ModelSources(const fs::path& root) {
    std::vector<fs::path> sources;
    for (const auto& e : fs::recursive_directory_iterator(root / "models"))
        if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp")) sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    return sources;
}

TEST(WalkOptions, NoModelReadsOrComparesAnOptionInsideItsWalk) {
    const fs::path root = KESTREL_SOURCE_DIR;
    const auto sources = ModelSources(root);
    const Options options = OptionsOf(root, sources);
    ASSERT_GT(options.members.count("VALIDPHASES"), 0U) << "the member tables were not read";
    ASSERT_GT(options.texts.count("solid-only"), 0U) << "the option texts were not read";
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
