#include "eqxexp/values.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <strings.h>

namespace {

int FindString(const std::vector<std::string>& v, const char* s) {
    for (size_t i = 0; i < v.size(); ++i)
        if (strcasecmp(v[i].c_str(), s) == 0) return static_cast<int>(i);
    return -1;
}

int FindInt(const std::vector<int>& v, int x) {
    auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

std::string FormatReal(double v) {
    std::ostringstream os;
    os.precision(10);
    os << v;
    return os.str();
}
}  // namespace

ZQValue::ZQValue(const ZQValue& other) = default;
ZQValue& ZQValue::operator=(const ZQValue& other) = default;

ZQValue::ZQValue(const char* v) : kind_(VT_String), text_(v ? v : "") {}
ZQValue::ZQValue(const std::string& v) : kind_(VT_String), text_(v) {}

ZQValue ZQValue::EmptyStringSet() {
    ZQValue z;
    z.kind_ = VT_StringSet;
    return z;
}

ZQValue ZQValue::EmptyIntegerSet() {
    ZQValue z;
    z.kind_ = VT_IntegerSet;
    return z;
}

ZQValue ZQValue::StringSetOf(const std::vector<std::string>& elements) {
    ZQValue z = EmptyStringSet();
    for (const auto& e : elements) z += e.c_str();
    return z;
}

ZQValue ZQValue::IntegerSetOf(const std::vector<int>& elements) {
    ZQValue z = EmptyIntegerSet();
    for (int e : elements) z += e;
    return z;
}

void ZQValue::RequireSet(const char* op) const {
    if (!IsSet()) throw EQL_HostError(std::string("set operation ") + op + " on a value that is not a set: " + ToText());
}

const char* ZQValue::StringOfOther(int i) const {
    if (kind_ == VT_StringSet) {
        if (i < 0 || i >= static_cast<int>(strings_.size()))
            throw EQL_HostError("string set " + ToText() + " has no element " + std::to_string(i));
        return strings_[i].c_str();
    }
    if (kind_ == VT_IntegerSet) {
        throw EQL_HostError("integer set " + ToText() + " read as strings");
    }
    return String();
}

int ZQValue::IntegerOfOther(int i) const {
    if (kind_ == VT_IntegerSet) {
        if (i < 0 || i >= static_cast<int>(ints_.size()))
            throw EQL_HostError("integer set " + ToText() + " has no element " + std::to_string(i));
        return ints_[i];
    }
    if (kind_ == VT_StringSet) return std::atoi(String(i));
    return Integer();
}

const char* ZQValue::String() const {
    if (kind_ == VT_StringSet) return strings_.empty() ? "" : strings_[0].c_str();
    return text_.c_str();
}

int ZQValue::Integer() const {
    switch (kind_) {
        case VT_IntegerSet: return ints_.empty() ? 0 : ints_[0];
        case VT_String: return std::atoi(text_.c_str());
        default: return int_;
    }
}

double ZQValue::RealOfOther() const {
    switch (kind_) {
        case VT_String: return std::atof(text_.c_str());
        case VT_IntegerSet: return ints_.empty() ? 0.0 : ints_[0];
        default: return real_;
    }
}

bool ZQValue::Logical() const {
    if (kind_ == VT_String) return !strcasecmp(text_.c_str(), "TRUE") || !strcasecmp(text_.c_str(), "YES") || text_ == "1";
    return logical_;
}

ZQValue& ZQValue::operator*=(const ZQValue& other) {
    RequireSet("intersection");
    other.RequireSet("intersection");
    if (kind_ == VT_StringSet) {
        std::vector<std::string> keep;
        for (const auto& s : strings_)
            if (FindString(other.strings_, s.c_str()) >= 0) keep.push_back(s);
        strings_.swap(keep);
    } else {
        std::vector<int> keep;
        for (int x : ints_)
            if (FindInt(other.ints_, x) >= 0) keep.push_back(x);
        ints_.swap(keep);
    }
    return *this;
}

ZQValue& ZQValue::operator+=(const ZQValue& other) {
    RequireSet("union");
    other.RequireSet("union");
    if (other.kind_ == VT_StringSet)
        for (const auto& s : other.strings_) *this += s.c_str();
    else
        for (int x : other.ints_) *this += x;
    return *this;
}

ZQValue& ZQValue::operator+=(const char* element) {
    RequireSet("add");
    if (kind_ != VT_StringSet) throw EQL_HostError(std::string("cannot add \"") + (element ? element : "") + "\" to an integer set");
    if (element && FindString(strings_, element) < 0) strings_.emplace_back(element);
    return *this;
}

ZQValue& ZQValue::operator+=(int element) {
    RequireSet("add");
    if (kind_ != VT_IntegerSet) throw EQL_HostError("cannot add " + std::to_string(element) + " to a string set");
    if (FindInt(ints_, element) < 0) ints_.push_back(element);
    return *this;
}

ZQValue& ZQValue::operator-=(const ZQValue& other) {
    RequireSet("difference");
    other.RequireSet("difference");
    if (other.kind_ == VT_StringSet)
        for (const auto& s : other.strings_) *this -= s.c_str();
    else
        for (int x : other.ints_) *this -= x;
    return *this;
}

ZQValue& ZQValue::operator-=(const char* element) {
    RequireSet("remove");
    if (kind_ == VT_StringSet && element) {
        int i = FindString(strings_, element);
        if (i >= 0) strings_.erase(strings_.begin() + i);
    }
    return *this;
}

ZQValue& ZQValue::operator-=(int element) {
    RequireSet("remove");
    if (kind_ == VT_IntegerSet) {
        int i = FindInt(ints_, element);
        if (i >= 0) ints_.erase(ints_.begin() + i);
    }
    return *this;
}

int ZQValue::operator>=(const char* element) const {
    if (kind_ != VT_StringSet || element == nullptr) return 0;
    return FindString(strings_, element) >= 0 ? 1 : 0;
}

int ZQValue::operator>=(int element) const {
    if (kind_ != VT_IntegerSet) return 0;
    return FindInt(ints_, element) >= 0 ? 1 : 0;
}

bool ZQValue::operator==(const ZQValue& other) const {
    if (IsSet() || other.IsSet()) {
        if (kind_ != other.kind_ || SetSize() != other.SetSize()) return false;
        // Sets in the same order (the usual case) pair off element by element; what remains after
        // the first difference is looked up.
        if (kind_ == VT_StringSet) {
            size_t i = 0;
            while (i < strings_.size() && strcasecmp(strings_[i].c_str(), other.strings_[i].c_str()) == 0) ++i;
            for (; i < strings_.size(); ++i)
                if (FindString(other.strings_, strings_[i].c_str()) < 0) return false;
        } else {
            size_t i = 0;
            while (i < ints_.size() && ints_[i] == other.ints_[i]) ++i;
            for (; i < ints_.size(); ++i)
                if (FindInt(other.ints_, ints_[i]) < 0) return false;
        }
        return true;
    }
    if (kind_ == VT_String || other.kind_ == VT_String) return kind_ == other.kind_ && text_ == other.text_;
    if (kind_ == VT_None || other.kind_ == VT_None) return kind_ == other.kind_;
    return real_ == other.real_;
}

int ZQValue::CompareCI(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : ""); }

std::string ZQValue::ToText() const {
    switch (kind_) {
        case VT_None: return "(none)";
        case VT_Logical: return logical_ ? "true" : "false";
        case VT_Integer: return std::to_string(int_);
        case VT_Real: return FormatReal(real_);
        case VT_String: return "\"" + text_ + "\"";
        case VT_IntegerSet: {
            std::string s = "{";
            for (size_t i = 0; i < ints_.size(); ++i) s += (i ? ", " : "") + std::to_string(ints_[i]);
            return s + "}";
        }
        case VT_StringSet: {
            std::string s = "{";
            for (size_t i = 0; i < strings_.size(); ++i) s += (i ? ", " : "") + strings_[i];
            return s + "}";
        }
    }
    return "?";
}

EQL_SetValue::EQL_SetValue(const ZQValue& v) : ZQValue(v) {
    if (!v.IsSet()) throw EQL_HostError("a set value made from a value that is not a set: " + v.ToText());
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
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') throw EQL_HostError(std::string("malformed integer-set literal \"") + literal + "\"");
    return static_cast<int>(v);
}
}  // namespace

EQL_StrSetValue::EQL_StrSetValue(const char* literal) {
    for (const auto& e : SplitLiteral(literal, "string-set")) *this += e.c_str();
}

EQL_StrSetValue::EQL_StrSetValue(const EQL_SetValue& copy) : EQL_SetValue(copy) {
    if (copy.ValueType() != ZQValue::VT_StringSet) throw EQL_HostError("a string set copied from " + copy.ToText());
}

EQL_IntSetValue::EQL_IntSetValue(int first, int last) : EQL_SetValue(ZQValue::EmptyIntegerSet()) {
    for (int i = first; i <= last; ++i) *this += i;
}

EQL_IntSetValue::EQL_IntSetValue(const char* literal) : EQL_SetValue(ZQValue::EmptyIntegerSet()) {
    bool have = false;
    int last = 0;
    for (const auto& e : SplitLiteral(literal, "integer-set")) {
        if (!e.empty() && e[0] == ':') {
            if (!have) throw EQL_HostError(std::string("malformed integer-set literal \"") + literal + "\": a range without a start");
            int to = ParseInt(e.substr(1), literal);
            for (int i = last + 1; i <= to; ++i) *this += i;
            last = to;
        } else {
            last = ParseInt(e, literal);
            *this += last;
            have = true;
        }
    }
}

EQL_IntSetValue::EQL_IntSetValue(const EQL_SetValue& copy) : EQL_SetValue(copy) {
    if (copy.ValueType() != ZQValue::VT_IntegerSet) throw EQL_HostError("an integer set copied from " + copy.ToText());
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
