// The list helpers of generated code: the value of one list expression of a model (a sum, product,
// maximum or minimum of a term over a set, or the union of sets over a set), computed from the
// current values of its members. The host computes the lists of the equations from their programs;
// a helper serves a model's own assignments and build-time tests, or a host or stored model that
// calls it by name. A type declares and defines its helpers from a table (list_members.h), each
// helper's term one walk below, naming its set and its term:
//
//     double TankFractions(EQL_REACTORBASE& m) {
//         return kestrel::lists::Sum(*m.ComponentList(), [&](const char* c) -> auto& { return m.ZTANK(c); });
//     }
//
// The set is anything expr::Each walks: a string or integer set, a component list, a multiport's
// connections or a range. The term is called with each element's handle, which converts to the
// element's name or number and whose Iter() hands the element on to another helper; it returns a
// real or a member, whose current value is read.
//
// The position argument n of products, maxima and minima:
//   Product             n = -1 multiplies every element; n >= 0 leaves out the element at
//                       position n (counting from 0).
//   Maximum, Minimum    n = -1 gives the extreme of the values; n >= 0 gives 1.0 when the value at
//                       position n equals v, else 0.0, and the start value when the set has no
//                       position n (as for any n below -1).
// Start values: a sum 0, a product 1, a maximum the negated largest double, a minimum the largest
// double; an empty set gives the start value.
#pragma once

#include <limits>
#include <utility>

#include "frame/expr/sets.h"
#include "frame/helpers/helpers.h"

namespace kestrel::lists {

// The current value of a term.
inline double CurrentValue(double value) { return value; }
inline double CurrentValue(const EQL_VarParamProp& member) { return member.v().Real(); }

// What a position n >= 0 selects.
enum class AtPosition {
    Nothing,    // a sum takes no position
    LeaveOut,   // the element at n is left out
    Indicator,  // 1.0 when the element at n has the value v, else 0.0
};

// One kind of list: its start value, how a value joins the value so far, and its position rule.
struct SumRule {
    static constexpr double kStart = 0.0;
    static constexpr AtPosition kPosition = AtPosition::Nothing;
    static double Join(double so_far, double x) { return so_far + x; }
};
struct ProductRule {
    static constexpr double kStart = 1.0;
    static constexpr AtPosition kPosition = AtPosition::LeaveOut;
    static double Join(double so_far, double x) { return so_far * x; }
};
// The steps of the frame's Max and Min: a tie keeps the value so far, a value that is not a number wins.
struct MaximumRule {
    static constexpr double kStart = -std::numeric_limits<double>::max();
    static constexpr AtPosition kPosition = AtPosition::Indicator;
    static double Join(double so_far, double x) { return ::Max(so_far, x); }
};
struct MinimumRule {
    static constexpr double kStart = std::numeric_limits<double>::max();
    static constexpr AtPosition kPosition = AtPosition::Indicator;
    static double Join(double so_far, double x) { return ::Min(so_far, x); }
};

// The walk every helper runs: the elements of `set` in order, each term read once at most.
template <class Rule, class Source, class Term>
double Walk(Source&& set, Term&& term, int n = -1, double v = 0.0) {
    double value = Rule::kStart;
    int position = 0;
    for (auto element : expr::Each(std::forward<Source>(set))) {
        const bool atN = position++ == n;
        if constexpr (Rule::kPosition == AtPosition::Indicator) {
            if (atN) return CurrentValue(term(element)) == v ? 1.0 : 0.0;
            if (n != -1) continue;  // a position was asked for: the extreme is not
        } else if constexpr (Rule::kPosition == AtPosition::LeaveOut) {
            if (atN) continue;
        }
        value = Rule::Join(value, CurrentValue(term(element)));
    }
    return value;
}

template <class Source, class Term>
double Sum(Source&& set, Term&& term) {
    return Walk<SumRule>(std::forward<Source>(set), std::forward<Term>(term));
}
template <class Source, class Term>
double Product(Source&& set, Term&& term, int n) {
    return Walk<ProductRule>(std::forward<Source>(set), std::forward<Term>(term), n);
}
template <class Source, class Term>
double Maximum(Source&& set, Term&& term, int n, double v) {
    return Walk<MaximumRule>(std::forward<Source>(set), std::forward<Term>(term), n, v);
}
template <class Source, class Term>
double Minimum(Source&& set, Term&& term, int n, double v) {
    return Walk<MinimumRule>(std::forward<Source>(set), std::forward<Term>(term), n, v);
}

// The union of the sets the term gives for the elements of `set` (set values or set members), made
// in `result`: the helper's function-local static set value, emptied first, so that it keeps the
// kind it was made with (a string or an integer set). Returns `result`.
//
//     EQL_SetValue& EQL_X::UnionFn1() {
//         static EQL_StrSetValue value(nullptr);
//         return kestrel::lists::Union(value, REACTIONS, [&](int r) -> auto& { return PHASES(r); });
//     }
template <class Source, class Term>
EQL_SetValue& Union(EQL_SetValue& result, Source&& set, Term&& term) {
    result -= ZQValue(result);
    for (auto element : expr::Each(std::forward<Source>(set))) result += expr::Contents(term(element));
    return result;
}

}  // namespace kestrel::lists
