// The list-expression evaluators of the PVC free-radical mechanism: the value of each list its
// equations emit, at the loop elements the iterators stand on, from current values. Nothing in the
// library calls them but the live second moment's termination list, which calls its two inner sums;
// a host may call any of them by name. A sum over an empty set gives 0.0.
//
// The rows stand in the order of their lists in the walk, the two inner sums before the list that
// holds them: the inhibition list that the radicals' total subtracts comes before the termination
// lists of its denominator, so that 235891216 is the seventh list of "EQL_Eqn62". One line per member,
// ROW(kind, number, term) (frame/model/list_members.h); the terms are the functions of
// pvc_frmech_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PVC_FRMECH_LIST_MEMBERS(ROW) \
    /* EQL_Eqn3, EQL_Eqn9 */ \
    ROW(SUM_S, 235409560, ThermalDecomposition) \
    ROW(SUM_S, 235410000, CatalysedDecomposition) \
    ROW(SUM_S, 235412080, SpecialInitiationBy) \
    /* EQL_Eqn21, EQL_Eqn26, EQL_Eqn39 */ \
    ROW(SUM_S, 235415760, AgentTransfer) \
    ROW(SUM_S, 235417320, Inhibition) \
    ROW(SUM_S, 235420960, SolventTransfer) \
    /* EQL_Eqn45 */ \
    ROW(SUM_S, 235422800, SpecialInitiationOnto) \
    ROW(SUM_S, 235424120, ChainInitiationOnto) \
    ROW(SUM_S, 235424840, PropagationOnto) \
    ROW(SUM_S, 235425600, TransferOnto) \
    /* EQL_Eqn46, EQL_Eqn47 */ \
    ROW(SUM, 235426480, SegmentFlowMass) \
    ROW(SUM, 235427280, InitiatorMass) \
    ROW(SUM, 235427640, CoInitiatorMass) \
    ROW(SUM, 235428080, AgentMass) \
    ROW(SUM, 235428440, SolventMass) \
    ROW(SUM, 235428800, InhibitorMass) \
    /* EQL_Eqn49 */ \
    ROW(SUM, 235429480, InitiationFrequency) \
    ROW(SUM, 235430160, RadicalsFormed) \
    ROW(SUM, 235431160, AgentsTransfer) \
    ROW(SUM, 235432040, SolventsTransfer) \
    ROW(SUM, 235432880, Scission) \
    /* EQL_Eqn50 */ \
    ROW(SUM_S, 235433800, MonomerTransferFrequency) \
    ROW(SUM_S, 235434400, AgentFrequency) \
    ROW(SUM_S, 235435080, InhibitorFrequency) \
    ROW(SUM_S, 235435680, ScissionFrequency) \
    ROW(SUM_S, 235436000, SolventFrequency) \
    ROW(SUM_S, 235436600, PolymerTransferFrequency) \
    /* EQL_Eqn54 */ \
    ROW(SUM_S, 235807320, DeadFirstMoments) \
    /* EQL_Eqn57, EQL_Eqn58 */ \
    ROW(SUM_S, 235873416, ChainInitiationOnto) \
    ROW(SUM_S, 235873936, SpecialInitiationOnto) \
    ROW(SUM_S, 235875296, TransferOnto) \
    ROW(SUM_S, 235876056, PropagationOnto) \
    ROW(SUM_S, 235876816, PropagationAway) \
    ROW(SUM_S, 235877856, CombinationOf) \
    ROW(SUM_S, 235878616, DisproportionationOf) \
    ROW(SUM_S, 235879376, BranchingInto) \
    ROW(SUM_S, 235879976, BranchingOut) \
    ROW(SUM_S, 235811864, LiveRadicals) \
    /* EQL_Eqn59, EQL_Eqn60, EQL_Eqn61 */ \
    ROW(SUM_SS, 235881296, Leaving) \
    ROW(SUM_SS, 235881936, Arriving) \
    ROW(SUM, 235813080, EndFractions) \
    ROW(SUM_S, 235813368, MonomerConcentrations) \
    /* EQL_Eqn62 */ \
    ROW(SUM, 235883376, InhibitionOfFractions) \
    ROW(SUM, 235884216, InhibitionOfFractions) \
    ROW(SUM, 235885216, CombinationOfFractions) \
    ROW(SUM, 235886056, DisproportionationOfFractions) \
    ROW(SUM, 235886936, RadicalsFormed) \
    ROW(SUM, 235887936, SpecialInitiation) \
    ROW(SUM, 235891216, InhibitionOfFractions) \
    ROW(SUM, 235889536, CombinationOfFractions) \
    ROW(SUM, 235890376, DisproportionationOfFractions) \
    /* EQL_Eqn65, EQL_Eqn66 */ \
    ROW(SUM_S, 235893136, ChainInitiationOnto) \
    ROW(SUM_S, 235893656, SpecialInitiationOnto) \
    ROW(SUM_S, 235895016, TransferOnto) \
    ROW(SUM_S, 235895776, PropagationOnto) \
    ROW(SUM, 235820216, FirstMoments) \
    /* EQL_Eqn67 */ \
    ROW(SUM, 235896736, StoppingOfFractions) \
    ROW(SUM, 235897216, CombinationOfFractions) \
    ROW(SUM, 235898056, DisproportionationOfFractions) \
    ROW(SUM, 235899016, InitiationFrequency) \
    ROW(SUM, 235899576, SpecialInitiation) \
    ROW(SUM, 235901056, TransferOfLive) \
    ROW(SUM, 235901896, PropagationOfLive) \
    ROW(SUM, 235902736, PolymerTransferOfLive) \
    /* EQL_Eqn68 */ \
    ROW(SUM_S, 235903936, PropagationOfFractions) \
    ROW(SUM_S, 235904856, PropagationOfFractionsOnto) \
    /* EQL_Eqn72, the two inner sums of its termination before it */ \
    ROW(SUM, 235906656, ChainsByMonomer) \
    ROW(SUM, 235907256, SpecialInitiation) \
    ROW(SUM, 235908736, TransferOfLive) \
    ROW(SUM, 235909576, SecondMomentPropagation) \
    ROW(SUM, 235910816, CrossPropagation) \
    ROW(SUM, 235912936, SecondMomentStopping) \
    ROW(SUM_SS, 235913896, CombinationConstants) \
    ROW(SUM_SS, 235914256, DisproportionationConstants) \
    ROW(SUM, 235913376, SecondMomentTermination) \
    ROW(SUM, 235914696, SecondMomentPolymerTransfer) \
    /* EQL_Eqn73 */ \
    ROW(SUM, 235915776, StoppingOfFractions) \
    ROW(SUM, 235916256, CombinationOfFractions) \
    ROW(SUM, 235917096, DisproportionationOfFractions) \
    ROW(SUM, 235918056, InitiationFrequency) \
    ROW(SUM, 235918616, SpecialInitiation) \
    ROW(SUM, 235920096, TransferOfLive) \
    ROW(SUM, 235920936, PropagationOfLive) \
    ROW(SUM, 235921776, FirstMomentPropagation) \
    /* EQL_Eqn74, EQL_Eqn75 */ \
    ROW(SUM, 235923296, ChainsStarted) \
    ROW(SUM, 235923896, SpecialInitiation) \
    ROW(SUM, 235925296, TransferOfLive) \
    ROW(SUM, 235926136, HalfCombinations) \
    ROW(SUM_S, 235928216, SpecialInitiationOnto) \
    ROW(SUM_S, 235929576, TransferOnto) \
    ROW(SUM_S, 235930336, PropagationOnto) \
    /* EQL_Eqn76 */ \
    ROW(SUM, 235931656, ChainsStarted) \
    ROW(SUM, 235932256, SpecialInitiation) \
    ROW(SUM, 235933736, TransferOfLive) \
    ROW(SUM, 235934576, SecondMomentPropagation) \
    ROW(SUM, 235935856, CrossPropagation) \
    ROW(SUM, 235937872, SecondMomentCombinations) \
    /* EQL_Eqn77 */ \
    ROW(SUM, 235939432, ChainsStarted) \
    ROW(SUM, 235940032, SpecialInitiation) \
    ROW(SUM, 235941512, TransferOfLive) \
    ROW(SUM, 235942352, ThirdMomentPropagation) \
    ROW(SUM, 235943952, ThirdMomentCross) \
    ROW(SUM, 235945192, ThirdMomentCombinations) \
    /* EQL_Eqn78, EQL_Eqn79 */ \
    ROW(SUM, 235946752, LongBranches) \
    ROW(SUM, 235948072, ShortBranches) \
    /* EQL_Eqn80, EQL_Eqn81 */ \
    ROW(SUM, 235949032, Propagation) \
    ROW(SUM, 235949952, Disproportionations) \
    ROW(SUM, 235950792, MonomerTransfers) \
    ROW(SUM, 235951712, AgentsTransfer) \
    ROW(SUM, 235952552, SolventsTransfer) \
    ROW(SUM, 235953432, Inhibitions) \
    ROW(SUM, 235954272, Scission) \
    ROW(SUM, 235955072, Propagation) \
    ROW(SUM, 235955912, Combinations)
