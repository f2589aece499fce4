// The fittings of a pipe as an equivalent length: elbows, straight-through and branch tees, gate and
// butterfly valves, and a number of extra pipe diameters, added to the pipe length "L" in
// "XLENGTH". One fitting's base length "XLIN" follows from the diameter "DIAM"; each elbow and tee
// counts a share of it that its connection type "FITCONNECT" sets ("Flanged-Welded" or "Screwed"),
// each gate valve a tenth, each butterfly valve eight tenths. With any other connection type the
// elbows and tees get no equation of their own and are left to the holder. The counts and the
// connection type are the holder's, reached through externals; so are "L" and "DIAM" to fix or to
// compute.
#pragma once

#include "frame/model/protocol.h"

#define EQL_PIPEFITTINGS_MEMBERS(ROW) \
    ROW(EXTERNAL, BRCHTEENO, EQL_CONSTANT) \
    ROW(EXTERNAL, BUTVALNO, EQL_CONSTANT) \
    ROW(EXTERNAL, ELBOWNO, EQL_CONSTANT) \
    ROW(EXTERNAL, FITCONNECT, EQL_STRINGPARAMETER) \
    ROW(EXTERNAL, GATVALNO, EQL_CONSTANT) \
    ROW(EXTERNAL, LDIAM, EQL_CONSTANT) \
    ROW(EXTERNAL, STRTEENO, EQL_CONSTANT) \
    ROW(MEMBER, XLIN, EQL_LENGTH, nullptr) \
    ROW(MEMBER, L, EQL_LENGTH, "Pipe length") \
    ROW(MEMBER, XLENGTH, EQL_LENGTH, "Equivalent length of fittings") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Pipe diameter") \
    ROW(MEMBER, XELBI, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XSTRTEEI, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XBRHTEEI, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XELBO, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XSTRTEEO, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XBRHTEEO, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XGATE, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XBUTT, EQL_LENGTH, nullptr) \
    ROW(MEMBER, XOTHER, EQL_LENGTH, nullptr)

class KESTREL_API EQL_PIPEFITTINGS : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PIPEFITTINGS)
};

KESTREL_DECLARE_HOLDERS(EQL_PIPEFITTINGS)
