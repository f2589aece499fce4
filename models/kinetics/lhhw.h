// Langmuir-Hinshelwood-Hougen-Watson reaction-rate submodel. The rate of each reaction is a kinetic
// factor (Arrhenius, optionally referred to a reference temperature) times the reaction volume times
// a driving force (a forward power-law product of concentrations minus a reverse one, each with a
// temperature-dependent constant), divided by an adsorption expression (a powered sum of adsorption
// terms, each a temperature-dependent constant times a power-law product). Driving force and
// adsorption expression are solved scaled; the scales cancel in the rate.
#pragma once

#include "frame/model/protocol.h"
#include "models/kinetics/lhhw_lists.h"
#include "models/kinetics/parts/rate_frame.h"

// "KAD", "KDR1" and "KDR2" hold the four coefficients A, B, C, D of ln K = A + B / Tk + C ln Tk + D Tk
// (their last key), per adsorption term and for the forward and reverse driving-force constants.
#define EQL_LHHW_MEMBERS(ROW) \
    KESTREL_RATE_LAW_GLOBALS(ROW) \
    ROW(MEMBER, NR, EQL_INTEGERPARAMETER, "Number of reactions") \
    ROW(MEMBER, NTERM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, REACTIONS, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, NTERMS, I, EQL_INTEGERPARAMETER, "Number of reaction terms", REACTIONS) \
    ROW(MEMBER, NOTERMS, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, CBASIS, I, EQL_CBASEVAL, "Reaction concentration Basis", REACTIONS) \
    KESTREL_RATE_LAW_CONSTANTS(ROW, "Pre-exponent") \
    ROW(RANGED, KAD, III, EQL_NOTYPE, "Adsorption constant", 3, REACTIONS, NOTERMS, EQL_KAD_SET3) \
    ROW(RANGED, KDR1, II, EQL_NOTYPE, "Driving force 1 constant", 2, REACTIONS, EQL_KDR1_SET2) \
    ROW(RANGED, KDR2, II, EQL_NOTYPE, "Driving force 2 constant", 2, REACTIONS, EQL_KDR2_SET2) \
    ROW(ARRAY, KDR1_SCALE, I, EQL_REALVARIABLE, nullptr, REACTIONS) \
    ROW(ARRAY, KDR2_SCALE, I, EQL_REALVARIABLE, nullptr, REACTIONS) \
    ROW(ARRAY, ADS_POW, I, EQL_CONSTANT, "Adsorption power", REACTIONS) \
    ROW(ARRAY, AD_EXP, SII, EQL_NOTYPE, "Adsorption exponent", COMPONENTS, REACTIONS, NOTERMS) \
    ROW(ARRAY, DR_EXP1, SI, EQL_NOTYPE, "Driving force 1 exponent", COMPONENTS, REACTIONS) \
    ROW(ARRAY, DR_EXP2, SI, EQL_NOTYPE, "Driving force 2 exponent", COMPONENTS, REACTIONS) \
    ROW(ARRAY, RATE, S, EQL_FLOW_MOL_, "Component reaction rates", COMPONENTS) \
    ROW(ARRAY, CONC, SI, EQL_POS_LARGE, nullptr, COMPONENTS, REACTIONS) \
    ROW(ARRAY, KADTERM, II, EQL_NOTYPE, nullptr, REACTIONS, NOTERMS) \
    ROW(ARRAY, KADTERM1, II, EQL_NOTYPE, nullptr, REACTIONS, NOTERMS) \
    ROW(ARRAY, KDRFOR1, I, EQL_NOTYPE, nullptr, REACTIONS) \
    ROW(ARRAY, KDRFOR2, I, EQL_NOTYPE, nullptr, REACTIONS) \
    ROW(ARRAY, ADEXPRESS, I, EQL_NOTYPE, nullptr, REACTIONS) \
    ROW(ARRAY, DRFORC, I, EQL_NOTYPE, nullptr, REACTIONS) \
    ROW(ARRAY, RATEL, I, EQL_FLOW_MOL_, nullptr, REACTIONS) \
    KESTREL_RATE_LAW_STATE(ROW) \
    ROW(ARRAY, RHO, I, EQL_DENS_MOL, nullptr, REACTIONS) \
    ROW(ARRAY, V, I, EQL_VOLUME, nullptr, REACTIONS) \
    KESTREL_RATE_LAW_HEATS(ROW) \
    ROW(ARRAY, DRVSCALE, I, EQL_REALVARIABLE, "Scaling factor for driving force", REACTIONS) \
    ROW(ARRAY, ADSSCALE, I, EQL_REALVARIABLE, "Scaling factor for the adsorption expression", REACTIONS) \
    ROW(ARRAY, KADTERMSCALE, II, EQL_REALVARIABLE, "Scaling factor for kadterm", REACTIONS, NOTERMS)

class KESTREL_API EQL_LHHW : public EQL_GENERICMODEL {
public:
    // List helpers (lhhw_lists.h).
    EQL_LHHW_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_LHHW)
};
