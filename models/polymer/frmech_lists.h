// The list helpers of the free-radical mechanism: the lists of its equations, each the sum its
// equation emits at the loop elements the iterators stand on, from current values, and the sum of the
// special-initiation exponents over the monomers of special initiation, which the co-initiators'
// rates hold against the threshold "RMIN". Nothing in the library calls the sums but that one and
// the two inner sums of the second moment's termination list; a host may call any of them by name.
// A sum over a reaction type that is switched off runs over an empty list and gives 0.0.
//
// The rows stand in the order of their lists in the walk, the two inner sums before the list that
// holds them. The inhibition list that the total of the live radicals subtracts comes before the
// termination lists of its denominator (frmech_polymer_equations.cpp), so that 150539744 is the
// seventh list of "EQL_Eqn62", 150510656 and 150538664 the eighth and ninth.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of frmech_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRMECH_LIST_MEMBERS(ROW) \
    /* EQL_Eqn3, EQL_Eqn9 and the threshold of group 4 */ \
    ROW(SUM_S, 150453416, ThermalDecomposition) \
    ROW(SUM_S, 150453936, CatalysedDecomposition) \
    ROW(SUM_S, 175567000, SpecialExponents) \
    ROW(SUM_S, 150456136, SpecialInitiationBy) \
    /* EQL_Eqn21, EQL_Eqn26, EQL_Eqn39 */ \
    ROW(SUM_S, 150460536, AgentTransfer) \
    ROW(SUM_S, 150462256, Inhibition) \
    ROW(SUM_S, 150466056, SolventTransfer) \
    /* EQL_Eqn45 */ \
    ROW(SUM_S, 150468056, SpecialInitiationOnto) \
    ROW(SUM_S, 150470336, ChainInitiationOnto) \
    ROW(SUM_S, 150471136, PropagationOnto) \
    ROW(SUM_S, 150472056, TransferOnto) \
    /* EQL_Eqn46, EQL_Eqn47 */ \
    ROW(SUM, 150473096, SegmentFlowMass) \
    ROW(SUM, 150474056, InitiatorMass) \
    ROW(SUM, 150474656, CoInitiatorMass) \
    ROW(SUM, 150475336, AgentMass) \
    ROW(SUM, 150475936, SolventMass) \
    ROW(SUM, 150476536, InhibitorMass) \
    /* EQL_Eqn49 */ \
    ROW(SUM, 150477456, InitiationFrequency) \
    ROW(SUM, 150478296, RadicalsFormed) \
    ROW(SUM, 150479616, AgentsTransfer) \
    ROW(SUM, 150480736, SolventsTransfer) \
    ROW(SUM, 150481816, Scission) \
    /* EQL_Eqn50 */ \
    ROW(SUM_S, 150482896, MonomerTransferFrequency) \
    ROW(SUM_S, 150483656, AgentFrequency) \
    ROW(SUM_S, 150484496, InhibitorFrequency) \
    ROW(SUM_S, 150485256, ScissionFrequency) \
    ROW(SUM_S, 150485656, SolventFrequency) \
    ROW(SUM_S, 150486416, PolymerTransferFrequency) \
    /* EQL_Eqn54 */ \
    ROW(SUM_S, 150433680, DeadFirstMoments) \
    /* EQL_Eqn57, EQL_Eqn58 */ \
    ROW(SUM_S, 150489216, ChainInitiationOnto) \
    ROW(SUM_S, 150489816, SpecialInitiationOnto) \
    ROW(SUM_S, 150492136, TransferOnto) \
    ROW(SUM_S, 150493056, PropagationOnto) \
    ROW(SUM_S, 150493976, PropagationAway) \
    ROW(SUM_S, 150495176, CombinationOf) \
    ROW(SUM_S, 150496096, DisproportionationOf) \
    ROW(SUM_S, 150497016, PolymerTransferOnto) \
    ROW(SUM_S, 150497936, BranchingOnto) \
    ROW(SUM_S, 150498696, BranchingAway) \
    ROW(SUM_S, 150438960, LiveRadicals) \
    /* EQL_Eqn59 to EQL_Eqn62 */ \
    ROW(SUM_SS, 150500176, PropagationLeaving) \
    ROW(SUM_SS, 150500896, PropagationArriving) \
    ROW(SUM, 150440176, Fractions) \
    ROW(SUM_S, 150440528, MonomerConcentrations) \
    ROW(SUM, 150502416, InhibitionOfFractions) \
    ROW(SUM, 150503496, InhibitionOfFractions) \
    ROW(SUM, 150504736, CombinationOfFractions) \
    ROW(SUM, 150505816, DisproportionationOfFractions) \
    ROW(SUM, 150506936, RadicalsFormed) \
    ROW(SUM, 150508256, SpecialInitiation) \
    ROW(SUM, 150510656, CombinationOfFractions) \
    ROW(SUM, 150538664, DisproportionationOfFractions) \
    ROW(SUM, 150539744, InhibitionOfFractions) \
    /* EQL_Eqn65, EQL_Eqn66 */ \
    ROW(SUM_S, 150542144, ChainInitiationOnto) \
    ROW(SUM_S, 150542744, SpecialInitiationOnto) \
    ROW(SUM_S, 150545064, TransferOnto) \
    ROW(SUM_S, 150545984, PropagationOnto) \
    ROW(SUM_S, 150546904, StoppedFirstMoment) \
    ROW(SUM_S, 150547504, PolymerTransferFirst) \
    ROW(SUM_S, 150548504, CombinedFirst) \
    ROW(SUM_S, 150549744, DisproportionatedFirst) \
    ROW(SUM, 150640488, FirstMoments) \
    /* EQL_Eqn67, EQL_Eqn68 */ \
    ROW(SUM, 150551184, StoppingOfFractions) \
    ROW(SUM, 150551904, CombinationOfFractions) \
    ROW(SUM, 150552984, DisproportionationOfFractions) \
    ROW(SUM, 150554184, InitiationFrequency) \
    ROW(SUM, 150554904, SpecialInitiation) \
    ROW(SUM, 150557184, LiveTransfer) \
    ROW(SUM, 150558264, LivePropagation) \
    ROW(SUM, 150559344, PolymerTransferQuasiSteady) \
    ROW(SUM_S, 150560784, PropagationOfFractions) \
    ROW(SUM_S, 150561944, PropagationOfFractionsOnto) \
    /* EQL_Eqn72 */ \
    ROW(SUM, 150563904, ChainsInitiatedByMonomer) \
    ROW(SUM, 150564664, SpecialInitiation) \
    ROW(SUM, 150566944, LiveTransfer) \
    ROW(SUM, 150568024, PropagationSecond) \
    ROW(SUM, 150569504, HalfCrossPropagation) \
    ROW(SUM, 150572024, StoppedSecond) \
    ROW(SUM_SS, 150573064, CombinationConstants) \
    ROW(SUM_SS, 150573504, DisproportionationConstants) \
    ROW(SUM, 150572544, EndedSecond) \
    ROW(SUM, 150574184, PolymerTransferThird) \
    /* EQL_Eqn73 */ \
    ROW(SUM, 150575504, StoppingOfFractions) \
    ROW(SUM, 150576224, CombinationOfFractions) \
    ROW(SUM, 150577304, DisproportionationOfFractions) \
    ROW(SUM, 150578504, InitiationFrequency) \
    ROW(SUM, 150579224, SpecialInitiation) \
    ROW(SUM, 150581504, LiveTransfer) \
    ROW(SUM, 150582584, LivePropagation) \
    ROW(SUM, 150583664, PropagationFirst) \
    /* EQL_Eqn74, EQL_Eqn75 */ \
    ROW(SUM, 150585424, ChainsInitiated) \
    ROW(SUM, 150586184, SpecialInitiation) \
    ROW(SUM, 150588384, LiveTransfer) \
    ROW(SUM, 150589464, HalfCombinations) \
    ROW(SUM_S, 150591864, SpecialInitiationOnto) \
    ROW(SUM_S, 150594184, TransferOnto) \
    ROW(SUM_S, 150595104, PropagationOnto) \
    /* EQL_Eqn76 */ \
    ROW(SUM, 150596584, ChainsInitiated) \
    ROW(SUM, 150597344, SpecialInitiation) \
    ROW(SUM, 150599624, LiveTransfer) \
    ROW(SUM, 150600704, PropagationSecond) \
    ROW(SUM, 150602224, CrossPropagation) \
    ROW(SUM, 150735632, CombinedSecond) \
    /* EQL_Eqn77 */ \
    ROW(SUM, 150737432, ChainsInitiated) \
    ROW(SUM, 150738192, SpecialInitiation) \
    ROW(SUM, 150740472, LiveTransfer) \
    ROW(SUM, 150741552, PropagationThird) \
    ROW(SUM, 150743392, CrossPropagationThird) \
    ROW(SUM, 150744952, CombinedThird) \
    /* EQL_Eqn78, EQL_Eqn79 */ \
    ROW(SUM, 150746752, LongBranches) \
    ROW(SUM, 150748312, ShortBranches) \
    /* EQL_Eqn81, EQL_Eqn82 */ \
    ROW(SUM, 150749592, Propagation) \
    ROW(SUM, 150750752, Disproportionations) \
    ROW(SUM, 150751832, TransferToMonomer) \
    ROW(SUM, 150752992, AgentsTransfer) \
    ROW(SUM, 150754072, SolventsTransfer) \
    ROW(SUM, 150755192, Inhibitions) \
    ROW(SUM, 150756272, Scission) \
    ROW(SUM, 150757232, Propagation) \
    ROW(SUM, 150758312, Combinations)
