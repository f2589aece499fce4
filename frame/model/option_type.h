// Local option types: a string, integer or logical parameter whose default value and list of valid
// values are constants of the type (a logical type has a default only: true and false are its
// values). A type is one row, naming its class, its default and its valid values; the class derives
// from OptionType, its constants are kDefault and kValid (or kTexts), and its source holds the
// constructor and destructor, which the library exports, as one line:
//
//     // models/kinetics/userreaction.h
//     KESTREL_OPTION_TYPE(EQL_COOLTYPEOPT_USERREACTION, "Adiabatic", "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"");
//     // models/kinetics/userreaction.cpp
//     KESTREL_OPTION_TYPE_DEFINITIONS(EQL_COOLTYPEOPT_USERREACTION)
//
// The valid list is the host's list literal. A string option whose texts a model reads into an
// enumeration (frame/model/option_choice.h) writes them once instead, as the table kTexts of the
// texts with their enumerators: the valid list is made from the table, in its order, and the model
// reads the option with Choose(option, TYPE::kTexts, other). A table that several types share stands
// beside the enumeration and the types name it:
//
//     enum class Reactor { CSTR, Instantaneous, PFR, Other };
//     KESTREL_OPTION_TYPE_TEXTS(EQL_REACTORTYPE, "Instantaneous", Reactor,
//                               {{"CSTR", Reactor::CSTR}, {"Instantaneous", Reactor::Instantaneous}, {"PFR", Reactor::PFR}});
//     KESTREL_OPTION_TYPE_TEXTS_OF(EQL_PERFVARTYPE_PUMPPERFCURVE, "Head", kestrel::pump::kPerformanceTexts);
//
// An integer option gives an integer default and the list literal of its valid values, a logical
// option its default alone:
//
//     KESTREL_INTEGER_OPTION_TYPE(EQL_HOLDUPBASIS_STAGE, 1, "1\":3\"");
//     KESTREL_LOGICAL_OPTION_TYPE(EQL_SWITCHTYPE_MODEL, false);
//
// A type that keeps its base's default names KESTREL_BASE_DEFAULT as its default (no kDefault). What
// follows the valid list of a KESTREL_OPTION_TYPE row is declared in the class as it stands (a type
// whose arrays are arrays of a wider type names it: `using ArrayElementBase = EQL_STRINGPARAMETER`).
//
// The default and the valid list are host values made on first use and kept until the library is
// unloaded; every instance of a type returns the same objects. An integer option (IntegerOptionType)
// also makes "VALID" its first attribute, numbered 1, with every attribute of the base numbered one
// higher. A real-parameter type (RealParameterType, below) names its default, bounds, quantity and
// unit.
#pragma once

#include <strings.h>

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "eqxexp/varparam.h"
#include "frame/library.h"
#include "frame/model/option_choice.h"

namespace kestrel {

// Whether the option type `T` names a list of valid values of its own: kValid, or the table kTexts.
// A logical type names neither.
template <class T>
inline constexpr bool kHasOwnValidList = (requires { T::kValid; }) || (requires { T::kTexts; });

template <class Derived, class Base>
class OptionType : public Base {
    static constexpr bool kLogical = std::is_same_v<Base, EQL_LOGICALPARAMETER>;
    static_assert(std::is_same_v<Base, EQL_STRINGPARAMETER> || std::is_same_v<Base, EQL_INTEGERPARAMETER> || kLogical,
                  "an option type is a string, an integer or a logical parameter");
    using SetLiteral = std::conditional_t<std::is_same_v<Base, EQL_STRINGPARAMETER>, EQL_StrSetValue, EQL_IntSetValue>;

public:
    using Option = OptionType;  // the base a type's constructor initialises

    // With `init` the parameter takes the type's default and valid list at once, as a model member
    // does.
    explicit OptionType(bool init) : Base(false) {
        if (init) Base::InitializeSystemAttributes();
    }
    Derived& operator*() { return static_cast<Derived&>(*this); }

    const EQL_Value* EQL_DefaultVALUE() const override {
        if constexpr (requires { Derived::kDefault; }) {
            static const EQL_Value value(Derived::kDefault, 0);
            return &value;
        } else {
            return Base::EQL_DefaultVALUE();
        }
    }
    // The host's list literal of the valid values: kValid, or the texts of kTexts in order, joined
    // when the library is compiled (a literal made on first use would hold a block of the host's
    // heap that no instance frees).
    static const char* ValidLiteral() {
        if constexpr (requires { Derived::kTexts; }) {
            static constexpr auto literal = JoinedTexts();
            return literal.data();
        } else {
            return Derived::kValid;
        }
    }
    const EQL_Value* EQL_DefaultVALID() const override {
        if constexpr (kLogical) {
            static_assert(!kHasOwnValidList<Derived>, "a logical option has no list of its own");
            return Base::EQL_DefaultVALID();
        } else {
            static const SetLiteral valid(ValidLiteral());
            static const EQL_Value value(valid, 0);
            return &value;
        }
    }

private:
    // The texts of kTexts, each closed by '"', and the literal's NUL.
    static constexpr auto JoinedTexts() {
        constexpr std::size_t size = [] {
            std::size_t n = 1;
            for (const auto& t : Derived::kTexts) n += std::char_traits<char>::length(t.text) + 1;
            return n;
        }();
        std::array<char, size> joined{};
        std::size_t at = 0;
        for (const auto& t : Derived::kTexts) {
            for (const char* c = t.text; *c != '\0'; ++c) joined[at++] = *c;
            joined[at++] = '"';
        }
        return joined;
    }
};

template <class Derived>
class IntegerOptionType : public OptionType<Derived, EQL_INTEGERPARAMETER> {
    using Base = EQL_INTEGERPARAMETER;

public:
    using Option = IntegerOptionType;
    using OptionType<Derived, EQL_INTEGERPARAMETER>::OptionType;

    EQL_Containable* FindProperty(const char* name) override {
        if (IsValid(name)) return &this->VALID();
        return Base::FindProperty(name);
    }
    EQL_Containable* FindPropertyById(int id) override {
        if (id == 1) return &this->VALID();
        return Base::FindPropertyById(id - 1);
    }
    bool PropertyNameToId(const char* name, int& id) override {
        ++id;
        if (IsValid(name)) return true;
        return Base::PropertyNameToId(name, id);
    }

private:
    static bool IsValid(const char* name) { return name != nullptr && strcasecmp(name, "VALID") == 0; }
};

template <class Derived>
using StringOptionType = OptionType<Derived, EQL_STRINGPARAMETER>;
template <class Derived>
using LogicalOptionType = OptionType<Derived, EQL_LOGICALPARAMETER>;

// A real-parameter type that fixes its value, its bounds, its physical quantity and its base unit
// (and their row and column in the host's table of units), named once as the type's kDefaults:
//
//     class EQL_VOLUME_PARAM : public kestrel::RealParameterType<EQL_VOLUME_PARAM> {
//     public:
//         static constexpr kestrel::RealDefaults kDefaults = {
//             .value = 10.0, .lower = 0.0, .upper = 1.0e6, .quantity = "Volume", .baseUnit = "m3", .row = 27, .column = 1};
//         using RealParameterType::RealParameterType;
//     };
//
// Each default is a host value made on first use and kept until the library is unloaded; every
// instance of a type returns the same objects, and no two types share one.
struct RealDefaults {
    double value;
    double lower;
    double upper;
    const char* quantity;
    const char* baseUnit;
    int row;
    int column;
};

template <class Derived>
class RealParameterType : public EQL_REALPARAMETER {
public:
    explicit RealParameterType(bool init) : EQL_REALPARAMETER(false) {
        if (init) InitializeSystemAttributes();
    }
    Derived& operator*() { return static_cast<Derived&>(*this); }

    const EQL_Value* EQL_DefaultVALUE() const override {
        static const EQL_Value value(Derived::kDefaults.value, 0);
        return &value;
    }
    const EQL_Value* EQL_DefaultLOWER() const override {
        static const EQL_Value value(Derived::kDefaults.lower, 0);
        return &value;
    }
    const EQL_Value* EQL_DefaultUPPER() const override {
        static const EQL_Value value(Derived::kDefaults.upper, 0);
        return &value;
    }
    const EQL_Value* EQL_DefaultPHYSICALQUANTITY() const override {
        static const EQL_Value value(Derived::kDefaults.quantity, 0);
        return &value;
    }
    const EQL_Value* EQL_DefaultBASEUOMNAME() const override {
        static const EQL_Value value(Derived::kDefaults.baseUnit, 0);
        return &value;
    }
    int EQL_PQRow() const override { return Derived::kDefaults.row; }
    int EQL_PQCol() const override { return Derived::kDefaults.column; }
};

}  // namespace kestrel

// The rows of the option types (above). The class a row declares is exported; its constructor and
// destructor are defined in the type's source by KESTREL_OPTION_TYPE_DEFINITIONS.
#define KESTREL_BASE_DEFAULT
#define KESTREL_OPTION_DEFAULT_(TYPE, ...) __VA_OPT__(static constexpr TYPE kDefault = __VA_ARGS__;)
#define KESTREL_OPTION_CLASS_(NAME, BASE, ...) \
    class KESTREL_API NAME : public BASE<NAME> { \
    public: \
        __VA_ARGS__ \
        explicit NAME(bool init = true); \
        ~NAME() override; \
    }
#define KESTREL_OPTION_TYPE(NAME, DEFAULT, VALID, ...) \
    KESTREL_OPTION_CLASS_(NAME, kestrel::StringOptionType, \
                          KESTREL_OPTION_DEFAULT_(const char*, DEFAULT) static constexpr const char* kValid = VALID; \
                          __VA_OPT__(__VA_ARGS__;))
#define KESTREL_OPTION_TYPE_TEXTS(NAME, DEFAULT, ENUM, ...) \
    KESTREL_OPTION_CLASS_( \
        NAME, kestrel::StringOptionType, \
        KESTREL_OPTION_DEFAULT_(const char*, DEFAULT) static constexpr kestrel::OptionText<ENUM> kTexts[] = __VA_ARGS__;)
#define KESTREL_OPTION_TYPE_TEXTS_OF(NAME, DEFAULT, TABLE) \
    KESTREL_OPTION_CLASS_(NAME, kestrel::StringOptionType, \
                          KESTREL_OPTION_DEFAULT_(const char*, DEFAULT) static constexpr const auto& kTexts = TABLE;)
#define KESTREL_INTEGER_OPTION_TYPE(NAME, DEFAULT, VALID) \
    KESTREL_OPTION_CLASS_(NAME, kestrel::IntegerOptionType, \
                          KESTREL_OPTION_DEFAULT_(int, DEFAULT) static constexpr const char* kValid = VALID;)
#define KESTREL_LOGICAL_OPTION_TYPE(NAME, DEFAULT) \
    KESTREL_OPTION_CLASS_(NAME, kestrel::LogicalOptionType, KESTREL_OPTION_DEFAULT_(bool, DEFAULT))
#define KESTREL_OPTION_TYPE_DEFINITIONS(NAME) \
    NAME::NAME(bool init) : Option(init) {} \
    NAME::~NAME() = default;
