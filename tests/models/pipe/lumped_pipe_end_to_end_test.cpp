// The lumped pipes, second and third version, in their typical case: an adiabatic vapour-liquid
// pipe on the plain components without reverse flow, delay or polymer, over stand-ins of its externals,
// at a consistent point at time 0 computed from the stand-in laws: the flashes' at the inlet and the
// outlet (the outlet at the inlet's enthalpy and the pressure less the drop), the viscosity,
// surface-tension, friction-factor and section pressure-drop routines'. Every residual in force, of
// the pipe, its two flashes and its two pressure-drop elements, procedure equations included, is zero
// there. The second version holds its end streams in variables of its own, the third in its ports; the
// third's volume is the void fraction of the pipe's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "models/pipe/two_phase_pipe_point.h"
#include "support/built_model.h"
#include "support/steady_state.h"

namespace lumped_pipe_end_to_end_test {

using kt::Values;
using kt::Vec;
using kt::pipe::Churchill;
using kt::pipe::End;
using kt::pipe::EndOf;
using kt::pipe::Flash;
using kt::pipe::FlashAtEnthalpy;
using kt::pipe::Phases;

struct Road {
    const char* type;
    const char* inlet;   // the prefix of the feed's values
    const char* outlet;  // the prefix of the product's values
    double voidage;      // 1 where the pipe has no void fraction
    kt::Settings options;
    std::map<std::string, int> inForce;  // the equations in force of each object
};

// The point of the typical case, the pipe's values with its flashes' and its elements'.
struct PipePoint {
    Values v;
    Phases out;  // the outlet's phases
    double drop;
};
PipePoint TypicalPoint(const Road& road) {
    const double tIn = 100.0, pIn = 10.0, vfIn = 0.4, f = 100.0, d = 0.1, length = 60.0, lEqv = 50.0, ruff = 4.6e-5, cero = 100.0;
    const double pi = 3.141593, area = 0.25 * (pi * d * d), e = ruff / d, volume = area * length;
    // The feed: a flash at tIn, pIn with the vapour fraction vfIn.
    Phases in = Flash(tIn, pIn, {0.5, 0.5});
    const Vec z = {(1 - vfIn) * in.x[0] + vfIn * in.y[0], (1 - vfIn) * in.x[1] + vfIn * in.y[1]};
    in = Flash(tIn, pIn, z);
    const End inlet = EndOf(in, f, area, d, lEqv, e, in.mw);
    // The outlet lies the mean of the two elements' drops lower, at the inlet's enthalpy.
    double pOut = pIn;
    Phases out = in;
    End outlet = inlet;
    for (int i = 0; i < 100; ++i) {
        out = FlashAtEnthalpy(pOut, z, in.h, tIn - 30.0, tIn + 1.0);
        outlet = EndOf(out, f, area, d, lEqv, e, out.mw);
        pOut = pIn - 0.5 * (inlet.drop + outlet.drop);
    }
    const double drop = pIn - pOut, rhom = out.rho * in.mw;

    const std::string feed = road.inlet, product = road.outlet;
    Values v = {{"DIAM", d},
                {"L", length},
                {"L_EQV", lEqv},
                {"RUFF", ruff},
                {"RELRUF", e},
                {"ANGLE", 0.0},
                {"CERO_VEL", cero},
                {"AREA_PIPE", area},
                {"V_PIPE", volume},
                {"V", volume * road.voidage},
                {feed + "F", f},
                {feed + "T", tIn},
                {feed + "P", pIn},
                {feed + "H", in.h},
                {feed + "AV", 0.0},
                {feed + "SLIP", 1.0},
                {product + "F", f},
                {product + "T", out.t},
                {product + "P", pOut},
                {product + "H", out.h},
                {product + "V", 1.0 / out.rho},
                {product + "AV", 0.0},
                {product + "SLIP", 1.0},
                {"T_IN", tIn},
                {"P_IN", pIn},
                {"H_IN", in.h},
                {"T_OUT", out.t},
                {"P_OUT", pOut},
                {"H_OUT", out.h},
                {"FVOL", f / out.rho},
                {"VEL_IN_ABS", inlet.vel},
                {"VEL_ABS", outlet.vel},
                {"REYNO_IN_ABS", inlet.reynolds},
                {"REYNO_ABS", outlet.reynolds},
                {"H_DIFF", 0.0},
                {"Q", 0.0},
                {"QR", 0.0},
                {"DP_FR_IN", inlet.drop},
                {"DP_ELV_IN", 0.0},
                {"DP_ACC_IN", 0.0},
                {"DP_FR_OUT", outlet.drop},
                {"DP_ELV_OUT", 0.0},
                {"DP_ACC_OUT", 0.0},
                {"PDROP1", inlet.drop},
                {"PDROP2", outlet.drop},
                {"P_DROP", drop},
                {"P_DROPR", drop},
                {"DP_FR", drop},
                {"DP_ELV", 0.0},
                {"DP_ACC", 0.0},
                {"MW", in.mw},
                {"MW_OUT", out.mw},
                {"RHOM_OUT", rhom},
                {"ERO_VEL", cero / std::sqrt(rhom)}};
    for (const std::string& fractions : {feed + "Z", product + "Z", std::string("Z_IN"), std::string("Z_OUT")})
        kt::PerComponent(v, fractions, z);
    if (road.voidage != 1.0) v.push_back({"VOIDAGE", road.voidage});
    // Each end: the pipe's values, its flash and its pressure-drop element.
    struct Side {
        const Phases& s;
        const End& n;
        const char* in;     // the suffix of the pipe's phase values
        const char* mw;     // the suffix of its phase molar weights
        const char* end;    // the suffix of its transport values
        const char* flash;  // its flash
        const char* section;
    };
    for (const Side& side : {Side{in, inlet, "_IN", "", "_IN", "PFLASH2I(1).", "PCALC(1)."},
                             Side{out, outlet, "_OUT", "_OUT", "", "PFLASH2O(1).", "PCALC(2)."}}) {
        const Phases& s = side.s;
        const End& n = side.n;
        const std::string ph = side.in, mw = side.mw, end = side.end, fl = side.flash, pc = side.section;
        const double ftp = Churchill(n.reynolds, e);
        v.insert(v.end(),
                 {{"LF" + ph, s.lf},       {"VF" + ph, s.vf},         {"HL" + ph, s.hl},        {"HV" + ph, s.hv},
                  {"RHOL" + ph, s.rhol},   {"RHOV" + ph, s.rhov},     {"RHO" + ph, s.rho},      {"MWL" + mw, s.mwl},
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
        kt::PerComponent(v, "X" + ph, s.x);
        kt::PerComponent(v, "Y" + ph, s.y);
        kt::PerComponent(v, fl + "Z", z);
        kt::PerComponent(v, fl + "X", s.x);
        kt::PerComponent(v, fl + "Y", s.y);
    }
    return {v, out, drop};
}

TEST(LumpedPipeEndToEnd, TheTypicalPipeHoldsEveryEquationAtTimeZero) {
    const Road roads[] = {{"PIPE_CDP2",
                           "IN_F_",
                           "OUT_P_",
                           1.0,
                           {{"VALIDPHASES", "Vapor-Liquid"}, {"HTOPT", "Adiabatic"}},
                           {{"B1", 121}, {"B1.PFLASH2I(1)", 15}, {"B1.PFLASH2O(1)", 15}, {"B1.PCALC(1)", 10}, {"B1.PCALC(2)", 10}}},
                          {"PIPE_CDP3",
                           "IN_F.",
                           "OUT_P.",
                           0.4,
                           {{"VALIDPHASES", "Vapor-Liquid"}, {"HEATOPT", "Adiabatic"}},
                           {{"B1", 121}, {"B1.PFLASH2I(1)", 15}, {"B1.PFLASH2O(1)", 15}, {"B1.PCALC(1)", 10}, {"B1.PCALC(2)", 10}}}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.type);
        const PipePoint point = TypicalPoint(road);
        const Values& v = point.v;
        const Phases& out = point.out;
        const double drop = point.drop;
        kt::Built b(road.type, {"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
        b.Run(road.options);
        kt::SetPoint(b, v);
        if (std::string(road.type) == "PIPE_CDP3") kt::ExpectAssigned(b, {"TRUECOMPS", "\"No\"", 68});
        const auto checked = kt::ExpectAllZero(b, 1e-9);
        EXPECT_EQ(checked, road.inForce);
        // The outlet is two-phase, colder and lower than the inlet.
        EXPECT_GT(out.vf, 0.0);
        EXPECT_LT(out.vf, 1.0);
        EXPECT_LT(out.t, 100.0);
        EXPECT_GT(drop, 1e-3);
    }
}

}  // namespace lumped_pipe_end_to_end_test
