// Part of the declarations test: properties and distillation.

#include "procedures/declarations_check.h"

namespace pt::declarations {

void CheckPropertiesAndDistillation(std::set<std::string>& entries) {
    Check<EQLProc_PENTH_MOLAR>("PENTH_MOLAR", kKestrel, entries);
    Check<EQLProc_PCRIT_PRESS>("PCRIT_PRESS", kKestrel, entries);
    Check<EQLProc_PCRIT_TEMP>("PCRIT_TEMP", kKestrel, entries);
    Check<EQLProc_PFKCALC>("PFKCALC", kKestrel, entries);
    Check<EQLProc_PZOLBIN>("PZOLBIN", kKestrel, entries);
    Check<EQLProc_PDISTL_FACT>("PDISTL_FACT", kKestrelD, entries);
    Check<EQLProc_PDISTL_FEED>("PDISTL_FEED", kKestrel, entries);
    Check<EQLProc_PDISTL_QUAL>("PDISTL_QUAL", kKestrelD, entries);
    Check<EQLProc_PCONV>("PCONV", kKestrel, entries);
}

}  // namespace pt::declarations
