// The flowsheet globals that the library's models link, with their types, defaults and descriptions,
// and the order in which a model declares and registers its links and externals.
//
// Every model that links a global registers it under the same description and assigns it the same
// default; both come from the one table here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "Lathe51/Lathe51.h"
#include "frame/holders/global.h"
#include "frame/library.h"

namespace kestrel {

// The type a global's links are declared over (EQL_Global<T>).
enum class GlobalType : int {
    Real,         // EQL_REALPARAMETER
    StringSet,    // EQL_STRINGSET
    Logical,      // EQL_LOGICALPARAMETER
    TimeScaler,   // EQL_TIMESCALERPARAMETER
    Integer,      // EQL_INTEGERPARAMETER
    OnOff,        // EQL_ONOFF
    String,       // EQL_STRINGPARAMETER
    Temperature,  // EQL_TEMPERATURE
    YesNo,        // EQL_YESNO
    Components,   // EQL_COMPONENTS
    NoType,       // EQL_NOTYPE
};

struct FlowsheetGlobal {
    const char* name;
    GlobalType type;
    double number;            // the default of a real, integer, logical or variable global
    const char* text;         // the default of a string or option global; the literal of a set, each
                              // element followed by a double quote (null: the empty set)
    const char* description;  // what the registration passes; null where it passes none
    int spec;                 // a variable global: the specification assigned after its value; else 0
};

// Every global, in registration order of their names.
KESTREL_API std::span<const FlowsheetGlobal> FlowsheetGlobals();
// The global of that name (compared without regard to case), or null.
KESTREL_API const FlowsheetGlobal* FindFlowsheetGlobal(const char* name);
// The global of that name; a host error when the library links no such global.
KESTREL_API const FlowsheetGlobal& FlowsheetGlobalOf(const char* name);
// The name of a global type ("EQL_REALPARAMETER" ...).
KESTREL_API const char* GlobalTypeName(GlobalType type);

template <class T>
struct GlobalTypeOf;
template <>
struct GlobalTypeOf<EQL_REALPARAMETER> {
    static constexpr GlobalType value = GlobalType::Real;
};
template <>
struct GlobalTypeOf<EQL_STRINGSET> {
    static constexpr GlobalType value = GlobalType::StringSet;
};
template <>
struct GlobalTypeOf<EQL_LOGICALPARAMETER> {
    static constexpr GlobalType value = GlobalType::Logical;
};
template <>
struct GlobalTypeOf<EQL_TIMESCALERPARAMETER> {
    static constexpr GlobalType value = GlobalType::TimeScaler;
};
template <>
struct GlobalTypeOf<EQL_INTEGERPARAMETER> {
    static constexpr GlobalType value = GlobalType::Integer;
};
template <>
struct GlobalTypeOf<EQL_ONOFF> {
    static constexpr GlobalType value = GlobalType::OnOff;
};
template <>
struct GlobalTypeOf<EQL_STRINGPARAMETER> {
    static constexpr GlobalType value = GlobalType::String;
};
template <>
struct GlobalTypeOf<EQL_TEMPERATURE> {
    static constexpr GlobalType value = GlobalType::Temperature;
};
template <>
struct GlobalTypeOf<EQL_YESNO> {
    static constexpr GlobalType value = GlobalType::YesNo;
};
template <>
struct GlobalTypeOf<EQL_COMPONENTS> {
    static constexpr GlobalType value = GlobalType::Components;
};
template <>
struct GlobalTypeOf<EQL_NOTYPE> {
    static constexpr GlobalType value = GlobalType::NoType;
};

// ---- the order of declaration and registration ----
// A model declares and registers its global links first and its externals next, each run in
// ascending order of the names compared without regard to case, so that digits come before the
// underscore and the underscore before the letters ("DEL_PL" < "DELTA_T", "UCF1" < "UCF12" < "UCF2").

// Negative, zero or positive as `a` comes before, with or after `b`.
KESTREL_API int CompareRegistrationNames(const char* a, const char* b);
// A strict ordering for sorting: `a` comes before `b`.
KESTREL_API bool RegistrationNameBefore(const char* a, const char* b);
// The names sorted in registration order.
KESTREL_API std::vector<std::string> SortedForRegistration(std::vector<std::string> names);
// Checks the registrations entries[first, last) of one class: its global links first, then its
// externals, each run in registration order, and none of either after the other properties begin.
// Returns an empty text when they do, else a description of the first entry out of place.
KESTREL_API std::string RegistrationOrderProblem(const std::vector<EQL_PropertyEntry>& entries, std::size_t first = 0,
                                                 std::size_t last = static_cast<std::size_t>(-1));

// ---- what a model does with a link ----

// Registers `link` as property `name` of `owner` with the global's description, no direction and the
// flag false. A host error when the library links no global of that name or links it over another type.
KESTREL_API void RegisterGlobalLink(EQL_GlobalBase& link, GlobalType type, EQL_Containable* owner, const char* name);
template <class T>
void RegisterGlobal(EQL_Global<T>& link, EQL_Containable* owner, const char* name) {
    RegisterGlobalLink(link, GlobalTypeOf<T>::value, owner, name);
}

// The two statements of a variable global's default.
struct VariableGlobalStatements {
    int value;  // its value
    int spec;   // then its specification
};

// Assigns the default of the global registered as `linked`'s name to the linked object, as statement
// `statement` of the model's assignment pass tagged with `source` and `level`. A host error for a
// variable global, whose default takes two statements.
KESTREL_API void AssignGlobalDefault(EQL_VarParamProp& linked, const FlowsheetGlobal& global, unsigned source, unsigned level,
                                     int statement);
// The default of a variable global: its value as statement `statements.value`, then its
// specification as `statements.spec`. A host error for any other global.
KESTREL_API void AssignGlobalDefault(EQL_VarParamProp& linked, const FlowsheetGlobal& global, unsigned source, unsigned level,
                                     VariableGlobalStatements statements);
template <class T, class Statements>
void AssignGlobalDefault(EQL_Global<T>& link, unsigned source, unsigned level, Statements statements) {
    AssignGlobalDefault(*link, FlowsheetGlobalOf(link.Name()), source, level, statements);
}

}  // namespace kestrel
