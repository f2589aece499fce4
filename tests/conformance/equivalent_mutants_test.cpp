// Which mutants of the operand-mutation check (scripts/mutants.sh) change nothing a residual shows:
// each mutant of the file KESTREL_EQUIVALENCE names ("TYPE|NAME|KIND|N", one a line) is built into
// the type's conformance rows beside the unchanged rows, and both are evaluated at twelve random
// points at which every real and integer operand of the type's objects has a value of its own (see
// RandomPoint); a point where only one of the two can be evaluated tells them apart. The
// verdict of each goes to KESTREL_EQUIVALENCE_OUT, one line "MUTANT<TAB>VERDICT<TAB>DETAIL":
//   equivalent  every equation of that name gave the same residual at every point evaluated (for a
//               change to a condition: the same equations were in force);
//   differs     some point told them apart (the mutant is real: a test that evaluates there catches it);
//   unreached   no row of the type makes the equation, or the change left its program as it was;
//   undecided   no point could be evaluated, or a comparison whose sides could not be made equal.
// A comparison turned strict or non-strict differs only where its two sides are equal: it is
// evaluated at points where one side, a single operand, takes the value of the other. What the host
// is given beside the residuals differs wherever it is: an equation's or a call's group, a call's
// mode or flag. An assignment's change is judged by what the objects hold after their passes (every
// value and attribute) and the equations they make: equivalent when both are as they were (a later
// statement or a value of higher precedence stands in its place), unreached when no assignment the
// row makes changed.
//
// Built only with the mutation hook (KESTREL_MUTANTS); not part of a normal run: the test is disabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "conformance/configurations.h"
#include "frame/expr/mutants.h"
#include "support/library_fixture.h"

namespace equivalent_mutants_test {

constexpr int kPoints = 12;

struct Mutant {
    std::string text, type, name, kind;
    int n = 0;
};

Mutant Parse(const std::string& line) {
    Mutant m;
    m.text = line;
    std::stringstream in(line);
    std::getline(in, m.type, '|');
    std::getline(in, m.name, '|');
    std::getline(in, m.kind, '|');
    std::string n;
    std::getline(in, n, '|');
    m.n = std::atoi(n.c_str());
    return m;
}

// The registered name of an object's type: "STAGE" for "Model STAGE\tV8.0".
std::string TypeOf(const EQL_ModelType& m) {
    std::string id = m.EQL_DefaultDESCRIPTION();
    if (id.rfind("Model ", 0) == 0) id.erase(0, 6);
    return id.substr(0, id.find('\t'));
}

bool SameType(const std::string& a, const std::string& b) {
    auto bare = [](std::string s) {
        for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return s.rfind("EQL_", 0) == 0 ? s.substr(4) : s;
    };
    return bare(a) == bare(b);
}

// The operands that the equations of the objects reach, by path: those of each build, so that one
// value can be given to the same operand of both.
struct Operands {
    std::map<std::string, std::vector<EQL_VarParam*>> byPath;
    std::map<std::string, double> built;  // the integers' values as built
    void Add(EQL_VarParam* v) {
        if (v == nullptr) return;
        auto& at = byPath[v->Path()];
        if (std::find(at.begin(), at.end(), v) == at.end()) at.push_back(v);
    }
    void AddAll(const eqx::EquationSet& set) {
        auto tokens = [&](const std::vector<eqx::Token>& ts) {
            for (const auto& t : ts)
                if (t.kind == eqx::Token::Var) Add(t.var);
        };
        for (const auto& e : set.Equations()) {
            tokens(e.program.tokens);
            tokens(e.procTerms);
            if (e.binding != nullptr)
                for (int i = 0; i < e.binding->InputElements() + e.binding->OutputElements(); ++i) Add(e.binding->RecordedElement(i));
        }
        for (const auto& c : set.Conditionals()) tokens(c.condition.tokens);
    }
};

bool Numeric(const EQL_VarParam& v) {
    const auto kind = v.v().ValueType();
    return kind == ZQValue::VT_Real || kind == ZQValue::VT_Integer;
}

// Gives every numeric operand a value of its own, and a past of its own: each real drawn from a range
// of its own at each point (about 1, below 0.6, above 3; from the ninth point on negative too), so
// that a floor, a ceiling or a sign the equations test is crossed at some point while the others
// stay where the equation can be evaluated; integers from 2 to 97, or,
// `integers` false, the integers their values as built (a count that sizes a routine's arrays).
// The time is 5 and every real had other values at 0 and 2.5, so that a delay reads a past value.
void RandomPoint(Operands& operands, std::mt19937& random, int point, bool integers, eqx::EvalContext& context) {
    static constexpr double kRanges[][2] = {{0.7, 2.9}, {0.005, 0.6}, {3.0, 60.0}, {-2.9, -0.7}};
    std::uniform_int_distribution<int> which(0, point < 8 ? 2 : 3);
    std::uniform_int_distribution<int> integer(2, 97);
    context.Clear();
    context.time = 5.0;
    for (auto& [path, vars] : operands.byPath) {
        if (!Numeric(*vars.front())) continue;
        const bool isReal = vars.front()->v().ValueType() == ZQValue::VT_Real;
        // The first point keeps every real about 1.
        const auto& range = kRanges[point == 0 ? 0 : which(random)];
        std::uniform_real_distribution<double> real(range[0], range[1]);
        const double drawn = isReal ? real(random) : integer(random);
        if (!isReal && operands.built.count(path) == 0) operands.built[path] = vars.front()->v().Real();
        const double value = isReal || integers ? drawn : operands.built[path];
        const double past[] = {real(random), real(random)};
        for (EQL_VarParam* v : vars) {
            if (!Numeric(*v)) continue;
            v->SetCurrentValue(value);
            if (isReal) {
                context.Record(*v, 0.0, past[0]);
                context.Record(*v, 2.5, past[1]);
            }
        }
    }
}

bool Equal(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); }

// The N-th comparison < <= > >= of a condition (the hook's count) with its two operands, when each
// operand is a single token; false otherwise.
bool Sides(const eqx::Program& p, int n, int& left, int& right) {
    int seen = 0;
    for (size_t i = 0; i < p.tokens.size(); ++i) {
        const auto& t = p.tokens[i];
        if (t.kind != eqx::Token::Op) continue;
        if (t.op != EOp_Greater && t.op != EOp_GreaterEqual && t.op != EOp_Less && t.op != EOp_LessEqual) continue;
        if (seen++ != n) continue;
        left = static_cast<int>(i) + 1;
        right = p.next[static_cast<size_t>(left)];
        return right == left + 1 && p.next[static_cast<size_t>(right)] == right + 1;
    }
    return false;
}

double ValueOf(const eqx::Token& t) {
    switch (t.kind) {
        case eqx::Token::Real: return t.real;
        case eqx::Token::Integer: return t.integer;
        case eqx::Token::Var: return t.var->v().Real();
        default: return std::nan("");
    }
}

// Puts the comparison of `c` at its boundary: the side that is a variable takes the other's value.
bool Boundary(const eqx::ConditionalView& c, int n, Operands& operands) {
    int left = 0, right = 0;
    if (!Sides(c.condition, n, left, right)) return false;
    const auto& l = c.condition.tokens[static_cast<size_t>(left)];
    const auto& r = c.condition.tokens[static_cast<size_t>(right)];
    const eqx::Token* var = l.kind == eqx::Token::Var && Numeric(*l.var) ? &l : r.kind == eqx::Token::Var && Numeric(*r.var) ? &r : nullptr;
    if (var == nullptr) return false;
    const double value = ValueOf(var == &l ? r : l);
    if (std::isnan(value)) return false;
    for (EQL_VarParam* v : operands.byPath[var->var->Path()]) v->SetCurrentValue(value);
    return true;
}

struct Verdict {
    int compared = 0;  // points evaluated
    bool differs = false;
    bool reached = false;
    bool boundary = true;  // every comparison could be put at its boundary
    std::string change;    // what the mutant changes, as the first row that makes it shows
    std::string detail;
};

// The tokens of the equations `ids` as text: operators by name, operands by path or value; for a
// procedure equation the elements its call passes, in order.
std::vector<std::string> Tokens(const eqx::EquationSet& set, const std::vector<int>& ids) {
    std::vector<std::string> out;
    auto token = [](const eqx::Token& t) -> std::string {
        switch (t.kind) {
            case eqx::Token::Op: return eqx::OperatorName(t.op) ? eqx::OperatorName(t.op) : "op" + std::to_string(t.op);
            case eqx::Token::Real: return std::to_string(t.real);
            case eqx::Token::Integer: return std::to_string(t.integer);
            case eqx::Token::Var: return t.var ? t.var->Path() : "?";
            case eqx::Token::IntIter: return "i=" + std::to_string(t.integer);
            case eqx::Token::StrIter: return std::string("c=") + (t.text ? t.text : "");
            default: return "k" + std::to_string(t.kind);
        }
    };
    for (int id : ids) {
        const auto& e = set.Equations()[static_cast<size_t>(id)];
        if (e.IsProcedure()) {
            for (int i = 0; i < e.binding->InputElements() + e.binding->OutputElements(); ++i)
                out.push_back(e.binding->RecordedElement(i) ? e.binding->RecordedElement(i)->Path() : "?");
            for (int k = 0; k < e.binding->RecordedArguments(); ++k) {
                const auto a = e.binding->RecordedArgument(k);
                if (a.byReference) continue;
                out.push_back(a.typeCode == 2   ? std::to_string(a.value.Integer())
                              : a.typeCode == 4 ? std::to_string(a.value.Real())
                                                : std::string("\"") + a.value.String() + "\"");
            }
        } else {
            for (const auto& t : e.program.tokens) out.push_back(token(t));
        }
        out.push_back(";");
    }
    return out;
}
std::vector<std::string> ConditionTokens(const eqx::EquationSet& set, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : set.Conditionals())
        if (c.name == name)
            for (const auto& t : c.condition.tokens)
                out.push_back(t.kind == eqx::Token::Op     ? (eqx::OperatorName(t.op) ? eqx::OperatorName(t.op) : "?")
                              : t.kind == eqx::Token::Var  ? t.var->Path()
                              : t.kind == eqx::Token::Real ? std::to_string(t.real)
                                                           : std::to_string(t.integer));
    return out;
}

// What the host is given of the equations `ids` beside their programs: each one's group, and a
// call's mode and flag.
std::vector<std::string> Given(const eqx::EquationSet& set, const std::vector<int>& ids) {
    std::vector<std::string> out;
    for (int id : ids) {
        const auto& e = set.Equations()[static_cast<size_t>(id)];
        out.push_back("group " + std::to_string(e.group));
        if (const auto* call = dynamic_cast<const EQL_ProcedureEquationType*>(e.object)) {
            out.push_back("mode " + std::to_string(call->Binding()->Mode()));
            out.push_back("flag " + std::to_string(call->CallFlag()));
        }
    }
    return out;
}

// A value as text: a real in full, a set's elements in braces, a specification by its code.
std::string Text(const ZQValue& v) {
    std::ostringstream out;
    out.precision(17);
    switch (v.ValueType()) {
        case ZQValue::VT_Real: out << v.Real(); break;
        case ZQValue::VT_Integer: out << v.Integer(); break;
        case ZQValue::VT_Logical: out << (v.Logical() ? "true" : "false"); break;
        case ZQValue::VT_String: out << '"' << v.String() << '"'; break;
        case ZQValue::VT_StringSet:
            out << '{';
            for (const auto& e : v.Strings()) out << e << ';';
            out << '}';
            break;
        case ZQValue::VT_IntegerSet:
            out << '{';
            for (int e : v.Integers()) out << e << ';';
            out << '}';
            break;
        default: out << "none"; break;
    }
    return out.str();
}

// Every assignment the passes make: target, value, statement and whether it stood.
struct Heard {
    std::vector<std::string> lines;
};
void Hear(void* context, const EQL_VarParamProp& target, const EQL_Value& value, EQL_AssignStatus status) {
    static_cast<Heard*>(context)->lines.push_back(
        target.Path() + " = " + (value.IsSpec() ? "spec " + std::to_string(value.Spec()) : Text(value.Value())) + " (statement " +
        std::to_string(value.Statement()) + ", status " + std::to_string(static_cast<int>(status)) + ")");
}

// What the objects hold: every value and attribute below each model object, by path.
void Held(EQL_Containable* object, std::map<std::string, std::string>& out, std::set<const EQL_Containable*>& seen) {
    if (object == nullptr || !seen.insert(object).second) return;
    if (auto* v = eqx::AsBase<EQL_VarParam>(object, EQL_Containable::kVarParamBase)) {
        const std::string path = v->Path();
        out[path] = Text(v->v());
        for (EQL_VarParamAttribute* a : v->Attributes()) out[path + "." + a->Name()] = Text(a->v());
    }
    if (auto* array = eqx::AsBase<EQL_ArrayBase>(object, EQL_Containable::kArrayBase))
        for (int i = 0; i < array->ElementCount(); ++i) Held(array->ElementAt(i), out, seen);
    if (auto* container = eqx::AsBase<EQL_Container>(object, EQL_Containable::kContainerBase))
        for (const auto& e : container->Properties())
            if (e.kind == EQL_PropertyEntry::Member) Held(e.object, out, seen);
}
std::map<std::string, std::string> HeldBy(eqx::Flowsheet& fs) {
    std::map<std::string, std::string> out;
    std::set<const EQL_Containable*> seen;
    for (EQL_ModelType* m : fs.ModelObjects()) Held(m, out, seen);
    return out;
}

// "X -> Y": the first token the change made different (the element of a call, for a swap of two
// arguments both).
std::string Change(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            std::string text = a[i] + " -> " + b[i];
            if (i + 1 < a.size() && i + 1 < b.size() && a[i + 1] != b[i + 1]) text += ", " + a[i + 1] + " -> " + b[i + 1];
            return text;
        }
    return "";
}

// An assignment's change in one row: what the objects hold and the equations they make, built as
// they are and with the mutant.
void CompareAssignments(const kt::Configuration& row, const Mutant& mutant, Verdict& verdict) {
    Heard heard[2];
    std::unique_ptr<kt::Built> built[2];
    try {
        for (int k = 0; k < 2; ++k) {
            eqx::SetAssignmentListener(&Hear, &heard[k]);
            std::optional<kestrel::expr::mutants::Scoped> chosen;
            if (k == 1) chosen.emplace(mutant.text.c_str());
            built[k] = kt::Build(row);
        }
        eqx::SetAssignmentListener(nullptr, nullptr);
    } catch (const std::exception& e) {
        eqx::SetAssignmentListener(nullptr, nullptr);
        if (built[0] != nullptr) {
            verdict.reached = verdict.differs = true;  // the plain row builds: the mutant's does not
            verdict.detail = row.type + " (" + row.label + "): the mutant's build fails: " + e.what();
        } else {
            verdict.detail = "build: " + std::string(e.what());
        }
        return;
    }
    if (heard[0].lines == heard[1].lines) return;
    if (!verdict.reached) verdict.change = Change(heard[0].lines, heard[1].lines);
    verdict.reached = true;
    ++verdict.compared;
    const std::string where = row.type + " (" + row.label + "): ";
    const auto h0 = HeldBy(built[0]->fs), h1 = HeldBy(built[1]->fs);
    if (h0 != h1) {
        verdict.differs = true;
        for (const auto& [path, value] : h0) {
            auto it = h1.find(path);
            if (it == h1.end() || it->second != value) {
                verdict.detail = where + path + " holds " + value + " against " + (it == h1.end() ? "nothing" : it->second);
                return;
            }
        }
        verdict.detail = where + "the mutant's objects hold more";
        return;
    }
    const auto a = built[0]->fs.ModelObjects(), b = built[1]->fs.ModelObjects();
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (eqx::Describe(eqx::EquationSet(*a[k])) != eqx::Describe(eqx::EquationSet(*b[k]))) {
            verdict.differs = true;
            verdict.detail = where + "the equations of " + a[k]->Path() + " differ";
            return;
        }
    if (a.size() != b.size()) {
        verdict.differs = true;
        verdict.detail = where + "the objects differ";
    }
}

// The equations of that name: a procedure call's are named after the call with the output's number
// ("EQL_Eqn5[1]").
std::vector<int> Named(const eqx::EquationSet& set, const std::string& name) {
    std::vector<int> out;
    const auto& eqs = set.Equations();
    for (size_t i = 0; i < eqs.size(); ++i)
        if (eqs[i].name == name || (eqs[i].IsProcedure() && eqs[i].name.rfind(name + "[", 0) == 0)) out.push_back(static_cast<int>(i));
    return out;
}

// Compares one row built as it is and with the mutant, object by object.
void Compare(const kt::Configuration& row, const Mutant& mutant, Verdict& verdict, std::mt19937& random) {
    if (mutant.kind == "assign") {
        CompareAssignments(row, mutant, verdict);
        return;
    }
    std::unique_ptr<kt::Built> plain, changed;
    try {
        plain = kt::Build(row);
        const kestrel::expr::mutants::Scoped chosen(mutant.text.c_str());
        changed = kt::Build(row);
    } catch (const std::exception& e) {
        verdict.detail = "build: " + std::string(e.what());
        return;
    }
    const auto a = plain->fs.ModelObjects();
    const auto b = changed->fs.ModelObjects();
    if (a.size() != b.size()) {
        verdict.reached = verdict.differs = true;
        verdict.detail = "the objects differ";
        return;
    }
    std::vector<std::pair<eqx::EquationSet, eqx::EquationSet>> sets;
    Operands operands;
    for (size_t k = 0; k < a.size(); ++k) {
        if (!SameType(TypeOf(*a[k]), mutant.type)) continue;
        sets.emplace_back(eqx::EquationSet(*a[k]), eqx::EquationSet(*b[k]));
    }
    // Every object's operands: a replacement may come from an equation of another object.
    for (size_t k = 0; k < a.size(); ++k) {
        operands.AddAll(eqx::EquationSet(*a[k]));
        operands.AddAll(eqx::EquationSet(*b[k]));
    }
    const bool comparison = mutant.kind == "cmp";
    for (auto& [s0, s1] : sets) {
        const auto ids0 = Named(s0, mutant.name), ids1 = Named(s1, mutant.name);
        // A change to a condition shows in the equations in force.
        const auto c0 = ConditionTokens(s0, mutant.name), c1 = ConditionTokens(s1, mutant.name);
        const bool condition = !c0.empty();
        std::string change;
        if (condition) {
            if (c0 == c1) continue;
            change = Change(c0, c1);
        } else {
            if (ids0.empty() || ids0.size() != ids1.size()) continue;
            const auto g0 = Given(s0, ids0), g1 = Given(s1, ids1);
            if (g0 != g1) {
                if (!verdict.reached) verdict.change = Change(g0, g1);
                verdict.reached = verdict.differs = true;
                verdict.detail = row.type + " (" + row.label + "): the host is given another group, mode or flag";
                return;
            }
            const auto t0 = Tokens(s0, ids0), t1 = Tokens(s1, ids1);
            if (t0 == t1) continue;
            change = Change(t0, t1);
        }
        if (!verdict.reached) verdict.change = change;
        verdict.reached = true;
        // The residuals of one side at the point: the equations of that name, or (a condition) which
        // equations are in force; empty with `failed` set when the side cannot be
        // evaluated there (a routine refuses its inputs, an operation has no finite value).
        eqx::EvalContext context;
        auto side = [&](const eqx::EquationSet& set, const std::vector<int>& ids, std::string& failed) {
            std::vector<double> out;
            try {
                if (condition) {
                    // A condition changes which equations are in force, not what they are: the
                    // equations in force by position, which only the conditions decide.
                    for (int id : eqx::InForce(set, context)) out.push_back(id);
                } else {
                    for (int id : ids) out.push_back(eqx::Residual(set, id, context));
                }
                for (double x : out)
                    if (!std::isfinite(x)) throw EQL_HostError("a residual that is not a finite number");
            } catch (const std::exception& e) {
                failed = e.what();
                out.clear();
            }
            return out;
        };
        for (int point = 0; point < kPoints && !verdict.differs && verdict.boundary; ++point) {
            for (bool integers : {true, false}) {
                RandomPoint(operands, random, point, integers, context);
                if (comparison) {
                    bool put = false;
                    for (const auto& c : s0.Conditionals())
                        if (c.name == mutant.name) put = Boundary(c, mutant.n, operands) || put;
                    if (!put) {
                        verdict.boundary = false;
                        break;
                    }
                }
                std::string failed0, failed1;
                const auto r0 = side(s0, ids0, failed0), r1 = side(s1, ids1, failed1);
                if (!failed0.empty() && !failed1.empty()) {
                    verdict.detail = "point: " + failed0;
                    continue;  // neither side here: the next try, or the next point
                }
                ++verdict.compared;
                std::ostringstream d;
                d << row.type << " (" << row.label << "): ";
                if (failed0.empty() != failed1.empty()) {
                    verdict.differs = true;
                    d << (failed0.empty() ? "the mutant fails where the equation does not: " + failed1
                                          : "the equation fails where the mutant does not: " + failed0);
                } else if (condition) {
                    verdict.differs = r0 != r1 && !(r0.size() == r1.size() && std::equal(r0.begin(), r0.end(), r1.begin(), Equal));
                    d << "the equations in force differ";
                } else {
                    for (size_t i = 0; i < r0.size() && !verdict.differs; ++i)
                        if (!Equal(r0[i], r1[i])) {
                            verdict.differs = true;
                            d << r0[i] << " against " << r1[i];
                        }
                }
                if (verdict.differs) verdict.detail = d.str();
                break;
            }
        }
        if (verdict.differs) return;
    }
}

TEST(EquivalentMutants, DISABLED_Judge) {
    const char* in = std::getenv("KESTREL_EQUIVALENCE");
    const char* out = std::getenv("KESTREL_EQUIVALENCE_OUT");
    if (in == nullptr || out == nullptr) GTEST_SKIP() << "KESTREL_EQUIVALENCE and KESTREL_EQUIVALENCE_OUT name the files";
    std::ifstream mutants(in);
    std::ofstream verdicts(out);
    ASSERT_TRUE(mutants && verdicts);
    const auto rows = kt::Configurations();
    for (std::string line; std::getline(mutants, line);) {
        if (line.empty()) continue;
        const Mutant mutant = Parse(line);
        std::mt19937 random(12345);
        Verdict verdict;
        // The type's own rows first; a type only built inside others is looked for in every row.
        for (int pass = 0; pass < 2 && !verdict.reached; ++pass)
            for (const auto& row : rows) {
                if ((pass == 0) != SameType(row.type, mutant.type)) continue;
                Compare(row, mutant, verdict, random);
                if (verdict.differs) break;
            }
        const char* word = verdict.differs                              ? "differs"
                           : !verdict.reached                           ? "unreached"
                           : verdict.compared == 0 || !verdict.boundary ? "undecided"
                                                                        : "equivalent";
        verdicts << line << '\t' << word << '\t' << verdict.change << (verdict.detail.empty() ? "" : "; ") << verdict.detail << '\n';
        verdicts.flush();
    }
}

}  // namespace equivalent_mutants_test
