// Inlet mixer aware of reverse flow: with reverse flow on and a pressure-driven model it only ties
// every feed's pressure to the inlet pressure; otherwise it mixes like the forward-flow mixer.
#pragma once

#include "models/mixing/parts/feed_mixing.h"

#define EQL_INLETMIXER_MEMBERS(ROW) \
    KESTREL_FEED_MIXER_TOLERANCE(ROW) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER) \
    KESTREL_FEED_MIXER_MEMBERS(ROW)

class KESTREL_API EQL_INLETMIXER : public EQL_GENERICMODEL {
public:
    // Reverse flow on: the simulation supports it and the model is pressure driven.
    bool ReverseFlowOn();

    // List helpers over the feeds: the balances' sums (c the component of an enclosing loop) and the lowest pressure.
    double Sigma145048984();
    double Sigma144581856(EQL_StringSetIter& c);
    double Sigma145049944(EQL_StringSetIter& c);
    double Sigma144583176();
    double Sigma145050840();
    double Min145051320(int n, double v);

    KESTREL_GENERATED(EQL_INLETMIXER)
};
