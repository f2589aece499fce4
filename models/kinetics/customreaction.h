// The custom-reaction frame: one concentration basis for all reactions, concentrations per
// component, reaction rates held at zero, fixed heats of reaction, and from them the component rates
// and the duty. The bare frame that the built-in rate submodels elaborate.
#pragma once

#include "frame/model/protocol.h"

class KESTREL_API EQL_CUSTOMREACTION : public EQL_GENERICMODEL {
public:
    EQL_Global<EQL_REALPARAMETER> T_MAX;
    EQL_Global<EQL_REALPARAMETER> T_MIN;
    EQL_Global<EQL_REALPARAMETER> UCF12;
    EQL_Global<EQL_REALPARAMETER> UCF3;
    EQL_Global<EQL_REALPARAMETER> UEC4;
    EQL_Global<EQL_STRINGPARAMETER> WATERID;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> Z;
    EQL_DENS_MOL RHO;
    EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT> MWC;
    EQL_VOLUME V;
    EQL_ARRAY_S<EQL_FLOW_MOL_, EQL_FLOW_MOL_> RATE;
    EQL_ENTHFLOW QTOT;
    EQL_INTEGERPARAMETER NR;
    EQL_INTEGERSET REACTIONS;
    EQL_CBASEVAL CBASIS;
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE> COEF;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QH;
    EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE> CONC;
    EQL_ARRAY_I<EQL_FLOW_MOL_, EQL_FLOW_MOL_> RATERXN;
    EQL_MOLWEIGHT MW;

    KESTREL_GENERATED(EQL_CUSTOMREACTION)
};
