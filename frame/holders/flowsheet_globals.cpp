/*
 * Keeps the flowsheet globals in one constant table and builds lookup, registration and default
 * values on it. The table is ordered by CompareRegistrationNames, and FindFlowsheetGlobal does a
 * binary search with the same comparison, so a new entry must go in at its place in that order or
 * lookups can miss it. RegisterGlobalLink reaches its entry through Require, which turns an
 * unknown name into an error, while the AssignGlobalDefault overloads take an entry already found
 * and write its default into a host object. The same name order sorts a model's names and checks
 * its registered properties.
 */
#include "frame/holders/flowsheet_globals.h"

#include <algorithm>
#include <cctype>

namespace kestrel {

namespace {
// Name, type, default (number; text or set literal), description, specification of a variable; in
// registration order of the names.
constexpr FlowsheetGlobal kGlobals[] = {
    {"ATTSET", GlobalType::StringSet, 0, "FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\"", nullptr, 0},
    {"BAR_TO_N_M2", GlobalType::Real, 100000, nullptr, nullptr, 0},
    {"BARM3_TO_GJ", GlobalType::Real, 0.0001, nullptr, nullptr, 0},
    {"C_TO_K", GlobalType::Real, 273.15, nullptr, nullptr, 0},
    {"CATATTSET", GlobalType::StringSet, 0, "CDSFLOW\"CPSFLOW\"", nullptr, 0},
    {"CATSITEATTSET", GlobalType::StringSet, 0, "CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\"", nullptr, 0},
    {"CAUSR1COMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSR1 attribute", 0},
    {"CAUSR2COMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSR2 attribute", 0},
    {"CAUSR3COMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSR3 attribute", 0},
    {"CAUSR4COMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSR4 attribute", 0},
    {"CAUSR5COMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSR5 attribute", 0},
    {"CAUSRACOMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSRA attribute", 0},
    {"CAUSRATTS", GlobalType::StringSet, 0, "ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"", nullptr, 0},
    {"CAUSRBCOMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSRB attribute", 0},
    {"CAUSRCCOMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSRC attribute", 0},
    {"CAUSRDCOMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSRD attribute", 0},
    {"CAUSRECOMPS", GlobalType::StringSet, 0, nullptr, "Components with CAUSRE attribute", 0},
    {"CDSFLOW_SCALE", GlobalType::Real, 1e-6, nullptr, nullptr, 0},
    {"CISFLOW_SCALE", GlobalType::Real, 1e-6, nullptr, nullptr, 0},
    {"CPSFLOW_SCALE", GlobalType::Real, 1e-6, nullptr, nullptr, 0},
    {"CVSFLOW_SCALE", GlobalType::Real, 1e-6, nullptr, nullptr, 0},
    {"DEL_PL", GlobalType::Real, 0.0001, nullptr, nullptr, 0},
    {"DEL_PU", GlobalType::Real, 5, nullptr, nullptr, 0},
    {"DEL_VL", GlobalType::Real, -0.005, nullptr, nullptr, 0},
    {"DEL_VU", GlobalType::Real, -0.005, nullptr, nullptr, 0},
    {"DELTA_T", GlobalType::Real, 5, nullptr, nullptr, 0},
    {"DISTRIBUTION", GlobalType::OnOff, 0, "Off", "Switch for Polymer MWD", 0},
    {"DPMAX", GlobalType::Real, 5000, nullptr, "Pressure drop upper limit (bar)", 0},
    {"DPMIN", GlobalType::Real, 0, nullptr, nullptr, 0},
    {"EPS", GlobalType::Real, 1e-5, nullptr, nullptr, 0},
    {"F_MAX", GlobalType::Real, 1000000, nullptr, "Flow rate upper limit (kmol/hr)", 0},
    {"F_MIN", GlobalType::Real, 0, nullptr, nullptr, 0},
    {"G", GlobalType::Real, 9.80665, nullptr, "Acceleration due to gravity (m/s2)", 0},
    {"GENANALATTS", GlobalType::StringSet, 0,
     "ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\"ELEM20\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELE"
     "M7\"ELEM8\"ELEM9\"",
     nullptr, 0},
    {"GENANALCOMPS", GlobalType::StringSet, 0, nullptr, "Components with GENANAL attribute", 0},
    {"GJ_TO_KJ", GlobalType::Real, 1000000, nullptr, nullptr, 0},
    {"GLOBALLIQHEAD", GlobalType::YesNo, 0, "No", "Liquid outlet pressure includes hydrostatic head", 0},
    {"GLOBALMAX_SITES", GlobalType::NoType, 1, nullptr, nullptr, EQL_SpecType_Free},
    {"GLOBALPDRIVEN", GlobalType::Logical, 0, nullptr, "Simulation is pressure driven", 0},
    {"GLOBALRFLOW", GlobalType::Logical, 0, nullptr, "Simulation supports reverse flow", 0},
    {"GLOBALSTREAMCLASS", GlobalType::Components, 0, "CONVEN", "Global Stream Class", 0},
    {"GLOBALTIMESCALER", GlobalType::TimeScaler, 3600, nullptr, "Seconds per model time unit", 0},
    {"GPC", GlobalType::OnOff, 0, "On", "GPC distribution calculation mode", 0},
    {"HR_TO_S", GlobalType::Real, 3600, nullptr, nullptr, 0},
    {"KMOLE_TO_MOLE", GlobalType::Real, 1000, nullptr, nullptr, 0},
    {"KSVERSION", GlobalType::String, 0, "10.2", nullptr, 0},
    {"KTC", GlobalType::Real, 100, nullptr, "TrueComps tuning parameter for fictitious controller", 0},
    {"KW_TO_GJ_HR", GlobalType::Real, 0.0036, nullptr, nullptr, 0},
    {"LARGE", GlobalType::Real, 1e30, nullptr, nullptr, 0},
    {"LCB_SCALE", GlobalType::Real, 0.001, nullptr, nullptr, 0},
    {"LEFLOW_SCALE", GlobalType::Real, 1e-6, nullptr, nullptr, 0},
    {"LSFLOW_SCALE", GlobalType::Real, 1e-6, nullptr, nullptr, 0},
    {"LSMOM_SCALE", GlobalType::Real, 0.001, nullptr, nullptr, 0},
    {"N_M2_TO_BAR", GlobalType::Real, 1e-5, nullptr, nullptr, 0},
    {"NINTERVALSCI", GlobalType::Integer, 10, nullptr, "Number of intervals for CI substreams", 0},
    {"NINTERVALSNC", GlobalType::Integer, 10, nullptr, "Number of intervals for NC substreams", 0},
    {"NPOINTS", GlobalType::Integer, 1, nullptr, nullptr, 0},
    {"NPTSMWD", GlobalType::Integer, 100, nullptr, "Number of points sampled in calculation of MWD", 0},
    {"ONE", GlobalType::Real, 1, nullptr, nullptr, 0},
    {"P_MAX", GlobalType::Real, 500, nullptr, "Pressure upper limit (bar)", 0},
    {"P_MIN", GlobalType::Real, 1e-5, nullptr, "Pressure lower limit (bar)", 0},
    {"P_STD", GlobalType::Real, 1.01325, nullptr, nullptr, 0},
    {"PI", GlobalType::Real, 3.141593, nullptr, nullptr, 0},
    {"PROXANALATTS", GlobalType::StringSet, 0, "ASH\"FC\"MOISTURE\"VM\"", nullptr, 0},
    {"PROXANALCOMPS", GlobalType::StringSet, 0, nullptr, "Components with PROXANAL attribute", 0},
    {"R", GlobalType::Real, 8.31433, nullptr, "Ideal gas constant (kJ/kmol/k)", 0},
    {"SATFLOW_SCALE", GlobalType::Real, 0.001, nullptr, nullptr, 0},
    {"SCB_SCALE", GlobalType::Real, 0.001, nullptr, nullptr, 0},
    {"SEGATTSET", GlobalType::StringSet, 0, "CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\"", nullptr, 0},
    {"SFLOW_SCALE", GlobalType::Real, 0.001, nullptr, nullptr, 0},
    {"SITEATTSET", GlobalType::StringSet, 0, "ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\"STMOM\"SZMOM\"",
     nullptr, 0},
    {"SITESEGATTSET", GlobalType::StringSet, 0, "ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\"", nullptr, 0},
    {"SMOM_SCALE", GlobalType::Real, 1, nullptr, nullptr, 0},
    {"STRAVAIL", GlobalType::StringSet, 0, "Liquid\"Solid\"Vapor\"", nullptr, 0},
    {"STREAMCLASSSET", GlobalType::StringSet, 0, "CONVEN\"MCINCPSD\"MIXCINC\"MIXCIPSD\"MIXCISLD\"MIXNC\"MIXNCPSD\"", nullptr, 0},
    {"SULFANALATTS", GlobalType::StringSet, 0, "ORGANIC\"PYRITIC\"SULFATE\"", nullptr, 0},
    {"SULFANALCOMPS", GlobalType::StringSet, 0, nullptr, "Components with SULFANAL attribute", 0},
    {"T_MAX", GlobalType::Real, 9726.85, nullptr, "Temperature upper limit (C)", 0},
    {"T_MIN", GlobalType::Real, -253.15, nullptr, "Temperature lower limit (C)", 0},
    {"T_STD", GlobalType::Real, 15.55561, nullptr, nullptr, 0},
    {"TAMB", GlobalType::Temperature, 10, nullptr, "Ambient Temperature", EQL_SpecType_Fixed},
    {"TMOM_SCALE", GlobalType::Real, 1000, nullptr, nullptr, 0},
    {"TOL_MCP", GlobalType::Real, 1e-10, nullptr, "TrueComps tolerance to prevent singularity when Mcp = 0", 0},
    {"UCF1", GlobalType::Real, 3600, nullptr, nullptr, 0},
    {"UCF12", GlobalType::Real, 273.15, nullptr, nullptr, 0},
    {"UCF13", GlobalType::Real, 0.0001, nullptr, nullptr, 0},
    {"UCF15", GlobalType::Real, 1000, nullptr, nullptr, 0},
    {"UCF18", GlobalType::Real, 1000000, nullptr, nullptr, 0},
    {"UCF2", GlobalType::Real, 1000, nullptr, nullptr, 0},
    {"UCF3", GlobalType::Real, 100000, nullptr, nullptr, 0},
    {"UCF5", GlobalType::Real, 1e-9, nullptr, nullptr, 0},
    {"UCF6", GlobalType::Real, 0.0036, nullptr, nullptr, 0},
    {"UCF7", GlobalType::Real, 9.80665, nullptr, nullptr, 0},
    {"UCF8", GlobalType::Real, 1e-5, nullptr, nullptr, 0},
    {"UEC1", GlobalType::Real, 9.80665, nullptr, nullptr, 0},
    {"UEC4", GlobalType::Real, 8.31433, nullptr, nullptr, 0},
    {"UEC6", GlobalType::Real, 1.2747e-8, nullptr, nullptr, 0},
    {"UEC7", GlobalType::Real, 0.2104, nullptr, nullptr, 0},
    {"ULTANALATTS", GlobalType::StringSet, 0, "ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\"", nullptr, 0},
    {"ULTANALCOMPS", GlobalType::StringSet, 0, nullptr, "Components with ULTANAL attribute", 0},
    {"UPPER", GlobalType::Integer, 100000, nullptr, "Upper limit on distribution", 0},
    {"V_HEEL", GlobalType::Real, -0.001, nullptr, nullptr, 0},
    {"WATERID", GlobalType::String, 0, "Water", "Water component ID", 0},
    {"XPC", GlobalType::Real, 1, nullptr, nullptr, 0},
    {"ZERO", GlobalType::Real, 0, nullptr, nullptr, 0},
    {"ZMOM_SCALE", GlobalType::Real, 0.001, nullptr, nullptr, 0},
};

// Lookup for callers that cannot go on without an entry: an unknown name, or a null one, raises an
// error instead of yielding null.
const FlowsheetGlobal& Require(const char* name) {
    const FlowsheetGlobal* g = FindFlowsheetGlobal(name);
    // A null name is printed as empty text. The return below dereferences g, so it relies on Raise
    // not coming back.
    if (g == nullptr) eqx::Raise({"the library links no flowsheet global named '", name ? name : "", "'"});
    return *g;
}
}  // namespace

// The span views the static table itself, so it stays valid after the call and lists the entries
// in name order.
std::span<const FlowsheetGlobal> FlowsheetGlobals() { return kGlobals; }

// Null when the name is null or not in the table. Letter case does not matter: "tamb" finds TAMB.
const FlowsheetGlobal* FindFlowsheetGlobal(const char* name) {
    if (name == nullptr) return nullptr;
    // Gives the first entry that does not sort before the name, which need not be a match: "PJ"
    // lands on PROXANALATTS, the entry after PI.
    auto it = std::lower_bound(std::begin(kGlobals), std::end(kGlobals), name,
                               [](const FlowsheetGlobal& g, const char* n) { return CompareRegistrationNames(g.name, n) < 0; });
    // The end test must come first, because a name sorting after ZMOM_SCALE leaves nothing to
    // dereference. The second comparison rejects a mere neighbour of the name sought.
    return it != std::end(kGlobals) && CompareRegistrationNames(it->name, name) == 0 ? &*it : nullptr;
}

// Makes the raising lookup available outside this source, where Require is not visible. The
// reference points into the static table, so the caller has nothing to release.
const FlowsheetGlobal& FlowsheetGlobalOf(const char* name) { return Require(name); }

// The host's type name for a kind of global, used here to word the type mismatch in
// RegisterGlobalLink.
const char* GlobalTypeName(GlobalType type) {
    // Without a default label a compiler can warn when a new GlobalType has no case.
    switch (type) {
        case GlobalType::Real: return "EQL_REALPARAMETER";
        case GlobalType::StringSet: return "EQL_STRINGSET";
        case GlobalType::Logical: return "EQL_LOGICALPARAMETER";
        case GlobalType::TimeScaler: return "EQL_TIMESCALERPARAMETER";
        case GlobalType::Integer: return "EQL_INTEGERPARAMETER";
        case GlobalType::OnOff: return "EQL_ONOFF";
        case GlobalType::String: return "EQL_STRINGPARAMETER";
        case GlobalType::Temperature: return "EQL_TEMPERATURE";
        case GlobalType::YesNo: return "EQL_YESNO";
        case GlobalType::Components: return "EQL_COMPONENTS";
        case GlobalType::NoType: return "EQL_NOTYPE";
    }
    // Reached only by a value that matches none of the cases.
    return "?";
}

// Negative, zero or positive as a sorts before, with or after b, ignoring case. The table, the
// lookup and the registration check share this order, so a change here means sorting the table
// again.
int CompareRegistrationNames(const char* a, const char* b) {
    // Null compares as an empty name. The unsigned view matters because tolower is undefined for
    // negative values other than EOF, which a plain char above 0x7F could give.
    const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    // Lower case puts the underscore (0x5F) before every letter and after every digit.
    for (;; ++p, ++q) {
        // C_TO_K against CATATTSET differs at the second character: 0x5F - 0x61 is -2, so C_TO_K
        // comes first. Comparing the capitals as they stand would reverse the two.
        int x = std::tolower(*p), y = std::tolower(*q);
        // Equal characters that are both zero end the loop with 0. A name that is a prefix of the
        // other meets its terminator first and sorts before it: UCF1 against UCF12 gives 0 - 0x32,
        // or -50.
        if (x != y || x == 0) return x - y;
    }
}

// Strict: names that are equal apart from case are not before one another, as the sort needs and
// as the duplicate test in RegistrationOrderProblem uses.
bool RegistrationNameBefore(const char* a, const char* b) { return CompareRegistrationNames(a, b) < 0; }

// Works on its own copy of the list, so the caller's order is left as it was unless the list is
// moved in.
std::vector<std::string> SortedForRegistration(std::vector<std::string> names) {
    // A stable sort keeps names that differ only in case in the order they were given, so the
    // result is the same on each run.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return RegistrationNameBefore(a.c_str(), b.c_str()); });
    return names;
}

// Checks the entries from first up to but not including last, and describes the first break of the
// order, or gives an empty text when there is none. Global links come first, then externals, each
// run in strictly rising name order, then the rest in any order.
std::string RegistrationOrderProblem(const std::vector<EQL_PropertyEntry>& entries, std::size_t first, std::size_t last) {
    // Lets a caller pass a bound beyond the end. When first is not below the clamped bound, the
    // loop does not run and the result is empty.
    last = std::min(last, entries.size());
    // Runs: 0 global links, 1 externals, 2 everything else.
    int run = 0;
    // The entry just passed, null until one has been accepted. It belongs to the current run,
    // because both are updated together.
    const EQL_PropertyEntry* previous = nullptr;
    for (std::size_t i = first; i < last; ++i) {
        const EQL_PropertyEntry& e = entries[i];
        // Maps the kind to its run number, so that the order of runs becomes a comparison of
        // integers.
        int mine = e.kind == EQL_PropertyEntry::Global ? 0 : e.kind == EQL_PropertyEntry::External ? 1 : 2;
        // Runs may be skipped but not returned to: a global link, a parameter and then an external
        // give 0, 2, 1, and the external is reported. Run 2 can never be below the current one, so
        // the wording needs just two cases.
        if (mine < run) {
            const char* what = mine == 0 ? "global link" : "external";
            return std::string(what) + " '" + e.name + "' is registered after '" + (previous ? previous->name : "") + "'";
        }
        // Because the order is strict, a repeated name is reported too, even in another case. PI
        // followed by P_MAX fails, since the underscore sorts before the letter I. Run 2 is
        // exempt, and the test of previous covers the first entry.
        if (mine == run && mine < 2 && previous && !RegistrationNameBefore(previous->name.c_str(), e.name.c_str()))
            return "'" + e.name + "' is registered after '" + previous->name + "', out of name order";
        // Moving to a later run starts a new name sequence: the first external is not compared
        // with the last global link.
        run = mine;
        previous = &e;
    }
    return {};
}

// Registers a link on its owner as a property named after the global. Both checks come before
// AddProperty, so an unknown name or a wrong type registers nothing.
void RegisterGlobalLink(EQL_GlobalBase& link, GlobalType type, EQL_Containable* owner, const char* name) {
    const FlowsheetGlobal& g = Require(name);
    // The type the link was declared with must agree with the table, because the default is later
    // built according to the type in the table.
    if (g.type != type)
        eqx::Raise({"flowsheet global '", g.name, "' is an ", GlobalTypeName(g.type), ", linked as an ", GlobalTypeName(type)});
    // Passes the caller's spelling of the name, which may differ in case from the table's, and the
    // table's description, which is null for many entries.
    link.AddProperty(owner, name, g.description, EQL_Direction_None, false);
}

namespace {
// The global's value as statement `statement`.
void AssignGlobalValue(EQL_VarParamProp& linked, const FlowsheetGlobal& g, unsigned source, unsigned level, int statement) {
    // The type of the first constructor argument decides what kind of value is built, so the cases
    // group the global types by the C++ type that carries their default.
    switch (g.type) {
        // These take the number as a double: 3600 for GLOBALTIMESCALER, 10 for TAMB, 1 for
        // GLOBALMAX_SITES.
        case GlobalType::Real:
        case GlobalType::TimeScaler:
        case GlobalType::Temperature:
        case GlobalType::NoType: {
            EQL_Value value(g.number, source, level, statement);
            linked.Assign(&value);
            break;
        }
        // The table stores numbers as real, and the cast makes this an integer value, such as 10
        // for NINTERVALSCI. A default with a fraction would be cut toward zero.
        case GlobalType::Integer: {
            EQL_Value value(static_cast<int>(g.number), source, level, statement);
            linked.Assign(&value);
            break;
        }
        // The comparison yields a bool, so the stored 0 of GLOBALPDRIVEN becomes false and not the
        // number 0.
        case GlobalType::Logical: {
            EQL_Value value(g.number != 0.0, source, level, statement);
            linked.Assign(&value);
            break;
        }
        // For these the default is the text column, and the number column is ignored: GPC gets
        // "On".
        case GlobalType::String:
        case GlobalType::OnOff:
        case GlobalType::YesNo:
        case GlobalType::Components: {
            EQL_Value value(g.text, source, level, statement);
            linked.Assign(&value);
            break;
        }
        // The wrapper marks the text as a set literal; passed bare, it would take the same path as
        // a plain string. Sets without a literal, such as CAUSR1COMPS, pass a null text here.
        case GlobalType::StringSet: {
            EQL_Value value(EQL_StrSetValue(g.text), source, level, statement);
            linked.Assign(&value);
            break;
        }
    }
}
}  // namespace

// The form for a global whose default is one statement. An entry with a specification is refused
// before anything is assigned, so it cannot end up with a value and no specification.
void AssignGlobalDefault(EQL_VarParamProp& linked, const FlowsheetGlobal& g, unsigned source, unsigned level, int statement) {
    if (g.spec != 0)
        eqx::Raise(
            {"flowsheet global '", g.name, "' is a variable: its default takes the statements of its value and of its specification"});
    AssignGlobalValue(linked, g, source, level, statement);
}

// The form for a variable, whose default is two statements: the value and then the specification,
// each with its own statement number but with the same source and level.
void AssignGlobalDefault(EQL_VarParamProp& linked, const FlowsheetGlobal& g, unsigned source, unsigned level,
                         VariableGlobalStatements statements) {
    if (g.spec == 0) eqx::Raise({"flowsheet global '", g.name, "' is not a variable: its default is one statement"});
    // The pointer form of the cast gives null for an object of another type, which the next line
    // reports. Both checks precede the first assignment, so a refused call leaves the linked
    // object unchanged.
    auto* variable = dynamic_cast<EQL_Variable*>(&linked);
    if (variable == nullptr) eqx::Raise({"flowsheet global '", g.name, "' is linked to an object that is not a variable"});
    // Writes through linked, which is the same object that variable points to.
    AssignGlobalValue(linked, g, source, level, statements.value);
    // The table keeps the specification as a plain number; the cast back to EQL_SpecType stops it
    // from being built as a numeric value.
    EQL_Value spec(static_cast<EQL_SpecType>(g.spec), source, level, statements.spec);
    variable->SPEC().Assign(&spec);
}

}  // namespace kestrel
