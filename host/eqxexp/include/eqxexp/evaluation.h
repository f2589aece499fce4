// Residuals of recorded equations at the current values.
//
// Operands are read from the objects the tokens name: a variable or parameter by its value kind
// (real, integer, logical as 1 or 0, string, set), a time derivative or partial derivative like any
// variable (its value is whatever the caller set), a loop index by the value it had when emitted,
// constants as given. Strings compare with EOp_Equal / EOp_NotEqual only, without regard to case,
// the way option values are compared everywhere else; sets compare as sets. Comparisons and the
// logical operators give 1 or 0; a number is true when it is not zero.
//
// Lists: sigma of no items is 0, product 1; maxlist of no items is -1.7976931348623157e308 and
// minlist +1.7976931348623157e308 (the start values of the library's own list helpers), so a
// minimum over no feeds never wins against a real value. max/min and the list extremes take the
// second value when the comparison is unordered, as the library's Max/Min helpers do.
//
// Time: EOp_Time is the context's time. EOp_Delay(a, d) is a evaluated at the time now minus d,
// d being evaluated first: inside a, time reads the shifted time and each variable its value at
// that time from the context's history, interpolated linearly between recorded samples and
// between the last sample and the current value at the present time. Before the first sample a
// variable holds its first sample's value; a variable without history has always had its current
// value. Delays nest (the inner shift adds to the outer).
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "eqxexp/equations.h"

namespace eqx {

class EQX_API EvalContext {
public:
    // The present simulation time.
    double time = 0.0;
    // Records that `var` had `value` at time `t` (any order; a later sample at the same time
    // replaces the earlier one).
    void Record(const EQL_VarParam& var, double t, double value);
    void Clear() { history_.clear(); }
    // The real value of `var` at time `t`, by the rules above.
    double ValueAt(const EQL_VarParam& var, double t) const;

private:
    std::map<const EQL_VarParam*, std::vector<std::pair<double, double>>> history_;
};

// The residual of one active equation.
struct EQX_API ResidualValue {
    int index = 0;     // the equation index
    int equation = 0;  // position in EquationSet::Equations()
    double value = 0.0;
};

// The residuals of the equations in force: the top level in order, choosing the branch of each
// conditional by its condition. Procedure equations give their object's Residual(). A program that
// does not parse, or an operand of the wrong kind, is a host error naming object and equation.
EQX_API std::vector<ResidualValue> Residuals(const EquationSet& set, const EvalContext& context = EvalContext());

// The positions in EquationSet::Equations() of the equations in force, in the order Residuals gives
// them; only the conditions are evaluated.
EQX_API std::vector<int> InForce(const EquationSet& set, const EvalContext& context = EvalContext());

// The residual of one equation, whichever branch holds it.
EQX_API double Residual(const EquationSet& set, int equation, const EvalContext& context = EvalContext());

// The values of the lists of one equation's program that stand inside no other list (sigma,
// product, maxlist, minlist), in program order: what a model's list helper of each computes.
EQX_API std::vector<double> ListValues(const EquationSet& set, int equation, const EvalContext& context = EvalContext());

// Whether the condition of conditional `conditional` holds.
EQX_API bool ConditionHolds(const EquationSet& set, int conditional, const EvalContext& context = EvalContext());

}  // namespace eqx
