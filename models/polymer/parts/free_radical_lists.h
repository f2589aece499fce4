// The list helpers that both free-radical global structures (frglobal_lists.cpp, frglobal2_lists.cpp)
// make alike, each class its own: the union of the names at positions 1 to the count of each
// category's name array, of the codes that "RXNARRAY" holds over "ALLREACTIONS" and of the names that
// "GELARRAY" holds over "ALLGELSET". Each result is one function-local set per helper and class.
#pragma once

#include "models/polymer/parts/component_categories.h"

namespace kestrel::polymer {

template <class S>
struct SchemeLists {
    static EQL_SetValue& Initiators(S& m) { return NamesAt<&S::NINI, &S::INITIATOR>(m); }
    static EQL_SetValue& Agents(S& m) { return NamesAt<&S::NAG, &S::AGENT>(m); }
    static EQL_SetValue& Inhibitors(S& m) { return NamesAt<&S::NINH, &S::INHIBITOR>(m); }
    static EQL_SetValue& CoInitiators(S& m) { return NamesAt<&S::NCINI, &S::COINITIATOR>(m); }
    static EQL_SetValue& Monomers(S& m) { return NamesAt<&S::NMON, &S::MONOMER>(m); }
    static EQL_SetValue& Catalysts(S& m) { return NamesAt<&S::NCAT, &S::CATALYST>(m); }
    static EQL_SetValue& Solvents(S& m) { return NamesAt<&S::NSOL, &S::SOLVENT>(m); }
    static EQL_SetValue& SpecialMonomers(S& m) { return NamesAt<&S::N_SI, &S::MONSI>(m); }
    // The codes of the reaction types switched on, and the empty text while any type is off.
    static EQL_SetValue& SwitchedOnCodes(S& m) {
        static EQL_StrSetValue result(nullptr);
        return TextsOver(result, m.ALLREACTIONS, m.RXNARRAY);
    }
    // The gel-effect categories switched on, and the empty text while any category is off.
    static EQL_SetValue& SwitchedOnGelCategories(S& m) {
        static EQL_StrSetValue result(nullptr);
        return TextsOver(result, m.ALLGELSET, m.GELARRAY);
    }
};

}  // namespace kestrel::polymer
