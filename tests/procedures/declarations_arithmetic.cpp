// Part of the declarations test: arithmetic and specifications.

#include "procedures/declarations_check.h"

namespace pt::declarations {

void CheckArithmeticAndSpecifications(std::set<std::string>& entries) {
    Check<EQLProc_PSQRT>("PSQRT", kKestrelD, entries);
    Check<EQLProc_PMULT2D>("PMULT2D", kKestrelD, entries);
    Check<EQLProc_PPROD>("PPROD", kKestrel, entries);
    Check<EQLProc_PPROD1>("PPROD1", kKestrel, entries);
    Check<EQLProc_PDIVIDE>("PDIVIDE", kLathe, entries);
    Check<EQLProc_PMIN>("PMIN", kKestrelD, entries);
    Check<EQLProc_PLIMIT_ABS>("PLIMIT_ABS", kKestrelD, entries);
    Check<EQLProc_PRFAC>("PRFAC", kKestrel, entries);
    Check<EQLProc_PQSPEC>("PQSPEC", kLatheAlways, entries);
    Check<EQLProc_PMINRAMP>("PMINRAMP", kLathe, entries);
    Check<EQLProc_PMINRAMPA>("PMINRAMPA", kLathe, entries);
    Check<EQLProc_PPSPEC>("PPSPEC", kKestrelD, entries);
    Check<EQLProc_PRAMP>("PRAMP", kKestrelD, entries);
}

}  // namespace pt::declarations
