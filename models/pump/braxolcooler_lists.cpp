// The list helpers of the cooler (braxolcooler_lists.h): the terms, then one line per member.
#include "models/pump/braxolcooler_lists.h"

#include "frame/model/list_walk.h"
#include "models/pump/braxolcooler.h"

namespace {

using Cooler = EQL_BRAXOLCOOLER;
namespace lists = kestrel::lists;

double Generation(Cooler& m) { return lists::Sum(*m.ComponentList(), m.GEN); }

double LargestFeedFraction(Cooler& m, int n, double v) {
    return lists::Maximum(
        m.IN_F, [&](const char* c) -> auto& { return m.IN_F(c).FRAC; }, n, v);
}

double HeatIn(Cooler& m) {
    return lists::Sum(
        m.IN_HS, [&](const char* c) -> auto& { return m.IN_HS(c).Q; });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_BRAXOLCOOLER
EQL_BRAXOLCOOLER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
