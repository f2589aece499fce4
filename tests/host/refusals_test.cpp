// What the host refuses, and how it says so: reals that are not finite numbers, integers beyond the
// range of int, names that paths cannot address, options outside their valid lists, an array element
// that memory cannot hold; and the defined reading of a real as an integer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <string>

#include "support/host_fixture.h"
#include "support/library_fixture.h"

namespace refusals_test {

// A global structure offered to a flowsheet under a name it is to refuse. The test holds the
// factory's reference until the flowsheet has gone (declare it before the flowsheet), unless the
// flowsheet adopted the structure by mistake and so took that reference over: a name taken that
// should not have been fails the test and nothing beyond it.
struct Offered {
    EQL_Type* made = kt::FactoryOf("FRGLOBAL")();
    bool adopted = false;
    Offered() = default;
    Offered(const Offered&) = delete;
    Offered& operator=(const Offered&) = delete;
    ~Offered() {
        if (!adopted) made->Release();
    }
    EQL_ModelType& Model() const { return dynamic_cast<EQL_ModelType&>(*made); }
    // Offers the structure by AdoptStructure or AddStructure; the refusal's message, or "(taken)".
    std::string Offer(eqx::Flowsheet& fs, const std::string& name, bool adopt) {
        try {
            if (adopt) {
                fs.AdoptStructure(&Model(), name);
                adopted = true;
            } else {
                fs.AddStructure(name, &Model());
            }
        } catch (const EQL_HostError& e) {
            return e.what();
        }
        return "(taken)";
    }
};

struct Probe : ::testing::Test {
    eqx::Flowsheet fs;
    kt::ProbeModel* m = nullptr;
    void SetUp() override {
        fs.SetComponents({"Water", "Methanol"});
        fs.RegisterFactory("PROBE", [] {
            auto* p = new kt::ProbeModel;
            p->AddRef();
            return p;
        });
        m = static_cast<kt::ProbeModel*>(&fs.Create("probe", "M1"));
        fs.Build();
    }
    std::string Refusal(const std::string& path, const std::string& text) {
        try {
            fs.SetValue(path, text);
        } catch (const EQL_HostError& e) {
            return e.what();
        }
        return "(accepted)";
    }
};

TEST_F(Probe, ARealThatIsNotAFiniteNumberIsRefusedForAValueAndForABound) {
    struct Case {
        const char* path;
        const char* text;
    } cases[] = {
        {"M1.FIN", "nan"},        {"M1.FIN", "inf"},         {"M1.FIN", "-inf"},      {"M1.FIN", "1e400"},           {"M1.FIN", "-1e400"},
        {"M1.FIN.LOWER", "-inf"}, {"M1.FIN.UPPER", "1e999"}, {"M1.PIN.SCALE", "NaN"}, {"M1.ZIN(Water)", "Infinity"},
    };
    for (const auto& c : cases) {
        const double before = dynamic_cast<EQL_VarParamProp&>(fs.Resolve(c.path)).Real();
        EXPECT_EQ(Refusal(c.path, c.text), std::string("value \"") + c.text + "\" for \"" + c.path + "\" is not a finite number");
        EXPECT_EQ(dynamic_cast<EQL_VarParamProp&>(fs.Resolve(c.path)).Real(), before) << c.path << " changed";
    }
    // Finite numbers at the ends of the range of a double are numbers.
    EXPECT_EQ(Refusal("M1.FIN", "1e308"), "(accepted)");
    EXPECT_EQ(Refusal("M1.FIN", "-1e35"), "(accepted)");
}

TEST_F(Probe, AnIntegerBeyondTheRangeOfIntIsRefused) {
    for (const char* text : {"2147483648", "-2147483649", "1e10", "4294967297"})
        EXPECT_NE(Refusal("M1.NC", text).find("wrong kind"), std::string::npos) << text;
    EXPECT_EQ(Refusal("M1.NC", "2147483647"), "(accepted)");
    EXPECT_EQ(Refusal("M1.NC", "-2147483648"), "(accepted)");
}

TEST(RealsAsIntegers, AReadingOfARealAsAnIntegerIsDefinedForEveryReal) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double real;
        int integer;
    } cases[] = {
        {2.9, 2},        {-2.9, -2},       {1e10, INT_MAX}, {-3e9, INT_MIN},         {std::nan(""), 0},        {inf, INT_MAX},
        {-inf, INT_MIN}, {-1e35, INT_MIN}, {1e35, INT_MAX}, {2147483647.0, INT_MAX}, {-2147483648.0, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZQValue(c.real).Integer(), c.integer) << c.real;
        EXPECT_EQ(eqx::TruncateToInt(c.real), c.integer) << c.real;
    }
    // A text is read as atoi reads it, within the range of int.
    EXPECT_EQ(ZQValue("99999999999").Integer(), INT_MAX);
    EXPECT_EQ(ZQValue("-99999999999x").Integer(), INT_MIN);
    EXPECT_EQ(ZQValue(" 42abc").Integer(), 42);
    // The default lower bound of a variable reads as the least integer.
    EQL_NOTYPE any(true);
    EXPECT_EQ(any.LOWER().Integer(), INT_MIN);
    EQL_TEMPERATURE t(true);
    EXPECT_EQ(t.LOWER().Integer(), -253);
}

TEST(Keys, AKeyWrittenAsAnIntegerIsThatIntegerOrRefused) {
    kt::Built b("POWERLAW", {"A", "B"});
    b.Run({{"NR", "2"}});
    EXPECT_EQ(&b.fs.Resolve("B1.TO(1)"), &b.fs.Resolve("B1.TO(+1)"));
    for (const char* key : {"4294967297", "2147483648", "-2147483649", "99999999999999999999"}) {
        try {
            b.fs.Resolve(std::string("B1.TO(") + key + ")");
            ADD_FAILURE() << key << " was taken for another key";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("key ") + key + " in \"B1.TO(" + key + ")\" is beyond the integers the host holds");
        }
    }
    EXPECT_THROW(b.fs.SetValue("B1.TO(4294967297)", "300"), EQL_HostError);
}

TEST_F(Probe, AValueForAWholeArrayOrAnObjectIsRefusedAndSaysHowToNameWhatTakesIt) {
    fs.Connect("M1.IN_F", "S1");
    fs.Build();
    const double water = m->ZIN("Water").Real();
    struct Case {
        const char* path;
        const char* text;
        std::string message;
    } cases[] = {
        {"M1.ZIN", "0.7",
         "value \"0.7\" for \"M1.ZIN\": 'M1.ZIN' is an array, whose elements take values one by one: name an element, as "
         "ZIN(Water)=0.7"},
        {"M1.ZIN", "{1,2}", "'M1.ZIN' is an array, whose elements take values one by one: name an element, as ZIN(Water)={1, 2}"},
        {"M1.IN_F(S1).Z", "0.5",
         "'M1.IN_F(S1).Z' is an array, whose elements take values one by one: name an element, as IN_F(S1).Z(Water)=0.5"},
        {"M1.IN_F", "3", "value \"3\" for \"M1.IN_F\": 'M1.IN_F' is a model, port or multiport, which takes no value of its own"},
        {"M1.IN_F(S1)", "3", "'M1.IN_F(S1)' is a model, port or multiport, which takes no value of its own"},
    };
    for (const auto& c : cases) {
        const std::string got = Refusal(c.path, c.text);
        EXPECT_NE(got.find(c.message), std::string::npos) << c.path << "=" << c.text << ": " << got;
        EXPECT_EQ(got.find('\n'), std::string::npos) << got;
    }
    EXPECT_EQ(m->ZIN("Water").Real(), water);
    // Elements take their values as before.
    EXPECT_EQ(Refusal("M1.ZIN(Water)", "0.7"), "(accepted)");
    EXPECT_EQ(m->ZIN("Water").Real(), 0.7);
}

TEST_F(Probe, AnAttributeIsNamedUnderItsVariableInPathsAndErrors) {
    EXPECT_EQ(m->PIN.SPEC().Path(), "M1.PIN.SPEC");
    auto* water = static_cast<EQL_VarParam*>(m->ZIN.Find("Water"));
    EXPECT_EQ(water->GetProperty("LOWER", nullptr, 0).Path(), "M1.ZIN(Water).LOWER");
    try {
        fs.Resolve("M1.PIN.SPEC.X");
        ADD_FAILURE() << "a property of an attribute was found";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()), "unknown property path \"M1.PIN.SPEC.X\": 'M1.PIN.SPEC' has no property X");
    }
}

TEST(ValidLists, AnOptionRefusesAValueOutsideTheListOfItsTypeBeforeItsValidAttributeIsMade) {
    EQL_YESNO option(false);  // no attribute made yet
    EXPECT_EQ(option.FindAttribute("VALID"), nullptr);
    EQL_Value bogus("Perhaps", eqx::kUserSource);
    EXPECT_EQ(option.Assign(&bogus), EQL_Assign_NotValid);
    EQL_Value yes("YES", eqx::kUserSource);
    EXPECT_EQ(option.Assign(&yes), EQL_Assign_Ok);
    // A plain string parameter has no list: any text goes.
    EQL_STRINGPARAMETER text(true);
    EXPECT_EQ(text.Assign(&bogus), EQL_Assign_Ok);
}

// A value outside an option's list is refused with the list, or with its first values and the number
// of the others when it is long.
TEST_F(Probe, AValueOutsideTheValidListIsRefusedWithTheList) {
    EXPECT_EQ(Refusal("M1.MODE", "Perhaps"), "value \"Perhaps\" is not one of the valid values of \"M1.MODE\" (\"Yes\", \"No\")");
    std::vector<std::string> many;
    for (int i = 1; i <= 60; ++i) many.push_back("Method number " + std::to_string(i));
    EQL_Value list(ZQValue::StringSetOf(many), eqx::kUserSource);
    ASSERT_EQ(m->MODE.VALID().Assign(&list), EQL_Assign_Ok);
    const std::string got = Refusal("M1.MODE", "Perhaps");
    EXPECT_EQ(got.rfind("value \"Perhaps\" is not one of the valid values of \"M1.MODE\" (\"Method number 1\", \"Method number 2\", ", 0),
              0u)
        << got;
    EXPECT_LT(got.size(), 260u) << got;
    const size_t more = got.find(" and ");
    ASSERT_NE(more, std::string::npos) << got;
    // The values shown and the number of the others make the whole list.
    const int shown = static_cast<int>(std::count(got.begin(), got.begin() + static_cast<long>(more), ','));
    EXPECT_EQ(got.substr(more), " and " + std::to_string(60 - shown - 1) + " more)");
    EXPECT_EQ(Refusal("M1.MODE", "Method number 60"), "(accepted)");
}

TEST(Names, ComponentStreamAndStructureNamesThatPathsCannotAddressAreRefusedWhenGiven) {
    struct Case {
        const char* name;
        const char* why;
    } cases[] = {
        {"A(1)", "holds '('"},
        {"B)", "holds ')'"},
        {"N\"2", "holds '\"'"},
        {"O'2", "holds '''"},
        {"C,D", "holds ','"},
        {"H2.O", "holds '.'"},
        {" A", "begins or ends with a space"},
        {"A ", "begins or ends with a space"},
        {"A\nB", "\"A\\x0AB\" holds a control character"},  // shown escaped, in the one line
        {"A\x7F" "B", "\"A\\x7FB\" holds a control character"},
        {"", "an empty component name"},
    };
    for (const auto& c : cases) {
        Offered structure;
        eqx::Flowsheet fs;
        try {
            fs.SetComponents({"Water", c.name});
            ADD_FAILURE() << "component " << c.name << " accepted";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        if (*c.name == '\0') continue;  // an empty stream name has its own message
        fs.SetComponents({"Water"});
        fs.RegisterFactory("PROBE", [] {
            auto* p = new kt::ProbeModel;
            p->AddRef();
            return p;
        });
        fs.Create("PROBE", "M1");
        try {
            fs.Connect("M1.IN_F", c.name);
            ADD_FAILURE() << "stream " << c.name << " accepted";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("stream name")), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        EXPECT_EQ(static_cast<kt::ProbeModel&>(fs.Object("M1")).IN_F.PortCount(), 0);
        // A global structure so named is refused by both ways of naming one, and the flowsheet takes
        // nothing over.
        for (const bool adopt : {true, false}) {
            const std::string refusal = structure.Offer(fs, c.name, adopt);
            EXPECT_NE(refusal.find("structure name"), std::string::npos) << refusal;
            EXPECT_NE(refusal.find(c.why), std::string::npos) << refusal;
        }
        EXPECT_EQ(fs.FindStructure(c.name), nullptr);
        EXPECT_EQ(fs.Objects().size(), 1u);
    }
    // Names with inner spaces, signs and letters of any script are addressable.
    eqx::Flowsheet fs;
    fs.SetComponents({"Mole fraction", "N2-O", "Größe", "A+B"});
    EXPECT_EQ(fs.Components().components.size(), 4u);
}

// A structure's or an object's name is a member of the paths below it, which drop every space and
// read a '$' before a member as a time derivative: such names are refused for them, and the
// flowsheet takes nothing over. The same texts as keys (components, streams) are addressable.
TEST(Names, StructureAndObjectNamesHoldNoSpaceAndBeginWithNoDollar) {
    struct Case {
        const char* name;
        const char* why;
    } cases[] = {
        {"S X", "holds a space, which a property path drops"},
        {"$S", "begins with '$', which a property path reads as a time derivative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Offered structure;
        eqx::Flowsheet fs;
        fs.SetComponents({"Water", c.name});
        fs.RegisterFactory("PROBE", [] {
            auto* p = new kt::ProbeModel;
            p->AddRef();
            return p;
        });
        fs.Create("PROBE", "M1");
        EXPECT_NO_THROW(fs.Connect("M1.IN_F", c.name));
        for (const bool adopt : {true, false})
            EXPECT_EQ(structure.Offer(fs, c.name, adopt), std::string("structure name \"") + c.name + "\" " + c.why);
        try {
            fs.Create("PROBE", c.name);
            ADD_FAILURE() << "object accepted";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("object name \"") + c.name + "\" " + c.why);
        }
        EXPECT_EQ(fs.FindStructure(c.name), nullptr);
        EXPECT_EQ(fs.Objects().size(), 1u);
    }
}

// An array whose element's factory runs out of memory (a std::bad_alloc of the runtime, not a block
// the host allocator refused).
class StarvedArray : public EQL_BASE_I {
public:
    EQL_Type* NewElement() override { throw std::bad_alloc(); }
};

TEST(Memory, AnArrayWhoseElementRunsOutOfMemorySaysSoNamingTheArrayAndTheElement) {
    kt::ProbeModel owner;
    EQL_INTEGERSET set(true);
    set.AddProperty(&owner, "STAGES", nullptr, EQL_Direction_None, false);
    StarvedArray array;
    array.AddProperty(&owner, "STAGE", nullptr, EQL_Direction_None, false);
    array.SetDim(set);
    EQL_Value v(EQL_IntSetValue(3, 4), eqx::kUserSource);
    set.Assign(&v);
    try {
        array.ElementCount();
        ADD_FAILURE() << "an element was made";
    } catch (const EQL_HostError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("STAGE' could not create its element (3): out of memory"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

// What a caller of the host's arrays and flowsheet gets wrong is refused with the host's error, and
// nothing is made of it.
std::string RefusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const EQL_HostError& e) {
        return e.what();
    }
    return "(done)";
}

TEST(Misuse, AnArraySizedOrIndexedOtherwiseThanItsIndicesIsRefusedNamingIt) {
    kt::ProbeModel owner;
    EQL_INTEGERSET set(true);
    set.AddProperty(&owner, "STAGES", nullptr, EQL_Direction_None, false);
    EQL_BASE_II array;
    array.AddProperty(&owner, "HOLDUP", nullptr, EQL_Direction_None, false);
    EQL_Set* one[] = {&set};
    EQL_Set* missing[] = {&set, nullptr};
    const EQL_ArrayKey key[] = {EQL_ArrayKey::I(1), EQL_ArrayKey::S("A")};
    const std::string path = array.Path();
    EXPECT_EQ(RefusalOf([&] { array.SetDimSets(one, 1); }), "array '" + path + "' of 2 indices sized with 1 sets");
    EXPECT_EQ(RefusalOf([&] { array.SetDimSets(missing, 2); }), "array '" + path + "' sized with a missing set");
    EXPECT_FALSE(array.IsSized());
    EXPECT_EQ(RefusalOf([&] { array.FindKeys(key, 1); }), "array '" + path + "' of 2 indices indexed with 1 keys");
    EXPECT_EQ(RefusalOf([&] { array.FindKeys(key, 2); }), "array '" + path + "' indexed with (1,A) before it was sized");
}

TEST(Misuse, AnObjectOfNoTypeOrOfAFactoryThatMakesNothingIsRefused) {
    eqx::Flowsheet fs;
    fs.RegisterFactory("NOTHING", []() -> EQL_Type* { return nullptr; });
    EXPECT_EQ(RefusalOf([&] { fs.Create("nothing", "M1"); }), "'M1': the factory of nothing returned nothing");
    EXPECT_EQ(RefusalOf([&] { fs.Create("NOSUCHTYPE", "M1"); }), "unknown type NOSUCHTYPE");
    EXPECT_EQ(RefusalOf([&] { fs.Adopt(nullptr, "M1"); }), "no object to add as M1");
    EXPECT_TRUE(fs.Objects().empty());
    // A second object of a name taken: the flowsheet's refusal, the object made for it released.
    fs.RegisterFactory("PLAIN", [] {
        auto* made = new EQL_GENERICMODEL(true);
        made->AddRef();
        return made;
    });
    EQL_Type& first = fs.Create("PLAIN", "M1");
    EXPECT_EQ(RefusalOf([&] { fs.Create("PLAIN", "m1"); }), "the flowsheet already has an object named m1");
    ASSERT_EQ(fs.Objects().size(), 1u);
    EXPECT_EQ(fs.Objects()[0].second, &first);
}

}  // namespace refusals_test
