// The list helper of the distributed coolant (zvenna_coolant1_lists.h).
#include "models/coolant/zvenna_coolant1_lists.h"

#include "frame/expr/sets.h"
#include "models/coolant/zvenna_coolant1.h"

namespace {

// The mole fractions at node i, summed over the components.
double MoleFractionsAt(EQL_ZVENNA_COOLANT1& m, EQL_IntegerSetIter& i) {
    double sum = 0.0;
    for (const char* c : kestrel::expr::Each(*m.ComponentList())) sum += m.Z(c, i.Integer()).Real();
    return sum;
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_ZVENNA_COOLANT1
EQL_ZVENNA_COOLANT1_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
