// What the assignment passes of the column's heat exchangers (the condenser and the thermosyphon
// reboiler) share: the electrolyte chemistry the component list names and whether the flash works
// on true components, the fixed data of the overall heat-transfer coefficient's laws, and the law's
// choice, which frees "UA" and starts the reference values from the exchanger's state. Each takes
// the number of its first statement from its caller and numbers the rest on from it.
#pragma once

#include <string>

#include "frame/expr/sets.h"
#include "frame/model/option_choice.h"
#include "frame/model/protocol.h"
#include "models/common/chemistry.h"

namespace kestrel::column {

enum class CoefficientLaw { FilmCoefficient, Fixed, PowerLawMedium, PowerLawProcess, Other };
inline constexpr OptionText<CoefficientLaw> kCoefficientLaws[] = {{"Film Coefficient", CoefficientLaw::FilmCoefficient},
                                                                  {"Fixed", CoefficientLaw::Fixed},
                                                                  {"Power-Law Medium", CoefficientLaw::PowerLawMedium},
                                                                  {"Power-Law Process", CoefficientLaw::PowerLawProcess}};

// The chemistry of the component list, statements `first` to `first` + 6: "GLOBALCHEM" and "SIMAPP"
// from the list's options "CHEMISTRY" and "TRUE-COMP", "CHEMID" and "CHEMISTRYNAME" naming the
// chemistry's structure, "SSIMAPP" the approach; then "TRUECOMPS" is "Yes" (`first` + 5) when the
// list names a true-component chemistry and the phases `phasesAllow`, else "No" (`first` + 6).
template <class Exchanger>
void TrueComponentChoice(const Assignments& assign, Exchanger& x, int first, bool phasesAllow) {
    EQL_ComponentListOptionArray options(*x.ComponentList());
    assign(x.GLOBALCHEM, options("CHEMISTRY").v(), first);
    assign(x.SIMAPP, options("TRUE-COMP").v(), first + 1);
    for (const char* g : expr::Each(x.GLOBALCHEM)) assign(x.CHEMID, (std::string("Chemistry.") + g).c_str(), first + 2);
    assign(x.CHEMISTRYNAME, x.CHEMID.String(), first + 3);
    for (const char* a : expr::Each(x.SIMAPP)) assign(x.SSIMAPP, a, first + 4);
    if (NamesTrueComponentChemistry(x.SSIMAPP, x.GLOBALCHEM) && phasesAllow)
        assign(x.TRUECOMPS, "Yes", first + 5);
    else
        assign(x.TRUECOMPS, "No", first + 6);
}

// The references, exponents (1) and tube data fixed, 21 statements from `first`.
template <class Exchanger>
void CoefficientData(const Assignments& assign, Exchanger& x, int first) {
    constexpr EQL_SpecType Fixed = EQL_SpecType_Fixed;
    int n = first;
    assign(x.UA_REF.SPEC(), Fixed, n++);
    assign(x.UA_REF, x.UA.Real(), n++);
    assign(x.HTC_PROC_REF.SPEC(), Fixed, n++);
    assign(x.HTC_MED_REF.SPEC(), Fixed, n++);
    assign(x.F_REF.SPEC(), Fixed, n++);
    assign(x.F_PROC_REF.SPEC(), Fixed, n++);
    assign(x.FM_REF.SPEC(), Fixed, n++);
    assign(x.FM_PROC_REF.SPEC(), Fixed, n++);
    assign(x.FM_MED_REF.SPEC(), Fixed, n++);
    assign(x.UEXP.SPEC(), Fixed, n++);
    assign(x.UEXP, 1, n++);
    assign(x.UEXP_PROC.SPEC(), Fixed, n++);
    assign(x.UEXP_PROC, 1, n++);
    assign(x.UEXP_MED.SPEC(), Fixed, n++);
    assign(x.UEXP_MED, 1, n++);
    assign(x.D_O.SPEC(), Fixed, n++);
    assign(x.D_O, 0.022225, n++);
    assign(x.D_I.SPEC(), Fixed, n++);
    assign(x.D_I, 0.018823, n++);
    assign(x.KW.SPEC(), Fixed, n++);
    assign(x.KW, 45.0, n);
}

// The law "HTCOPT" chooses, statements `first` to `first` + 12. The process law works on the
// process inlet's molar flow `processFlow` (times "MW" on a mass basis); the medium and film laws
// only with the log-mean duty (`logMean`); any other choice fixes "UA".
template <class Exchanger>
void CoefficientLawChoice(const Assignments& assign, Exchanger& x, double processFlow, bool logMean, int first) {
    const CoefficientLaw law = Choose(x.HTCOPT, kCoefficientLaws, CoefficientLaw::Other);
    const bool mole = ZQValue::CompareCI("Mole", x.HTCBASIS.String()) == 0;
    if (law == CoefficientLaw::PowerLawProcess) {
        assign(x.UA.SPEC(), EQL_SpecType_Free, first);
        assign(x.UA_REF, x.UA.Real(), first + 1);
        if (mole)
            assign(x.F_REF, processFlow, first + 2);
        else
            assign(x.FM_REF, processFlow * x.MW.Real(), first + 3);
    } else if (law == CoefficientLaw::PowerLawMedium && logMean) {
        assign(x.UA.SPEC(), EQL_SpecType_Free, first + 4);
        assign(x.UA_REF, x.UA.Real(), first + 5);
        assign(x.FM_REF, x.FL_MED.Real(), first + 6);
    } else if (law == CoefficientLaw::FilmCoefficient && logMean) {
        assign(x.UA.SPEC(), EQL_SpecType_Free, first + 7);
        assign(x.UA_REF, x.UA.Real(), first + 8);
        if (mole)
            assign(x.F_PROC_REF, processFlow, first + 9);
        else
            assign(x.FM_PROC_REF, processFlow * x.MW.Real(), first + 10);
        assign(x.FM_MED_REF, x.FL_MED.Real(), first + 11);
    } else {
        assign(x.UA.SPEC(), EQL_SpecType_Fixed, first + 12);
    }
}

}  // namespace kestrel::column
