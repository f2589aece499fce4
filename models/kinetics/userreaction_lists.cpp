// The list helpers of the user-routine kinetics, at the reaction j that the iterator stands on.
#include "frame/model/list_walk.h"
#include "models/kinetics/userreaction.h"

namespace lists = kestrel::lists;

double EQL_USERREACTION::Sigma145550296(EQL_IntegerSetIter&) {
    return lists::Sum(*ComponentList(), [&](const char* c) -> auto& { return RATE(c); });
}

double EQL_USERREACTION::Sigma145458608(EQL_IntegerSetIter& j) {
    return lists::Sum(*ComponentList(), [&](const char* c) { return COEF(c, j.Integer()).Real() * HV(c).Real(); });
}

double EQL_USERREACTION::Sigma145459208(EQL_IntegerSetIter& j) {
    return lists::Sum(*ComponentList(), [&](const char* c) { return COEF(c, j.Integer()).Real() * HL(c).Real(); });
}

double EQL_USERREACTION::Sigma145459848() {
    return lists::Sum(REACTIONS, [&](int j) { return QH(j).Real() * RATEU(j).Real(); });
}
