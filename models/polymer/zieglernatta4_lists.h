// The list helpers of the Ziegler-Natta kinetics: the union of the segments that the monomers of the
// structure form, which the assignments take out of the segment list.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of zieglernatta4_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ZIEGLERNATTA4_LIST_MEMBERS(ROW) ROW(UNION, 177663672, MonomerSegments)
