// Helpers of generated code: the operators of the expressions that a model evaluates itself while it
// is being built (tests that choose equations, sizes and counts of assignments, the steps of list
// minima, maxima and products). They keep no state, allocate nothing and report nothing.
//
// Their rules for ties, values that are not a number, signed zero, rounding and integer conversion
// are fixed here; the standard library's max, min and round follow other rules.
#pragma once

#include <climits>
#include <cmath>

#include "eqxexp/values.h"

namespace kestrel::detail {
// Truncation toward zero; a value outside the range of int gives the nearest bound, and a value that
// is not a number gives 0.
inline int Truncate(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483648.0) return INT_MAX;
    if (x <= -2147483649.0) return INT_MIN;
    return static_cast<int>(x);
}

// The C library's reading of a decimal integer: optional leading white space and sign, then digits up
// to the first other character; 0 when there are none. A value beyond the range of int gives the
// nearest bound; a missing text gives 0.
inline int ReadInteger(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > 2147483648LL) value = 2147483648LL;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
}  // namespace kestrel::detail

// Set membership, element first: nonzero when the set holds the element (the host compares).
inline int In(const char* element, const ZQValue& set) { return set >= element; }
inline int In(int element, const ZQValue& set) { return set >= element; }

// The number of elements of a set value.
inline int Size(const ZQValue& set) { return set.SetSize(); }

// The integer held by a value that may be a set, a string or an integer. A non-empty set gives its
// first element: read as text when its kind has the bit 1 or 4, else as an integer. Otherwise one
// string gives its text read as an integer, one integer itself, and any other kind 0.
inline int IntegerOf(const ZQValue& value) {
    if ((value.ValueType() & 8) != 0 && value.SetSize() > 0) {
        if ((value.ValueType() & 5) != 0) return kestrel::detail::ReadInteger(value.String(0));
        return value.Integer(0);
    }
    if (value.ValueType() == 5) return kestrel::detail::ReadInteger(value.String());
    if (value.ValueType() == 2) return value.Integer();
    return 0;
}

// A text read as an integer, as the C library's atoi reads it ("13.2" gives 13, "  42x" 42).
inline int IntegerOf(const char* text) { return kestrel::detail::ReadInteger(text); }

// Truncation toward zero (2.9 gives 2, -2.9 gives -2).
inline int IntegerOf(double x) { return kestrel::detail::Truncate(x); }

// Rounding half away from zero: 0.5 is added to a value that is not negative, and subtracted from any
// other (a negative value, or one that is not a number), then the sum is truncated.
inline int Round(double x) { return kestrel::detail::Truncate(x >= 0 ? x + 0.5 : x - 0.5); }

// The first operand when it is greater than or equal to the second, else the second.
inline int Max(int a, int b) { return a >= b ? a : b; }

// The second operand when it compares greater than the first or the two are unordered; otherwise,
// equal values included, the first. A tie keeps the first (Max(-0.0, 0.0) is -0.0), and a value that
// is not a number in second place wins.
inline double Max(double a, double b) { return b <= a ? a : b; }

// The second operand when it compares less than the first or the two are unordered; otherwise,
// equal values included, the first.
inline double Min(double a, double b) { return b >= a ? a : b; }

inline double Sqr(double x) { return x * x; }

// 1 when the operand is false (or 0), else 0.
inline int Not(bool x) { return x ? 0 : 1; }
inline int Not(int x) { return x == 0 ? 1 : 0; }
