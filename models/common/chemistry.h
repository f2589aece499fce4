// Whether a model works on true components: the component list answers its option "TRUE-COMP"
// with "Yes" (copied into the model's "SSIMAPP") and names an electrolyte chemistry in its option
// "CHEMISTRY" (copied into "GLOBALCHEM"; "<none>" names none). Each model adds which of its phase
// sets can use it.
#pragma once

#include "frame/frame.h"

namespace kestrel {

inline bool NamesTrueComponentChemistry(EQL_STRINGPARAMETER& approach, EQL_STRINGSET& chemistry) {
    if (ZQValue::CompareCI("Yes", approach.String()) != 0) return false;
    const ZQValue& named = chemistry.Contents();
    return named != EQL_StrSetValue("<none>\"") && named != EQL_SetValue();
}

}  // namespace kestrel
