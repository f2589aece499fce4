// Whether a model works on true components: the component list answers its option "TRUE-COMP"
// with "Yes" (copied into the model's "SSIMAPP") and names an electrolyte chemistry in its option
// "CHEMISTRY" (copied into "GLOBALCHEM"; "<none>" names none). Each model adds which of its phase
// sets can use it.
#pragma once

#include <string>

#include "frame/expr/sets.h"
#include "frame/frame.h"
#include "frame/model/protocol.h"
#include "models/common/yes_no.h"

namespace kestrel {

inline bool NamesTrueComponentChemistry(EQL_STRINGPARAMETER& approach, EQL_STRINGSET& chemistry) {
    if (ChooseYesNo(approach) != YesNo::Yes) return false;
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
// `between` runs after the two options are read and before the chemistry is named.
template <class Assign, class M, class Between>
void ReadChemistry(const Assign& assign, M& m, const ChemistryStatements& n, Between between) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.GLOBALCHEM, options("CHEMISTRY").v(), n.chemistry);
    assign(m.SIMAPP, options("TRUE-COMP").v(), n.approach);
    between();
    for (const char* g : expr::Each(m.GLOBALCHEM)) assign(m.CHEMID, (std::string("Chemistry.") + g).c_str(), n.id);
    assign(m.CHEMISTRYNAME, m.CHEMID.String(), n.structure);
    for (const char* a : expr::Each(m.SIMAPP)) assign(m.SSIMAPP, a, n.answer);
}

template <class Assign, class M>
void ReadChemistry(const Assign& assign, M& m, const ChemistryStatements& n) {
    ReadChemistry(assign, m, n, [] {});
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
    ReadChemistry(assign, m,
                  {.chemistry = n.GLOBALCHEM, .approach = n.SIMAPP, .id = n.CHEMID, .structure = n.CHEMISTRYNAME, .answer = n.SSIMAPP},
                  [&] {
                      if (n.startApparent != 0) assign(m.TRUECOMPS, "No", n.startApparent);
                  });
    if (NamesTrueComponentChemistry(m.SSIMAPP, m.GLOBALCHEM) && phasesAllow)
        assign(m.TRUECOMPS, "Yes", n.trueComponents);
    else
        assign(m.TRUECOMPS, "No", n.apparentComponents);
}

}  // namespace kestrel
