// Forward-flow inlet mixer: any number of feeds combined into total flow, mean composition, mean
// molar enthalpy and inlet pressure. Base of the tank-reactor bases and the multistage-compressor
// cooler.
#pragma once

#include "frame/model/protocol.h"

class KESTREL_API EQL_INLETMIXERFWD : public EQL_GENERICMODEL {
public:
    EQL_Global<EQL_REALPARAMETER> EPS;
    EQL_Global<EQL_LOGICALPARAMETER> GLOBALPDRIVEN;
    EQL_INTEGERPARAMETER NC;
    EQL_LOGICALPARAMETER PDRIVEN;
    EQL_FLOW_MOL FIN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> ZIN;
    EQL_ENTH_MOL HIN;
    EQL_PRESSURE PIN;
    EQL_EQL_MIAPPORT IN_F;

    KESTREL_GENERATED(EQL_INLETMIXERFWD)
};
