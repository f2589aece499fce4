// The base library's ports: their members (names, types, order), the is-connected flag that follows
// the port's connected state, the option types that refuse values outside their lists, and the
// globals their solids arrays are sized over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Lathe51/Lathe51.h"
#include "eqxexp/flowsheet.h"

namespace lathe_ports_test {

using Members = std::vector<std::pair<std::string, std::type_index>>;

template <class T>
std::pair<std::string, std::type_index> M(const char* name) {
    return {name, std::type_index(typeid(T))};
}

// The members every material port starts with.
Members Material() {
    return {M<EQL_COMPONENTLISTNAME>("ComponentList"),
            M<EQL_FalseLOGICALPARAMETER>("ISCONNECTED"),
            M<EQL_FLOW_MOL>("F"),
            M<LatheArrayS<EQL_MOLEFRACTION>>("Z"),
            M<EQL_TEMPERATURE>("T"),
            M<EQL_PRESSURE>("P"),
            M<EQL_ENTH_MOL>("H"),
            M<EQL_VOL_MOL>("V"),
            M<EQL_FRACTION>("FRAC")};
}
Members Plus(Members base, const Members& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The members the port with attributes adds: the reverse direction, the availability, then the
// two kinds of solids substreams and the globals their arrays are sized over.
Members Solids() {
    using Attr = LatheArray<EQL_COMPONENTATTRIBUTE, 3>;
    Members m = {M<EQL_FRACTION>("RF"),
                 M<EQL_TEMPERATURE>("RT"),
                 M<EQL_ENTH_MOL>("RH"),
                 M<LatheArrayS<EQL_MOLEFRACTION>>("RZ"),
                 M<EQL_FRACTION>("AV"),
                 M<EQL_NOTYPE>("UNITY"),
                 M<LatheSubstreamSet>("NCSUBSTREAMS"),
                 M<EQL_COMPONENTLISTNAME>("NCCOMPONENTLIST"),
                 M<EQL_INTEGERPARAMETER>("NCPSDFLAG"),
                 M<LatheArray<EQL_TEMPERATURE, 1>>("T_NC"),
                 M<LatheArray<EQL_FLOW_MASS, 1>>("FM_NC"),
                 M<LatheArray<EQL_MASSFRACTION, 2>>("ZM_NC"),
                 M<LatheArray<EQL_VOL_MASS, 1>>("VM_NC"),
                 M<LatheArray<EQL_ENTH_MASS, 1>>("HM_NC"),
                 M<LatheArray<EQL_MASSFRACTION, 2>>("PSD_NC"),
                 M<Attr>("PROXANAL"),
                 M<Attr>("ULTANAL"),
                 M<Attr>("SULFANAL"),
                 M<Attr>("GENANAL"),
                 M<LatheSubstreamSet>("CISUBSTREAMS"),
                 M<EQL_COMPONENTLISTNAME>("CICOMPONENTLIST"),
                 M<EQL_INTEGERPARAMETER>("CIPSDFLAG"),
                 M<LatheArray<EQL_TEMPERATURE, 1>>("T_CI"),
                 M<LatheArray<EQL_FLOW_MOL, 1>>("F_CI"),
                 M<LatheArray<EQL_MOLEFRACTION, 2>>("Z_CI"),
                 M<LatheArray<EQL_VOL_MOL, 1>>("V_CI"),
                 M<LatheArray<EQL_ENTH_MOL, 1>>("H_CI"),
                 M<LatheArray<EQL_MASSFRACTION, 2>>("PSD_CI")};
    for (const char* user : {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5", "CAUSRA", "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"})
        m.push_back(M<Attr>(user));
    for (const char* count : {"NINTERVALSNC", "NINTERVALSCI"}) m.push_back(M<LatheGlobal<EQL_INTEGERPARAMETER>>(count));
    for (const char* atts : {"PROXANALATTS", "ULTANALATTS", "SULFANALATTS", "GENANALATTS", "CAUSRATTS"})
        m.push_back(M<LatheGlobal<EQL_STRINGSET>>(atts));
    return m;
}

TEST(LathePorts, MembersInTheirOrder) {
    const Members reverse = {M<EQL_FRACTION>("FR"), M<EQL_TEMPERATURE>("TR"), M<EQL_ENTH_MOL>("HR"),
                             M<LatheArrayS<EQL_MOLEFRACTION>>("ZR")};
    using Pol1 = LatheArray<EQL_POLATTRIBUTES, 1>;
    using Pol2 = LatheArray<EQL_POLATTRIBUTES, 2>;
    const Members polymer = {M<EQL_FRACTION>("AV"),
                             M<EQL_NOTYPE>("SLIP"),
                             M<LatheArrayS<EQL_MOLEFRACTION>>("ZREV"),
                             M<EQL_TEMPERATURE>("TREV"),
                             M<EQL_ENTH_MOL>("HREV"),
                             M<EQL_FRACTION>("AVREV"),
                             M<EQL_STRINGSET>("SEGMENTS"),
                             M<EQL_INTEGERSET>("SITES"),
                             M<EQL_STRINGSET>("ATTS"),
                             M<EQL_STRINGSET>("SEGATTS"),
                             M<EQL_STRINGSET>("SITEATTS"),
                             M<EQL_STRINGSET>("SITESEGATTS"),
                             M<EQL_STRINGSET>("CATATTS"),
                             M<EQL_STRINGSET>("CATSITEATTS"),
                             M<EQL_INTEGERSET>("RSET"),
                             M<Pol1>("POLSCALAR"),
                             M<Pol2>("POLSEG"),
                             M<Pol2>("POLSITE"),
                             M<LatheArray<EQL_POLATTRIBUTES, 3>>("POLSITESEG"),
                             M<Pol1>("CATSCALAR"),
                             M<Pol2>("CATSITE"),
                             M<LatheArray<EQL_POS_LARGE, 1>>("W")};
    struct Case {
        std::function<EQL_PortTypeEx*()> make;
        const char* id;
        const char* base;  // the id of the port type it derives from
        Members members;
    };
    const std::vector<Case> cases = {
        {[] { return new EQL_MATERIALPORT(true); }, "Port MATERIALPORT\tV8.0", "Port GENERICPORT\tV8.0", Material()},
        {[] { return new EQL_APPORT(true); }, "Port APPORT\tV8.0", "Port MATERIALPORT\tV8.0", Plus(Material(), Solids())},
        {[] { return new EQL_MATERIALPORTREV(true); }, "Port MATERIALPORTREV\tV8.0", "Port MATERIALPORT\tV8.0", Plus(Material(), reverse)},
        {[] { return new EQL_MATERIALPORTREV_EXT(true); }, "Port MATERIALPORTREV_EXT\tV8.0", "Port MATERIALPORTREV\tV8.0",
         Plus(Plus(Material(), reverse), {M<EQL_REALVARIABLE>("FEXT")})},
        {[] { return new EQL_MATERIALPORTRPREV(true); }, "Port MATERIALPORTRPREV\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), polymer)},
        {[] { return new EQL_MATERIALPORTRP(true); }, "Port MATERIALPORTRP\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), {M<EQL_STRINGSET>("SEGMENTS"), M<EQL_STRINGSET>("ATTS"), M<EQL_STRINGSET>("SEGATTS"), M<EQL_INTEGERSET>("RSET"),
                           M<Pol1>("POLSCALAR"), M<Pol2>("POLSEG"), M<LatheArray<EQL_POS_LARGE, 1>>("W")})},
        {[] { return new EQL_MATERIALPORTR(true); }, "Port MATERIALPORTR\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), {M<EQL_NOTYPE>("AUX")})},
        {[] { return new EQL_MATERIALPORT_EXT(true); }, "Port MATERIALPORT_EXT\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), {M<EQL_REALVARIABLE>("XVAR")})},
        {[] { return new EQL_HEATPORT(true); },
         "Port HEATPORT\tV8.0",
         "Port GENERICPORT\tV8.0",
         {M<EQL_COMPONENTLISTNAME>("ComponentList"), M<EQL_FalseLOGICALPARAMETER>("ISCONNECTED"), M<EQL_ENTHFLOW>("Q")}},
        {[] { return new EQL_MAINPORT(true); },
         "Port MAINPORT\tV8.0",
         "Port GENERICPORT\tV8.0",
         {M<EQL_COMPONENTLISTNAME>("ComponentList"), M<EQL_FalseLOGICALPARAMETER>("ISCONNECTED"), M<EQL_FLOW_MOL>("F"),
          M<LatheArrayS<EQL_MOLEFRACTION>>("Z"), M<EQL_TEMPERATURE>("T"), M<EQL_PRESSURE>("P"), M<EQL_ENTH_MOL>("H")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<EQL_PortTypeEx> port(c.make());
        auto* type = dynamic_cast<EQL_Type*>(port.get());
        ASSERT_NE(type, nullptr);
        EXPECT_STREQ(type->EQL_DefaultDESCRIPTION(), c.id);
        EXPECT_TRUE(type->ContainerDerivesFrom(c.id));
        EXPECT_TRUE(type->ContainerDerivesFrom(c.base));
        Members got;
        for (const auto& p : port->Properties()) got.emplace_back(p.name, std::type_index(typeid(*p.object)));
        EXPECT_EQ(got, c.members);
    }
}

// A model with a material port, a heat port and a relief multiport.
class Holder : public EQL_GENERICMODEL {
public:
    Holder() : EQL_GENERICMODEL(false), IN_F(true), IN_HS(true) {
        EQL_GENERICMODEL::Construct();
        IN_F.AddProperty(this, "IN_F", nullptr, EQL_Direction_Input, false);
        IN_HS.AddProperty(this, "IN_HS", nullptr, EQL_Direction_Input, false);
        RELIEF.AddProperty(this, "RELIEF", nullptr, EQL_Direction_Output, false);
    }
    EQL_MATERIALPORT IN_F;
    EQL_HEATPORT IN_HS;
    EQL_EQL_MOMATERIALPORTR RELIEF;
};

bool Flag(eqx::Flowsheet& fs, const std::string& path) { return dynamic_cast<EQL_VarParamProp&>(fs.Resolve(path)).Logical(); }

TEST(LathePorts, TheConnectedFlagFollowsTheConnectedState) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* m = new Holder;
    m->AddRef();
    fs.Adopt(m, "H1");
    EXPECT_FALSE(Flag(fs, "H1.IN_F.ISCONNECTED"));
    EXPECT_FALSE(Flag(fs, "H1.IN_HS.ISCONNECTED"));
    fs.Connect("H1.IN_F", "S1");
    fs.Connect("H1.IN_HS", "Q1");
    EXPECT_TRUE(Flag(fs, "H1.IN_F.ISCONNECTED"));
    EXPECT_TRUE(Flag(fs, "H1.IN_HS.ISCONNECTED"));
    EQL_Type& relief = fs.Connect("H1.RELIEF", "R1");
    EXPECT_TRUE(dynamic_cast<EQL_MATERIALPORTR&>(relief).ISCONNECTED.Logical());
    m->IN_F.SetConnected(false);
    EXPECT_FALSE(m->IN_F.IsConnected());
    EXPECT_FALSE(Flag(fs, "H1.IN_F.ISCONNECTED"));
    EXPECT_TRUE(Flag(fs, "H1.IN_HS.ISCONNECTED"));
}

// A model with two ports with attributes and a join between them.
class SolidsHolder : public EQL_GENERICMODEL {
public:
    SolidsHolder() : EQL_GENERICMODEL(false), OUT_P(true), IN_Q(true) {
        EQL_GENERICMODEL::Construct();
        OUT_P.AddProperty(this, "OUT_P", nullptr, EQL_Direction_Output, false);
        IN_Q.AddProperty(this, "IN_Q", nullptr, EQL_Direction_Input, false);
    }
    void SetDims() override {
        OUT_P.SetDims();
        IN_Q.SetDims();
        EQL_GENERICMODEL::SetDims();
    }
    EQL_APPORT OUT_P, IN_Q;
};

TEST(LathePorts, SolidsSubstreamsAreSizedOverTheirListsSubstreamsIntervalsAndAttributes) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    fs.SetComponents({"COAL", "CHAR"}, "NC1");
    fs.SetComponents({"SAND"}, "CI1");
    auto* m = new SolidsHolder;
    m->AddRef();
    fs.Adopt(m, "H1");
    // Without a substream the solids arrays stay unsized; the first substream sizes them.
    fs.SetDims();
    EXPECT_FALSE(m->OUT_P.T_NC.IsSized());
    EXPECT_FALSE(m->OUT_P.PROXANAL.IsSized());
    EXPECT_FALSE(m->OUT_P.CAUSR1.IsSized());
    for (const char* port : {"H1.OUT_P", "H1.IN_Q"}) {
        fs.SetValue(std::string(port) + ".NCCOMPONENTLIST", "NC1");
        fs.SetValue(std::string(port) + ".NCSUBSTREAMS", "{1}");
        fs.SetValue(std::string(port) + ".CICOMPONENTLIST", "CI1");
        fs.SetValue(std::string(port) + ".CISUBSTREAMS", "{1}");
    }
    fs.Build();
    EQL_APPORT& p = m->OUT_P;
    // Before the globals are given: the analyses and distributions have no elements.
    EXPECT_EQ(p.PROXANAL.ElementCount(), 0);
    EXPECT_EQ(p.PSD_NC.ElementCount(), 0);
    (*p.NINTERVALSNC).Assign(std::make_unique<EQL_Value>(3, eqx::kUserSource, 0, 0).get());
    (*p.PROXANALATTS)
        .Assign(std::make_unique<EQL_Value>(ZQValue(EQL_StrSetValue("ASH\"FC\"MOISTURE\"VM\"")), eqx::kUserSource, 0, 0).get());

    struct Case {
        EQL_ArrayBase* array;
        int elements;
    } cases[] = {
        {&p.T_NC, 1}, {&p.FM_NC, 1}, {&p.ZM_NC, 2}, {&p.VM_NC, 1}, {&p.HM_NC, 1}, {&p.PSD_NC, 3}, {&p.PROXANAL, 8}, {&p.ULTANAL, 0},
        {&p.T_CI, 1}, {&p.F_CI, 1},  {&p.Z_CI, 1},  {&p.V_CI, 1},  {&p.H_CI, 1},  {&p.PSD_CI, 0}, {&p.CAUSR1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.array->ElementCount(), c.elements) << c.array->Name();
    EXPECT_EQ(&p.PROXANAL(1, "coal", "Moisture"), &fs.Resolve("H1.OUT_P.PROXANAL(1,COAL,MOISTURE)"));
    EXPECT_EQ(&p.ZM_NC(1, "CHAR"), &fs.Resolve("H1.OUT_P.ZM_NC(1,CHAR)"));
    EXPECT_THROW(p.ZM_NC(2, "CHAR"), EQL_HostError);
    (*p.NINTERVALSNC).Assign(std::make_unique<EQL_Value>(2, eqx::kUserSource, 0, 0).get());
    EXPECT_EQ(p.PSD_NC.ElementCount(), 2);
    (*p.NINTERVALSNC).Assign(std::make_unique<EQL_Value>(3, eqx::kUserSource, 0, 0).get());

    // Both ports follow the same globals; a join equates the solids variables too.
    EXPECT_EQ(m->IN_Q.PROXANAL.ElementCount(), 8);
    m->Connection(0, 0, 1, *_eqxexpEmptyContainer, m->OUT_P, m->IN_Q);
    EQL_Connection join(*_eqxexpEmptyContainer, m->OUT_P, m->IN_Q, 1);
    int solids = 0;
    for (const auto& [x, y] : join.Pairs()) {
        EXPECT_STREQ(x->Name(), y->Name());
        if (std::string(x->Path()).find("_NC") != std::string::npos || std::string(x->Path()).find("ANAL") != std::string::npos) ++solids;
    }
    EXPECT_EQ(solids, 1 + 1 + 2 + 1 + 1 + 3 + 8);
}

TEST(LatheOptions, ValuesOutsideTheListAreRefused) {
    struct Case {
        std::function<EQL_STRINGPARAMETER*()> make;
        const char* defaultValue;
        const char* other;  // another valid value
    };
    const std::vector<Case> cases = {
        {[] { return new EQL_VALIDFWPHASETYPE(true); }, "Vapor-Liquid", "Solid-Only"},
        {[] { return new EQL_VALIDPHASETYPE(true); }, "Vapor-Liquid", "Liquid-Only"},
        {[] { return new EQL_VALIDFWFLASHPHASETYPE(true); }, "Vapor-Liquid", "Vapor-Liquid-FreeWater"},
        {[] { return new EQL_VALIDZUKFLASHPHASETYPE(true); }, "Vapor-Liquid", "Vapor-Liquid-FreeWater"},
        {[] { return new EQL_VALIDSHORTPHASETYPE(true); }, "L", "V"},
        {[] { return new EQL_EFFICTYPE(true); }, "Vaporization", "Murphree"},
        {[] { return new EQL_THERMALEFFICTYPE(true); }, "None", "Liquid"},
        {[] { return new EQL_LIQIDMETHODPARAM(true); }, "Compare", "Density"},
        {[] { return new EQL_LMTDFLOWDIRTYPE(true); }, "Countercurrent", "Cocurrent"},
        {[] { return new EQL_REBOILERTYPEVAL(true); }, "None", "Kettle"},
        {[] { return new EQL_PACKFLOODINGCALCMETHOD(true); }, "Eckert", "Kister-Gill"},
        {[] { return new EQL_TRAYFLOODINGCALCMETHOD(true); }, "Fair", "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultValue);
        std::unique_ptr<EQL_STRINGPARAMETER> option(c.make());
        EXPECT_STREQ(option->String(), c.defaultValue);
        EQL_Value bad("Sideways", eqx::kUserSource), good(c.other, eqx::kUserSource);
        EXPECT_EQ(option->Assign(&bad), EQL_Assign_NotValid);
        EXPECT_STREQ(option->String(), c.defaultValue);
        EXPECT_EQ(option->Assign(&good), EQL_Assign_Ok);
        EXPECT_STREQ(option->String(), c.other);
    }
}

// A model that links the global its solids ports size their intervals over, as a global of kind T.
template <class T>
class IntervalsLink : public EQL_GENERICMODEL {
public:
    IntervalsLink() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        NINTERVALSNC.AddProperty(this, "NINTERVALSNC", nullptr, EQL_Direction_None, false);
    }
    LatheGlobal<T> NINTERVALSNC;
};

// The flowsheet holds one global of a name, made by its first link; a link of another kind to it
// is the host's error, naming the link.
TEST(LatheGlobals, ALinkToAGlobalOfAnotherKindIsAHostError) {
    eqx::Flowsheet fs;
    auto& real = static_cast<IntervalsLink<EQL_REALPARAMETER>&>(fs.Adopt(new IntervalsLink<EQL_REALPARAMETER>, "M1"));
    auto& integer = static_cast<IntervalsLink<EQL_INTEGERPARAMETER>&>(fs.Adopt(new IntervalsLink<EQL_INTEGERPARAMETER>, "M2"));
    EQL_REALPARAMETER* made = &*real.NINTERVALSNC;
    EXPECT_EQ(made, fs.FindGlobal("NINTERVALSNC"));
    try {
        *integer.NINTERVALSNC;
        ADD_FAILURE() << "linked";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()), "global 'NINTERVALSNC' of 'M2.NINTERVALSNC' is of another kind");
    }
}

// The intervals follow their global: 1 to n, none for a count below 1, also in a copy taken from a
// set made for another count (the copy makes its own on its next read).
TEST(LatheGlobals, TheIntervalsAreOneToTheCountAndNoneBelowOne) {
    eqx::Flowsheet fs;
    auto& link = static_cast<IntervalsLink<EQL_INTEGERPARAMETER>&>(fs.Adopt(new IntervalsLink<EQL_INTEGERPARAMETER>, "M1"));
    const auto count = [&](int n) { (*link.NINTERVALSNC).Assign(std::make_unique<EQL_Value>(n, eqx::kUserSource, 0, 0).get()); };
    LatheRangeSet intervals(link.NINTERVALSNC), copy(link.NINTERVALSNC);
    count(3);
    EXPECT_EQ(intervals.Contents().ToText(), "{1, 2, 3}");
    count(-1);
    copy = intervals;
    EXPECT_EQ(copy.Size(), 0);
    EXPECT_EQ(intervals.Size(), 0);
    count(2);
    EXPECT_EQ(copy.Contents().ToText(), "{1, 2}");
}

}  // namespace lathe_ports_test
