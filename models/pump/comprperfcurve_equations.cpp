// The compressor curve's equations: the flow basis (group 1), the tip speed and the head from the
// head coefficient (group 2), the surge line of an extended polynomial (group 3), the curve calls
// (group 4, comprperfcurve_calls_equations.cpp) and the fan laws that carry the reference-speed
// results to the operating shaft speed (group 5).
#include "models/pump/comprperfcurve_walk.h"
#include "models/pump/parts/curve_tables.h"

using namespace kestrel::expr;
using kestrel::YesNo;
using kestrel::compressor::Compression;
using kestrel::compressor::CurveFormat;
using kestrel::compressor::Flow;
using kestrel::compressor::Options;
using kestrel::compressor::Performance;

namespace {

// The fan laws from the reference shaft speed to the operating one: flow in proportion to the
// speed ratio, head, brake power and efficiency to its powers "FANEH", "FANEP" and "FANEE"; a head
// coefficient read at the reference speed gives the reference tip speed and head first.
void FanLaws(Walk& w, EQL_COMPRPERFCURVE& m, const Options& o) {
    w.Group(5);
    if (o.fanLaws != YesNo::Yes) return;
    switch (o.flow) {
        case Flow::Volume: w.Equation("EQL_Eqn63", m.FV_IN * m.REFSHAFTSPEED, m.FV_INREF * m.ACTSHAFTSPEED); break;
        case Flow::Mass: w.Equation("EQL_Eqn64", m.FM_IN * m.REFSHAFTSPEED, m.FM_INREF * m.ACTSHAFTSPEED); break;
        case Flow::VolumePerSpeed:
        case Flow::Coefficient:
        case Flow::Other: break;
    }
    switch (o.performance) {
        case Performance::Head:
            switch (o.head) {
                case Compression::Polytropic:
                    w.Equation("EQL_Eqn65", m.POLYHEAD, m.POLYHEADREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEH));
                    break;
                case Compression::Isentropic:
                    w.Equation("EQL_Eqn66", m.ISENHEAD, m.ISENHEADREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEH));
                    break;
                case Compression::None:
                case Compression::Other: break;
            }
            break;
        case Performance::HeadCoefficient:
            w.Equation("EQL_Eqn67", 60 * m.TIPSPEEDREF, m.REFSHAFTSPEED * *m.PI * m.IMPDIAM);
            switch (o.head) {
                case Compression::Polytropic:
                    w.Equation("EQL_Eqn68", m.POLYHEADREF, 0.001 * (m.HEADCOEFREF * Sqr(m.TIPSPEEDREF)));
                    w.Equation("EQL_Eqn69", m.POLYHEAD, m.POLYHEADREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEH));
                    break;
                case Compression::Isentropic:
                    w.Equation("EQL_Eqn70", m.ISENHEADREF, 0.001 * (m.HEADCOEFREF * Sqr(m.TIPSPEEDREF)));
                    w.Equation("EQL_Eqn71", m.ISENHEAD, m.ISENHEADREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEH));
                    break;
                case Compression::None:
                case Compression::Other: break;
            }
            break;
        case Performance::Power: w.Equation("EQL_Eqn72", m.BPOWER, m.BPOWERREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEP)); break;
        case Performance::DischargePressure:
        case Performance::PressureRatio:
        case Performance::PressureChange:
        case Performance::None:
        case Performance::Other: break;
    }
    switch (o.efficiency) {
        case Compression::Polytropic: w.Equation("EQL_Eqn73", m.PEFF, m.PEFFREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEE)); break;
        case Compression::Isentropic: w.Equation("EQL_Eqn74", m.IEFF, m.IEFFREF * Pow(m.ACTSHAFTSPEED / m.REFSHAFTSPEED, m.FANEE)); break;
        case Compression::None:
        case Compression::Other: break;
    }
}

}  // namespace

void EQL_COMPRPERFCURVE::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    kestrel::pump::Curves(kestrel::pump::CurveCountMembers::Of(*this));
    w.Group(1);
    switch (o.flow) {
        case Flow::Mass: w.Equation("EQL_Eqn1", FM_IN, F_IN * MW_IN); break;
        case Flow::VolumePerSpeed: w.Equation("EQL_Eqn2", FV_IN, FV_N * ACTSHAFTSPEED); break;
        case Flow::Coefficient: w.Equation("EQL_Eqn3", FV_IN, FLOWCOEF * (60 * ACTSHAFTSPEED) * Pow(IMPDIAM, 3)); break;
        case Flow::Volume:
        case Flow::Other: break;
    }
    // The tip speed u = pi D N / 60 and the head 0.001 psi u^2 (kJ/kg) from the head coefficient.
    w.Group(2);
    if (o.performance == Performance::HeadCoefficient) {
        w.Equation("EQL_Eqn4", 60 * TIPSPEED, ACTSHAFTSPEED * *PI * IMPDIAM);
        switch (o.head) {
            case Compression::Polytropic: w.Equation("EQL_Eqn5", POLYHEAD, 0.001 * (HEADCOEF * Sqr(TIPSPEED))); break;
            case Compression::Isentropic: w.Equation("EQL_Eqn6", ISENHEAD, 0.001 * (HEADCOEF * Sqr(TIPSPEED))); break;
            case Compression::None:
            case Compression::Other: break;
        }
    }
    // An extended polynomial's surge value follows the surge line, a quadratic in the shaft speed,
    // and the efficiency curve's surge value the performance curve's.
    w.Group(3);
    if (o.format == CurveFormat::ExtendedPolynomials) {
        w.Equation("EQL_Eqn7", SURGEP(1), COEFSURGE(1) + COEFSURGE(2) * ACTSHAFTSPEED + COEFSURGE(3) * ACTSHAFTSPEED * ACTSHAFTSPEED);
        w.Equation("EQL_Eqn8", SURGEP(1), SURGEE(1));
    }
    kestrel::compressor::CurveCalls(w, *this, o);
    FanLaws(w, *this, o);
}
