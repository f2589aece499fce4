// Power-law reaction-rate submodel: per reaction a concentration basis, an Arrhenius rate constant
// (optionally referred to a reference temperature) and one concentration exponent per component;
// the reaction rate is the rate constant times the reaction volume times the product of the
// concentrations raised to their exponents. A column stage holds one as an element of its array
// "POW".
#pragma once

#include "frame/model/protocol.h"
#include "models/kinetics/parts/rate_frame.h"

#define EQL_POWERLAW_MEMBERS(ROW) \
    KESTREL_RATE_LAW_GLOBALS(ROW) \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions") \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, CBASIS, I, EQL_CBASEVAL, "Reaction concentration basis", REACTIONS) \
    KESTREL_RATE_LAW_CONSTANTS(ROW, "Pre-exponential factor") \
    ROW(ARRAY, EXPONENT, SI, EQL_NOTYPE, "Exponent", COMPONENTS, REACTIONS) \
    ROW(ARRAY, RATE, S, EQL_FLOW_MOL_, "Reaction rate", COMPONENTS) \
    KESTREL_RATE_LAW_STATE(ROW) \
    ROW(ARRAY, CONC, SI, EQL_POS_LARGE, nullptr, COMPONENTS, REACTIONS) \
    ROW(ARRAY, CONCA, SI, EQL_POS_LARGE, nullptr, COMPONENTS, REACTIONS) \
    ROW(ARRAY, RHO, I, EQL_DENS_MOL, nullptr, REACTIONS) \
    ROW(ARRAY, RATEP, I, EQL_FLOW_MOL_, nullptr, REACTIONS) \
    ROW(ARRAY, V, I, EQL_NOTYPE, nullptr, REACTIONS) \
    KESTREL_RATE_LAW_HEATS(ROW)

class KESTREL_API EQL_POWERLAW : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_POWERLAW)
};

// The column stage's array of power-law submodels.
KESTREL_DECLARE_ARRAY(I, EQL_POWERLAW)
KESTREL_DECLARE_HOLDERS(EQL_POWERLAW)
