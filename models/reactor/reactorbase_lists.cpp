// The list helpers of the tank-reactor base.
#include "frame/model/list_walk.h"
#include "models/reactor/reactorbase.h"

namespace lists = kestrel::lists;

double EQL_REACTORBASE::Sigma149260312() {
    return lists::Sum(*ComponentList(), [&](const char* c) -> auto& { return ZTANK(c); });
}

double EQL_REACTORBASE::Sigma149284792() {
    return lists::Sum(IN_HS, [&](const char* c) -> auto& { return IN_HS(c).Q; });
}

double EQL_REACTORBASE::Max149272024(int n, double v) {
    return lists::Maximum(IN_F, [&](const char* c) -> auto& { return IN_F(c).AV; }, n, v);
}

// The phases in this order, whatever the order of "STRAVAIL".
double EQL_REACTORBASE::Max149275064(int n, double v) {
    return lists::Maximum(kestrel::expr::Strings(EQL_StrSetValue("Liquid\"Vapor\"")), [&](const char* p) -> auto& { return AV(p); }, n, v);
}
