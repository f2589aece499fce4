// Power-law reaction-rate submodel: per reaction a concentration basis, an Arrhenius rate constant
// (optionally referred to a reference temperature) and one concentration exponent per component;
// the reaction rate is the rate constant times the reaction volume times the product of the
// concentrations raised to their exponents. A column stage holds one as an element of its array
// "POW".
#pragma once

#include "frame/model/protocol.h"

#define EQL_POWERLAW_MEMBERS(ROW)                                                         \
    ROW(GLOBAL, BAR_TO_N_M2, EQL_REALPARAMETER)                                           \
    ROW(GLOBAL, C_TO_K, EQL_REALPARAMETER)                                                \
    ROW(GLOBAL, HR_TO_S, EQL_REALPARAMETER)                                               \
    ROW(GLOBAL, KMOLE_TO_MOLE, EQL_REALPARAMETER)                                         \
    ROW(GLOBAL, P_STD, EQL_REALPARAMETER)                                                 \
    ROW(GLOBAL, R, EQL_REALPARAMETER)                                                     \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER)                                                 \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER)                                                 \
    ROW(GLOBAL, T_STD, EQL_REALPARAMETER)                                                 \
    ROW(GLOBAL, WATERID, EQL_STRINGPARAMETER)                                             \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions")                          \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr)                                       \
    ROW(ARRAY, CBASIS, I, EQL_CBASEVAL, "Reaction concentration basis", REACTIONS)        \
    ROW(ARRAY, RPHASE, I, EQL_RPHASEVAL, "Reaction phase", REACTIONS)                     \
    ROW(ARRAY, TOTERM, I, EQL_YESNO, "Reference temperature switch", REACTIONS)           \
    ROW(ARRAY, USERHOR, I, EQL_YESNO, "Heat of reaction defined by user", REACTIONS)      \
    ROW(MEMBER, RTOL, EQL_REALPARAMETER, nullptr)                                         \
    ROW(ARRAY, ACT_ENERGY, I, EQL_ENERGY_ACT, "Activation energy", REACTIONS)             \
    ROW(ARRAY, PRE_EXP, I, EQL_NOTYPE, "Pre-exponential factor", REACTIONS)               \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Stoichiometric coefficient", COMPONENTS, REACTIONS) \
    ROW(ARRAY, TEMP_EXP, I, EQL_CONSTANT, "Temperature exponent", REACTIONS)              \
    ROW(ARRAY, TO, I, EQL_TEMPERATURE, "Reference temperature", REACTIONS)                \
    ROW(ARRAY, EXPONENT, SI, EQL_NOTYPE, "Exponent", COMPONENTS, REACTIONS)               \
    ROW(ARRAY, RATE, S, EQL_FLOW_MOL_, "Reaction rate", COMPONENTS)                       \
    ROW(ARRAY, Z, SI, EQL_MOLEFRACTION, nullptr, COMPONENTS, REACTIONS)                   \
    ROW(MEMBER, P, EQL_PRESSURE, nullptr)                                                 \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr)                                              \
    ROW(ARRAY, CONC, SI, EQL_POS_LARGE, nullptr, COMPONENTS, REACTIONS)                   \
    ROW(ARRAY, CONCA, SI, EQL_POS_LARGE, nullptr, COMPONENTS, REACTIONS)                  \
    ROW(ARRAY, RHO, I, EQL_DENS_MOL, nullptr, REACTIONS)                                  \
    ROW(ARRAY, RATEP, I, EQL_FLOW_MOL_, nullptr, REACTIONS)                               \
    ROW(ARRAY, V, I, EQL_NOTYPE, nullptr, REACTIONS)                                      \
    ROW(ARRAY, MWS, S, EQL_MOLWEIGHT, nullptr, COMPONENTS)                                \
    ROW(ARRAY, MW, I, EQL_MOLWEIGHT, nullptr, REACTIONS)                                  \
    ROW(ARRAY, QH, I, EQL_ENTH_MOL, nullptr, REACTIONS)                                   \
    ROW(ARRAY, QHR, I, EQL_ENTH_MOL, "Heat of reaction", REACTIONS)                       \
    ROW(ARRAY, QPROP, I, EQL_ENTH_MOL, nullptr, REACTIONS)                                \
    ROW(MEMBER, QTOT, EQL_ENTHFLOW, "Duty from heats of reaction")                        \
    ROW(MEMBER, KBASE, EQL_INTEGERPARAMETER, nullptr)                                     \
    ROW(ARRAY, HL, S, EQL_ENTH_MOL, nullptr, COMPONENTS)                                  \
    ROW(ARRAY, HV, S, EQL_ENTH_MOL, nullptr, COMPONENTS)

class KESTREL_API EQL_POWERLAW : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_POWERLAW)
};

// The column stage's array of power-law submodels.
KESTREL_DECLARE_ARRAY(I, EQL_POWERLAW)
KESTREL_DECLARE_HOLDERS(EQL_POWERLAW)
