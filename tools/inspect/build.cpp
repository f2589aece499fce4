#include "build.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "Lathe51/Lathe51.h"
#include "text.h"

namespace inspect {

EQL_Type* BaseLibraryStructure(const std::string& name) {
    if (Upper(name) != "QOBRXNCFG") return nullptr;
    auto* made = new EQL_QOBRXNCFG(true);
    made->AddRef();
    return made;
}

namespace {

// A value for a set is its elements between braces, separated by commas ("{F1,F2}", "{1,2}", "{}" for
// none). Any other text the host would read as a literal of its own, whose elements each end in a
// double quote, and a brace within the braces would be kept in an element: both are refused, with the
// form a set is written in. A component list takes the name of a flowsheet list as well ("NC1", which
// it follows); a name holds no brace and no double quote, which the host would read as such a literal.
// `path` is the user's, `full` the flowsheet's; a refusal for a list shows the first list given as a name.
void RequireSetText(EQL_Containable& target, const std::string& path, const std::string& full, const std::string& value, const Options& o) {
    const auto* set = dynamic_cast<const EQL_Set*>(&target);
    if (set == nullptr) return;
    const bool braced = value.size() >= 2 && value.front() == '{' && value.back() == '}';
    if (braced && value.find_first_of("{}", 1) == value.size() - 1) return;
    const std::string start = "value \"" + value + "\" for \"" + full + "\", ";
    if (target.IsComponentListName()) {
        if (value.find_first_of("{}\"") == std::string::npos) return;
        const std::string name = o.componentLists.empty() ? "NC1" : o.componentLists.front().first;
        throw ValueError(start + "a component list, " +
                         (braced ? "holds a brace inside its braces" : "is neither a list's name nor a set in braces") +
                         ": a component list is written as " + path + "=" + name + ", a list's name, or " + path + "={A,B} ({} for none)");
    }
    throw ValueError(start + "a set of " + (set->IsStringSet() ? "names" : "integers") + ", " +
                     (braced ? "holds a brace inside its braces" : "is not written in braces") + ": a set is written as " + path +
                     (set->IsStringSet() ? "={A,B}" : "={1,2}") + " ({} for none)");
}

// `standIns` and every external of `object` that one of the first `count` values names by its first
// member (a value for "NPTS" or "NPTS.LOWER"): such an external takes the value through a stand-in,
// made at once rather than after a build that found it unbound. Each name once.
std::vector<std::string> WithNamedExternals(const std::vector<std::string>& standIns, EQL_Container& object, const Options& o,
                                            size_t count) {
    const ExternalNames externals(object);
    std::vector<std::string> out = standIns;
    std::unordered_set<std::string> named;
    for (size_t k = 0; k < count; ++k) {
        const std::string& path = o.values[k].first;
        const std::string first = Upper(path.substr(0, path.find_first_of(".(")));
        if (externals.Holds(first) && named.insert(first).second) out.push_back(first);
    }
    return out;
}

// The global structures given by --structure, each a top-level object of the flowsheet named as given
// (B1's references name it), made by the library's factory of its type.
void MakeStructures(eqx::Flowsheet& fs, const Options& o, const Library& lib) {
    for (const auto& [name, structureType] : o.structures) {
        const std::string where = "--structure " + name + "=" + structureType;
        EQL_Type* made = nullptr;
        try {
            made = lib.make(structureType);
        } catch (const OutOfMemory&) {
            throw OutOfMemory(where + ": '" + name + "', a " + Upper(structureType) + ", could not be made");
        }
        if (made == nullptr)
            throw std::runtime_error(where + ": unknown type " + structureType + " (kestrel-inspect --list shows the types)");
        auto* structure = dynamic_cast<EQL_ModelType*>(made);
        if (structure == nullptr || !structure->IsStructureType()) {
            made->Release();
            throw std::runtime_error(where + ": a " + structureType + " is no global structure");
        }
        try {
            fs.AdoptStructure(structure, name);  // the factory's reference becomes the flowsheet's
        } catch (const EQL_HostError& e) {
            made->Release();
            throw std::runtime_error(where + ": " + e.what());
        }
    }
}

// The flowsheet of one object "B1" of the type, its connections and the first `count` of the user's
// values, with its equations when `equations`. The user's values outrank the model's own. A value for
// an element that the assignments bring into being (a per-reaction value after the number of
// reactions) waits for the pass that makes it; any other error of a value is final.
// The externals of B1 get their stand-ins (those of a value type only in `valueStandIns`, or when the
// user asks) before B1 joins the flowsheet, so that they run their phases before it.
std::unique_ptr<eqx::Flowsheet> BuildWith(const Options& o, const std::string& type, const Library& lib, size_t count, bool equations,
                                          const std::vector<std::string>& valueStandIns, const std::vector<std::string>& byOtherNames) {
    auto fs = std::make_unique<eqx::Flowsheet>();
    fs->SetComponents(o.components.empty() ? std::vector<std::string>{"A", "B"} : o.components);
    for (const auto& [name, components] : o.componentLists) fs->SetComponents(components, name);
    for (const auto& c : o.componentOptions) fs->SetComponentListOption(c.list, c.option, ZQValue::StringSetOf(c.values));
    fs->RegisterFactory(type, lib.factory);
    EQL_Type* made = lib.factory();
    if (made == nullptr) throw OutOfMemory("'" + kObject + "', a " + type + ", could not be made");
    try {
        std::vector<ExternalChoice> chosen;
        for (const auto& [external, chosenType] : o.externals) chosen.push_back({external, chosenType});
        if (auto* container = dynamic_cast<EQL_Container*>(made))
            MakeStandIns(*fs, *container, kObject, lib.make, chosen, WithNamedExternals(valueStandIns, *container, o, count), byOtherNames);
        else if (!chosen.empty())
            throw std::runtime_error("--external " + chosen.front().external + ": " + kObject + " has no externals");
        fs->Adopt(made, kObject);  // the factory's reference becomes the flowsheet's
    } catch (...) {
        made->Release();
        throw;
    }
    MakeStructures(*fs, o, lib);
    for (const auto& [port, streams] : o.connections) {
        const std::string path = kObject + "." + port;
        // The streams of the flowsheet join B1's own ports; the ports beneath it (of its sub-models,
        // of elements of its arrays) are joined by B1 itself, and may not even be made yet.
        if (port.find('.') != std::string::npos)
            throw std::runtime_error("--connect " + port + ": only the ports of " + kObject + " itself can be connected (" + kObject +
                                     ".PORT), not a port beneath it");
        if (streams.size() > 1 && dynamic_cast<EQL_MULTIPORT_BaseType*>(&fs->Resolve(path)) == nullptr &&
            dynamic_cast<EQL_PortTypeEx*>(&fs->Resolve(path)) != nullptr)
            throw std::runtime_error("--connect " + port + ": a single port takes one stream, and " + std::to_string(streams.size()) +
                                     " are given");
        for (const auto& s : streams) fs->Connect(path, s);
    }
    // A reference of B1 to a global structure names it before the phases: B1's arrays are sized over
    // the sets of the structure it names.
    for (size_t k = 0; k < count; ++k) {
        const auto& [path, value] = o.values[k];
        if (path.find_first_of(".(") != std::string::npos) continue;
        try {
            if (dynamic_cast<EQL_GlobalStructureRefBase*>(&fs->Resolve(kObject + "." + path)) != nullptr)
                fs->SetValue(kObject + "." + path, value);
        } catch (const EQL_HostError&) {
            // not a member of B1, or a name the host refuses: the value is taken with the others
        }
    }
    fs->SetDims();
    // The values of B1's externals are the enclosing block's settings: they stand before B1 runs.
    const ExternalNames externals(dynamic_cast<EQL_Container&>(fs->Resolve(kObject)));
    for (size_t k = 0; k < count; ++k) {
        const auto& [path, value] = o.values[k];
        if (!externals.Holds(path)) continue;
        try {
            fs->SetValue(kObject + "." + path, value);
        } catch (const EQL_HostError&) {
            // one the assignments bring into being waits for them, as below
        }
    }
    fs->ExecuteAssignments();
    std::vector<std::pair<std::string, std::string>> pending(o.values.begin(), o.values.begin() + static_cast<long>(count));
    while (true) {
        decltype(pending) later;
        std::string lastError;
        for (const auto& [path, value] : pending) {
            const std::string full = ValuePath(o, path);
            EQL_Containable* target = nullptr;
            try {
                target = &fs->Resolve(full);
            } catch (const EQL_HostError& e) {
                later.emplace_back(path, value);
                lastError = e.what();
                continue;
            }
            RequireSetText(*target, path, full, value, o);
            try {
                fs->SetValue(full, value);
            } catch (const EQL_HostError& e) {
                throw ValueError(e.what());
            }
        }
        fs->ExecuteAssignments();
        if (later.empty()) break;
        if (later.size() == pending.size()) throw ValueError(lastError);
        pending = std::move(later);
    }
    if (equations) fs->BuildEquations();
    return fs;
}

}  // namespace

EQL_Type* Made(Factory factory, const std::string& typeName) {
    EQL_Type* made = factory();
    if (made == nullptr) throw OutOfMemory("a " + Upper(typeName) + " could not be made");
    return made;
}

std::string ValuePath(const Options& o, const std::string& path) {
    const std::string first = Upper(path.substr(0, path.find_first_of(".(")));
    for (const auto& s : o.structures)
        if (Upper(s.first) == first) return path;
    return kObject + "." + path;
}

std::unique_ptr<eqx::Flowsheet> Build(const Options& o, const std::string& type, const Library& lib, size_t count, bool equations) {
    std::vector<std::string> valueStandIns;
    std::vector<std::string> byOtherNames;  // one-key array stand-ins addressed by other names than components
    while (true) {
        try {
            return BuildWith(o, type, lib, count, equations, valueStandIns, byOtherNames);
        } catch (const std::exception& e) {
            const std::string unsized = StandInWithoutElement(e.what());
            if (!unsized.empty() && std::find(byOtherNames.begin(), byOtherNames.end(), unsized) == byOtherNames.end()) {
                byOtherNames.push_back(unsized);
                continue;
            }
            const std::string unbound = UnboundExternal(e.what(), kObject);
            if (unbound.empty() || std::find(valueStandIns.begin(), valueStandIns.end(), unbound) != valueStandIns.end()) throw;
            valueStandIns.push_back(unbound);
        }
    }
}

}  // namespace inspect
