// The conformance check against records written call by call, each getting one thing wrong, in
// either direction where the thing has one: every check names what it found, and a record as it
// should be gives no finding.
#include <array>

#include "equation_fixture.h"

namespace eqt {
namespace conformance_records_test {

using Vars = std::vector<EQL_VarParam*>;

// Writes both passes of M1 through the host's calls, as generated code makes them.
struct Records : EquationsTest {
    // Destinations of the pattern entries, handed to each AddTerm that carries an incidence. Check
    // sets them after BeginEmission, so the Emit helpers and Condition may run only inside its
    // `emission` callback; before that both are null.
    int* rows = nullptr;
    int* cols = nullptr;

    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
    }

    // ---- the counting pass ----
    // An equation of `group` whose incidences are `vars`.
    void Count(int group, const Vars& vars) {
        // SetGroupLimits opens the record of one equation and the AddNonZero calls after it belong
        // to that equation. The order of `vars` counts as well: a finding prints the incidences as
        // a list, such as [X, Y].
        m->SetGroupLimits(group);
        for (EQL_VarParam* v : vars) m->AddNonZero(*v);
    }
    // An equation of `group` whose incidence is a loop index of value `value`.
    void CountIndex(int group, int value) {
        m->SetGroupLimits(group);
        // An iterator over the one-element set {value} stands at that value, so the incidence is
        // recorded as the index itself; a finding prints value 2 as @2.
        EQL_IntegerSetIter at(ZQValue::IntegerSetOf({value}));
        m->AddNonZero(at);
    }
    // A procedure call of `group` whose equations have `incidences` in all.
    void CountCall(int group, int incidences) {
        m->SetGroupLimits(group);
        // A call announces its incidences by raising the total directly, without AddNonZero. They
        // therefore leave no event in the count record, and Check has to add the two sources
        // together.
        m->m_nNonZeros += incidences;
    }

    // ---- the emission pass ----
    // Equation `name` at `index`: the sum of `vars`, every token tagged `tag` (its index unless given).
    void Emit(const char* name, int index, int group, const Vars& vars, int tag = -1) {
        // AddEquation advances the index it is given, so it gets a copy. `index` keeps the
        // equation's own number, which the tokens must carry.
        int at = index;
        m->AddEquation(name, at, group);
        // A negative tag stands for "use the index", so -1 itself cannot be asked for as a tag.
        if (tag < 0) tag = index;
        // The program is in prefix order: the operator comes first and its operands follow. Sigma
        // takes a list of open length, which has to be ended by EOp_EndList or the residual does
        // not parse.
        m->AddOp(EOp_Sigma, tag);
        for (EQL_VarParam* v : vars) m->AddTerm(*v, rows, cols, tag);
        m->AddOp(EOp_EndList, tag);
    }
    // Equation `name` at `index` whose tokens carry the indices `tags`: X + Y.
    void EmitTagged(const char* name, int index, int group, std::array<int, 3> tags) {
        int at = index;
        m->AddEquation(name, at, group);
        // The positions in `tags` are the token numbers the findings use: token 0 is the operator,
        // token 1 is X and token 2 is Y. A tag that differs from `index` is the fault under test.
        m->AddOp(EOp_Plus, tags[0]);
        m->AddTerm(m->X, rows, cols, tags[1]);
        m->AddTerm(m->Y, rows, cols, tags[2]);
    }
    // Equation `name` at `index` over one loop index of value `value`.
    void EmitIndex(const char* name, int index, int group, int value) {
        int at = index;
        m->AddEquation(name, at, group);
        // The loop index is the single operand of a unary plus at the root of the residual, the
        // one place where that operator is accepted.
        m->AddOp(EOp_UnaryPlus, index);
        EQL_IntegerSetIter i(ZQValue::IntegerSetOf({value}));
        m->AddTerm(i, rows, cols, index);
    }
    // A procedure call making the equations `names` from `index` on in `group`, each with the terms
    // `terms` tagged with its index plus `shift`.
    void EmitCall(const std::vector<const char*>& names, int index, int group, const Vars& terms, int shift = 0) {
        int at = index;
        for (const char* name : names) {
            // Taken before AddEquation moves `at` on to the next equation. For two names from
            // index 0, `mine` is 0 and then 1, while `at` ends at 2.
            const int mine = at;
            // Passing an EQL_EquationType instead of a name makes this an equation of a procedure,
            // whose terms follow without an operator. Findings then speak of "procedure equation"
            // and "the procedure terms" rather than of a residual.
            m->AddEquation(new EQL_EquationType(name), at, group);
            for (EQL_VarParam* v : terms) m->AddTerm(*v, rows, cols, mine + shift);
        }
        // Comes after the equations and their terms, and ends the call they belong to.
        m->AddProcCall(nullptr, group);
    }
    // The condition X > 0 of conditional `name`, its tokens tagged `tag`, between
    // AddCondExpress(saved, name, depth) and EndCondExpress(end); AddConditional closes the THEN
    // branch before it.
    void Condition(const char* name, int saved, int depth, int end, int tag) {
        // The order is fixed. The THEN equations are already written when this runs,
        // AddConditional closes them, and only then does the condition follow. The ELSE equations
        // come after EndCondExpress, and a further Close ends them.
        m->AddConditional();
        m->AddCondExpress(saved, name, depth);
        m->AddOp(EOp_Greater, tag);
        m->AddTerm(m->X, rows, cols, tag);
        m->AddTerm(0.0, tag);
        // `end` is to be the index of the last THEN equation. With an empty THEN branch that is
        // one below the saved index, so -1 for a conditional at 0.
        m->EndCondExpress(end);
    }
    // Closes a branch, in either pass.
    void Close() { m->AddConditional(); }

    // ---- the passes ----
    std::vector<std::string> Check(const std::function<void()>& counting, const std::function<void()>& emission,
                                   const eqx::PassResults& r) {
        // The cases share one model, so each check begins a fresh record here. The counting has to
        // come first, since the room for the pattern is worked out from it.
        m->BeginCounting();
        counting();
        // The room is what the counting pass announced: the incidences of calls, kept in
        // m_nNonZeros, plus one for each recorded AddNonZero of a variable or a loop index.
        // CountCall(2, 1) followed by AddNonZero(x) gives 1 + 1 = 2. An emission that writes more
        // than this produces the finding about entries that did not fit.
        int capacity = m->m_nNonZeros;
        for (const eqx::CountEvent& e : m->Record().count)
            if (e.kind == eqx::CountEvent::NonZero || e.kind == eqx::CountEvent::NonZeroIter) ++capacity;
        m->BeginEmission(capacity);
        // Fetched again for each check, after BeginEmission has been given the capacity; pointers
        // kept from an earlier case are not reused.
        rows = m->PatternRows();
        cols = m->PatternCols();
        m->ResetExpressions();
        emission();
        // The results are supplied by the case rather than returned by real passes, so a wrong
        // return value can be combined with a correct record, and the reverse.
        return eqx::CheckConformance(*m, r);
    }
};

// Results of passes that agree on `n` equations.
eqx::PassResults Agreed(int n) {
    // Sets just the two returned values. The stored counts keep their defaults, with which the
    // check reports nothing about them.
    eqx::PassResults r;
    r.counted = r.emitted = n;
    return r;
}

// Results of passes that need not agree: `counted` stands for what SetUpEquations returned and
// `emitted` for the index JacPattern returned.
eqx::PassResults Returned(int counted, int emitted) {
    eqx::PassResults r;
    r.counted = counted;
    r.emitted = emitted;
    return r;
}

// Each case pairs a counting and an emission with results and the full list of findings expected.
// A fault often shows in more than one place, as when a surplus equation also overflows the
// pattern, so the list holds each finding that follows from it, in the order the check reports
// them.
TEST_F(Records, EveryCheckNamesWhatItFoundInEitherDirection) {
    EQL_VarParam &x = m->X, &y = m->Y, &z = m->Z;
    // Adds the stored counts to the returned values. They agree when base + local equals `emitted`
    // and `localNz` equals the entries written: for one equation of X that is 0 + 1 = 1 and 1
    // entry.
    auto stored = [](int counted, int emitted, int base, int local, int localNz) {
        eqx::PassResults r = Returned(counted, emitted);
        r.baseResult = base;
        r.localEqnCount = local;
        r.localNzCount = localNz;
        return r;
    };
    // The smallest correct pair: one equation in group 1 with the incidence X, at index 0. Many
    // cases keep one side of it and replace the other.
    auto one = [&] { Count(1, {&x}); };
    auto emitOne = [&] { Emit("E1", 0, 1, {&x}); };
    // IF X > 0 THEN T1 (Y) ELSE E1 (Z) at index 0, as it should be; `thenExtra` and `elseExtra` add
    // an equation of Z to a branch.
    auto countIf = [&](bool thenExtra, bool elseExtra) {
        // The counting pass has no call for the condition. A conditional shows there only as two
        // AddConditional calls, one after the THEN equations and one after the ELSE equations.
        Count(1, {&y});
        if (thenExtra) Count(1, {&z});
        Close();
        Count(1, {&z});
        if (elseExtra) Count(1, {&z});
        Close();
    };
    // Must make the same equations and closings in the same order as countIf does for the same
    // flags, or the two passes no longer line up.
    auto emitIf = [&](bool thenExtra, bool elseExtra) {
        Emit("T1", 0, 1, {&y});
        if (thenExtra) Emit("T2", 1, 1, {&z});
        // Saved index 0 and depth 1 hold in both forms. The last THEN equation is T1 at 0, or T2
        // at 1 with `thenExtra`, and both the end index and the token tag follow it.
        Condition("IF1", 0, 1, thenExtra ? 1 : 0, thenExtra ? 1 : 0);
        // The ELSE branch begins again at the saved index 0, so its equations share indices with
        // those of THEN. That is why a conditional of one equation a branch adds one to the count,
        // not two.
        Emit("E1", 0, 1, {&z});
        if (elseExtra) Emit("E2", 1, 1, {&z});
        Close();
    };
    // A top-level equation A at 0, then IF1 at 1 whose condition is given `saved`, `depth`, `end`
    // and `tag`, with one equation in each branch.
    auto countAIf = [&] {
        Count(1, {&x});
        countIf(false, false);
    };
    // With the values 1, 1, 1, 1 this record would be correct: A takes index 0, T1 and E1 share
    // index 1, and two equations result. Starting the conditional at 1 leaves room to put a saved
    // index, an end or a tag one too low without going below zero.
    auto emitAIf = [&](int saved, int depth, int end, int tag) {
        Emit("A", 0, 1, {&x});
        Emit("T1", 1, 1, {&y});
        Condition("IF1", saved, depth, end, tag);
        Emit("E1", 1, 1, {&z});
        Close();
    };
    // IF1 with empty branches, given `saved` and `end` (its tokens tagged `end`); the object's
    // equations start at 1 where `behind` gives the results.
    auto countEmptyIf = [&] { Close(), Close(); };
    auto emitEmptyIf = [&](int saved, int end) {
        // An end one below the saved index is right for an empty THEN branch, so callers give the
        // pairs (1, 0) and (0, -1). The saved index is then the one thing wrong with the
        // condition.
        Condition("IF1", saved, 1, end, end);
        Close();
    };
    // An object whose equations start at 1 and whose emission returns 1 has none of its own. The
    // index running there is 1, which makes a saved index of 0 fall behind it.
    eqx::PassResults behind = Agreed(1);
    behind.firstIndex = 1;
    // IF1 holding IF2 in its THEN branch and IF3 in its ELSE branch, each of one equation a branch;
    // the inner conditionals given `depth`.
    auto countNested = [&] {
        // The first countIf is IF2 and the Close after it ends the THEN branch of IF1. The second
        // is IF3 and the last Close ends the ELSE branch of IF1.
        countIf(false, false);
        Close();
        countIf(false, false);
        Close();
    };
    // The correct depth for both inner conditionals is 2, since a condition counts itself among
    // those enclosing it. The four equations all use index 0, so the whole nest amounts to one
    // equation.
    auto emitNested = [&](int depth) {
        Emit("T1", 0, 1, {&y});
        Condition("IF2", 0, depth, 0, 0);
        Emit("E1", 0, 1, {&z});
        Close();
        // The outer condition is written after everything in its THEN branch, IF2 included. The
        // AddConditional inside Condition is what closes that branch.
        Condition("IF1", 0, 1, 0, 0);
        Emit("T1", 0, 1, {&y});
        Condition("IF3", 0, depth, 0, 0);
        Emit("E1", 0, 1, {&z});
        Close();
        Close();
    };

    // The callbacks capture the helpers above by reference and run later, from the loop at the
    // end. `findings` is compared as a whole, so an empty list demands that nothing is reported.
    struct Case {
        const char* name;
        std::function<void()> counting, emission;
        eqx::PassResults results;
        std::vector<std::string> findings;
    } cases[] = {
        // Records as they should be.
        {"one equation", one, emitOne, Agreed(1), {}},
        {"a conditional", [&] { countIf(false, false); }, [&] { emitIf(false, false); }, Agreed(1), {}},
        {"nested conditionals", countNested, [&] { emitNested(2); }, Agreed(1), {}},
        {"a call of two equations, counted once",
         [&] { CountCall(2, 2); },
         [&] {
             // One SetGroupLimits stands for the whole call, though it makes two equations. Each
             // has the incidence X, which gives the two incidences announced by CountCall(2, 2).
             EmitCall({"P1", "P2"}, 0, 2, {&x});
         },
         Agreed(2),
         {}},
        {"stored counts that agree", one, emitOne, stored(1, 1, 0, 1, 1), {}},

        // What the passes returned.
        {"a negative count",
         [] {},
         [] {},
         Returned(-1, 0),
         {"M1: SetUpEquations returned -1", "M1: SetUpEquations counted -1 equations but JacPattern returned index 0"}},
        {"a count too high", one, emitOne, Returned(2, 1), {"M1: SetUpEquations counted 2 equations but JacPattern returned index 1"}},
        {"a count too low", one, emitOne, Returned(0, 1), {"M1: SetUpEquations counted 0 equations but JacPattern returned index 1"}},
        {"an emission result past the equations",
         one,
         emitOne,
         Returned(2, 2),
         {"M1: the equations use index 0 but JacPattern returned 2"}},
        {"an emission result short of the equations",
         [&] { Count(1, {&x}), Count(1, {&y}); },
         [&] { Emit("E1", 0, 1, {&x}), Emit("E2", 1, 1, {&y}); },
         Returned(2, 1),
         {"M1: SetUpEquations counted 2 equations but JacPattern returned index 1",
          "M1: the equations use indices 0 to 1 but JacPattern returned 1"}},
        {"a local count too high",
         [&] { one(), m->SetLocalEqnCount(2); },
         emitOne,
         Agreed(1),
         {"M1: SetLocalEqnCount was given 2 but SetUpEquations returned 1"}},
        {"a local count too low",
         [&] { one(), m->SetLocalEqnCount(0); },
         emitOne,
         Agreed(1),
         {"M1: SetLocalEqnCount was given 0 but SetUpEquations returned 1"}},
        {"a stored equation count too high",
         one,
         emitOne,
         stored(1, 1, 0, 2, 1),
         {"M1: JacPattern returned 1, not the base's 0 plus the local equation count 2"}},
        {"a stored equation count too low",
         one,
         emitOne,
         stored(1, 1, 0, 0, 1),
         {"M1: JacPattern returned 1, not the base's 0 plus the local equation count 0"}},
        {"a stored entry count too high",
         one,
         emitOne,
         stored(1, 1, 0, 1, 2),
         {"M1: the pattern entry count 2 (with 0 of the bases) differs from the 1 entries written"}},
        {"a stored entry count too low",
         one,
         emitOne,
         stored(1, 1, 0, 1, 0),
         {"M1: the pattern entry count 0 (with 0 of the bases) differs from the 1 entries written"}},

        // Indices and tags.
        {"an index running ahead",
         [&] { Count(1, {&x}), Count(1, {&y}); },
         [&] { Emit("E1", 0, 1, {&x}), Emit("E2", 2, 1, {&y}); },
         Returned(2, 3),
         {"M1: SetUpEquations counted 2 equations but JacPattern returned index 3", "M1: equation 'E2' (index 2): index 1 was due"}},
        {"an index running back",
         [&] { Count(1, {&x}), Count(1, {&y}); },
         [&] { Emit("E1", 0, 1, {&x}), Emit("E2", 0, 1, {&y}); },
         Returned(2, 1),
         {"M1: SetUpEquations counted 2 equations but JacPattern returned index 1", "M1: equation 'E2' (index 0): index 1 was due"}},
        {"tokens tagged above their equation",
         [&] {
             // Both incidences are counted as they will be emitted, so the tags are the only
             // disagreement.
             Count(1, {&x, &y});
         },
         [&] {
             // Tokens 1 and 2 both carry index 1 where 0 is due. The check names the first of them
             // and stops there for this equation.
             EmitTagged("E1", 0, 1, {0, 1, 1});
         },
         Agreed(1),
         {"M1: equation 'E1' (index 0): token 1 of the residual carries index 1 instead of 0"}},
        {"a token tagged below its equation",
         [&] {
             Count(1, {&x}), Count(1, {&x, &y});
         },
         [&] {
             // E2 stands at index 1, so its operator tagged 0 is the wrong token and the two
             // tagged 1 are right. An equation before it is needed for a tag below that is not
             // negative.
             Emit("E1", 0, 1, {&x}), EmitTagged("E2", 1, 1, {0, 1, 1});
         },
         Agreed(2),
         {"M1: equation 'E2' (index 1): token 0 of the residual carries index 0 instead of 1"}},
        {"procedure terms tagged above their equation",
         [&] { CountCall(2, 2); },
         [&] {
             // The shift moves the terms of both equations: P1 at 0 gets tag 1 and P2 at 1 gets
             // tag 2. Each is reported separately.
             EmitCall({"P1", "P2"}, 0, 2, {&x}, 1);
         },
         Agreed(2),
         {"M1: procedure equation 'P1' (index 0): token 0 of the procedure terms carries index 1 instead of 0",
          "M1: procedure equation 'P2' (index 1): token 0 of the procedure terms carries index 2 instead of 1"}},

        // Conditionals.
        {"an ELSE branch longer than its THEN",
         [&] { countIf(false, true); },
         [&] { emitIf(false, true); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 0): the THEN branch uses index 0, the ELSE branch indices 0 to 1"}},
        {"an ELSE branch shorter than its THEN",
         [&] { countIf(true, false); },
         [&] { emitIf(true, false); },
         Agreed(1),
         {"M1: condition 'IF1' (saved index 0): the THEN branch uses indices 0 to 1, the ELSE branch index 0"}},
        {"an empty ELSE branch",
         [&] {
             // One equation, then two closings in a row: the second ends an ELSE branch with
             // nothing in it.
             Count(1, {&y});
             Close();
             Close();
         },
         [&] {
             Emit("T1", 0, 1, {&y});
             // After the condition the index goes back to the saved 0 and nothing raises it again.
             // The result that fits this record is therefore 0, although T1 was emitted.
             Condition("IF1", 0, 1, 0, 0);
             Close();
         },
         Agreed(0),
         {"M1: condition 'IF1' (saved index 0): the THEN branch uses index 0, the ELSE branch no index from 0"}},
        {"a saved index ahead",
         countEmptyIf,
         [&] { emitEmptyIf(1, 0); },
         Agreed(0),
         {"M1: condition 'IF1' (saved index 1): the running index was 0", "M1: the equations use index 0 but JacPattern returned 0"}},
        {"a saved index behind",
         countEmptyIf,
         [&] { emitEmptyIf(0, -1); },
         behind,
         {"M1: condition 'IF1' (saved index 0): the running index was 1",
          "M1: the equations use no index from 1 but JacPattern returned 1"}},
        {"a depth too great",
         countAIf,
         [&] { emitAIf(1, 2, 1, 1); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 1): depth 2 where 1 conditionals enclose it (itself included)"}},
        {"a depth too small",
         countAIf,
         [&] { emitAIf(1, 0, 1, 1); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 1): depth 0 where 1 conditionals enclose it (itself included)"}},
        {"inner depths too small",
         countNested,
         [&] { emitNested(1); },
         Agreed(1),
         {"M1: condition 'IF2' (saved index 0): depth 1 where 2 conditionals enclose it (itself included)",
          "M1: condition 'IF3' (saved index 0): depth 1 where 2 conditionals enclose it (itself included)"}},
        {"an EndCondExpress ahead",
         countAIf,
         [&] { emitAIf(1, 1, 2, 1); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 1): EndCondExpress was given 2, not the index of the last THEN equation 1"}},
        {"an EndCondExpress behind",
         countAIf,
         [&] { emitAIf(1, 1, 0, 1); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 1): EndCondExpress was given 0, not the index of the last THEN equation 1"}},
        {"condition tokens tagged ahead",
         countAIf,
         [&] { emitAIf(1, 1, 1, 2); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 1): token 0 of the condition carries index 2 instead of 1"}},
        {"condition tokens tagged behind",
         countAIf,
         [&] { emitAIf(1, 1, 1, 0); },
         Agreed(2),
         {"M1: condition 'IF1' (saved index 1): token 0 of the condition carries index 0 instead of 1"}},

        // The passes step by step.
        {"a group counted lower",
         one,
         [&] { Emit("E1", 0, 2, {&x}); },
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 2) was counted in group 1"}},
        {"a group counted higher",
         [&] { Count(3, {&x}); },
         emitOne,
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 1) was counted in group 3"}},
        {"another variable counted",
         [&] { Count(1, {&y}); },
         emitOne,
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 1): the residual's incidences [X] differ from the counting pass's AddNonZero [Y]"}},
        {"an incidence more emitted",
         one,
         [&] {
             // The counting announced one entry, so Y has no room in the pattern. The one mistake
             // thus gives two findings, the differing incidences and the entry that did not fit.
             Emit("E1", 0, 1, {&x, &y});
         },
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 1): the residual's incidences [X, Y] differ from the counting pass's AddNonZero [X]",
          "M1: 1 pattern entries did not fit the 1 the counting pass announced"}},
        {"an incidence more counted",
         [&] {
             // The opposite case leaves one of the two places unused. Room left over brings no
             // finding of its own, so the incidences alone are reported.
             Count(1, {&x, &y});
         },
         emitOne,
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 1): the residual's incidences [X] differ from the counting pass's AddNonZero [X, Y]"}},
        {"another loop index counted",
         [&] { CountIndex(1, 2); },
         [&] { EmitIndex("E1", 0, 1, 3); },
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 1): the residual's incidences [@3] differ from the counting pass's AddNonZero [@2]"}},
        {"a loop index counted as a variable",
         one,
         [&] { EmitIndex("E1", 0, 1, 3); },
         Agreed(1),
         {"M1: equation 'E1' (index 0, group 1): the residual's incidences [@3] differ from the counting pass's AddNonZero [X]"}},
        {"a string loop element counted as a variable",
         one,
         [&] {
             // Written out by hand because EmitIndex makes integer indices only. The element is
             // refused as a residual's operand, yet it is still listed as the incidence @"A" and
             // compared with the counted X.
             int at = 0;
             m->AddEquation("E1", at, 1);
             m->AddOp(EOp_UnaryPlus, 0);
             EQL_StringSetIter i(ZQValue::StringSetOf({"A"}));
             m->AddTerm(i, rows, cols, 0);
         },
         Agreed(1),
         {"M1: equation 'E1' (index 0): the residual does not parse: string loop element \"A\" at token 1 in a residual: only "
          "conditions compare such operands",
          "M1: equation 'E1' (index 0, group 1): the residual's incidences [@\"A\"] differ from the counting pass's AddNonZero [X]"}},
        {"a call counted with AddNonZero",
         [&] {
             // The announced total of 1 already covers the one term of P1. The AddNonZero after it
             // is the mistake, as a call's incidences belong in m_nNonZeros alone; the capacity
             // becomes 2, so no entry is refused.
             CountCall(2, 1);
             m->AddNonZero(x);
         },
         [&] { EmitCall({"P1"}, 0, 2, {&x}); },
         Agreed(1),
         {"M1: procedure call 'P1' (index 0, group 2): the counting pass called AddNonZero for it: AddNonZero [X]"}},
        {"an equation emitted at the end",
         one,
         [&] { emitOne(), Emit("E2", 1, 1, {&y}); },
         Returned(1, 2),
         {"M1: SetUpEquations counted 1 equations but JacPattern returned index 2",
          "M1: equation 'E2' (index 1, group 1) was emitted but not counted",
          "M1: 1 pattern entries did not fit the 1 the counting pass announced"}},
        {"an equation counted at the end",
         [&] { one(), Count(1, {&z}); },
         emitOne,
         Returned(2, 1),
         {"M1: SetUpEquations counted 2 equations but JacPattern returned index 1",
          "M1: counted equation 2 (group 1, AddNonZero [Z]) was counted but not emitted"}},
        {"an equation emitted in the middle",
         [&] { one(), Count(1, {&y}); },
         [&] { emitOne(), Emit("EXTRA", 1, 1, {&z}), Emit("E2", 2, 1, {&y}); },
         Returned(2, 3),
         {"M1: SetUpEquations counted 2 equations but JacPattern returned index 3",
          "M1: equation 'EXTRA' (index 1, group 1) was emitted but not counted",
          "M1: 1 pattern entries did not fit the 2 the counting pass announced"}},
        {"an equation counted in the middle",
         [&] { one(), Count(1, {&z}), Count(1, {&y}); },
         [&] { emitOne(), Emit("E2", 1, 1, {&y}); },
         Returned(3, 2),
         {"M1: SetUpEquations counted 3 equations but JacPattern returned index 2",
          "M1: counted equation 2 (group 1, AddNonZero [Z]) was counted but not emitted (before equation 'E2' (index 1, group 1))"}},
        {"a branch closed where an equation was emitted",
         [&] { Count(1, {&y}), Close(), Count(1, {&z}), Close(), Close(); },
         [&] { emitIf(false, false), Emit("E2", 1, 1, {&x}); },
         Agreed(2),
         {"M1: the counting pass has an AddConditional where the emission has equation 'E2' (index 1, group 1)",
          "M1: 1 pattern entries did not fit the 2 the counting pass announced"}},
        {"a residual that does not parse",
         one,
         [&] {
             // Minus needs two operands and gets X alone. The incidence still agrees with the
             // counting, so the failed parse is the single finding.
             int at = 0;
             m->AddEquation("E1", at, 1);
             m->AddOp(EOp_Minus, 0);
             m->AddTerm(x, rows, cols, 0);
         },
         Agreed(1),
         {"M1: equation 'E1' (index 0): the residual does not parse: the program ends inside the operands of '-' at token 0"}},
        {"a condition that does not parse",
         [&] { countIf(false, false); },
         [&] {
             // The steps of Condition are spelled out here because that helper puts '>' at the
             // root. With '+' there the condition yields a number instead of a test and is
             // refused.
             Emit("T1", 0, 1, {&y});
             m->AddConditional();
             m->AddCondExpress(0, "IF1", 1);
             m->AddOp(EOp_Plus, 0);
             m->AddTerm(x, rows, cols, 0);
             m->AddTerm(1.0, 0);
             m->EndCondExpress(0);
             Emit("E1", 0, 1, {&z});
             Close();
         },
         Agreed(1),
         {"M1: condition 'IF1' (saved index 0): the condition does not parse: operator '+' at token 0: a condition's root is a "
          "comparison, 'and' or 'or'"}},
        {"a stray token",
         one,
         [&] {
             // Comes before the first AddEquation, so the token has no equation to belong to. The
             // finding places it "after the start", and E1 behind it is unaffected.
             m->AddTerm(1.0, 0);
             emitOne();
         },
         Agreed(1),
         {"M1: a token for index 0 outside any equation or condition (after the start)"}},

        // Procedure calls.
        {"call incidences announced too many",
         [&] { CountCall(2, 3); },
         [&] {
             // Two equations of one term each make 2 incidences against the 3 announced. As with a
             // variable counted too often, the unused place is not reported separately.
             EmitCall({"P1", "P2"}, 0, 2, {&x});
         },
         Agreed(2),
         {"M1: procedure calls announced 3 incidences (m_nNonZeros) but emitted 2"}},
        {"call incidences announced too few",
         [&] { CountCall(2, 1); },
         [&] {
             // The announced 1 is also the capacity, so the second of the two entries finds no
             // room and a second finding follows.
             EmitCall({"P1", "P2"}, 0, 2, {&x});
         },
         Agreed(2),
         {"M1: procedure calls announced 1 incidences (m_nNonZeros) but emitted 2",
          "M1: 1 pattern entries did not fit the 1 the counting pass announced"}},
        {"a constant among the terms of a call",
         [&] { CountCall(2, 1); },
         [&] {
             int at = 0;
             m->AddEquation(new EQL_EquationType("P1"), at, 2);
             m->AddTerm(x, rows, cols, 0);
             // A constant is a term without an incidence: it takes no rows or cols and adds no
             // pattern entry. Announcing 1 for this call is therefore right, and no finding is
             // expected.
             m->AddTerm(2.0, 0);
             m->AddProcCall(nullptr, 2);
         },
         Agreed(1),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the complete list, so a missing finding, a surplus one or a changed order fails
        // the case. The description of the recorded equations is printed with a failure.
        EXPECT_EQ(Check(c.counting, c.emission, c.results), c.findings) << eqx::Describe(eqx::EquationSet(*m));
    }
}

// A negative count ends the passes after the counting: the emission is not run. A count of none
// runs it.
class Announcing : public TestModel {
public:
    // Returns whatever the test has set and describes nothing, which lets the test choose the
    // count without building equations.
    int SetUpEquations() override { return announced; }
    int JacPattern(int*&, int*&, EQL_EquationType**) override {
        // Counts the calls, so the test can tell an emission that was skipped from one that ran
        // and returned 0.
        ++emissions;
        return 0;
    }
    int announced = 0;
    int emissions = 0;
};

// Uses a model of its own, M2, because the subject here is RunPasses itself; the cases above write
// their records by hand and never run it.
TEST_F(Records, ANegativeCountEndsThePassesAndACountOfNoneRunsBoth) {
    auto* a = new Announcing;
    a->AddRef();
    fs.Adopt(a, "M2");
    a->announced = -1;
    eqx::PassResults r = eqx::RunPasses(*a);
    EXPECT_EQ(r.counted, -1);
    // A negative count is a failure, so JacPattern must not be called after it. The same -1 has to
    // come back from RecordedResults as well as from RunPasses.
    EXPECT_EQ(a->emissions, 0);
    EXPECT_EQ(eqx::RecordedResults(*a).counted, -1);
    // Zero is a valid count, not a failure. The same object is run again, and `emissions` going
    // from 0 to 1 shows that JacPattern was called exactly once.
    a->announced = 0;
    r = eqx::RunPasses(*a);
    EXPECT_EQ(r.counted, 0);
    EXPECT_EQ(r.emitted, 0);
    EXPECT_EQ(a->emissions, 1);
}

}  // namespace conformance_records_test
}  // namespace eqt
