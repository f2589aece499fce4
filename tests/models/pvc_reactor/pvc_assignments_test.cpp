// The suspension PVC reactor's assignment pass: the distribution grid from "NPOINTS" and "UPPER",
// the attributes and scales the component list's selection gives, and the defaults it specifies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"

namespace pvc_assignments_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Reactor(const Settings& values, const std::vector<std::pair<std::string, ZQValue>>& options = {}) {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
    for (const auto& [option, value] : options) b->fs.SetComponentListOption("Default", option, value);
    b->Run(values);
    return b;
}

std::string Text(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

struct GridCase {
    const char* label;
    Settings values;
    int count;                // of "RARRAY"
    std::vector<int> points;  // "RARRAY"(1), (2), ...
    int members;              // of "RSET"
};

TEST(PvcAssignments, TheGridSpacesItsPointsEvenlyInTheLogarithmUpToUpper) {
    const GridCase cases[] = {
        {"one point", {{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}}, 1, {100000}, 1},
        {"ten points", {{"DISTRIBUTION", "on"}, {"NPOINTS", "10"}}, 10, {3, 10, 31, 100, 316, 1000, 3162, 10000, 31622, 100000}, 10},
        {"fifty points", {{"DISTRIBUTION", "ON"}, {"NPOINTS", "50"}}, 50, {1, 1, 1, 2, 3, 3}, 47},
        {"upper 1", {{"DISTRIBUTION", "On"}, {"NPOINTS", "4"}, {"UPPER", "1"}}, 4, {1, 1, 1, 1}, 1},
        {"off", {{"NPOINTS", "10"}}, 0, {}, 0},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reactor(c.values);
        EXPECT_EQ(kt::ElementKeys(*b, "RARRAY").size(), static_cast<std::size_t>(c.count));
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(kt::Property(*b, "RARRAY(" + std::to_string(i + 1) + ")").Integer(), c.points[i]) << i + 1;
        EXPECT_EQ(kt::Property(*b, "RSET").v().SetSize(), c.members);
        EXPECT_EQ(kt::ElementKeys(*b, "LOGN").size(), static_cast<std::size_t>(c.members));
    }
    auto one = Reactor({{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}});
    EXPECT_EQ(Text(*one, "RSET"), "{100000}");
    EXPECT_EQ(kt::Property(*one, "N(100000)").Real(), 100000.0);
    EXPECT_EQ(kt::Property(*one, "LOGN(100000)").Real(), 5.0);
    kt::ExpectSpec(*one, {"WM(100000)", EQL_SpecType_Initial, 127});
}

TEST(PvcAssignments, AnUpperBelowOneIsRefusedWhileTheDistributionIsOn) {
    try {
        Reactor({{"DISTRIBUTION", "On"}, {"NPOINTS", "2"}, {"UPPER", "0"}});
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("UPPER' is 0, below 1"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(Reactor({{"NPOINTS", "2"}, {"UPPER", "0"}}));
}

TEST(PvcAssignments, TheSelectedAttributesGiveTheSetsAndScalesOnTheFirstCall) {
    auto b = std::make_unique<kt::Built>("PVC", Names{"A", "B", "C"});
    b->fs.SetComponentListOption("Default", "POLY-ATT", ZQValue::StringSetOf({"ZMOM", "SFLOW"}));
    b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf({"S1", "S2"}));
    b->fs.SetDims();
    b->fs.ExecuteAssignments();
    EXPECT_EQ(Text(*b, "ATTS"), "{ZMOM}");
    EXPECT_EQ(Text(*b, "SEGATTS"), "{SFLOW}");
    EXPECT_EQ(Text(*b, "OUT_L.SEGATTS"), "{SFLOW}");
    EXPECT_EQ(kt::Property(*b, "NSEGS").Integer(), 2);
    // "SMOM" is not selected: it has no scale, and its statement reaches nothing.
    EXPECT_EQ(kt::ElementKeys(*b, "POLSCALES"), (Names{"(ZMOM)", "(SFLOW)"}));
    EXPECT_EQ(kt::Property(*b, "POLSCALES(ZMOM)").Provenance().statement, 56);
    EXPECT_EQ(kt::Property(*b, "POLSCALES(SFLOW)").Provenance().statement, 57);
    EXPECT_EQ(kt::ElementKeys(*b, "FIXRSG"), (Names{"(S1,SFLOW)", "(S2,SFLOW)"}));
    kt::ExpectSpec(*b, {"FIXRSG(S2,SFLOW)", EQL_SpecType_Fixed, 110});
}

TEST(PvcAssignments, DefaultsOfTheBody) {
    auto b = Reactor({{"NMON", "1"}, {"MONOMER(1)", "B"}});
    const kt::Assigned cases[] = {
        {"QMAX", "-0.0018", 66},
        {"QACT", "0", 73},
        {"CHI(B)", "0.98", 77},
        {"ALPHA", "\"Fixed\"", 82},
        {"PHICRIT", "\"from alpha\"", 84},
        {"TARGET", "72", 147},
        {"FLORYCHI", "\"Correlation\"", 150},
        {"CHARGESPEC", "\"Holdups\"", 165},
        {"KTC", "1e+10", 162},
        {"ITAU", "0.0002", 134},
        {"EQL_RARRAY_SET1", "{}", 21},
        {"RSET", "{}", 123},
        {"EQL_FR_M_SET1", "{1}", 25},
        {"EQL_FR_P_SET1", "{1}", 26},
    };
    for (const kt::Assigned& a : cases) kt::ExpectAssigned(*b, a);
    for (const kt::Specified& s : {kt::Specified{"CV", EQL_SpecType_Fixed, 75}, kt::Specified{"QCUM", EQL_SpecType_Initial, 94},
                                   kt::Specified{"UA", EQL_SpecType_Fixed, 91}, kt::Specified{"TMOMC", EQL_SpecType_Fixed, 113}})
        kt::ExpectSpec(*b, s);
    EXPECT_EQ(kt::Property(*b, "FLORYCHI.VALID").v().ToText(), "{Correlation, Fixed, Partition}");
}

}  // namespace pvc_assignments_test
