// The list helpers of the second free-radical mechanism: the lists of its equations, each the sum its
// equation emits at the loop elements the iterators stand on, from current values, and the sum of
// the co-initiation exponents over the monomers of co-initiation, which the co-initiators'
// rates hold against the threshold "RMIN". Nothing in the library calls the sums but that one and the
// two inner sums of the second moment's termination list; a host may call any of them by name. A sum
// over a reaction type that is switched off runs over an empty list and gives 0.0.
//
// The rows stand in the order of their lists in the walk, the two inner sums before the list that
// holds them. The inhibition list that the total of the live radicals subtracts comes before the
// termination lists of its denominator (parts/free_radical_moments.h), so that 151102112 is the
// seventh list of "EQL_Eqn56", 151099952 and 151101032 the eighth and ninth.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are those both
// mechanisms share (parts/free_radical_list_terms.h) and the type's own of frmech2_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRMECH2_LIST_MEMBERS(ROW) \
    /* EQL_Eqn3 and the threshold of group 4 */ \
    ROW(SUM_S, 150761472, Terms::ThermalDecomposition) \
    ROW(SUM_S, 150761992, Terms::CatalysedDecomposition) \
    ROW(SUM_S, 176251592, Terms::CoInitiationExponents) \
    /* EQL_Eqn6, EQL_Eqn16, EQL_Eqn22, EQL_Eqn32 */ \
    ROW(SUM_S, 150763712, Terms::CoInitiationBy) \
    ROW(SUM_S, 150768112, Terms::AgentTransfer) \
    ROW(SUM_S, 150770352, Terms::Inhibition) \
    ROW(SUM_S, 150773632, Terms::SolventTransfer) \
    /* EQL_Eqn39 */ \
    ROW(SUM_S, 150776152, Terms::CoInitiationOnto) \
    ROW(SUM_S, 150778432, Terms::ChainInitiationOnto) \
    ROW(SUM_S, 150779232, Terms::PropagationOnto) \
    ROW(SUM_S, 150780152, Terms::TransferOnto) \
    /* EQL_Eqn40, EQL_Eqn41 */ \
    ROW(SUM, 150781192, Terms::SegmentFlowMass) \
    ROW(SUM, 150782152, Terms::InitiatorMass) \
    ROW(SUM, 150782752, Terms::CoInitiatorMass) \
    ROW(SUM, 150783432, Terms::AgentMass) \
    ROW(SUM, 150784032, Terms::SolventMass) \
    ROW(SUM, 150784632, Terms::InhibitorMass) \
    /* EQL_Eqn43 */ \
    ROW(SUM, 150785552, Terms::OffsetInitiationFrequency) \
    ROW(SUM, 150786472, RadicalsFormed) \
    ROW(SUM, 150788032, Terms::AgentsTransfer) \
    ROW(SUM, 150789152, Terms::SolventsTransfer) \
    ROW(SUM, 150790232, Terms::Scission) \
    /* EQL_Eqn44 */ \
    ROW(SUM_S, 150791312, Terms::MonomerTransferFrequency) \
    ROW(SUM_S, 150792072, Terms::AgentFrequency) \
    ROW(SUM_S, 150792912, Terms::InhibitorFrequency) \
    ROW(SUM_S, 150793672, Terms::ScissionFrequency) \
    ROW(SUM_S, 150794072, Terms::SolventFrequency) \
    ROW(SUM_S, 150794832, Terms::PolymerTransferFrequency) \
    /* EQL_Eqn48 */ \
    ROW(SUM_S, 150696392, Terms::DeadFirstMoments) \
    /* EQL_Eqn51, EQL_Eqn52 */ \
    ROW(SUM_S, 150797632, Terms::ChainInitiationOnto) \
    ROW(SUM_S, 150798232, Terms::CoInitiationOnto) \
    ROW(SUM_S, 151081192, Terms::TransferOnto) \
    ROW(SUM_S, 151082112, Terms::PropagationOnto) \
    ROW(SUM_S, 151083032, Terms::PropagationAway) \
    ROW(SUM_S, 151084232, Terms::CombinationOf) \
    ROW(SUM_S, 151085152, Terms::DisproportionationOf) \
    ROW(SUM_S, 151086072, Terms::PolymerTransferOnto) \
    ROW(SUM_S, 151086992, Terms::BranchingOnto) \
    ROW(SUM_S, 151087752, Terms::BranchingAway) \
    ROW(SUM_S, 150701672, Terms::LiveRadicals) \
    /* EQL_Eqn53 to EQL_Eqn56 */ \
    ROW(SUM_SS, 151089232, Terms::PropagationLeaving) \
    ROW(SUM_SS, 151089952, Terms::PropagationArriving) \
    ROW(SUM, 151147344, Terms::Fractions) \
    ROW(SUM_S, 151147696, Terms::MonomerConcentrations) \
    ROW(SUM, 151091472, Terms::InhibitionOfFractions) \
    ROW(SUM, 151092552, Terms::InhibitionOfFractions) \
    ROW(SUM, 151093792, Terms::CombinationOfFractions) \
    ROW(SUM, 151094872, Terms::DisproportionationOfFractions) \
    ROW(SUM, 151095992, RadicalsFormed) \
    ROW(SUM, 151097552, Terms::CoInitiation) \
    ROW(SUM, 151099952, Terms::CombinationOfFractions) \
    ROW(SUM, 151101032, Terms::DisproportionationOfFractions) \
    ROW(SUM, 151102112, Terms::InhibitionOfFractions) \
    /* EQL_Eqn59, EQL_Eqn60 */ \
    ROW(SUM_S, 151104512, Terms::ChainInitiationOnto) \
    ROW(SUM_S, 151105112, Terms::CoInitiationOnto) \
    ROW(SUM_S, 151107432, Terms::TransferOnto) \
    ROW(SUM_S, 151108352, Terms::PropagationOnto) \
    ROW(SUM_S, 151109272, Terms::StoppedFirstMoment) \
    ROW(SUM_S, 151109872, Terms::PolymerTransferFirst) \
    ROW(SUM_S, 151110872, Terms::CombinedFirst) \
    ROW(SUM_S, 151112112, Terms::DisproportionatedFirst) \
    ROW(SUM, 151157008, Terms::FirstMoments) \
    /* EQL_Eqn61, EQL_Eqn62 */ \
    ROW(SUM, 151113552, Terms::StoppingOfFractions) \
    ROW(SUM, 151114272, Terms::CombinationOfFractions) \
    ROW(SUM, 151115352, Terms::DisproportionationOfFractions) \
    ROW(SUM, 151116552, Terms::InitiationFrequency) \
    ROW(SUM, 151117272, Terms::CoInitiation) \
    ROW(SUM, 151119552, Terms::LiveTransfer) \
    ROW(SUM, 151120632, Terms::LivePropagation) \
    ROW(SUM, 151121712, Terms::PolymerTransferQuasiSteady) \
    ROW(SUM_S, 151123152, Terms::PropagationOfFractions) \
    ROW(SUM_S, 151124312, Terms::PropagationOfFractionsOnto) \
    /* EQL_Eqn66 */ \
    ROW(SUM, 151126272, Terms::ChainsInitiatedByMonomer) \
    ROW(SUM, 151127032, Terms::CoInitiation) \
    ROW(SUM, 151129312, Terms::LiveTransfer) \
    ROW(SUM, 151130392, Terms::PropagationSecond) \
    ROW(SUM, 151131872, Terms::CrossPropagation) \
    ROW(SUM, 151134392, Terms::StoppedSecond) \
    ROW(SUM_SS, 151135432, Terms::CombinationConstants) \
    ROW(SUM_SS, 151135872, Terms::DisproportionationConstants) \
    ROW(SUM, 151134912, EndedSecond) \
    ROW(SUM, 151136552, Terms::PolymerTransferThird) \
    /* EQL_Eqn67 */ \
    ROW(SUM, 151137872, Terms::StoppingOfFractions) \
    ROW(SUM, 151138592, Terms::CombinationOfFractions) \
    ROW(SUM, 151139672, Terms::DisproportionationOfFractions) \
    ROW(SUM, 151140872, Terms::InitiationFrequency) \
    ROW(SUM, 151141592, Terms::CoInitiation) \
    ROW(SUM, 151143872, Terms::LiveTransfer) \
    ROW(SUM, 151144952, Terms::LivePropagation) \
    ROW(SUM, 151146032, Terms::PropagationFirst) \
    /* EQL_Eqn68, EQL_Eqn69 */ \
    ROW(SUM, 151213384, Terms::ChainsInitiated) \
    ROW(SUM, 151214144, Terms::CoInitiation) \
    ROW(SUM, 151216344, Terms::LiveTransfer) \
    ROW(SUM, 151217424, Terms::HalfCombinations) \
    ROW(SUM_S, 151219824, Terms::CoInitiationOnto) \
    ROW(SUM_S, 151222144, Terms::TransferOnto) \
    ROW(SUM_S, 151223064, Terms::PropagationOnto) \
    /* EQL_Eqn70 */ \
    ROW(SUM, 151224544, Terms::ChainsInitiated) \
    ROW(SUM, 151225304, Terms::CoInitiation) \
    ROW(SUM, 151227584, Terms::LiveTransfer) \
    ROW(SUM, 151228664, Terms::PropagationSecond) \
    ROW(SUM, 151230184, Terms::CrossPropagation) \
    ROW(SUM, 151232464, Terms::CombinedSecond) \
    /* EQL_Eqn71 */ \
    ROW(SUM, 151234264, Terms::ChainsInitiated) \
    ROW(SUM, 151235024, Terms::CoInitiation) \
    ROW(SUM, 151237304, Terms::LiveTransfer) \
    ROW(SUM, 151238384, Terms::PropagationThird) \
    ROW(SUM, 151240224, Terms::CrossPropagationThird) \
    ROW(SUM, 151241784, Terms::CombinedThird) \
    /* EQL_Eqn72, EQL_Eqn73 */ \
    ROW(SUM, 151243584, Terms::LongBranches) \
    ROW(SUM, 151245144, Terms::ShortBranches) \
    /* EQL_Eqn75, EQL_Eqn76 */ \
    ROW(SUM, 151246424, Terms::Propagation) \
    ROW(SUM, 151247584, Terms::Disproportionations) \
    ROW(SUM, 151248664, Terms::TransferToMonomer) \
    ROW(SUM, 151249824, Terms::AgentsTransfer) \
    ROW(SUM, 151250904, Terms::SolventsTransfer) \
    ROW(SUM, 151252024, Terms::Inhibitions) \
    ROW(SUM, 151253104, Terms::Scission) \
    ROW(SUM, 151254064, Terms::Propagation) \
    ROW(SUM, 151255144, Terms::Combinations)
