// Option types of the plug-flow coolants: the driving force of the heat flux and the source of the
// pressure profile, each with its valid list and default.
#pragma once

#include "Lathe51/Lathe51.h"

#define LATHE51_COOLANT_OPTION_TYPES(X) \
    X(EQL_TEMPDIFFMODELTYPE, "Point", "Point\"LMTD\"Approximate-LMTD\"") \
    X(EQL_PRESOPTION, "Calculated", "Calculated\"User\"")

#define LATHE51_DECLARE_OPTION(NAME, DEFAULT, VALID) \
    class LATHE51_API NAME : public EQL_STRINGPARAMETER { \
    public: \
        explicit NAME(bool init = true); \
        const EQL_Value* EQL_DefaultVALUE() const override; \
        const EQL_Value* EQL_DefaultVALID() const override; \
    };
LATHE51_COOLANT_OPTION_TYPES(LATHE51_DECLARE_OPTION)
#undef LATHE51_DECLARE_OPTION
