// The Ziegler-Natta kinetics' site balances (groups 46 to 50).
#include "models/polymer/zieglernatta4_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::ZieglerNatta;

void kestrel::polymer::SiteBalances(Walk& w, ZieglerNatta&, EQL_ZNGLOBAL&) {
    w.Group(46);
    w.Group(47);
    w.Group(48);
    w.Group(49);
    w.Group(50);
}
