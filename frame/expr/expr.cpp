/*
 * Makes loop ranges from string and integer set values, raising an error on a value of another
 * type, and handles the failure paths of procedure bindings.
 */
#include "frame/expr/walk.h"

namespace kestrel::expr {

StringRange Strings(const ZQValue& set) {
    if (set.ValueType() != ZQValue::VT_StringSet) eqx::Raise({"a loop over strings given ", set.ToText(), ", which is not a string set"});
    return StringRange(EQL_StringSetIter(set));
}

IntegerRange Integers(const ZQValue& set) {
    if (set.ValueType() != ZQValue::VT_IntegerSet)
        eqx::Raise({"a loop over integers given ", set.ToText(), ", which is not an integer set"});
    return IntegerRange(EQL_IntegerSetIter(set));
}

void NoBindingMemory(EQL_ModelTypeEx& model, const char* name) {
    eqx::Raise({"'", model.Path(), "': the procedure binding of ", name ? name : "(unnamed)", " could not be made: out of memory"});
}

void DiscardBinding(EQL_Containable* binding) noexcept {
    try {
        // At a count above zero one reference is given up; at zero there is none to release, so
        // the object is deleted directly.
        if (binding->RefCount() > 0) {
            binding->Release();
        } else {
            delete binding;
        }
    } catch (...) {
        // Already failing; the first error is the one reported.
    }
}

}  // namespace kestrel::expr
