// The option types of the plug-flow coolants (Lathe51/coolant_options.h).
#include "Lathe51/coolant_options.h"

// The default and the valid set are function-local statics, built on the first call and shared by
// all instances of one option type, so the returned addresses stay good until the program shuts
// down.
#define LATHE51_DEFINE_OPTION(NAME, DEFAULT, VALID) \
    NAME::NAME(bool init) : EQL_STRINGPARAMETER(false) { \
        if (init) InitializeSystemAttributes(); \
    } \
    const EQL_Value* NAME::EQL_DefaultVALUE() const { \
        static const EQL_Value value(DEFAULT, 0); \
        return &value; \
    } \
    const EQL_Value* NAME::EQL_DefaultVALID() const { \
        static const EQL_StrSetValue set(VALID); \
        static const EQL_Value value(set, 0); \
        return &value; \
    }
LATHE51_COOLANT_OPTION_TYPES(LATHE51_DEFINE_OPTION)
#undef LATHE51_DEFINE_OPTION
