// Part of the binding catalogue test: plug-flow user kinetics and the plug-flow user routines.

#include "procedures/catalogue_check.h"

namespace pt::catalogue {

void CheckPlugFlowKinetics(Facts& facts) {
    Check<EQLProc_PZVUSR>("EQLProc_PZVUSR", facts);
    Check<EQLProc_PZVUSR1>("EQLProc_PZVUSR1", facts);
    Check<EQLProc_PZVUSR2>("EQLProc_PZVUSR2", facts);
    Check<EQLProc_PZVUSR3>("EQLProc_PZVUSR3", facts);
    Check<EQLProc_PZVQFLUX_USER>("EQLProc_PZVQFLUX_USER", facts);
    Check<EQLProc_PZVDPDZ_USER>("EQLProc_PZVDPDZ_USER", facts);
    Check<EQLProc_PZVHLD_USER>("EQLProc_PZVHLD_USER", facts);
    Check<EQLProc_PZVPROFILE>("EQLProc_PZVPROFILE", facts);
}

}  // namespace pt::catalogue
