// The list helpers of the free-radical global structure (frglobal_lists.h): the terms, then one
// line per member.
#include "models/polymer/frglobal_lists.h"

#include "models/polymer/frglobal.h"
#include "models/polymer/parts/component_categories.h"

using kestrel::polymer::NamesAt;
using kestrel::polymer::TextsOver;

namespace {

using Structure = EQL_FRGLOBAL;

EQL_SetValue& Initiators(Structure& m) { return NamesAt<&Structure::NINI, &Structure::INITIATOR>(m); }
EQL_SetValue& Agents(Structure& m) { return NamesAt<&Structure::NAG, &Structure::AGENT>(m); }
EQL_SetValue& Inhibitors(Structure& m) { return NamesAt<&Structure::NINH, &Structure::INHIBITOR>(m); }
EQL_SetValue& CoInitiators(Structure& m) { return NamesAt<&Structure::NCINI, &Structure::COINITIATOR>(m); }
EQL_SetValue& Monomers(Structure& m) { return NamesAt<&Structure::NMON, &Structure::MONOMER>(m); }
EQL_SetValue& Catalysts(Structure& m) { return NamesAt<&Structure::NCAT, &Structure::CATALYST>(m); }
EQL_SetValue& Solvents(Structure& m) { return NamesAt<&Structure::NSOL, &Structure::SOLVENT>(m); }
EQL_SetValue& SpecialMonomers(Structure& m) { return NamesAt<&Structure::N_SI, &Structure::MONSI>(m); }

// The codes of the reaction types switched on, and the empty text while any type is off.
EQL_SetValue& SwitchedOnCodes(Structure& m) {
    static EQL_StrSetValue result(nullptr);
    return TextsOver(result, m.ALLREACTIONS, m.RXNARRAY);
}

// The gel-effect categories switched on, and the empty text while any category is off.
EQL_SetValue& SwitchedOnGelCategories(Structure& m) {
    static EQL_StrSetValue result(nullptr);
    return TextsOver(result, m.ALLGELSET, m.GELARRAY);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRGLOBAL
EQL_FRGLOBAL_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
