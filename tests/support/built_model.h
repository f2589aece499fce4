// Building one library object with its ports connected and values given, and reading back what its
// assignments set and which equations it emitted in which groups.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/library_fixture.h"
#include "support/settings.h"
#include "support/steady_state.h"

namespace kt {

using Names = std::vector<std::string>;
using Ports = std::map<std::string, Names>;

// An object of `type` over `components`, each port of `connections` (a map or a list of pairs, connected
// in its order) connected to its streams, run with `values`.
template <class Connections = Ports>
std::unique_ptr<Built> Make(const std::string& type, const Settings& values, const Connections& connections = {},
                            const Names& components = {"A", "B"}) {
    auto b = std::make_unique<Built>(type, components);
    for (const auto& [port, streams] : connections) b->Connect(port, streams);
    b->Run(values);
    return b;
}

// The lists one after the other.
inline Names Cat(std::initializer_list<Names> parts) {
    Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline EQL_VarParamProp& Property(Built& b, const std::string& path) {
    return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + path));
}

// The key texts of the elements of the object's array `path`, in the array's order ("(CP,1,A,B)").
inline Names ElementKeys(Built& b, const std::string& path) {
    auto& a = dynamic_cast<EQL_ArrayBase&>(b.fs.Resolve(b.prefix + path));
    Names out;
    for (int i = 0; i < a.ElementCount(); ++i) out.push_back(a.ElementKeyText(i));
    return out;
}

// The paths of the elements of the object's property `path` in the array's order ("K_CP(CP,A,B)"),
// or `path` alone when it is no array.
inline Names ElementPaths(Built& b, const std::string& path) {
    if (dynamic_cast<EQL_ArrayBase*>(&b.fs.Resolve(b.prefix + path)) == nullptr) return {path};
    Names out;
    for (const auto& key : ElementKeys(b, path)) out.push_back(path + key);
    return out;
}

// A value as the host shows it, and the statement that assigned it (0 when no statement of the
// object did).
struct Assigned {
    std::string path;
    std::string value;
    int statement;
};

inline void ExpectAssigned(Built& b, const Assigned& a, const std::string& label = {}) {
    EQL_VarParamProp& p = Property(b, a.path);
    EXPECT_EQ(p.v().ToText(), a.value) << label << " " << a.path;
    if (a.statement != 0) {
        EXPECT_EQ(p.Provenance().kind, eqx::Provenance::Model) << label << " " << a.path;
        EXPECT_EQ(p.Provenance().statement, a.statement) << label << " " << a.path;
    } else {
        EXPECT_NE(p.Provenance().kind, eqx::Provenance::Model)
            << label << " " << a.path << " was assigned by statement " << p.Provenance().statement;
    }
}

// ExpectAssigned for every element of the object's property `path` (the property itself when it is
// no array), each with `attribute` (".SCALE", ".UPPER", or "" for its value); a property without
// elements fails.
inline void ExpectEveryElementAssigned(Built& b, const std::string& path, const std::string& attribute, const std::string& value,
                                       int statement) {
    const Names elements = ElementPaths(b, path);
    EXPECT_FALSE(elements.empty()) << path << " has no element";
    for (const auto& e : elements) ExpectAssigned(b, {e + attribute, value, statement});
}

// No statement of the object assigns `path` (".SCALE" and ".UPPER" after the member name allowed) of
// any element of the member; a member without elements fails.
inline void ExpectNoStatementAssigns(Built& b, const std::string& path) {
    const std::string member = path.substr(0, path.find('.')), attribute = path.substr(member.size());
    const Names elements = ElementPaths(b, member);
    EXPECT_FALSE(elements.empty()) << member << " has no element";
    for (const auto& e : elements)
        EXPECT_NE(Property(b, e + attribute).Provenance().kind, eqx::Provenance::Model)
            << e + attribute << " was assigned by statement " << Property(b, e + attribute).Provenance().statement;
}

// A variable's specification and the statement that set it (0 when no statement of the object did).
struct Specified {
    std::string path;
    EQL_SpecType spec;
    int statement;
};

inline void ExpectSpec(Built& b, const Specified& s, const std::string& label = {}) {
    auto& v = dynamic_cast<EQL_Variable&>(b.fs.Resolve(b.prefix + s.path));
    EXPECT_EQ(v.CurrSpec(), s.spec) << label << " " << s.path;
    if (s.statement != 0) {
        EXPECT_EQ(v.SPEC().Provenance().statement, s.statement) << label << " " << s.path;
    } else {
        EXPECT_NE(v.SPEC().Provenance().kind, eqx::Provenance::Model) << label << " " << s.path;
    }
}

// The number of an equation name, "EQL_Eqn62[1]" giving 62.
inline int NumberOf(const std::string& name) { return std::atoi(name.c_str() + std::string("EQL_Eqn").size()); }

// The names of the object's equations whose number `keep` accepts (all of them without it), every
// branch included, in emission order.
template <class Keep>
Names EquationNames(Built& b, Keep keep) {
    Names out;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations())
        if (keep(NumberOf(e.name))) out.push_back(e.name);
    return out;
}
inline Names EquationNames(Built& b) {
    return EquationNames(b, [](int) { return true; });
}

// The elements `binding` hands over, its inputs and then its outputs in argument order (its first
// `count` when count is 0 or more), as paths less the object's prefix ("FV_INREF", "HEADTAB(1,2)";
// an external's stand-in by its own path).
inline Names BindingElements(const EQL_ProcedureType& binding, const std::string& prefix, int count = -1) {
    const int n = count >= 0 ? count : binding.InputElements() + binding.OutputElements();
    Names out;
    for (int i = 0; i < n; ++i) {
        const EQL_VarParam* e = binding.RecordedElement(i);
        std::string path = e == nullptr ? "?" : e->Path();
        if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
        out.push_back(path);
    }
    return out;
}

// The binding of the call whose first equation is `first` ("EQL_Eqn9[1]"); null when no call makes
// that equation.
inline EQL_ProcedureType* CallOf(Built& b, const std::string& first) {
    const eqx::EquationSet set = b.Equations();
    for (const auto& call : set.Calls()) {
        if (call.binding == nullptr || call.equations.empty()) continue;
        if (set.Equations()[static_cast<size_t>(call.equations[0])].name == first) return call.binding;
    }
    return nullptr;
}

// The elements the call whose first equation is `first` hands over (BindingElements); empty when no
// call makes that equation.
inline Names CallElements(Built& b, const std::string& first) {
    EQL_ProcedureType* binding = CallOf(b, first);
    return binding ? BindingElements(*binding, b.prefix) : Names{};
}

// Equation names from their numbers: 62 for "EQL_Eqn62", -62 for the first output of a call,
// "EQL_Eqn62[1]".
inline Names Numbered(std::initializer_list<int> numbers) {
    Names out;
    for (int n : numbers) out.push_back(n < 0 ? "EQL_Eqn" + std::to_string(-n) + "[1]" : "EQL_Eqn" + std::to_string(n));
    return out;
}

// The residual of the nth equation of that name among those in force at `context`.
inline double ResidualAt(Built& b, const std::string& name, const eqx::EvalContext& context, int nth = 0) {
    eqx::EquationSet set = b.Equations();
    int seen = 0;
    for (const auto& r : eqx::Residuals(set, context))
        if (set.Equations()[r.equation].name == name && seen++ == nth) return r.value;
    throw EQL_HostError("no equation " + name + " in force");
}

// Each equation of groups `first` to `last` after the model's group base, in emission order, as
// "name<sep>k" with k its group less the base ("EQL_Eqn41@25", "EQL_Eqn3 +3").
template <class Model>
Names EquationsAndGroups(Built& b, int first, int last, const std::string& sep = "@") {
    const int base = b.As<Model>().m_groupBase;
    Names out;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations())
        if (e.group - base >= first && e.group - base <= last) out.push_back(e.name + sep + std::to_string(e.group - base));
    return out;
}
// Every equation, in emission order.
template <class Model>
Names EquationsAndGroups(Built& b, const std::string& sep = "@") {
    return EquationsAndGroups<Model>(b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), sep);
}

// Names as EquationsAndGroups gives them: equation n in `group`, `times` times (Eq); equations
// `first` to `last` once each, all in `group` (Span) or each in a group of its own counted on from
// `firstGroup` (Own); the `outputs` equations of a procedure call of equation n (Call).
inline Names Eq(const std::string& n, int group, int times = 1) {
    return Names(static_cast<size_t>(times), "EQL_Eqn" + n + "@" + std::to_string(group));
}
inline Names Eq(int n, int group, int times = 1) { return Eq(std::to_string(n), group, times); }
inline Names Span(int first, int last, int group) {
    Names out;
    for (int n = first; n <= last; ++n) out.push_back("EQL_Eqn" + std::to_string(n) + "@" + std::to_string(group));
    return out;
}
inline Names Own(int first, int last, int firstGroup) {
    Names out;
    for (int n = first; n <= last; ++n) out.push_back("EQL_Eqn" + std::to_string(n) + "@" + std::to_string(firstGroup + n - first));
    return out;
}
inline Names Call(int n, int group, int outputs) {
    Names out;
    for (int k = 1; k <= outputs; ++k)
        out.push_back("EQL_Eqn" + std::to_string(n) + "[" + std::to_string(k) + "]@" + std::to_string(group));
    return out;
}

// A test holding one object of `Model` (registered as `type`) built by Build, and iterators over its
// components.
template <class Model>
struct ObjectTest : ::testing::Test {
    explicit ObjectTest(const char* type) : type(type) {}
    const char* type;
    std::unique_ptr<Built> b;
    Model* stage = nullptr;
    void Build(const Ports& ports, const Settings& values) {
        b = Make(type, values, ports);
        stage = &b->As<Model>();
    }
    // An iterator over the object's components standing on the k-th (from 0).
    EQL_StringSetIter At(int k) {
        EQL_StringSetIter it(*stage->ComponentList());
        for (int i = 0; i < k; ++i) it.Next();
        return it;
    }
};

}  // namespace kt
