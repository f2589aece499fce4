// Whether a model works on true components: the component list answers its option "TRUE-COMP"
// with "Yes" (copied into the model's "SSIMAPP") and names an electrolyte chemistry in its option
// "CHEMISTRY" (copied into "GLOBALCHEM"; "<none>" names none). Each model adds which of its phase
// sets can use it.
#pragma once

#include <string>

#include "frame/expr/sets.h"
#include "frame/frame.h"
#include "frame/model/protocol.h"

namespace kestrel {

inline bool NamesTrueComponentChemistry(EQL_STRINGPARAMETER& approach, EQL_STRINGSET& chemistry) {
    if (ZQValue::CompareCI("Yes", approach.String()) != 0) return false;
    const ZQValue& named = chemistry.Contents();
    return named != EQL_StrSetValue("<none>\"") && named != EQL_SetValue();
}

// The statements of the chemistry's reading.
struct TrueComponentStatements {
    int GLOBALCHEM;
    int SIMAPP;
    int CHEMID;
    int CHEMISTRYNAME;
    int SSIMAPP;
    int trueComponents;      // "TRUECOMPS" "Yes"
    int apparentComponents;  // "TRUECOMPS" "No"
    int startApparent = 0;   // "TRUECOMPS" "No" once the options are read, before the chemistry is named; 0: none
};

// The chemistry of the component list: "GLOBALCHEM" and "SIMAPP" from the list's options "CHEMISTRY"
// and "TRUE-COMP", "CHEMID" and "CHEMISTRYNAME" naming the chemistry's structure (the last name of
// "GLOBALCHEM" stays), "SSIMAPP" the approach; then "TRUECOMPS" is "Yes" when the list names a
// true-component chemistry and the phases `phasesAllow`, else "No".
template <class M>
void TrueComponentChoice(const Assignments& assign, M& m, bool phasesAllow, const TrueComponentStatements& n) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.GLOBALCHEM, options("CHEMISTRY").v(), n.GLOBALCHEM);
    assign(m.SIMAPP, options("TRUE-COMP").v(), n.SIMAPP);
    if (n.startApparent != 0) assign(m.TRUECOMPS, "No", n.startApparent);
    for (const char* g : expr::Each(m.GLOBALCHEM)) assign(m.CHEMID, (std::string("Chemistry.") + g).c_str(), n.CHEMID);
    assign(m.CHEMISTRYNAME, m.CHEMID.String(), n.CHEMISTRYNAME);
    for (const char* a : expr::Each(m.SIMAPP)) assign(m.SSIMAPP, a, n.SSIMAPP);
    if (NamesTrueComponentChemistry(m.SSIMAPP, m.GLOBALCHEM) && phasesAllow)
        assign(m.TRUECOMPS, "Yes", n.trueComponents);
    else
        assign(m.TRUECOMPS, "No", n.apparentComponents);
}

}  // namespace kestrel
