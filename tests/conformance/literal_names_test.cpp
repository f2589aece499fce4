// Every name a type gives an equation or a conditional, and every statement number its assignment
// passes tag a value with, is written out where it is made, so that grepping a name or a number
// finds the line: in the type's own sources (its files under models/, named after it, and those of
// the types it derives from), at the equation itself or at the call of the fragment that makes it;
// or in a block of its family's parts/ (of models/common/, across families) that several types make
// alike, written once there. Such a part is read with a type's sources when they include it
// ("models/<family>/parts/..." or "models/common/...", directly or through other parts) and its head
// comment names one of the type's files (stagezuk_equations.cpp).
//
// A name is found as a string literal in code. One that is an element of a braced list without a
// field name ({"EQL_Eqn1", "EQL_Eqn2"}), or one of several names handed to one call as separate
// arguments, is passed by position and does not count: a fragment takes its names as named fields
// ({.flow = "EQL_Eqn1", .z = "EQL_Eqn2"}). A statement number is found as an integer literal in code.
// Names and numbers that a table row never makes are not asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "conformance/configurations.h"
#include "support/exported_types.h"
#include "support/library_fixture.h"

namespace literal_names_test {

namespace fs = std::filesystem;

// The library types whose equations are partly made by a type they derive from.
const std::map<std::string, std::vector<std::string>> kBases = {
    {"REACTORBASE", {"INLETMIXERFWD"}},
    {"REACTORBASE2", {"INLETMIXERFWD"}},
    {"BRAXOLCOOLER", {"INLETMIXERFWD"}},
    {"LENGTHDOMAINREV", {"DOMAINREV"}},
};

// The library types whose names and statements are all made by a base of the base library (the
// distributed coolant's profile types): that base's source, under host/, is read with theirs.
const std::map<std::string, std::string> kHostBases = {
    {"EQL_VXLEN_ZVENNA_COOLANT1", "host/Keel51/src/domain.cpp"}, {"EQL_VSECTION", "host/Keel51/src/domain.cpp"},
    {"EQL_VP_ZVENNA_COOLANT1", "host/Keel51/src/domain.cpp"},    {"EQL_VH_ZVENNA_COOLANT1", "host/Keel51/src/domain.cpp"},
    {"EQL_VFH_ZVENNA_COOLANT1", "host/Keel51/src/domain.cpp"},   {"EQL_VFC_ZVENNA_COOLANT1", "host/Keel51/src/domain.cpp"},
};

// Types whose sources do not yet write every name and number where it is made. Empty when the check
// holds for every type.
const std::set<std::string> kPending = {};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A source as the check reads it: comments blanked out; string literals kept with their positions.
struct Source {
    std::string path;
    std::string code;  // comments replaced by spaces
};

Source Parse(std::string path, std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {  // skip a literal
            const char q = s[i];
            for (++i; i < s.size() && s[i] != q; ++i)
                if (s[i] == '\\') ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i) s[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (; i < stop; ++i)
                if (s[i] != '\n') s[i] = ' ';
            --i;
        }
    }
    return {std::move(path), std::move(s)};
}

Source Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(file.string(), text.str());
}

// True when `text` holds a file name of the type whose lower-case name is `stem`: the stem after a
// character that is no letter, digit or '_', and followed by '.' or '_' (stage.h, stage_equations.cpp;
// not stagezuk.h).
bool NamesFileOf(const std::string& text, const std::string& stem) {
    for (size_t at = text.find(stem); at != std::string::npos; at = text.find(stem, at + 1)) {
        const auto before = at > 0 ? static_cast<unsigned char>(text[at - 1]) : ' ';
        const char after = at + stem.size() < text.size() ? text[at + stem.size()] : ' ';
        if (!std::isalnum(before) && before != '_' && (after == '.' || after == '_')) return true;
    }
    return false;
}

// The comment a file opens with, in lower case.
std::string HeadComment(const fs::path& file) {
    std::ifstream in(file);
    std::string head, line;
    while (std::getline(in, line) && line.rfind("//", 0) == 0) head += line + "\n";
    return Lower(head);
}

// The family parts that `source` includes ("models/<family>/parts/..." or "models/common/..."), and
// the parts those include, each read once: those whose head comment names a file of one of `stems`
// go into `out`.
void AddParts(const Source& source, const std::vector<std::string>& stems, std::set<fs::path>& seen, std::vector<Source>& out) {
    const std::string include = "#include \"models/";
    for (size_t at = source.code.find(include); at != std::string::npos; at = source.code.find(include, at + 1)) {
        const size_t start = at + include.size() - 7;
        const std::string path = source.code.substr(start, source.code.find('"', start) - start);
        const size_t family = path.find('/', 7);
        if (family == std::string::npos) continue;
        const bool shared = path.compare(family, 7, "/parts/") == 0 || path.compare(0, family, "models/common") == 0;
        if (!shared) continue;
        const fs::path file = fs::path(KESTREL_SOURCE_DIR) / path;
        if (!seen.insert(file).second || !fs::is_regular_file(file)) continue;
        const Source part = Read(file);
        const std::string head = HeadComment(file);
        if (std::any_of(stems.begin(), stems.end(), [&](const std::string& stem) { return NamesFileOf(head, stem); })) out.push_back(part);
        AddParts(part, stems, seen, out);
    }
}

// The type's own sources: files of a family's folder (models/<family>/, not its parts/) whose name
// is the type's in lower case, followed by '.' or '_' (stage.h, stage_equations.cpp; not stagezuk.h);
// then the parts they include that name one of those files.
std::vector<Source> SourcesOf(const std::string& type) {
    std::vector<std::string> stems{Lower(type)};
    if (auto it = kBases.find(type); it != kBases.end())
        for (const auto& base : it->second) stems.push_back(Lower(base));
    std::vector<Source> out;
    if (auto it = kHostBases.find(type); it != kHostBases.end()) out.push_back(Read(fs::path(KESTREL_SOURCE_DIR) / it->second));
    for (const auto& stem : stems)
        for (const auto& family : fs::directory_iterator(fs::path(KESTREL_SOURCE_DIR) / "models"))
            for (const auto& entry : fs::directory_iterator(family.path())) {
                if (!entry.is_regular_file() || family.path().filename() == "common") continue;
                const std::string name = entry.path().filename().string();
                if (name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 &&
                    (name[stem.size()] == '.' || name[stem.size()] == '_'))
                    out.push_back(Read(entry.path()));
            }
    std::set<fs::path> seen;
    std::vector<Source> parts;
    for (const auto& s : out) AddParts(s, stems, seen, parts);
    out.insert(out.end(), parts.begin(), parts.end());
    return out;
}

// The position of the bracket that encloses `at`, or npos at the top level.
size_t Enclosing(const std::string& code, size_t at) {
    int depth = 0;
    for (size_t i = at; i-- > 0;) {
        const char c = code[i];
        if (c == '"') {  // skip back over a literal
            while (i > 0 && !(code[i - 1] == '"' && (i < 2 || code[i - 2] != '\\'))) --i;
            if (i > 0) --i;
            continue;
        }
        if (c == ')' || c == '}' || c == ']') ++depth;
        if (c == '(' || c == '{' || c == '[') {
            if (depth == 0) return i;
            --depth;
        }
    }
    return std::string::npos;
}

// The closing bracket of the group opened at `open`.
size_t Closing(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            for (++i; i < code.size() && code[i] != '"'; ++i)
                if (code[i] == '\\') ++i;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']')
            if (--depth == 0) return i;
    }
    return code.size();
}

// How many of the arguments of the call group opened at `open` hold a name literal of their own.
int ArgumentsWithNames(const std::string& code, size_t open, const std::set<std::string>& names) {
    const size_t close = Closing(code, open);
    int withName = 0;
    bool current = false;
    int depth = 0;
    for (size_t i = open + 1; i < close; ++i) {
        const char c = code[i];
        if (c == '"') {
            const size_t start = i + 1;
            for (++i; i < close && code[i] != '"'; ++i)
                if (code[i] == '\\') ++i;
            if (depth == 0 && names.count(code.substr(start, i - start))) current = true;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            withName += current;
            current = false;
        }
    }
    return withName + current;
}

// True when `name` stands in `s` as a literal where it is made: not an element of a positional list.
bool WrittenOut(const Source& s, const std::string& name, const std::set<std::string>& allNames) {
    const std::string quoted = "\"" + name + "\"";
    for (size_t at = s.code.find(quoted); at != std::string::npos; at = s.code.find(quoted, at + 1)) {
        const size_t open = Enclosing(s.code, at);
        if (open == std::string::npos) return true;
        size_t before = at;
        while (before > 0 && std::isspace(static_cast<unsigned char>(s.code[before - 1]))) --before;
        const char prev = before > 0 ? s.code[before - 1] : ' ';
        if (prev == '=') return true;  // a named field, or a variable
        if (s.code[open] == '(' && ArgumentsWithNames(s.code, open, allNames) <= 1) return true;
    }
    return false;
}

bool HasInteger(const Source& s, int number) {
    const std::string n = std::to_string(number);
    const std::string& c = s.code;
    for (size_t at = c.find(n); at != std::string::npos; at = c.find(n, at + 1)) {
        const auto before = at > 0 ? static_cast<unsigned char>(c[at - 1]) : ' ';
        const auto after = at + n.size() < c.size() ? static_cast<unsigned char>(c[at + n.size()]) : ' ';
        if (std::isalnum(before) || before == '_' || before == '.' || before == '"') continue;
        if (std::isalnum(after) || after == '_' || after == '.' || after == '"') continue;
        return true;
    }
    return false;
}

// "Model STAGE\tV8.0" -> "STAGE".
std::string TypeOf(EQL_ModelType& m) {
    std::string d = m.EQL_DefaultDESCRIPTION() ? m.EQL_DefaultDESCRIPTION() : "";
    if (d.rfind("Model ", 0) != 0) return "";
    d = d.substr(6);
    return d.substr(0, d.find('\t'));
}

struct Made {
    std::map<std::string, std::set<std::string>> names;  // type -> names of equations and conditionals
    std::map<std::string, std::set<int>> statements;     // type -> statement numbers
};

struct Heard {
    std::vector<std::pair<unsigned, int>> statements;  // source, statement
};

void Listen(void* context, const EQL_VarParamProp&, const EQL_Value& value, EQL_AssignStatus) {
    if (value.Source() != eqx::kUserSource) static_cast<Heard*>(context)->statements.emplace_back(value.Source(), value.Statement());
}

// What every row makes, by type.
const Made& AllMade() {
    static const Made made = [] {
        Made out;
        for (const auto& row : kt::Configurations()) {
            Heard heard;
            eqx::SetAssignmentListener(&Listen, &heard);
            std::unique_ptr<kt::Built> b;
            try {
                b = kt::Build(row);
            } catch (const std::exception&) {
                eqx::SetAssignmentListener(nullptr, nullptr);
                continue;  // the conformance table reports it
            }
            eqx::SetAssignmentListener(nullptr, nullptr);
            std::map<unsigned, std::string> typeOf;
            for (EQL_ModelType* m : b->fs.ModelObjects()) {
                const std::string type = TypeOf(*m);
                typeOf[m->Serial()] = type;
                eqx::EquationSet set(*m);
                for (const auto& e : set.Equations()) out.names[type].insert(e.name.substr(0, e.name.find('[')));
                for (const auto& k : set.Conditionals()) out.names[type].insert(k.name);
            }
            for (const auto& [source, statement] : heard.statements)
                if (auto it = typeOf.find(source); it != typeOf.end()) out.statements[it->second].insert(statement);
        }
        return out;
    }();
    return made;
}

class LiteralNames : public ::testing::TestWithParam<std::string> {};

TEST_P(LiteralNames, EveryNameAndStatementIsWrittenWhereItIsMade) {
    ASSERT_EQ(kt::LibraryTypes().error, "");
    const std::string type = GetParam();
    const auto sources = SourcesOf(type);
    ASSERT_FALSE(sources.empty()) << "no sources named after " << type << " under models/";
    const Made& made = AllMade();
    std::vector<std::string> missing;
    std::set<std::string> names;
    if (auto it = made.names.find(type); it != made.names.end()) names = it->second;
    for (const auto& name : names)
        if (std::none_of(sources.begin(), sources.end(), [&](const Source& s) { return WrittenOut(s, name, names); }))
            missing.push_back("\"" + name + "\"");
    if (auto it = made.statements.find(type); it != made.statements.end())
        for (int n : it->second)
            if (std::none_of(sources.begin(), sources.end(), [&](const Source& s) { return HasInteger(s, n); }))
                missing.push_back("statement " + std::to_string(n));
    // KESTREL_LITERAL_NAMES=all checks the pending types too (while writing them out).
    const char* all = std::getenv("KESTREL_LITERAL_NAMES");
    if (kPending.count(type) && !(all != nullptr && std::string(all) == "all")) {
        if (missing.empty()) ADD_FAILURE() << type << " writes everything out now: take it off the pending list";
        return;
    }
    std::string list;
    for (const auto& m : missing) list += " " + m;
    EXPECT_TRUE(missing.empty()) << type << ": not written out where made:" << list;
}

INSTANTIATE_TEST_SUITE_P(Types, LiteralNames, ::testing::ValuesIn(kt::LibraryTypes().types),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The reading itself: a positional list is no place where a name is made; a named field, a call's
// one name and a variable are.
TEST(LiteralNamesReading, PositionalListsDoNotCount) {
    const std::set<std::string> names{"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn5", "EQL_Eqn6"};
    const Source s = Parse("probe",
                           "void F(Walk& w) {\n"
                           "    w.Equation(\"EQL_Eqn1\", X, Y);\n"
                           "    Fragment(w, {.flow = \"EQL_Eqn2\", .z = \"EQL_Eqn3\"});\n"
                           "    Fragment(w, {\"EQL_Eqn4\", \"EQL_Eqn5\"});\n"
                           "    Pair(w, \"EQL_Eqn6\", \"EQL_Eqn7\");\n"
                           "    w.Equation(\"EQL_Eqn\" + std::to_string(8), X);\n"
                           "}\n");
    EXPECT_TRUE(WrittenOut(s, "EQL_Eqn1", names));
    EXPECT_TRUE(WrittenOut(s, "EQL_Eqn2", names));
    EXPECT_TRUE(WrittenOut(s, "EQL_Eqn3", names));
    EXPECT_FALSE(WrittenOut(s, "EQL_Eqn4", names));
    EXPECT_FALSE(WrittenOut(s, "EQL_Eqn5", names));
    EXPECT_FALSE(WrittenOut(s, "EQL_Eqn6", std::set<std::string>{"EQL_Eqn6", "EQL_Eqn7"}));
    EXPECT_FALSE(WrittenOut(s, "EQL_Eqn8", names));
    EXPECT_FALSE(HasInteger(Parse("probe", "assign(X, 1.5, first + 2);  // 17\n"), 17));
    EXPECT_TRUE(HasInteger(Parse("probe", "assign(X, 1.5, 17);\n"), 17));
}

// A part counts for the types whose files its head comment names, and for no type it merely mentions.
TEST(LiteralNamesReading, PartsCountForTheTypesTheyName) {
    const std::string head =
        Lower("// What the petroleum-column stage (stagezuk_equations.cpp) and its reboiler (ReboilerZuk.cpp) share\n");
    EXPECT_TRUE(NamesFileOf(head, "stagezuk"));
    EXPECT_TRUE(NamesFileOf(head, "reboilerzuk"));
    EXPECT_FALSE(NamesFileOf(head, "stage"));  // "stage (" and "stagezuk_" name no file of the stage
    EXPECT_FALSE(NamesFileOf(head, "zuk"));
    EXPECT_FALSE(NamesFileOf(head, "condenserzuk"));
}

}  // namespace literal_names_test
