// A polymer attribute's quantities are kept divided by its scale: POLSCALES(a) times the scaled
// attribute (a segment's, a site's, a catalyst's or the polymer's value or rate of `a`, keyed by `a`
// last) is the attribute itself. A scale twice as large with every quantity of its attribute half
// as large is the same state in other units: every residual of the object stays as it was, or halves
// where the equation is written in the scaled quantity. An equation that reads another attribute's
// scale, or the quantity of another attribute, is not: it shows at a point where every operand has
// a value of its own. Every conformance row checks each of its objects that keeps scales.
#pragma once

#include "eqxexp/model.h"

namespace kt {

// The equations of `m` checked with each of its attributes in other units, every real operand of
// them given a value of its own first (a failure of the test under way for each that is not the same
// state); 0 for an object that keeps no scales.
int ExpectEachAttributeInOtherUnits(EQL_ModelType& m);

}  // namespace kt
