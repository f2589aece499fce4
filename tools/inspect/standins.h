// Stand-ins for the external references of the object the inspector builds. In a flowsheet the host
// binds an external of a model to the namesake of the model that encloses it; the object the
// inspector builds has no enclosing model, so each of its externals that it cannot do without gets an
// object of its own under the external's name, beside the object in the flowsheet, with the defaults
// of its type. Paths through the external reach it (B1.XDOMAIN.DISCRETIZATIONMETHOD), and the report
// shows it with the object.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"

namespace inspect {

// Makes an object of a type of the library by its name ("DOMAINREV"): a new reference, or null when
// the library has no such type; an OutOfMemory (errors.h) when the type's factory gives nothing, as a
// factory does only when its allocation fails.
using TypeMaker = std::function<EQL_Type*(const std::string& typeName)>;

// One external reference of an object, as registered.
struct ExternalRef {
    std::string name;
    std::string declared;  // the type identifier the reference is declared with ("Model DOMAINREV\tV8.0")
    EQL_ExternalBase* holder = nullptr;
};

// The external references that `object` registers itself.
std::vector<ExternalRef> Externals(EQL_Container& object);

// The type name in an identifier of a library type ("Model DOMAINREV\tV8.0" gives "DOMAINREV"); empty
// for the identifier of a host value type ("RealVariable\tV8.0").
std::string LibraryTypeName(const std::string& id);

// What the user asks of the externals: a type of the user's choice for an external of a model type
// (a type derived from the declared one), or a stand-in for an external of a value type that the
// object would otherwise go without (the type then empty).
struct ExternalChoice {
    std::string external;
    std::string type;
};

// Gives the externals of `object` (named `objectName`, not yet in `fs`) their stand-ins in `fs`, and
// binds each external to its stand-in:
//  - an external of a model type, a structure or a port type that `make` can make: an object of the
//    declared type, or of the type the user chose for it, which must derive from the declared one;
//  - an external of a host value type (a parameter, a variable, a set) only when it is named in
//    `values` or chosen by the user: an object of the declared type (or, where the reference cannot
//    make one, of its host type) with that type's defaults (the model
//    may test whether such an external is bound and do without it, as a stage does without the
//    column's reverse-flow flag).
// Refuses, with one line, a choice for an external the object does not have, a type the library does
// not have or one that does not derive from the declared type. Returns the names of the stand-ins made.
std::vector<std::string> MakeStandIns(eqx::Flowsheet& fs, EQL_Container& object, const std::string& objectName, const TypeMaker& make,
                                      const std::vector<ExternalChoice>& chosen, const std::vector<std::string>& values,
                                      const std::vector<std::string>& byOtherNames = {});

// The external of `object` that a host error says is not bound ("external 'ML' of 'B1.ML' is not
// bound: ..."), or empty when the error says nothing of the kind.
std::string UnboundExternal(const std::string& error, const std::string& objectName);

// The top-level array stand-in that a host error says has no element the object addresses ("array
// 'GF' has no element (INITIATION)"), or empty when the error says nothing of the kind: a one-key
// stand-in that the object addresses by names other than its components.
std::string StandInWithoutElement(const std::string& error);

// The names of the external references of `object` itself, to tell in one lookup whether a path
// below the object ("NPTS") is one of them: the value of a setting of the enclosing block. Such
// values are given before the object's first assignments, as a holder has its settings before its
// submodels run.
class ExternalNames {
public:
    explicit ExternalNames(EQL_Container& object);
    bool Holds(const std::string& path) const;

private:
    std::unordered_set<std::string> upper_;  // the names in upper case
};

}  // namespace inspect
