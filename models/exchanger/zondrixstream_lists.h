// The list helper of the multi-stream exchanger's stream: the sum of its zone duties, the list of
// the total duty's equation. Nothing in the library calls it.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the term is the
// function of zondrixstream_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ZONDRIXSTREAM_LIST_MEMBERS(ROW) ROW(SUM, 146853312, ZoneDuties)
