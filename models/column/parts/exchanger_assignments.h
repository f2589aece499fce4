// What the assignment passes of the column's heat exchangers (the condenser and the thermosyphon
// reboiler) share: the fixed data of the overall heat-transfer coefficient's laws, and the law's
// choice, which frees "UA" and starts the reference values from the exchanger's state. Each takes
// its statements' numbers from its caller as named fields. (The chemistry's reading is
// kestrel::TrueComponentChoice, models/common/chemistry.h.)
#pragma once

#include <string>

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/option_choice.h"
#include "frame/model/protocol.h"
#include "models/common/chemistry.h"
#include "models/common/exchanger_coefficient.h"

namespace kestrel::column {

// The statements of the coefficient's fixed data: a member's specification (`..._SPEC`) and its
// value.
struct CoefficientDataStatements {
    int UA_REF_SPEC;
    int UA_REF;
    int HTC_PROC_REF_SPEC;
    int HTC_MED_REF_SPEC;
    int F_REF_SPEC;
    int F_PROC_REF_SPEC;
    int FM_REF_SPEC;
    int FM_PROC_REF_SPEC;
    int FM_MED_REF_SPEC;
    int UEXP_SPEC;
    int UEXP;
    int UEXP_PROC_SPEC;
    int UEXP_PROC;
    int UEXP_MED_SPEC;
    int UEXP_MED;
    int D_O_SPEC;
    int D_O;
    int D_I_SPEC;
    int D_I;
    int KW_SPEC;
    int KW;
};

// The references, exponents (1) and tube data fixed.
template <class Exchanger>
void CoefficientData(const Assignments& assign, Exchanger& x, const CoefficientDataStatements& n) {
    assign(x.UA_REF.SPEC(), Fixed, n.UA_REF_SPEC);
    assign(x.UA_REF, x.UA.Real(), n.UA_REF);
    assign(x.HTC_PROC_REF.SPEC(), Fixed, n.HTC_PROC_REF_SPEC);
    assign(x.HTC_MED_REF.SPEC(), Fixed, n.HTC_MED_REF_SPEC);
    assign(x.F_REF.SPEC(), Fixed, n.F_REF_SPEC);
    assign(x.F_PROC_REF.SPEC(), Fixed, n.F_PROC_REF_SPEC);
    assign(x.FM_REF.SPEC(), Fixed, n.FM_REF_SPEC);
    assign(x.FM_PROC_REF.SPEC(), Fixed, n.FM_PROC_REF_SPEC);
    assign(x.FM_MED_REF.SPEC(), Fixed, n.FM_MED_REF_SPEC);
    assign(x.UEXP.SPEC(), Fixed, n.UEXP_SPEC);
    assign(x.UEXP, 1, n.UEXP);
    assign(x.UEXP_PROC.SPEC(), Fixed, n.UEXP_PROC_SPEC);
    assign(x.UEXP_PROC, 1, n.UEXP_PROC);
    assign(x.UEXP_MED.SPEC(), Fixed, n.UEXP_MED_SPEC);
    assign(x.UEXP_MED, 1, n.UEXP_MED);
    assign(x.D_O.SPEC(), Fixed, n.D_O_SPEC);
    assign(x.D_O, 0.022225, n.D_O);
    assign(x.D_I.SPEC(), Fixed, n.D_I_SPEC);
    assign(x.D_I, 0.018823, n.D_I);
    assign(x.KW.SPEC(), Fixed, n.KW_SPEC);
    assign(x.KW, 45.0, n.KW);
}

// The statements of the law's choice: for each law, "UA" freed, its reference from the current
// value, and the law's reference flows from the exchanger's state (molar or mass).
struct CoefficientLawStatements {
    int processFree;
    int processReference;
    int processMoleFlow;
    int processMassFlow;
    int mediumFree;
    int mediumReference;
    int mediumFlow;
    int filmFree;
    int filmReference;
    int filmProcessMoleFlow;
    int filmProcessMassFlow;
    int filmMediumFlow;
    int fixed;  // any other choice: "UA" fixed
};

// The law the options choose (`choice`, read from "HTCOPT", "HTCBASIS" and the duty law). The
// process law works on the process inlet's molar flow `processFlow` (times "MW" on a mass basis);
// the medium and film laws only with the log-mean duty; any other choice fixes "UA".
template <class Exchanger>
void CoefficientLawChoice(const Assignments& assign, Exchanger& x, double processFlow, const common::CoefficientChoice& choice,
                          const CoefficientLawStatements& n) {
    using common::CoefficientMethod;
    const bool mole = choice.basis == common::FlowBasis::Mole;
    if (choice.method == CoefficientMethod::PowerLawProcess) {
        assign(x.UA.SPEC(), EQL_SpecType_Free, n.processFree);
        assign(x.UA_REF, x.UA.Real(), n.processReference);
        if (mole)
            assign(x.F_REF, processFlow, n.processMoleFlow);
        else
            assign(x.FM_REF, processFlow * x.MW.Real(), n.processMassFlow);
    } else if (choice.method == CoefficientMethod::PowerLawMedium && choice.logMean) {
        assign(x.UA.SPEC(), EQL_SpecType_Free, n.mediumFree);
        assign(x.UA_REF, x.UA.Real(), n.mediumReference);
        assign(x.FM_REF, x.FL_MED.Real(), n.mediumFlow);
    } else if (choice.method == CoefficientMethod::FilmCoefficient && choice.logMean) {
        assign(x.UA.SPEC(), EQL_SpecType_Free, n.filmFree);
        assign(x.UA_REF, x.UA.Real(), n.filmReference);
        if (mole)
            assign(x.F_PROC_REF, processFlow, n.filmProcessMoleFlow);
        else
            assign(x.FM_PROC_REF, processFlow * x.MW.Real(), n.filmProcessMassFlow);
        assign(x.FM_MED_REF, x.FL_MED.Real(), n.filmMediumFlow);
    } else {
        assign(x.UA.SPEC(), EQL_SpecType_Fixed, n.fixed);
    }
}

}  // namespace kestrel::column
