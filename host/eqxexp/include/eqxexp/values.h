// Host values: ZQValue with its set algebra, set literals, and tagged assignment values.
#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "eqxexp/core.h"

namespace eqx {
// The most elements a set of the host holds: an integer range or literal that would make more is
// refused with a host error.
constexpr long long kMaxSetElements = 1LL << 24;
// A real read as an integer: truncated toward zero; beyond the range of int the nearest bound, and 0
// for a value that is not a number.
EQX_API int TruncateToInt(double x);
}  // namespace eqx

// A host value: nothing, a logical, an integer, a real, a string, or a set of integers or strings.
// Value-type codes: bit 8 marks a set; 5 is one string, 2 one integer.
class EQX_API ZQValue {
public:
    enum Kind : unsigned short {
        VT_None = 0,
        VT_Logical = 1,
        VT_Integer = 2,
        VT_Real = 3,
        VT_String = 5,
        VT_IntegerSet = 8 | 2,
        VT_StringSet = 8 | 5,
    };

    ZQValue() = default;
    // A text or the elements of a set live in a block of their own, made only for a value that has
    // any (a scalar, an empty text and an empty set have none): every property holds a value, most
    // of them scalars. The copies of a value share its block, which counts them, and a copy that is
    // written makes a block of its own first: an array's copy of its index set's contents and every
    // assigned copy of a set or a string cost a pointer. The block is made and given back in the
    // host, whoever copies: the library's allocation functions report a failure by null, which a
    // standard container must never receive. A scalar lives in place, in the room of the pointer.
    ZQValue(const ZQValue& other) noexcept : scalar_(other.scalar_), kind_(other.kind_) {
        if (HoldsContents() && scalar_.contents != nullptr) Share(scalar_.contents);
    }
    ZQValue(ZQValue&& other) noexcept : scalar_(other.scalar_), kind_(other.kind_) {
        if (HoldsContents()) other.scalar_.contents = nullptr;
    }
    ~ZQValue() {
        if (HoldsContents() && scalar_.contents != nullptr) ReleaseContents(scalar_.contents);
    }
    ZQValue& operator=(const ZQValue& other) noexcept {
        if (HoldsContents() || other.HoldsContents()) return AssignContents(other);
        kind_ = other.kind_;
        scalar_ = other.scalar_;
        return *this;
    }
    // Values are moved at every write: the block, when either side has one, changes hands.
    ZQValue& operator=(ZQValue&& other) noexcept {
        if (this == &other) return *this;
        Contents* mine = HoldsContents() ? scalar_.contents : nullptr;
        kind_ = other.kind_;
        scalar_ = other.scalar_;
        if (other.HoldsContents()) other.scalar_.contents = nullptr;
        if (mine != nullptr) ReleaseContents(mine);
        return *this;
    }
    // Scalars are made at every write of a value: in place.
    ZQValue(bool v) : kind_(VT_Logical) { scalar_.logical = v; }
    ZQValue(int v) : kind_(VT_Integer) { scalar_.integer = v; }
    // A real keeps no integer of its own: Integer() truncates it when asked (eqx::TruncateToInt).
    ZQValue(double v) : kind_(VT_Real) { scalar_.real = v; }
    ZQValue(const char* v);
    ZQValue(const std::string& v);
    static ZQValue EmptyStringSet();
    static ZQValue EmptyIntegerSet();
    static ZQValue StringSetOf(const std::vector<std::string>& elements);
    static ZQValue IntegerSetOf(const std::vector<int>& elements);

    unsigned short ValueType() const { return kind_; }
    bool IsSet() const { return (kind_ & 8) != 0; }
    // Loops over sets ask these at every element: the usual answers are given in place.
    int SetSize() const {
        const Contents* c = Held();
        if (c == nullptr) return 0;
        return kind_ == VT_StringSet ? static_cast<int>(c->strings.size()) : kind_ == VT_IntegerSet ? static_cast<int>(c->ints.size()) : 0;
    }

    // Element i of a set (0 first); a host error when i is outside the set.
    const char* String(int i) const {
        if (kind_ == VT_StringSet && scalar_.contents != nullptr && i >= 0 && static_cast<size_t>(i) < scalar_.contents->strings.size())
            return scalar_.contents->strings[static_cast<size_t>(i)].c_str();
        return StringOfOther(i);
    }
    int Integer(int i) const {
        if (kind_ == VT_IntegerSet && scalar_.contents != nullptr && i >= 0 && static_cast<size_t>(i) < scalar_.contents->ints.size())
            return scalar_.contents->ints[static_cast<size_t>(i)];
        return IntegerOfOther(i);
    }
    // The single value; a set answers with its first element. A real is read as an integer by
    // eqx::TruncateToInt, a string as the C library's atoi reads it but within the range of int.
    const char* String() const;
    int Integer() const;
    // Read at every pack of a procedure's inputs: a real answers at once.
    double Real() const { return kind_ == VT_Real ? scalar_.real : RealOfOther(); }
    bool Logical() const;

    // Set algebra; string elements compare without regard to case.
    ZQValue& operator*=(const ZQValue& other);  // intersection
    ZQValue& operator+=(const ZQValue& other);  // union
    ZQValue& operator+=(const char* element);
    ZQValue& operator+=(int element);
    ZQValue& operator-=(const ZQValue& other);  // difference
    ZQValue& operator-=(const char* element);
    ZQValue& operator-=(int element);
    int operator>=(const char* element) const;  // membership
    int operator>=(int element) const;
    bool operator==(const ZQValue& other) const;
    bool operator!=(const ZQValue& other) const { return !(*this == other); }

    // 0 when the two strings are equal ignoring case (the C library's convention otherwise).
    static int CompareCI(const char* a, const char* b);

    // Readable form: 1, 2.5, "text", {A, B}.
    std::string ToText() const;

    const std::vector<std::string>& Strings() const { return Held() != nullptr ? scalar_.contents->strings : NoStrings(); }
    const std::vector<int>& Integers() const { return Held() != nullptr ? scalar_.contents->ints : NoIntegers(); }

protected:
    // A set of elements already known to be distinct, taken over as they stand.
    static ZQValue IntegerSetOfDistinct(std::vector<int> elements);

private:
    // The text of a string, the elements of a set, and the number of values that share them.
    struct Contents {
        std::string text;
        std::vector<std::string> strings;
        std::vector<int> ints;
        // True when the integers are known to ascend (as ranges and unions of later ranges do): an
        // integer beyond the last is then added without a search. False when unknown.
        bool ascending = true;
        std::atomic<unsigned> shares{1};
    };
    // A string or a set holds the pointer to its contents (null while it has none); any other kind
    // its scalar.
    union Scalar {
        double real;
        int integer;
        bool logical;
        Contents* contents;
    };
    bool HoldsContents() const { return kind_ >= VT_String; }
    const Contents* Held() const { return HoldsContents() ? scalar_.contents : nullptr; }
    static const std::vector<std::string>& NoStrings();
    static const std::vector<int>& NoIntegers();
    static void Share(Contents* contents) noexcept { contents->shares.fetch_add(1, std::memory_order_relaxed); }
    static void ReleaseContents(Contents* contents) noexcept;
    // The contents to read (empty ones when the value has none) and to write (made when missing, and
    // made its own when shared).
    const std::string& Text() const;
    Contents& Own();
    ZQValue& AssignContents(const ZQValue& other) noexcept;
    void RequireSet(const char* op) const;
    double RealOfOther() const;
    const char* StringOfOther(int i) const;
    int IntegerOfOther(int i) const;
    // The value of a logical, an integer or a real as a real (0 for any other kind).
    double ScalarReal() const;
    // The scalar first: the room after the kind may hold the next member of a holder that declares
    // its value [[no_unique_address]] (a property's value).
    Scalar scalar_{0.0};
    unsigned short kind_ = VT_None;
};

namespace eqx {
// The host's table of shared values: the defaults that the objects of a type hold alike are stored
// here once, for the life of the process, and each holder keeps a pointer to its copy. Two values
// are one copy when they are of one kind and hold the same scalar (a real bit for bit), the same
// text or the same elements in the same order, texts compared as written. The value given back
// stays where it is.
EQX_API const ZQValue& SharedValue(const ZQValue& value);
}  // namespace eqx

// A set value as generated code builds it.
class EQX_API EQL_SetValue : public ZQValue {
public:
    EQL_SetValue() : ZQValue(ZQValue::EmptyStringSet()) {}
    EQL_SetValue(const ZQValue& v);
};

// A string set from the literal form: every element followed by one double quote, as "A\"B\"".
// A null or empty literal gives the empty set.
class EQX_API EQL_StrSetValue : public EQL_SetValue {
public:
    explicit EQL_StrSetValue(const char* literal);
    explicit EQL_StrSetValue(const EQL_SetValue& copy);
};

// An integer set: the range first..last (empty when last < first), or the literal form in which
// every element is followed by a double quote and ":n" continues a range ("1\":4\"" is 1 to 4).
class EQX_API EQL_IntSetValue : public EQL_SetValue {
public:
    EQL_IntSetValue(int first, int last);
    explicit EQL_IntSetValue(const char* literal);
    explicit EQL_IntSetValue(const EQL_SetValue& copy);
};

namespace eqx {
// Where a stored value came from.
struct EQX_API Provenance {
    enum Kind : int { Unset = 0, TypeDefault = 1, Model = 2, User = 3, Solver = 4 };
    Kind kind = Unset;
    unsigned source = 0;  // the source tag of the assignment (the host passes an object serial)
    unsigned level = 0;   // the level tag
    int statement = 0;    // the statement number in the assigning class
    std::string Describe() const;
};

// The source tag the host uses for values the user sets.
constexpr unsigned kUserSource = 0xFFFFFFFFu;

// True when a value with provenance `incoming` may replace one with provenance `current`:
// a user value always wins; a model value never replaces a user value; among model values the
// higher level wins, and at equal levels the same source replaces its own value (the later
// assignment of one pass wins) while a different source does not (the first model's default stays).
EQX_API bool Supersedes(const Provenance& incoming, const Provenance& current);
}  // namespace eqx

// One assignment: a value tagged with source, level and statement number.
class EQX_API EQL_Value {
public:
    EQL_Value(double v, unsigned source, unsigned level = 0, int statement = 0);
    EQL_Value(int v, unsigned source, unsigned level = 0, int statement = 0);
    EQL_Value(bool v, unsigned source, unsigned level = 0, int statement = 0);
    EQL_Value(const char* v, unsigned source, unsigned level = 0, int statement = 0);
    EQL_Value(EQL_SpecType v, unsigned source, unsigned level = 0, int statement = 0);
    EQL_Value(const EQL_SetValue& v, unsigned source, unsigned level = 0, int statement = 0);
    EQL_Value(const ZQValue& v, unsigned source, unsigned level = 0, int statement = 0);

    const ZQValue& Value() const { return value_; }
    bool IsSpec() const { return isSpec_; }
    EQL_SpecType Spec() const { return spec_; }
    unsigned Source() const { return source_; }
    unsigned Level() const { return level_; }
    int Statement() const { return statement_; }
    eqx::Provenance Tag() const;

private:
    ZQValue value_;
    bool isSpec_ = false;
    EQL_SpecType spec_ = EQL_SpecType_Free;
    unsigned source_;
    unsigned level_;
    int statement_;
};
