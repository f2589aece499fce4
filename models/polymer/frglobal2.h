// The second free-radical global structure FRGLOBAL2: the scheme of FRGLOBAL (its members alike,
// parts/free_radical_members.h) with a gel-effect group of its own: a gel-effect term number for every
// rate-parameter element, numbered correlations each with its type and ten parameters, a switch for
// the gel effect as a whole, and the gel effect by reaction category with the correlation types of
// EQL_CORRTYPES. A class of its own: a reference to either version refuses the other. It has no
// equations.
#pragma once

#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/frglobal2_lists.h"
#include "models/polymer/gelcorrelation.h"
#include "models/polymer/parts/free_radical_members.h"

#define EQL_FRGLOBAL2_MEMBERS(ROW) \
    KESTREL_FR_SCHEME_MEMBERS(ROW) \
    ROW(ARRAY, GEL_EFF, SS, EQL_INTEGERPARAMETER, "Gel effect term", IDSET, INISET) \
    ROW(ARRAY, GEL_ID, SS, EQL_INTEGERPARAMETER, "Gel effect term", IDSET, INISET) \
    ROW(ARRAY, GEL_SI, SSS, EQL_INTEGERPARAMETER, "Gel effect term", SISET, MONSISET, CINISET) \
    ROW(ARRAY, GEL_CI, SS, EQL_INTEGERPARAMETER, "Gel effect term", CISET, MONSET) \
    ROW(ARRAY, GEL_CP, SSS, EQL_INTEGERPARAMETER, "Gel effect term", CPSET, MONSET, MONSET) \
    ROW(ARRAY, GEL_CTM, SSS, EQL_INTEGERPARAMETER, "Gel effect term", CTMSET, MONSET, MONSET) \
    ROW(ARRAY, GEL_TC, SSS, EQL_INTEGERPARAMETER, "Gel effect term", TCSET, MONSET, MONSET) \
    ROW(ARRAY, GEL_TD, SSS, EQL_INTEGERPARAMETER, "Gel effect term", TDSET, MONSET, MONSET) \
    ROW(ARRAY, GEL_CTA, SSS, EQL_INTEGERPARAMETER, "Gel effect term", CTASET, MONSET, AGSET) \
    ROW(ARRAY, GEL_CX, SSS, EQL_INTEGERPARAMETER, "Gel effect term", CXSET, MONSET, INHSET) \
    ROW(ARRAY, GEL_IDC, SSS, EQL_INTEGERPARAMETER, "Gel effect term", IDCSET, INISET, CATSET) \
    ROW(ARRAY, GEL_CTP, SSS, EQL_INTEGERPARAMETER, "Gel effect term", CTPSET, MONSET, MONSET) \
    ROW(ARRAY, GEL_CTS, SSS, EQL_INTEGERPARAMETER, "Gel effect term", CTSSET, MONSET, SOLSET) \
    ROW(ARRAY, GEL_BS, SS, EQL_INTEGERPARAMETER, "Gel effect term", BSSET, MONSET) \
    ROW(ARRAY, GEL_SCB, SSS, EQL_INTEGERPARAMETER, "Gel effect term", SCBSET, MONSET, MONSET) \
    ROW(MEMBER, NGEL, EQL_INTEGERPARAMETER, "Number of gel effect correlations") \
    ROW(MEMBER, GELIDSET, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, GELPARAMSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, GELCORRELATION, I, EQL_CORRTYPES, "Correlation type for Gel effect", GELIDSET) \
    ROW(ARRAY, GELPARAMETERS, IS, EQL_NOTYPE, "Gel effect parameter", GELIDSET, GELPARAMSET) \
    ROW(MEMBER, GELEFFECTS, EQL_YESNO, "Include gel effects") \
    ROW(MEMBER, ALLGELSET, EQL_STRINGSET, nullptr) \
    KESTREL_FR_GEL_SWITCH_MEMBERS(ROW) \
    ROW(ARRAY, GELCORR, S, EQL_CORRTYPES, "Correlation type for Gel effect", GELSET) \
    ROW(ARRAY, GELPARAMS, SS, EQL_NOTYPE, "Gel effect parameter", GELSET, GELPARAMSET)

class KESTREL_API EQL_FRGLOBAL2 : public EQL_GENERICSTRUCTURE {
public:
    EQL_FRGLOBAL2_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_FRGLOBAL2)
};

KESTREL_DECLARE_GLOBAL_STRUCTURE(EQL_FRGLOBAL2)
