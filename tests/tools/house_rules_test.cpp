// The house rules that the compiler does not check, over every source under models/, each finding
// reported as file:line:
//   - a call-site id (an integer literal of nine digits) anywhere but in its named constant,
//     `constexpr int kName = N;`, declared beside the call that passes it (a list table's row,
//     ROW(KIND, N, TERM), numbers a list member, not a call);
//   - a thin WithElement1 wrapper: a function or lambda whose body is one WithElement1 (or
//     WithElement1At) call that passes on an array or a description it is handed, or a description
//     that only calls one it is handed;
//   - `default:` in a switch over an enumeration (a switch whose cases name enumerators, `case
//     E::X:`), where a new enumerator should be a compile error;
//   - a positional binding: a braced list of three or more member operands (`k.K_CI`, `*m.MONSET`)
//     without designators (an array's elements stand by their places and are left);
//   - a name field given as nullptr (`.entropy = nullptr`);
//   - an option's text compared outside the options' own reading: a valid text of an option type
//     (tools/source_scan.h) as an operand of == or != or as an argument of a call whose name holds
//     "Compare", "cmp", "Choose" or "Holds"; an option is read through its type's table
//     (kestrel::Choose), or, in the options' own reading (the body of a function named Of), tested
//     against one text of an open list through Holds.
// Comments and the contents of string literals are not code to these rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/source_scan.h"

namespace house_rules_test {

using namespace source_scan;

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// The position of the bracket that closes the one at `open` ('(', '[' or '{'), or npos.
std::size_t Matching(const std::string& c, std::size_t open) {
    const char o = c[open], cl = o == '(' ? ')' : o == '[' ? ']' : '}';
    int depth = 0;
    for (std::size_t i = open; i < c.size(); ++i) {
        if (c[i] == o) ++depth;
        if (c[i] == cl && --depth == 0) return i;
    }
    return std::string::npos;
}

// The parts of `c` from `first` to `last` between the commas outside any bracket.
std::vector<std::string> TopLevel(const std::string& c, std::size_t first, std::size_t last) {
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t from = first;
    for (std::size_t i = first; i < last; ++i) {
        if (c[i] == '(' || c[i] == '[' || c[i] == '{') ++depth;
        if (c[i] == ')' || c[i] == ']' || c[i] == '}') --depth;
        if (depth == 0 && c[i] == ',') parts.push_back(Trim(c.substr(from, i - from))), from = i + 1;
    }
    if (const std::string rest = Trim(c.substr(from, last - from)); !rest.empty() || !parts.empty()) parts.push_back(rest);
    return parts;
}

std::size_t SkipSpace(const std::string& c, std::size_t i) {
    while (i < c.size() && std::isspace(static_cast<unsigned char>(c[i]))) ++i;
    return i;
}
std::size_t SkipSpaceBack(const std::string& c, std::size_t i) {  // the position after the last non-space before i
    while (i > 0 && std::isspace(static_cast<unsigned char>(c[i - 1]))) --i;
    return i;
}

// The word that ends at `end`.
std::string WordBefore(const std::string& c, std::size_t end) {
    std::size_t start = end;
    while (start > 0 && IsWord(c[start - 1])) --start;
    return c.substr(start, end - start);
}

struct Finding {
    int line;
    std::string what;
};

// ---- call-site ids ----

void CallSiteIds(const std::string& c, std::vector<Finding>& found) {
    static const std::regex named(R"re((?:^|[;{}])\s*(?:(?:static|inline)\s+)*constexpr\s+int\s+(?:k\w+\s*=\s*\d+\s*,\s*)*k\w+\s*=\s*$)re");
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(c[i])) || (i > 0 && (IsWord(c[i - 1]) || c[i - 1] == '.'))) continue;
        std::size_t end = i;
        while (end < c.size() && std::isdigit(static_cast<unsigned char>(c[end]))) ++end;
        const bool integer = end >= c.size() || (!IsWord(c[end]) && c[end] != '.');
        if (integer && end - i == 9) {
            std::size_t start = i;
            while (start > 0 && std::string_view(";{}").find(c[start - 1]) == std::string_view::npos) --start;
            if (start > 0) --start;
            const bool constant = std::regex_search(c.substr(start, i - start), named);
            if (!constant && CalleeOf(c, i, 0) != "row")
                found.push_back({LineOf(c, i), "call-site id " + c.substr(i, 9) + " outside its named constant"});
        }
        i = end;
    }
}

// ---- thin WithElement1 wrappers ----

// The names of the parameters in the list from `open` to `close` (its parentheses).
std::set<std::string> ParameterNames(const std::string& c, std::size_t open, std::size_t close) {
    std::set<std::string> names;
    for (std::string p : TopLevel(c, open + 1, close)) {
        if (const std::size_t eq = p.find('='); eq != std::string::npos) p = Trim(p.substr(0, eq));
        const std::string name = WordBefore(p, p.size());
        if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))) names.insert(name);
    }
    return names;
}

// The parameter list of the function or lambda whose body opens at `brace`, as its parentheses;
// npos when the brace opens no function body (a control statement's block, a braced list).
std::pair<std::size_t, std::size_t> ParametersOf(const std::string& c, std::size_t brace) {
    static const std::set<std::string> control = {"if", "for", "while", "switch", "catch"};
    const auto none = std::make_pair(std::string::npos, std::string::npos);
    std::size_t at = SkipSpaceBack(c, brace);
    // specifiers and a trailing return type between the parameters and the body
    for (bool more = true; more && at > 0;) {
        more = false;
        const std::string word = WordBefore(c, at);
        if (word == "const" || word == "mutable" || word == "noexcept" || word == "override") {
            at = SkipSpaceBack(c, at - word.size());
            more = true;
        } else if (const std::size_t arrow = c.rfind("->", at); arrow != std::string::npos && SkipSpaceBack(c, arrow) > 0 &&
                                                                c[SkipSpaceBack(c, arrow) - 1] == ')' &&
                                                                c.find_first_of("(){};", arrow) >= at) {
            at = SkipSpaceBack(c, arrow);
            more = true;
        }
    }
    if (at == 0 || c[at - 1] != ')') return none;
    const std::size_t close = at - 1;
    int depth = 0;
    std::size_t open = close;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (c[i] == ')') ++depth;
        if (c[i] == '(' && --depth == 0) {
            open = i;
            break;
        }
    }
    if (c[open] != '(' || control.count(WordBefore(c, SkipSpaceBack(c, open))) != 0) return none;
    return {open, close};
}

void ThinWrappers(const std::string& c, std::vector<Finding>& found) {
    static const std::regex forwarding(R"re(^\[[^\]]*\]\s*(?:\([^)]*\))?\s*\{\s*(\w+)\s*\([^;]*\)\s*;\s*\}$)re");
    for (std::size_t at = c.find("WithElement1"); at != std::string::npos; at = c.find("WithElement1", at + 1)) {
        std::size_t name = at + 12;
        if (c.compare(name, 2, "At") == 0) name += 2;
        if ((at > 0 && IsWord(c[at - 1])) || IsWord(c[name])) continue;
        const std::size_t open = SkipSpace(c, name);
        if (open >= c.size() || c[open] != '(') continue;
        std::size_t start = at;
        if (start >= 9 && c.compare(start - 9, 9, "kestrel::") == 0) start -= 9;
        const std::size_t brace = SkipSpaceBack(c, start);
        if (brace == 0 || c[brace - 1] != '{') continue;  // not the first statement of a block
        const std::size_t close = Matching(c, open);
        if (close == std::string::npos) continue;
        const std::size_t semicolon = SkipSpace(c, close + 1);
        if (semicolon >= c.size() || c[semicolon] != ';') continue;
        const std::size_t end = SkipSpace(c, semicolon + 1);
        if (end >= c.size() || c[end] != '}' || Matching(c, brace - 1) != end) continue;  // not the only statement
        const auto [params, paramsEnd] = ParametersOf(c, brace - 1);
        if (params == std::string::npos) continue;
        const std::set<std::string> names = ParameterNames(c, params, paramsEnd);
        const std::vector<std::string> args = TopLevel(c, open + 1, close);
        if (args.empty()) continue;
        bool thin = names.count(args.front()) != 0 || names.count(args.back()) != 0;
        if (std::smatch m; !thin && std::regex_match(args.back(), m, forwarding)) thin = names.count(m[1]) != 0;
        if (thin) found.push_back({LineOf(c, brace - 1), "a thin WithElement1 wrapper: call WithElement1 where the array is named"});
    }
}

// ---- default: in a switch over an enumeration ----

void EnumerationDefaults(const std::string& c, std::vector<Finding>& found) {
    for (std::size_t at = c.find("switch"); at != std::string::npos; at = c.find("switch", at + 6)) {
        if ((at > 0 && IsWord(c[at - 1])) || IsWord(c[at + 6])) continue;
        const std::size_t open = SkipSpace(c, at + 6);
        if (open >= c.size() || c[open] != '(') continue;
        const std::size_t close = Matching(c, open);
        if (close == std::string::npos) continue;
        const std::size_t body = SkipSpace(c, close + 1);
        if (body >= c.size() || c[body] != '{') continue;
        const std::size_t end = Matching(c, body);
        if (end == std::string::npos) continue;
        bool enumerators = false;
        std::size_t fallback = std::string::npos;
        int depth = 0;
        for (std::size_t i = body + 1; i < end; ++i) {
            if (c[i] == '{') ++depth;
            if (c[i] == '}') --depth;
            if (depth != 0 || !IsWord(c[i]) || IsWord(c[i - 1])) continue;
            std::size_t word = i;
            while (IsWord(c[word])) ++word;
            const std::string w = c.substr(i, word - i);
            if (w == "case") {
                std::size_t colon = word;
                while (colon < end && !(c[colon] == ':' && c[colon + 1] != ':' && c[colon - 1] != ':')) ++colon;
                if (c.substr(word, colon - word).find("::") != std::string::npos) enumerators = true;
            } else if (w == "default") {
                const std::size_t colon = SkipSpace(c, word);
                if (c[colon] == ':' && c[colon + 1] != ':') fallback = i;
            }
            i = word - 1;
        }
        if (enumerators && fallback != std::string::npos)
            found.push_back({LineOf(c, fallback), "default: in a switch over an enumeration: name every enumerator"});
    }
}

// ---- positional bindings and nullptr name fields ----

// Whether the list at `open` gives an array's elements, which stand by their places: `T a[N] = {`.
bool ArrayInitializer(const std::string& c, std::size_t open) {
    std::size_t at = SkipSpaceBack(c, open);
    if (at > 0 && c[at - 1] == '=') at = SkipSpaceBack(c, at - 1);
    return at > 0 && c[at - 1] == ']';
}

void BracedLists(const std::string& c, std::vector<Finding>& found) {
    static const std::regex member(R"re(^\*?\s*[A-Za-z_]\w*(?:\s*(?:\.|->)\s*[A-Za-z_]\w*)+$)re");
    static const std::regex nullName(R"re(^\.\s*\w+\s*=\s*nullptr$)re");
    for (std::size_t open = c.find('{'); open != std::string::npos; open = c.find('{', open + 1)) {
        const std::size_t close = Matching(c, open);
        if (close == std::string::npos) continue;
        if (ArrayInitializer(c, open)) continue;
        const std::vector<std::string> parts = TopLevel(c, open + 1, close);
        if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.find(';') != std::string::npos; })) continue;
        int members = 0;
        bool designated = false;
        for (const auto& p : parts) {
            designated = designated || (!p.empty() && p[0] == '.');
            members += std::regex_match(p, member) ? 1 : 0;
            if (std::regex_match(p, nullName))
                found.push_back({LineOf(c, open + c.substr(open).find(p)), "a name field given as nullptr: leave the field out"});
        }
        if (!designated && members >= 3)
            found.push_back({LineOf(c, open), "a positional binding of " + std::to_string(members) + " members: designate each field"});
    }
}

// ---- option texts compared ----

// The bodies (first and last brace) of the functions named Of: a model's reading of its options.
std::vector<std::pair<std::size_t, std::size_t>> OptionReadings(const std::string& c) {
    std::vector<std::pair<std::size_t, std::size_t>> bodies;
    static const std::regex of(R"re(\bOf\s*\()re");
    for (std::sregex_iterator m(c.begin(), c.end(), of), e; m != e; ++m) {
        const std::size_t open = static_cast<std::size_t>(m->position()) + static_cast<std::size_t>(m->length()) - 1;
        const std::size_t close = Matching(c, open);
        if (close == std::string::npos) continue;
        std::size_t body = close + 1;
        while (body < c.size() && (std::isspace(static_cast<unsigned char>(c[body])) || IsWord(c[body]))) ++body;  // const, noexcept
        if (body >= c.size() || c[body] != '{') continue;
        const std::size_t end = Matching(c, body);
        if (end != std::string::npos) bodies.emplace_back(body, end);
    }
    return bodies;
}

void OptionTexts(const Source& s, const Options& options, std::vector<Finding>& found) {
    const auto readings = OptionReadings(s.code);
    for (const auto& [open, literal] : s.literals) {
        if (options.texts.count(Lower(literal)) == 0 || !Compared(s.code, open, literal.size(), 0, s.code.size())) continue;
        // Within the options' own reading, an option of an open list is tested against one text by Holds.
        const bool reading =
            std::any_of(readings.begin(), readings.end(), [open](const auto& r) { return open > r.first && open < r.second; });
        if (reading && CalleeOf(s.code, open, 0) == "holds") continue;
        found.push_back({LineOf(s.code, open), "option text \"" + literal + "\" compared: read the option through its type's table"});
    }
}

std::vector<Finding> Findings(const std::string& text, const Options& options) {
    const Source s = Strip(text);
    std::vector<Finding> found;
    CallSiteIds(s.code, found);
    ThinWrappers(s.code, found);
    EnumerationDefaults(s.code, found);
    BracedLists(s.code, found);
    OptionTexts(s, options, found);
    std::sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return found;
}

TEST(HouseRules, EveryModelSourceKeepsTheHouseRules) {
    const fs::path root = KESTREL_SOURCE_DIR;
    const auto sources = ModelSources(root);
    const Options options = OptionsOf(root, sources);
    ASSERT_GT(options.texts.count("vapor-liquid"), 0U) << "the option texts were not read";
    for (const char* text : {"custom", "instantaneous"})  // through a set the valid list takes, and given in it
        ASSERT_GT(options.texts.count(text), 0U) << text << ": the valid lists the assignments give were not read";
    std::string report;
    for (const auto& path : sources)
        for (const auto& f : Findings(Read(path), options))
            report += fs::relative(path, root).string() + ":" + std::to_string(f.line) + ": " + f.what + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// The scan itself, on small sources: each shape it must report, on its line, and the forms it must
// leave.
TEST(HouseRules, TheScanFindsEachShapeAndLeavesTheHouseForms) {
    const Options options{{}, {"vapor-liquid", "yes"}};
    const struct {
        const char* label;
        const char* source;
        std::vector<int> lines;  // of the findings
    } cases[] = {
        {"an id at the call", "void F(Walk& w) {\n  w.Call<P>(\"EQL_Eqn5\", 148409816, 0, [&](auto& b) {}, 0);\n}\n", {2}},
        {"an id in a designated field", "void F(Walk& w) {\n  Mix(w, {.split = \"EQL_Eqn4\",\n    .splitSite = 148409816});\n}\n", {3}},
        {"an id passed to a fragment", "void F(Walk& w) {\n  Cp(w, \"VapHeatCapConP\", 148410136, 1, T);\n}\n", {2}},
        {"ids as named constants and list rows",
         "constexpr int kSplitSite = 148409816;\nvoid F(Walk& w) {\n  constexpr int kA = 147377360, kB = 147377552;\n  "
         "Mix(w, {.splitSite = kSplitSite});\n}\n#define L(ROW) \\\n  ROW(SUM, 145481328, FeedFlow)\nconst double x = 1.234567891e-3, "
         "y = 0.3333333333333333;\n",
         {}},
        {"a wrapper handed the array",
         "template <class A>\nvoid On(A& array, EQL_INTEGERSET& set, bool s, const auto& links) {\n  kestrel::WithElement1(array, set, s, "
         "[&](auto& f) "
         "{ links(f); });\n}\n",
         {2}},
        {"a lambda handed the description",
         "void F(Walk& w, M& m) {\n  const auto method = [&](auto&& links) {\n    WithElement1(m.F, m.F_SET1, [&](H& h) { links(h); });\n  "
         "};\n}\n",
         {2}},
        {"a wrapper of an element at a key",
         "void On(Walk& w, A& array, S& set, int j) { WithElement1At(array, set, j, [&](auto& f) { G(w, f); }); }\n",
         {1}},
        {"WithElement1 where the array is named",
         "void Links(Walk& w, M& m, const O& o) {\n  WithElement1(m.PVAP, m.PVAP_SET1, o.Vapour(), [&](P& p) {\n    Tie tie(w, p, m);\n  "
         "});\n}\n"
         "void G(Walk& w, M& m, bool b) {\n  if (b) {\n    WithElement1(m.A, m.A_SET1, [&](auto& f) { H(w, f); });\n  }\n}\n",
         {}},
        {"default: over an enumeration",
         "void F(Walk& w, const O& o) {\n  switch (o.phases) {\n    case Phases::VaporLiquid: G(w); break;\n    default: break;\n  }\n}\n",
         {4}},
        {"default: over integers, every enumerator named",
         "void F(Walk& w, int n, const O& o) {\n  switch (n) {\n    case 1: G(w); break;\n    default: break;\n  }\n  switch (o.flow) {\n  "
         "  "
         "case FlowMethod::Diener: {\n      switch (n) { case 2: break; default: break; }\n    } break;\n    case FlowMethod::Other: "
         "break;\n  }\n}\n",
         {}},
        {"positional bindings",
         "void F(Walk& w, M& m) {\n  G(w, ActivationArrays{k.K_CI, fr.K0_CI, fr.AE_CI});\n  return {m.P1, *m.MONSET, m.LFE1, 2.0};\n}\n",
         {2, 3}},
        {"designated, short and plain lists, arrays",
         "void F(Walk& w, M& m) {\n  G(w, {.k = k.K_CI, .k0 = fr.K0_CI, .ae = fr.AE_CI});\n  H({m.A, m.B});\n  I({1, 2, 3}, {\"a\", x, "
         "y});\n"
         "  const char* const names[3] = {n.backupA, n.backupB, n.backupC};\n  V* v[]{s.A, s.B, s.C};\n}\n",
         {}},
        {"an array of positional bindings",
         "void F(M& s) {\n  const struct { V& v; P& p; int n; } rows[] = {{s.INTV, s.NINT, st.intv},\n    {s.REALV, s.NREAL, "
         "st.realv}};\n}\n",
         {2, 3}},
        {"nullptr name fields",
         "void F(Walk& w) {\n  G(w, {.fraction = \"EQL_Eqn28\",\n        .weight = nullptr, .entropy = nullptr});\n  p.next = "
         "nullptr;\n}\n",
         {3, 3}},
        {"option texts compared",
         "bool F(M& m) {\n  if (m.X.String() == \"Vapor-Liquid\") return true;\n  return CompareCI(m.Y, \"Yes\") == 0;\n}\n",
         {2, 3}},
        {"option texts held outside the options' reading, and compared within it",
         "void A(const Assignments& assign, M& m) {\n  if (kestrel::pvc::Holds(m.INITYPE(i), \"Yes\")) assign(m.K, 1, 4);\n}\n"
         "struct O {\n  bool custom;\n  static O Of(M& m) {\n    return {.custom = Holds(m.X, \"Yes\"), .b = ZQValue::CompareCI(m.Y, "
         "\"Yes\") == 0};\n  }\n};\n",
         {2, 7}},
        {"option texts held in the options' reading",
         "struct O {\n  bool a;\n  static O Of(M& m) {\n    std::vector<I> is;\n    for (const char* i : Each(m.S)) is.push_back({.c = "
         "Holds(m.T(i), \"Yes\")});\n    return {.a = Holds(m.X, \"Vapor-Liquid\")};\n  }\n};\n",
         {}},
        {"option texts assigned, tabled and in comments",
         "void A(const Assignments& assign, M& m) {\n  assign(m.POLYMERPROP, \"Yes\", 15);  // == \"Yes\"\n}\nconstexpr OptionText<Y> "
         "kTexts[] = {{\"Yes\", "
         "Y::Yes}};\n",
         {}},
    };
    for (const auto& c : cases) {
        std::vector<int> lines;
        for (const auto& f : Findings(c.source, options)) lines.push_back(f.line);
        EXPECT_EQ(lines, c.lines) << c.label << "\n" << c.source;
    }
}

}  // namespace house_rules_test
