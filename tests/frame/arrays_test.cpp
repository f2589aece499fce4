// Indexed arrays: each shape a class of its own name, exported under it; key order of the eleven
// shapes, lookup errors, the members that return the array, copies, and the array of global-structure
// references.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "frame_probes.h"
#include "models/common/materialportrp_si.h"

namespace arrays_test {

// The class that declares an array's indexing, and the types of its keys.
template <class Member>
struct IndexingOf;
template <class C, class R, class... Keys>
struct IndexingOf<R& (C::*)(Keys...)> {
    using Class = C;
    using Tuple = std::tuple<Keys...>;
};
template <class A>
using KeysOf = IndexingOf<decltype(&A::operator())>;

std::string Demangled(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 ? text : std::string("(not demangled) ") + mangled;
    std::free(text);
    return out;
}

// The eleven shapes over one element type, with their names.
template <class Check>
void ForEveryShape(Check check) {
    check(std::type_identity<EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_I");
    check(std::type_identity<EQL_ARRAY_S<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_S");
    check(std::type_identity<EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_II");
    check(std::type_identity<EQL_ARRAY_IS<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_IS");
    check(std::type_identity<EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_SI");
    check(std::type_identity<EQL_ARRAY_SS<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_SS");
    check(std::type_identity<EQL_ARRAY_SIS<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_SIS");
    check(std::type_identity<EQL_ARRAY_SSS<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_SSS");
    check(std::type_identity<EQL_ARRAY_SISS<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_SISS");
    check(std::type_identity<EQL_ARRAY_SII<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_SII");
    check(std::type_identity<EQL_ARRAY_III<EQL_NOTYPE, EQL_NOTYPE>>{}, "EQL_ARRAY_III");
}

// The shape is a class template of its own name whose members are its own, not those of a base it
// shares with the other shapes: the host finds them under EQL_ARRAY_<X><T1, T2>.
template <class A>
void CheckOwnName(const std::string& shape) {
    static_assert(std::is_same_v<typename KeysOf<A>::Class, A>);
    static_assert(std::is_same_v<decltype(&A::NewElement), EQL_Type* (A::*)()>);
    static_assert(std::is_same_v<decltype(&A::v), A& (A::*)()>);
    static_assert(std::is_same_v<decltype(&A::operator*), A& (A::*)()>);
    static_assert(std::is_same_v<decltype(&A::operator=), A& (A::*)(const A&)>);
    EXPECT_EQ(Demangled(typeid(A).name()), shape + "<EQL_NOTYPE, EQL_NOTYPE>");
}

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
    [&]<std::size_t... I>(std::index_sequence<I...>) { (sets.template Add<std::tuple_element_t<I, Keys>>(), ...); }
    (std::make_index_sequence<n>{});
    A array;
    array.SetDimSets(sets.Pointers());
    ASSERT_EQ(array.ElementCount(), 1 << n);
    for (int combo = 0; combo < (1 << n); ++combo) {
        std::vector<std::string> texts;
        for (std::size_t p = 0; p < n; ++p) texts.push_back(sets.names[p][(combo >> (n - 1 - p)) & 1]);
        Keys keys = [&]<std::size_t... I>(std::index_sequence<I...>) { return Keys{KeyFrom<std::tuple_element_t<I, Keys>>(texts[I])...}; }
        (std::make_index_sequence<n>{});
        EQL_NOTYPE& element = std::apply([&](auto... k) -> EQL_NOTYPE& { return array(k...); }, keys);
        std::string expected = "(";
        for (std::size_t p = 0; p < n; ++p) expected += (p ? "," : "") + texts[p];
        EXPECT_EQ(element.KeyText(), expected + ")");
        // Elements come in key order too, the first key outermost.
        EXPECT_EQ(&element, array.ElementAt(combo));
    }
}

TEST(ArrayShapes, EveryShapeIsAClassOfItsOwnNameWithItsOwnMembers) {
    ForEveryShape([]<class A>(std::type_identity<A>, const char* name) { CheckOwnName<A>(name); });
    // The returned type defaults to the stored one.
    static_assert(std::is_same_v<EQL_ARRAY_SIS<EQL_NOTYPE>, EQL_ARRAY_SIS<EQL_NOTYPE, EQL_NOTYPE>>);
}

// Members of instances of the catalogue, as a host linking to the library looks them up, with what
// each name reads as. An instance outside the catalogue is the test program's own, not the library's.
TEST(ArrayShapes, TheLibraryExportsTheCataloguesInstancesUnderTheirShapesNames) {
    struct Export {
        const char* symbol;
        const char* reads;
        bool exported;
    };
    const Export exports[] = {
        {"_ZN11EQL_ARRAY_SI16EQL_MOLEFRACTIONS0_E10NewElementEv", "EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>::NewElement()", true},
        {"_ZN11EQL_ARRAY_SI16EQL_MOLEFRACTIONS0_EclEPKc", "EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>::operator()(char const*)", true},
        {"_ZN11EQL_ARRAY_SI16EQL_MOLEFRACTIONS0_EC1ERKS1_",
         "EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>::EQL_ARRAY_S(EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> const&)", true},
        {"_ZN11EQL_ARRAY_II26EQL_GLOBALSTRUCTUREREFNAMEI13EQL_QOBRXNCFGES1_EclEi",
         "EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>, EQL_QOBRXNCFG>::operator()(int)", true},
        {"_ZN14EQL_ARRAY_SISSI11EQL_REFTEMPS0_EclEPKciS3_S3_",
         "EQL_ARRAY_SISS<EQL_REFTEMP, EQL_REFTEMP>::operator()(char const*, int, char const*, char const*)", true},
        {"_ZN11EQL_ARRAY_IIN2ft10ProbeModelES1_E1vEv", "EQL_ARRAY_I<ft::ProbeModel, ft::ProbeModel>::v()", false},
    };
    void* library = dlopen("libKestrel51.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    for (const auto& e : exports) {
        SCOPED_TRACE(e.reads);
        EXPECT_EQ(Demangled(e.symbol), e.reads);
        EXPECT_EQ(dlsym(library, e.symbol) != nullptr, e.exported);
    }
    dlclose(library);
}

TEST(ArrayShapes, EveryShapeTakesItsKeysInTheOrderOfItsLetters) {
    ForEveryShape([]<class A>(std::type_identity<A>, const char*) { CheckKeyOrder<A>(); });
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

// An element type that refuses the renames its array hands on (as a model may whose externals do not
// take them), and the array that makes it.
class RenameRefusing : public EQL_REALPARAMETER {
public:
    RenameRefusing() : EQL_REALPARAMETER(true) { ++live; }
    ~RenameRefusing() override { --live; }
    void ExternalsMap(const char* pairs) override {
        if (refuse) throw EQL_HostError("renames refused");
        EQL_REALPARAMETER::ExternalsMap(pairs);
    }
    static inline int live = 0;
    static inline bool refuse = false;
};
class RenamingArray : public EQL_BASE_I {
public:
    EQL_Type* NewElement() override { return new RenameRefusing; }
};

TEST(ArrayMembers, AnElementRefusingTheArraysRenamesIsNotKeptAndTheArrayKeepsWhatItHeld) {
    ft::ProbeModel owner(true);
    EQL_INTEGERSET set(true);
    set.AddProperty(&owner, "N", nullptr, EQL_Direction_None, false);
    {
        RenamingArray array;
        array.AddProperty(&owner, "K", nullptr, EQL_Direction_None, false);
        array.ExternalsMap("X\0Y\0");
        array.SetDim(set);
        EQL_Value two(EQL_IntSetValue(1, 2), eqx::kUserSource);
        set.Assign(&two);
        ASSERT_EQ(array.ElementCount(), 2);
        EXPECT_STREQ(array.ElementAt(1)->RenamedExternal("X"), "Y");
        EQL_Type* first = array.Find(1);
        RenameRefusing::refuse = true;
        EQL_Value three(EQL_IntSetValue(1, 3), eqx::kUserSource);
        set.Assign(&three);
        try {
            array.ElementCount();
            ADD_FAILURE() << "an element that refused its renames was kept";
        } catch (const EQL_HostError& e) {
            EXPECT_STREQ(e.what(), "renames refused");
        }
        EXPECT_EQ(RenameRefusing::live, 2);  // the one made is gone again
        RenameRefusing::refuse = false;
        EXPECT_EQ(array.ElementCount(), 3);
        EXPECT_EQ(array.Find(1), first);
        EXPECT_EQ(RenameRefusing::live, 3);
    }
    EXPECT_EQ(RenameRefusing::live, 0);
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

// ---- the multiport ----

// Port 0 is the multiport itself and port 1 its first connection's; a connection takes the
// multiport's host port kind when the multiport is exported and is left unexported when it is not.
TEST(Multiport, PortZeroIsItselfAndAConnectionIsExportedAsTheMultiportIs) {
    using Multiport = EQL_MULTIPORT<EQL_MATERIALPORTRP_SI>;
    for (const bool exported : {true, false}) {
        SCOPED_TRACE(exported);
        eqx::Flowsheet fs;
        fs.SetComponents({"A"});
        Multiport* made = kestrel::Create<Multiport>();
        ASSERT_NE(made, nullptr);
        made->AddRef();
        auto& m = dynamic_cast<Multiport&>(fs.Adopt(made, "M"));
        m.HostPortType(EQL_HostPortType_MaterialPolymer);
        if (!exported) m.UnsetIsToBeExported();
        m.CreateConnectionPort("S1", 1);
        EXPECT_EQ(m.CONNECTION.IsToBeExported(), exported);
        EXPECT_EQ(m.CONNECTION.PortKind() == EQL_HostPortType_MaterialPolymer, exported);
        int index = 0;
        EXPECT_EQ(m.GetPort(index, false), &m);
        index = 1;
        EXPECT_EQ(m.GetPort(index, false), &m.CONNECTION("S1"));
    }
}

}  // namespace arrays_test
