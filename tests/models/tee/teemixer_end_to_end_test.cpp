// A flow-driven "Vapor-Liquid" mixer at a steady point computed from the stand-in laws: the leg feed
// flashes at its own port's pressure, above the tee's, at a temperature of its own; the straight-line
// feed makes up the rest of the mixture, which flashes at the tee's temperature and pressure; the
// leg's drop is its velocity heads, ramped at a pressure far above the lowest, and leaves the leg
// feed above the straight line at the tee. Every residual in force, of the mixer and of both flashes,
// is zero there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/built_model.h"
#include "support/steady_state.h"
#include "support/tee_points.h"

namespace teemixer_end_to_end_test {

using kt::Values;
using kt::Vec;
using namespace kt::tee;

// The overall composition halfway between the two phases of a flash at t and p.
Vec Halfway(double t, double p) {
    const Flash f = FlashAt(t, p, {0.5, 0.5});
    return {0.5 * (f.x[0] + f.y[0]), 0.5 * (f.x[1] + f.y[1])};
}

TEST(TeeMixerEndToEnd, AFlowDrivenVapourLiquidMixerHoldsEveryEquationAtASteadyPoint) {
    const double t = 100.0, p = 10.0, fStraight = 70.0, fLeg = 30.0, diam = 0.1, pi = 3.141593, kh = 1.2;
    const double tLeg = 95.0, pLeg = 10.5;
    const Vec vlstd = {0.05, 0.06};
    const double fIn = fStraight + fLeg;
    // The mixture and the leg feed, each halfway between its phases; the straight-line feed the rest.
    const Vec z = Halfway(t, p), zLeg = Halfway(tLeg, pLeg);
    const Flash tee = FlashAt(t, p, z), leg = FlashAt(tLeg, pLeg, zLeg);
    const Vec zStraight = {(fIn * z[0] - fLeg * zLeg[0]) / fStraight, (fIn * z[1] - fLeg * zLeg[1]) / fStraight};
    const double hStraight = (fIn * tee.h - fLeg * leg.h) / fStraight;
    const double rho = Density(tee), mw = MolWeight(tee), area = 0.25 * (pi * diam * diam);
    const double vel = fLeg / (area * Density(leg) * 3600.0);
    const double drop = Density(leg) * MolWeight(leg) * kh * vel * (std::fabs(vel) + 1e-05) * 1e-05 / 2.0;
    const double standard = z[0] * vlstd[0] + z[1] * vlstd[1];

    Values v = {{"T", t},
                {"H", tee.h},
                {"H_IN", tee.h},
                {"HLEG", leg.h},
                {"F_IN", fIn},
                {"LF", tee.lf},
                {"VF", tee.vf},
                {"HL", tee.hl},
                {"HV", tee.hv},
                {"RHOL", tee.rhol},
                {"RHOV", tee.rhov},
                {"MWL", tee.mwl},
                {"MWV", tee.mwv},
                {"RHO", rho},
                {"MW", mw},
                {"RHOML", tee.rhol * tee.mwl},
                {"LF_LEG", leg.lf},
                {"VF_LEG", leg.vf},
                {"RHOL_LEG", leg.rhol},
                {"RHOV_LEG", leg.rhov},
                {"MWL_LEG", leg.mwl},
                {"MWV_LEG", leg.mwv},
                {"RHO_LEG", Density(leg)},
                {"MW_LEG", MolWeight(leg)},
                {"RHOML_LEG", leg.rhol * leg.mwl},
                {"P", p},
                {"P_IN", p},
                {"PSTRAIGHT", p},
                {"PLEG", pLeg - drop},
                {"P_DROPC", drop},
                {"P_DROP", drop},
                {"DIAM", diam},
                {"A", area},
                {"KH", kh},
                {"VEL", vel},
                {"FOUT", fIn},
                {"FVOL", fIn / rho},
                {"FMASS", fIn * mw},
                {"FVLSTD", fIn * standard},
                {"RHOML_STD", mw / standard},
                {"IN_F.F", fStraight},
                {"IN_F.P", p},
                {"IN_F.H", hStraight},
                {"IN_F.AV", 0.5},
                {"IN_LEG.F", fLeg},
                {"IN_LEG.P", pLeg},
                {"IN_LEG.H", leg.h},
                {"IN_LEG.AV", 1.0},
                {"OUT_P.F", fIn},
                {"OUT_P.P", p},
                {"OUT_P.T", t},
                {"OUT_P.H", tee.h},
                {"OUT_P.V", 1.0 / rho},
                {"OUT_P.AV", 1.0},
                {"OUT_P.SLIP", 1.0}};
    for (const char* name : {"Z", "Z_IN", "OUT_P.Z"}) kt::PerComponent(v, name, z);
    kt::PerComponent(v, "IN_F.Z", zStraight);
    kt::PerComponent(v, "IN_LEG.Z", zLeg);
    kt::PerComponent(v, "ZLEG", zLeg);
    kt::PerComponent(v, "X", tee.x);
    kt::PerComponent(v, "Y", tee.y);
    kt::PerComponent(v, "VLSTDC", vlstd);
    FlashValues(v, "PFLASH2(1).", t, p, z, tee);
    FlashValues(v, "PFLASH2LEG(1).", tLeg, pLeg, zLeg, leg);

    auto b = kt::Make("TEEMIXER", {}, kt::Ports{{"IN_F", {"S1"}}, {"IN_LEG", {"S2"}}, {"OUT_P", {"S3"}}});
    kt::SetPoint(*b, v);
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    EXPECT_EQ(checked.size(), 3u);  // the mixer and its two flashes
    EXPECT_GT(drop, 1e-4);          // the leg feed does lose pressure
    EXPECT_LT(drop, pLeg - p);      // and still reaches the tee above the straight line
    EXPECT_GT(zStraight[0], 0.0);
    EXPECT_GT(zStraight[1], 0.0);
}

}  // namespace teemixer_end_to_end_test
