// The list helpers of the second free-radical mechanism: the sum of the special-initiation exponents
// of the co-initiator's concentration over the monomers of special initiation, which the
// co-initiators' rates hold against the threshold "RMIN".
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of frmech2_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRMECH2_LIST_MEMBERS(ROW) ROW(SUM_S, 176251592, SpecialExponents)
