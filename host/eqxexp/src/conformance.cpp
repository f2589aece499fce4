/*
 * Runs a model's counting pass and its emission pass, then checks that the two agree and reports
 * each disagreement as a line of text. The results reach the checks either from a fresh run or
 * from what the model recorded earlier. The checks work on the emitted equations as a tree of
 * conditionals with branches: one walk follows the running index through it, another flattens it
 * into steps and aligns these with the counted items. Findings are collected rather than thrown,
 * so one call can report several independent mismatches.
 */
#include "eqxexp/conformance.h"

#include "eqxexp/printing.h"

namespace eqx {

// The counting pass must come first, because the emission buffers are sized from what it recorded.
// Both return values are also stored in the model's record, where RecordedResults finds them
// later.
PassResults RunPasses(EQL_ModelType& model) {
    PassResults r;
    model.BeginCounting();
    r.counted = model.SetUpEquations();
    model.Record().countResult = r.counted;
    // A negative count ends the run before any buffer is set up, so the emitted result keeps its
    // initial value and the record's patternResult is not written.
    if (r.counted < 0) return r;
    // Capacity is m_nNonZeros, the incidences announced for procedure calls, plus one for each
    // AddNonZero event of either kind. With 4 announced and 6 events, the buffers hold 10 entries.
    int capacity = model.m_nNonZeros;
    for (const CountEvent& e : model.Record().count)
        if (e.kind == CountEvent::NonZero || e.kind == CountEvent::NonZeroIter) ++capacity;
    model.BeginEmission(capacity);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    r.emitted = model.JacPattern(rows, cols, nullptr);
    model.Record().patternResult = r.emitted;
    model.EndEmission();
    return r;
}

// Restores just the two pass results; the other fields of PassResults keep their defaults.
PassResults RecordedResults(const EQL_ModelType& model) {
    PassResults r;
    r.counted = model.Record().countResult;
    r.emitted = model.Record().patternResult;
    return r;
}

namespace {

// One step of the emission pass as the counting pass should have mirrored it.
struct Step {
    enum Kind { Equation, Call, Close } kind = Equation;
    int equation = -1;     // the (first) equation of the step
    int conditional = -1;  // Close: the conditional and its branch
    int branch = 0;
    int group = 0;
    std::vector<const Token*> operands;
};

// These token kinds stand for a variable, directly or through an iterator, and so each should have
// one AddNonZero in the counting pass.
bool IsIncidence(const Token& t) { return t.kind == Token::Var || t.kind == Token::IntIter || t.kind == Token::StrIter; }

// Turns the tree into the linear order in which the counting pass should have made its calls. A
// conditional leaves no step at its start: it gives the THEN steps, a Close, the ELSE steps and a
// second Close. The operands point at tokens inside the set, so the set must outlive the steps.
void Flatten(const EquationSet& set, const std::vector<Item>& items, std::vector<Step>& out) {
    for (const Item& it : items) {
        if (it.kind == Item::Conditional) {
            const ConditionalView& c = set.Conditionals()[static_cast<size_t>(it.id)];
            for (int b = 0; b < 2; ++b) {
                Flatten(set, c.branches[b], out);
                Step close;
                close.kind = Step::Close;
                close.conditional = it.id;
                close.branch = b;
                out.push_back(close);
            }
            continue;
        }
        const EquationView& e = set.Equations()[static_cast<size_t>(it.id)];
        // A procedure call can yield several equations in a row that share a call number. Only the
        // directly preceding step is compared, so three outputs of call 2 make one step that names
        // the first of them.
        if (e.IsProcedure() && e.call >= 0 && !out.empty() && out.back().kind == Step::Call &&
            set.Equations()[static_cast<size_t>(out.back().equation)].call == e.call)
            continue;  // one step per call
        Step s;
        s.kind = e.IsProcedure() ? Step::Call : Step::Equation;
        s.equation = it.id;
        s.group = e.group;
        if (!e.IsProcedure())
            for (const Token& t : e.program.tokens)
                if (IsIncidence(t)) s.operands.push_back(&t);
        out.push_back(std::move(s));
    }
}

// An integer iterator must match by value. A string iterator has no integer to compare, so it
// accepts whichever iterator value was counted.
bool SameOperand(const Token& t, const CountEvent& c) {
    if (t.kind == Token::Var) return c.kind == CountEvent::NonZero && c.var == t.var;
    if (t.kind == Token::IntIter) return c.kind == CountEvent::NonZeroIter && c.value == t.integer;
    return c.kind == CountEvent::NonZeroIter;
}

// Holds references to the set and the results, so both must outlive it. Run moves the messages
// out, which makes a Checker good for one run.
class Checker {
public:
    Checker(const EquationSet& set, const PassResults& r) : set_(set), r_(r) {}

    std::vector<std::string> Run() {
        for (const std::string& p : set_.Problems()) out_.push_back(p);
        Totals();
        Parses();
        // The outermost walk starts at the first index at depth 0. Its end is one past the last
        // index used, which is what JacPattern is expected to return.
        const int end = Indices(set_.TopLevel(), r_.firstIndex, 0);
        if (end != r_.emitted)
            Add(set_.ObjectPath() + ": the equations use " + Range(r_.firstIndex, end) + " but JacPattern returned " +
                std::to_string(r_.emitted));
        Passes();
        Procedures();
        Pattern();
        return std::move(out_);
    }

private:
    void Add(std::string message) { out_.push_back(std::move(message)); }

    // The interval is half open: 3 and 5 read as "indices 3 to 4", 3 and 4 as "index 3", and 3 and
    // 3 as "no index from 3".
    static std::string Range(int from, int end) {
        if (end <= from) return "no index from " + std::to_string(from);
        if (end == from + 1) return "index " + std::to_string(from);
        return "indices " + std::to_string(from) + " to " + std::to_string(end - 1);
    }

    const EquationView& Eq(int id) const { return set_.Equations()[static_cast<size_t>(id)]; }
    const ConditionalView& Cond(int id) const { return set_.Conditionals()[static_cast<size_t>(id)]; }

    void Totals() {
        const std::string& o = set_.ObjectPath();
        if (r_.counted < 0) Add(o + ": SetUpEquations returned " + std::to_string(r_.counted));
        if (r_.counted != r_.emitted)
            Add(o + ": SetUpEquations counted " + std::to_string(r_.counted) + " equations but JacPattern returned index " +
                std::to_string(r_.emitted));
        // Here and in the next check a negative value means there is no figure to compare, and the
        // check is skipped.
        if (set_.CountedTotal() >= 0 && set_.CountedTotal() != r_.counted)
            Add(o + ": SetLocalEqnCount was given " + std::to_string(set_.CountedTotal()) + " but SetUpEquations returned " +
                std::to_string(r_.counted));
        // For a model with a base, the base's result and the local count must add up: 4 from the
        // base and 3 local equations require a return of 7.
        if (r_.baseResult >= 0 && r_.localEqnCount >= 0 && r_.emitted != r_.baseResult + r_.localEqnCount)
            Add(o + ": JacPattern returned " + std::to_string(r_.emitted) + ", not the base's " + std::to_string(r_.baseResult) +
                " plus the local equation count " + std::to_string(r_.localEqnCount));
    }

    void Parses() {
        for (const EquationView& e : set_.Equations())
            if (!e.IsProcedure() && !e.program.Parses()) Add(set_.Where(e) + ": the residual does not parse: " + e.program.error);
        for (const ConditionalView& c : set_.Conditionals())
            if (!c.condition.Parses()) Add(set_.Where(c) + ": the condition does not parse: " + c.condition.error);
    }

    // Only the first wrong token is reported, since one misplaced index usually affects the whole
    // expression.
    void Tags(const std::vector<Token>& tokens, int index, const std::string& where, const char* what) {
        for (size_t k = 0; k < tokens.size(); ++k)
            if (tokens[k].equation != index) {
                Add(where + ": token " + std::to_string(k) + " of the " + what + " carries index " + std::to_string(tokens[k].equation) +
                    " instead of " + std::to_string(index));
                return;
            }
    }

    // Walks a branch from `start`; returns the running index after it.
    int Indices(const std::vector<Item>& items, int start, int depth) {
        int run = start;
        for (const Item& it : items) {
            if (it.kind == Item::Equation) {
                const EquationView& e = Eq(it.id);
                if (e.index != run) Add(set_.Where(e) + ": index " + std::to_string(run) + " was due");
                // The walk resumes from the index actually found, so one gap gives one message.
                // For indices 0, 2, 3 it reports that 1 was due at the second equation and then
                // accepts 3.
                run = e.index + 1;
                Tags(e.IsProcedure() ? e.procTerms : e.program.tokens, e.index, set_.Where(e),
                     e.IsProcedure() ? "procedure terms" : "residual");
                continue;
            }
            const ConditionalView& c = Cond(it.id);
            const std::string where = set_.Where(c);
            if (c.savedIndex != run) Add(where + ": the running index was " + std::to_string(run));
            if (c.depth != depth + 1)
                Add(where + ": depth " + std::to_string(c.depth) + " where " + std::to_string(depth + 1) +
                    " conditionals enclose it (itself included)");
            // Both branches start from the same saved index because they are alternatives and must
            // fill the same equation slots. With a saved index of 3 and two equations in each
            // branch, both use 3 and 4 and both ends are 5.
            const int thenEnd = Indices(c.branches[0], c.savedIndex, depth + 1);
            const int elseEnd = Indices(c.branches[1], c.savedIndex, depth + 1);
            if (thenEnd != elseEnd)
                Add(where + ": the THEN branch uses " + Range(c.savedIndex, thenEnd) + ", the ELSE branch " + Range(c.savedIndex, elseEnd));
            // EndCondExpress takes the last index used, not the next one, hence the minus one: 4
            // in the case of two equations starting at 3. The condition's own tokens must carry
            // that same index.
            if (c.endIndex != thenEnd - 1)
                Add(where + ": EndCondExpress was given " + std::to_string(c.endIndex) + ", not the index of the last THEN equation " +
                    std::to_string(thenEnd - 1));
            Tags(c.condition.tokens, thenEnd - 1, where, "condition");
            run = elseEnd;
        }
        return run;
    }

    std::string Name(const Step& s) const {
        switch (s.kind) {
            case Step::Equation: {
                const EquationView& e = Eq(s.equation);
                return "equation '" + e.name + "' (index " + std::to_string(e.index) + ", group " + std::to_string(e.group) + ")";
            }
            case Step::Call: {
                const EquationView& e = Eq(s.equation);
                return "procedure call '" + e.name + "' (index " + std::to_string(e.index) + ", group " + std::to_string(e.group) + ")";
            }
            case Step::Close: break;
        }
        return std::string("the AddConditional closing the ") + (s.branch ? "ELSE" : "THEN") + " branch of '" + Cond(s.conditional).name +
               "'";
    }

    std::string Name(const CountedItem& c, int ordinal) const {
        if (c.kind == CountedItem::Conditional) return "an AddConditional";
        return "counted equation " + std::to_string(ordinal) + " (group " + std::to_string(c.group) + ", " + NonZeros(c) + ")";
    }

    std::string Operands(const Step& s) const {
        std::string out = "[";
        for (size_t k = 0; k < s.operands.size(); ++k) out += (k ? ", " : "") + OperandText(*s.operands[k], &set_.Object());
        return out + "]";
    }

    std::string NonZeros(const CountedItem& c) const {
        std::string out = "AddNonZero [";
        for (size_t k = 0; k < c.nonZeros.size(); ++k) {
            const CountEvent& e = c.nonZeros[k];
            if (k) out += ", ";
            if (e.kind == CountEvent::NonZero) {
                // A temporary token lets OperandText print the counted variable in the same form
                // as the emitted operands, so the two lists in a message can be compared by eye.
                Token t;
                t.kind = Token::Var;
                t.var = e.var;
                out += OperandText(t, &set_.Object());
            } else {
                out += "@" + std::to_string(e.value);
            }
        }
        return out + "]";
    }

    // Only closings are told apart here. The counting side does not separate procedure calls from
    // equations; SameOperands treats that difference.
    static bool SameKind(const Step& s, const CountedItem& c) { return (s.kind == Step::Close) == (c.kind == CountedItem::Conditional); }

    static bool SameOperands(const Step& s, const CountedItem& c) {
        // A call's incidences are announced through m_nNonZeros, so an AddNonZero for it would
        // count them twice.
        if (s.kind == Step::Call) return c.nonZeros.empty();
        if (s.operands.size() != c.nonZeros.size()) return false;
        for (size_t k = 0; k < s.operands.size(); ++k)
            if (!SameOperand(*s.operands[k], c.nonZeros[k])) return false;
        return true;
    }

    static bool Same(const Step& s, const CountedItem& c) {
        if (!SameKind(s, c)) return false;
        if (s.kind == Step::Close) return true;
        return s.group == c.group && SameOperands(s, c);
    }

    // Aligns the two sequences with a lookahead of one item. Emitted A, B, C against counted A, C
    // matches A, finds that C fits the step after B, reports B as not counted and goes on at C, so
    // a single omission does not shift everything behind it.
    void Passes() {
        std::vector<Step> emitted;
        Flatten(set_, set_.TopLevel(), emitted);
        const std::vector<CountedItem>& counted = set_.Counted();
        const std::string& o = set_.ObjectPath();
        size_t i = 0, j = 0;
        // Gives the one-based position among counted equations, leaving out conditionals, for use
        // in messages.
        auto ordinal = [&](size_t k) {
            int n = 0;
            for (size_t q = 0; q <= k && q < counted.size(); ++q)
                if (counted[q].kind == CountedItem::Equation) ++n;
            return n;
        };
        while (i < emitted.size() && j < counted.size()) {
            const Step& s = emitted[i];
            const CountedItem& c = counted[j];
            if (Same(s, c)) {
                ++i, ++j;
                continue;
            }
            if (i + 1 < emitted.size() && Same(emitted[i + 1], c)) {
                Add(o + ": " + Name(s) + " was emitted but not counted");
                ++i;
                continue;
            }
            if (j + 1 < counted.size() && Same(s, counted[j + 1])) {
                Add(o + ": " + Name(c, ordinal(j)) + " was counted but not emitted (before " + Name(s) + ")");
                ++j;
                continue;
            }
            // Neither side fits after skipping one item, so the two are taken as a faulty pair:
            // their differences are reported and both sides advance, which also guarantees that
            // the loop ends.
            if (!SameKind(s, c)) {
                Add(o + ": the counting pass has " + Name(c, ordinal(j)) + " where the emission has " + Name(s));
            } else {
                if (s.group != c.group) Add(o + ": " + Name(s) + " was counted in group " + std::to_string(c.group));
                if (!SameOperands(s, c)) {
                    if (s.kind == Step::Call)
                        Add(o + ": " + Name(s) + ": the counting pass called AddNonZero for it: " + NonZeros(c));
                    else
                        Add(o + ": " + Name(s) + ": the residual's incidences " + Operands(s) + " differ from the counting pass's " +
                            NonZeros(c));
                }
            }
            ++i, ++j;
        }
        for (; i < emitted.size(); ++i) Add(o + ": " + Name(emitted[i]) + " was emitted but not counted");
        for (; j < counted.size(); ++j) Add(o + ": " + Name(counted[j], ordinal(j)) + " was counted but not emitted");
    }

    // Compares totals over all calls, so a surplus in one call can hide a shortage in another.
    void Procedures() {
        int terms = 0;
        for (const EquationView& e : set_.Equations())
            for (const Token& t : e.procTerms)
                if (IsIncidence(t)) ++terms;
        const int announced = set_.Object().m_nNonZeros;
        if (terms != announced)
            Add(set_.ObjectPath() + ": procedure calls announced " + std::to_string(announced) + " incidences (m_nNonZeros) but emitted " +
                std::to_string(terms));
    }

    void Pattern() {
        const Recording& rec = set_.Object().Record();
        if (rec.patternOverflow > 0)
            Add(set_.ObjectPath() + ": " + std::to_string(rec.patternOverflow) + " pattern entries did not fit the " +
                std::to_string(rec.patternEntries) + " the counting pass announced");
        // The local count excludes the bases' entries while the record covers the whole pattern,
        // so the bases are added before comparing: 5 of the bases and 7 local ones require 12.
        if (r_.localNzCount >= 0 && rec.patternEntries != r_.baseNzCount + r_.localNzCount)
            Add(set_.ObjectPath() + ": the pattern entry count " + std::to_string(r_.localNzCount) + " (with " +
                std::to_string(r_.baseNzCount) + " of the bases) differs from the " + std::to_string(rec.patternEntries) +
                " entries written");
    }

    const EquationSet& set_;
    const PassResults& r_;
    std::vector<std::string> out_;
};

}  // namespace

std::vector<std::string> CheckConformance(const EquationSet& set, const PassResults& results) { return Checker(set, results).Run(); }

std::vector<std::string> CheckConformance(const EQL_ModelType& model, const PassResults& results) {
    // The temporary EquationSet lives until the full expression ends, which covers the check; the
    // returned strings do not refer to it.
    return CheckConformance(EquationSet(model), results);
}

std::vector<std::string> CheckConformance(const EQL_ModelType& model) { return CheckConformance(model, RecordedResults(model)); }

}  // namespace eqx
