/*
 * Turns the recordings left by a flowsheet's build into flat lists of recorder calls, then replays
 * them without the models. The constructor makes one object per model, each with its own recorder,
 * a counting list and an emission list. Run() walks those lists in the recorded order and can be
 * repeated, since it leaves them unchanged. The calls borrow raw pointers to the flowsheet's
 * variables and procedure bindings, so these must stay valid as long as Run() is used. Comparing
 * the two Tokens counts after a Run shows whether the replay recorded as many terms as the build.
 */
#include "recorder_replay.h"

#include <functional>

#include "eqxexp/procedure.h"

namespace kb {

// Counts Term events only; resets, equation headers and condition markers are not units of work.
int Tokens(eqx::Flowsheet& fs) {
    int tokens = 0;
    for (EQL_ModelType* m : fs.ModelObjects())
        for (const auto& e : m->Record().emit)
            if (e.kind == eqx::EmitEvent::Term) ++tokens;
    return tokens;
}

namespace {
// The two lists share this numbering, and the switches in Run() take LocalCount and CondEnd as
// their defaults. A kind added here needs its own case there, or it is silently replayed as one of
// those two.
enum Kind : int {
    GroupLimits,
    NonZero,
    CountConditional,
    LocalCount,
    Reset,
    Equation,
    Op,
    Real,
    Integer,
    Text,
    Var,
    Conditional,
    CondBegin,
    CondEnd,
    Contribution,
    ProcEquation,
    ProcExpression,
    ProcTerms,
    ProcCall,
};

// The terms of a procedure equation's run after its output: the inputs that were solver variables.
int VariableInputs(const EQL_ProcedureType& binding) {
    int n = 0;
    for (int i = 0; i < binding.InputElements(); ++i)
        if (binding.RecordedInputIsVariable(i)) ++n;
    return n;
}

// Throwing stops the construction, so an event that cannot be replayed never yields a floor with
// work left out. StageBuildFloor catches the error and skips the benchmark with its message.
[[noreturn]] void Unsupported(const EQL_ModelType& m, const char* what) {
    throw EQL_HostError("the recorder replay has no form for " + std::string(what) + " (recorded by '" + m.Path() + "')");
}
}  // namespace

// The returned pointer stays valid while the replay lives, because a deque does not move its
// elements when it grows at the end. In a vector, growth would move the strings and could leave
// earlier calls with dangling text.
const char* RecorderReplay::Keep(const std::string& text) {
    texts_.push_back(text);
    return texts_.back().c_str();
}

RecorderReplay::RecorderReplay(eqx::Flowsheet& fs) {
    for (EQL_ModelType* m : fs.ModelObjects()) {
        Object o;
        o.recorder = std::make_unique<EQL_ModelTypeEx>();
        const eqx::Recording& r = m->Record();
        // Starts from the model's own count and grows by one for each NonZero event: a count of 4
        // and three such events give 7.
        o.capacity = m->m_nNonZeros;
        for (const eqx::CountEvent& e : r.count) {
            switch (e.kind) {
                case eqx::CountEvent::GroupLimits: o.counting.push_back({GroupLimits, e.value}); break;
                case eqx::CountEvent::NonZero:
                    o.counting.push_back({NonZero, 0, 0, 0.0, e.var});
                    ++o.capacity;
                    break;
                case eqx::CountEvent::Conditional: o.counting.push_back({CountConditional}); break;
                case eqx::CountEvent::LocalCount: o.counting.push_back({LocalCount, e.value}); break;
                case eqx::CountEvent::Contribution: o.counting.push_back({Contribution, e.value}); break;
                default: Unsupported(*m, "a loop-index incidence");
            }
        }
        // The log stores every event but the terms of procedure equations, which it makes while it
        // is read.
        EQL_ProcedureType* expression = nullptr;  // the binding of the last procedure expression
        int runLeft = 0;                          // terms of the run being read after its output
        for (auto at = r.emit.begin(); at != r.emit.end(); ++at) {
            const eqx::EmitEvent& e = *at;
            if (at.InRun()) {
                // One ProcTerms call stands for a whole run, so only the run's first term, the
                // output, is turned into a call. With three inputs of which two were variables,
                // runLeft becomes 2, the next two terms are skipped, and a further term in a run
                // starts the next output's call.
                if (runLeft > 0) {
                    --runLeft;
                    continue;
                }
                if (expression == nullptr) Unsupported(*m, "procedure terms without a procedure expression");
                o.emission.push_back({ProcTerms, e.token.equation, 0, 0.0, e.token.var, nullptr, expression});
                runLeft = VariableInputs(*expression);
                continue;
            }
            // Any event outside a run ends it, so a leftover count cannot swallow the start of the
            // next one.
            runLeft = 0;
            switch (e.kind) {
                case eqx::EmitEvent::ProcEquation:
                    o.emission.push_back({ProcEquation, e.index, e.group, 0.0, nullptr, Keep(e.name)});
                    break;
                case eqx::EmitEvent::ProcExpression:
                    // Stays set for the runs that follow, until the next procedure expression
                    // replaces it.
                    expression = e.procedure;
                    if (expression == nullptr) Unsupported(*m, "a procedure expression without a binding");
                    o.emission.push_back({ProcExpression, e.index, e.output, 0.0, nullptr, Keep(e.name), e.procedure});
                    break;
                case eqx::EmitEvent::ProcCall: o.emission.push_back({ProcCall, 0, e.group, 0.0, nullptr, nullptr, e.procedure}); break;
                case eqx::EmitEvent::Reset: o.emission.push_back({Reset}); break;
                case eqx::EmitEvent::Equation: o.emission.push_back({Equation, e.index, e.group, 0.0, nullptr, Keep(e.name)}); break;
                case eqx::EmitEvent::Conditional: o.emission.push_back({Conditional}); break;
                case eqx::EmitEvent::CondBegin: o.emission.push_back({CondBegin, e.index, e.depth, 0.0, nullptr, Keep(e.name)}); break;
                case eqx::EmitEvent::CondEnd: o.emission.push_back({CondEnd, e.index}); break;
                case eqx::EmitEvent::Term: {
                    const eqx::Token& t = e.token;
                    switch (t.kind) {
                        // For tokens, a holds the equation and b the operator or integer value.
                        case eqx::Token::Op: o.emission.push_back({Op, t.equation, t.op}); break;
                        case eqx::Token::Real: o.emission.push_back({Real, t.equation, 0, t.real}); break;
                        case eqx::Token::Integer: o.emission.push_back({Integer, t.equation, t.integer}); break;
                        case eqx::Token::String: o.emission.push_back({Text, t.equation, 0, 0.0, nullptr, Keep(t.text)}); break;
                        case eqx::Token::Var: o.emission.push_back({Var, t.equation, 0, 0.0, t.var}); break;
                        default: Unsupported(*m, "a token of this kind");
                    }
                    break;
                }
                default: Unsupported(*m, "a connection");
            }
        }
        // Moved because the recorder is held by a unique_ptr, which cannot be copied.
        objects_.push_back(std::move(o));
    }
}

RecorderReplay::~RecorderReplay() = default;

// Reads the replay's own recorders, so it is meaningful only after a Run().
int RecorderReplay::Tokens() const {
    int tokens = 0;
    for (const Object& o : objects_)
        for (const auto& e : o.recorder->Record().emit)
            if (e.kind == eqx::EmitEvent::Term) ++tokens;
    return tokens;
}

void RecorderReplay::Run() {
    for (Object& o : objects_) {
        EQL_ModelTypeEx& r = *o.recorder;
        r.BeginCounting();
        for (const Call& c : o.counting) {
            switch (c.kind) {
                case GroupLimits: r.SetGroupLimits(c.a); break;
                case NonZero: r.AddNonZero(*c.var); break;
                case CountConditional: r.AddConditional(); break;
                case Contribution: r.NoteProcedureContribution(c.a); break;
                default: r.SetLocalEqnCount(c.a); break;
            }
        }
        // Counting must be finished first, and the pattern arrays are fetched only after this
        // call, which is given their capacity; pointers from an earlier Run() are not reused.
        r.BeginEmission(o.capacity);
        int* rows = r.PatternRows();
        int* cols = r.PatternCols();
        for (const Call& c : o.emission) {
            switch (c.kind) {
                case Reset: r.ResetExpressions(); break;
                case Equation: {
                    // A local copy, so the stored call keeps its index for the next Run() even if
                    // the recorder changes its argument.
                    int index = c.a;
                    r.AddEquation(c.text, index, c.b);
                    break;
                }
                case Op: r.AddOp(static_cast<EOp>(c.b), c.a); break;
                case Real: r.AddTerm(c.real, c.a); break;
                case Integer: r.AddTerm(c.b, c.a); break;
                case Text: r.AddTerm(c.text, c.a); break;
                case Var: r.AddTerm(*c.var, rows, cols, c.a); break;
                case Conditional: r.AddConditional(); break;
                case CondBegin: r.AddCondExpress(c.a, c.text, c.b); break;
                case ProcEquation: {
                    int index = c.a;
                    // Created anew on each Run() because the recorder takes ownership and deletes
                    // it; an object kept in the call would be dangling the second time.
                    r.AddEquation(new EQL_EquationType(c.text), index, c.b);
                    break;
                }
                case ProcExpression: r.AddProcExpression(c.binding, c.b, c.a, c.text); break;
                case ProcTerms: r.AddProcedureTerms(c.binding, *c.var, rows, cols, c.a); break;
                case ProcCall: r.AddProcCall(c.binding, c.b); break;
                default: r.EndCondExpress(c.a); break;
            }
        }
    }
}

}  // namespace kb
