// The base library's ports: their members (names, types, order), the is-connected flag that follows
// the port's connected state, and the option types that refuse values outside their lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Lathe51/Lathe51.h"
#include "eqxexp/flowsheet.h"

namespace {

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

TEST(LathePorts, MembersInTheirOrder) {
    const Members reverse = {M<EQL_FRACTION>("FR"), M<EQL_TEMPERATURE>("TR"), M<EQL_ENTH_MOL>("HR"),
                             M<LatheArrayS<EQL_MOLEFRACTION>>("ZR")};
    struct Case {
        std::function<EQL_PortTypeEx*()> make;
        const char* id;
        const char* base;  // the id of the port type it derives from
        Members members;
    };
    const std::vector<Case> cases = {
        {[] { return new EQL_MATERIALPORT(true); }, "Port MATERIALPORT\tV8.0", "Port GENERICPORT\tV8.0", Material()},
        {[] { return new EQL_APPORT(true); }, "Port APPORT\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), {M<EQL_FRACTION>("RF"), M<EQL_TEMPERATURE>("RT"), M<EQL_ENTH_MOL>("RH"), M<LatheArrayS<EQL_MOLEFRACTION>>("RZ"),
                           M<EQL_FRACTION>("AV")})},
        {[] { return new EQL_MATERIALPORTREV(true); }, "Port MATERIALPORTREV\tV8.0", "Port MATERIALPORT\tV8.0", Plus(Material(), reverse)},
        {[] { return new EQL_MATERIALPORTREV_EXT(true); }, "Port MATERIALPORTREV_EXT\tV8.0", "Port MATERIALPORTREV\tV8.0",
         Plus(Plus(Material(), reverse), {M<EQL_REALVARIABLE>("FEXT")})},
        {[] { return new EQL_MATERIALPORTR(true); }, "Port MATERIALPORTR\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), {M<EQL_NOTYPE>("AUX")})},
        {[] { return new EQL_MATERIALPORT_EXT(true); }, "Port MATERIALPORT_EXT\tV8.0", "Port MATERIALPORT\tV8.0",
         Plus(Material(), {M<EQL_REALVARIABLE>("XVAR")})},
        {[] { return new EQL_HEATPORT(true); },
         "Port HEATPORT\tV8.0",
         "Port GENERICPORT\tV8.0",
         {M<EQL_COMPONENTLISTNAME>("ComponentList"), M<EQL_FalseLOGICALPARAMETER>("ISCONNECTED"), M<EQL_ENTHFLOW>("Q")}},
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

}  // namespace
