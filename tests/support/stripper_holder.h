// Stand-ins for an enclosing column: its reverse-flow flag "REVERSEFLOW", which an enclosed stage's
// external reference binds to, and one object inside.
#pragma once

#include "models/column/stagezuk.h"

namespace kt {

// The flag and one object of `Inner` named `name`.
template <class Inner>
class ReverseFlowHolder : public EQL_GENERICMODEL {
public:
    ReverseFlowHolder(bool reverseFlow, const char* name) : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        REVERSEFLOW.AddProperty(this, "REVERSEFLOW", "Allow reverse flow in column", EQL_Direction_None, false);
        REVERSEFLOW.SetDefault(ZQValue(reverseFlow));
        inner.AddProperty(this, name, nullptr, EQL_Direction_None, false);
    }
    EQL_LOGICALPARAMETER REVERSEFLOW{true};
    Inner inner{true};
};

// A stand-in for the side stripper that holds one petroleum-column stage "STAGE".
class StripperHolder : public ReverseFlowHolder<EQL_STAGEZUK> {
public:
    explicit StripperHolder(bool reverseFlow) : ReverseFlowHolder(reverseFlow, "STAGE") {}
};

}  // namespace kt
