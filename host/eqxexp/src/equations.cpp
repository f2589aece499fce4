/*
 * Rebuilds a structured view of a model from the events recorded while its equations were emitted
 * and counted. BuildEmission replays the emission log, files tokens under the equation or
 * condition being filled, and nests conditionals by means of a stack of levels; Parse then checks
 * the prefix programs and links their tokens. BuildCounting goes over the counting log separately
 * and fills its own list. Oddities in the event order are collected in problems_ instead of being
 * thrown, and parse failures stay in the program's error text. The operator table at the top
 * supplies the arities that parsing depends on.
 */
#include "eqxexp/equations.h"

#include <utility>

#include "eqxexp/procedure.h"

namespace eqx {

// ---- the operator vocabulary ----

namespace {
struct OperatorInfo {
    int op;
    int arity;
    const char* name;
};

// Lookups have to go by code, because names repeat: "+" is both unary plus and addition, "-" both
// negation and subtraction. An arity of kListArity marks an operator whose operands run up to an
// EOp_EndList instead of being counted.
constexpr OperatorInfo kOperators[] = {
    {EOp_EndList, 0, "endlist"},
    {EOp_UnaryPlus, 1, "+"},
    {EOp_And, 2, "and"},
    {EOp_Or, 2, "or"},
    {EOp_Equal, 2, "=="},
    {EOp_Greater, 2, ">"},
    {EOp_Less, 2, "<"},
    {EOp_GreaterEqual, 2, ">="},
    {EOp_LessEqual, 2, "<="},
    {EOp_NotEqual, 2, "!="},
    {EOp_Negate, 1, "-"},
    {EOp_Plus, 2, "+"},
    {EOp_Minus, 2, "-"},
    {EOp_Times, 2, "*"},
    {EOp_Divide, 2, "/"},
    {EOp_Power, 2, "^"},
    {EOp_Sin, 1, "sin"},
    {EOp_Cos, 1, "cos"},
    {EOp_Tanh, 1, "tanh"},
    {EOp_Sqrt, 1, "sqrt"},
    {EOp_Exp, 1, "exp"},
    {EOp_Ln, 1, "ln"},
    {EOp_Log10, 1, "log10"},
    {EOp_Abs, 1, "abs"},
    {EOp_Sqr, 1, "sqr"},
    {EOp_Sigma, kListArity, "sigma"},
    {EOp_Product, kListArity, "product"},
    {EOp_MaxList, kListArity, "maxlist"},
    {EOp_MinList, kListArity, "minlist"},
    {EOp_Time, 0, "time"},
    {EOp_Delay, 2, "delay"},
    {EOp_Max, 2, "max"},
    {EOp_Min, 2, "min"},
};

const OperatorInfo* Info(int op) {
    for (const auto& o : kOperators)
        if (o.op == op) return &o;
    return nullptr;
}

// Builds the subject of a parse error, for example "operator 'sin' at token 3". Set tokens are
// dereferenced without a test, which holds for tokens that passed through Own, since it supplies a
// set even where the source had none.
std::string Describe(const Token& t, int position) {
    std::string what;
    switch (t.kind) {
        case Token::Op: {
            const char* n = OperatorName(t.op);
            what = n ? std::string("operator '") + n + "'" : "unknown operator code " + std::to_string(t.op);
            break;
        }
        case Token::String: what = std::string("string literal \"") + t.text + "\""; break;
        case Token::StrIter: what = std::string("string loop element \"") + t.text + "\""; break;
        case Token::StrSet:
        case Token::IntSet:
        case Token::SetVal: what = "set value " + t.set->ToText(); break;
        case Token::Spec: what = "specification code " + std::to_string(t.op); break;
        default: what = "operand"; break;
    }
    return what + " at token " + std::to_string(position);
}
}  // namespace

int OperatorArity(int op) {
    const OperatorInfo* i = Info(op);
    return i ? i->arity : kUnknownOperator;
}

const char* OperatorName(int op) {
    const OperatorInfo* i = Info(op);
    return i ? i->name : nullptr;
}

// A range test: it relies on the six comparison codes being consecutive, with EOp_Equal lowest,
// EOp_NotEqual highest and no other operator's code in between.
bool IsComparison(int op) { return op >= EOp_Equal && op <= EOp_NotEqual; }
bool IsLogical(int op) { return op == EOp_And || op == EOp_Or; }

// Spec belongs here although the evaluator reads it as the number of its code: the parser admits
// it, like strings and sets, only as a direct operand of a comparison.
bool IsNonNumericOperand(const Token& t) {
    switch (t.kind) {
        case Token::String:
        case Token::StrIter:
        case Token::StrSet:
        case Token::IntSet:
        case Token::SetVal:
        case Token::Spec: return true;
        default: return false;
    }
}

// ---- parsing ----

bool Parse(Program& p) {
    const int n = static_cast<int>(p.tokens.size());
    // After a successful parse, next[i] is the position just past the expression that starts at
    // token i. For the tokens - x * y z it becomes 5, 2, 5, 4, 5, so the second operand of the
    // minus starts at next[1] = 2. An EOp_EndList starts no expression and keeps its -1.
    p.next.assign(static_cast<size_t>(n), -1);
    p.error.clear();
    const bool condition = p.kind == Program::Condition;
    if (n == 0) {
        p.error = "the program is empty";
        return false;
    }
    // An operator whose operands are being read.
    struct Open {
        int start;
        int op;
        int remaining;  // operands still expected; unused for lists
        bool list;
    };
    // The innermost unfinished operator is at the back. An explicit stack replaces recursion, so
    // deep nesting costs heap memory and not call stack.
    std::vector<Open> open;
    // Returns false so that callers can write return fail(...). After a failure next is only
    // partly filled and must not be followed.
    auto fail = [&](std::string message) {
        p.error = std::move(message);
        return false;
    };
    int pos = 0;
    for (;;) {
        if (pos >= n) {
            // There is an open operator here: n is not zero, and the loop breaks as soon as the
            // stack empties. Its name is known too, since unknown codes are refused before
            // anything is pushed.
            const Open& o = open.back();
            return fail(std::string("the program ends inside the operands of '") + OperatorName(o.op) + "' at token " +
                        std::to_string(o.start) + (o.list ? " (a list needs EOp_EndList)" : ""));
        }
        const Token& t = p.tokens[static_cast<size_t>(pos)];
        // Points into the stack, so it must not be used after a push or pop in the same round.
        const Open* parent = open.empty() ? nullptr : &open.back();
        bool complete = false;
        // An end marker is legal only directly inside a list. In sigma + x end the marker arrives
        // while the plus still waits for its second operand, so the innermost operator is no list
        // and the program is refused.
        if (t.kind == Token::Op && t.op == EOp_EndList) {
            if (parent == nullptr || !parent->list)
                return fail("EOp_EndList at token " + std::to_string(pos) + " where an expression is expected");
            ++pos;
            // The list's expression includes its end marker, so its link goes one past it. This is
            // written before the pop, which would leave parent dangling.
            p.next[static_cast<size_t>(parent->start)] = pos;
            open.pop_back();
            complete = true;
        } else if (t.kind == Token::Op) {
            int arity = OperatorArity(t.op);
            if (arity == kUnknownOperator) return fail(Describe(t, pos) + " is not in the vocabulary");
            // The rules split by program kind: a residual holds no tests at all, while a condition
            // is a tree of 'and' and 'or' whose leaves are comparisons, with arithmetic only
            // beneath those.
            const bool test = IsComparison(t.op) || IsLogical(t.op);
            if (!condition) {
                if (test) return fail(Describe(t, pos) + ": comparisons and logical operators belong in conditions, not in a residual");
                if (t.op == EOp_UnaryPlus) {
                    if (parent != nullptr) return fail(Describe(t, pos) + ": unary plus only stands at the root of a residual");
                    // The operand of a unary plus must be a plain operand: + x passes, while + sin
                    // x is refused because another operator follows.
                    if (pos + 1 >= n || p.tokens[static_cast<size_t>(pos) + 1].kind == Token::Op)
                        return fail(Describe(t, pos) + ": unary plus takes a single operand");
                }
            } else {
                if (t.op == EOp_UnaryPlus) return fail(Describe(t, pos) + ": unary plus does not occur in a condition");
                // A test is required at the root and under 'and' or 'or', and refused elsewhere.
                // So and (> x 1) (< y 2) is accepted, but > (< x 1) 2 is not.
                const bool wantsTest = parent == nullptr || IsLogical(parent->op);
                if (wantsTest && !test)
                    return fail(Describe(t, pos) + (parent ? ": the operands of 'and' and 'or' are conditions"
                                                           : ": a condition's root is a comparison, 'and' or 'or'"));
                if (!wantsTest && test) return fail(Describe(t, pos) + ": a condition inside an arithmetic operand");
            }
            // Only EOp_Time gets here, the end marker having been handled above. It is complete at
            // once, like an operand.
            if (arity == 0) {
                p.next[static_cast<size_t>(pos)] = pos + 1;
                ++pos;
                complete = true;
            } else {
                // remaining stays 0 for a list and is not consulted, because the list flag is
                // tested before the counter is decremented.
                open.push_back(Open{pos, t.op, arity == kListArity ? 0 : arity, arity == kListArity});
                ++pos;
            }
        } else {
            if (IsNonNumericOperand(t)) {
                if (!condition) return fail(Describe(t, pos) + " in a residual: only conditions compare such operands");
                // The comparison must be the direct parent: a string under a plus inside a
                // comparison is refused here, before evaluation could meet it.
                if (parent == nullptr || !IsComparison(parent->op)) return fail(Describe(t, pos) + " is not an operand of a comparison");
            } else if (condition && (parent == nullptr || IsLogical(parent->op))) {
                return fail(Describe(t, pos) + (parent ? ": the operands of 'and' and 'or' are conditions"
                                                       : ": a condition's root is a comparison, 'and' or 'or'"));
            }
            p.next[static_cast<size_t>(pos)] = pos + 1;
            ++pos;
            complete = true;
        }
        // An operator just pushed has no operands yet, so the counters must not move until an
        // expression has ended.
        if (!complete) continue;
        // An expression ended at `pos`: it completes the operands of the operators above it.
        while (!open.empty() && !open.back().list && --open.back().remaining == 0) {
            // One token can finish several operators at once. In - x * y z the final z completes
            // the product, which in turn completes the minus, and both get the link 5. A list
            // stops this climb, since only its end marker can finish it.
            p.next[static_cast<size_t>(open.back().start)] = pos;
            open.pop_back();
        }
        if (open.empty()) break;
    }
    // The loop stops when the root is complete, not when the tokens run out. For + x y z it stops
    // at position 3 of 4 and reports one token left over after token 2.
    if (pos != n)
        return fail(std::to_string(n - pos) + " token(s) left over after the complete expression that ends at token " +
                    std::to_string(pos - 1));
    return true;
}

// ---- the view ----

EquationSet::EquationSet(const EQL_ModelType& model) : model_(&model), path_(model.Path()), keep_(std::make_shared<Kept>()) {
    // The emission pass runs first, so its entries in problems_ precede those of the counting
    // pass.
    BuildEmission();
    BuildCounting();
}

std::string EquationSet::Where(const EquationView& e) const {
    return path_ + ": " + (e.IsProcedure() ? "procedure equation '" : "equation '") + e.name + "' (index " + std::to_string(e.index) + ")";
}

std::string EquationSet::Where(const ConditionalView& c) const {
    return path_ + ": condition '" + c.name + "' (saved index " + std::to_string(c.savedIndex) + ")";
}

// Names may repeat. This returns the first match in emission order, or null when there is none;
// FindAll gives the positions of the others too.
const EquationView* EquationSet::Find(const std::string& name) const {
    for (const auto& e : equations_)
        if (e.name == name) return &e;
    return nullptr;
}

// The results are positions in equations_, not the index values the model assigned.
std::vector<int> EquationSet::FindAll(const std::string& name) const {
    std::vector<int> out;
    for (size_t i = 0; i < equations_.size(); ++i)
        if (equations_[i].name == name) out.push_back(static_cast<int>(i));
    return out;
}

// Copies a token and moves what it points at into keep_, so that its text or set no longer depends
// on the recorded log. A null text becomes an empty one and a null set a default value. Other
// kinds are plain copies: a variable token still refers to the original variable object.
Token EquationSet::Own(const Token& t) {
    Token mine = t;
    switch (t.kind) {
        case Token::String:
        case Token::StrIter: mine.text = keep_->texts.Keep(t.text ? t.text : ""); break;
        case Token::StrSet:
        case Token::IntSet:
        // The address of the new element is stored in the token, so the container must not
        // relocate its elements as it grows.
        case Token::SetVal: mine.set = &keep_->sets.emplace_back(t.set ? *t.set : ZQValue()); break;
        default: break;
    }
    return mine;
}

void EquationSet::BuildEmission() {
    const EmitLog& log = model_->Record().emit;
    // The branch being filled: the top level or the ELSE branch of an open conditional. Items of a
    // THEN branch are collected where the branch stands; its close moves them into the conditional.
    struct Level {
        std::vector<Item> items;
        int conditional = -1;
    };
    std::vector<Level> levels(1);
    // Says where the next Term goes, with current as the position in equations_ or conditionals_.
    // Events that end an equation or condition set it back to None, so that a stray token is
    // reported and not added to the previous program.
    enum { None, EquationTerms, ConditionTerms } target = None;
    int current = -1;
    std::vector<int> pendingProc;  // procedure equations not yet recorded as a call

    // A conditional sorts by its saved index, which is where its THEN branch began. That lets a
    // nested conditional move as one item with the equations around it.
    auto firstIndex = [&](const Item& it) {
        return it.kind == Item::Equation ? equations_[static_cast<size_t>(it.id)].index
                                         : conditionals_[static_cast<size_t>(it.id)].savedIndex;
    };
    auto lastName = [&]() -> std::string {
        return equations_.empty() ? std::string("the start") : "equation '" + equations_.back().name + "'";
    };
    // The log gives the THEN branch before the condition is known, so its equations already sit in
    // the current level. This takes them back out, puts the conditional in their place, and opens
    // a new level for the ELSE branch.
    auto openConditional = [&](const EmitEvent& begin) {
        ConditionalView c;
        c.name = begin.name;
        c.savedIndex = begin.index;
        c.depth = begin.depth;
        c.condition.kind = Program::Condition;
        const int id = static_cast<int>(conditionals_.size());
        Level& level = levels.back();
        // Walks back over the items whose index is not below the saved one. With indices 0, 1, 2,
        // 3 and a saved index of 2, from ends at 2: items 2 and 3 become the THEN branch, and 0
        // and 1 stay. If none qualifies, the branch is empty.
        size_t from = level.items.size();
        while (from > 0 && firstIndex(level.items[from - 1]) >= c.savedIndex) --from;
        c.branches[0].assign(level.items.begin() + static_cast<long>(from), level.items.end());
        level.items.resize(from);
        // These items were tagged for the enclosing level when they were added, so both the owner
        // and the branch number have to be rewritten.
        for (const Item& it : c.branches[0]) {
            if (it.kind == Item::Equation) {
                equations_[static_cast<size_t>(it.id)].conditional = id;
                equations_[static_cast<size_t>(it.id)].branch = 0;
            } else {
                conditionals_[static_cast<size_t>(it.id)].parent = id;
                conditionals_[static_cast<size_t>(it.id)].parentBranch = 0;
            }
        }
        // An open level is always an ELSE branch, hence branch 1. If an outer conditional later
        // claims this one for its THEN branch, the loop above overwrites both values.
        c.parent = level.conditional;
        c.parentBranch = level.conditional >= 0 ? 1 : -1;
        conditionals_.push_back(std::move(c));
        level.items.push_back(Item{Item::Conditional, id});
        // This must come last: growing levels may invalidate the level reference used up to here.
        levels.push_back(Level{{}, id});
        target = ConditionTerms;
        current = id;
    };

    for (auto at = log.begin(); at != log.end();) {
        const EmitEvent e = *at;
        // Advancing before the switch leaves at on the following event, which the Conditional case
        // inspects to tell an opening from a closing.
        ++at;
        switch (e.kind) {
            case EmitEvent::Reset:
            case EmitEvent::Connection: target = None; break;
            case EmitEvent::Equation:
            case EmitEvent::ProcEquation: {
                EquationView v;
                v.name = e.name;
                v.index = e.index;
                v.group = e.group;
                // Provisional: inside an ELSE branch this is final unless a nested conditional
                // opens later and pulls the equation into its THEN branch.
                v.conditional = levels.back().conditional;
                v.branch = v.conditional >= 0 ? 1 : -1;
                v.program.kind = Program::Residual;
                const int id = static_cast<int>(equations_.size());
                if (e.kind == EmitEvent::ProcEquation) {
                    v.object = e.equation;
                    pendingProc.push_back(id);
                }
                equations_.push_back(std::move(v));
                levels.back().items.push_back(Item{Item::Equation, id});
                target = EquationTerms;
                current = id;
                break;
            }
            case EmitEvent::Term:
                if (target == EquationTerms) {
                    EquationView& v = equations_[static_cast<size_t>(current)];
                    (v.IsProcedure() ? v.procTerms : v.program.tokens).push_back(Own(e.token));
                } else if (target == ConditionTerms) {
                    conditionals_[static_cast<size_t>(current)].condition.tokens.push_back(Own(e.token));
                } else {
                    problems_.push_back(path_ + ": a token for index " + std::to_string(e.index) +
                                        " outside any equation or condition (after " + lastName() + ")");
                }
                break;
            case EmitEvent::Conditional:
                // The same event both opens and closes. Directly followed by CondBegin it ends a
                // THEN branch and starts the condition; otherwise it ends the innermost open ELSE
                // branch. The CondBegin is consumed here, so it does not reach its own case.
                if (at != log.end() && (*at).kind == EmitEvent::CondBegin) {
                    openConditional(*at);
                    ++at;
                } else if (levels.size() > 1) {
                    Level level = std::move(levels.back());
                    levels.pop_back();
                    ConditionalView& c = conditionals_[static_cast<size_t>(level.conditional)];
                    c.branches[1] = std::move(level.items);
                    c.closed = true;
                    target = None;
                } else {
                    problems_.push_back(path_ + ": AddConditional without an open conditional (after " + lastName() + ")");
                    target = None;
                }
                break;
            case EmitEvent::CondBegin:
                // The conditional is opened despite the problem, so that the events after it still
                // land in a branch.
                problems_.push_back(path_ + ": condition '" + e.name + "' begins without an AddConditional closing its THEN branch");
                openConditional(e);
                break;
            case EmitEvent::CondEnd:
                if (target == ConditionTerms) {
                    conditionals_[static_cast<size_t>(current)].endIndex = e.index;
                } else {
                    problems_.push_back(path_ + ": EndCondExpress(" + std::to_string(e.index) + ") without an open condition");
                }
                target = None;
                break;
            case EmitEvent::ProcExpression:
                if (target == EquationTerms && equations_[static_cast<size_t>(current)].IsProcedure()) {
                    EquationView& v = equations_[static_cast<size_t>(current)];
                    v.binding = e.procedure;
                    v.output = e.output;
                    // Its terms follow: the output element and the binding's variable inputs.
                    if (e.procedure) v.procTerms.reserve(static_cast<size_t>(e.procedure->VariableInputs()) + 1);
                } else {
                    problems_.push_back(path_ + ": a procedure expression for index " + std::to_string(e.index) +
                                        " that follows no procedure equation");
                }
                break;
            case EmitEvent::ProcCall: {
                ProcCallView call;
                call.binding = e.procedure;
                call.group = e.group;
                // A call claims the procedure equations created since the previous call, in their
                // order of creation.
                call.equations = pendingProc;
                // The call is pushed below, so the present size is the position it will get.
                for (int id : pendingProc) equations_[static_cast<size_t>(id)].call = static_cast<int>(calls_.size());
                pendingProc.clear();
                calls_.push_back(std::move(call));
                target = None;
                break;
            }
        }
    }
    // Unclosed conditionals are finished from the innermost outwards. Their ELSE items are kept,
    // but closed is not set.
    while (levels.size() > 1) {
        Level level = std::move(levels.back());
        levels.pop_back();
        ConditionalView& c = conditionals_[static_cast<size_t>(level.conditional)];
        problems_.push_back(Where(c) + ": its ELSE branch is not closed by AddConditional");
        c.branches[1] = std::move(level.items);
    }
    top_ = std::move(levels.front().items);
    for (int id : pendingProc)
        problems_.push_back(Where(equations_[static_cast<size_t>(id)]) +
                            ": created by a procedure call that was never recorded with AddProcCall");
    // The result is not examined here: a failure stays in the program's error, which the evaluator
    // quotes when asked for a value. An equation that received no tokens fails as empty. Procedure
    // equations have terms and no program to parse.
    for (auto& e : equations_)
        if (!e.IsProcedure()) Parse(e.program);
    for (auto& c : conditionals_) Parse(c.condition);
}

// Rebuilds the counting pass as a flat list, in which a conditional is an entry of its own and not
// a container. An equation entry stays open for nonzeros until another entry follows it.
void EquationSet::BuildCounting() {
    for (const CountEvent& e : model_->Record().count) {
        switch (e.kind) {
            case CountEvent::GroupLimits: {
                CountedItem item;
                item.group = e.value;
                counted_.push_back(std::move(item));
                break;
            }
            case CountEvent::NonZero:
            case CountEvent::NonZeroIter:
                // A nonzero right after a conditional is reported as well, because the last entry
                // is then no equation.
                if (counted_.empty() || counted_.back().kind != CountedItem::Equation) {
                    problems_.push_back(path_ + ": AddNonZero in the counting pass outside an equation (no SetGroupLimits before it)");
                } else {
                    counted_.back().nonZeros.push_back(e);
                }
                break;
            case CountEvent::Conditional: {
                CountedItem item;
                item.kind = CountedItem::Conditional;
                counted_.push_back(std::move(item));
                break;
            }
            case CountEvent::LocalCount: countedTotal_ = e.value; break;
            case CountEvent::Contribution:
                // A call over empty vectors stands for no equation, and so for nothing emitted.
                if (e.value == 0 && !counted_.empty() && counted_.back().kind == CountedItem::Equation && counted_.back().nonZeros.empty())
                    counted_.pop_back();
                break;
        }
    }
}

}  // namespace eqx
