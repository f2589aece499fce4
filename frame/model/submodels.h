// Conditional sub-models: an array of sub-models over an internal index set that the assignments
// fill with 1 when the options select the sub-model, and leave empty otherwise.
#pragma once

#include "frame/frame.h"
#include "frame/helpers/helpers.h"

namespace kestrel {

// Describes the statements on element 1 of a conditional sub-model array when its index set holds
// 1: not at all otherwise, so that no statement reaches an element the configuration lacks.
template <class Array, class Describe>
void WithElement1(Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    if (In(1, set.Contents())) describe(array(1));
}

// The same when the options (as the equations read them) also select the sub-model: an option
// changed since the assignments made the element reaches no missing element, and an element the
// assignments left behind is not described.
template <class Array, class Describe>
void WithElement1(Array& array, EQL_INTEGERSET& set, bool selected, Describe&& describe) {
    if (selected) WithElement1(array, set, describe);
}

// Element (1, key) of a conditional sub-model array over the index set and a second key (a feed's
// flash, say), when the index set holds 1.
template <class Array, class Key, class Describe>
void WithElement1At(Array& array, EQL_INTEGERSET& set, const Key& key, Describe&& describe) {
    if (In(1, set.Contents())) describe(array(1, key));
}

}  // namespace kestrel
