// How the inspector builds its object: one object "B1" of a type in a flowsheet of its own, with
// the user's components, connections and values, and stand-ins for its externals.
#pragma once

#include <memory>
#include <string>

#include "eqxexp/flowsheet.h"
#include "errors.h"
#include "options.h"
#include "standins.h"

namespace inspect {

// The name of the object the inspector builds.
inline const std::string kObject = "B1";

using Factory = EQL_Type* (*)();

// A global structure of the base library, which the library has no factory for (the reaction
// configuration QOBRXNCFG of the PVC reactor's side reactions), holding one reference as a factory's
// product does; null for any other name.
EQL_Type* BaseLibraryStructure(const std::string& name);

// The library as the build uses it: the factory of the type built, and of any type by name. A
// factory gives null only when its allocation fails: the build reports that as memory running out,
// naming the object.
struct Library {
    Factory factory = nullptr;
    TypeMaker make;
};

// What `factory` makes of the type `typeName`: a new reference, as a TypeMaker gives it; an
// OutOfMemory naming the type when it gives nothing.
EQL_Type* Made(Factory factory, const std::string& typeName);

// The flowsheet of one object "B1" of the type, its connections and the first `count` of the user's
// values (o.values), with its equations when `equations`. The user's values outrank the model's own.
// A value for an element that the assignments bring into being (a per-reaction value after the
// number of reactions) waits for the pass that makes it; any other error of a value is final (a
// ValueError). An external of a value type that the build cannot do without (the host leaves it
// unbound, and the model reads it) gets a stand-in, and the build starts again. The cost grows with
// the values given as with the object's size, each value looked up once.
// The flowsheet path of a user's value: below B1 ("FIN" is "B1.FIN"), or from the top when its first
// member names a structure given by --structure ("ZN1.NMON").
std::string ValuePath(const Options& o, const std::string& path);

std::unique_ptr<eqx::Flowsheet> Build(const Options& o, const std::string& type, const Library& lib, size_t count, bool equations);

}  // namespace inspect
