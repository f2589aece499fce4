// The list helpers of the exchanger dynamic volume: the sums of its balances and holdup relations at
// current values, one member per sum of its equations: the component holdups, the solids' enthalpy
// flows and enthalpies, the per-site moments of the polymer, the CI mass flows and molar weights,
// the sulfur analysis of one NC component, the NC and CI holdups and the NC outflows. Nothing in the
// library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum at a segment or component of the equation's loop, SUM_I a sum inside a loop
// over the solids whose element it does not read. The terms are the functions of
// ondrixdynvol_lists.cpp; members of one term are the same sum met in several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ONDRIXDYNVOL_LIST_MEMBERS(ROW) \
    ROW(SUM, 146226336, ComponentHoldups) \
    ROW(SUM, 145496248, NcEnthalpyOutflow) \
    ROW(SUM, 145497728, CiEnthalpyInflow) \
    ROW(SUM, 145497928, CiEnthalpyOutflow) \
    ROW(SUM, 145498288, NcEnthalpyInflow) \
    ROW(SUM, 145498848, NcEnthalpyOutflow) \
    ROW(SUM, 145499848, CiEnthalpyInflow) \
    ROW(SUM, 145500048, CiEnthalpyOutflow) \
    ROW(SUM, 145500408, NcEnthalpyInflow) \
    ROW(SUM, 145500968, NcEnthalpyOutflow) \
    ROW(SUM, 145501808, CiEnthalpyInflow) \
    ROW(SUM, 145502008, CiEnthalpyOutflow) \
    ROW(SUM, 145502368, NcEnthalpyInflow) \
    ROW(SUM, 146239104, TrueComponentHoldups) \
    ROW(SUM, 146239584, CiEnthalpies) \
    ROW(SUM, 146239808, NcEnthalpies) \
    ROW(SUM, 146240416, CiEnthalpies) \
    ROW(SUM, 146240640, NcEnthalpies) \
    ROW(SUM, 146240864, TrueComponentHoldups) \
    ROW(SUM, 146241600, CiEnthalpies) \
    ROW(SUM, 146241824, NcEnthalpies) \
    ROW(SUM, 146242688, CiEnthalpies) \
    ROW(SUM, 146242912, NcEnthalpies) \
    ROW(SUM, 146244800, CiEnthalpies) \
    ROW(SUM, 146245024, NcEnthalpies) \
    ROW(SUM, 146246016, CiEnthalpies) \
    ROW(SUM, 146246240, NcEnthalpies) \
    ROW(SUM, 146248960, TrueComponentHoldups) \
    ROW(SUM, 146249440, CiEnthalpies) \
    ROW(SUM, 146249664, NcEnthalpies) \
    ROW(SUM, 146250400, CiEnthalpies) \
    ROW(SUM, 146250624, NcEnthalpies) \
    ROW(SUM, 146250848, TrueComponentHoldups) \
    ROW(SUM, 146251584, CiEnthalpies) \
    ROW(SUM, 146251808, NcEnthalpies) \
    ROW(SUM, 146252800, CiEnthalpies) \
    ROW(SUM, 146253024, NcEnthalpies) \
    ROW(SUM, 146256256, CiEnthalpies) \
    ROW(SUM, 146256480, NcEnthalpies) \
    ROW(SUM, 146257600, CiEnthalpies) \
    ROW(SUM, 146257824, NcEnthalpies) \
    ROW(SUM, 146518248, SiteZerothMoments) \
    ROW(SUM_S, 146518568, SiteSegmentFlows) \
    ROW(SUM, 146518888, SiteSecondMoments) \
    ROW(SUM_I, 146652056, CiMassOutflow) \
    ROW(SUM_I, 146652736, CiMolarWeights) \
    ROW(SUM_I, 146653536, CiMassOutflow) \
    ROW(SUM_I, 146654216, CiMolarWeights) \
    ROW(SUM_I, 146655016, CiMassOutflow) \
    ROW(SUM_I, 146655696, CiMolarWeights) \
    ROW(SUM_S, 146530952, SulfurAnalysis) \
    ROW(SUM, 146533928, NcHoldups) \
    ROW(SUM_I, 146536520, NcOutflows) \
    ROW(SUM_I, 146537384, NcOutflows) \
    ROW(SUM_I, 146538248, NcOutflows) \
    ROW(SUM, 146544168, CiHoldups)
