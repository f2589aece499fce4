// Stand-in procedure library "Kestrel" (also reached as "kestrel"): the routines that models of the
// library call and no other.

#include "routine.h"

ZQ55IF_LIBRARY_COMPATIBILITY(2)

// Component molar enthalpies: (T, P, phase) -> H(1..n), n the output elements, for the n components
// of the caller's list by position k (0 first): vapour H = cp_k (T - 25), liquid H = vapour H - Hvap_k,
// with cp_k = 1e-4 (1 + 0.1 k) GJ/(kmol K) and Hvap_k = 0.03 (1 + 0.1 k) GJ/kmol; P does not enter.
// A phase other than 0 (liquid) and 1 (vapour) fails. No derivatives.
ZQ55IF_ROUTINE(ZQ55IF_spenth_molar) {
    ZQ55IF_CALL;
    const double t = call.Real(0);
    const int phase = call.Integer(2);
    if (phase != 0 && phase != 1) return;
    for (int k = 0; k < call.Outputs(); ++k) {
        const double scale = 1.0 + 0.1 * k;
        const double vapour = 1e-4 * scale * (t - 25.0);
        call.SetOutput(0, phase == 1 ? vapour : vapour - 0.03 * scale, k);
    }
    call.Succeed();
}
