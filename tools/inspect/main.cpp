// kestrel-inspect: loads the library as a host does, builds one object of a type in a small
// flowsheet and shows what the type does.
#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "exports.h"
#include "options.h"
#include "report.h"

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
        {"IN_F(S1).F", "2"},     {"IN_F(S2).F", "3"},     {"IN_F(S1).Z(A)", "0.25"}, {"IN_F(S1).Z(B)", "0.75"},
        {"IN_F(S2).Z(A)", "0.6"}, {"IN_F(S2).Z(B)", "0.4"}, {"IN_F(S1).H", "-10"},     {"IN_F(S2).H", "-20"},
        {"IN_F(S1).P", "5"},     {"IN_F(S2).P", "4"},     {"FIN", "5"},              {"ZIN(A)", "0.46"},
        {"ZIN(B)", "0.54"},      {"HIN", "-16"},          {"PIN", "4"},
    };
}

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
    using Factory = EQL_Type* (*)();
    auto factory = reinterpret_cast<Factory>(dlsym(handle, (type + "Factory").c_str()));
    if (factory == nullptr) throw std::runtime_error("unknown type " + o.type + " (kestrel-inspect --list shows the types)");

    eqx::Flowsheet fs;
    fs.SetComponents(o.components.empty() ? std::vector<std::string>{"A", "B"} : o.components);
    fs.RegisterFactory(type, factory);
    const std::string name = "B1";
    auto& object = dynamic_cast<EQL_ModelType&>(fs.Create(type, name));
    for (const auto& [port, streams] : o.connections)
        for (const auto& s : streams) fs.Connect(name + "." + port, s);
    fs.SetDims();
    fs.ExecuteAssignments();
    // The user's values outrank the model's own. A value for an element that the assignments bring
    // into being (a per-reaction value after the number of reactions) waits for the next pass.
    auto pending = o.values;
    while (true) {
        decltype(pending) later;
        std::string lastError;
        for (const auto& [path, value] : pending) {
            try {
                fs.SetValue(name + "." + path, value);
            } catch (const EQL_HostError& e) {
                later.emplace_back(path, value);
                lastError = e.what();
            }
        }
        fs.ExecuteAssignments();
        if (later.empty()) break;
        if (later.size() == pending.size()) throw std::runtime_error(lastError);
        pending = later;
    }
    fs.BuildEquations();

    inspect::ReportInput in{&fs, &object, type};
    if (o.json)
        inspect::WriteJson(std::cout, in);
    else
        inspect::WriteText(std::cout, in);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(inspect::ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::exception& e) {
        std::cerr << "kestrel-inspect: " << e.what() << "\n";
        return 2;
    }
}
