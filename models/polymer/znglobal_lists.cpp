// The list helpers of the Ziegler-Natta global structure (znglobal_lists.h): the terms, then one
// line per member.
#include "models/polymer/znglobal_lists.h"

#include "models/polymer/parts/component_categories.h"
#include "models/polymer/znglobal.h"

using kestrel::polymer::NamesAt;

namespace {

using Structure = EQL_ZNGLOBAL;

EQL_SetValue& Catalysts(Structure& m) { return NamesAt<&Structure::NCAT, &Structure::CATALYST>(m); }
EQL_SetValue& CoCatalysts(Structure& m) { return NamesAt<&Structure::NCOCAT, &Structure::COCATALYST>(m); }
EQL_SetValue& Monomers(Structure& m) { return NamesAt<&Structure::NMON, &Structure::MONOMER>(m); }
EQL_SetValue& Hydrogens(Structure& m) { return NamesAt<&Structure::NH2, &Structure::HYDROGEN>(m); }
EQL_SetValue& Poisons(Structure& m) { return NamesAt<&Structure::NPOI, &Structure::POISON>(m); }
EQL_SetValue& PreCatalysts(Structure& m) { return NamesAt<&Structure::NPRECAT, &Structure::PRECATALYST>(m); }
EQL_SetValue& Solvents(Structure& m) { return NamesAt<&Structure::NSOL, &Structure::SOLVENT>(m); }
EQL_SetValue& Agents(Structure& m) { return NamesAt<&Structure::NAG, &Structure::AGENT>(m); }
EQL_SetValue& Donors(Structure& m) { return NamesAt<&Structure::NDONOR, &Structure::DONOR>(m); }
EQL_SetValue& Byproducts(Structure& m) { return NamesAt<&Structure::NBYP, &Structure::BYPRODUCT>(m); }

// The texts of "RXNARRAY" over "ALLZNREACTIONS", in the set's order: the codes of the reaction types
// switched on, and the empty text while any type is off.
EQL_SetValue& SwitchedOnCodes(Structure& m) {
    static EQL_StrSetValue result(nullptr);
    return kestrel::polymer::TextsOver(result, m.ALLZNREACTIONS, m.RXNARRAY);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_ZNGLOBAL
EQL_ZNGLOBAL_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
