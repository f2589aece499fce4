// The custom-reaction frame: one concentration basis for all reactions, concentrations per
// component, reaction rates held at zero, fixed heats of reaction, and from them the component rates
// and the duty. The bare frame that the built-in rate submodels elaborate.
#pragma once

#include "frame/model/protocol.h"

#define EQL_CUSTOMREACTION_MEMBERS(ROW) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UEC4, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER, 6) \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, nullptr) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, nullptr) \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, V, EQL_VOLUME, nullptr) \
    ROW(ARRAY, RATE, S, EQL_FLOW_MOL_, "Reaction rate", COMPONENTS) \
    ROW(MEMBER, QTOT, EQL_ENTHFLOW, "Duty from heats of reaction") \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions") \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, CBASIS, EQL_CBASEVAL, "Reaction concentration basis") \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Stoichiometric coefficient", COMPONENTS, REACTIONS) \
    ROW(ARRAY, QH, I, EQL_ENTH_MOL, "Heat of reaction", REACTIONS) \
    ROW(ARRAY, CONC, S, EQL_POS_LARGE, nullptr, COMPONENTS) \
    ROW(ARRAY, RATERXN, I, EQL_FLOW_MOL_, nullptr, REACTIONS) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr)

class KESTREL_API EQL_CUSTOMREACTION : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_CUSTOMREACTION)
};
