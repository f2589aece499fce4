// Part of the binding catalogue test: pipes, sonic flow, holdup and pressure drop.

#include "procedures/catalogue_check.h"

namespace pt::catalogue {

void CheckPipesAndHoldups(Facts& facts) {
    Check<EQLProc_PPIPCBR>("EQLProc_PPIPCBR", facts);
    Check<EQLProc_PPSONIC>("EQLProc_PPSONIC", facts);
    Check<EQLProc_PPSONICH>("EQLProc_PPSONICH", facts);
    Check<EQLProc_PPSONICHP>("EQLProc_PPSONICHP", facts);
    Check<EQLProc_PPIPINT>("EQLProc_PPIPINT", facts);
    Check<EQLProc_PPIPINT3>("EQLProc_PPIPINT3", facts);
    Check<EQLProc_PPIPMOM>("EQLProc_PPIPMOM", facts);
    Check<EQLProc_PHLD>("EQLProc_PHLD", facts);
    Check<EQLProc_PDPCONST>("EQLProc_PDPCONST", facts);
    Check<EQLProc_PDPDZFR>("EQLProc_PDPDZFR", facts);
}

}  // namespace pt::catalogue
