// Host procedure services: the base of procedure bindings. The binding template and the routine
// registry build on it.
#pragma once

#include "eqxexp/model.h"

class EQX_API EQL_ProcedureType : public EQL_Containable {
public:
    EQL_ProcedureType();
    ~EQL_ProcedureType() override;
};
