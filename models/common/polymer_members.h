// Member-table rows of the polymer and catalyst attributes that the models carrying them share.
// Every block takes the table's ROW (frame/model/members.h).
#pragma once

// The names of the attributes, scalar, per segment, per site and per site and segment, of the
// catalyst scalar and per site, and the scale factor of each attribute by name.
#define KESTREL_POLYMER_ATTRIBUTE_SETS_MEMBERS(ROW) \
    ROW(MEMBER, ATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITEATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SITESEGATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CATSITEATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, POLSCALESET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, POLSCALES, S, EQL_REALPARAMETER, nullptr, POLSCALESET)
