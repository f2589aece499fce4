// Part of the binding catalogue test: tank and column-stage user kinetics.

#include "procedures/catalogue_check.h"

namespace pt::catalogue {

void CheckTankAndStageKinetics(Facts& facts) {
    Check<EQLProc_PRKUSR>("EQLProc_PRKUSR", facts);
    Check<EQLProc_PRKUSR1>("EQLProc_PRKUSR1", facts);
    Check<EQLProc_PRKUSR2>("EQLProc_PRKUSR2", facts);
    Check<EQLProc_PRKUSR3>("EQLProc_PRKUSR3", facts);
    Check<EQLProc_PQEVKUSER>("EQLProc_PQEVKUSER", facts);
    Check<EQLProc_PQVKUSR>("EQLProc_PQVKUSR", facts);
    Check<EQLProc_PQVKUS3>("EQLProc_PQVKUS3", facts);
}

}  // namespace pt::catalogue
