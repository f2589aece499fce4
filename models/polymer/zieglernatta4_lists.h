// The list helpers of the Ziegler-Natta kinetics: the union of the segments that the monomers of the
// structure form, which the assignments take out of the segment list, and the lists of the equations,
// each the sum its equation emits at the loop elements the iterators stand on, from current values.
// Nothing in the library calls the sums; a host may call any of them by name. A sum over a reaction
// type that is switched off runs over an empty list and gives 0.0.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of zieglernatta4_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ZIEGLERNATTA4_LIST_MEMBERS(ROW) \
    ROW(UNION, 177663672, MonomerSegments) \
    ROW(SUM_S, 151608064, PrecatalystActivation) \
    ROW(SUM_S, 151609384, CatalystActivation) \
    ROW(SUM_S, 151610904, HydrogenReleased) \
    ROW(SUM_S, 151612064, HydrogenActivation) \
    ROW(SUM_S, 151613624, HydrogenTransfer) \
    ROW(SUM_S, 151615304, HydrogenDeactivation) \
    ROW(SUM_S, 151616544, HydrogenInhibition) \
    ROW(SUM_S, 151617864, CocatalystActivation) \
    ROW(SUM_S, 151619424, CocatalystTransfer) \
    ROW(SUM_S, 151621264, CocatalystDeactivation) \
    ROW(SUM_S, 151622504, CocatalystPoisoned) \
    ROW(SUM_S, 151623664, DonorActivation) \
    ROW(SUM_S, 151625224, DonorTransfer) \
    ROW(SUM_S, 151626864, DonorDeactivation) \
    ROW(SUM_S, 151628424, AgentTransfer) \
    ROW(SUM_S, 151900424, SolventTransfer) \
    ROW(SUM_S, 151902384, ByproductMade) \
    ROW(SUM_S, 151903864, PoisonReleased) \
    ROW(SUM_S, 151904984, PoisonDeactivation) \
    ROW(SUM_S, 151906224, PoisonInhibition) \
    ROW(SUM_S, 151907464, PoisonConsumed) \
    ROW(SUM_S, 151908464, MonomerActivation) \
    ROW(SUM_S, 151910024, MonomerTransfer) \
    ROW(SUM_S, 151911904, Propagation) \
    ROW(SUM_S, 151913544, MonomerDeactivation) \
    ROW(SUM_S, 151914784, Initiation) \
    ROW(SUM_I, 151852936, VacantOverCatalysts) \
    ROW(SUM, 151916224, MonomerMass) \
    ROW(SUM, 151917064, HydrogenMass) \
    ROW(SUM, 151917664, AgentMass) \
    ROW(SUM, 151918344, SolventMass) \
    ROW(SUM, 151918944, PoisonMass) \
    ROW(SUM, 151919544, CocatalystMass) \
    ROW(SUM, 151920144, ByproductMass) \
    ROW(SUM, 151920744, DonorMass)
