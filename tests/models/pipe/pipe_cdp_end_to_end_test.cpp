// An adiabatic vapour-liquid lumped pipe at a consistent point at time 0, computed from the stand-in
// laws: the flashes' at the inlet and the outlet (the outlet at the inlet's enthalpy and the
// pressure less the drop), the viscosity, surface-tension, friction-factor and section pressure-drop
// routines'. Every residual in force, of the pipe, its two flashes and its two pressure-drop
// elements, procedure equations included, is zero there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/pipe/pipe_cdp.h"
#include "models/pipe/two_phase_pipe_point.h"
#include "support/built_model.h"
#include "support/steady_state.h"

namespace pipe_cdp_end_to_end_test {

using kt::Values;
using kt::Vec;
using kt::pipe::Churchill;
using kt::pipe::End;
using kt::pipe::EndOf;
using kt::pipe::Flash;
using kt::pipe::FlashAtEnthalpy;
using kt::pipe::Phases;

TEST(PipeCdpEndToEnd, AnAdiabaticVapourLiquidPipeHoldsEveryEquationAtTimeZero) {
    const double tIn = 100.0, pIn = 10.0, vfIn = 0.4, f = 100.0, d = 0.1, length = 60.0, lEqv = 50.0, ruff = 4.6e-5, cero = 100.0;
    const double pi = 3.141593, area = 0.25 * (pi * d * d), e = ruff / d, volume = area * length;
    // The feed: a flash at tIn, pIn with the vapour fraction vfIn.
    Phases in = Flash(tIn, pIn, {0.5, 0.5});
    const Vec z = {(1 - vfIn) * in.x[0] + vfIn * in.y[0], (1 - vfIn) * in.x[1] + vfIn * in.y[1]};
    in = Flash(tIn, pIn, z);
    const End inlet = EndOf(in, f, area, d, lEqv, e, in.mw);
    // The outlet lies the mean of the two sections' drops lower, at the inlet's enthalpy.
    double pOut = pIn;
    Phases out = in;
    End outlet = inlet;
    for (int i = 0; i < 100; ++i) {
        out = FlashAtEnthalpy(pOut, z, in.h, tIn - 30.0, tIn + 1.0);
        outlet = EndOf(out, f, area, d, lEqv, e, out.mw);
        pOut = pIn - 0.5 * (inlet.drop + outlet.drop);
    }
    const double drop = pIn - pOut, fvol = f / out.rho;

    Values v = {{"DIAM", d},
                {"L", length},
                {"L_EQV", lEqv},
                {"RUFF", ruff},
                {"RELRUF", e},
                {"ZAVG", 1.0},
                {"ANGLE", 0.0},
                {"CERO_VEL", cero},
                {"AREA_PIPE", area},
                {"V_PIPE", volume},
                {"V", volume},
                {"IN_F.F", f},
                {"IN_F.T", tIn},
                {"IN_F.P", pIn},
                {"IN_F.H", in.h},
                {"IN_F.FRAC", 1.0},
                {"IN_F.AUX", 0.0},
                {"OUT_P.F", f},
                {"OUT_P.T", out.t},
                {"OUT_P.P", pOut},
                {"OUT_P.H", out.h},
                {"OUT_P.V", 1.0 / out.rho},
                {"OUT_P.FRAC", 1.0},
                {"OUT_P.AUX", 0.0},
                {"MTIME", 0.0},
                {"VCULM", 0.0},
                {"VCULM_OLD", 0.0},
                {"FVOL", fvol},
                {"FVOL0", fvol},
                {"TAU", volume / fvol},
                {"H_DIFF", 0.0},
                {"Q", 0.0},
                {"QR", 0.0},
                {"P_DROP", drop},
                {"P_DROPR", drop},
                {"PDROP1", inlet.drop},
                {"PDROP2", outlet.drop},
                {"DP_FR_IN", inlet.drop},
                {"DP_ELV_IN", 0.0},
                {"DP_ACC_IN", 0.0},
                {"DP_FR", outlet.drop},
                {"DP_ELV", 0.0},
                {"DP_ACC", 0.0},
                {"MW", in.mw},
                {"MW_OUT", out.mw},
                {"RHOM_OUT", out.rho * in.mw},
                {"ERO_VEL", cero / std::sqrt(out.rho * in.mw)}};
    kt::PerComponent(v, "IN_F.Z", z);
    kt::PerComponent(v, "OUT_P.Z", z);
    // Each end: the pipe's values, its flash and its pressure-drop element.
    struct Side {
        const Phases& s;
        const End& n;
        const char* in;     // the suffix of the pipe's phase values
        const char* mw;     // the suffix of its phase molar weights
        const char* end;    // the suffix of its transport values
        const char* flash;  // its flash
        const char* section;
        double mixtureMw;
    };
    for (const Side& side : {Side{in, inlet, "_IN", "", "_IN", "PFLASH2I(1).", "PCALC(1).", in.mw},
                             Side{out, outlet, "_OUT", "_OUT", "", "PFLASH2O(1).", "PCALC(2).", out.mw}}) {
        const Phases& s = side.s;
        const End& n = side.n;
        const std::string in = side.in, mw = side.mw, end = side.end, fl = side.flash, pc = side.section;
        const double ftp = Churchill(n.reynolds, e);
        v.insert(v.end(),
                 {{"LF" + in, s.lf},       {"VF" + in, s.vf},         {"HL" + in, s.hl},        {"HV" + in, s.hv},
                  {"RHOL" + in, s.rhol},   {"RHOV" + in, s.rhov},     {"RHO" + in, s.rho},      {"MWL" + mw, s.mwl},
                  {"MWV" + mw, s.mwv},     {"LFVOL" + end, n.lfvol},  {"VISL" + end, s.mul},    {"VISG" + end, s.muv},
                  {"VISMX" + end, n.mu},   {"SIGMA1" + end, s.sigma}, {"VEL" + end, n.vel},     {"REYNO" + end, n.reynolds},
                  {"FTP" + end, ftp},      {fl + "T", s.t},           {fl + "P", s.p},          {fl + "LF", s.lf},
                  {fl + "VF", s.vf},       {fl + "H", s.h},           {fl + "HL", s.hl},        {fl + "HV", s.hv},
                  {fl + "RHOL", s.rhol},   {fl + "RHOV", s.rhov},     {fl + "MWL", s.mwl},      {fl + "MWV", s.mwv},
                  {fl + "RHOML", n.rhoml}, {pc + "P_OUT", s.p},       {pc + "VEL", n.vel},      {pc + "VEL_GAS", (1 - n.lfvol) * n.vel},
                  {pc + "MWL", s.mwl},     {pc + "MWV", s.mwv},       {pc + "RHOL", s.rhol},    {pc + "RHOV", s.rhov},
                  {pc + "RHOML", n.rhoml}, {pc + "RHOMV", n.rhomv},   {pc + "RHOM", n.rhom},    {pc + "VISL", s.mul},
                  {pc + "VISG", s.muv},    {pc + "VISMX", n.mu},      {pc + "SIGMA1", s.sigma}, {pc + "REYNO", n.reynolds},
                  {pc + "FTP", ftp},       {pc + "LFVOL", n.lfvol},   {pc + "ML_FAC", n.lfvol}, {pc + "DP_FRIC_C", n.drop},
                  {pc + "DP_FR", n.drop},  {pc + "DP_ELV", 0.0},      {pc + "DP_ACC", 0.0}});
        kt::PerComponent(v, "X" + in, s.x);
        kt::PerComponent(v, "Y" + in, s.y);
        kt::PerComponent(v, fl + "Z", z);
        kt::PerComponent(v, fl + "X", s.x);
        kt::PerComponent(v, fl + "Y", s.y);
    }
    auto b =
        kt::Make("PIPE_CDP", {{"VALIDPHASES", "Vapor-Liquid"}, {"HTOPT", "Adiabatic"}}, kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}});
    kt::SetPoint(*b, v);
    auto& pipe = b->As<EQL_PIPE_CDP>();
    pipe.MTIME.DERIVATIVE().SetCurrentValue(1.0);  // one hour per hour
    pipe.VCULM.DERIVATIVE().SetCurrentValue(fvol);
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    EXPECT_EQ(checked.size(), 5u);  // the pipe, PFLASH2I(1), PFLASH2O(1), PCALC(1), PCALC(2)
    // The outlet is two-phase, colder and lower than the inlet.
    EXPECT_GT(out.vf, 0.0);
    EXPECT_LT(out.vf, 1.0);
    EXPECT_LT(out.t, tIn);
    EXPECT_GT(drop, 1e-3);
}

}  // namespace pipe_cdp_end_to_end_test
