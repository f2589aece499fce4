// Forward-flow inlet mixer: any number of feeds combined into total flow, mean composition, mean
// molar enthalpy and inlet pressure. Base of the tank-reactor bases and the multistage-compressor
// cooler.
#pragma once

#include "models/mixing/mixer_lists.h"
#include "models/mixing/parts/feed_mixing.h"

#define EQL_INLETMIXERFWD_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 2) \
    KESTREL_FEED_MIXER_MEMBERS(ROW)

class KESTREL_API EQL_INLETMIXERFWD : public EQL_GENERICMODEL {
public:
    // List helpers (mixer_lists.h).
    EQL_INLETMIXERFWD_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_INLETMIXERFWD)
};
