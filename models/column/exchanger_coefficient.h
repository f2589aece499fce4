// The laws of the overall heat-transfer coefficient "UA" of the column's heat exchangers, as "HTCOPT"
// chooses them: a power law in the process flow, a power law in the medium's flow, or film
// coefficients in series with the tube wall. The choice follows the same tests, in the same order, as
// the assignments' CoefficientLawChoice (exchanger_assignments.h), so that the laws exist exactly
// when "UA" is free.
#pragma once

#include "frame/expr/walk.h"

namespace kestrel::column {

// Which film the process side is: inside the tubes (the film scaled by D_O / D_I is the process's)
// or outside them.
enum class ProcessSide { Tubes, Shell };

// The law of "UA" in the current group. `processFlow` is the process's molar flow (times "MW" on a
// mass basis, "HTCBASIS"); the medium's and the film laws stand only with the log-mean duty
// (`logMean`). A fixed coefficient has no statement.
template <class Exchanger>
void OverallCoefficient(expr::Walk& w, Exchanger& x, EQL_VarParam& processFlow, bool logMean, ProcessSide side) {
    using namespace expr;
    auto& eps = *x.EPS;
    auto is = [](const EQL_VarParamProp& option, const char* text) {
        const char* value = option.String();
        return value != nullptr && ZQValue::CompareCI(text, value) == 0;
    };
    const bool mole = is(x.HTCBASIS, "Mole");
    if (is(x.HTCOPT, "Power-Law Process")) {
        if (mole)
            w.Equation("HTC_PLH_UA_mole", x.UA, x.UA_REF * Pow(processFlow / x.F_REF, x.UEXP));
        else
            w.Equation("HTC_PLH_UA_mass", x.UA, x.UA_REF * Pow(processFlow * x.MW / x.FM_REF, x.UEXP));
    } else if (is(x.HTCOPT, "Power-Law Medium") && logMean) {
        w.Equation("HTC_PLH_UA_mass", x.UA, x.UA_REF * Pow(x.FL_MED / x.FM_REF, x.UEXP));
    } else if (is(x.HTCOPT, "Film Coefficient") && logMean) {
        if (mole)
            w.Equation("HTC_film_htcp_mole", x.HTC_PROC, x.HTC_PROC_REF * Pow(processFlow / x.F_PROC_REF, x.UEXP_PROC));
        else
            w.Equation("HTC_film_htcp_mass", x.HTC_PROC, x.HTC_PROC_REF * Pow(processFlow * x.MW / x.FM_PROC_REF, x.UEXP_PROC));
        w.Equation("HTC_film_htcm_mass", x.HTC_MED, x.HTC_MED_REF * Pow(x.FL_MED / x.FM_MED_REF, x.UEXP_MED));
        // The resistance on the outer tube area: the outer film, the inner film scaled by D_O / D_I,
        // and the wall.
        auto wall = [&] { return *x.UCF15 * x.D_O * Ln(x.D_O / x.D_I) / (2 * x.KW); };
        if (side == ProcessSide::Tubes)
            w.Equation("HTC_film_UA_HT", x.A_EXCH / (x.UA + eps), 1 / (x.HTC_MED + eps) + x.D_O / x.D_I / (x.HTC_PROC + eps) + wall());
        else
            w.Equation("HTC_film_UA_HS", x.A_EXCH / (x.UA + eps), 1 / (x.HTC_PROC + eps) + x.D_O / x.D_I / (x.HTC_MED + eps) + wall());
    }
    // A fixed coefficient, or a medium's law without the log-mean duty: no statement.
}

}  // namespace kestrel::column
