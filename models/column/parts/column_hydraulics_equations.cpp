/*
 * States the property calls and the vapour flow relations of a stage. VapourDrop turns the
 * pressure difference into a drop net of liquid head, from which the vapour inflow follows by one
 * of two laws. ForwardOrificeFlow reads the limited positive drop, whereas SignedOrificeFlow reads
 * the raw drop and also admits reverse flow.
 */
#include "models/column/parts/column_hydraulics_equations.h"

#include "Lathe51/procedures.h"

using namespace kestrel::expr;

namespace kestrel::column {

void LiquidViscosity(Walk& w, const PhaseState& s, const char* name, int site, EQL_VarParam& viscosity) {
    w.Call<EQLProc_PVISC_LIQ>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(s.t);
            b.Argument(s.p);
            PassVectorOver(b, s.components, s.x);
            b.Argument(viscosity);
        },
        0, &s.components);
}

void SurfaceTension(Walk& w, const PhaseState& s, const char* name, int site, EQL_VarParam& tension) {
    w.Call<EQLProc_PSURF_TENSY>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(s.t);
            b.Argument(s.p);
            PassVectorOver(b, s.components, s.x);
            PassVectorOver(b, s.components, s.y);
            b.Argument(tension);
        },
        0, &s.components);
}

void WeepingOnset(Walk& w, const VapourDropMembers& m, const char* name) {
    // Stated as a product to avoid a division: inflow 6, normalFlow 10 and onset 0.8 give a ratio
    // of about 0.75 when eps is negligible.
    w.Equation(name, m.ratio * (m.normalFlow + m.eps) * m.onset, m.inflow);
}

void WeepingRatioLimit(Walk& w, const VapourDropMembers& m, const char* name, int site) {
    w.Call<EQLProc_PLIMIT>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(m.ratio);
            b.Argument(m.zero);
            b.Argument(m.one);
            b.Argument(m.boundedRatio);
        },
        0);
}

void PositivePart(Walk& w, const char* name, int site, EQL_VarParam& drop, EQL_VarParam& zero, EQL_VarParam& large,
                  EQL_VarParam& positive) {
    w.Call<EQLProc_PLIMIT>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(drop);
            b.Argument(zero);
            b.Argument(large);
            b.Argument(positive);
        },
        0);
}

void VapourDrop(Walk& w, const VapourDropMembers& m, const VapourDropNames& n, int site) {
    // The head is subtracted from the difference: 900 against a head of 392 leaves a drop of 508.
    // With headSwitch at zero the drop is the whole difference.
    w.Equation(n.drop, m.drop + (m.headSwitch * m.liquidMassDensity * (m.gravity * m.level * m.lengthFactor) - m.difference));
    PositivePart(w, n.positive, site, m.drop, m.zero, m.large, m.positiveDrop);
}

void ForwardOrificeFlow(Walk& w, const VapourDropMembers& m, const char* name) {
    // The 1000 scales both sides and cancels. A positive eps leaves the right side a nonzero slope
    // at zero inflow, where a pure square would be flat.
    w.Equation(name, 1000.0 * m.positiveDrop, m.inflow * (m.inflow + m.eps) * (m.orifice * (1000.0 / m.inletDensity)));
}

void SignedOrificeFlow(Walk& w, const VapourDropMembers& m, const SignedOrificeNames& n) {
    // With a head of 392, a difference of 900 drives forward flow by 508 and one of -500 drives
    // reverse flow by -108; at 300 both terms are zero, and so is the flow. Reverse flow uses
    // vapourDensity and the extra reverseOrifice factor.
    w.Equation(n.dropOverDensity, m.dropOverDensity,
               Max(0, m.drop) * m.inletDensity / m.orifice +
                   Min(0, m.difference + m.headSwitch * m.liquidMassDensity * (m.gravity * m.level * m.lengthFactor)) * m.vapourDensity /
                       (m.orifice * m.reverseOrifice));
    // Dividing by the magnitude keeps the sign: a dropOverDensity of -16 gives an inflow near -4
    // for small eps.
    w.Equation(n.flow, m.dropOverDensity / (Abs(m.inflow) + m.eps), m.inflow);
}

}  // namespace kestrel::column
