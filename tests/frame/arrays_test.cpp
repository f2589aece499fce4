// Indexed arrays: key order of the eleven shapes, lookup errors, the members that return the array,
// copies, and the array of global-structure references.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "frame_probes.h"

namespace {

// The key types of an array instance.
template <class A>
struct KeysOf;
template <class T1, class T2, class Base, class... Keys>
struct KeysOf<kestrel::IndexedArray<T1, T2, Base, Keys...>> {
    using Tuple = std::tuple<Keys...>;
};

// Index sets by position, each different so that a swap of keys cannot go unnoticed: names for a name
// key, integers for an integer key.
struct IndexSets {
    std::vector<std::unique_ptr<EQL_Set>> sets;
    std::vector<std::vector<std::string>> names;  // per position, the element texts in order

    template <class Key>
    void Add() {
        int position = static_cast<int>(sets.size());
        if constexpr (std::is_same_v<Key, int>) {
            auto s = std::make_unique<EQL_INTEGERSET>(true);
            std::vector<int> values = {10 * position + 1, 10 * position + 2};
            EQL_Value v(ZQValue::IntegerSetOf(values), 1, 0, 1);
            s->Assign(&v);
            names.push_back({std::to_string(values[0]), std::to_string(values[1])});
            sets.push_back(std::move(s));
        } else {
            auto s = std::make_unique<EQL_STRINGSET>(true);
            std::string a = "K" + std::to_string(position) + "A", b = "K" + std::to_string(position) + "B";
            EQL_Value v(ZQValue::StringSetOf({a, b}), 1, 0, 1);
            s->Assign(&v);
            names.push_back({a, b});
            sets.push_back(std::move(s));
        }
    }
    std::vector<EQL_Set*> Pointers() const {
        std::vector<EQL_Set*> out;
        for (const auto& s : sets) out.push_back(s.get());
        return out;
    }
};

template <class Key>
Key KeyFrom(const std::string& text) {
    if constexpr (std::is_same_v<Key, int>)
        return std::stoi(text);
    else
        return text.c_str();
}

// For every combination of keys, operator() with the keys in the shape's order finds the element
// whose keys read the same, in the same order.
template <class A>
void CheckKeyOrder() {
    using Keys = typename KeysOf<A>::Tuple;
    constexpr std::size_t n = std::tuple_size_v<Keys>;
    IndexSets sets;
    [&]<std::size_t... I>(std::index_sequence<I...>) { (sets.template Add<std::tuple_element_t<I, Keys>>(), ...); }(std::make_index_sequence<n>{});
    A array;
    array.SetDimSets(sets.Pointers());
    ASSERT_EQ(array.ElementCount(), 1 << n);
    for (int combo = 0; combo < (1 << n); ++combo) {
        std::vector<std::string> texts;
        for (std::size_t p = 0; p < n; ++p) texts.push_back(sets.names[p][(combo >> (n - 1 - p)) & 1]);
        Keys keys = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return Keys{KeyFrom<std::tuple_element_t<I, Keys>>(texts[I])...};
        }(std::make_index_sequence<n>{});
        EQL_NOTYPE& element = std::apply([&](auto... k) -> EQL_NOTYPE& { return array(k...); }, keys);
        std::string expected = "(";
        for (std::size_t p = 0; p < n; ++p) expected += (p ? "," : "") + texts[p];
        EXPECT_EQ(element.KeyText(), expected + ")");
        // Elements come in key order too, the first key outermost.
        EXPECT_EQ(&element, array.ElementAt(combo));
    }
}

TEST(ArrayShapes, EveryShapeTakesItsKeysInTheOrderOfItsLetters) {
    CheckKeyOrder<EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_S<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_IS<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_SS<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_SIS<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_SSS<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_SISS<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_SII<EQL_NOTYPE, EQL_NOTYPE>>();
    CheckKeyOrder<EQL_ARRAY_III<EQL_NOTYPE, EQL_NOTYPE>>();
}

TEST(ArrayShapes, KeysOutsideTheSetsAndAnUnsizedArrayAreTheHostsClearError) {
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE> array;
    EXPECT_THROW(array("A", 1), EQL_HostError);  // not sized yet
    IndexSets sets;
    sets.Add<const char*>();
    sets.Add<int>();
    array.SetDimSets(sets.Pointers());
    EXPECT_NO_THROW(array("k0a", 11));  // names compare without regard to case
    EXPECT_THROW(array("K0A", 99), EQL_HostError);
    EXPECT_THROW(array("NOPE", 11), EQL_HostError);
}

TEST(ArrayMembers, StarAndVReturnTheArrayAndAssignmentTheLeftOperand) {
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> a, b;
    EXPECT_EQ(&*a, &a);
    EXPECT_EQ(&a.v(), &a);
    EXPECT_EQ(&(a = b), &a);
    EXPECT_EQ(&(a = a), &a);
}

TEST(ArrayMembers, ACopyIsOfTheSameInstanceAndMakesTheSameElements) {
    EQL_ARRAY_IS<EQL_PROPS_FLASH2, EQL_PROPS_FLASH2> source;
    EQL_ARRAY_IS<EQL_PROPS_FLASH2, EQL_PROPS_FLASH2> copy(source);
    EXPECT_EQ(typeid(copy), typeid(source));
    std::unique_ptr<EQL_Type> element(copy.NewElement());
    EXPECT_NE(dynamic_cast<EQL_PROPS_FLASH2*>(element.get()), nullptr);
}

TEST(ArrayMembers, AnElementModelComesWithItsPropertiesRegistered) {
    ft::ConstructionLog::Reset();
    std::unique_ptr<EQL_Type> element(EQL_ARRAY_I<ft::ProbeModel, ft::ProbeModel>().NewElement());
    auto* model = dynamic_cast<ft::ProbeModel*>(element.get());
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->FindProperty("X"), nullptr);
}

// ---- the array of references whose indexing returns the structure ----

class SideReactions : public EQL_GENERICMODEL {
public:
    SideReactions() : EQL_GENERICMODEL(false), NSET(true) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        NSET.AddProperty(this, "EQL_SIDERXN_SET1", nullptr, EQL_Direction_None, false);
        SIDERXN.AddProperty(this, "SIDERXN", nullptr, EQL_Direction_None, false);
    }
    void SetDims() override {
        (*SIDERXN).SetDim(NSET);
        EQL_GENERICMODEL::SetDims();
    }
    EQL_INTEGERSET NSET;
    EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>, EQL_QOBRXNCFG> SIDERXN;
};

TEST(ReferenceArray, ElementsAreReferencesAndIndexingGivesTheReferencedStructure) {
    EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>, EQL_QOBRXNCFG> probe;
    std::unique_ptr<EQL_Type> element(probe.NewElement());
    auto* reference = dynamic_cast<EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>*>(element.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_STREQ(reference->String(), "");  // default-constructed: no name yet

    EQL_QOBRXNCFG first(true), second(true);
    eqx::Flowsheet fs;
    fs.AddStructure("CFG1", &first);
    fs.AddStructure("CFG2", &second);
    auto& model = static_cast<SideReactions&>(fs.Adopt(new SideReactions, "R1"));
    fs.SetValue("R1.EQL_SIDERXN_SET1", "1\":2\"");
    fs.SetDims();
    fs.SetValue("R1.SIDERXN(1)", "CFG2");
    fs.SetValue("R1.SIDERXN(2)", "cfg1");
    EXPECT_EQ(&model.SIDERXN(1), &second);
    EXPECT_EQ(&model.SIDERXN(2), &first);
    EXPECT_THROW(model.SIDERXN(3), EQL_HostError);
}

}  // namespace
