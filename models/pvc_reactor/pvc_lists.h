// The list helpers of the suspension PVC reactor: the distinct names given at the positions 1 to the
// count of each species list (initiators, agents, inhibitors, monomers, the database initiators) and
// the distinct points of the distribution grid while the distribution is on. The assignments give
// "INISET", "AGSET", "INHSET", "MONSET", "INITIATORSET" (the empty name taken out) and "RSET" their
// contents from them.
//
// The sums mirror list sums of the reactor's equations (the host evaluates those from the programs;
// nothing of the library calls these): the charge and holdups, the mass fractions, the segments'
// weights, amounts and flows, the side reactions' rates of a component, and the feeds' flows of a
// component and of enthalpy. Where a number's sum is the same as another's, the equations write it
// at two places.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are those of
// pvc_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PVC_LIST_MEMBERS(ROW) \
    ROW(UNION, 233945912, Initiators) \
    ROW(UNION, 233947232, Agents) \
    ROW(UNION, 233948552, Inhibitors) \
    ROW(UNION, 233949872, Monomers) \
    ROW(UNION, 233986952, GridPoints) \
    ROW(UNION, 234241744, DatabaseInitiators) \
    ROW(SUM_S, 262845536, MonomerCharges) \
    ROW(SUM, 262845760, MolarHoldups) \
    ROW(SUM_S, 262852160, SideReactionRates) \
    ROW(SUM, 262852512, Charges) \
    ROW(SUM, 262852672, MassFractions) \
    ROW(SUM, 262568656, SegmentWeights) \
    ROW(SUM, 262860960, SegmentAttributes) \
    ROW(SUM, 262861344, SegmentAttributes) \
    ROW(SUM, 262864544, PolymerPhaseFractions) \
    ROW(SUM, 262865024, Charges) \
    ROW(SUM, 262865184, MassFractions) \
    ROW(SUM_S, 262571936, FeedComponentFlows) \
    ROW(SUM, 262577936, FeedEnthalpyFlows) \
    ROW(SUM_S, 263113640, SegmentFlowsOfLoop) \
    ROW(SUM, 263113864, SegmentFlows) \
    ROW(SUM, 262592456, SegmentWeights) \
    ROW(SUM, 263114728, SegmentFlowAttributes) \
    ROW(SUM, 263115272, SegmentFlows)
