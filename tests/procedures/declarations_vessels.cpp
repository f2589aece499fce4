// Part of the declarations test: holdups, vessels and hydraulics.

#include "procedures/declarations_check.h"

namespace pt::declarations {

void CheckHoldupsVesselsAndHydraulics(std::set<std::string>& entries) {
    Check<EQLProc_PCHAIRX>("PCHAIRX", kLatheAlways, entries);
    Check<EQLProc_PL12CHAIRX>("PL12CHAIRX", kLatheAlways, entries);
    Check<EQLProc_PLEVVES>("PLEVVES", kLathe, entries);
    Check<EQLProc_PVTVOL>("PVTVOL", kLathe, entries);
    Check<EQLProc_PWETAREAVES>("PWETAREAVES", kLathe, entries);
    Check<EQLProc_PHYDRA>("PHYDRA", kKestrel, entries);
    Check<EQLProc_PHYDRAP>("PHYDRAP", kKestrel, entries);
    Check<EQLProc_PEFFP>("PEFFP", kKestrelD, entries);
}

}  // namespace pt::declarations
