// The list helpers of the exchanger side: the generation of the electrolyte chemistry over the
// components, and the enthalpy flows of the solids at the outlet and the inlet (nonconventional
// solids by mass, in GJ: the 0.001 of MJ; conventional inert solids by moles). Nothing in the
// library calls them; the equations hand the same sums to the host as lists.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of ondrixside_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ONDRIXSIDE_LIST_MEMBERS(ROW) \
    ROW(SUM, 146804992, Generation) \
    ROW(SUM, 146679336, OutletNonconventionalEnthalpy) \
    ROW(SUM, 146679776, OutletInertEnthalpy) \
    ROW(SUM, 146680296, InletNonconventionalEnthalpy) \
    ROW(SUM, 146680736, InletInertEnthalpy)
