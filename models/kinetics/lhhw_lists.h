// The LHHW submodel's list helpers: the sums behind the scales of the assignment pass ("DRVSCALE"
// from the sum of "DR_EXP1", "ADSSCALE" from the scaled adsorption sum), which calls the two by name,
// and the lists of its equations, at the reaction r, the term n and the component c that the
// iterators stand on, from current values. A host or a stored model may call any of them by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum at component c, SUM_I a sum at reaction r, PROD_I a product over the
// components at reaction r and PROD_II one at reaction r and term n, each leaving out the component
// at the position it is given (-1 none). The terms are the functions of lhhw_lists.cpp and
// parts/rate_lists.h.
#pragma once

#include "frame/model/list_members.h"

#define EQL_LHHW_LIST_MEMBERS(ROW) \
    ROW(SUM_I, 127492192, DrivingForceExponents) \
    ROW(PROD_II, 127495512, ScaledAdsorptionFactor) \
    ROW(SUM_I, 127495592, ScaledAdsorption) \
    ROW(PROD_II, 144600576, AdsorptionConcentrations) \
    ROW(SUM_I, 144600296, Adsorption) \
    ROW(PROD_I, 144602976, ReverseDrivingConcentrations) \
    ROW(PROD_I, 144603976, ForwardDrivingConcentrations) \
    ROW(SUM_S, 145453568, ComponentRate) \
    ROW(SUM_I, 145454168, VapourHeatOfReaction) \
    ROW(SUM_I, 145454768, LiquidHeatOfReaction) \
    ROW(SUM, 145455408, Duty)
