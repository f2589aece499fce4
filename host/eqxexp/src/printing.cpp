#include "eqxexp/printing.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace eqx {

namespace {

std::string RealText(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";  // n: inf, nan
    return s;
}

const char* SpecName(int code) {
    switch (code) {
        case EQL_SpecType_Free: return "Free";
        case EQL_SpecType_Initial: return "Initial";
        case EQL_SpecType_Fixed: return "Fixed";
        case EQL_SpecType_RateInitial: return "RateInitial";
        default: return nullptr;
    }
}

// Binding strength of what a token prints as.
enum Strength : int { kOr = 1, kAnd = 2, kCompare = 3, kSum = 4, kProduct = 5, kUnary = 6, kPower = 7, kAtom = 9 };

int StrengthOf(const Token& t) {
    if (t.kind == Token::Real && (t.real < 0 || std::signbit(t.real))) return kUnary;
    if (t.kind == Token::Integer && t.integer < 0) return kUnary;
    if (t.kind != Token::Op) return kAtom;
    switch (t.op) {
        case EOp_Or: return kOr;
        case EOp_And: return kAnd;
        case EOp_Plus:
        case EOp_Minus: return kSum;
        case EOp_Times:
        case EOp_Divide: return kProduct;
        case EOp_Negate:
        case EOp_UnaryPlus: return kUnary;
        case EOp_Power: return kPower;
        default: return IsComparison(t.op) ? kCompare : kAtom;
    }
}

class Printer {
public:
    Printer(const Program& p, const EQL_Containable* rel) : p_(p), rel_(rel) {}

    std::string At(int pos) {
        const Token& t = p_.tokens[static_cast<size_t>(pos)];
        if (t.kind != Token::Op) return OperandText(t, rel_);
        const int a = pos + 1;
        const int b = t.op == EOp_Time ? a : p_.next[static_cast<size_t>(a)];
        const int self = StrengthOf(t);
        switch (t.op) {
            case EOp_Time: return "time";
            case EOp_UnaryPlus:
            case EOp_Negate: {
                std::string x = At(a);
                return std::string(t.op == EOp_Negate ? "-" : "+") + (StrengthOf(Tok(a)) <= kUnary ? "(" + x + ")" : x);
            }
            case EOp_Sigma:
            case EOp_Product:
            case EOp_MaxList:
            case EOp_MinList: {
                std::string s = std::string(OperatorName(t.op)) + "(";
                bool first = true;
                for (int i = a; !(Tok(i).kind == Token::Op && Tok(i).op == EOp_EndList); i = p_.next[static_cast<size_t>(i)]) {
                    if (!first) s += ", ";
                    s += At(i);
                    first = false;
                }
                return s + ")";
            }
            default: break;
        }
        const int arity = OperatorArity(t.op);
        if (self == kAtom) {  // a function
            std::string s = std::string(OperatorName(t.op)) + "(" + At(a);
            if (arity == 2) s += ", " + At(b);
            return s + ")";
        }
        // A binary operator: the left operand keeps its own reading unless it binds more loosely;
        // the right one is grouped unless it binds more tightly. Powers group both sides.
        std::string l = At(a), r = At(b);
        const int ls = StrengthOf(Tok(a)), rs = StrengthOf(Tok(b));
        if (ls < self || (self == kPower && ls <= self) || (self == kCompare && ls == kCompare)) l = "(" + l + ")";
        if (rs <= self) r = "(" + r + ")";
        return l + " " + OperatorName(t.op) + " " + r;
    }

private:
    const Token& Tok(int pos) const { return p_.tokens[static_cast<size_t>(pos)]; }
    const Program& p_;
    const EQL_Containable* rel_;
};

}  // namespace

std::string OperandText(const Token& t, const EQL_Containable* relativeTo) {
    switch (t.kind) {
        case Token::Real: return RealText(t.real);
        case Token::Integer: return std::to_string(t.integer);
        case Token::String: return std::string("\"") + t.text + "\"";
        case Token::IntIter: return "@" + std::to_string(t.integer);
        case Token::StrIter: return std::string("@\"") + t.text + "\"";
        case Token::StrSet:
        case Token::IntSet:
        case Token::SetVal: return t.set->ToText();
        case Token::Spec: {
            const char* n = SpecName(t.op);
            return n ? n : "spec(" + std::to_string(t.op) + ")";
        }
        case Token::Var: {
            if (t.var == nullptr) return "(null)";
            std::string path = t.var->Path();
            if (relativeTo != nullptr) {
                std::string prefix = relativeTo->Path() + ".";
                if (path.compare(0, prefix.size(), prefix) == 0) path.erase(0, prefix.size());
            }
            return path;
        }
        case Token::Op: {
            const char* n = OperatorName(t.op);
            return n ? std::string("<") + n + ">" : "<op " + std::to_string(t.op) + ">";
        }
    }
    return "?";
}

std::string ToInfix(const Program& program, const EQL_Containable* relativeTo) {
    if (program.Parses()) return Printer(program, relativeTo).At(0);
    std::string s = "(does not parse: " + program.error + ")";
    for (const Token& t : program.tokens) s += " " + OperandText(t, relativeTo);
    return s;
}

std::string Describe(const EquationSet& set, const EquationView& e) {
    std::string head = e.name + " [index " + std::to_string(e.index) + ", group " + std::to_string(e.group) + "]: ";
    if (!e.IsProcedure()) return head + ToInfix(e.program, &set.Object());
    std::string s = head + "procedure output " + std::to_string(e.output) + " (";
    for (size_t i = 0; i < e.procTerms.size(); ++i) s += (i ? ", " : "") + OperandText(e.procTerms[i], &set.Object());
    return s + ")";
}

std::string Describe(const EquationSet& set, const ConditionalView& c) {
    return "IF " + c.name + " [depth " + std::to_string(c.depth) + ", saved index " + std::to_string(c.savedIndex) +
           "]: " + ToInfix(c.condition, &set.Object());
}

namespace {
void DescribeItems(const EquationSet& set, const std::vector<Item>& items, int indent, std::string& out) {
    const std::string pad(static_cast<size_t>(indent), ' ');
    for (const Item& it : items) {
        if (it.kind == Item::Equation) {
            out += pad + Describe(set, set.Equations()[static_cast<size_t>(it.id)]) + "\n";
            continue;
        }
        const ConditionalView& c = set.Conditionals()[static_cast<size_t>(it.id)];
        out += pad + Describe(set, c) + "\n" + pad + "THEN\n";
        DescribeItems(set, c.branches[0], indent + 2, out);
        out += pad + "ELSE\n";
        DescribeItems(set, c.branches[1], indent + 2, out);
        out += pad + "END " + c.name + "\n";
    }
}
}  // namespace

std::string Describe(const EquationSet& set) {
    std::string out;
    DescribeItems(set, set.TopLevel(), 0, out);
    return out;
}

}  // namespace eqx
