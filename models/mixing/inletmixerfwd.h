// Forward-flow inlet mixer: any number of feeds combined into total flow, mean composition, mean
// molar enthalpy and inlet pressure. Base of the tank-reactor bases and the multistage-compressor
// cooler.
#pragma once

#include "models/mixing/parts/feed_mixing.h"

#define EQL_INLETMIXERFWD_MEMBERS(ROW) \
    KESTREL_FEED_MIXER_TOLERANCE(ROW) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER) \
    KESTREL_FEED_MIXER_MEMBERS(ROW)

class KESTREL_API EQL_INLETMIXERFWD : public EQL_GENERICMODEL {
public:
    // List helpers over the feeds: the balances' sums (c the component of an enclosing loop) and the lowest pressure.
    double Sigma145052120();
    double Sigma144585056(EQL_StringSetIter& c);
    double Sigma145053080(EQL_StringSetIter& c);
    double Sigma144586336();
    double Sigma145053976();
    double Min145054328(int n, double v);

    KESTREL_GENERATED(EQL_INLETMIXERFWD)
};
