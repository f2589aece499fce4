// Member-table rows of the polymer and catalyst attributes that the models carrying them share.
// Every block takes the table's ROW (frame/model/members.h).
#pragma once

// The names of the attributes, scalar, per segment, per site and per site and segment, of the
// polymer, and scalar and per site of the catalyst (the material port with polymer attributes holds
// them too, materialportrp_si.h).
#define KESTREL_POLYMER_ATTRIBUTE_NAMES_MEMBERS(ROW) \
    ROW(MEMBER, ATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITEATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITESEGATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATSITEATTS, EQL_STRINGSET, nullptr)

// The attribute names, and the scale factor of each attribute by name.
#define KESTREL_POLYMER_ATTRIBUTE_SETS_MEMBERS(ROW) \
    KESTREL_POLYMER_ATTRIBUTE_NAMES_MEMBERS(ROW) \
    ROW(MEMBER, POLSCALESET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, POLSCALES, S, EQL_REALPARAMETER, nullptr, POLSCALESET)

// The polymer and catalyst components of the list, its segments, the number and the set of the
// catalyst's site types, the attribute selections of the polymer and the catalyst, the attribute
// sets and scales, and the polymer's moments and segment flows.
#define KESTREL_POLYMER_SELECTION_MEMBERS(ROW) \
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
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr)
