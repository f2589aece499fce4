// Local option types: a string, integer or logical parameter whose default value and list of valid
// values are constants of the type (a logical type has a default only: true and false are its
// values). A type names its constants and derives from OptionType:
//
//     class EQL_MODELTYPE_USERREACTION : public kestrel::OptionType<EQL_MODELTYPE_USERREACTION, EQL_STRINGPARAMETER> {
//     public:
//         static constexpr const char* kDefault = "VAKTO";                 // optional
//         static constexpr const char* kValid = "QEVTORN\"VAKTO\"ZVENNA\"";  // the host's list literal
//         using OptionType::OptionType;
//     };
//
// A string option whose texts a model reads into an enumeration (frame/model/option_choice.h) writes
// them once, as the table kTexts of the texts with their enumerators, instead of kValid: the valid
// list is made from the table, in its order, and the model reads the option with
// Choose(option, TYPE::kTexts, other):
//
//     enum class Reactor { CSTR, Instantaneous, PFR, Other };
//     class EQL_REACTORTYPE : public kestrel::OptionType<EQL_REACTORTYPE, EQL_STRINGPARAMETER> {
//     public:
//         static constexpr kestrel::OptionText<Reactor> kTexts[] = {
//             {"CSTR", Reactor::CSTR}, {"Instantaneous", Reactor::Instantaneous}, {"PFR", Reactor::PFR}};
//         using OptionType::OptionType;
//     };
//
// A logical option names its default alone:
//
//     class EQL_SWITCHTYPE_MODEL : public kestrel::OptionType<EQL_SWITCHTYPE_MODEL, EQL_LOGICALPARAMETER> {
//     public:
//         static constexpr bool kDefault = false;
//         using OptionType::OptionType;
//     };
//
// The default and the valid list are host values made on first use and kept until the library is
// unloaded; every instance of a type returns the same objects. A type without kDefault keeps its
// base's default. An integer option (IntegerOptionType) also makes "VALID" its first attribute,
// numbered 1, with every attribute of the base numbered one higher. A real-parameter type
// (RealParameterType, below) names its default, bounds, quantity and unit.
#pragma once

#include <strings.h>

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "eqxexp/varparam.h"
#include "frame/model/option_choice.h"

namespace kestrel {

template <class Derived, class Base>
class OptionType : public Base {
    static constexpr bool kLogical = std::is_same_v<Base, EQL_LOGICALPARAMETER>;
    static_assert(std::is_same_v<Base, EQL_STRINGPARAMETER> || std::is_same_v<Base, EQL_INTEGERPARAMETER> || kLogical,
                  "an option type is a string, an integer or a logical parameter");
    using SetLiteral = std::conditional_t<std::is_same_v<Base, EQL_STRINGPARAMETER>, EQL_StrSetValue, EQL_IntSetValue>;

public:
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
            static_assert(
                !requires { Derived::kValid; } && !requires { Derived::kTexts; }, "a logical option has no list of its own");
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
