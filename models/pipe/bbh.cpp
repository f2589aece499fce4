#include "models/pipe/bbh.h"

#include <cmath>

#include "frame/model/ranges.h"

using namespace kestrel::expr;

int EQL_BBH::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    // Foot-pound-second units: feet per metre, lb/ft3 per kg/m3, cP per lb/(ft s), lb per kg, g in ft/s2.
    assign(ZLCONV, 0.3048, 1);
    assign(RCONV, 0.062428, 2);
    assign(VCONV, 1488.2, 3);
    assign(SCONV, 2.204634, 4);
    assign(PCONST_GSUBC, 32.174, 5);
    assign(EPS, 1e-05, 6);
    assign(VMIX.LOWER(), 1e-05, 7);
    assign(VSL.LOWER(), 1e-10, 8);
    assign(NFR.LOWER(), 1e-12, 9);
    assign(NLV.LOWER(), 1e-12, 10);
    assign(LINE1.LOWER(), 0.9, 11);
    assign(LINE1.UPPER(), 3, 12);
    assign(LINE2.LOWER(), -3.5, 13);
    assign(LINE2.UPPER(), 10, 14);
    assign(LINE3.LOWER(), -1.5, 15);
    assign(LINE3.UPPER(), 7, 16);
    assign(LINE4.LOWER(), -0.5, 17);
    assign(LINE4.UPPER(), 35, 18);
    assign(XTEMP.LOWER(), 1e-10, 19);
    assign(HL1.LOWER(), -1000, 20);
    assign(HL1.UPPER(), 1000, 21);
    assign(XTEMP2.LOWER(), 1e-10, 22);
    assign(HL2.LOWER(), -1000, 23);
    assign(HL2.UPPER(), 1000, 24);
    assign(PI, 3.141592653, 25);
    assign(NFR_LINE1_AV.LOWER(), -100, 26);
    assign(NFR_LINE1_AV.UPPER(), 100, 27);
    assign(NFR_LINE2_AV.LOWER(), -100, 28);
    assign(NFR_LINE2_AV.UPPER(), 100, 29);
    assign(NFR_LINE3_AV.LOWER(), -100, 30);
    assign(NFR_LINE3_AV.UPPER(), 100, 31);
    assign(NFR_BORDER_AV.LOWER(), -100, 32);
    assign(NFR_BORDER_AV.UPPER(), 100, 33);
    assign(LAMDA_AV.LOWER(), -100, 34);
    assign(LAMDA_AV.UPPER(), 100, 35);
    assign(NFR_MIN_AV.LOWER(), -100, 36);
    assign(NFR_MIN_AV.UPPER(), 100, 37);
    assign(HL3.LOWER(), -1000, 38);
    assign(HL3.UPPER(), 1000, 39);
    assign(XTEMP1.LOWER(), 1e-10, 40);
    assign(HL4.LOWER(), -1000, 41);
    assign(HL4.UPPER(), 1000, 42);
    assign(HLA.LOWER(), -1000, 43);
    assign(HLA.UPPER(), 1000, 44);
    assign(HLB.LOWER(), -1000, 45);
    assign(HLB.UPPER(), 1000, 46);
    // The inclination term of the holdup factor, sin(1.8 theta) - sin^3(1.8 theta) / 3, at the
    // inclination the assignments see.
    const double s = std::sin(1.8 * THETA.Real());
    assign(SINPHI, s - std::pow(s, 3.0) * 0.3333333333333333, 47);
    return status;
}

void EQL_BBH::Equations(Walk& w) {
    // The switches divide by their widths.
    kestrel::RealNonZero(*LAMDA_BW, "the width of the switch at the liquid fraction 0.01, which divides");
    kestrel::RealNonZero(*NFR_BW, "the width of the switches at the Froude-number borders, which divides");
    // The inputs in foot-pound-second units; the mixture speed is never zero, whatever the direction.
    w.Group(1);
    w.Equation("EQL_Eqn1", DIAM, DIAMSI / ZLCONV);
    w.Group(2);
    w.Equation("EQL_Eqn2", VMIX, (1e-05 + Abs(VELSI)) / ZLCONV);
    w.Group(3);
    w.Equation("EQL_Eqn3", 0.016666666666666666 * DENL, 0.016666666666666666 * (RHOLSI * RCONV));
    w.Group(4);
    w.Equation("EQL_Eqn4", SIG, Max(1e-05, SIGMASI) * SCONV);
    w.Group(5);
    w.Equation("EQL_Eqn5", VSL, VMIX * (LAMDA + EPS));
    // The mixture Froude number and the liquid velocity number.
    w.Group(6);
    w.Equation("EQL_Eqn6", NFR, Sqr(VMIX) / (PCONST_GSUBC * DIAM));
    w.Group(7);
    w.Equation("EQL_Eqn7", NLV, VSL * Pow(DENL / (PCONST_GSUBC * SIG), 0.25));
    // The decimal logarithms of the borders L1 = 316 l^0.302, L2 = 0.0009252 l^-2.4684,
    // L3 = 0.1 l^-1.4516 and L4 = 0.5 l^-6.738 in the Froude number, l = LAMDA + EPS; the last three
    // are written as sums that vanish.
    w.Group(8);
    w.Equation("EQL_Eqn8", LINE1, 2.499687083 + 0.302 * Log10(LAMDA + EPS));
    w.Group(9);
    w.Equation("EQL_Eqn9", LINE2 + (3.033764376 + 2.4684 * Log10(LAMDA + EPS)));
    w.Group(10);
    w.Equation("EQL_Eqn10", LINE3 + (1.0 + 1.4516 * Log10(LAMDA + EPS)));
    w.Group(11);
    w.Equation("EQL_Eqn11", LINE4 + (0.301029996 + 6.738 * Log10(LAMDA + EPS)));
    // The transition regime: the segregated holdup weighs (L3 - NFR) / (L3 - L2), the intermittent
    // one the rest.
    w.Group(12);
    w.Equation("EQL_Eqn12", AX, Abs(Pow(10, LINE3) - NFR) / (Abs(Pow(10, LINE3) - Pow(10, LINE2)) + EPS));
    w.Group(13);
    w.Equation("EQL_Eqn13", HL4, AX * HL1 + (1.0 - AX) * HL2);
    // Smooth switches at the borders: 0 well below, 0.5 at, 1 well above. The distributed regime
    // begins at L4 above the liquid fraction 0.4, at L1 up to it.
    auto step = [&](auto&& border) { return 0.5 * (1 + Tanh((NFR - std::forward<decltype(border)>(border)) / *NFR_BW)); };
    w.Group(14);
    w.If(
        "EQL_If1", LAMDA > 0.4, [&] { w.Equation("EQL_Eqn14", NFR_BORDER_AV, step(Pow(10, LINE4))); },
        [&] { w.Equation("EQL_Eqn15", NFR_BORDER_AV, step(Pow(10, LINE1))); });
    w.Group(15);
    w.Equation("EQL_Eqn16", NFR_LINE1_AV, step(Pow(10, LINE1)));
    w.Group(16);
    w.Equation("EQL_Eqn17", NFR_LINE2_AV, step(Pow(10, LINE2)));
    w.Group(17);
    w.Equation("EQL_Eqn18", NFR_LINE3_AV, step(Pow(10, LINE3)));
    w.Group(18);
    w.Equation("EQL_Eqn19", LAMDA_AV, 0.5 * (1 + Tanh((-0.01 + LAMDA) / *LAMDA_BW)));
    // The flow-regime map: below the liquid fraction 0.01 segregated or distributed, above it
    // segregated, transition, intermittent or distributed; the holdup capped at 1.
    w.Group(19);
    w.Equation("EQL_Eqn20", HLA, (1 - NFR_LINE1_AV) * HL1 + NFR_LINE1_AV * HL3);
    w.Group(20);
    w.Equation(
        "EQL_Eqn21", HLB,
        (1 - NFR_LINE2_AV) * HL1 + (NFR_LINE2_AV - NFR_LINE3_AV) * HL4 + ((NFR_LINE3_AV - NFR_BORDER_AV) * HL2 + NFR_BORDER_AV * HL3));
    w.Group(21);
    w.Equation("EQL_Eqn22", HL, Min(1, (1 - LAMDA_AV) * HLA + LAMDA_AV * HLB));
    // The regime holdups a l^b / NFR^c times the inclination factor 1 + C SINPHI, with
    // C = (1 - l) ln(d l^e NLV^f NFR^g): downhill one factor PSI for all three regimes, uphill and
    // horizontal a factor of its own for the segregated and the intermittent regime and none for the
    // distributed one. l^b is written l (l + EPS)^(b - 1).
    w.Group(22);
    if (THETA.Real() < 0.0) {
        w.Equation("EQL_Eqn23", PSI,
                   1.0 + SINPHI * (1.0 - LAMDA) * (Ln(4.7) + 0.1244 * Ln(NLV) - 0.3692 * Ln(1e-10 + LAMDA) - 0.5056 * Ln(NFR)));
        w.Equation("EQL_Eqn24", HL1, 0.98 * (PSI * LAMDA * Pow(LAMDA + EPS, -0.5154)) / Pow(NFR, 0.0868));
        w.Equation("EQL_Eqn25", HL3, 1.065 * (PSI * LAMDA * Pow(LAMDA + EPS, -0.4176)) / Pow(NFR, 0.0609));
        w.Equation("EQL_Eqn26", HL2, 0.845 * (PSI * LAMDA * Pow(LAMDA + EPS, -0.4649)) / Pow(NFR, 0.0173));
    } else {
        w.Equation("EQL_Eqn27", HL3, 1.065 * (LAMDA * Pow(LAMDA + EPS, -0.4176)) / Pow(NFR, 0.0609));
        w.Equation("EQL_Eqn28", HL2,
                   0.845 *
                       ((1.0 + SINPHI * (1.0 - LAMDA) * (Ln(2.96) - 0.4473 * Ln(NLV) + 0.305 * Ln(1e-10 + LAMDA) + 0.0978 * Ln(NFR))) *
                        LAMDA * Pow(LAMDA + EPS, -0.4649)) /
                       Pow(NFR, 0.0173));
        w.Equation("EQL_Eqn29", HL1,
                   0.98 *
                       ((1.0 + SINPHI * (1.0 - LAMDA) * (Ln(0.011) + 3.539 * Ln(NLV) - 3.768 * Ln(1e-10 + LAMDA) - 1.614 * Ln(NFR))) *
                        LAMDA * Pow(LAMDA + EPS, -0.5154)) /
                       Pow(NFR, 0.0868));
    }
}

KESTREL_GENERATED_DEFINITIONS(EQL_BBH, EQL_GENERICMODEL, "Model BBH\tV8.0")
KESTREL_EXPORT_TYPE(BBH, EQL_BBH)
KESTREL_HOLDERS(EQL_BBH)
