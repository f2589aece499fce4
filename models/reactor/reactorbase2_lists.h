// The list helpers of the tank reactor with solids: the largest fraction of the feeds' ports and the
// largest availability of "Liquid" and "Vapor" (or the test of a position); sums over the
// components, the solids substreams and the heat streams; and sums over the feeds with solids at the
// elements of enclosing loops (i a component, j an attribute element, k a size interval; the feeds'
// first substream), at current values. Nothing in the library calls them; a host or a stored model
// may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): MAX the largest value
// or the test of a position, SUM a sum without arguments, SUM_S a sum at component i, SUM_I a sum at
// size interval k, SUM_SS a sum at component i and attribute element j. The terms are the functions
// of reactorbase2_lists.cpp, those both tank reactors have of parts/tank_reactor_lists.h; members
// of one term are the same list expression met in several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_REACTORBASE2_LIST_MEMBERS(ROW) \
    ROW(MAX, 149538472, LargestFeedFraction) \
    ROW(MAX, 149543272, LargestPhaseAvailability) \
    ROW(SUM, 149320024, OutletFractions) \
    ROW(SUM, 149522472, OutletFractions) \
    ROW(SUM, 149523784, OutletFractions) \
    ROW(SUM, 149524584, OutletFractions) \
    ROW(SUM, 149525384, OutletFractions) \
    ROW(SUM, 149527080, ComponentHoldups) \
    ROW(SUM, 149528264, ComponentHoldups) \
    ROW(SUM, 149529448, ComponentHoldups) \
    ROW(SUM, 149538760, Generation) \
    ROW(SUM, 149853608, NcHoldups) \
    ROW(SUM, 149878824, CiHoldups) \
    ROW(SUM, 149559336, HeatIn) \
    ROW(SUM, 149576744, NcFeedFlows) \
    ROW(SUM, 149856584, CiFeedFlows) \
    ROW(SUM, 149553096, ProductNcEnthalpies) \
    ROW(SUM, 149553928, ProductNcEnthalpies) \
    ROW(SUM, 149553320, ProductCiEnthalpies) \
    ROW(SUM, 149554152, ProductCiEnthalpies) \
    ROW(SUM, 149868872, ProductNcFlows) \
    ROW(SUM, 149869736, ProductNcFlows) \
    ROW(SUM, 149870600, ProductNcFlows) \
    ROW(SUM, 149786832, CiMolarWeights) \
    ROW(SUM, 149788792, CiMolarWeights) \
    ROW(SUM, 149790672, CiMolarWeights) \
    ROW(SUM, 149483472, DelayedNcEnthalpyFlow) \
    ROW(SUM, 149483912, DelayedCiEnthalpyFlow) \
    ROW(SUM, 149481832, ProductNcEnthalpyFlow) \
    ROW(SUM, 149484272, ProductNcEnthalpyFlow) \
    ROW(SUM, 149490112, ProductNcEnthalpyFlow) \
    ROW(SUM, 149495432, ProductNcEnthalpyFlow) \
    ROW(SUM, 149482432, ProductCiEnthalpyFlow) \
    ROW(SUM, 149484872, ProductCiEnthalpyFlow) \
    ROW(SUM, 149490712, ProductCiEnthalpyFlow) \
    ROW(SUM, 149496032, ProductCiEnthalpyFlow) \
    ROW(SUM, 149478792, FeedNcEnthalpyFlowGJ) \
    ROW(SUM, 149487072, FeedNcEnthalpyFlowGJ) \
    ROW(SUM, 149492392, FeedNcEnthalpyFlowGJ) \
    ROW(SUM, 149505192, FeedNcEnthalpyFlow) \
    ROW(SUM, 149480352, FeedCiEnthalpyFlow) \
    ROW(SUM, 149488632, FeedCiEnthalpyFlow) \
    ROW(SUM, 149493952, FeedCiEnthalpyFlow) \
    ROW(SUM, 149796032, FeedCiEnthalpyFlow) \
    ROW(SUM, 149785912, ProductCiMassFlow) \
    ROW(SUM, 149787872, ProductCiMassFlow) \
    ROW(SUM, 149789752, ProductCiMassFlow) \
    ROW(SUM_S, 149507032, NcComponentFeedFlow) \
    ROW(SUM_I, 149508392, NcSizeFeedFlow) \
    ROW(SUM_S, 149509792, NcMoistureFeedFlow) \
    ROW(SUM_SS, 149512192, DryAnalysisFlow<&EQL_APPORT::PROXANAL>) \
    ROW(SUM_SS, 149515312, DryAnalysisFlow<&EQL_APPORT::ULTANAL>) \
    ROW(SUM_SS, 149518432, DryAnalysisFlow<&EQL_APPORT::SULFANAL>) \
    ROW(SUM_SS, 149521112, NcGeneralFeedFlow) \
    ROW(SUM_S, 149580456, OutletSulfurAnalysis) \
    ROW(SUM_S, 149852488, ProductSulfurAnalysis) \
    ROW(SUM_S, 149797832, CiComponentFeedFlow) \
    ROW(SUM_I, 149799592, CiSizeFeedFlow) \
    ROW(SUM_SS, 149801312, UserAttributeFlow<&EQL_APPORT::CAUSR1>) \
    ROW(SUM_SS, 149803592, UserAttributeFlow<&EQL_APPORT::CAUSR2>) \
    ROW(SUM_SS, 149805872, UserAttributeFlow<&EQL_APPORT::CAUSR3>) \
    ROW(SUM_SS, 149808152, UserAttributeFlow<&EQL_APPORT::CAUSR4>) \
    ROW(SUM_SS, 149810472, UserAttributeFlow<&EQL_APPORT::CAUSR5>) \
    ROW(SUM_SS, 149812752, UserAttributeFlow<&EQL_APPORT::CAUSRA>) \
    ROW(SUM_SS, 149815032, UserAttributeFlow<&EQL_APPORT::CAUSRB>) \
    ROW(SUM_SS, 149817312, UserAttributeFlow<&EQL_APPORT::CAUSRC>) \
    ROW(SUM_SS, 149819552, UserAttributeFlow<&EQL_APPORT::CAUSRD>) \
    ROW(SUM_SS, 149821832, UserAttributeFlow<&EQL_APPORT::CAUSRE>)
