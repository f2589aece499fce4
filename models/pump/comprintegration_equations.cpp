// The compression path's equations: the suction state (groups 1 to 4) and its phase detail (group
// 5); point by point the pressure step, the compressibility, the property model of an interior point
// and the interval that starts at the point (group 6); the discharge state (groups 7 to 10) and its
// phase detail (group 11); the total head (group 12).
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/pump/comprintegration.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::compression::Method;
using kestrel::compression::Options;
using kestrel::compression::Step;

namespace {

using Path = EQL_COMPRINTEGRATION;

// The phase detail of the suction point: point 1 is the model's _IN variables.
void SuctionDetail(Walk& w, Path& m, const Options& o) {
    w.Group(5);
    // A vapour-only path matches neither branch and gets no equations here: its interior points do
    // not use the phase arrays either, and point 1 already has its density and enthalpy from
    // groups 3 and 4.
    if (o.phases == Phases::VaporLiquid) {
        w.Equation("EQL_Eqn5", m.RHOL(1), m.RHOL_IN);
        w.Equation("EQL_Eqn6", m.RHOV(1), m.RHOV_IN);
        w.Equation("EQL_Eqn7", m.HL(1), m.HL_IN);
        w.Equation("EQL_Eqn8", m.HV(1), m.HV_IN);
        w.Equation("EQL_Eqn9", m.MWL(1), m.MWL_IN);
        w.Equation("EQL_Eqn10", m.MWV(1), m.MWV_IN);
        w.Equation("EQL_Eqn11", m.VF(1), m.VF_IN);
        w.Equation("EQL_Eqn12", m.LF(1), m.LF_IN);
        // One equation per component of the list, the whole loop sharing a single equation name.
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn13", m.X(1, c), m.X_IN(c));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn14", m.Y(1, c), m.Y_IN(c));
    } else if (o.phases == Phases::VaporLiquidFreeWater || o.phases == Phases::VaporLiquidLiquid) {
        // Both two-liquid cases use the same members, so they share one set of equations; the
        // single-liquid members RHOL, HL, MWL, LF and X stay out of it.
        w.Equation("EQL_Eqn15", m.RHOL1(1), m.RHOL1_IN);
        w.Equation("EQL_Eqn16", m.RHOL2(1), m.RHOL2_IN);
        w.Equation("EQL_Eqn17", m.RHOV(1), m.RHOV_IN);
        w.Equation("EQL_Eqn18", m.HL1(1), m.HL1_IN);
        w.Equation("EQL_Eqn19", m.HL2(1), m.HL2_IN);
        w.Equation("EQL_Eqn20", m.HV(1), m.HV_IN);
        w.Equation("EQL_Eqn21", m.MWL1(1), m.MWL1_IN);
        w.Equation("EQL_Eqn22", m.MWL2(1), m.MWL2_IN);
        w.Equation("EQL_Eqn23", m.MWV(1), m.MWV_IN);
        w.Equation("EQL_Eqn24", m.VF(1), m.VF_IN);
        w.Equation("EQL_Eqn25", m.LF1(1), m.LF1_IN);
        w.Equation("EQL_Eqn26", m.LF2(1), m.LF2_IN);
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn27", m.X1(1, c), m.X1_IN(c));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn28", m.X2(1, c), m.X2_IN(c));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn29", m.Y(1, c), m.Y_IN(c));
    }
}

// The phase detail of the discharge point `last`: it is the model's _OUT variables.
void DischargeDetail(Walk& w, Path& m, const Options& o, int last) {
    // Mirrors SuctionDetail at the other end of the path. InteriorPoint is not called for point 1
    // or for `last`, so without these two functions the end elements of the phase arrays would be
    // tied to nothing here.
    w.Group(11);
    if (o.phases == Phases::VaporLiquid) {
        w.Equation("EQL_Eqn103", m.RHOL(last), m.RHOL_OUT);
        w.Equation("EQL_Eqn104", m.RHOV(last), m.RHOV_OUT);
        w.Equation("EQL_Eqn105", m.HL(last), m.HL_OUT);
        w.Equation("EQL_Eqn106", m.HV(last), m.HV_OUT);
        w.Equation("EQL_Eqn107", m.MWL(last), m.MWL_OUT);
        w.Equation("EQL_Eqn108", m.MWV(last), m.MWV_OUT);
        w.Equation("EQL_Eqn109", m.VF(last), m.VF_OUT);
        w.Equation("EQL_Eqn110", m.LF(last), m.LF_OUT);
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn111", m.X(last, c), m.X_OUT(c));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn112", m.Y(last, c), m.Y_OUT(c));
    } else if (o.phases == Phases::VaporLiquidFreeWater || o.phases == Phases::VaporLiquidLiquid) {
        w.Equation("EQL_Eqn113", m.RHOL1(last), m.RHOL1_OUT);
        w.Equation("EQL_Eqn114", m.RHOL2(last), m.RHOL2_OUT);
        w.Equation("EQL_Eqn115", m.RHOV(last), m.RHOV_OUT);
        w.Equation("EQL_Eqn116", m.HL1(last), m.HL1_OUT);
        w.Equation("EQL_Eqn117", m.HL2(last), m.HL2_OUT);
        w.Equation("EQL_Eqn118", m.HV(last), m.HV_OUT);
        w.Equation("EQL_Eqn119", m.MWL1(last), m.MWL1_OUT);
        w.Equation("EQL_Eqn120", m.MWL2(last), m.MWL2_OUT);
        w.Equation("EQL_Eqn121", m.MWV(last), m.MWV_OUT);
        w.Equation("EQL_Eqn122", m.VF(last), m.VF_OUT);
        w.Equation("EQL_Eqn123", m.LF1(last), m.LF1_OUT);
        w.Equation("EQL_Eqn124", m.LF2(last), m.LF2_OUT);
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn125", m.X1(last, c), m.X1_OUT(c));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn126", m.X2(last, c), m.X2_OUT(c));
        for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn127", m.Y(last, c), m.Y_OUT(c));
    }
}

// The names of the ties of a flash with two liquids (free water or a second liquid) at one point:
// each named after the member it ties, then the point's mixture density and enthalpy.
struct TwoLiquidNames {
    // The callers fill this struct with designated initializers, which must follow the declaration
    // order. Reordering the fields breaks both calls, and a field left out becomes a null name
    // without an error.
    const char* T;
    const char* P;
    const char* VF;
    const char* LF1;
    const char* LF2;
    const char* HL1;
    const char* HL2;
    const char* HV;
    const char* RHOL1;
    const char* RHOL2;
    const char* RHOV;
    const char* MWL1;
    const char* MWL2;
    const char* MWV;
    const char* X1;
    const char* X2;
    const char* Y;
    const char* Z;
    const char* density;   // molar volumes adding up
    const char* enthalpy;  // phase enthalpies weighted by the phase fractions
};

// Serves both flashes with two liquids, so EQL_PROPS_FLASH2W and EQL_PROPS_FLASH3 must offer the
// same member names. A change here alters both phase options.
template <class Flash>
void TwoLiquids(Walk& w, Path& m, Flash& p, int i, const TwoLiquidNames& n) {
    const Tie tie(w, p, m);
    // The ties pass group 6 themselves. The two plain equations at the end pass no group and rely
    // on Equations having set group 6 before its point loop.
    tie(6, n.T, p.T, m.TEMP(i));
    tie(6, n.P, p.P, m.PRES(i));
    tie(6, n.VF, p.VF, m.VF(i));
    tie(6, n.LF1, p.LF1, m.LF1(i));
    tie(6, n.LF2, p.LF2, m.LF2(i));
    tie(6, n.HL1, p.HL1, m.HL1(i));
    tie(6, n.HL2, p.HL2, m.HL2(i));
    tie(6, n.HV, p.HV, m.HV(i));
    tie(6, n.RHOL1, p.RHOL1, m.RHOL1(i));
    tie(6, n.RHOL2, p.RHOL2, m.RHOL2(i));
    tie(6, n.RHOV, p.RHOV, m.RHOV(i));
    tie(6, n.MWL1, p.MWL1, m.MWL1(i));
    tie(6, n.MWL2, p.MWL2, m.MWL2(i));
    tie(6, n.MWV, p.MWV, m.MWV(i));
    // X1 is indexed by point and component, so Row picks out point i's components to match the
    // flash's own list. The composition Z below has no point index: the same one goes to every
    // interior point.
    tie.Each(6, n.X1, p.X1, Row(m.X1, i));
    tie.Each(6, n.X2, p.X2, Row(m.X2, i));
    tie.Each(6, n.Y, p.Y, Row(m.Y, i));
    tie.Each(6, n.Z, p.Z, *m.Z);
    // This is 1/RHO = VF/RHOV + LF1/RHOL1 + LF2/RHOL2 multiplied through by the densities, so
    // nothing is divided. With VF 0.8 at RHOV 1, LF1 0.1 at RHOL1 10 and LF2 0.1 at RHOL2 20, the
    // left side is 200 and the bracket 163, giving RHO = 1.227, the inverse of the volume 0.8 +
    // 0.01 + 0.005.
    w.Equation(n.density, m.RHOV(i) * m.RHOL1(i) * m.RHOL2(i),
               m.RHO(i) * (m.RHOL1(i) * m.RHOL2(i) * m.VF(i) + m.RHOV(i) * m.RHOL2(i) * m.LF1(i) + m.RHOV(i) * m.RHOL1(i) * m.LF2(i)));
    w.Equation(n.enthalpy, m.H(i), m.VF(i) * m.HV(i) + m.LF1(i) * m.HL1(i) + m.LF2(i) * m.HL2(i));
}

// The property model of interior point i: it takes the point's temperature and pressure and the
// path's composition, and gives the point its density and enthalpy (with liquid present, from the
// phases' molar volumes and enthalpies).
void InteriorPoint(Walk& w, Path& m, const Options& o, int i) {
    if (o.phases == Phases::VaporOnly)
        kestrel::WithElement1At(m.PVAP, m.EQL_PVAP_SET1, i, [&](EQL_PROPS_VAPOR& p) {
            const Tie tie(w, p, m);
            // With vapour alone the phase is the mixture, so its enthalpy and density are tied
            // straight to the point's H and RHO, with no mixing equations.
            tie(6, "EQL_Eqn34", p.HV, m.H(i));
            tie(6, "EQL_Eqn35", p.T, m.TEMP(i));
            tie(6, "EQL_Eqn36", p.P, m.PRES(i));
            tie(6, "EQL_Eqn37", p.RHOV, m.RHO(i));
            tie.Each(6, "EQL_Eqn38", p.Z, *m.Z);
        });
    if (o.phases == Phases::VaporLiquid)
        kestrel::WithElement1At(m.PFLASH2, m.EQL_PFLASH2_SET1, i, [&](EQL_PROPS_FLASH2& p) {
            const Tie tie(w, p, m);
            tie(6, "EQL_Eqn39", p.T, m.TEMP(i));
            tie(6, "EQL_Eqn40", p.P, m.PRES(i));
            tie(6, "EQL_Eqn41", p.VF, m.VF(i));
            tie(6, "EQL_Eqn42", p.LF, m.LF(i));
            tie(6, "EQL_Eqn43", p.HL, m.HL(i));
            tie(6, "EQL_Eqn44", p.HV, m.HV(i));
            tie(6, "EQL_Eqn45", p.RHOL, m.RHOL(i));
            tie(6, "EQL_Eqn46", p.RHOV, m.RHOV(i));
            tie(6, "EQL_Eqn47", p.MWL, m.MWL(i));
            tie(6, "EQL_Eqn48", p.MWV, m.MWV(i));
            tie.Each(6, "EQL_Eqn49", p.X, Row(m.X, i));
            tie.Each(6, "EQL_Eqn50", p.Y, Row(m.Y, i));
            tie.Each(6, "EQL_Eqn51", p.Z, *m.Z);
            // The two-phase form of the molar volume sum, again without a division: VF 0.9, RHOV 1
            // and RHOL 10 give 10 = RHO * 9.1, so RHO = 1.099. The liquid share is written as 1 -
            // VF here, while the enthalpy below takes LF from the flash.
            w.Equation("EQL_Eqn52", m.RHOV(i) * m.RHOL(i), m.RHO(i) * (m.RHOL(i) * m.VF(i) + m.RHOV(i) * (1 - m.VF(i))));
            w.Equation("EQL_Eqn53", m.H(i), m.VF(i) * m.HV(i) + m.LF(i) * m.HL(i));
        });
    if (o.phases == Phases::VaporLiquidFreeWater)
        kestrel::WithElement1At(m.PFLASH2W, m.EQL_PFLASH2W_SET1, i, [&](EQL_PROPS_FLASH2W& p) {
            TwoLiquids(w, m, p, i,
                       {.T = "EQL_Eqn54",
                        .P = "EQL_Eqn55",
                        .VF = "EQL_Eqn56",
                        .LF1 = "EQL_Eqn57",
                        .LF2 = "EQL_Eqn58",
                        .HL1 = "EQL_Eqn59",
                        .HL2 = "EQL_Eqn60",
                        .HV = "EQL_Eqn61",
                        .RHOL1 = "EQL_Eqn62",
                        .RHOL2 = "EQL_Eqn63",
                        .RHOV = "EQL_Eqn64",
                        .MWL1 = "EQL_Eqn65",
                        .MWL2 = "EQL_Eqn66",
                        .MWV = "EQL_Eqn67",
                        .X1 = "EQL_Eqn68",
                        .X2 = "EQL_Eqn69",
                        .Y = "EQL_Eqn70",
                        .Z = "EQL_Eqn71",
                        .density = "EQL_Eqn72",
                        .enthalpy = "EQL_Eqn73"});
        });
    if (o.phases == Phases::VaporLiquidLiquid)
        kestrel::WithElement1At(m.PFLASH3, m.EQL_PFLASH3_SET1, i, [&](EQL_PROPS_FLASH3& p) {
            // The same relations as for free water under their own run of names, 74 to 93 instead
            // of 54 to 73, so a name also tells which flash an equation belongs to.
            TwoLiquids(w, m, p, i,
                       {.T = "EQL_Eqn74",
                        .P = "EQL_Eqn75",
                        .VF = "EQL_Eqn76",
                        .LF1 = "EQL_Eqn77",
                        .LF2 = "EQL_Eqn78",
                        .HL1 = "EQL_Eqn79",
                        .HL2 = "EQL_Eqn80",
                        .HV = "EQL_Eqn81",
                        .RHOL1 = "EQL_Eqn82",
                        .RHOL2 = "EQL_Eqn83",
                        .RHOV = "EQL_Eqn84",
                        .MWL1 = "EQL_Eqn85",
                        .MWL2 = "EQL_Eqn86",
                        .MWV = "EQL_Eqn87",
                        .X1 = "EQL_Eqn88",
                        .X2 = "EQL_Eqn89",
                        .Y = "EQL_Eqn90",
                        .Z = "EQL_Eqn91",
                        .density = "EQL_Eqn92",
                        .enthalpy = "EQL_Eqn93"});
        });
}

}  // namespace

// States relations between unknowns, not assignments, so an interval may refer to point i + 1
// before that point's own equations are stated. The order of the calls matters for the groups: the
// detail functions switch the group, so the caller must set it again afterwards.
void EQL_COMPRINTEGRATION::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    // With at least one interval, `last` is 2 or more. Otherwise points 1 and `last` would
    // coincide and one pressure would be equated to both P_IN and P_OUT.
    const int n = kestrel::compression::Intervals(*this);
    const int last = n + 1;
    // The loop below runs over the elements of NPOINTS, not over a count, and reads the neighbours
    // i - 1 and i + 1. An element 0, for example, would reach for PRES(0).
    kestrel::ElementsWithin(NPOINTS, 1, last, "an integration point, 1 to NINTERVALS + 1");
    w.Group(1);
    w.Equation("EQL_Eqn1", PRES(1), *P_IN);
    w.Group(2);
    w.Equation("EQL_Eqn2", TEMP(1), *T_IN);
    w.Group(3);
    w.Equation("EQL_Eqn3", RHO(1), *RHO_IN);
    w.Group(4);
    w.Equation("EQL_Eqn4", H(1), *H_IN);
    SuctionDetail(w, *this, o);
    w.Group(6);
    for (int i : Each(NPOINTS)) {
        switch (o.step) {
            case Step::EqualDelP:
                // Point 1 is skipped because P_IN fixes it. The steps and the two end pressures
                // together determine DELP: from 1 to 9 in four intervals it is 2, with points at
                // 1, 3, 5, 7 and 9.
                if (i > 1) w.Equation("EQL_Eqn30", PRES(i), PRES(i - 1) + DELP);
                break;
            case Step::EqualPRatio:
                // The last step has its own ratio, which takes up what the common one leaves over.
                // From 1 to 9 in four intervals with PRATIOSTEP 2, the points are 1, 2, 4, 8 and
                // 9, and PRATIOLASTSTEP is 1.125. With a single interval PRATIOSTEP enters no
                // equation.
                if (i > 1 && i < last) w.Equation("EQL_Eqn31", PRES(i), PRES(i - 1) * PRATIOSTEP);
                if (i == last) w.Equation("EQL_Eqn32", PRES(i), PRES(i - 1) * PRATIOLASTSTEP);
                break;
            case Step::Other: break;
        }
        // Z rho R T = P, with R in J/(kmol K) and P in N/m2.
        w.Equation("EQL_Eqn33", ZC(i) * RHO(i) * (*UEC4 * *UCF15 * (TEMP(i) + *UCF12)), PRES(i) * *UCF3);
        // The end points get their state from the enclosing model's suction and discharge
        // variables, so no property model is tied there. A single interval has no interior point
        // at all.
        if (i > 1 && i < last) InteriorPoint(w, *this, o, i);
        if (i < last) {
            // The exponent n for which P / RHO^n is equal at both ends. A pressure ratio of 2 with
            // a density ratio of 1.6 gives 0.693 / 0.470 = 1.475. A nonzero EPS keeps the quotient
            // from becoming 0/0 when both ratios are 1.
            w.Equation("EQL_Eqn94", N(i), Ln(PRES(i + 1) / PRES(i) + *EPS) / Ln(RHO(i + 1) / RHO(i) + *EPS));
            // NR = (N - 1) / N without the division; N = 1.475 gives 0.322.
            w.Equation("EQL_Eqn95", NR(i) * N(i), -1.0 + N(i));
            switch (o.method) {
                case Method::NExponent:
                    // The polytropic head multiplied through by NR, using the state at the
                    // interval's start. For a pressure ratio of 2 and NR 0.322 the head is (1.25 -
                    // 1) / 0.322 = 0.78 times the starting R T ZC / MW.
                    w.Equation("EQL_Eqn96", HEAD(i) * NR(i),
                               *UEC4 / *MW * (ZC(i) * (TEMP(i) + *UCF12)) * (-1.0 + Pow(PRES(i + 1) / PRES(i), NR(i))));
                    break;
                // A text that names no method is handled as the direct one, so each interval has
                // exactly one head equation from the pressures.
                case Method::Direct:
                case Method::Other:
                    // The trapezoidal rule for the integral of ZC R T / MW over ln P, which needs
                    // the compressibility at both ends. That is why ZC is also stated at the last
                    // point.
                    w.Equation("EQL_Eqn97", HEAD(i),
                               0.5 * *UEC4 / *MW * (ZC(i) * (TEMP(i) + *UCF12) + ZC(i + 1) * (TEMP(i + 1) + *UCF12)) *
                                   Ln(PRES(i + 1) / PRES(i) + *EPS));
                    break;
            }
            // The second relation for the same head, which links the interval's enthalpy rise to
            // its pressure rise and so constrains the state at point i + 1. PEFF and MW are common
            // to the intervals, so the rises telescope and POLYHEAD equals PEFF * (H_OUT - H_IN) *
            // UCF18 / MW.
            w.Equation("EQL_Eqn98", HEAD(i), *PEFF * (H(i + 1) - H(i)) * *UCF18 / *MW);
        }
    }
    w.Group(7);
    // Closes the chain of pressure steps started at P_IN; without it the step size would have
    // nothing to meet at the discharge.
    w.Equation("EQL_Eqn99", PRES(last), *P_OUT);
    w.Group(8);
    w.Equation("EQL_Eqn100", TEMP(last), *T_OUT);
    w.Group(9);
    w.Equation("EQL_Eqn101", RHO(last), *RHO_OUT);
    w.Group(10);
    w.Equation("EQL_Eqn102", H(last), *H_OUT);
    DischargeDetail(w, *this, o, last);
    w.Group(12);
    // Sums over the intervals, not the points: HEAD has one element fewer than PRES.
    w.Equation("EQL_Eqn128", *POLYHEAD, Sigma(NINTVL, HEAD));
}
