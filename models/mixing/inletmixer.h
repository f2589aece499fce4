// Inlet mixer aware of reverse flow: with reverse flow on and a pressure-driven model it only ties
// every feed's pressure to the inlet pressure; otherwise it mixes like the forward-flow mixer.
#pragma once

#include "models/mixing/mixer_lists.h"
#include "models/mixing/parts/feed_mixing.h"

#define EQL_INLETMIXER_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 2) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 3) \
    KESTREL_FEED_MIXER_MEMBERS(ROW)

class KESTREL_API EQL_INLETMIXER : public EQL_GENERICMODEL {
public:
    // Reverse flow on: the simulation supports it and the model is pressure driven.
    bool ReverseFlowOn();

    // List helpers (mixer_lists.h).
    EQL_INLETMIXER_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_INLETMIXER)
};
