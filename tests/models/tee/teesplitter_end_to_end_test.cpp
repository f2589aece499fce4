// A flow-driven "Vapor-Liquid" splitter at a steady point computed from the stand-in laws: the feed
// flashes at the tee's temperature and pressure, the leg's fluid flashes again at the leg's lower
// pressure (its own temperature, the tee's enthalpy), and the leg's drop is its velocity heads,
// ramped at a pressure far above the lowest. Every residual in force, of the splitter and of both
// flashes, is zero there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/built_model.h"
#include "support/steady_state.h"
#include "support/tee_points.h"

namespace teesplitter_end_to_end_test {

using kt::Values;
using kt::Vec;
using namespace kt::tee;

TEST(TeeSplitterEndToEnd, AFlowDrivenVapourLiquidSplitterHoldsEveryEquationAtASteadyPoint) {
    const double t = 100.0, p = 10.0, fIn = 100.0, legShare = 0.3, diam = 0.1, pi = 3.141593, kh = 1.8;
    const Vec vlstd = {0.05, 0.06};
    // The overall composition halfway between the two phases at the tee.
    const Flash split = FlashAt(t, p, {0.5, 0.5});
    const Vec z = {0.5 * (split.x[0] + split.y[0]), 0.5 * (split.x[1] + split.y[1])};
    const Flash tee = FlashAt(t, p, z);
    const double rho = Density(tee), mw = MolWeight(tee), area = 0.25 * (pi * diam * diam);
    const double fLeg = legShare * fIn, fStraight = fIn - fLeg;
    // The leg's pressure and its fluid's state depend on each other through the drop.
    double pLeg = p, tLeg = t, drop = 0.0, vel = 0.0;
    Flash leg = tee;
    for (int i = 0; i < 50; ++i) {
        tLeg = TemperatureOf(tee.h, pLeg, z, t - 50.0, t + 50.0);
        leg = FlashAt(tLeg, pLeg, z);
        vel = fLeg / (area * Density(leg) * 3600.0);
        drop = Density(leg) * MolWeight(leg) * kh * vel * (std::fabs(vel) + 1e-05) * 1e-05 / 2.0;
        pLeg = p - drop;
    }
    const double standard = z[0] * vlstd[0] + z[1] * vlstd[1];

    Values v = {{"T", t},
                {"H", tee.h},
                {"H_IN", tee.h},
                {"HLEG", tee.h},
                {"F_IN", fIn},
                {"SF(leg)", legShare},
                {"SF(product)", 1.0 - legShare},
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
                {"P_DROPC", drop},
                {"P_DROP", drop},
                {"DIAM", diam},
                {"A", area},
                {"KH", kh},
                {"VEL", vel},
                {"FOUT(leg)", fLeg},
                {"FOUT(product)", fStraight},
                {"FVOL(leg)", fLeg / rho},
                {"FVOL(product)", fStraight / rho},
                {"FMASS(leg)", fLeg * mw},
                {"FMASS(product)", fStraight * mw},
                {"FVLSTD(leg)", fLeg * standard},
                {"FVLSTD(product)", fStraight * standard},
                {"RHOML_STD(leg)", mw / standard},
                {"RHOML_STD(product)", mw / standard},
                {"IN_F.F", fIn},
                {"IN_F.P", p},
                {"IN_F.H", tee.h},
                {"IN_F.AV", 1.0},
                {"OUT_P.F", fStraight},
                {"OUT_P.P", p},
                {"OUT_P.T", t},
                {"OUT_P.H", tee.h},
                {"OUT_P.V", 1.0 / rho},
                {"OUT_P.AV", 1.0},
                {"OUT_P.SLIP", 1.0},
                {"OUT_LEG.F", fLeg},
                {"OUT_LEG.P", pLeg},
                {"OUT_LEG.T", t},
                {"OUT_LEG.H", tee.h},
                {"OUT_LEG.V", 1.0 / rho},
                {"OUT_LEG.AV", 1.0},
                {"OUT_LEG.SLIP", 1.0}};
    for (const char* name : {"Z", "Z_IN", "ZLEG", "IN_F.Z", "OUT_P.Z", "OUT_LEG.Z"}) kt::PerComponent(v, name, z);
    kt::PerComponent(v, "X", tee.x);
    kt::PerComponent(v, "Y", tee.y);
    kt::PerComponent(v, "VLSTDC", vlstd);
    FlashValues(v, "PFLASH2(1).", t, p, z, tee);
    FlashValues(v, "PFLASH2LEG(1).", tLeg, pLeg, z, leg);

    auto b = kt::Make("TEESPLITTER", {}, kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}, {"OUT_LEG", {"S3"}}});
    kt::SetPoint(*b, v);
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    EXPECT_EQ(checked.size(), 3u);  // the splitter and its two flashes
    EXPECT_GT(drop, 1e-4);          // the leg does lose pressure
    EXPECT_LT(tLeg, t);             // and its fluid, flashed lower, is colder
}

}  // namespace teesplitter_end_to_end_test
