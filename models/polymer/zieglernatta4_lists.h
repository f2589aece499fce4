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

// Holds the member table as a macro that takes another macro: the list generates nothing until it
// is expanded with a ROW, which then receives the kind, number and term of each row in the order
// written. A term does not identify a row, because CatalystActivation, InitiatedWith,
// TransferredTo and PropagatedWith each stand in two rows under different numbers, so an expansion
// that builds unique names needs the number. The numbers do not rise steadily, so code must not
// search them as a sorted list. Every row but the last needs its trailing backslash, and a //
// comment inside the list would swallow all later rows, since lines are joined before comments are
// removed.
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
    ROW(SUM, 151920744, DonorMass) \
    ROW(SUM_S, 151922664, CatalystActivation) \
    ROW(SUM_S, 151923984, PotentialActivatedByCocatalyst) \
    ROW(SUM_S, 151925544, PotentialActivatedByDonor) \
    ROW(SUM_S, 151927104, PotentialActivatedByHydrogen) \
    ROW(SUM_S, 151928664, PotentialActivatedByMonomer) \
    ROW(SUM_S, 151930224, PotentialActivatedAlone) \
    ROW(SUM_S, 151931944, DeadByHydrogen) \
    ROW(SUM_S, 151933584, DeadByPoison) \
    ROW(SUM_S, 151935304, DeadByMonomer) \
    ROW(SUM_S, 151936944, DeadByCocatalyst) \
    ROW(SUM_S, 151938624, DeadByDonor) \
    ROW(SUM_S, 151940264, DeadAlone) \
    ROW(SUM_SI, 151942504, VacantByCocatalyst) \
    ROW(SUM_SI, 151943984, VacantByDonor) \
    ROW(SUM_SI, 151945544, VacantByHydrogen) \
    ROW(SUM_SI, 151947024, VacantByMonomer) \
    ROW(SUM_SI, 151948504, VacantAlone) \
    ROW(SUM_SI, 151949504, VacantInitiated) \
    ROW(SUM_SI, 151950944, VacantFromHydrogenTransfer) \
    ROW(SUM_SI, 151952984, VacantFromDonorTransfer) \
    ROW(SUM_SI, 151954944, VacantFromCocatalystTransfer) \
    ROW(SUM_SI, 151956984, VacantFromAgentTransfer) \
    ROW(SUM_SI, 151958944, VacantFromSolventTransfer) \
    ROW(SUM_SI, 151960904, VacantFromSpontaneousTransfer) \
    ROW(SUM_SI, 151961944, VacantDeadByHydrogen) \
    ROW(SUM_SI, 151963344, VacantInhibitedByHydrogen) \
    ROW(SUM_SI, 151964744, VacantReleasedOfHydrogen) \
    ROW(SUM_SI, 151966040, VacantDeadByPoison) \
    ROW(SUM_SI, 151967440, VacantInhibitedByPoison) \
    ROW(SUM_SI, 151968840, VacantReleasedOfPoison) \
    ROW(SUM_SI, 151970080, VacantDeadByMonomer) \
    ROW(SUM_SI, 151971480, VacantDeadByCocatalyst) \
    ROW(SUM_SI, 151972880, VacantDeadByDonor) \
    ROW(SUM_SI, 151974280, VacantDeadAlone) \
    ROW(SUM_I, 151877608, InhibitedOverCatalysts) \
    ROW(SUM_IS, 151975760, InhibitedByHydrogen) \
    ROW(SUM_IS, 151977160, ReleasedOfHydrogen) \
    ROW(SUM_IS, 151978400, InhibitedByPoison) \
    ROW(SUM_IS, 151979800, ReleasedOfPoison) \
    ROW(SUM_I, 151880488, LiveChains) \
    ROW(SUM_IS, 151981840, StopByCocatalyst) \
    ROW(SUM_IS, 151983000, StopByDonor) \
    ROW(SUM_IS, 151984240, StopByHydrogen) \
    ROW(SUM_IS, 151985400, StopByPoison) \
    ROW(SUM_IS, 151986640, StopByMonomer) \
    ROW(SUM_IS, 151987800, StopAlone) \
    ROW(SUM_IS, 151988240, StopByHydrogenTransfer) \
    ROW(SUM_IS, 151989560, StopByCocatalystTransfer) \
    ROW(SUM_IS, 151990960, StopBySolventTransfer) \
    ROW(SUM_IS, 151992280, StopByAgentTransfer) \
    ROW(SUM_IS, 151993680, StopByDonorTransfer) \
    ROW(SUM_IS, 151995000, StopByMonomerTransfer) \
    ROW(SUM_IS, 151996320, StopBySpontaneousTransfer) \
    ROW(SUM_IS, 151997880, InitiatedWith) \
    ROW(SUM_IS, 151999040, TransferredTo) \
    ROW(SUM_IS, 152000600, PropagatedWith) \
    ROW(SUM_IS, 152002160, PropagatedFrom) \
    ROW(SUM_IS, 152013520, InitiatedWith) \
    ROW(SUM_IS, 152014680, TransferredTo) \
    ROW(SUM_IS, 152016240, PropagatedWith) \
    ROW(SUM_IS, 151895848, LiveChainsAtMonomer) \
    ROW(SUM_I, 152161440, AtacticPropagation) \
    ROW(SUM_I, 152163760, PropagationAtSite) \
    ROW(SUM_I, 152165560, HydrogenTransferAtSite) \
    ROW(SUM_I, 152167280, CocatalystTransferAtSite) \
    ROW(SUM_I, 152169080, SolventTransferAtSite) \
    ROW(SUM_I, 152170800, AgentTransferAtSite) \
    ROW(SUM_I, 152172600, DonorTransferAtSite) \
    ROW(SUM_I, 152174320, SpontaneousTransferAtSite) \
    ROW(SUM_I, 152175240, MonomerTransferAtSite) \
    ROW(SUM_I, 152176960, CocatalystDeathAtSite) \
    ROW(SUM_I, 152178600, DonorDeathAtSite) \
    ROW(SUM_I, 152180160, HydrogenDeathAtSite) \
    ROW(SUM_I, 152181800, PoisonDeathAtSite) \
    ROW(SUM_I, 152183360, SpontaneousDeathAtSite) \
    ROW(SUM_I, 152184120, MonomerDeathAtSite)
