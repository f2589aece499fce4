// Inlet mixer aware of reverse flow: with reverse flow on and a pressure-driven model it only ties
// every feed's pressure to the inlet pressure; otherwise it mixes like the forward-flow mixer.
#pragma once

#include "frame/model/protocol.h"

class KESTREL_API EQL_INLETMIXER : public EQL_GENERICMODEL {
public:
    EQL_Global<EQL_REALPARAMETER> EPS;
    EQL_Global<EQL_LOGICALPARAMETER> GLOBALPDRIVEN;
    EQL_Global<EQL_LOGICALPARAMETER> GLOBALRFLOW;
    EQL_INTEGERPARAMETER NC;
    EQL_LOGICALPARAMETER PDRIVEN;
    EQL_FLOW_MOL FIN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> ZIN;
    EQL_ENTH_MOL HIN;
    EQL_PRESSURE PIN;
    EQL_EQL_MIAPPORT IN_F;

    // Reverse flow on: the simulation supports it and the model is pressure driven.
    bool ReverseFlowOn();

    KESTREL_GENERATED(EQL_INLETMIXER)
};
