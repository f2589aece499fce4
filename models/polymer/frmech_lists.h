// The list helpers of the free-radical mechanism: the lists of its equations, each the sum its
// equation emits at the loop elements the iterators stand on, from current values, and the sum of the
// co-initiation exponents over the monomers of co-initiation, which the co-initiators'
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
    ROW(SUM_S, 150453416, Terms::ThermalDecomposition) \
    ROW(SUM_S, 150453936, Terms::CatalysedDecomposition) \
    ROW(SUM_S, 175567000, Terms::CoInitiationExponents) \
    ROW(SUM_S, 150456136, Terms::CoInitiationBy) \
    /* EQL_Eqn21, EQL_Eqn26, EQL_Eqn39 */ \
    ROW(SUM_S, 150460536, Terms::AgentTransfer) \
    ROW(SUM_S, 150462256, Terms::Inhibition) \
    ROW(SUM_S, 150466056, Terms::SolventTransfer) \
    /* EQL_Eqn45 */ \
    ROW(SUM_S, 150468056, Terms::CoInitiationOnto) \
    ROW(SUM_S, 150470336, Terms::ChainInitiationOnto) \
    ROW(SUM_S, 150471136, Terms::PropagationOnto) \
    ROW(SUM_S, 150472056, Terms::TransferOnto) \
    /* EQL_Eqn46, EQL_Eqn47 */ \
    ROW(SUM, 150473096, Terms::SegmentFlowMass) \
    ROW(SUM, 150474056, Terms::InitiatorMass) \
    ROW(SUM, 150474656, Terms::CoInitiatorMass) \
    ROW(SUM, 150475336, Terms::AgentMass) \
    ROW(SUM, 150475936, Terms::SolventMass) \
    ROW(SUM, 150476536, Terms::InhibitorMass) \
    /* EQL_Eqn49 */ \
    ROW(SUM, 150477456, Terms::InitiationFrequency) \
    ROW(SUM, 150478296, RadicalsFormed) \
    ROW(SUM, 150479616, Terms::AgentsTransfer) \
    ROW(SUM, 150480736, Terms::SolventsTransfer) \
    ROW(SUM, 150481816, Terms::Scission) \
    /* EQL_Eqn50 */ \
    ROW(SUM_S, 150482896, Terms::MonomerTransferFrequency) \
    ROW(SUM_S, 150483656, Terms::AgentFrequency) \
    ROW(SUM_S, 150484496, Terms::InhibitorFrequency) \
    ROW(SUM_S, 150485256, Terms::ScissionFrequency) \
    ROW(SUM_S, 150485656, Terms::SolventFrequency) \
    ROW(SUM_S, 150486416, Terms::PolymerTransferFrequency) \
    /* EQL_Eqn54 */ \
    ROW(SUM_S, 150433680, Terms::DeadFirstMoments) \
    /* EQL_Eqn57, EQL_Eqn58 */ \
    ROW(SUM_S, 150489216, Terms::ChainInitiationOnto) \
    ROW(SUM_S, 150489816, Terms::CoInitiationOnto) \
    ROW(SUM_S, 150492136, Terms::TransferOnto) \
    ROW(SUM_S, 150493056, Terms::PropagationOnto) \
    ROW(SUM_S, 150493976, Terms::PropagationAway) \
    ROW(SUM_S, 150495176, Terms::CombinationOf) \
    ROW(SUM_S, 150496096, Terms::DisproportionationOf) \
    ROW(SUM_S, 150497016, Terms::PolymerTransferOnto) \
    ROW(SUM_S, 150497936, Terms::BranchingOnto) \
    ROW(SUM_S, 150498696, Terms::BranchingAway) \
    ROW(SUM_S, 150438960, Terms::LiveRadicals) \
    /* EQL_Eqn59 to EQL_Eqn62 */ \
    ROW(SUM_SS, 150500176, Terms::PropagationLeaving) \
    ROW(SUM_SS, 150500896, Terms::PropagationArriving) \
    ROW(SUM, 150440176, Terms::Fractions) \
    ROW(SUM_S, 150440528, Terms::MonomerConcentrations) \
    ROW(SUM, 150502416, Terms::InhibitionOfFractions) \
    ROW(SUM, 150503496, Terms::InhibitionOfFractions) \
    ROW(SUM, 150504736, Terms::CombinationOfFractions) \
    ROW(SUM, 150505816, Terms::DisproportionationOfFractions) \
    ROW(SUM, 150506936, RadicalsFormed) \
    ROW(SUM, 150508256, Terms::CoInitiation) \
    ROW(SUM, 150510656, Terms::CombinationOfFractions) \
    ROW(SUM, 150538664, Terms::DisproportionationOfFractions) \
    ROW(SUM, 150539744, Terms::InhibitionOfFractions) \
    /* EQL_Eqn65, EQL_Eqn66 */ \
    ROW(SUM_S, 150542144, Terms::ChainInitiationOnto) \
    ROW(SUM_S, 150542744, Terms::CoInitiationOnto) \
    ROW(SUM_S, 150545064, Terms::TransferOnto) \
    ROW(SUM_S, 150545984, Terms::PropagationOnto) \
    ROW(SUM_S, 150546904, Terms::StoppedFirstMoment) \
    ROW(SUM_S, 150547504, Terms::PolymerTransferFirst) \
    ROW(SUM_S, 150548504, Terms::CombinedFirst) \
    ROW(SUM_S, 150549744, Terms::DisproportionatedFirst) \
    ROW(SUM, 150640488, Terms::FirstMoments) \
    /* EQL_Eqn67, EQL_Eqn68 */ \
    ROW(SUM, 150551184, Terms::StoppingOfFractions) \
    ROW(SUM, 150551904, Terms::CombinationOfFractions) \
    ROW(SUM, 150552984, Terms::DisproportionationOfFractions) \
    ROW(SUM, 150554184, Terms::InitiationFrequency) \
    ROW(SUM, 150554904, Terms::CoInitiation) \
    ROW(SUM, 150557184, Terms::LiveTransfer) \
    ROW(SUM, 150558264, Terms::LivePropagation) \
    ROW(SUM, 150559344, Terms::PolymerTransferQuasiSteady) \
    ROW(SUM_S, 150560784, Terms::PropagationOfFractions) \
    ROW(SUM_S, 150561944, Terms::PropagationOfFractionsOnto) \
    /* EQL_Eqn72 */ \
    ROW(SUM, 150563904, Terms::ChainsInitiatedByMonomer) \
    ROW(SUM, 150564664, Terms::CoInitiation) \
    ROW(SUM, 150566944, Terms::LiveTransfer) \
    ROW(SUM, 150568024, Terms::PropagationSecond) \
    ROW(SUM, 150569504, Terms::CrossPropagation) \
    ROW(SUM, 150572024, Terms::StoppedSecond) \
    ROW(SUM_SS, 150573064, Terms::CombinationConstants) \
    ROW(SUM_SS, 150573504, Terms::DisproportionationConstants) \
    ROW(SUM, 150572544, EndedSecond) \
    ROW(SUM, 150574184, Terms::PolymerTransferThird) \
    /* EQL_Eqn73 */ \
    ROW(SUM, 150575504, Terms::StoppingOfFractions) \
    ROW(SUM, 150576224, Terms::CombinationOfFractions) \
    ROW(SUM, 150577304, Terms::DisproportionationOfFractions) \
    ROW(SUM, 150578504, Terms::InitiationFrequency) \
    ROW(SUM, 150579224, Terms::CoInitiation) \
    ROW(SUM, 150581504, Terms::LiveTransfer) \
    ROW(SUM, 150582584, Terms::LivePropagation) \
    ROW(SUM, 150583664, Terms::PropagationFirst) \
    /* EQL_Eqn74, EQL_Eqn75 */ \
    ROW(SUM, 150585424, Terms::ChainsInitiated) \
    ROW(SUM, 150586184, Terms::CoInitiation) \
    ROW(SUM, 150588384, Terms::LiveTransfer) \
    ROW(SUM, 150589464, Terms::HalfCombinations) \
    ROW(SUM_S, 150591864, Terms::CoInitiationOnto) \
    ROW(SUM_S, 150594184, Terms::TransferOnto) \
    ROW(SUM_S, 150595104, Terms::PropagationOnto) \
    /* EQL_Eqn76 */ \
    ROW(SUM, 150596584, Terms::ChainsInitiated) \
    ROW(SUM, 150597344, Terms::CoInitiation) \
    ROW(SUM, 150599624, Terms::LiveTransfer) \
    ROW(SUM, 150600704, Terms::PropagationSecond) \
    ROW(SUM, 150602224, Terms::CrossPropagation) \
    ROW(SUM, 150735632, Terms::CombinedSecond) \
    /* EQL_Eqn77 */ \
    ROW(SUM, 150737432, Terms::ChainsInitiated) \
    ROW(SUM, 150738192, Terms::CoInitiation) \
    ROW(SUM, 150740472, Terms::LiveTransfer) \
    ROW(SUM, 150741552, Terms::PropagationThird) \
    ROW(SUM, 150743392, Terms::CrossPropagationThird) \
    ROW(SUM, 150744952, Terms::CombinedThird) \
    /* EQL_Eqn78, EQL_Eqn79 */ \
    ROW(SUM, 150746752, Terms::LongBranches) \
    ROW(SUM, 150748312, Terms::ShortBranches) \
    /* EQL_Eqn81, EQL_Eqn82 */ \
    ROW(SUM, 150749592, Terms::Propagation) \
    ROW(SUM, 150750752, Terms::Disproportionations) \
    ROW(SUM, 150751832, Terms::TransferToMonomer) \
    ROW(SUM, 150752992, Terms::AgentsTransfer) \
    ROW(SUM, 150754072, Terms::SolventsTransfer) \
    ROW(SUM, 150755192, Terms::Inhibitions) \
    ROW(SUM, 150756272, Terms::Scission) \
    ROW(SUM, 150757232, Terms::Propagation) \
    ROW(SUM, 150758312, Terms::Combinations)
