// Number properties of the column family that the models can mean only within a range: a stage's
// number within its column, the number of stages, the pumparound's stage numbers, the stream's number
// of components, which is that of its list. A value outside the range is refused with one line naming
// the property and the value, by the assignments and again by both equation passes. The hydraulics
// option takes any value from 0 up: the equations give every value above 7 the rating routine's volume.
#include <gtest/gtest.h>

#include <string>

#include "support/built_model.h"

namespace column_ranges_test {

using Values = kt::Settings;

struct Case {
    const char* type;
    const char* property;
    const char* value;
    Values others;  // given with it
    bool refused;
};

// Builds the type as the inspector does with the values given; the host error's text, or "" when
// it builds.
std::string Refusal(const char* type, const Values& values) {
    try {
        kt::Make(type, values);
    } catch (const EQL_HostError& e) {
        return e.what();
    }
    return "";
}

TEST(ColumnRanges, ANumberOutsideWhatTheModelCanMeanIsRefusedNamingThePropertyAndTheValue) {
    const Case cases[] = {
        // A stage's number lies within its column, 1 to NSTAGE (3 unless given).
        {"STAGE", "STAGENUMBER", "1", {}, false},
        {"STAGE", "STAGENUMBER", "3", {}, false},
        {"STAGE", "STAGENUMBER", "4", {}, true},
        {"STAGE", "STAGENUMBER", "5", {}, true},
        {"STAGE", "STAGENUMBER", "0", {}, true},
        {"STAGE", "STAGENUMBER", "-1", {}, true},
        {"STAGE", "STAGENUMBER", "5", {{"NSTAGE", "5"}}, false},
        {"STAGE", "NSTAGE", "1", {}, false},
        {"STAGE", "NSTAGE", "0", {}, true},
        {"STAGE", "NSTAGE", "-3", {}, true},
        {"STAGE", "STAGENUMBER", "3", {{"NSTAGE", "2"}}, true},  // the stage lies below the column
        {"STAGEZUK", "STAGENUMBER", "3", {}, false},
        {"STAGEZUK", "STAGENUMBER", "4", {}, true},
        {"STAGEZUK", "STAGENUMBER", "0", {}, true},
        {"STAGEZUK", "NSTAGE", "1", {}, false},
        {"STAGEZUK", "NSTAGE", "0", {}, true},
        // The hydraulics option: 0 simple trays, 1 to 6 the rating routine, 7 packing, and the equations
        // give any value above 7 the routine's volume; no negative one makes the passes 1..NHYPASS.
        {"STAGE", "NHYPASS", "0", {}, false},
        {"STAGE", "NHYPASS", "7", {}, false},
        {"STAGE", "NHYPASS", "8", {}, false},
        {"STAGE", "NHYPASS", "9", {}, false},
        {"STAGE", "NHYPASS", "-1", {}, true},
        {"STAGEZUK", "NHYPASS", "9", {}, false},
        {"STAGEZUK", "NHYPASS", "-1", {}, true},
        // The pumparound's stages are numbered from 1 at the top; the column knows how many there are.
        {"PUMPAROUND", "SOURCESTAGE", "1", {}, false},
        {"PUMPAROUND", "SOURCESTAGE", "40", {}, false},
        {"PUMPAROUND", "SOURCESTAGE", "0", {}, true},
        {"PUMPAROUND", "SOURCESTAGE", "-1", {}, true},
        {"PUMPAROUND", "DESTVAP", "0", {}, true},
        {"PUMPAROUND", "DESTLIQ", "-2", {}, true},
        // The number of components of the stream's list (A and B), no other.
        {"MATERIALSTREAMQEV", "NCOMP", "2", {}, false},
        {"MATERIALSTREAMQEV", "NCOMP", "0", {}, true},
        {"MATERIALSTREAMQEV", "NCOMP", "3", {}, true},
        {"MATERIALSTREAMQEV", "NCOMP", "-1", {}, true},
        {"MATERIALSTREAMQEV", "NCOMP", "-5", {}, true},
        // The side stripper: a bottom position and a stage above it.
        {"STRIPPER", "NSTAGE", "2", {}, false},
        {"STRIPPER", "NSTAGE", "1", {}, true},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.type) + " " + c.property + "=" + c.value;
        Values values = c.others;
        values.emplace_back(c.property, c.value);
        const std::string error = Refusal(c.type, values);
        if (!c.refused) {
            EXPECT_EQ(error, "") << label;
            continue;
        }
        const std::string named = std::string("'B1.") + c.property + "' is " + c.value + ", ";
        EXPECT_NE(error.find(named), std::string::npos) << label << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << label << ": " << error;
    }
}

TEST(ColumnRanges, TheLineSaysWhichBoundTheValuePassesAndWhatTheNumberMeans) {
    EXPECT_EQ(Refusal("STAGE", {{"STAGENUMBER", "4"}}),
              "'B1.STAGENUMBER' is 4, above 3: a stage's number lies within its column, 1 to NSTAGE");
    EXPECT_EQ(Refusal("STAGEZUK", {{"NSTAGE", "0"}}), "'B1.NSTAGE' is 0, below 1: a column has at least 1 stage (NSTAGE)");
    EXPECT_EQ(Refusal("MATERIALSTREAMQEV", {{"NCOMP", "-5"}}),
              "'B1.NCOMP' is -5, not 2: the number of components of the stream's component list");
}

TEST(ColumnRanges, TheEquationPassesRefuseAValueGivenAfterTheAssignments) {
    const struct {
        const char* type;
        const char* property;
        const char* value;
    } cases[] = {
        {"STAGE", "STAGENUMBER", "5"},       {"STAGE", "NSTAGE", "0"},
        {"STAGEZUK", "STAGENUMBER", "4"},    {"STAGEZUK", "NHYPASS", "-2"},
        {"PUMPAROUND", "SOURCESTAGE", "-1"}, {"MATERIALSTREAMQEV", "NCOMP", "-5"},
    };
    for (const auto& c : cases) {
        auto b = kt::Make(c.type, {});
        b->fs.SetValue(b->prefix + c.property, c.value);
        std::string error;
        try {
            b->fs.BuildEquations();
        } catch (const EQL_HostError& e) {
            error = e.what();
        }
        const std::string named = std::string("'B1.") + c.property + "' is " + c.value + ", ";
        EXPECT_NE(error.find(named), std::string::npos) << c.type << " " << c.property << ": " << error;
    }
}

}  // namespace column_ranges_test
