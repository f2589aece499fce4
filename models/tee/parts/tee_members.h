// Runs of member-table rows that both pipe tees (teemixer.h and teesplitter.h) share, each written
// once and used in each tee's table where it stands. Every block takes the table's ROW
// (frame/model/members.h).
#pragma once

#include "models/common/polymer_members.h"

// The property sub-models of the main stream and of the leg, element 1 of the one the phase set
// chooses.
#define KESTREL_TEE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1) \
    ROW(RANGED, PVAPLEG, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPLEG_SET1) \
    ROW(RANGED, PLIQLEG, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQLEG_SET1) \
    ROW(RANGED, PFLASH2LEG, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2LEG_SET1) \
    ROW(RANGED, PFLASH3LEG, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3LEG_SET1)

// The polymer and catalyst of the components, their attribute sets and scales, the moments' scales,
// the tee's inlet attributes, and the molecular-weight distribution: its sampling points and the
// fractions at them.
#define KESTREL_TEE_POLYMER_MEMBERS(ROW) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATALYST, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NSITES, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, SITES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, POLYATTSEL, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATATTSEL, EQL_STRINGSET, nullptr) \
    KESTREL_POLYMER_ATTRIBUTE_SETS_MEMBERS(ROW) \
    ROW(MEMBER, ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr) \
    ROW(ARRAY, POLSCALAR_IN, S, EQL_POLATTRIBUTES, nullptr, ATTS) \
    ROW(ARRAY, POLSEG_IN, SS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, POLSITE_IN, IS, EQL_POLATTRIBUTES, nullptr, SITES, SITEATTS) \
    ROW(ARRAY, POLSITESEG_IN, SIS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SITES, SITESEGATTS) \
    ROW(ARRAY, CATSCALAR_IN, S, EQL_POLATTRIBUTES, nullptr, CATATTS) \
    ROW(ARRAY, CATSITE_IN, IS, EQL_POLATTRIBUTES, nullptr, SITES, CATSITEATTS) \
    ROW(MEMBER, RSET, EQL_INTEGERSET, nullptr) \
    ROW(RANGED, RARRAY, I, EQL_INTEGERPARAMETER, nullptr, 1, EQL_RARRAY_SET1) \
    ROW(ARRAY, W, I, EQL_POS_LARGE, nullptr, RSET)
