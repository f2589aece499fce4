// A heat exchanger's overall heat-transfer coefficient: the members of its laws, as a block of
// member-table rows the column's exchangers use in their tables, and its options, as enumerations
// that the exchangers' option types read their texts into (each type writes its texts once, with
// these enumerators) and that the assignments and the equations share.
#pragma once

#include <type_traits>

#include "frame/model/members.h"
#include "frame/model/option_choice.h"

// The overall heat-transfer coefficient's film and power-law data and the tube's geometry.
#define KESTREL_COLUMN_HEAT_TRANSFER_COEFFICIENT_MEMBERS(ROW) \
    ROW(MEMBER, HTC_PROC, EQL_HEAT_TRANS_COEFF, "Process heat transfer coefficient") \
    ROW(MEMBER, HTC_MED, EQL_HEAT_TRANS_COEFF, "Medium heat transfer coefficient") \
    ROW(MEMBER, UA_REF, EQL_HT_COEF_AREA, "Reference overall heat transfer coefficient") \
    ROW(MEMBER, HTC_PROC_REF, EQL_HEAT_TRANS_COEFF, "Reference process heat transfer coefficient") \
    ROW(MEMBER, HTC_MED_REF, EQL_HEAT_TRANS_COEFF, "Reference medium heat transfer coefficient") \
    ROW(MEMBER, F_REF, EQL_FLOW_MOL, "Reference molar flow") \
    ROW(MEMBER, F_PROC_REF, EQL_FLOW_MOL, "Reference process molar flow") \
    ROW(MEMBER, FM_REF, EQL_FLOW_MASS, "Reference mass flow") \
    ROW(MEMBER, FM_PROC_REF, EQL_FLOW_MASS, "Reference process mass flow") \
    ROW(MEMBER, FM_MED_REF, EQL_FLOW_MASS, "Reference medium mass flow") \
    ROW(MEMBER, UEXP, EQL_CONSTANT, "HTC power-law exponent") \
    ROW(MEMBER, UEXP_PROC, EQL_CONSTANT, "Process power-law exponent") \
    ROW(MEMBER, UEXP_MED, EQL_CONSTANT, "Medium HTC power-law exponent") \
    ROW(MEMBER, D_O, EQL_LENGTH, "Tube outer diameter") \
    ROW(MEMBER, D_I, EQL_LENGTH, "Tube inner diameter") \
    ROW(MEMBER, KW, EQL_CONDUCTIVITY, "Tube thermal conductivity")

namespace kestrel::common {

// The law of the overall heat-transfer coefficient times area; Other for a text that names none.
enum class CoefficientMethod { FilmCoefficient, Fixed, PowerLawMedium, PowerLawProcess, Other };

// The flow the power laws take: mass or molar.
enum class FlowBasis { Mass, Mole };

// Which film the process side is: outside the tubes or inside them (the film scaled by D_O / D_I
// is the process's).
enum class ProcessSide { Shell, Tubes };

// How an exchanger's options choose its coefficient's law.
struct CoefficientChoice {
    CoefficientMethod method;
    FlowBasis basis;
    ProcessSide side;
    bool logMean;  // the duty is the log-mean law: the medium's and the film laws hold only then

    // The law "HTCOPT" names and the basis "HTCBASIS" names, each read through the texts of the
    // model's own option type, with the process on `side`; a basis that names neither text is mass.
    template <class M>
    static CoefficientChoice Of(const M& m, bool logMean, ProcessSide side) {
        return {.method = Choose(m.HTCOPT, std::remove_cvref_t<decltype(m.HTCOPT)>::kTexts, CoefficientMethod::Other),
                .basis = Choose(m.HTCBASIS, std::remove_cvref_t<decltype(m.HTCBASIS)>::kTexts, FlowBasis::Mass),
                .side = side,
                .logMean = logMean};
    }
    // The same with the side "CALCTYPE" names; one that names neither text is the shell.
    template <class M>
    static CoefficientChoice Of(const M& m, bool logMean) {
        return Of(m, logMean, Choose(m.CALCTYPE, std::remove_cvref_t<decltype(m.CALCTYPE)>::kTexts, ProcessSide::Shell));
    }
};

// The members of the laws in the block above.
KESTREL_MEMBER_VIEW(CoefficientData, KESTREL_COLUMN_HEAT_TRANSFER_COEFFICIENT_MEMBERS);

}  // namespace kestrel::common
