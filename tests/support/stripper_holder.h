// A stand-in for the side stripper that holds one petroleum-column stage "STAGE": the column's
// reverse-flow flag "REVERSEFLOW", which the stage's external reference binds to.
#pragma once

#include "models/column/stagezuk.h"

namespace kt {

class StripperHolder : public EQL_GENERICMODEL {
public:
    explicit StripperHolder(bool reverseFlow) : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        REVERSEFLOW.AddProperty(this, "REVERSEFLOW", "Allow reverse flow in column", EQL_Direction_None, false);
        REVERSEFLOW.SetDefault(ZQValue(reverseFlow));
        STAGE.AddProperty(this, "STAGE", nullptr, EQL_Direction_None, false);
    }
    EQL_LOGICALPARAMETER REVERSEFLOW{true};
    EQL_STAGEZUK STAGE{true};
};

}  // namespace kt
