/*
 * Computes numbers from an equation set: residuals, list values and the truth of conditions, at
 * the time and variable values the context gives. A walk over the top-level items evaluates
 * conditions to pick branches and hands on the equations in force; each equation's prefix program
 * is then evaluated recursively along the links the parser left. Delayed operands read the samples
 * stored by Record, which must therefore have been made beforehand. Where an operation has no
 * value, the evaluation throws EQL_HostError with the equation or condition and the token
 * position.
 */
#include "eqxexp/evaluation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>

namespace eqx {

// ---- history ----

void EvalContext::Record(const EQL_VarParam& var, double t, double value) {
    // Samples are keyed by the variable's address, so they belong to that object and not to its
    // name.
    auto& samples = history_[&var];
    // Keeps the samples sorted by time with no time twice, which ValueAt's binary search and
    // interpolation need. With samples at 0, 1 and 2, recording at 1 replaces the middle value,
    // while recording at 1.5 inserts a fourth sample.
    auto at = std::lower_bound(samples.begin(), samples.end(), t, [](const std::pair<double, double>& s, double x) { return s.first < x; });
    if (at != samples.end() && at->first == t) {
        at->second = value;
    } else {
        samples.insert(at, {t, value});
    }
}

// Gives the variable's value at a past time by linear interpolation. Without samples, or for a
// time not before the present, it is the current value.
double EvalContext::ValueAt(const EQL_VarParam& var, double t) const {
    const double now = var.Real();
    auto found = history_.find(&var);
    if (t >= time || found == history_.end() || found->second.empty()) return now;
    const auto& s = found->second;
    // Before the first sample its value is held constant; there is no extrapolation.
    if (t <= s.front().first) return s.front().second;
    auto hi = std::lower_bound(s.begin(), s.end(), t, [](const std::pair<double, double>& p, double x) { return p.first < x; });
    double t0, v0, t1, v1;
    if (hi == s.end()) {
        // Between the last sample and the present.
        t0 = s.back().first;
        v0 = s.back().second;
        // The present value serves as a last sample that need not be recorded. With a last sample
        // of 20 at time 2, and 30 now at time 4, asking for time 3 gives 25.
        t1 = time;
        v1 = now;
    } else {
        if (hi->first == t) return hi->second;
        // There is an element before hi, because t is known to lie after the first sample.
        auto lo = hi - 1;
        t0 = lo->first;
        v0 = lo->second;
        t1 = hi->first;
        v1 = hi->second;
    }
    if (t1 <= t0) return v1;
    // With samples 10 at time 0 and 20 at time 2, time 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

// ---- evaluation ----

namespace {

// An intermediate result, of which only the member chosen by kind is meaningful. text and set are
// borrowed from the token or the variable, so a Value must not outlive them or a change to the
// variable.
struct Value {
    enum Kind { Number, String, Set } kind = Number;
    double number = 0.0;
    const char* text = "";
    const ZQValue* set = nullptr;
};

// The larger / smaller of two, taking the second when the comparison is unordered.
double Larger(double a, double b) { return (b > a || std::isunordered(a, b)) ? b : a; }
// Argument order matters with a NaN: Smaller(1, NaN) is NaN, but Smaller(NaN, 1) is 1. List
// evaluation passes the running result first and the new element second.
double Smaller(double a, double b) { return (b < a || std::isunordered(a, b)) ? b : a; }

// Evaluates one program for one call. It holds references to the program and context, and its
// message function refers to the set and view, so it is used as a temporary and must not be
// stored.
class Evaluator {
public:
    // `where` names the equation or condition in messages; it is asked only when there is one.
    template <class View>
    Evaluator(const Program& program, const EvalContext& context, const EquationSet& set, const View& view)
        : p_(program), ctx_(context), where_([&set, &view] { return set.Where(view); }) {
        // Checked before anything is evaluated, because Eval follows the next links and indexes
        // tokens without bounds checks of its own.
        if (!p_.Parses()) throw EQL_HostError(where_() + ": the program does not parse: " + p_.error);
    }

    double Number() {
        Value v = Eval(0, ctx_.time);
        return AsNumber(v, 0);
    }

    // Comparisons and logical operators yield 1.0 or 0.0, so a condition's root is always a
    // number.
    bool Truth() { return AsNumber(Eval(0, ctx_.time), 0) != 0.0; }

    // The values of the outermost lists, in program order.
    std::vector<double> Lists() {
        std::vector<double> out;
        // Steps token by token until it meets a list, then jumps past the whole list so that
        // nested ones are not reported separately. In + sigma a b end c the list at token 1 gives
        // a + b, and the scan resumes at token 5.
        for (size_t i = 0; i < p_.tokens.size();) {
            const Token& t = p_.tokens[i];
            if (t.kind == Token::Op && OperatorArity(t.op) == kListArity) {
                out.push_back(AsNumber(Eval(static_cast<int>(i), ctx_.time), static_cast<int>(i)));
                i = static_cast<size_t>(p_.next[i]);
            } else {
                ++i;
            }
        }
        return out;
    }

private:
    [[noreturn]] void Fail(int pos, const std::string& message) {
        throw EQL_HostError(where_() + ": token " + std::to_string(pos) + ": " + message);
    }

    double AsNumber(const Value& v, int pos) {
        if (v.kind == Value::String) Fail(pos, std::string("the string \"") + v.text + "\" where a number is needed");
        if (v.kind == Value::Set) Fail(pos, "the set " + v.set->ToText() + " where a number is needed");
        return v.number;
    }

    static Value Num(double d) {
        Value v;
        v.number = d;
        return v;
    }

    // A residual that is not a finite number is reported at the operation that made it, never
    // shown as nan or inf: the operations that have no value for some operands say so above, and
    // one whose finite operands give a result too large for a double says that it overflows.
    Value Finite(double result, int pos, double x, double y) {
        const Token& t = p_.tokens[static_cast<size_t>(pos)];
        // Only blames the operation when its operands were finite; an infinity that came in from a
        // variable passes through. Unary callers give 0.0 as y, which leaves the test to x alone.
        // exp(1000) is reported as 'exp' overflows (1000).
        if (!std::isfinite(result) && std::isfinite(x) && std::isfinite(y))
            Fail(pos, std::string("'") + OperatorName(t.op) + "' overflows (" + Text(x) +
                          (t.op == EOp_Exp || t.op == EOp_Sqr ? "" : ", " + Text(y)) + ")");
        return Num(result);
    }

    static std::string Text(double x) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", x);
        return buf;
    }

    Value Operand(const Token& t, int pos, double at) {
        switch (t.kind) {
            case Token::Real: return Num(t.real);
            case Token::Integer:
            case Token::IntIter: return Num(t.integer);
            // The code itself is the value, so that a comparison can match it against a number.
            case Token::Spec: return Num(t.op);
            case Token::String:
            case Token::StrIter: {
                Value v;
                v.kind = Value::String;
                v.text = t.text;
                return v;
            }
            case Token::StrSet:
            case Token::IntSet:
            case Token::SetVal: {
                Value v;
                v.kind = Value::Set;
                v.set = t.set;
                return v;
            }
            case Token::Var: return Variable(t, pos, at);
            // Eval diverts operators before calling this, so the failure below guards against a
            // token kind with no operand value.
            case Token::Op: break;
        }
        Fail(pos, "not an operand");
    }

    Value Variable(const Token& t, int pos, double at) {
        if (t.var == nullptr) Fail(pos, "a variable operand without its object");
        const ZQValue& v = t.var->v();
        switch (v.ValueType()) {
            // Only real variables have a past: integers, logicals, strings and sets give their
            // present value even under a delay.
            case ZQValue::VT_Real: return Num(at < ctx_.time ? ctx_.ValueAt(*t.var, at) : v.Real());
            case ZQValue::VT_Integer: return Num(v.Integer());
            case ZQValue::VT_Logical: return Num(v.Logical() ? 1.0 : 0.0);
            case ZQValue::VT_String: {
                Value s;
                s.kind = Value::String;
                s.text = v.String();
                return s;
            }
            case ZQValue::VT_StringSet:
            case ZQValue::VT_IntegerSet: {
                Value s;
                s.kind = Value::Set;
                s.set = &v;
                return s;
            }
            default: Fail(pos, "'" + t.var->Path() + "' has no value");
        }
    }

    bool Compare(int op, const Value& a, const Value& b, int pos) {
        // Kinds are never converted: comparing a string with a number is an error, not false.
        if (a.kind != b.kind) Fail(pos, "a comparison between a " + KindName(a) + " and a " + KindName(b));
        if (a.kind == Value::Number) {
            switch (op) {
                case EOp_Equal: return a.number == b.number;
                case EOp_Greater: return a.number > b.number;
                case EOp_Less: return a.number < b.number;
                case EOp_GreaterEqual: return a.number >= b.number;
                case EOp_LessEqual: return a.number <= b.number;
                // Only comparison codes reach this function, so what is left is EOp_NotEqual.
                default: return a.number != b.number;
            }
        }
        if (op != EOp_Equal && op != EOp_NotEqual)
            Fail(pos, std::string("'") + OperatorName(op) + "' between " + KindName(a) + "s: only equality compares them");
        bool same = a.kind == Value::String ? ZQValue::CompareCI(a.text, b.text) == 0 : *a.set == *b.set;
        return op == EOp_Equal ? same : !same;
    }

    static std::string KindName(const Value& v) { return v.kind == Value::Number ? "number" : v.kind == Value::String ? "string" : "set"; }

    // Evaluates the expression that starts at token pos, as of time at. The time is passed down
    // through the operands, which is how a delay shifts everything beneath it.
    Value Eval(int pos, double at) {
        const Token& t = p_.tokens[static_cast<size_t>(pos)];
        if (t.kind != Token::Op) return Operand(t, pos, at);
        const int a = pos + 1;
        auto num = [&](int i) { return AsNumber(Eval(i, at), i); };
        // The second operand starts where the first one ends. In - * y z x the first operand
        // starts at token 1 and next[1] is 4, the position of x.
        auto second = [&]() { return p_.next[static_cast<size_t>(a)]; };
        switch (t.op) {
            case EOp_UnaryPlus: return Num(num(a));
            case EOp_Negate: return Num(-num(a));
            case EOp_Plus: {
                double x = num(a), y = num(second());
                return Finite(x + y, pos, x, y);
            }
            case EOp_Minus: {
                double x = num(a), y = num(second());
                return Finite(x - y, pos, x, y);
            }
            case EOp_Times: {
                double x = num(a), y = num(second());
                return Finite(x * y, pos, x, y);
            }
            case EOp_Divide: {
                double x = num(a), y = num(second());
                // Tested beforehand, since a floating-point division would yield an infinity or a
                // NaN instead of failing. Negative zero compares equal to 0.0 and is refused too.
                if (y == 0.0) Fail(pos, "a division by zero (" + Text(x) + " / 0)");
                return Finite(x / y, pos, x, y);
            }
            case EOp_Power: {
                double x = num(a), y = num(second());
                // A whole exponent is fine for a negative base: -8 ^ 3 gives -512, while -8 ^ 0.5
                // is refused.
                if (x < 0.0 && std::trunc(y) != y)
                    Fail(pos, "a negative number raised to a fractional power (" + Text(x) + " ^ " + Text(y) + ")");
                // 0 ^ 0 is not caught here; std::pow gives 1 for it.
                if (x == 0.0 && y < 0.0) Fail(pos, "a division by zero (0 ^ " + Text(y) + ")");
                return Finite(std::pow(x, y), pos, x, y);
            }
            case EOp_Max: {
                // Taking x in its own statement fixes the order: C++ leaves the order of function
                // arguments open, and with it which operand's error would be reported first.
                double x = num(a);
                return Num(Larger(x, num(second())));
            }
            case EOp_Min: {
                double x = num(a);
                return Num(Smaller(x, num(second())));
            }
            case EOp_Sin: return Num(std::sin(num(a)));
            case EOp_Cos: return Num(std::cos(num(a)));
            case EOp_Tanh: return Num(std::tanh(num(a)));
            case EOp_Sqrt: {
                double x = num(a);
                if (x < 0.0) Fail(pos, "the square root of a negative number (sqrt(" + Text(x) + "))");
                return Num(std::sqrt(x));
            }
            case EOp_Exp: {
                double x = num(a);
                return Finite(std::exp(x), pos, x, 0.0);
            }
            case EOp_Ln:
            case EOp_Log10: {
                double x = num(a);
                if (x <= 0.0)
                    Fail(pos, std::string("the logarithm of a ") + (x < 0.0 ? "negative number" : "zero") + " (" + OperatorName(t.op) +
                                  "(" + Text(x) + "))");
                return Num(t.op == EOp_Ln ? std::log(x) : std::log10(x));
            }
            case EOp_Abs: return Num(std::fabs(num(a)));
            case EOp_Sqr: {
                double x = num(a);
                return Finite(x * x, pos, x, 0.0);
            }
            case EOp_Time: return Num(at);
            case EOp_Delay: {
                // The delay length is evaluated at the time in force here, and the first operand
                // at that time less the length. At time 5, delay(x, 2) reads x at 3;
                // delay(delay(x, 1), 2) reads it at 2, because nested delays add up. A time
                // operator under the delay is shifted as well.
                double d = num(second());
                return Num(AsNumber(Eval(a, at - d), a));
            }
            case EOp_Sigma:
            case EOp_Product:
            case EOp_MaxList:
            case EOp_MinList: {
                // The starting value is also the result of an empty list: 0 for sigma, 1 for
                // product, and the lowest or highest finite double for maxlist and minlist.
                double acc = t.op == EOp_Sigma ? 0.0 : t.op == EOp_Product ? 1.0 : t.op == EOp_MaxList ? -DBL_MAX : DBL_MAX;
                // Following next skips a nested list together with its end marker, so the first
                // marker seen here is this list's own.
                for (int i = a;
                     !(p_.tokens[static_cast<size_t>(i)].kind == Token::Op && p_.tokens[static_cast<size_t>(i)].op == EOp_EndList);
                     i = p_.next[static_cast<size_t>(i)]) {
                    double x = num(i);
                    switch (t.op) {
                        case EOp_Sigma: acc += x; break;
                        case EOp_Product: acc *= x; break;
                        case EOp_MaxList: acc = Larger(acc, x); break;
                        default: acc = Smaller(acc, x); break;
                    }
                }
                return Num(acc);
            }
            case EOp_And: {
                // Both sides are evaluated even when the first settles the answer, so a test on
                // the left does not shield the right: for x = 0, the condition x != 0 and 1 / x >
                // 2 fails with a division by zero.
                bool x = num(a) != 0.0;
                bool y = num(second()) != 0.0;
                return Num(x && y ? 1.0 : 0.0);
            }
            case EOp_Or: {
                bool x = num(a) != 0.0;
                bool y = num(second()) != 0.0;
                return Num(x || y ? 1.0 : 0.0);
            }
            default:
                if (IsComparison(t.op)) {
                    // Eval is called directly and not through num, because the operands may be
                    // strings or sets, which num would refuse.
                    Value x = Eval(a, at);
                    Value y = Eval(second(), at);
                    return Num(Compare(t.op, x, y, pos) ? 1.0 : 0.0);
                }
                Fail(pos, "operator code " + std::to_string(t.op) + " cannot be evaluated");
        }
    }

    const Program& p_;
    const EvalContext& ctx_;
    std::function<std::string()> where_;
};

double EquationResidual(const EquationSet& set, const EquationView& e, const EvalContext& ctx) {
    // A procedure equation has no token program; its own object supplies the residual, and the
    // context plays no part.
    if (e.IsProcedure()) return e.object->Residual();
    return Evaluator(e.program, ctx, set, e).Number();
}

bool Holds(const EquationSet& set, const ConditionalView& c, const EvalContext& ctx) { return Evaluator(c.condition, ctx, set, c).Truth(); }

// Visits the equations in force, choosing each conditional's branch by its condition.
template <class Visit>
void EachInForce(const EquationSet& set, const std::vector<Item>& items, const EvalContext& ctx, Visit&& visit) {
    for (const Item& it : items) {
        if (it.kind == Item::Equation) {
            visit(it.id);
        } else {
            // The condition is evaluated only when the walk arrives here, so a conditional nested
            // in a branch not taken is never tested and cannot raise an error.
            const ConditionalView& c = set.Conditionals()[static_cast<size_t>(it.id)];
            EachInForce(set, c.branches[Holds(set, c, ctx) ? 0 : 1], ctx, visit);
        }
    }
}

}  // namespace

// The results come in the order of the walk, each with the model's index and the position in
// Equations(). An error in one equation or condition leaves as an exception, and no partial list
// is returned.
std::vector<ResidualValue> Residuals(const EquationSet& set, const EvalContext& context) {
    std::vector<ResidualValue> out;
    EachInForce(set, set.TopLevel(), context, [&](int id) {
        const EquationView& e = set.Equations()[static_cast<size_t>(id)];
        out.push_back(ResidualValue{e.index, id, EquationResidual(set, e, context)});
    });
    return out;
}

// Evaluates conditions but no residuals, so it still works when an equation in force has no value.
std::vector<int> InForce(const EquationSet& set, const EvalContext& context) {
    std::vector<int> out;
    EachInForce(set, set.TopLevel(), context, [&](int id) { out.push_back(id); });
    return out;
}

// The argument is a position in Equations(), not the model's index. The equation is evaluated
// whether or not its branch is in force.
double Residual(const EquationSet& set, int equation, const EvalContext& context) {
    if (equation < 0 || equation >= static_cast<int>(set.Equations().size()))
        throw EQL_HostError(set.ObjectPath() + ": no equation at position " + std::to_string(equation));
    return EquationResidual(set, set.Equations()[static_cast<size_t>(equation)], context);
}

std::vector<double> ListValues(const EquationSet& set, int equation, const EvalContext& context) {
    if (equation < 0 || equation >= static_cast<int>(set.Equations().size()))
        throw EQL_HostError(set.ObjectPath() + ": no equation at position " + std::to_string(equation));
    const EquationView& e = set.Equations()[static_cast<size_t>(equation)];
    // Procedure equations have no program to search for lists, so they give an empty result and
    // not an error.
    if (e.IsProcedure()) return {};
    return Evaluator(e.program, context, set, e).Lists();
}

// Tests this one condition alone: the conditionals around it are not consulted, so true does not
// mean that its THEN branch is in force.
bool ConditionHolds(const EquationSet& set, int conditional, const EvalContext& context) {
    if (conditional < 0 || conditional >= static_cast<int>(set.Conditionals().size()))
        throw EQL_HostError(set.ObjectPath() + ": no conditional at position " + std::to_string(conditional));
    return Holds(set, set.Conditionals()[static_cast<size_t>(conditional)], context);
}

}  // namespace eqx
