// The conformance check of an object's two equation passes: what the counting pass announced must
// be what the emission pass produced.
#pragma once

#include <string>
#include <vector>

#include "eqxexp/equations.h"

namespace eqx {

// What the passes returned and what the class stored. Fields left at -1 are not checked.
struct EQX_API PassResults {
    int counted = 0;         // SetUpEquations' result
    int emitted = 0;         // JacPattern's result
    int firstIndex = 0;      // the index the object's first equation takes (0 below the host's bases)
    int baseResult = -1;     // the base class's JacPattern result ...
    int localEqnCount = -1;  // ... and the class's stored local equation count: emitted = base + local
    int localNzCount = -1;   // the class's stored pattern entry count ...
    int baseNzCount = 0;     // ... and the entries its bases wrote: together all entries written
};

// Runs the counting pass and then the emission pass on one object, as the flowsheet does (the
// pattern capacity is what the counting announced), and notes the results in its recording. A
// negative count ends after the counting.
EQX_API PassResults RunPasses(EQL_ModelType& model);

// The results noted in the object's recording by the flowsheet or RunPasses.
EQX_API PassResults RecordedResults(const EQL_ModelType& model);

// Checks, after both passes:
// - the equation count equals the index JacPattern returned, and the count given to
//   SetLocalEqnCount equals SetUpEquations' result;
// - every equation was announced in the counting pass with the same group, at the same place
//   relative to the AddConditional calls, and the AddNonZero calls that followed it are the
//   variable and loop-index operands of its residual (conditions excluded) in order; a procedure
//   call is one SetGroupLimits without AddNonZero, its incidences go to the model's m_nNonZeros,
//   which must equal the incidence terms the calls emitted;
// - indices run on from firstIndex without gap; both branches of a conditional start at its saved
//   index and use the same indices; every token carries its equation's index and a condition's
//   tokens the index of the last THEN equation; depths count the enclosing conditionals;
// - every program and condition parses completely;
// - the pattern took no entry beyond the capacity the counting announced, and the stored counts
//   agree with the results (fields given).
// Returns one readable message per finding; empty when the object conforms.
EQX_API std::vector<std::string> CheckConformance(const EQL_ModelType& model, const PassResults& results);
// The same with the results noted in the recording.
EQX_API std::vector<std::string> CheckConformance(const EQL_ModelType& model);
EQX_API std::vector<std::string> CheckConformance(const EquationSet& set, const PassResults& results);

}  // namespace eqx
