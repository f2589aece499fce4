#include "eqxexp/values.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <strings.h>
#include <unordered_set>

namespace {

int FindString(const std::vector<std::string>& v, const char* s) {
    for (size_t i = 0; i < v.size(); ++i)
        if (strcasecmp(v[i].c_str(), s) == 0) return static_cast<int>(i);
    return -1;
}

bool Ascending(const std::vector<int>& v) { return std::adjacent_find(v.begin(), v.end(), std::greater_equal<int>()) == v.end(); }

int FindInt(const std::vector<int>& v, int x) {
    auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

// Element names compare as strcasecmp compares them (up to the first NUL, letters folded); larger
// sets are looked up through a hash of the folded names instead of being searched.
struct FoldedHash {
    size_t operator()(const char* s) const noexcept {
        size_t h = 14695981039346656037ull;
        for (; *s; ++s) h = (h ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(*s)))) * 1099511628211ull;
        return h;
    }
};
struct FoldedEqual {
    bool operator()(const char* a, const char* b) const noexcept { return strcasecmp(a, b) == 0; }
};
using NameSet = std::unordered_set<const char*, FoldedHash, FoldedEqual>;

// Below this many elements a set is searched; from it on, lookups of many elements go through a hash.
constexpr size_t kSearchedSet = 32;

// Keeps the first of each element, in order.
void KeepDistinct(std::vector<std::string>& v) {
    if (v.size() < kSearchedSet) {
        std::vector<std::string> out;
        for (auto& e : v)
            if (FindString(out, e.c_str()) < 0) out.push_back(std::move(e));
        v.swap(out);
        return;
    }
    // The names are hashed where they end up: `out` has its room from the start, so they stay put.
    NameSet seen;
    seen.reserve(v.size());
    std::vector<std::string> out;
    out.reserve(v.size());
    for (auto& e : v) {
        if (seen.count(e.c_str())) continue;
        out.push_back(std::move(e));
        seen.insert(out.back().c_str());
    }
    v.swap(out);
}

void KeepDistinct(std::vector<int>& v) {
    std::unordered_set<int> seen;
    seen.reserve(v.size());
    size_t kept = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (seen.insert(v[i]).second) v[kept++] = v[i];
    v.resize(kept);
}

std::string FormatReal(double v) {
    std::ostringstream os;
    os.precision(10);
    os << v;
    return os.str();
}

// A text read as an integer as the C library's atoi reads it (leading space, a sign, digits up to the
// first other character; 0 when there are none), a value beyond the range of int giving the nearest
// bound.
int ReadInteger(const char* text) {
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) value = std::min(value * 10 + (*p - '0'), 2147483648LL);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A set in messages: its first elements and its size when it is large.
std::string Brief(const ZQValue& v) {
    constexpr int kShown = 8;
    if (!v.IsSet() || v.SetSize() <= kShown) return v.ToText();
    std::string s = "{";
    for (int i = 0; i < kShown; ++i) {
        s += i ? ", " : "";
        s += v.ValueType() == ZQValue::VT_StringSet ? std::string(v.String(i)) : std::to_string(v.Integer(i));
    }
    return s + ", ...} (" + std::to_string(v.SetSize()) + " elements)";
}
}  // namespace

namespace eqx {
int TruncateToInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return INT_MAX;
    if (x <= -2147483648.0) return INT_MIN;
    return static_cast<int>(x);
}
}  // namespace eqx

const std::vector<std::string>& ZQValue::NoStrings() {
    static const std::vector<std::string> none;
    return none;
}

const std::vector<int>& ZQValue::NoIntegers() {
    static const std::vector<int> none;
    return none;
}

void ZQValue::ReleaseContents(Contents* contents) noexcept {
    if (contents->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) delete contents;
}

const std::string& ZQValue::Text() const {
    static const std::string none;
    return Held() != nullptr ? scalar_.contents->text : none;
}

ZQValue::Contents& ZQValue::Own() {
    Contents* c = scalar_.contents;
    if (c == nullptr) {
        scalar_.contents = new Contents;
    } else if (c->shares.load(std::memory_order_acquire) != 1) {
        // Written while shared: the other values keep the block as it stands. A copy that runs out
        // of memory on the way takes its block with it.
        std::unique_ptr<Contents> mine(new Contents);
        mine->text = c->text;
        mine->strings = c->strings;
        mine->ints = c->ints;
        mine->ascending = c->ascending;
        scalar_.contents = mine.release();
        ReleaseContents(c);
    }
    return *scalar_.contents;
}

ZQValue& ZQValue::AssignContents(const ZQValue& other) noexcept {
    if (this == &other) return *this;
    Contents* mine = Held() != nullptr ? scalar_.contents : nullptr;
    kind_ = other.kind_;
    scalar_ = other.scalar_;
    if (other.Held() != nullptr) Share(scalar_.contents);
    if (mine != nullptr) ReleaseContents(mine);
    return *this;
}

ZQValue::ZQValue(const char* v) : kind_(VT_String) {
    scalar_.contents = nullptr;
    if (v != nullptr && *v != '\0') Own().text = v;
}
ZQValue::ZQValue(const std::string& v) : kind_(VT_String) {
    scalar_.contents = nullptr;
    if (!v.empty()) Own().text = v;
}

ZQValue ZQValue::EmptyStringSet() {
    ZQValue z;
    z.kind_ = VT_StringSet;
    z.scalar_.contents = nullptr;
    return z;
}

ZQValue ZQValue::EmptyIntegerSet() {
    ZQValue z;
    z.kind_ = VT_IntegerSet;
    z.scalar_.contents = nullptr;
    return z;
}

ZQValue ZQValue::StringSetOf(const std::vector<std::string>& elements) {
    ZQValue z = EmptyStringSet();
    if (elements.empty()) return z;
    z.Own().strings = elements;
    KeepDistinct(z.Own().strings);
    return z;
}

ZQValue ZQValue::IntegerSetOf(const std::vector<int>& elements) {
    ZQValue z = EmptyIntegerSet();
    if (elements.empty()) return z;
    z.Own().ints = elements;
    KeepDistinct(z.Own().ints);
    z.Own().ascending = Ascending(z.Own().ints);
    return z;
}

ZQValue ZQValue::IntegerSetOfDistinct(std::vector<int> elements) {
    ZQValue z = EmptyIntegerSet();
    if (!elements.empty()) {
        z.Own().ints = std::move(elements);
        z.Own().ascending = Ascending(z.Own().ints);
    }
    return z;
}

void ZQValue::RequireSet(const char* op) const {
    if (!IsSet()) throw EQL_HostError(std::string("set operation ") + op + " on a value that is not a set: " + Brief(*this));
}

const char* ZQValue::StringOfOther(int i) const {
    if (kind_ == VT_StringSet) {
        if (i < 0 || i >= static_cast<int>(Strings().size()))
            throw EQL_HostError("string set " + Brief(*this) + " has no element " + std::to_string(i));
        return Strings()[i].c_str();
    }
    if (kind_ == VT_IntegerSet) {
        throw EQL_HostError("integer set " + Brief(*this) + " read as strings");
    }
    return String();
}

int ZQValue::IntegerOfOther(int i) const {
    if (kind_ == VT_IntegerSet) {
        if (i < 0 || i >= static_cast<int>(Integers().size()))
            throw EQL_HostError("integer set " + Brief(*this) + " has no element " + std::to_string(i));
        return Integers()[i];
    }
    if (kind_ == VT_StringSet) return ReadInteger(String(i));
    return Integer();
}

const char* ZQValue::String() const {
    if (kind_ == VT_StringSet) return Strings().empty() ? "" : Strings()[0].c_str();
    return Text().c_str();
}

int ZQValue::Integer() const {
    switch (kind_) {
        case VT_IntegerSet: return Integers().empty() ? 0 : Integers()[0];
        case VT_String: return ReadInteger(Text().c_str());
        case VT_Real: return eqx::TruncateToInt(scalar_.real);
        case VT_Integer: return scalar_.integer;
        case VT_Logical: return scalar_.logical ? 1 : 0;
        default: return 0;
    }
}

double ZQValue::RealOfOther() const {
    switch (kind_) {
        case VT_String: return std::atof(Text().c_str());
        case VT_IntegerSet: return Integers().empty() ? 0.0 : Integers()[0];
        default: return ScalarReal();
    }
}

double ZQValue::ScalarReal() const {
    switch (kind_) {
        case VT_Real: return scalar_.real;
        case VT_Integer: return scalar_.integer;
        case VT_Logical: return scalar_.logical ? 1.0 : 0.0;
        default: return 0.0;
    }
}

bool ZQValue::Logical() const {
    switch (kind_) {
        case VT_String: return !strcasecmp(Text().c_str(), "TRUE") || !strcasecmp(Text().c_str(), "YES") || Text() == "1";
        case VT_Logical: return scalar_.logical;
        case VT_Integer: return scalar_.integer != 0;
        case VT_Real: return scalar_.real != 0.0;
        default: return false;
    }
}

ZQValue& ZQValue::operator*=(const ZQValue& other) {
    RequireSet("intersection");
    other.RequireSet("intersection");
    if (kind_ == VT_StringSet) {
        std::vector<std::string> keep;
        if (other.Strings().size() < kSearchedSet) {
            for (auto& s : Own().strings)
                if (FindString(other.Strings(), s.c_str()) >= 0) keep.push_back(std::move(s));
        } else {
            NameSet theirs;
            for (const auto& s : other.Strings()) theirs.insert(s.c_str());
            for (auto& s : Own().strings)
                if (theirs.count(s.c_str())) keep.push_back(std::move(s));
        }
        Own().strings.swap(keep);
    } else {
        const std::unordered_set<int> theirs(other.Integers().begin(), other.Integers().end());
        std::vector<int> keep;
        for (int x : Own().ints)
            if (theirs.count(x)) keep.push_back(x);
        Own().ints.swap(keep);
        Own().ascending = Ascending(Own().ints);
    }
    return *this;
}

ZQValue& ZQValue::operator+=(const ZQValue& other) {
    RequireSet("union");
    other.RequireSet("union");
    const Contents* mine = Held();
    const Contents* theirs = other.Held();
    if (kind_ == VT_IntegerSet && other.kind_ == VT_IntegerSet && mine != nullptr && mine->ascending && theirs != nullptr &&
        theirs->ascending && !mine->ints.empty() && !theirs->ints.empty() && theirs->ints.front() > mine->ints.back()) {
        // A later range: appended as it stands, in time of its own size (the other value keeps its
        // block while this one is made its own).
        std::vector<int>& ints = Own().ints;
        ints.insert(ints.end(), theirs->ints.begin(), theirs->ints.end());
        return *this;
    }
    if (kind_ != other.kind_ || other.SetSize() < static_cast<int>(kSearchedSet)) {
        // Element by element: an element of the wrong kind is refused as it is added.
        if (other.kind_ == VT_StringSet)
            for (const auto& s : other.Strings()) *this += s.c_str();
        else
            for (int x : other.Integers()) *this += x;
        return *this;
    }
    if (kind_ == VT_StringSet) {
        std::vector<std::string> both = Own().strings;
        both.insert(both.end(), other.Strings().begin(), other.Strings().end());
        KeepDistinct(both);
        Own().strings.swap(both);
    } else {
        std::vector<int> both = Own().ints;
        both.insert(both.end(), other.Integers().begin(), other.Integers().end());
        KeepDistinct(both);
        Own().ints.swap(both);
        Own().ascending = Ascending(Own().ints);
    }
    return *this;
}

ZQValue& ZQValue::operator+=(const char* element) {
    RequireSet("add");
    if (kind_ != VT_StringSet) throw EQL_HostError(std::string("cannot add \"") + (element ? element : "") + "\" to an integer set");
    if (element && FindString(Own().strings, element) < 0) Own().strings.emplace_back(element);
    return *this;
}

ZQValue& ZQValue::operator+=(int element) {
    RequireSet("add");
    if (kind_ != VT_IntegerSet) throw EQL_HostError("cannot add " + std::to_string(element) + " to a string set");
    // Integers that ascend are searched by halving, and one beyond the last is new.
    Contents& c = Own();
    const bool beyond = c.ints.empty() || element > c.ints.back();
    const bool held = c.ascending ? !beyond && std::binary_search(c.ints.begin(), c.ints.end(), element) : FindInt(c.ints, element) >= 0;
    if (held) return *this;
    c.ints.push_back(element);
    c.ascending = c.ascending && beyond;
    return *this;
}

ZQValue& ZQValue::operator-=(const ZQValue& other) {
    RequireSet("difference");
    other.RequireSet("difference");
    if (kind_ != other.kind_) return *this;  // nothing of the one is in the other
    if (kind_ == VT_StringSet) {
        NameSet theirs;
        for (const auto& s : other.Strings()) theirs.insert(s.c_str());
        std::vector<std::string> keep;
        for (auto& s : Own().strings)
            if (!theirs.count(s.c_str())) keep.push_back(std::move(s));
        Own().strings.swap(keep);
    } else {
        const std::unordered_set<int> theirs(other.Integers().begin(), other.Integers().end());
        std::vector<int> keep;
        for (int x : Own().ints)
            if (!theirs.count(x)) keep.push_back(x);
        Own().ints.swap(keep);
        Own().ascending = Ascending(Own().ints);
    }
    return *this;
}

ZQValue& ZQValue::operator-=(const char* element) {
    RequireSet("remove");
    if (kind_ == VT_StringSet && element) {
        int i = FindString(Own().strings, element);
        if (i >= 0) Own().strings.erase(Own().strings.begin() + i);
    }
    return *this;
}

ZQValue& ZQValue::operator-=(int element) {
    RequireSet("remove");
    if (kind_ == VT_IntegerSet) {
        int i = FindInt(Own().ints, element);
        if (i >= 0) Own().ints.erase(Own().ints.begin() + i);
    }
    return *this;
}

int ZQValue::operator>=(const char* element) const {
    if (kind_ != VT_StringSet || element == nullptr) return 0;
    return FindString(Strings(), element) >= 0 ? 1 : 0;
}

int ZQValue::operator>=(int element) const {
    if (kind_ != VT_IntegerSet) return 0;
    return FindInt(Integers(), element) >= 0 ? 1 : 0;
}

bool ZQValue::operator==(const ZQValue& other) const {
    if (IsSet() || other.IsSet()) {
        if (kind_ != other.kind_ || SetSize() != other.SetSize()) return false;
        // Sets in the same order (the usual case) pair off element by element; what remains after
        // the first difference is looked up.
        if (kind_ == VT_StringSet) {
            size_t i = 0;
            while (i < Strings().size() && strcasecmp(Strings()[i].c_str(), other.Strings()[i].c_str()) == 0) ++i;
            if (Strings().size() - i < kSearchedSet) {
                for (; i < Strings().size(); ++i)
                    if (FindString(other.Strings(), Strings()[i].c_str()) < 0) return false;
                return true;
            }
            NameSet theirs;
            for (const auto& s : other.Strings()) theirs.insert(s.c_str());
            for (; i < Strings().size(); ++i)
                if (!theirs.count(Strings()[i].c_str())) return false;
        } else {
            size_t i = 0;
            while (i < Integers().size() && Integers()[i] == other.Integers()[i]) ++i;
            if (i == Integers().size()) return true;
            const std::unordered_set<int> theirs(other.Integers().begin(), other.Integers().end());
            for (; i < Integers().size(); ++i)
                if (!theirs.count(Integers()[i])) return false;
        }
        return true;
    }
    if (kind_ == VT_String || other.kind_ == VT_String) return kind_ == other.kind_ && Text() == other.Text();
    if (kind_ == VT_None || other.kind_ == VT_None) return kind_ == other.kind_;
    return ScalarReal() == other.ScalarReal();
}

int ZQValue::CompareCI(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : ""); }

std::string ZQValue::ToText() const {
    switch (kind_) {
        case VT_None: return "(none)";
        case VT_Logical: return scalar_.logical ? "true" : "false";
        case VT_Integer: return std::to_string(scalar_.integer);
        case VT_Real: return FormatReal(scalar_.real);
        case VT_String: return "\"" + Text() + "\"";
        case VT_IntegerSet: {
            std::string s = "{";
            for (size_t i = 0; i < Integers().size(); ++i) s += (i ? ", " : "") + std::to_string(Integers()[i]);
            return s + "}";
        }
        case VT_StringSet: {
            std::string s = "{";
            for (size_t i = 0; i < Strings().size(); ++i) s += (i ? ", " : "") + Strings()[i];
            return s + "}";
        }
    }
    return "?";
}

namespace eqx {
namespace {
// Values compared as the table of shared values compares them.
struct SameValue {
    bool operator()(const ZQValue& a, const ZQValue& b) const {
        if (a.ValueType() != b.ValueType()) return false;
        switch (a.ValueType()) {
            case ZQValue::VT_None: return true;
            case ZQValue::VT_Logical: return a.Logical() == b.Logical();
            case ZQValue::VT_Integer: return a.Integer() == b.Integer();
            case ZQValue::VT_Real: return std::bit_cast<std::uint64_t>(a.Real()) == std::bit_cast<std::uint64_t>(b.Real());
            case ZQValue::VT_String: return std::strcmp(a.String(), b.String()) == 0;
            case ZQValue::VT_IntegerSet: return a.Integers() == b.Integers();
            default: return a.Strings() == b.Strings();
        }
    }
};
struct ValueHash {
    size_t operator()(const ZQValue& v) const {
        size_t h = v.ValueType();
        auto mix = [&h](size_t x) { h = (h ^ x) * 1099511628211ull; };
        switch (v.ValueType()) {
            case ZQValue::VT_None: break;
            case ZQValue::VT_Logical: mix(v.Logical() ? 1 : 0); break;
            case ZQValue::VT_Integer: mix(static_cast<size_t>(v.Integer())); break;
            case ZQValue::VT_Real: mix(std::bit_cast<std::uint64_t>(v.Real())); break;
            case ZQValue::VT_String: mix(std::hash<std::string_view>()(v.String())); break;
            case ZQValue::VT_IntegerSet:
                for (int x : v.Integers()) mix(static_cast<size_t>(x));
                break;
            default:
                for (const auto& s : v.Strings()) mix(std::hash<std::string>()(s));
                break;
        }
        return h;
    }
};
}  // namespace

const ZQValue& SharedValue(const ZQValue& value) {
    // Kept beyond every static that may still ask for a value while it is destroyed.
    static auto* values = new std::unordered_set<ZQValue, ValueHash, SameValue>;
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    return *values->insert(value).first;
}
}  // namespace eqx

EQL_SetValue::EQL_SetValue(const ZQValue& v) : ZQValue(v) {
    if (!v.IsSet()) throw EQL_HostError("a set value made from a value that is not a set: " + Brief(v));
}

namespace {
// Splits a literal in which every element is followed by a double quote.
std::vector<std::string> SplitLiteral(const char* literal, const char* what) {
    std::vector<std::string> parts;
    if (literal == nullptr) return parts;
    std::string cur;
    for (const char* p = literal; *p; ++p) {
        if (*p == '"') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!cur.empty())
        throw EQL_HostError(std::string("malformed ") + what + " literal \"" + literal + "\": the last element \"" + cur +
                            "\" is not followed by a double quote");
    return parts;
}

int ParseInt(const std::string& s, const char* literal) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') throw EQL_HostError(std::string("malformed integer-set literal \"") + literal + "\"");
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        throw EQL_HostError(std::string("integer-set literal \"") + literal + "\": " + s + " is beyond the integers the host holds");
    return static_cast<int>(v);
}

// The elements of the range first..last, refused when they are more than a set holds or fewer than
// none.
void AppendRange(std::vector<int>& to, long long first, long long last) {
    const long long count = last - first + 1;
    if (count < 0)
        throw EQL_HostError("the integer range " + std::to_string(first) + " to " + std::to_string(last) + " has a negative number (" +
                            std::to_string(count) + ") of elements");
    if (count + static_cast<long long>(to.size()) > eqx::kMaxSetElements)
        throw EQL_HostError("the integer range " + std::to_string(first) + " to " + std::to_string(last) + " has more elements than the " +
                            std::to_string(eqx::kMaxSetElements) + " a set of the host holds");
    to.reserve(to.size() + static_cast<size_t>(count));
    for (long long i = first; i <= last; ++i) to.push_back(static_cast<int>(i));
}
}  // namespace

EQL_StrSetValue::EQL_StrSetValue(const char* literal) {
    static_cast<ZQValue&>(*this) = ZQValue::StringSetOf(SplitLiteral(literal, "string-set"));
}

EQL_StrSetValue::EQL_StrSetValue(const EQL_SetValue& copy) : EQL_SetValue(copy) {
    if (copy.ValueType() != ZQValue::VT_StringSet) throw EQL_HostError("a string set copied from " + Brief(copy));
}

EQL_IntSetValue::EQL_IntSetValue(int first, int last) : EQL_SetValue(ZQValue::EmptyIntegerSet()) {
    std::vector<int> elements;
    AppendRange(elements, first, last);
    static_cast<ZQValue&>(*this) = ZQValue::IntegerSetOfDistinct(std::move(elements));
}

EQL_IntSetValue::EQL_IntSetValue(const char* literal) : EQL_SetValue(ZQValue::EmptyIntegerSet()) {
    bool have = false;
    int last = 0;
    std::vector<int> elements;
    for (const auto& e : SplitLiteral(literal, "integer-set")) {
        if (!e.empty() && e[0] == ':') {
            if (!have) throw EQL_HostError(std::string("malformed integer-set literal \"") + literal + "\": a range without a start");
            const int to = ParseInt(e.substr(1), literal);
            if (to > last) AppendRange(elements, static_cast<long long>(last) + 1, to);
            last = to;
        } else {
            last = ParseInt(e, literal);
            elements.push_back(last);
            have = true;
        }
        if (static_cast<long long>(elements.size()) > eqx::kMaxSetElements)
            throw EQL_HostError(std::string("integer-set literal \"") + literal + "\" has more elements than a set of the host holds");
    }
    KeepDistinct(elements);
    static_cast<ZQValue&>(*this) = ZQValue::IntegerSetOfDistinct(std::move(elements));
}

EQL_IntSetValue::EQL_IntSetValue(const EQL_SetValue& copy) : EQL_SetValue(copy) {
    if (copy.ValueType() != ZQValue::VT_IntegerSet) throw EQL_HostError("an integer set copied from " + Brief(copy));
}

namespace eqx {
std::string Provenance::Describe() const {
    switch (kind) {
        case Unset: return "unset";
        case TypeDefault: return "type default";
        case User: return "user";
        case Solver: return "solver";
        case Model:
            return "assignment (source " + std::to_string(source) + ", level " + std::to_string(level) + ", statement " +
                   std::to_string(statement) + ")";
    }
    return "?";
}

bool Supersedes(const Provenance& incoming, const Provenance& current) {
    if (incoming.kind == Provenance::User) return true;
    if (current.kind == Provenance::User) return false;
    if (current.kind != Provenance::Model) return true;
    if (incoming.kind != Provenance::Model) return false;
    if (incoming.level != current.level) return incoming.level > current.level;
    return incoming.source == current.source;
}
}  // namespace eqx

EQL_Value::EQL_Value(double v, unsigned source, unsigned level, int statement)
    : value_(v), source_(source), level_(level), statement_(statement) {}
EQL_Value::EQL_Value(int v, unsigned source, unsigned level, int statement)
    : value_(v), source_(source), level_(level), statement_(statement) {}
EQL_Value::EQL_Value(bool v, unsigned source, unsigned level, int statement)
    : value_(v), source_(source), level_(level), statement_(statement) {}
EQL_Value::EQL_Value(const char* v, unsigned source, unsigned level, int statement)
    : value_(v), source_(source), level_(level), statement_(statement) {}
EQL_Value::EQL_Value(EQL_SpecType v, unsigned source, unsigned level, int statement)
    : value_(static_cast<int>(v)), isSpec_(true), spec_(v), source_(source), level_(level), statement_(statement) {}
EQL_Value::EQL_Value(const EQL_SetValue& v, unsigned source, unsigned level, int statement)
    : value_(static_cast<const ZQValue&>(v)), source_(source), level_(level), statement_(statement) {}
EQL_Value::EQL_Value(const ZQValue& v, unsigned source, unsigned level, int statement)
    : value_(v), source_(source), level_(level), statement_(statement) {}

eqx::Provenance EQL_Value::Tag() const {
    eqx::Provenance p;
    p.kind = source_ == eqx::kUserSource ? eqx::Provenance::User : eqx::Provenance::Model;
    p.source = source_;
    p.level = level_;
    p.statement = statement_;
    return p;
}
