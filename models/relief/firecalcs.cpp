// The fire case's option types, its reading of the options and its generated rest: the class's
// members and registrations come from its table (firecalcs.h).
#include "models/relief/firecalcs.h"

#include "frame/model/option_choice.h"

using kestrel::fire::Options;
using kestrel::fire::Standard;

// The accepted texts and the default of each option type are set in firecalcs.h, so a new fire
// standard starts there.
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_FIRESTANDARDTYPE_FIRECALCS)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_DISCHARGEAREACALCTYPE_FIRECALCS)

KESTREL_HOLDERS(EQL_FIRESTANDARDTYPE_FIRECALCS)
KESTREL_HOLDERS(EQL_DISCHARGEAREACALCTYPE_FIRECALCS)

Options Options::Of(EQL_FIRECALCS& m) {
    // A text that names no standard becomes Other, which the area block treats like the 9.144 m
    // standards. The head type is taken twice: heads picks which equation is written, headType
    // stays a run-time operand. The last three fields are references, so the result must not
    // outlive m.
    return {.standard = kestrel::Choose(m.FIRESTANDARD, EQL_FIRESTANDARDTYPE_FIRECALCS::kTexts, Standard::Other),
            .orientation = kestrel::common::ChooseOrientation(m.ORIENTATION),
            .heads = kestrel::common::ChooseHeads(m.H_TYPE),
            .insulation = kestrel::ChooseYesNo(m.INSULCREDIT),
            .drainage = kestrel::ChooseYesNo(m.DRAINCREDIT),
            .waterSpray = kestrel::ChooseYesNo(m.WATERSPRAYCREDIT),
            .portable = kestrel::ChooseYesNo(m.PORTABLETANK),
            .headType = m.H_TYPE,
            .drainageCredit = m.DRAINCREDIT,
            .refrigerated = m.REFRIGERATEDTANK};
}

KESTREL_GENERATED_DEFINITIONS(EQL_FIRECALCS, EQL_GENERICMODEL, "Model FIRECALCS\tV8.0")
KESTREL_EXPORT_TYPE(FIRECALCS, EQL_FIRECALCS)
KESTREL_HOLDERS(EQL_FIRECALCS)
