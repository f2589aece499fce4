/*
 * Turns the command line into an Options record, throwing std::runtime_error with a one-line
 * message on bad input. ParseOptions passes over the arguments once; each branch hands its text to
 * a small splitter that trims it, checks its shape and puts the option's name in front of its
 * message. Values from --set and from values files go into the same vector in the order they are
 * met, so their relative order is kept. Checks that need the whole command line, such as matching
 * an option to its component list, run after the loop. The parser keeps its state in locals, so
 * one call does not affect the next.
 */
#include "options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "text.h"

namespace inspect {

// CHEMISTRY and TRUE-COMP: the chemistry and the true-component approach; POLYMER, SEGMENTS, CATALYST,
// SITES, POLY-ATT and CATA-ATT: the polymer and catalyst configuration; KBASE: the concentration basis
// of the user kinetics.
const char* const kComponentListOptions[9] = {"CHEMISTRY", "TRUE-COMP", "POLYMER",  "SEGMENTS", "CATALYST",
                                              "SITES",     "POLY-ATT",  "CATA-ATT", "KBASE"};

namespace {
// A text the user gave, refused unless it is UTF-8 (the JSON report can hold nothing else).
const std::string& RequireUtf8(const std::string& text, const std::string& where) {
    // The same string comes back by reference, so the check can wrap an expression in place. The
    // result lives only as long as the caller's string; keeping one taken from a temporary would
    // leave it dangling.
    if (!IsUtf8(text)) throw std::runtime_error(where + ": \"" + Shown(text) + "\" is not UTF-8 text");
    return text;
}

// Blanks, tabs, CR and LF count as white space, so a line ending in CR LF loses its CR here. A
// text of nothing else gives an empty string: both searches then return npos, which must not reach
// substr.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    size_t b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// How an option's value is written, in the words of the usage: the whole ("NAME=TYPE") and what
// stands before the "=".
struct Form {
    // Split places this word after "expected" and the next one after "no": with kNameType, "=T"
    // given to --structure is refused as: --structure: no name in "=T".
    const char* written;
    const char* left;
};
constexpr Form kPathValue{"PATH=VALUE", "property path"};
constexpr Form kNameType{"NAME=TYPE", "name"};
constexpr Form kPortStreams{"PORT=S1,S2", "port"};
constexpr Form kListOption{"[LIST.]OPTION=A,B", "option"};
constexpr Form kNamedList{"NAME=A,B", "name"};

// "LEFT=RIGHT" of `form`, both sides trimmed, the left one not empty; the right one may be.
std::pair<std::string, std::string> Split(const std::string& text, const std::string& where, const Form& form) {
    // The first '=' divides the text and later ones stay in the right side: "P=a=b" gives "P" and
    // "a=b".
    const size_t eq = text.find('=');
    if (eq == std::string::npos) throw std::runtime_error(where + ": expected " + form.written + ", got \"" + text + "\"");
    std::string left = Trim(text.substr(0, eq));
    if (left.empty()) throw std::runtime_error(where + ": no " + form.left + " in \"" + text + "\"");
    return {left, Trim(text.substr(eq + 1))};
}

// "PATH=VALUE", as --set and a values file take it: a path and a value.
std::pair<std::string, std::string> SplitAssignment(const std::string& text, const std::string& where) {
    auto assignment = Split(text, where, kPathValue);
    // Split lets an empty right side through because "OPTION=" and "PORT=" get messages of their
    // own; an assignment has to refuse it here.
    if (assignment.second.empty()) throw std::runtime_error(where + ": no value for " + assignment.first);
    return assignment;
}

// "NAME=A,B": a name and at least one part.
std::pair<std::string, std::vector<std::string>> SplitNamedList(const std::string& text, const std::string& option, const char* what) {
    const auto [name, list] = Split(text, option, kNamedList);
    // The test is on the parts, not on the text: "N=," has a right side but yields no parts and is
    // refused, while "N=A,,B" yields A and B.
    auto parts = SplitList(list);
    if (parts.empty()) throw std::runtime_error(option + " " + name + ": no " + what);
    return {name, parts};
}

// Compares names without regard to case, byte by byte. The sizes must be compared first, since
// std::equal reads as many characters of b as a has.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // toupper is defined only for values of unsigned char and EOF; a byte of a UTF-8
               // sequence can be negative as a plain char, hence the casts.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// "[LIST.]OPTION=A,B" (or "={A,B}", "={}" for no names): an option of the default list or of a named one.
ComponentOption ReadComponentOption(const std::string& text) {
    const std::string where = "--component-option";
    auto [name, value] = Split(text, where, kListOption);
    ComponentOption o;
    // The first dot divides list from option: "NC1.KBASE=A" gives list NC1 and option KBASE, while
    // "KBASE=A" belongs to the default list. The two checks below refuse ".KBASE" and "NC1.".
    const size_t dot = name.find('.');
    o.list = dot == std::string::npos ? "Default" : Trim(name.substr(0, dot));
    const std::string option = dot == std::string::npos ? name : Trim(name.substr(dot + 1));
    if (o.list.empty()) throw std::runtime_error(where + " " + name + ": no list name before the dot");
    if (option.empty()) throw std::runtime_error(where + " " + name + ": no option after the dot");
    if (SameName(o.list, "Default")) o.list = "Default";
    // The table's own spelling is stored, so "kbase" becomes "KBASE". ParseOptions relies on this
    // when it compares option names with == to find one given twice.
    for (const char* known : kComponentListOptions)
        if (SameName(option, known)) o.option = known;
    if (o.option.empty()) {
        std::string names;
        for (const char* known : kComponentListOptions) names += (names.empty() ? "" : ", ") + std::string(known);
        throw std::runtime_error(where + " " + name + ": a component list has no option " + option + " (it has " + names + ")");
    }
    // The size test comes first because front and back may not be called on an empty string. "{}"
    // counts as braced with nothing inside, which is how an empty set is told apart from a
    // forgotten value. "A,B}" is not braced; its last name keeps the brace and is refused below.
    const bool braced = value.size() >= 2 && value.front() == '{' && value.back() == '}';
    o.values = SplitList(braced ? value.substr(1, value.size() - 2) : value);
    if (o.values.empty() && !braced) throw std::runtime_error(where + " " + name + ": no value (write {} for none)");
    // Braces stand around the whole list or nowhere: one among the names would stay in a name.
    for (const auto& v : o.values)
        if (v.find_first_of("{}") != std::string::npos)
            throw std::runtime_error(where + " " + name + ": \"" + value + "\" holds a brace " +
                                     (braced ? "inside its braces" : "among its names") + ": the names are written as " + name +
                                     "=A,B or " + name + "={A,B} ({} for none)");
    return o;
}

// strtod must consume the whole trimmed text: "1.5" passes, "1.5x" stops at the x and is refused.
// "inf", "nan" and an overflowing "1e999" parse but fail the finite test. The empty text is tested
// first in the condition below, because `end` is still null then.
double ReadTime(const std::string& text) {
    const std::string t = Trim(text);
    char* end = nullptr;
    const double v = t.empty() ? 0.0 : std::strtod(t.c_str(), &end);
    // A number too small for a double is taken as the nearest one (0), as the host takes values.
    if (t.empty() || *end != '\0' || !std::isfinite(v)) throw std::runtime_error("--time: \"" + text + "\" is not a finite number");
    return v;
}
}  // namespace

// Cuts at commas, trims each part and drops the empty ones, so " A, ,B," gives A and B. Order and
// duplicates are kept, and a text without names gives an empty vector, which callers must judge
// for themselves.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes text.size() because after a trailing comma `start` equals the size;
    // substr accepts that position and returns an empty part, which is dropped, and the missing
    // comma then ends the loop.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string part = Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!part.empty()) out.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> ReadValuesFile(const std::string& file) {
    // A set of a hundred thousand elements fits in one line.
    constexpr size_t kMaxValuesLine = size_t{1} << 20;
    struct stat info {};
    // A file that cannot be found is told so where it is opened.
    if (stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        throw std::runtime_error("cannot read values file " + file + ": it is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read values file " + file + ": " + std::strerror(errno));
    std::vector<std::pair<std::string, std::string>> out;
    std::string line;
    // Counts the lines read to their end, so number + 1 is the line in progress and the one named
    // in messages. Blank and comment lines count too.
    int number = 0;
    // Lines are read a character at a time up to the longest a values file may hold, so that a file
    // with no end of line (a device, a binary file) is refused without being read whole.
    while (true) {
        line.clear();
        char c = '\0';
        bool any = false;
        const std::string where = file + ":" + std::to_string(number + 1);
        while (in.get(c) && c != '\n') {
            any = true;
            if (c == '\0') throw std::runtime_error(where + ": a NUL byte in the line");
            // The test stands before the append, so a line of exactly kMaxValuesLine bytes is
            // still accepted and the next byte is refused.
            if (line.size() == kMaxValuesLine)
                throw std::runtime_error(where + ": the line is longer than " + std::to_string(kMaxValuesLine) +
                                         " bytes, the most one line of a values file may hold");
            line += c;
        }
        // A last line without a newline sets end-of-file but has `any` true, so it is still
        // handled; the next round reads nothing and stops here. An empty line also has `any`
        // false, yet the stream is still good after its newline, so reading goes on.
        if (in.bad() || (!any && !in)) break;
        ++number;
        // Checked before comments are skipped, so a comment line has to be UTF-8 as well.
        RequireUtf8(line, where);
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        out.push_back(SplitAssignment(t, where));
    }
    // A complete read leaves the loop with end-of-file set and bad clear; other endings mean that
    // the entries gathered so far are only part of the file, so they are not returned.
    if (in.bad() || !in.eof())
        throw std::runtime_error("cannot read values file " + file + ": reading line " + std::to_string(number + 1) + " failed");
    return out;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    // The first option that describes the object to build: without a type it has nothing to describe.
    std::string describing;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = RequireUtf8(args[i], "argument " + std::to_string(i + 1));
        // Takes the following argument as the value and moves `i` past it. `a` still refers to the
        // option itself, so messages name the option. The value is not tested for a leading '-',
        // which lets "--time -5" through.
        auto next = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
            return RequireUtf8(args[++i], a);
        };
        // Only the first such option is remembered, for the message after the loop. --time and
        // --object are not among them and can go with the built-in example.
        if ((a == "--components" || a == "--component-list" || a == "--component-option" || a == "--connect" || a == "--set" ||
             a == "--values" || a == "--external" || a == "--structure") &&
            describing.empty())
            describing = a;
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--library") {
            o.library = next();
        } else if (a == "--components") {
            // A second --components replaces the first, whereas the options below that name a
            // list, an external or a structure refuse a repeated name.
            o.components = SplitList(next());
            if (o.components.empty()) throw std::runtime_error("--components needs at least one component");
        } else if (a == "--component-list") {
            auto list = SplitNamedList(next(), a, "component names");
            // "Default" is reserved in any letter case, since ReadComponentOption turns it into
            // the default list; a named list so called could not be addressed.
            if (SameName(list.first, "Default"))
                throw std::runtime_error("--component-list " + list.first + ": the default list is given by --components");
            for (const auto& [name, components] : o.componentLists)
                if (SameName(name, list.first)) throw std::runtime_error("--component-list " + list.first + ": the list is given twice");
            o.componentLists.push_back(std::move(list));
        } else if (a == "--component-option") {
            ComponentOption option = ReadComponentOption(next());
            for (const auto& given : o.componentOptions)
                if (SameName(given.list, option.list) && given.option == option.option)
                    throw std::runtime_error("--component-option " + option.list + "." + option.option + ": the option is given twice");
            o.componentOptions.push_back(std::move(option));
        } else if (a == "--external") {
            const std::string& text = next();
            // Without an '=' the whole text is the name and the type stays empty, which stands for
            // the external's own type. With one, Split has refused an empty name already, so the
            // later test for an empty name serves the plain form.
            std::pair<std::string, std::string> choice{Trim(text), ""};
            if (text.find('=') != std::string::npos) {
                choice = Split(text, a, kNameType);
                if (choice.second.empty()) throw std::runtime_error("--external " + choice.first + ": no type after the '='");
            }
            if (choice.first.empty()) throw std::runtime_error("--external needs the name of an external");
            for (const auto& given : o.externals)
                if (SameName(given.first, choice.first))
                    throw std::runtime_error("--external " + choice.first + ": the external is given twice");
            o.externals.push_back(std::move(choice));
        } else if (a == "--structure") {
            auto structure = Split(next(), a, kNameType);
            if (structure.second.empty()) throw std::runtime_error("--structure " + structure.first + ": no type");
            for (const auto& given : o.structures)
                if (SameName(given.first, structure.first))
                    throw std::runtime_error("--structure " + structure.first + ": the structure is given twice");
            // The object built is called B1, so a structure of that name, in either case, would
            // make paths beginning with it ambiguous.
            if (SameName(structure.first, "B1")) throw std::runtime_error("--structure " + structure.first + ": B1 is the object built");
            o.structures.push_back(std::move(structure));
        } else if (a == "--connect") {
            auto [port, streams] = Split(next(), a, kPortStreams);
            auto names = SplitList(streams);
            if (names.empty()) throw std::runtime_error("--connect " + port + ": no stream names");
            o.connections.emplace_back(port, names);
        } else if (a == "--time") {
            o.time = ReadTime(next());
        } else if (a == "--object") {
            o.object = next();
            if (o.object.find_first_not_of(" \t") == std::string::npos) throw std::runtime_error("--object needs a path");
        } else if (a == "--set") {
            o.values.push_back(SplitAssignment(next(), "--set"));
        } else if (a == "--values") {
            // The file is read at this point of the command line, so with --set X=1 --values F
            // --set X=2 the entries of F stand between the two assignments.
            for (auto& v : ReadValuesFile(next())) o.values.push_back(v);
        } else if (!a.empty() && a[0] == '-') {
            // Values have been consumed by next(), so an argument that reaches this point with a
            // leading '-' was meant as an option. A type name therefore cannot begin with '-'.
            throw std::runtime_error("unknown option " + a);
        } else if (a.empty()) {
            // Taken as the type, it would leave none, and the built-in example would be shown instead.
            throw std::runtime_error("argument " + std::to_string(i + 1) + " is empty, where a type is named");
        } else if (o.type.empty()) {
            o.type = a;
        } else {
            throw std::runtime_error("more than one type given: " + o.type + " and " + a);
        }
    }
    // An option of a named list names a list that is given, as it is given.
    for (auto& option : o.componentOptions) {
        // Done after the loop so that --component-option may stand before the --component-list it
        // refers to. The list name is replaced by the spelling given there: with --component-list
        // NC1=A,B, the option "nc1.KBASE=A" is stored under "NC1". Duplicate lists were refused,
        // so at most one matches.
        if (SameName(option.list, "Default")) {
            option.list = "Default";
            continue;
        }
        bool given = false;
        for (const auto& [name, components] : o.componentLists)
            if (SameName(name, option.list)) {
                option.list = name;
                given = true;
            }
        if (!given)
            throw std::runtime_error("--component-option " + option.list + "." + option.option + ": no component list " + option.list +
                                     " is given (--component-list " + option.list + "=A,B gives one)");
    }
    // --help and --list need no type and are let through whatever else was given. Otherwise the
    // built-in example would be shown and the describing options would have no object to apply to.
    if (!o.help && !o.list && o.type.empty() && !describing.empty())
        throw std::runtime_error(describing +
                                 " describes the object of a type, and no type is given (kestrel-inspect --list shows the types)");
    return o;
}

// Returns a string literal, which the caller must not free. The option names in the text repeat
// kComponentListOptions by hand, so a change to that table has to be made here too.
const char* Usage() {
    return "usage: kestrel-inspect [TYPE] [--components A,B] [--component-list NAME=A,B]... [--component-option [N.]OPTION=A,B]...\n"
           "                       [--connect PORT=S1,S2]... [--external NAME[=TYPE]]... [--structure NAME=TYPE]...\n"
           "                       [--set PATH=VALUE]... [--values FILE]\n"
           "                       [--time T] [--object PATH] [--json] [--library PATH]\n"
           "       kestrel-inspect --list\n"
           "With no TYPE, shows the built-in example: the forward-flow inlet mixer with two feeds.\n"
           "Builds one object B1 of the type and reports it and every object the host built beneath it.\n"
           "  --components A,B          the default component list (A,B unless given)\n"
           "  --component-list N=A,B    a further component list named N\n"
           "  --component-option [N.]OPTION=A,B\n"
           "                            an option of the default list or of list N, as a set of names:\n"
           "                            CHEMISTRY, TRUE-COMP, POLYMER, SEGMENTS, CATALYST, SITES, POLY-ATT, CATA-ATT,\n"
           "                            KBASE (OPTION={} for none)\n"
           "  --connect PORT=S1,S2      connects streams to a multiport; PORT=S connects a single port\n"
           "  --external NAME=TYPE      the stand-in of B1's external NAME is a TYPE (a type derived from the\n"
           "                            declared one); --external NAME alone gives an external of a value type\n"
           "                            (a parameter, a variable) a stand-in\n"
           "  --structure NAME=TYPE     a global structure NAME of the type beside B1, which B1's references\n"
           "                            name (--set ZN=NAME); its phases run before B1's, its report follows\n"
           "                            B1's, and --set NAME.NMON=2 sets one of its values\n"
           "  --set PATH=VALUE          a value: FIN=2, ZIN(A)=0.5, PIN.SPEC=Fixed, REACTIONS={1,2};\n"
           "                            a component list takes a set or a list's name: CISOLIDS=NC1;\n"
           "                            $PATH is the time derivative of a variable: '$MC(A)=0.5'\n"
           "  --values FILE             PATH = VALUE lines, as --set takes them\n"
           "  --time T                  the simulation time at which residuals are evaluated (0)\n"
           "  --object PATH             reports only that object: B1.IN_F(S1) (the B1. may be left out)\n"
           "Paths name properties as the host does: FIN, ZIN(A), IN_F(S1).F, PIN.SPEC.\n"
           "Each external of B1 of a model type gets a stand-in of its type with its defaults, under the\n"
           "external's name: --set XDOMAIN.DISCRETIZATIONMETHOD=OCFE3 sets one of its values.\n";
}

}  // namespace inspect
