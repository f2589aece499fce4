// Whether a model works on true components: the component list answers its option "TRUE-COMP"
// with "Yes" (copied into the model's "SSIMAPP") and names an electrolyte chemistry in its option
// "CHEMISTRY" (copied into "GLOBALCHEM"; "<none>" names none). Each model adds which of its phase
// sets can use it.
#pragma once

#include <string>

#include "frame/expr/sets.h"
#include "frame/frame.h"

namespace kestrel {

inline bool NamesTrueComponentChemistry(EQL_STRINGPARAMETER& approach, EQL_STRINGSET& chemistry) {
    if (ZQValue::CompareCI("Yes", approach.String()) != 0) return false;
    const ZQValue& named = chemistry.Contents();
    return named != EQL_StrSetValue("<none>\"") && named != EQL_SetValue();
}

// The statements that read a model's chemistry from its component list's options.
struct ChemistryStatements {
    int chemistry;  // "GLOBALCHEM" from the option "CHEMISTRY"
    int approach;   // "SIMAPP" from the option "TRUE-COMP"
    int id;         // "CHEMID": "Chemistry." and each chemistry named, the last one staying
    int structure;  // "CHEMISTRYNAME" naming the structure "CHEMID" names
    int answer;     // "SSIMAPP": each approach named, the last one staying
};

// The chemistry of the component list of a model `m` with the members "GLOBALCHEM", "SIMAPP",
// "CHEMID", "CHEMISTRYNAME" and "SSIMAPP". An empty option leaves "CHEMID" or "SSIMAPP" as they were.
template <class Assign, class M>
void ReadChemistry(const Assign& assign, M& m, const ChemistryStatements& n) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.GLOBALCHEM, options("CHEMISTRY").v(), n.chemistry);
    assign(m.SIMAPP, options("TRUE-COMP").v(), n.approach);
    for (const char* g : expr::Each(m.GLOBALCHEM)) assign(m.CHEMID, (std::string("Chemistry.") + g).c_str(), n.id);
    assign(m.CHEMISTRYNAME, m.CHEMID.String(), n.structure);
    for (const char* a : expr::Each(m.SIMAPP)) assign(m.SSIMAPP, a, n.answer);
}

}  // namespace kestrel
