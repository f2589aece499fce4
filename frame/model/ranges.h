// Number properties that a model can mean only within a range: a count, a stage's number in its
// column, a width that divides. A value outside the range is refused as it is read, by a host error
// of one line naming the property's path and the value, so that no equation is built on a number
// the model cannot mean. And the integer set first..last that a count makes, empty below first.
//
//   const int n = kestrel::IntegerWithin(NSTAGE, 1, kestrel::kNoUpperBound, "the number of stages in the column");
//   // 'B1.NSTAGE' is 0, below 1: the number of stages in the column
//   kestrel::ElementsWithin(NRANGE, 0, n, "a point of the reactor, 0 to NPTS");
//   // 'B1.NRANGE' holds 9, above 3: a point of the reactor, 0 to NPTS
//   kestrel::RealNonZero(*NFR_BW, "the width of the switches at the regime borders, which divides");
//   // 'B1.NFR_BW' is 0: the width of the switches at the regime borders, which divides
//   const int k = kestrel::CountWithin(NSIDERXNS, "the number of side reactions");
//   // 'B1.NSIDERXNS' is 2147483647, above 16777216, the most elements a set of the host holds: ...
//   const int n = kestrel::CountWithin(NPTS, 1, 1, "the number of cells");  // the points 0 to NPTS
//   // 'B1.NPTS' is 16777216, above 16777215, the most elements a set of the host holds less the 1 ...
//   kestrel::IntegerEquals(NC, 2, "the number of feeds connected to IN_F");
//   // 'B1.NC' is 7, not 2: the number of feeds connected to IN_F
//   kestrel::TextWithin(LMTDSPEC, {"Countercurrent", "Cocurrent"}, "the flow scheme of the log-mean law");
//   // 'B1.LMTDSPEC' is "bogus", not one of "Countercurrent", "Cocurrent": the flow scheme of ...
#pragma once

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/frame.h"

namespace kestrel {

inline constexpr int kNoUpperBound = INT_MAX;
inline constexpr int kNoLowerBound = INT_MIN;

// The integers first to last; empty when last is below first (the host refuses a range that runs
// backwards by more than one, as a count below 1 would make).
inline EQL_IntSetValue Range(int first, int last) { return EQL_IntSetValue(first, std::max(last, first - 1)); }

// The current integer value of `p` when it lies in lo..hi; a host error otherwise, whose one line
// reads "'<path>' is <value>, below <lo>: <meaning>" (or "above <hi>").
inline int IntegerWithin(const EQL_VarParamProp& p, int lo, int hi, std::string_view meaning) {
    const int value = p.Integer();
    if (value < lo) eqx::Raise({"'", p.Path(), "' is ", eqx::NumberText(value), ", below ", eqx::NumberText(lo), ": ", meaning});
    if (value > hi) eqx::Raise({"'", p.Path(), "' is ", eqx::NumberText(value), ", above ", eqx::NumberText(hi), ": ", meaning});
    return value;
}

// The current value of the count `p`, at least `lo`, whose set holds the count's elements and
// `beside` more (the points 0 to NPTS hold one beside the count, 1..count none): no more than a set of
// the host holds; a host error otherwise, whose one line names the property and its value as
// IntegerWithin's does, and the most the count can be.
inline int CountWithin(const EQL_VarParamProp& p, int lo, int beside, std::string_view meaning) {
    const int value = IntegerWithin(p, lo, kNoUpperBound, meaning);
    const long long most = eqx::kMaxSetElements - beside;
    if (value <= most) return value;
    if (beside == 0)
        eqx::Raise({"'", p.Path(), "' is ", eqx::NumberText(value), ", above ", eqx::NumberText(most),
                    ", the most elements a set of the host holds: ", meaning});
    eqx::Raise({"'", p.Path(), "' is ", eqx::NumberText(value), ", above ", eqx::NumberText(most),
                ", the most elements a set of the host holds less the ", eqx::NumberText(beside), " its set holds beside them: ", meaning});
}

// The current value of the count `p`, which makes the integer set 1..count: `lo` (0 unless given) or
// more, and no more than a set of the host holds, as CountWithin above.
inline int CountWithin(const EQL_VarParamProp& p, int lo, std::string_view meaning) { return CountWithin(p, lo, 0, meaning); }
inline int CountWithin(const EQL_VarParamProp& p, std::string_view meaning) { return CountWithin(p, 0, 0, meaning); }

// The current integer value of `p` when it is `expected` (a count that must agree with the list it
// counts); a host error otherwise, whose one line reads "'<path>' is <value>, not <expected>: <meaning>".
inline int IntegerEquals(const EQL_VarParamProp& p, int expected, std::string_view meaning) {
    const int value = p.Integer();
    if (value != expected) eqx::Raise({"'", p.Path(), "' is ", eqx::NumberText(value), ", not ", eqx::NumberText(expected), ": ", meaning});
    return value;
}

// The current text of `p` when it is one of `texts`, compared without regard to case; a host error
// otherwise, whose one line reads "'<path>' is \"<text>\", not one of \"A\", \"B\": <meaning>".
inline const char* TextWithin(const EQL_VarParamProp& p, std::initializer_list<const char*> texts, std::string_view meaning) {
    const char* value = p.String() != nullptr ? p.String() : "";
    for (const char* text : texts)
        if (ZQValue::CompareCI(text, value) == 0) return value;
    std::string listed;
    for (const char* text : texts) listed.append(listed.empty() ? "\"" : ", \"").append(text).append("\"");
    eqx::Raise({"'", p.Path(), "' is \"", value, "\", not one of ", listed, ": ", meaning});
}

// The elements of the integer set `s`, each of which lies in lo..hi (the indices a count makes, when
// the set was given by other means than from the count); a host error for the first that does not,
// whose one line reads "'<path>' holds <element>, below <lo>: <meaning>" (or "above <hi>").
inline void ElementsWithin(EQL_Set& s, int lo, int hi, std::string_view meaning) {
    for (const int element : s.Contents().Integers()) {
        if (element < lo) eqx::Raise({"'", s.Path(), "' holds ", eqx::NumberText(element), ", below ", eqx::NumberText(lo), ": ", meaning});
        if (element > hi) eqx::Raise({"'", s.Path(), "' holds ", eqx::NumberText(element), ", above ", eqx::NumberText(hi), ": ", meaning});
    }
}

// The current real value of `p` when it is not zero (a value that divides); a host error otherwise,
// whose one line reads "'<path>' is 0: <meaning>".
inline double RealNonZero(const EQL_VarParamProp& p, std::string_view meaning) {
    const double value = p.Real();
    if (value == 0.0) eqx::Raise({"'", p.Path(), "' is 0: ", meaning});
    return value;
}

}  // namespace kestrel
