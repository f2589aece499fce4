// What the scans of the models' sources share: a source with its comments and literals blanked,
// brackets matched, the call around a position, and the options (their members and texts) that the
// member tables and option types declare.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace source_scan {

namespace fs = std::filesystem;

inline std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

inline bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A source with its comments blanked and its literals' contents blanked (the quotes kept), the same
// length as the source, and its string literals by position.
struct Source {
    std::string code;
    std::vector<std::pair<std::size_t, std::string>> literals;  // the opening quote, the text as written
};

inline Source Strip(const std::string& text) {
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
inline std::size_t Closing(const std::string& c, std::size_t open) {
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
inline std::size_t Opening(const std::string& c, std::size_t at, std::size_t from = 0) {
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

// The name, in lower case, of the call whose arguments hold `at`; empty when none does.
inline std::string CalleeOf(const std::string& c, std::size_t at, std::size_t from) {
    const std::size_t call = Opening(c, at, from);
    if (call == std::string::npos) return "";
    std::size_t name = call;
    while (name > from && std::isspace(static_cast<unsigned char>(c[name - 1]))) --name;
    std::size_t start = name;
    while (start > from && IsWord(c[start - 1])) --start;
    return Lower(c.substr(start, name - start));
}

inline int LineOf(const std::string& c, std::size_t at) {
    return 1 + static_cast<int>(std::count(c.begin(), c.begin() + static_cast<long>(at), '\n'));
}

// What counts as an option: the members of option type and the texts of the option types.
struct Options {
    std::set<std::string> members;
    std::set<std::string> texts;  // lower case
};

inline void AddTexts(const std::string& list, std::set<std::string>& texts) {
    std::size_t from = 0;
    for (std::size_t at = list.find("\\\""); at != std::string::npos; from = at + 2, at = list.find("\\\"", from))
        if (at > from) texts.insert(Lower(list.substr(from, at - from)));
}

// The option members and texts of the host's option table and of every source under models/.
inline Options OptionsOf(const fs::path& root, const std::vector<fs::path>& sources) {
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
    // An option type is a class derived from kestrel::OptionType or a row of frame/model/option_type.h
    // (KESTREL_OPTION_TYPE(NAME, DEFAULT, VALID) ...); its valid list is its kValid or the row's VALID.
    const std::regex optionType(
        R"re(class\s+(?:KESTREL_API\s+)?(\w+)\s*:\s*public\s+kestrel::(?:Integer)?OptionType<|KESTREL_(?:INTEGER_|LOGICAL_)?OPTION_TYPE(?:_TEXTS|_TEXTS_OF)?\(\s*(\w+))re");
    const std::regex valid(
        R"re(kValid\s*=\s*"((?:[^"\\]|\\.)*)"|KESTREL_(?:INTEGER_)?OPTION_TYPE\(\s*\w+\s*,\s*(?:"(?:[^"\\]|\\.)*"|[^,"]*)\s*,\s*"((?:[^"\\]|\\.)*)")re");
    const std::regex table(R"re(\{\s*"([^"\\]*)"\s*,\s*[\w:]*::\w+\s*\})re");
    const std::regex member(R"re(ROW\(\s*(\w+)\s*,\s*(\w+)\s*,\s*([\w:]+)\s*(?:,\s*([\w:]+))?)re");
    const std::set<std::string> shaped = {"ARRAY",        "RANGED",        "NAMED",          "PORT_ARRAY",
                                          "MAPPED_ARRAY", "MAPPED_RANGED", "VIRTUAL_RANGED", "RANGED2"};
    // An option whose valid list the assignments give it, as a set literal in its VALID() assignment
    // or in the assignment of the set whose contents it takes (the open lists of the PVC reactor).
    const std::regex setLiteral(R"re(EQL_StrSetValue\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\))re");
    const std::regex validList(R"re(\.VALID\(\)\s*,\s*(?:EQL_StrSetValue\(|m\.(\w+)\.Contents\(\)))re");
    const std::regex setAssigned(R"re(assign\(\s*m\.(\w+)\s*,\s*EQL_StrSetValue\()re");
    const auto literalTexts = [&](const std::string& text, std::size_t at) {
        std::smatch m;
        const std::string rest = text.substr(at);
        if (!std::regex_search(rest, m, setLiteral) || m.position() != 0) return;
        const std::regex part(R"re("((?:[^"\\]|\\.)*)")re");
        std::string joined;
        const std::string parts = m[1];
        for (std::sregex_iterator p(parts.begin(), parts.end(), part), e; p != e; ++p) joined += (*p)[1];
        AddTexts(joined, o.texts);
    };
    std::vector<std::pair<std::string, std::string>> rows;  // name, type
    for (const auto& path : sources) {
        const std::string text = Read(path);
        std::set<std::string> validSets;
        for (std::sregex_iterator m(text.begin(), text.end(), validList), e; m != e; ++m) {
            if ((*m)[1].matched)
                validSets.insert((*m)[1]);
            else
                literalTexts(text, static_cast<std::size_t>(m->position() + m->length()) - std::string("EQL_StrSetValue(").size());
        }
        for (std::sregex_iterator m(text.begin(), text.end(), setAssigned), e; m != e; ++m)
            if (validSets.count((*m)[1]) != 0)
                literalTexts(text, static_cast<std::size_t>(m->position() + m->length()) - std::string("EQL_StrSetValue(").size());
        for (std::sregex_iterator m(text.begin(), text.end(), optionType), e; m != e; ++m)
            types.insert((*m)[1].matched ? (*m)[1] : (*m)[2]);
        for (std::sregex_iterator m(text.begin(), text.end(), valid), e; m != e; ++m)
            AddTexts((*m)[1].matched ? (*m)[1] : (*m)[2], o.texts);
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

inline std::vector<fs::path> ModelSources(const fs::path& root) {
    std::vector<fs::path> sources;
    for (const auto& e : fs::recursive_directory_iterator(root / "models"))
        if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp")) sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    return sources;
}

// Whether the string literal whose opening quote is at `open` (its text `length` long) is compared:
// an operand of == or != or an argument of a call whose name holds "Compare", "cmp", "Choose" or
// "Holds", within `from` to `to`.
inline bool Compared(const std::string& c, std::size_t open, std::size_t length, std::size_t from, std::size_t to) {
    std::size_t before = open, after = open + length + 2;
    while (before > from && std::isspace(static_cast<unsigned char>(c[before - 1]))) --before;
    while (after < to && std::isspace(static_cast<unsigned char>(c[after]))) ++after;
    if ((before >= 2 && (c.compare(before - 2, 2, "==") == 0 || c.compare(before - 2, 2, "!=") == 0)) || c.compare(after, 2, "==") == 0 ||
        c.compare(after, 2, "!=") == 0)
        return true;
    const std::string callee = CalleeOf(c, open, from);
    return callee.find("compare") != std::string::npos || callee.find("cmp") != std::string::npos ||
           callee.find("choose") != std::string::npos || callee.find("holds") != std::string::npos;
}

}  // namespace source_scan
