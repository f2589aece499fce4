// The exchanger volume holding a vapour and a liquid without solids, at a steady point computed from
// the stand-in laws: its flash at the volume's temperature and pressure, a mixture halfway between
// the two phases; the holdup fills the set volume exactly, so the controller passes the feed on
// unchanged and the limit routine leaves it within the flowsheet's bounds; the feed brings what the
// product takes. Every residual in force, of the volume and of its flash, is zero there, with every
// default and with the vessel's heat and one catalyst attribute carried by B (the molecular-weight
// routine's weights in its holdup). The inspector, given the same point in a values file, shows the
// same zeros.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/tool_run.h"
#include "support/steady_state.h"
#include "support/tee_points.h"

namespace ondrixdynvol_end_to_end_test {

using kt::Values;
using kt::Vec;

constexpr double t = 100.0, p = 10.0, f = 100.0, volume = 1.5, feedAv = 0.7;
constexpr double ucf13 = 1e-4, ucf18 = 1e6;  // the flowsheet's defaults, checked below
constexpr double equipMass = 500.0, equipCp = 0.5;
constexpr double catalystIn = 0.3;  // the feed's catalyst attribute per kg of B

// The overall composition halfway between the two phases of the stand-in flash at (t, p), flashed.
kt::tee::Flash Holdup() {
    const kt::tee::Flash split = kt::tee::FlashAt(t, p, {0.5, 0.5});
    return kt::tee::FlashAt(t, p, {0.5 * (split.x[0] + split.y[0]), 0.5 * (split.x[1] + split.y[1])});
}

// The volume's values and its flash's at the point; with `vessel`, the vessel's heat in the internal
// energy; with `catalyst`, the molecular weights and one catalyst attribute "Z" carried by B.
Values Point(bool vessel, bool catalyst) {
    const kt::tee::Flash fl = Holdup();
    const Vec z = {fl.lf * fl.x[0] + fl.vf * fl.y[0], fl.lf * fl.x[1] + fl.vf * fl.y[1]};
    const double h = fl.h, m = volume * kt::tee::Density(fl), ml = m * fl.lf, mv = m * fl.vf;
    const Vec mc = {m * z[0], m * z[1]};
    double e = ml * fl.hl + mv * fl.hv - ucf13 * p * volume;
    if (vessel) e += equipMass * equipCp * t / ucf18;

    Values v = {{"T", t},
                {"P", p},
                {"H", h},
                {"VF", fl.vf},
                {"LF", fl.lf},
                {"HV", fl.hv},
                {"HL", fl.hl},
                {"RHOV", fl.rhov},
                {"RHOL", fl.rhol},
                {"M", m},
                {"ML", ml},
                {"MV", mv},
                {"VL", ml / fl.rhol},
                {"VV", mv / fl.rhov},
                {"V", volume},
                {"VOL", volume},
                {"VSOLID", 0.0},
                {"SUM_NC", 0.0},
                {"SUM_CI", 0.0},
                {"E", e},
                {"F_OUTR", f},
                {"FL_OUT", f * fl.lf},
                {"FV_OUT", f * fl.vf},
                {"IN_F_F", f},
                {"IN_F_P", p},
                {"IN_F_H", h},
                {"IN_F_AV", feedAv},
                {"OUT_P_F", f},
                {"OUT_P_T", t},
                {"OUT_P_P", p},
                {"OUT_P_H", h},
                {"OUT_P_AV", feedAv},
                {"OUT_P_V", fl.vf / fl.rhov + fl.lf / fl.rhol}};
    kt::PerComponent(v, "MC", mc);
    for (const char* name : {"Z", "IN_F_Z", "OUT_P_Z"}) kt::PerComponent(v, name, z);
    kt::tee::FlashValues(v, "PFLASH2(1).", t, p, z, fl);
    if (vessel) v.insert(v.end(), {{"EQUIPMASS", equipMass}, {"EQUIPCP", equipCp}});
    if (catalyst) {
        const Vec mws = {proplaw::MolWeight(0), proplaw::MolWeight(1)};
        kt::PerComponent(v, "MWS", mws);
        v.insert(v.end(),
                 {{"IN_F_CATSCALAR(Z)", catalystIn}, {"OUT_P_CATSCALAR(Z)", catalystIn}, {"MCATSCALAR(Z)", catalystIn * mc[1] * mws[1]}});
    }
    return v;
}

// A configuration: the volume's settings, the default list's catalyst, and the same for the
// inspector.
struct Configuration {
    const char* label;
    kt::Settings settings;
    const char* catalyst;  // the component-list option "CATALYST", none when null
    bool vessel, withCatalyst;
    int volumeEquations;  // of the volume, in force
};
const Configuration kDefaults = {"every default", {}, nullptr, false, false, 38};
const Configuration kVesselAndCatalyst = {"the vessel's heat and a catalyst attribute",
                                          {{"EQHEATCAP", "Yes"}, {"CATALYSTPROP", "true"}, {"CATATTS", "{Z}"}},
                                          "B\"",  // a set literal: each name closed by a double quote
                                          true,
                                          true,
                                          38 + 2 + 2};  // the molecular weights of A and B, the attribute's balance and holdup

std::unique_ptr<kt::Built> Volume(const Configuration& c) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", kt::Names{"A", "B"});
    if (c.catalyst != nullptr) b->fs.SetComponentListOption("Default", "CATALYST", EQL_StrSetValue(c.catalyst));
    b->Run(c.settings);
    return b;
}

TEST(ExchangerVolumeEndToEnd, AVapourLiquidVolumeHoldsEveryEquationAtASteadyPoint) {
    for (const Configuration& c : {kDefaults, kVesselAndCatalyst}) {
        SCOPED_TRACE(c.label);
        auto b = Volume(c);
        EXPECT_EQ(kt::Read(*b, "UCF13"), ucf13);
        EXPECT_EQ(kt::Read(*b, "UCF18"), ucf18);
        EXPECT_GT(kt::Read(*b, "F_MAX"), f);
        EXPECT_LT(kt::Read(*b, "F_MIN"), f);
        kt::SetPoint(*b, Point(c.vessel, c.withCatalyst));
        const auto checked = kt::ExpectAllZero(*b, 1e-9);
        EXPECT_EQ(checked.size(), 2u);  // the volume and its flash
        EXPECT_EQ(checked.at("B1"), c.volumeEquations);
        EXPECT_EQ(checked.at("B1.PFLASH2(1)"), 15);
    }
    // The flash does split the holdup into two phases.
    const kt::tee::Flash fl = Holdup();
    EXPECT_GT(fl.vf, 0.1);
    EXPECT_LT(fl.vf, 0.9);
}

// A tenth more volume than the set one: the volume sum and the pressure-volume work move by it, and
// the controller asks for the feed plus its tenth (gain 1) at the raw outflow.
TEST(ExchangerVolumeEndToEnd, ATenthTooMuchVolumeMovesTheVolumeSumTheWorkAndTheOutflow) {
    auto b = Volume(kDefaults);
    kt::SetPoint(*b, Point(false, false));
    const double dv = 0.1 * volume;
    kt::SetPoint(*b, {{"V", volume + dv}});
    kt::ExpectStep(*b, {{"B1", "EQL_Eqn133", dv}, {"B1", "EQL_Eqn137", ucf13 * p * dv}, {"B1", "EQL_Eqn165", -0.1 * f}}, 1e-9);
}

// A catalyst attribute one part in ten richer in the product than in the feed: the product takes
// more of it than the feed brings, and the holdup relation holds the feed's value.
TEST(ExchangerVolumeEndToEnd, TheCatalystAttributeBalancesOnTheRoutinesMolecularWeight) {
    auto b = Volume(kVesselAndCatalyst);
    kt::SetPoint(*b, Point(true, true));
    const double out = 1.1 * catalystIn, mcb = kt::Read(*b, "MC(B)"), zb = kt::Read(*b, "Z(B)");
    kt::SetPoint(*b, {{"OUT_P_CATSCALAR(Z)", out}});
    const double mw = proplaw::MolWeight(1);
    kt::ExpectStep(*b, {{"B1", "EQL_Eqn191", f * zb * mw * (out - catalystIn)}, {"B1", "EQL_Eqn192", -(out - catalystIn) * mcb * mw}},
                   1e-9);
}

// ---- the inspector over the same point ----

using kt::Inspected;

Inspected Inspect(const std::string& args) { return kt::RunInspector("ONDRIXDYNVOL --components A,B " + args); }

// The values as "PATH = VALUE" lines, to the last digit.
std::string ValuesFile(const std::string& name, const Values& values) {
    const std::string file = kt::OwnFile(name);
    std::ofstream out(file);
    out << "# the exchanger volume at a steady vapour-liquid point\n";
    for (const auto& [path, value] : values) out << path << " = " << kt::Num(value) << "\n";
    return file;
}

using kt::ExpectReportedZeros;

TEST(ExchangerVolumeEndToEnd, TheInspectorShowsTheSteadyPointsResidualsAtZero) {
    struct Case {
        const Configuration& c;
        const char* file;
        const char* args;
        const char* energy;  // the internal energy's equation
    } cases[] = {{kDefaults, "ondrixdynvol_steady.txt", "", "EQL_Eqn137 ["},
                 {kVesselAndCatalyst, "ondrixdynvol_steady_catalyst.txt",
                  "--component-option CATALYST=B --set EQHEATCAP=Yes --set CATALYSTPROP=true --set 'CATATTS={Z}' ", "EQL_Eqn139 ["}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c.label);
        const std::string file = ValuesFile(k.file, Point(k.c.vessel, k.c.withCatalyst));
        const Inspected r = Inspect(std::string(k.args) + "--values " + file);
        ASSERT_EQ(r.status, 0) << r.out;
        // The volume's equations and its flash's 15, each with a residual of zero (the rounding of
        // the report's twelve digits).
        EXPECT_EQ(ExpectReportedZeros(r.out, 1e-9), k.c.volumeEquations + 15);
        for (const char* shown :
             {"Model ONDRIXDYNVOL V8.0 as B1", "Model PROPS_FLASH2 V8.0 as B1.PFLASH2(1)", k.energy, "EQL_Eqn165 [", "EQL_Eqn172[1] ["})
            EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
        const size_t agree = r.out.find("conformance: counting and emission agree");
        ASSERT_NE(agree, std::string::npos) << r.out;
        EXPECT_NE(r.out.find("conformance: counting and emission agree", agree + 1), std::string::npos);  // the flash's too
        EXPECT_EQ(r.out.find("disagree"), std::string::npos);
    }
}

}  // namespace ondrixdynvol_end_to_end_test
