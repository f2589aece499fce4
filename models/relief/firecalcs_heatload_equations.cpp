// The fire case's heat load (group 2): the credit factor "FACTOR" of the fire standard ("API-2000"
// through the drainage factor "DRAINFACTOR") and the heat load "HEATLOAD" in GJ/hr.
//
// With A the heated area "AFIRE" in ft2 and F the credit factor, the laws in Btu/hr are: "API-521"
// Q = 21,000 F A^0.82 with drainage, 34,500 F A^0.82 without; "API-2000" and "NFPA-30" the ladder
// 20,000 F A up to 200 ft2, 199,300 F A^0.566 up to 1000 ft2, 963,400 F A^0.338 up to 2800 ft2 and
// above that 21,000 F A^0.82 for a refrigerated tank or a design pressure above 1 psig, otherwise
// the fixed 963,400 F 2800^0.338. The constants below carry the conversion of m2 to ft2 and of Btu
// to GJ (1.0550558e-6) in their coefficients.
#include "models/relief/firecalcs_walk.h"

using namespace kestrel::expr;
using kestrel::YesNo;
using kestrel::fire::Options;
using kestrel::fire::Standard;

namespace {

using Fire = EQL_FIRECALCS;

// Square feet per square metre.
constexpr double kSquareFeet = 10.763910416709722;
// 21,000 and 34,500 Btu/hr in GJ/hr: the A^0.82 laws with and without drainage.
constexpr double kDrained = 0.0221561718;
constexpr double kUndrained = 0.0363994251;
// The ladder's coefficients in GJ/hr: 20,000 per m2 (the square feet folded in), 199,300 and 963,400.
constexpr double kSmallArea = 0.2271305223166002;
constexpr double kMediumArea = 0.21027262094000002;
constexpr double kLargeArea = 1.01644075772;
// The ladder's bounds: 200, 1000 and 2800 ft2 in m2.
constexpr double kSmallAreaBound = 18.580608;
constexpr double kMediumAreaBound = 92.90304;
constexpr double kLargeAreaBound = 260.128512;
// The area above which "NFPA-30" grants its drainage credit: 200 ft2 written 18.580606 m2, two in
// the last decimal below the ladder's first bound.
constexpr double kDrainageCreditArea = 18.580606;
// 1 psig in absolute bar.
constexpr double kOnePsig = 1.0821976;
// The largest area of the ladder in ft2, an integer operand of the fixed load.
constexpr int kLargestArea = 2800;

// The heat load by `coefficient` F A^exponent.
void PowerLaw(Walk& w, Fire& m, const char* name, double coefficient, double exponent) {
    w.Equation(name, m.HEATLOAD, coefficient * (m.FACTOR * Pow(kSquareFeet * m.AFIRE, exponent)));
}

// "API-2000" and "NFPA-30": the heat load by the heated area.
void Ladder(Walk& w, Fire& m, const Options& o) {
    w.If(
        "EQL_If29", m.AFIRE <= kSmallAreaBound, [&] { w.Equation("EQL_Eqn53", m.HEATLOAD, kSmallArea * (m.FACTOR * m.AFIRE)); },
        [&] {
            w.If(
                "EQL_If30", m.AFIRE <= kMediumAreaBound, [&] { PowerLaw(w, m, "EQL_Eqn54", kMediumArea, 0.566); },
                [&] {
                    w.If(
                        "EQL_If31", m.AFIRE <= kLargeAreaBound, [&] { PowerLaw(w, m, "EQL_Eqn55", kLargeArea, 0.338); },
                        [&] {
                            w.If(
                                "EQL_If32", TextIs("Yes", o.refrigerated) || (TextIs("No", o.refrigerated) && (m.DESIGNP > kOnePsig)),
                                [&] { PowerLaw(w, m, "EQL_Eqn56", kDrained, 0.82); },
                                [&] { w.Equation("EQL_Eqn57", m.HEATLOAD, kLargeArea * (m.FACTOR * Pow(kLargestArea, 0.338))); });
                        });
                });
        });
}

void Api521(Walk& w, Fire& m, const Options& o) {
    if (o.insulation == YesNo::Yes) {
        w.Equation("EQL_Eqn39", m.FACTOR, m.ENVFACTOR);
    } else {
        w.Equation("EQL_Eqn40", -1.0 + m.FACTOR);
    }
    if (o.drainage == YesNo::Yes) {
        PowerLaw(w, m, "EQL_Eqn41", kDrained, 0.82);
    } else {
        PowerLaw(w, m, "EQL_Eqn42", kUndrained, 0.82);
    }
}

void Api2000(Walk& w, Fire& m, const Options& o) {
    if (o.drainage == YesNo::Yes) {
        w.Equation("EQL_Eqn43", -0.5 + m.DRAINFACTOR);
    } else {
        w.Equation("EQL_Eqn44", -1.0 + m.DRAINFACTOR);
    }
    if (o.insulation == YesNo::Yes) {
        w.Equation("EQL_Eqn45", m.FACTOR, m.ENVFACTOR * m.DRAINFACTOR);
    } else {
        w.Equation("EQL_Eqn46", m.FACTOR, m.DRAINFACTOR);
    }
    Ladder(w, m, o);
}

// "NFPA-30": the first credit rule that holds gives the factor; the drainage credit alone counts
// only on a heated area above 200 ft2, which the host tests as it solves.
void Nfpa30(Walk& w, Fire& m, const Options& o) {
    const bool drainage = o.drainage == YesNo::Yes, spray = o.waterSpray == YesNo::Yes, insulation = o.insulation == YesNo::Yes;
    if (o.portable == YesNo::Yes) {
        w.Equation("EQL_Eqn47", -1.0 + m.FACTOR);
    } else if (drainage && spray && insulation) {
        w.Equation("EQL_Eqn48", -0.15 + m.FACTOR);
    } else if (drainage && spray) {
        w.Equation("EQL_Eqn49", -0.3 + m.FACTOR);
    } else {
        w.If(
            "EQL_If27", TextIs("Yes", o.drainageCredit) && (m.AFIRE > kDrainageCreditArea),
            [&] { w.Equation("EQL_Eqn50", -0.5 + m.FACTOR); },
            [&] {
                if (insulation) {
                    w.Equation("EQL_Eqn51", -0.3 + m.FACTOR);
                } else {
                    w.Equation("EQL_Eqn52", -1.0 + m.FACTOR);
                }
            });
    }
    Ladder(w, m, o);
}

}  // namespace

void kestrel::fire::HeatLoad(Walk& w, Fire& m, const Options& o) {
    w.Group(2);
    switch (o.standard) {
        case Standard::Api521: Api521(w, m, o); break;
        case Standard::Api2000: Api2000(w, m, o); break;
        case Standard::Nfpa30:
        case Standard::Other: Nfpa30(w, m, o); break;  // every standard but the first two
    }
}
