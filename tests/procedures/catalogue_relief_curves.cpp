// Part of the binding catalogue test: relief devices and performance curves.

#include "procedures/catalogue_check.h"

namespace pt::catalogue {

void CheckReliefAndCurves(Facts& facts) {
    Check<EQLProc_PUSRVAL>("EQLProc_PUSRVAL", facts);
    Check<EQLProc_PVISCCORR>("EQLProc_PVISCCORR", facts);
    Check<EQLProc_PDIENER_INTEGRATION>("EQLProc_PDIENER_INTEGRATION", facts);
    Check<EQLProc_PSIMPSON_INTEGRATION>("EQLProc_PSIMPSON_INTEGRATION", facts);
    Check<EQLProc_PPCURVE>("EQLProc_PPCURVE", facts);
    Check<EQLProc_PPUMPCURVE>("EQLProc_PPUMPCURVE", facts);
}

}  // namespace pt::catalogue
