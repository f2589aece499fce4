// Building library types in a flowsheet the way a host does, and reading their equations back.
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Lathe51/Lathe51.h"
#include "build.h"
#include "eqxexp/conformance.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/printing.h"
#include "standins.h"

extern "C" const char* Kestrel51Version();

namespace kt {

using Factory = EQL_Type* (*)();

// A value as text for SetValue, to the last digit.
inline std::string Num(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The exported factory of a registered type name, found as the host finds it.
inline Factory FactoryOf(const std::string& type) {
    (void)Kestrel51Version();  // keeps the library loaded
    return reinterpret_cast<Factory>(dlsym(RTLD_DEFAULT, (type + "Factory").c_str()));
}

// A flowsheet holding one object of a library type, "B1", or a holder "B1" whose sub-model `member`
// is the object. Paths below are relative to the object.
struct Built {
    eqx::Flowsheet fs;
    EQL_Type* object = nullptr;
    std::string prefix = "B1.";

    // Which externals of the object get stand-ins: those of a model type (as the inspector gives them
    // by default), or every one, those of a value type too (an object built alone whose holder would
    // give it its settings).
    enum class StandIns { ModelTyped, Every };
    // Each external of a model type gets a stand-in of its declared type under its own name, or of
    // the type `externals` chooses for it (one derived from the declared one), with that type's
    // defaults, as the inspector gives them; with `StandIns::Every` each external of a value type gets
    // one of its declared type too; a one-key array stand-in of `namedStandIns` holds the elements the
    // object addresses instead of following its components. The stand-ins join the flowsheet before
    // the object, so that they run their phases first.
    Built(const std::string& type, const std::vector<std::string>& components, const std::vector<inspect::ExternalChoice>& externals = {},
          StandIns which = StandIns::ModelTyped, const std::vector<std::string>& namedStandIns = {}) {
        fs.SetComponents(components);
        Factory make = FactoryOf(type);
        if (make == nullptr) throw EQL_HostError("the library exports no factory for " + type);
        fs.RegisterFactory(type, make);
        EQL_Type* made = Made(type, "B1");
        try {
            if (auto* container = dynamic_cast<EQL_Container*>(made)) {
                const inspect::TypeMaker standIn = [](const std::string& name) -> EQL_Type* {
                    return FactoryOf(name) == nullptr ? nullptr : Made(name, name);
                };
                std::vector<std::string> values;
                if (which == StandIns::Every)
                    for (const auto& e : inspect::Externals(*container)) values.push_back(e.name);
                inspect::MakeStandIns(fs, *container, "B1", standIn, externals, values, namedStandIns);
            }
            object = &fs.Adopt(made, "B1");  // the factory's reference becomes the flowsheet's
        } catch (const std::bad_alloc&) {
            made->Release();
            throw EQL_HostError("'B1': out of memory for the stand-ins of its externals");
        } catch (...) {
            made->Release();
            throw;
        }
    }
    // The same with no stand-ins: `prepare` runs on the new object before it joins the flowsheet (to
    // bind its externals by hand).
    Built(const std::string& type, const std::vector<std::string>& components,
          const std::function<void(eqx::Flowsheet&, EQL_Type&)>& prepare) {
        fs.SetComponents(components);
        Factory make = FactoryOf(type);
        if (make == nullptr) throw EQL_HostError("the library exports no factory for " + type);
        fs.RegisterFactory(type, make);
        EQL_Type* made = Made(type, "B1");
        try {
            prepare(fs, *made);
            object = &fs.Adopt(made, "B1");
        } catch (...) {
            made->Release();
            throw;
        }
    }
    // `member` empty: the object is the holder itself. A holder made with a reference (a factory's)
    // hands it to the flowsheet.
    Built(EQL_Type* holder, const std::string& member, const std::vector<std::string>& components) {
        fs.SetComponents(components);
        fs.Adopt(holder, "B1");
        if (member.empty()) {
            object = holder;
            return;
        }
        prefix = "B1." + member + ".";
        object = &dynamic_cast<EQL_Type&>(fs.Resolve("B1." + member));
    }
    // From now on the object is its sub-model `member` (a holder's mechanism), paths below that.
    void Enter(const std::string& member) {
        object = &dynamic_cast<EQL_Type&>(fs.Resolve(prefix + member));
        prefix += member + ".";
    }
    // A new object of a library type by its factory, with the factory's reference.
    static EQL_Type* Made(const std::string& type, const std::string& objectName) {
        const eqx::RefusalWatch watch;
        EQL_Type* made = FactoryOf(type)();
        if (made == nullptr) throw EQL_HostError("'" + objectName + "': the factory of " + type + " returned nothing" + watch.Reason());
        return made;
    }
    template <class T>
    T& As() {
        return dynamic_cast<T&>(*object);
    }
    EQL_ModelType& Model() { return dynamic_cast<EQL_ModelType&>(*object); }
    Built& Connect(const std::string& port, const std::vector<std::string>& streams) {
        for (const auto& s : streams) fs.Connect(prefix + port, s);
        return *this;
    }
    // Values of the object's externals (of their stand-ins), given before anything runs, as the holder
    // that binds them has its settings: a setting the object reads in its first assignments (a count
    // that sizes it).
    Built& Given(const std::vector<std::pair<std::string, std::string>>& values) {
        for (const auto& [path, value] : values) fs.SetValue(Full(path), value);
        return *this;
    }
    // Assign, then both equation passes.
    Built& Run(const std::vector<std::pair<std::string, std::string>>& values = {}) {
        Assign(values);
        fs.BuildEquations();
        return *this;
    }
    // Sizes, assigns, applies the user values and assigns again (user values outrank the model's),
    // without the equation passes (a test of the data model alone). A value for an array element
    // that does not exist yet (its array is sized over a set that the assignments fill from a value
    // given here, as "CBASIS(2)" after "NR") is applied after that second pass, followed by one more,
    // in rounds until every such value is applied.
    Built& Assign(const std::vector<std::pair<std::string, std::string>>& values = {}) {
        fs.SetDims();
        fs.ExecuteAssignments();
        std::vector<std::pair<std::string, std::string>> later;
        for (const auto& [path, value] : values) {
            if (Exists(path)) {
                fs.SetValue(Full(path), value);
            } else {
                later.emplace_back(path, value);
            }
        }
        fs.ExecuteAssignments();
        // A later value may need one that came later itself (a monomer's "SEGMON" after the name of
        // a second monomer): each round applies those whose elements exist now, and the last round
        // applies every one left (one that still does not exist is an error).
        while (!later.empty()) {
            std::vector<std::pair<std::string, std::string>> waiting;
            for (const auto& [path, value] : later) {
                if (Exists(path)) {
                    fs.SetValue(Full(path), value);
                } else {
                    waiting.emplace_back(path, value);
                }
            }
            if (waiting.size() == later.size()) {
                for (const auto& [path, value] : waiting) fs.SetValue(Full(path), value);
                waiting.clear();
            }
            fs.ExecuteAssignments();
            later = std::move(waiting);
        }
        return *this;
    }
    // A global structure of the type beside the object, named `name`: a top-level object that runs
    // its phases before the object's, and that the object's references name. Made as the inspector
    // makes it: by the library's factory, or, for a type the library has none for, as the base
    // library's structure of that name.
    Built& Structure(const std::string& name, const std::string& type) {
        EQL_Type* object = FactoryOf(type) != nullptr ? Made(type, name) : inspect::BaseLibraryStructure(type);
        if (object == nullptr) throw EQL_HostError("'" + name + "': neither the library nor the base library makes a " + type);
        auto* made = dynamic_cast<EQL_ModelType*>(object);
        if (made == nullptr) {
            object->Release();
            throw EQL_HostError("'" + name + "': a " + type + " is no global structure");
        }
        try {
            fs.AdoptStructure(made, name);
        } catch (...) {
            made->Release();
            throw;
        }
        return *this;
    }
    // The flowsheet path of a path below the object, or of one whose first member names a structure
    // of the flowsheet ("ZN1.NMON").
    std::string Full(const std::string& path) const {
        return fs.FindStructure(path.substr(0, path.find_first_of(".("))) != nullptr ? path : prefix + path;
    }
    bool Exists(const std::string& path) {
        try {
            fs.Resolve(Full(path));
            return true;
        } catch (const EQL_HostError&) {
            return false;
        }
    }
    Built& Set(const std::string& path, const std::string& value) {
        fs.SetValue(Full(path), value);
        return *this;
    }
    eqx::EquationSet Equations() { return eqx::EquationSet(Model()); }
    // The residual of the first equation of that name that is in force (a conditional's active branch).
    // The residual of the nth equation of that name in force, evaluated alone (other equations, a
    // routine that fails at these values among them, are not).
    double ResidualOf(const std::string& name, int nth = 0) {
        eqx::EquationSet set = Equations();
        int seen = 0;
        for (int e : eqx::InForce(set))
            if (set.Equations()[static_cast<size_t>(e)].name == name && seen++ == nth) return eqx::Residual(set, e);
        throw EQL_HostError("no equation " + name + " in force");
    }
    std::vector<std::string> Conformance() { return eqx::CheckConformance(Model()); }
};

}  // namespace kt
