// Each binding's template members (the argument passes, packing, the call and the derivatives) are
// compiled once, in the procedure layer's source of its family, rather than again in every model or
// test source that makes a call. After the bindings of a header:
//
//     KESTREL_BINDING_EXTERN(EQLProc_PX, nIn, nOut, nDimTotal, EQL_ProcedureType_F, compatibility)
//
// and in the source that defines them, KESTREL_BINDING_INSTANCE with the same arguments, which also
// checks that they name the binding's own base.
#pragma once

#include <type_traits>

#include "eqxexp/procedure_template.h"

#define KESTREL_BINDING_EXTERN(P, ...) extern template class EQL_ProcedureTemplate<P, __VA_ARGS__>;

#define KESTREL_BINDING_INSTANCE(P, ...) \
    static_assert(std::is_base_of_v<EQL_ProcedureTemplate<P, __VA_ARGS__>, P>, #P ": its instance names another base"); \
    template class EQL_ProcedureTemplate<P, __VA_ARGS__>;
