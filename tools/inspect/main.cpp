// kestrel-inspect: loads the library as a host does, builds one object of a type in a small
// flowsheet and shows what the type does.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "exports.h"
#include "options.h"
#include "report.h"
#include "standins.h"
#include "text.h"

namespace {

std::string DefaultLibrary() {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) throw std::runtime_error("cannot find where the inspector lives; name the library with --library");
    self[n] = '\0';
    std::string dir(self);
    dir = dir.substr(0, dir.rfind('/'));
    return dir + "/../lib/libKestrel51.so";
}

// The name of the object the inspector builds.
const std::string kObject = "B1";

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The built-in example: the forward-flow inlet mixer with two components and two feeds at a
// consistent point, where every residual is zero.
void UseExample(inspect::Options& o) {
    o.type = "INLETMIXERFWD";
    o.components = {"A", "B"};
    o.connections = {{"IN_F", {"S1", "S2"}}};
    o.values = {
        {"IN_F(S1).F", "2"},
        {"IN_F(S2).F", "3"},
        {"IN_F(S1).Z(A)", "0.25"},
        {"IN_F(S1).Z(B)", "0.75"},
        {"IN_F(S2).Z(A)", "0.6"},
        {"IN_F(S2).Z(B)", "0.4"},
        {"IN_F(S1).H", "-10"},
        {"IN_F(S2).H", "-20"},
        {"IN_F(S1).P", "5"},
        {"IN_F(S2).P", "4"},
        {"FIN", "5"},
        {"ZIN(A)", "0.46"},
        {"ZIN(B)", "0.54"},
        {"HIN", "-16"},
        {"PIN", "4"},
    };
}

using Factory = EQL_Type* (*)();

// The library as the build uses it: the factory of the type built, and of any type by name.
struct Library {
    Factory factory = nullptr;
    inspect::TypeMaker make;
};

// An error of a value the user gave: its message names the value's path.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The flowsheet of one object "B1" of the type, its connections and the first `count` of the user's
// values, with its equations when `equations`. The user's values outrank the model's own. A value for
// an element that the assignments bring into being (a per-reaction value after the number of
// reactions) waits for the pass that makes it; any other error of a value is final.
// The externals of B1 get their stand-ins (those of a value type only in `valueStandIns`, or when the
// user asks) before B1 joins the flowsheet, so that they run their phases before it.
std::unique_ptr<eqx::Flowsheet> BuildWith(const inspect::Options& o, const std::string& type, const Library& lib, size_t count,
                                          bool equations, const std::vector<std::string>& valueStandIns) {
    auto fs = std::make_unique<eqx::Flowsheet>();
    fs->SetComponents(o.components.empty() ? std::vector<std::string>{"A", "B"} : o.components);
    for (const auto& [name, components] : o.componentLists) fs->SetComponents(components, name);
    for (const auto& c : o.componentOptions) fs->SetComponentListOption(c.list, c.option, ZQValue::StringSetOf(c.values));
    fs->RegisterFactory(type, lib.factory);
    EQL_Type* made = lib.factory();
    if (made == nullptr) throw std::runtime_error("'" + kObject + "': the factory of " + type + " returned nothing");
    try {
        std::vector<inspect::ExternalChoice> chosen;
        for (const auto& [external, chosenType] : o.externals) chosen.push_back({external, chosenType});
        if (auto* container = dynamic_cast<EQL_Container*>(made))
            inspect::MakeStandIns(*fs, *container, kObject, lib.make, chosen, valueStandIns);
        else if (!chosen.empty())
            throw std::runtime_error("--external " + chosen.front().external + ": " + kObject + " has no externals");
        fs->Adopt(made, kObject);  // the factory's reference becomes the flowsheet's
    } catch (...) {
        made->Release();
        throw;
    }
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
    fs->SetDims();
    // The values of B1's externals are the enclosing block's settings: they stand before B1 runs.
    for (size_t k = 0; k < count; ++k) {
        const auto& [path, value] = o.values[k];
        if (!inspect::IsExternal(dynamic_cast<EQL_Container&>(fs->Resolve(kObject)), path)) continue;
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
            const std::string full = kObject + "." + path;
            try {
                fs->Resolve(full);
            } catch (const EQL_HostError& e) {
                later.emplace_back(path, value);
                lastError = e.what();
                continue;
            }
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

// The flowsheet of Build: an external of a value type that the build cannot do without (the host
// leaves it unbound, and the model reads it) gets a stand-in, and the build starts again.
std::unique_ptr<eqx::Flowsheet> Build(const inspect::Options& o, const std::string& type, const Library& lib, size_t count,
                                      bool equations) {
    std::vector<std::string> valueStandIns;
    while (true) {
        try {
            return BuildWith(o, type, lib, count, equations, valueStandIns);
        } catch (const std::exception& e) {
            const std::string unbound = inspect::UnboundExternal(e.what(), kObject);
            if (unbound.empty() || std::find(valueStandIns.begin(), valueStandIns.end(), unbound) != valueStandIns.end()) throw;
            valueStandIns.push_back(unbound);
        }
    }
}

// The object of the report (the tree of B1, then those of the stand-ins) that `path` names
// ("B1.IN_F(S1)", or "IN_F(S1)" under B1).
EQL_ModelType& FindObject(eqx::Flowsheet& fs, const inspect::ReportInput& in, const std::string& path) {
    // A path that does not start at B1 is tried under it; the error told is that of the last try.
    const bool underTop = Upper(path) == kObject || Upper(path).rfind(kObject + ".", 0) == 0;
    std::vector<std::string> tries{path};
    if (!underTop) tries.push_back(kObject + "." + path);
    EQL_Containable* found = nullptr;
    std::string error;
    for (const std::string& full : tries) {
        try {
            found = &fs.Resolve(full);
            break;
        } catch (const EQL_HostError& e) {
            error = e.what();
        }
    }
    if (found == nullptr) throw std::runtime_error("--object " + path + ": " + error);
    if (auto* holder = dynamic_cast<EQL_VirtualBase*>(found)) found = holder->VirtualLink();
    for (EQL_ModelType* m : inspect::ReportedObjects(in))
        if (m == found) return *m;
    throw std::runtime_error("--object " + path + ": '" + (found ? found->Path() : path) +
                             "' is a property, not an object of the report (a model, port or structure)");
}

bool Builds(const inspect::Options& o, const std::string& type, const Library& lib, size_t count) {
    try {
        Build(o, type, lib, count, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// When building fails in a phase after the user's values were applied, the first value without
// which it does not: the fewest values that fail, found by halving.
const std::pair<std::string, std::string>* ValueThatFails(const inspect::Options& o, const std::string& type, const Library& lib) {
    if (o.values.empty() || !Builds(o, type, lib, 0)) return nullptr;
    size_t good = 0, bad = o.values.size();  // building with `good` values works, with `bad` it fails
    while (bad - good > 1) {
        const size_t mid = good + (bad - good) / 2;
        (Builds(o, type, lib, mid) ? good : bad) = mid;
    }
    return &o.values[bad - 1];
}

// The one wording of memory running out, wherever it does: what could not be done, then "out of
// memory" (as the host words its own).
std::runtime_error OutOfMemory(const std::string& what) { return std::runtime_error(what + ": out of memory"); }

void WriteReport(const inspect::Options& o, eqx::Flowsheet& flowsheet, const std::string& type, std::ostream& report);

int Run(inspect::Options o) {
    if (o.help) {
        std::cout << inspect::Usage();
        return 0;
    }
    const std::string library = o.library.empty() ? DefaultLibrary() : o.library;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());

    if (o.list) {
        for (const auto& t : inspect::FactoryTypes(library)) std::cout << t << "\n";
        return 0;
    }
    if (o.type.empty()) UseExample(o);

    const std::string type = Upper(o.type);
    Library lib;
    lib.factory = reinterpret_cast<Factory>(dlsym(handle, (type + "Factory").c_str()));
    if (lib.factory == nullptr) throw std::runtime_error("unknown type " + o.type + " (kestrel-inspect --list shows the types)");
    lib.make = [handle](const std::string& name) -> EQL_Type* {
        auto make = reinterpret_cast<Factory>(dlsym(handle, (Upper(name) + "Factory").c_str()));
        return make ? make() : nullptr;
    };

    std::unique_ptr<eqx::Flowsheet> fs;
    try {
        fs = Build(o, type, lib, o.values.size(), true);
    } catch (const ValueError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // Building again to find the value that brought it about would run out of memory again.
        throw OutOfMemory(kObject + ", a " + type + ", could not be built");
    } catch (const std::exception& e) {
        // A phase failed after the user's values: name the value that brought it about.
        const std::string what = e.what();
        if (const auto* value = ValueThatFails(o, type, lib)) throw std::runtime_error(value->first + "=" + value->second + ": " + what);
        throw;
    }

    // The report is written out only when it is whole.
    std::ostringstream report;
    try {
        WriteReport(o, *fs, type, report);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory("the report of " + kObject + ", a " + type + ", could not be written");
    }
    std::cout << report.view();
    std::cout.flush();
    if (!std::cout) throw std::runtime_error("cannot write the report");
    return 0;
}

void WriteReport(const inspect::Options& o, eqx::Flowsheet& flowsheet, const std::string& type, std::ostream& report) {
    eqx::Flowsheet* fs = &flowsheet;
    inspect::ReportInput in;
    in.flowsheet = fs;
    in.object = &dynamic_cast<EQL_ModelType&>(fs->Object(kObject));
    in.type = type;
    for (const auto& [name, object] : fs->Objects())
        if (auto* m = dynamic_cast<EQL_ModelType*>(object); m && m != in.object) in.standIns.push_back(m);
    if (!o.object.empty()) in.only = &FindObject(*fs, in, o.object);
    in.time = o.time.value_or(0.0);
    in.timeGiven = o.time.has_value();
    for (const auto& list : o.componentLists) in.componentLists.push_back(list.first);
    if (o.json)
        inspect::WriteJson(report, in);
    else
        inspect::WriteText(report, in);
}

}  // namespace

int main(int argc, char** argv) {
    // Every failure ends in one line on the error stream and status 2.
    try {
        return Run(inspect::ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::bad_alloc&) {
        std::cerr << "kestrel-inspect: out of memory\n";  // too little left to say more
    } catch (const std::exception& e) {
        std::cerr << "kestrel-inspect: " << inspect::Shown(e.what()) << "\n";
    }
    return 2;
}
