// List terms that the LHHW and the user-routine kinetics (lhhw_lists.cpp and userreaction_lists.cpp)
// have alike: reaction r's heat from the component enthalpies of the vapour "HV" or of the liquid
// "HL", weighted by its stoichiometric coefficients "COEF".
#pragma once

#include "frame/model/list_walk.h"

namespace kestrel::kinetics {

template <class M>
double VapourHeatOfReaction(M& m, EQL_IntegerSetIter& r) {
    return lists::Sum(*m.ComponentList(), [&](const char* c) { return m.COEF(c, r.Integer()).Real() * m.HV(c).Real(); });
}

template <class M>
double LiquidHeatOfReaction(M& m, EQL_IntegerSetIter& r) {
    return lists::Sum(*m.ComponentList(), [&](const char* c) { return m.COEF(c, r.Integer()).Real() * m.HL(c).Real(); });
}

}  // namespace kestrel::kinetics
