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
#include <stdexcept>
#include <string>
#include <vector>

#include "build.h"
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

using inspect::Build;
using inspect::Factory;
using inspect::kObject;
using inspect::Library;
using inspect::OutOfMemory;
using inspect::Upper;
using inspect::ValueError;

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

void WriteReport(const inspect::Options& o, eqx::Flowsheet& flowsheet, const std::string& type, std::ostream& report);

// `text` on the standard output, flushed; an error when it was not all written (a full device, a
// closed pipe), so that no output is lost in silence.
void WriteOut(const std::string& text, const std::string& what) {
    std::cout << text;
    std::cout.flush();
    if (!std::cout) throw std::runtime_error("cannot write " + what);
}

int Run(inspect::Options o) {
    if (o.help) {
        WriteOut(inspect::Usage(), "the usage");
        return 0;
    }
    const std::string library = o.library.empty() ? DefaultLibrary() : o.library;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());

    if (o.list) {
        std::string types;
        for (const auto& t : inspect::FactoryTypes(library)) types.append(t).append("\n");
        WriteOut(types, "the list of types");
        return 0;
    }
    if (o.type.empty()) UseExample(o);

    const std::string type = Upper(o.type);
    Library lib;
    lib.factory = reinterpret_cast<Factory>(dlsym(handle, (type + "Factory").c_str()));
    if (lib.factory == nullptr) throw std::runtime_error("unknown type " + o.type + " (kestrel-inspect --list shows the types)");
    lib.make = [handle](const std::string& name) -> EQL_Type* {
        auto make = reinterpret_cast<Factory>(dlsym(handle, (Upper(name) + "Factory").c_str()));
        return make == nullptr ? inspect::BaseLibraryStructure(name) : inspect::Made(make, name);
    };

    std::unique_ptr<eqx::Flowsheet> fs;
    try {
        fs = Build(o, type, lib, o.values.size(), true);
    } catch (const ValueError&) {
        throw;
    } catch (const OutOfMemory&) {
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
    const std::string report = inspect::WholeReport([&](std::ostream& out) { WriteReport(o, *fs, type, out); },
                                                    "the report of " + kObject + ", a " + type + ", could not be written");
    WriteOut(report, "the report");
    return 0;
}

void WriteReport(const inspect::Options& o, eqx::Flowsheet& flowsheet, const std::string& type, std::ostream& report) {
    eqx::Flowsheet* fs = &flowsheet;
    inspect::ReportInput in;
    in.flowsheet = fs;
    in.object = &dynamic_cast<EQL_ModelType&>(fs->Object(kObject));
    in.type = type;
    for (const auto& [name, object] : fs->Objects())
        if (auto* m = dynamic_cast<EQL_ModelType*>(object); m && m != in.object)
            (fs->FindStructure(name) == m ? in.structures : in.standIns).push_back(m);
    if (!o.object.empty()) in.only = &FindObject(*fs, in, o.object);
    in.time = o.time.value_or(0.0);
    in.timeGiven = o.time.has_value();
    for (const auto& list : o.componentLists) in.componentLists.push_back(list.first);
    if (o.json)
        inspect::WriteJson(report, in);
    else
        inspect::WriteText(report, in);
}

// A list the flowsheet lacks is one a model names in its own assignments ("Water" for a jacket):
// the error says how to give it.
std::string WithListHint(const std::string& error) {
    static const std::string kNoList = "the flowsheet has no component list ";
    const size_t at = error.find(kNoList);
    if (at == std::string::npos) return error;
    const std::string list = error.substr(at + kNoList.size());
    return error + " (--component-list " + list + "=A,B gives one)";
}

}  // namespace

int main(int argc, char** argv) {
    // Every failure ends in one line on the error stream and status 2.
    try {
        return Run(inspect::ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::bad_alloc&) {
        std::cerr << "kestrel-inspect: out of memory\n";  // too little left to say more
    } catch (const std::exception& e) {
        std::cerr << "kestrel-inspect: " << WithListHint(inspect::Shown(e.what())) << "\n";
    }
    return 2;
}
