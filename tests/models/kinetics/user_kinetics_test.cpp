// Reaction kinetics from user routines: the routine each option combination calls, what it is
// handed, the equations around the call, the rates per reaction, heats of reaction and duty, the
// plug-flow conversion, the assignments and the option types. Routines are test routines registered
// under the entry names the library calls; they decode what they are handed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <typeinfo>

#include "eqxexp/printing.h"
#include "models/kinetics/userreaction.h"
#include "models/kinetics/zvenna_userreaction.h"
#include "procedures/binding_harness.h"
#include "procedures/kinetics.h"
#include "procedures/properties.h"
#include "support/library_fixture.h"
#include "support/settings.h"
#include "support/stage_holder.h"

namespace user_kinetics_test {

using Values = kt::Settings;
using kt::With;

using kt::Num;

// ---- test routines ----

const std::type_info*& LastBinding() {
    // Function-local static, returned by reference so that the routines can write it and the tests
    // can read or reset it. It holds a pointer because std::type_info cannot be copied. The
    // objects typeid names live until the program ends, so the pointer never dangles.
    static const std::type_info* binding = nullptr;
    return binding;
}

// Notes which binding called, then decodes the call (pt::Spy()) and answers 0.25 (k + 1) for
// output element k.
template <class B>
void Tracked(double* in, int* inDims, double* out, int* outDims, int* inOff, int* outOff, int* iFail, int* a8, double* work, int* nWork,
             double* derivatives, int* nOutputElems, int* nInputValues, int* callType) {
    // The binding is noted before the spy decodes the call, so a test can tell which routine was
    // reached even if the decoded arguments then disagree.
    LastBinding() = &typeid(B);
    pt::SpyRoutine<B>(in, inDims, out, outDims, inOff, outOff, iFail, a8, work, nWork, derivatives, nOutputElems, nInputValues, callType);
}

// B is the binding class the library is expected to use for this entry. Each B gives its own
// instance of Tracked, which is how one shared LastBinding() can tell the routines apart although
// their bodies are the same.
template <class B>
void Register(const char* entry) {
    eqx::RegisterProcedure("Kestrel", entry, &Tracked<B>);
    pt::RememberSpy("Kestrel", entry);
}

// Fixture that puts a tracked routine under each entry name used here before every test: four for
// the tank, one for the column stage, four for plug flow and one for enthalpies. Models built in a
// test can then be evaluated without a user library, and LastBinding() and pt::Spy() report the
// call.
class UserKinetics : public pt::BindingTest {
protected:
    void SetUp() override {
        pt::BindingTest::SetUp();
        // The static outlives a test. Without this reset a binding left by an earlier test could
        // satisfy the null checks of a test whose model called nothing.
        LastBinding() = nullptr;
        Register<EQLProc_PRKUSR>("ZQ55IF_sprkusr");
        Register<EQLProc_PRKUSR1>("ZQ55IF_sprkusr1");
        Register<EQLProc_PRKUSR2>("ZQ55IF_sprkusr2");
        Register<EQLProc_PRKUSR3>("ZQ55IF_sprkusr3");
        Register<EQLProc_PQEVKUSER>("ZQ55IF_spqevkuser");
        Register<EQLProc_PZVUSR>("ZQ55IF_spzvusr");
        Register<EQLProc_PZVUSR1>("ZQ55IF_spzvusr1");
        Register<EQLProc_PZVUSR2>("ZQ55IF_spzvusr2");
        Register<EQLProc_PZVUSR3>("ZQ55IF_spzvusr3");
        // Unlike the others this is not a kinetics routine. The models call it for component
        // enthalpies when the component list's KBASE is "1", once for the liquid and once for the
        // vapour.
        Register<EQLProc_PENTH_MOLAR>("ZQ55IF_spenth_molar");
    }
};

// ---- building ----

std::unique_ptr<kt::Built> Build(const std::string& type, const std::vector<std::string>& components, const Values& values,
                                 const char* kbase = nullptr) {
    // KBASE belongs to the component list and not to the model, so it cannot travel in `values`
    // and is set on the flowsheet before Run. A null kbase leaves the list's own setting alone.
    auto b = std::make_unique<kt::Built>(type, components);
    if (kbase != nullptr) b->fs.SetComponentListOption("Default", "KBASE", ZQValue(kbase));
    b->Run(values);
    return b;
}

// The user kinetics as the submodel "USR" of a column stage.
std::unique_ptr<kt::Built> BuildInStage(const std::vector<std::string>& components, const Values& values, const char* kbase = nullptr) {
    // Here `values` address the submodel, not the stage around it. A test that needs the stage's
    // own variables, such as ML or RHOV, sets them afterwards by their full path below "B1.".
    auto b = std::make_unique<kt::Built>(new kt::StageHolder, "USR", components);
    if (kbase != nullptr) b->fs.SetComponentListOption("Default", "KBASE", ZQValue(kbase));
    b->Run(values);
    return b;
}

// Cuts the element suffix of a procedure equation, so "EQL_Eqn18[1_1]" becomes "EQL_Eqn18". A name
// without a bracket comes back whole, since find then returns npos and substr takes everything.
std::string Plain(const std::string& name) { return name.substr(0, name.find('[')); }

// The names of the equations in force in order, a procedure call once per call.
std::vector<std::string> Sequence(kt::Built& b) {
    // A procedure has one equation per output element, all sharing the name before the bracket.
    // Runs of the same call are folded into one entry, while ordinary equations are listed each
    // time. With three components a routine therefore shows once, but "EQL_Eqn7" over the
    // components shows three times.
    eqx::EquationSet set = b.Equations();
    std::vector<std::string> names;
    std::string lastCall;
    for (int id : eqx::InForce(set)) {
        const auto& e = set.Equations()[static_cast<size_t>(id)];
        if (e.IsProcedure()) {
            const std::string call = Plain(e.name);
            if (call == lastCall) continue;
            lastCall = call;
            names.push_back(call);
        } else {
            // An ordinary equation ends the run, so the same call appearing again after it is
            // listed as a new entry instead of being folded into the earlier one.
            lastCall.clear();
            names.push_back(e.name);
        }
    }
    return names;
}

// Counts over the whole set, not only the equations in force, and does not fold calls: a routine
// with five output elements counts as 5. Sequence() is the one to use for order and for calls as
// units.
int CountNamed(kt::Built& b, const std::string& name) {
    eqx::EquationSet set = b.Equations();
    int n = 0;
    for (const auto& e : set.Equations()) n += Plain(e.name) == name;
    return n;
}

// Calls every routine of the object (through the residuals of its equations).
void Evaluate(kt::Built& b) {
    // The residuals themselves are dropped; only the calls they cause matter. The spy and
    // LastBinding() keep just the latest call, so a model that calls several routines leaves the
    // last one visible, and a second Evaluate() replaces what the first one recorded.
    eqx::EquationSet set = b.Equations();
    (void)eqx::Residuals(set);
}

// ---- the arguments a routine is handed ----

struct Arg {
    // The spy's type code: 2 for integers, 4 for reals, 5 for text. The builder methods below use
    // the same codes.
    int type;
    // Empty for a scalar, one extent for a vector, and components by reactions for "COEF".
    std::vector<int> dims;
    std::vector<double> numbers;  // reals and integers
    std::string text;
};

// Builds the argument list a routine should have received, reading each value from the model by
// variable name. Every adding method appends and returns the object, so the order of the chain is
// the expected order of the call. Values are read at the time of the chain, so the model must
// already hold its final ones.
class Arguments {
public:
    // Only a reference is kept; the built model has to outlive this object.
    explicit Arguments(kt::Built& b) : b_(b) {}
    Arguments& Text(const char* name) {
        args_.push_back({5, {}, {}, Var(name).String()});
        return *this;
    }
    Arguments& Int(const char* name) {
        // The cast is required: an int in a braced list of doubles would be a narrowing
        // conversion. Integers share the `numbers` vector with the reals, and codes of this size
        // are exact as doubles.
        args_.push_back({2, {}, {static_cast<double>(Var(name).Integer())}, ""});
        return *this;
    }
    Arguments& Real(const char* name) {
        args_.push_back({4, {}, {Var(name).Real()}, ""});
        return *this;
    }
    // Each name becomes a scalar argument of its own; this is shorthand for a chain of Real()
    // calls, not a vector.
    Arguments& Reals(std::initializer_list<const char*> names) {
        for (const char* n : names) Real(n);
        return *this;
    }
    Arguments& Ints(std::initializer_list<const char*> names) {
        for (const char* n : names) Int(n);
        return *this;
    }
    // Over the components.
    Arguments& Vector(const char* name) {
        // The extent and the order both come from the flowsheet's component list, so for A, B, C
        // the values are Z(A), Z(B), Z(C) with dims {3}.
        Arg a{4, {static_cast<int>(components().size())}, {}, ""};
        for (const auto& c : components()) a.numbers.push_back(Var(std::string(name) + "(" + c + ")").Real());
        args_.push_back(a);
        return *this;
    }
    // Over 1..n.
    Arguments& Range(const char* name, int n) {
        // With n = 0 the argument is still added, with dims {0} and no numbers. An empty value
        // vector keeps its place in the call, so leaving it out would shift every later argument
        // by one.
        Arg a{4, {n}, {}, ""};
        for (int i = 1; i <= n; ++i) a.numbers.push_back(Var(std::string(name) + "(" + std::to_string(i) + ")").Real());
        args_.push_back(a);
        return *this;
    }
    // "COEF", the component fastest.
    Arguments& Coefficients(int reactions) {
        // The reaction loop is outside, so all components of reaction 1 come before those of
        // reaction 2. The dims name the fastest index first, {3, 2} for three components and two
        // reactions.
        Arg a{4, {static_cast<int>(components().size()), reactions}, {}, ""};
        for (int r = 1; r <= reactions; ++r)
            for (const auto& c : components()) a.numbers.push_back(Var("COEF(" + c + "," + std::to_string(r) + ")").Real());
        args_.push_back(a);
        return *this;
    }
    // The flow to the phase fractions, as both models pass them.
    Arguments& Core(int reactions, int nbint, int nbrel, int nint, int nrel) {
        // Fifteen arguments, in two blocks of value vectors that are each followed by their
        // integer scalars. The parameters are the lengths NR, NBINT, NBREL, NINT and NREL in that
        // order, so a call with (2, 0, 2, 1, 3) matches DistinctArguments().
        Real("F").Coefficients(reactions).Range("DBLKINT", nbint).Range("DBLKREAL", nbrel).Ints({"INTWORK", "RELWORK", "USERV"});
        return Range("DRINT", nint).Range("DRREAL", nrel).Ints({"INTWRK", "RELWRK", "NRTY"}).Reals({"BETA", "VF", "LF"});
    }
    Arguments& Tail(int reactions, int nbint, int nbrel, int nint, int nrel) {
        // Adds what the tank and plug-flow routines get after the shared part. The column-stage
        // routine ends differently, with its holdup bases, holdups and times, so its test starts
        // from Core() alone.
        return Core(reactions, nbint, nbrel, nint, nrel).Reals({"VV", "VL"}).Int("UOM");
    }

    const std::vector<Arg>& List() const { return args_; }

    // Compares with what the routine saw in its last call.
    void ExpectSeen() const {
        // This refers to the spy's live record, so the comparison has to come before another
        // routine is called.
        const auto& seen = pt::Spy().inputs;
        // A fatal failure leaves only this method, not the test that called it. It is fatal
        // because the loop below indexes `seen` by the expected list and would run past its end if
        // the routine got fewer arguments.
        ASSERT_EQ(seen.size(), args_.size());
        for (size_t k = 0; k < args_.size(); ++k) {
            SCOPED_TRACE("argument " + std::to_string(k + 1));
            const Arg& want = args_[k];
            const pt::SeenArg& got = seen[k];
            EXPECT_EQ(got.type, want.type);
            EXPECT_EQ(got.dims, want.dims);
            if (want.type == 5) {
                ASSERT_EQ(got.texts.size(), 1u);
                EXPECT_EQ(got.texts[0], want.text);
            } else if (want.type == 2) {
                // Brought to double so that the integers can be compared with the shared `numbers`
                // vector.
                std::vector<double> ints(got.integers.begin(), got.integers.end());
                EXPECT_EQ(ints, want.numbers);
            } else {
                // Exact equality is intended: both sides come from the same model variables, with
                // no arithmetic between them.
                EXPECT_EQ(got.reals, want.numbers);
            }
        }
    }

private:
    // The cast is to a reference, so a path that resolves to something other than a variable or
    // parameter throws std::bad_cast instead of giving a null pointer. The prefix makes the same
    // names work for a model on its own and for one inside a stage.
    EQL_VarParam& Var(const std::string& path) { return dynamic_cast<EQL_VarParam&>(b_.fs.Resolve(b_.prefix + path)); }
    const std::vector<std::string>& components() { return b_.fs.Components().components; }

    kt::Built& b_;
    std::vector<Arg> args_;
};

// Distinct values for every argument of the routines: three components, two reactions, value
// vectors of lengths 0 (NBINT), 2 (NBREL), 1 (NINT) and 3 (NREL).
const std::vector<std::string> kThree = {"A", "B", "C"};
// Settings shared by the tank, stage and plug-flow tests. Variables that only one of them has,
// such as V, L or TL, are left out and added by each test. The lengths must agree with the
// arguments of Tail() and Core() in the tests, and NBINT is 0 so that an empty vector is covered
// too.
Values DistinctArguments() {
    Values v = {{"NR", "2"},
                {"NBINT", "0"},
                {"NBREL", "2"},
                {"NINT", "1"},
                {"NREL", "3"},
                {"BLOCKID", "BLK7"},
                {"RXID", "RX2"},
                {"INTWORK", "21"},
                {"RELWORK", "22"},
                {"USERV", "23"},
                {"INTWRK", "24"},
                {"RELWRK", "25"},
                {"NRTY", "2"},
                {"NCTYPE", "6"},
                {"PROPCALC", "1.5"},
                {"F", "12"},
                {"T", "80"},
                {"P", "3"},
                {"BETA", "0.6"},
                {"VF", "0.4"},
                {"LF", "0.35"},
                {"VV", "1.5"},
                {"VL", "1.25"},
                {"NTUBE", "7"},
                {"EL", "0.5"},
                {"XCURR", "0.25"},
                {"DIAM", "0.3"},
                {"DBLKREAL(1)", "101"},
                {"DBLKREAL(2)", "102"},
                {"DRINT(1)", "301"},
                {"DRREAL(1)", "401"},
                {"DRREAL(2)", "402"},
                {"DRREAL(3)", "403"}};
    // Position of the component, from 1. It goes into the last digit of each value, so a wrong
    // component shows: Z(B) is 0.1 + 0.02 = 0.12, and COEF(B,2) is 10 * 2 + 2 = 22.
    int k = 0;
    for (const auto& c : kThree) {
        ++k;
        for (const auto& [name, base] :
             std::vector<std::pair<std::string, double>>{{"Z", 0.1}, {"Y", 0.2}, {"X", 0.3}, {"X1", 0.4}, {"X2", 0.5}})
            v.push_back({name + "(" + c + ")", Num(base + 0.01 * k)});
        // The bound 2 repeats the "NR" setting above; the two have to change together.
        for (int r = 1; r <= 2; ++r) v.push_back({"COEF(" + c + "," + std::to_string(r) + ")", Num(10.0 * r + k)});
    }
    return v;
}

// ---- which routine ----

TEST_F(UserKinetics, EachKindOfBlockAndPhaseSetCallsItsRoutineWithItsCompositions) {
    // Each row gives the options, the binding they must lead to, the name of the calling equation
    // and the extra compositions handed over. With DOFLASH the phase set does not matter: the
    // first two rows differ in it and both reach PRKUSR. Without it, the number of phases picks
    // the routine and the phase set picks the equation. Mixed letter case in some rows checks that
    // options are matched without regard to it.
    struct Case {
        Values options;
        // A reference, since std::type_info has no copy constructor. Comparing two of these
        // compares the types they describe.
        const std::type_info& binding;
        const char* call;
        std::vector<const char*> compositions;  // after "Z"
        int phaseCode;                          // "IVALIDPHASES" handed over, 0 when not handed
    } cases[] = {
        {{{"DOFLASH", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, typeid(EQLProc_PRKUSR), "EQL_Eqn1", {}, 0},
        {{{"MODTYPE", "vakto"}, {"DOFLASH", "true"}, {"VALIDPHASES", "Vapor-Only"}}, typeid(EQLProc_PRKUSR), "EQL_Eqn1", {}, 0},
        {{{"VALIDPHASES", "Vapor-Only"}}, typeid(EQLProc_PRKUSR1), "EQL_Eqn2", {}, 1},
        {{{"VALIDPHASES", "Liquid-Only"}}, typeid(EQLProc_PRKUSR1), "EQL_Eqn3", {}, 2},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, typeid(EQLProc_PRKUSR2), "EQL_Eqn4", {"X1", "X2"}, 3},
        {{{"VALIDPHASES", "Liquid-Liquid"}}, typeid(EQLProc_PRKUSR2), "EQL_Eqn4", {"X1", "X2"}, 3},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, typeid(EQLProc_PRKUSR2), "EQL_Eqn5", {"Y", "X"}, 4},
        {{{"VALIDPHASES", "vapor-liquid-freewater"}}, typeid(EQLProc_PRKUSR3), "EQL_Eqn6", {"Y", "X1", "X2"}, 5},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, typeid(EQLProc_PRKUSR3), "EQL_Eqn6", {"Y", "X1", "X2"}, 5},
        {{{"MODTYPE", "ZVENNA"}, {"DOFLASH", "true"}}, typeid(EQLProc_PZVUSR), "EQL_Eqn9", {}, 0},
    };
    for (const auto& c : cases) {
        // The option value is added to the trace because several rows share one calling equation,
        // such as "EQL_Eqn4" for both liquid pairs.
        SCOPED_TRACE(c.call + std::string(" ") + c.options.back().second);
        // V and V_REAC_FR are not in the shared settings, as the plug-flow model's routines take a
        // tube geometry instead of a volume.
        auto b = Build("USERREACTION", kThree, With(DistinctArguments(), With({{"V", "2.5"}, {"V_REAC_FR", "0.75"}}, c.options)));
        EXPECT_EQ(CountNamed(*b, c.call), 3);  // one equation per component
        Evaluate(*b);
        // Fatal, because the next line dereferences the pointer; null means that no tracked
        // routine was called.
        ASSERT_NE(LastBinding(), nullptr);
        EXPECT_EQ(*LastBinding(), c.binding);
        const auto& seen = pt::Spy().inputs;
        if (c.binding == typeid(EQLProc_PZVUSR)) continue;  // its list is checked on its own below
        // Index 2 is the third argument, right after BLOCKID and RXID. This is checked against the
        // literal code because the list below reads IVALIDPHASES from the model and would agree
        // with any value the model assigned itself.
        if (c.phaseCode) {
            ASSERT_GT(seen.size(), 2u);
            EXPECT_EQ(seen[2].integers, std::vector<int>{c.phaseCode});
        }
        // The whole list: names, [code, PROPCALC,] V, V_REAC_FR, T, P, "Z", the further compositions, the tail.
        Arguments expected(*b);
        expected.Text("BLOCKID").Text("RXID");
        if (c.phaseCode) expected.Int("IVALIDPHASES").Real("PROPCALC");
        expected.Reals({"V", "V_REAC_FR", "T", "P"}).Vector("Z");
        for (const char* x : c.compositions) expected.Vector(x);
        expected.Tail(2, 0, 2, 1, 3);
        expected.ExpectSeen();
    }
}

// The same choice in the plug-flow model, which has no MODTYPE: only the flash and the phase set
// decide. The routines take the tube geometry where the tank's take a volume.
TEST_F(UserKinetics, APlugFlowSubmodelChoosesByFlashAndPhases) {
    struct Case {
        Values options;
        const std::type_info& binding;
        const char* call;
        std::vector<const char*> compositions;  // after "Z"
        int phaseCode;                          // "IVALIDPHASES" handed over, 0 when not handed
    } cases[] = {
        {{{"DOFLASH", "true"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, typeid(EQLProc_PZVUSR), "EQL_Eqn1", {}, 0},
        {{}, typeid(EQLProc_PZVUSR1), "EQL_Eqn2", {}, 1},  // the model's own "Vapor-Only"
        {{{"VALIDPHASES", "Liquid-Only"}}, typeid(EQLProc_PZVUSR1), "EQL_Eqn3", {}, 2},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, typeid(EQLProc_PZVUSR2), "EQL_Eqn4", {"X1", "X2"}, 3},
        {{{"VALIDPHASES", "Liquid-Liquid"}}, typeid(EQLProc_PZVUSR2), "EQL_Eqn4", {"X1", "X2"}, 3},
        {{{"VALIDPHASES", "vapor-liquid"}}, typeid(EQLProc_PZVUSR2), "EQL_Eqn5", {"Y", "X"}, 4},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, typeid(EQLProc_PZVUSR3), "EQL_Eqn6", {"Y", "X1", "X2"}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        auto b = Build("ZVENNA_USERREACTION", kThree, With(DistinctArguments(), With({{"TL", "9"}}, c.options)));
        // One routine call, then the conversion "EQL_Eqn7" once for each of the three components.
        // No duty equation appears, unlike in the tank model.
        EXPECT_EQ(Sequence(*b), (std::vector<std::string>{c.call, "EQL_Eqn7", "EQL_Eqn7", "EQL_Eqn7"}));
        Evaluate(*b);
        ASSERT_NE(LastBinding(), nullptr);
        EXPECT_EQ(*LastBinding(), c.binding);
        // Checked for the flash row as well: the code stays 0 there, since the routine is not told
        // the phases.
        EXPECT_EQ(b->As<EQL_ZVENNA_USERREACTION>().IVALIDPHASES.Integer(), c.phaseCode);
        // The whole list: names, [code, PROPCALC,] the cooling code, the geometry, T, P, "Z", the
        // further compositions, the tail.
        Arguments expected(*b);
        expected.Text("BLOCKID").Text("RXID");
        if (c.phaseCode) expected.Int("IVALIDPHASES").Real("PROPCALC");
        expected.Int("NCTYPE").Reals({"NTUBE", "TL", "EL", "XCURR", "DIAM", "T", "P"}).Vector("Z");
        for (const char* x : c.compositions) expected.Vector(x);
        expected.Tail(2, 0, 2, 1, 3);
        expected.ExpectSeen();
    }
}

// ---- what each routine is handed ----

TEST_F(UserKinetics, TheThreePhaseTankRoutineGetsItsArgumentsInOrderAndShape) {
    auto b = Build("USERREACTION", kThree,
                   With(DistinctArguments(), {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"V", "2.5"}, {"V_REAC_FR", "0.75"}}));
    Evaluate(*b);
    Arguments expected(*b);
    expected.Text("BLOCKID").Text("RXID").Int("IVALIDPHASES").Reals({"PROPCALC", "V", "V_REAC_FR", "T", "P"});
    expected.Vector("Z").Vector("Y").Vector("X1").Vector("X2").Tail(2, 0, 2, 1, 3);
    expected.ExpectSeen();
    // One output vector with an element per component. In the check below, index 13 is "COEF": two
    // names, the phase code, PROPCALC, V, V_REAC_FR, T, P, four compositions and F fill 0 to 12.
    EXPECT_EQ(pt::Spy().outputDims, std::vector<int>{3});
    // The coefficients column by column: (A,1), (B,1), (C,1), (A,2), ...
    EXPECT_EQ(pt::Spy().inputs[13].reals, (std::vector<double>{11, 12, 13, 21, 22, 23}));
}

// Both routines go without a phase code and PROPCALC. The stage's also puts STAGENUMBER ahead of
// the names, takes V without V_REAC_FR, and ends with holdup data where the tank's has VV, VL and
// UOM.
TEST_F(UserKinetics, TheFlashTankAndStageRoutinesGetTheirOwnLists) {
    auto tank = Build("USERREACTION", kThree, With(DistinctArguments(), {{"DOFLASH", "true"}}));
    Evaluate(*tank);
    Arguments flash(*tank);
    flash.Text("BLOCKID").Text("RXID").Reals({"V", "V_REAC_FR", "T", "P"}).Vector("Z").Tail(2, 0, 2, 1, 3);
    flash.ExpectSeen();

    // The tank is already compared at this point. Evaluating the stage overwrites the spy's
    // record, so the two checks cannot be gathered at the end.
    auto stage = BuildInStage(kThree, With(DistinctArguments(), {{"MODTYPE", "QEVTORN"},
                                                                 {"STAGENUMBER", "4"},
                                                                 {"DISTI_IHLBAS", "2"},
                                                                 {"DISTI_IHVBAS", "3"},
                                                                 {"DISTR_HLDLIQ", "3.3"},
                                                                 {"DISTR_HLDVAP", "4.4"},
                                                                 {"DISTR_TIMLIQ", "5.5"},
                                                                 {"DISTR_TIMVAP", "6.6"}}));
    Evaluate(*stage);
    EXPECT_EQ(*LastBinding(), typeid(EQLProc_PQEVKUSER));
    Arguments expected(*stage);
    expected.Int("STAGENUMBER").Text("BLOCKID").Text("RXID").Reals({"V", "T", "P"}).Vector("Z").Core(2, 0, 2, 1, 3);
    expected.Ints({"DISTI_IHLBAS", "DISTI_IHVBAS"}).Reals({"DISTR_HLDLIQ", "DISTR_HLDVAP", "DISTR_TIMLIQ", "DISTR_TIMVAP"});
    expected.ExpectSeen();
}

// Plug flow can be reached as a MODTYPE of the tank model or as a model of its own. The argument
// order is the same, but the length variable is named "L" in one and "TL" in the other.
TEST_F(UserKinetics, BothPlugFlowFormsHandTheElementGeometry) {
    // Within the stirred-tank model the reactor length is "L" and the output "RATE".
    auto element = Build("USERREACTION", kThree, With(DistinctArguments(), {{"MODTYPE", "ZVENNA"}, {"L", "9"}}));
    Evaluate(*element);
    Arguments own(*element);
    own.Text("BLOCKID").Text("RXID").Int("NCTYPE").Reals({"NTUBE", "L", "EL", "XCURR", "DIAM", "T", "P"}).Vector("Z").Tail(2, 0, 2, 1, 3);
    own.ExpectSeen();

    // The plug-flow model: "TL", the phase code and PROPCALC, and all four compositions.
    auto pfr = Build("ZVENNA_USERREACTION", kThree, With(DistinctArguments(), {{"TL", "9"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}));
    Evaluate(*pfr);
    Arguments expected(*pfr);
    expected.Text("BLOCKID").Text("RXID").Int("IVALIDPHASES").Real("PROPCALC").Int("NCTYPE");
    expected.Reals({"NTUBE", "TL", "EL", "XCURR", "DIAM", "T", "P"}).Vector("Z").Vector("Y").Vector("X1").Vector("X2").Tail(2, 0, 2, 1, 3);
    expected.ExpectSeen();

    // With the flash: neither the phase code nor PROPCALC, and the cooling-type code third.
    auto flash = Build("ZVENNA_USERREACTION", kThree, With(DistinctArguments(), {{"DOFLASH", "true"}}));
    Evaluate(*flash);
    Arguments flashed(*flash);
    flashed.Text("BLOCKID")
        .Text("RXID")
        .Int("NCTYPE")
        .Reals({"NTUBE", "TL", "EL", "XCURR", "DIAM", "T", "P"})
        .Vector("Z")
        .Tail(2, 0, 2, 1, 3);
    flashed.ExpectSeen();
    // The 6 is the value given in the settings. The default cooling type would lead to 2, so this
    // also shows that a user's code is handed on in place of the derived one.
    EXPECT_EQ(pt::Spy().inputs[2].integers, std::vector<int>{6});
}

// Ties each output element to its component. The routine answers 0.25, 0.5, 0.75 and so on, and a
// nonzero rate on a single component shows that the elements are not shifted.
TEST_F(UserKinetics, RoutineOutputsAreTheComponentRates) {
    // The residual of output element k is the rate minus the routine's 0.25 (k + 1).
    auto b = Build("USERREACTION", {"A", "B", "C", "D", "E"}, {{"NR", "1"}, {"RATE(C)", "2"}});
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn5"), 5);
    // Five rate equations from the routine, then one each for the reaction's rate, its heat of
    // reaction and the duty, as NR is 1.
    EXPECT_EQ(eqx::RecordedResults(b->Model()).counted, 5 + 1 + 1 + 1);
    eqx::EquationSet set = b->Equations();
    std::vector<double> procedure;
    // Only the routine's equations are evaluated: the others divide by holdups these values leave 0.
    for (int e : eqx::InForce(set))
        if (set.Equations()[static_cast<size_t>(e)].IsProcedure()) procedure.push_back(eqx::Residual(set, e));
    // C is element 2, so its answer is 0.25 * 3 = 0.75 and its residual 2 - 0.75 = 1.25. The other
    // rates are 0, which leaves the negated answers. All these numbers are exact in binary, so
    // equality can be asked for.
    EXPECT_EQ(procedure, (std::vector<double>{-0.25, -0.5, 2 - 0.75, -1.0, -1.25}));

    auto pfr = Build("ZVENNA_USERREACTION", {"A", "B"}, {{"RATE_L(B)", "1"}});
    eqx::EquationSet pset = pfr->Equations();
    procedure.clear();
    for (int e : eqx::InForce(pset))
        if (pset.Equations()[static_cast<size_t>(e)].IsProcedure()) procedure.push_back(eqx::Residual(pset, e));
    // Here the outputs go to RATE_L, the rate per length; RATE follows from it through "EQL_Eqn7".
    EXPECT_EQ(procedure, (std::vector<double>{-0.25, 1 - 0.5}));
}

// ---- equations around the call ----

TEST_F(UserKinetics, AColumnStageConvertsItsHoldupsToTheBasisTheRoutineIsTold) {
    // Basis 1 divides the stage's moles by the molar density, basis 2 multiplies them by the molar
    // weight, and basis 3 keeps them as moles. Each is then scaled by the holdup ratio, 0.9 for
    // the liquid and 0.7 for the vapour: 0.45, 108 and 3.6 for the liquid, 2.8, 28 and 1.4 for the
    // vapour.
    struct Case {
        int basis;
        const char* liquid;
        const char* vapour;
        double liquidHoldup;  // of the stage's moles 4, molar weight 30 (vapour 20), density 8 (vapour 0.5)
        double vapourHoldup;
    } cases[] = {{1, "EQL_Eqn11", "EQL_Eqn14", 4.0 / 8.0 * 0.9, 2.0 / 0.5 * 0.7},
                 {2, "EQL_Eqn12", "EQL_Eqn15", 4.0 * 30.0 * 0.9, 2.0 * 20.0 * 0.7},
                 {3, "EQL_Eqn13", "EQL_Eqn16", 4.0 * 0.9, 2.0 * 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis);
        const std::string basis = std::to_string(c.basis);
        auto b = BuildInStage({"A", "B"}, {{"MODTYPE", "QEVTORN"},
                                           {"DISTI_IHLBAS", basis},
                                           {"DISTI_IHVBAS", basis},
                                           {"LIQHOLDRAT", "0.9"},
                                           {"VAPHOLDRAT", "0.7"},
                                           {"DISTR_HLDLIQ", "1.5"},
                                           {"DISTR_HLDVAP", "2.5"}});
        // These are variables of the stage itself, which the settings of the submodel above cannot
        // reach, so they are set by full path once the model is built.
        for (const auto& [path, value] : Values{{"ML", "4"}, {"MV", "2"}, {"MWL", "30"}, {"MWV", "20"}, {"RHOL", "8"}, {"RHOV", "0.5"}})
            b->fs.SetValue("B1." + path, value);
        // Exactly one conversion per phase is in force for a basis. NR is not set, so no equation
        // per reaction stands between them and the duty.
        EXPECT_EQ(Sequence(*b), (std::vector<std::string>{"EQL_Eqn10", c.liquid, c.vapour, "EQL_Eqn25"}));
        EXPECT_NEAR(b->ResidualOf(c.liquid), 1.5 - c.liquidHoldup, 1e-12);
        EXPECT_NEAR(b->ResidualOf(c.vapour), 2.5 - c.vapourHoldup, 1e-12);
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << finding;
    }
}

TEST_F(UserKinetics, APlugFlowElementSpansItsReactorFromTheStart) {
    auto b = Build("USERREACTION", {"A"}, {{"MODTYPE", "ZVENNA"}, {"L", "9"}, {"EL", "2"}, {"XCURR", "0.5"}});
    EXPECT_EQ(Sequence(*b), (std::vector<std::string>{"EQL_Eqn7", "EQL_Eqn8", "EQL_Eqn9", "EQL_Eqn25"}));
    // The element length has to equal the whole reactor length: 2 - 9 = -7.
    EXPECT_EQ(b->ResidualOf("EQL_Eqn7"), 2.0 - 9.0);
    // The position is held at 0, so the residual is XCURR itself.
    EXPECT_EQ(b->ResidualOf("EQL_Eqn8"), 0.5);
}

// The whole equation sequence of a stage with property enthalpies, in groups.
TEST_F(UserKinetics, AStageWithPropertyEnthalpiesEmitsBothSectionsInOrder) {
    // RPHASE(2) is a lower-case "v", which still selects the vapour, while reaction 1 keeps the
    // liquid. That is why "EQL_Eqn21" comes for the first reaction and "EQL_Eqn20" for the second,
    // each followed by its "EQL_Eqn22".
    auto b = BuildInStage(kThree, {{"MODTYPE", "QEVTORN"}, {"NR", "2"}, {"RPHASE(2)", "v"}}, "1");
    EXPECT_EQ(Sequence(*b),
              (std::vector<std::string>{"EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn14", "EQL_Eqn17", "EQL_Eqn17", "EQL_Eqn18", "EQL_Eqn19",
                                        "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn20", "EQL_Eqn22", "EQL_Eqn23", "EQL_Eqn23", "EQL_Eqn25"}));
    eqx::EquationSet set = b->Equations();
    // Group numbers are taken relative to the model's own base, so the check does not depend on
    // how many groups were handed out before.
    const int base = b->As<EQL_USERREACTION>().m_groupBase;
    std::map<int, int> perGroup;
    for (const auto& e : set.Equations()) ++perGroup[e.group - base];
    // Group 1 holds the routine's three outputs and the two holdup conversions. Group 2 holds two
    // reaction rates, two enthalpy calls of three components each, two equations for each
    // reaction's heat, two totals and the duty: 2 + 6 + 4 + 2 + 1 = 15.
    EXPECT_EQ(perGroup, (std::map<int, int>{{1, 5}, {2, 15}}));
    EXPECT_EQ(eqx::RecordedResults(b->Model()).counted, 20);
    for (const auto& finding : b->Conformance()) ADD_FAILURE() << finding;
}

// ---- rates per reaction, heats of reaction, duty ----

// The routine's value vectors sized beside the reactions' arrays.
TEST_F(UserKinetics, EveryReactionGetsTheSumOfTheComponentRatesAndTheDutyUsesTheUsersHeats) {
    auto b = Build("USERREACTION", {"A", "B", "C"},
                   {{"NR", "2"},
                    {"NBINT", "2"},
                    {"NBREL", "1"},
                    {"NREL", "3"},
                    {"RATE(A)", "2"},
                    {"RATE(B)", "-3"},
                    {"RATE(C)", "0.75"},
                    {"RATEU(1)", "-1"},
                    {"RATEU(2)", "0.5"},
                    {"QH(1)", "0.2"},
                    {"QH(2)", "-0.4"},
                    {"QHR(1)", "0.7"},
                    {"QTOT", "1"}});
    // The component rates sum to -0.25, so the residual is -1 + 0.25 = -0.75. The same sum is used
    // for both reactions; the coefficients play no part in it.
    EXPECT_EQ(b->ResidualOf("EQL_Eqn17", 0), -1 - (2 - 3 + 0.75));
    EXPECT_EQ(b->ResidualOf("EQL_Eqn17", 1), 0.5 - (2 - 3 + 0.75));
    EXPECT_EQ(b->ResidualOf("EQL_Eqn24", 0), 0.7 - 0.2);  // "QHR" = "QH" without property enthalpies
    // The duty is the sum of QH times RATEU: 0.2 * -1 + -0.4 * 0.5 = -0.4, which leaves 1.4.
    // QHR(1) is set to a different 0.7 so that using it in place of QH would show.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn25"), 1 - (0.2 * -1 + -0.4 * 0.5), 1e-15);
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn18"), 0);
}

// Reaction 1 takes vapour enthalpies and a computed heat; reaction 2 takes liquid ones, RPHASE's
// default here, and a heat supplied by the user. Different enthalpies for the two phases make a
// mixed-up phase visible.
TEST_F(UserKinetics, HeatsOfReactionFromPropertyEnthalpies) {
    auto b = Build("USERREACTION", {"A", "B"}, {{"NR", "2"}, {"RPHASE(1)", "V"}, {"USERHOR(2)", "Yes"}}, "1");
    for (const auto& [path, value] : Values{{"HL(A)", "-0.05"},
                                            {"HL(B)", "-0.06"},
                                            {"HV(A)", "-0.002"},
                                            {"HV(B)", "0.001"},
                                            {"COEF(A,1)", "-1"},
                                            {"COEF(B,1)", "2"},
                                            {"COEF(A,2)", "1"},
                                            {"COEF(B,2)", "-3"},
                                            {"QPROP(1)", "0.01"},
                                            {"QPROP(2)", "0.02"},
                                            {"QH(1)", "0.005"},
                                            {"QHR(1)", "0.1"},
                                            {"QHR(2)", "0.2"},
                                            {"QH(2)", "-0.004"}})
        b->Set(path, value);
    // One per component for each enthalpy call, whatever the number of reactions, since the
    // reactions share the component enthalpies.
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn18"), 2);
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn19"), 2);
    // The sum is 0.002 + 0.002 = 0.004, so the residual is 0.006. For the liquid below it is -0.05
    // + 0.18 = 0.13, so the residual is -0.11.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn20"), 0.01 - (-0.002 * -1 + 0.001 * 2), 1e-15);  // vapour
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn21"), 0.02 - (-0.05 * 1 + -0.06 * -3), 1e-15);   // liquid
    EXPECT_EQ(CountNamed(*b, "EQL_Eqn22"), 1);                                         // only reaction 1 is not the user's
    // Where the user gives no heat, QH is held at 0, so the residual is the value set for QH(1).
    EXPECT_EQ(b->ResidualOf("EQL_Eqn22"), 0.005);
    // QHR is the property part plus QH, so 0.02 - 0.004 = 0.016 and the residual is 0.184.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn23", 1), 0.2 - (0.02 - 0.004), 1e-15);
    // The enthalpy routine is told T_STD, P_STD and the phase: 1 for the vapour call, the last made.
    Evaluate(*b);
    EXPECT_EQ(*LastBinding(), typeid(EQLProc_PENTH_MOLAR));
    EXPECT_EQ(pt::Spy().inputs[0].reals, std::vector<double>{15.55561});
    EXPECT_EQ(pt::Spy().inputs[1].reals, std::vector<double>{1.01325});
    EXPECT_EQ(pt::Spy().inputs[2].integers, std::vector<int>{1});
}

// Each call alone, as the routine sees it: T_STD, P_STD and the phase, 0 for the liquid, 1 for the
// vapour. The built-in rate laws make the same calls.
TEST_F(UserKinetics, EveryEnthalpyCallIsToldTheStandardStateAndItsPhase) {
    // The names carry the suffix of the first output element because a single equation is looked
    // up here, not a whole call. The equation numbers differ between the models, but the arguments
    // must not.
    const struct {
        const char* type;
        const char* liquid;
        const char* vapour;
    } cases[] = {{"USERREACTION", "EQL_Eqn18[1_1]", "EQL_Eqn19[1_1]"},
                 {"POWERLAW", "EQL_Eqn12[1_1]", "EQL_Eqn13[1_1]"},
                 {"LHHW", "EQL_Eqn17[1_1]", "EQL_Eqn18[1_1]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto b = Build(c.type, {"A", "B"}, {{"NR", "2"}, {"RATE(A)", "0.3"}, {"RATE(B)", "0.4"}}, "1");
        for (const auto& [call, phase] : {std::pair{c.liquid, 0}, std::pair{c.vapour, 1}}) {
            // Evaluates one equation, so only its own routine runs. This makes the liquid call
            // visible, which Evaluate() would cover with the vapour call that follows it.
            b->ResidualOf(call);
            EXPECT_EQ(*LastBinding(), typeid(EQLProc_PENTH_MOLAR)) << call;
            // Fatal because the three lines after it index the list.
            ASSERT_EQ(pt::Spy().inputs.size(), 3u) << call;
            EXPECT_EQ(pt::Spy().inputs[0].reals, std::vector<double>{15.55561}) << call;
            EXPECT_EQ(pt::Spy().inputs[1].reals, std::vector<double>{1.01325}) << call;
            EXPECT_EQ(pt::Spy().inputs[2].integers, std::vector<int>{phase}) << call;
        }
    }
}

// KBASE "1" and two reactions would normally bring the equations for rates, enthalpies and heats.
// In an exported steady-state model only the routine call and the zero duty remain.
TEST_F(UserKinetics, AnExportedSteadyStateModelOnlyFixesItsDutyAtZero) {
    auto b = Build("USERREACTION", {"A", "B"}, {{"NR", "2"}, {"ISEXPORTEDSSMODEL", "Yes"}, {"QTOT", "0.3"}, {"USERHOR(1)", "Yes"}}, "1");
    EXPECT_EQ(Sequence(*b), (std::vector<std::string>{"EQL_Eqn5", "EQL_Eqn26"}));
    EXPECT_EQ(b->ResidualOf("EQL_Eqn26"), 0.3);
    auto& m = b->As<EQL_USERREACTION>();
    for (int r = 1; r <= 2; ++r) {
        // Without its equations QHR cannot be computed, so it stays fixed for both reactions,
        // whether or not USERHOR is "Yes".
        EXPECT_EQ(m.QHR(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.QH(r).CurrSpec(), EQL_SpecType_Free);  // no statement frees it: the type's own
        EXPECT_FALSE(m.QH(r).SPEC().Provenance().kind == eqx::Provenance::Model);
    }
}

TEST_F(UserKinetics, NoReactionsLeaveTheDutyASumWithoutItems) {
    // NR is left at its default, so the sum over the reactions is 0 and the residual is QTOT
    // itself.
    auto b = Build("USERREACTION", {"A"}, {{"QTOT", "0.5"}});
    EXPECT_EQ(Sequence(*b), (std::vector<std::string>{"EQL_Eqn5", "EQL_Eqn25"}));
    EXPECT_EQ(b->ResidualOf("EQL_Eqn25"), 0.5);
}

// ---- plug-flow conversion ----

TEST_F(UserKinetics, PlugFlowRatesPerVolumeAreRatesPerLengthOverTheTubesCrossSection) {
    // With DIAM 0.2 and 12 tubes the divisor is 0.6283186 * 2.4 = 1.507966. RATE_L(A) = 3 then
    // gives 12 / 1.507966 = 7.9577, so the first residual is about -2.9577; the negative rate of B
    // gives about 5.305.
    auto b = Build("ZVENNA_USERREACTION", {"A", "B"},
                   {{"RATE_L(A)", "3"}, {"RATE_L(B)", "-2"}, {"RATE(A)", "5"}, {"RATE(B)", "0"}, {"DIAM", "0.2"}, {"NTUBE", "12"}});
    // The model's rounded constant has to be used. A more precise pi would shift the result by
    // nearly 1e-6, far beyond the tolerance of 1e-12.
    const double pi = 3.141593;  // the flowsheet's "PI"
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn7", 0), 5 - 4 * 3 / ((pi * 0.2) * (0.2 * 12)), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn7", 1), 0 - 4 * -2 / ((pi * 0.2) * (0.2 * 12)), 1e-12);
    eqx::EquationSet set = b->Equations();
    const int base = b->As<EQL_ZVENNA_USERREACTION>().m_groupBase;
    for (const auto& e : set.Equations()) EXPECT_EQ(e.group - base, e.IsProcedure() ? 1 : 2) << e.name;
    // The operands in the order of the program: a real 4, the two diameters apart.
    for (const auto& e : set.Equations())
        if (e.name == "EQL_Eqn7") {
            // Compares the form as well as the value: simplifying to the square of DIAM would be
            // the same algebra but would fail here. Only the first component's equation is
            // compared.
            EXPECT_EQ(eqx::ToInfix(e.program, b->object), "RATE(A) - 4.0 * RATE_L(A) / (PI * DIAM * (DIAM * NTUBE))");
            break;
        }
}

// ---- assignments ----

TEST_F(UserKinetics, TheStirredTankModelsAssignments) {
    auto b = Build("USERREACTION", {"A", "B"}, {{"NR", "3"}, {"NBREL", "4"}, {"NINT", "1"}, {"ISEXPORTEDSSMODEL", "Yes"}});
    auto& m = b->As<EQL_USERREACTION>();
    EXPECT_EQ(m.REACTIONS.Contents().SetSize(), 3);
    EXPECT_EQ(m.EQL_DBLKREAL_SET1.Contents().SetSize(), 4);
    // The statement number says which of the model's assignments set this, so adding or moving
    // assignments in the model changes the expected number even when the values stay the same.
    EXPECT_EQ(m.EQL_DBLKREAL_SET1.Provenance().statement, 6);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.DBLKREAL(i).CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(m.DRINT(1).CurrSpec(), EQL_SpecType_Fixed);
    // NBINT is not set, so the index set is empty and DBLKINT has no elements.
    EXPECT_EQ(m.EQL_DBLKINT_SET1.Contents().SetSize(), 0);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_STREQ(m.USERHOR(r).String(), "No");
        EXPECT_EQ(m.QHR(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(m.QHR(r).Real(), 0.0);
        for (const char* c : {"A", "B"}) {
            EXPECT_EQ(m.COEF(c, r).CurrSpec(), EQL_SpecType_Fixed);
            EXPECT_EQ(m.COEF(c, r).Provenance().statement, 22);
        }
    }
    EXPECT_STREQ(m.BLOCKID.String(), "Block_ID");
    EXPECT_EQ(m.UOM.Integer(), 1);
    EXPECT_EQ(m.STAGENUMBER.Integer(), 1);
    EXPECT_EQ(m.V_REAC_FR.Real(), 1.0);
    EXPECT_EQ(m.LIQHOLDRAT.CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(m.VAPHOLDRAT.Real(), 1.0);
    EXPECT_EQ(m.DISTR_TIMLIQ.CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(m.T.EQL_UPPERValue(), 9726.85);
    EXPECT_EQ(m.T.EQL_LOWERValue(), -253.15);
    EXPECT_EQ((*m.T_STD).Real(), 15.55561);
    EXPECT_EQ(m.NCTYPE.Integer(), 0);  // not this model's to derive
}

// The code is assigned only where the chosen routine is handed it. The flash and the QEVTORN rows
// therefore stay at 0 although a phase set is given.
TEST_F(UserKinetics, TheTankPhaseCodeFollowsTheRoutineChoice) {
    struct Case {
        Values options;
        int code;  // 0: not assigned
    } cases[] = {{{{"MODTYPE", "vakto"}, {"VALIDPHASES", "Liquid-Liquid"}}, 3},
                 {{{"VALIDPHASES", "Vapor-Only"}}, 1},
                 {{{"VALIDPHASES", "LIQUID-ONLY"}}, 2},
                 {{{"VALIDPHASES", "Vapor-Liquid"}}, 4},
                 {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 5},
                 {{{"VALIDPHASES", "Liquid-Liquid"}, {"DOFLASH", "true"}}, 0},
                 {{{"VALIDPHASES", "Liquid-Liquid"}, {"MODTYPE", "QEVTORN"}}, 0}};
    for (const auto& c : cases) {
        // Built inside a stage for every row, so that the QEVTORN row can use the same path as the
        // others.
        auto b = BuildInStage({"A"}, c.options);
        EXPECT_EQ(b->As<EQL_USERREACTION>().IVALIDPHASES.Integer(), c.code) << c.options.front().second;
    }
}

// With KBASE "1" the heat of a reaction is computed and so QHR is freed, except for reaction 2,
// whose heat the user supplies. With KBASE "2" QHR stays fixed and QH is the free one.
TEST_F(UserKinetics, HeatsOfReactionAreFreedWhereProperties) {
    auto b = Build("USERREACTION", {"A"}, {{"NR", "3"}, {"USERHOR(2)", "Yes"}}, "1");
    auto& m = b->As<EQL_USERREACTION>();
    EXPECT_EQ(m.KBASE.Integer(), 1);
    EXPECT_EQ(m.QHR(1).CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(m.QHR(2).CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(m.QHR(3).CurrSpec(), EQL_SpecType_Free);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(m.QH(r).SPEC().Provenance().statement, 42);

    auto other = Build("USERREACTION", {"A"}, {{"NR", "2"}}, "2");
    auto& o = other->As<EQL_USERREACTION>();
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(o.QHR(r).CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(o.QH(r).CurrSpec(), EQL_SpecType_Free);
    }
}

// The first part maps the cooling type to its code, ignoring letter case. "Constant Duty" has none
// and leaves NCTYPE at 0. The second part checks the remaining assignments on a model without the
// flash.
TEST_F(UserKinetics, ThePlugFlowModelsAssignments) {
    struct Case {
        const char* ctype;
        int code;  // 0: not assigned
    } cases[] = {{"T-Spec", 1}, {"adiabatic", 2}, {"Co-Cool", 3}, {"Counter-Cool", 4}, {"tcool-SPEC", 8}, {"Constant Duty", 0}};
    for (const auto& c : cases) {
        auto b = Build("ZVENNA_USERREACTION", {"A"}, {{"CTYPE", c.ctype}, {"DOFLASH", "true"}});
        auto& m = b->As<EQL_ZVENNA_USERREACTION>();
        EXPECT_EQ(m.NCTYPE.Integer(), c.code) << c.ctype;
        EXPECT_EQ(m.IVALIDPHASES.Integer(), 0) << "the flash takes no phase code";
    }
    auto b = Build("ZVENNA_USERREACTION", {"A", "B"},
                   {{"NR", "2"}, {"NBREL", "1"}, {"NBINT", "1"}, {"NINT", "1"}, {"NREL", "1"}, {"XCURR", "3"}});
    auto& m = b->As<EQL_ZVENNA_USERREACTION>();
    EXPECT_STREQ(m.VALIDPHASES.String(), "Vapor-Only");
    EXPECT_EQ(m.IVALIDPHASES.Integer(), 1);
    EXPECT_EQ(m.NCTYPE.Integer(), 2);  // the base library's default "Adiabatic"
    // Differs from the tank model, where DBLKREAL is fixed. DRINT and DRREAL are the vectors this
    // model gives a specification.
    EXPECT_EQ(m.DBLKREAL(1).CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(m.DBLKINT(1).CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(m.DRINT(1).CurrSpec(), EQL_SpecType_Fixed);
    // A value and its specification keep separate origins: the value comes from no statement of
    // the model, while the specification on the next line does.
    EXPECT_EQ(m.DRREAL(1).Provenance().statement, 0);
    EXPECT_EQ(m.DRREAL(1).SPEC().Provenance().statement, 15);
    EXPECT_EQ(m.COEF("B", 2).CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(m.XCURR.Real(), 3.0);  // the user's value outranks the model's 0
    EXPECT_EQ((*m.PI).Real(), 3.141593);
    EXPECT_EQ(m.PROPCALC.Real(), 1.0);
    EXPECT_EQ(m.T.EQL_UPPERValue(), 9726.85);
}

// ---- option types and identity ----

TEST(UserKineticsOptions, DefaultsAndValidLists) {
    EQL_MODELTYPE_USERREACTION modtype(true);
    EQL_COOLTYPEOPT_USERREACTION ctype(true);
    EQL_HOLDUPBASIS_USERREACTION basis(true);
    EQL_RPHASETYP_USERREACTION nrty(true);
    EXPECT_STREQ(modtype.String(), "VAKTO");
    EXPECT_STREQ(ctype.String(), "Adiabatic");
    EXPECT_EQ(basis.Integer(), 1);
    EXPECT_EQ(nrty.Integer(), 0);  // the integer parameter's own
    EXPECT_EQ(modtype.EQL_VALIDValue().SetSize(), 3);
    EXPECT_EQ(ctype.EQL_VALIDValue().SetSize(), 4);
    EXPECT_EQ(basis.EQL_VALIDValue().SetSize(), 3);
    EXPECT_EQ(EQL_RPHASETYP_ZVENNA_USERREACTION(true).EQL_VALIDValue().SetSize(), 3);

    // Outside the list is refused; inside is taken.
    EQL_Value four(4, 1, 0, 0), three(3, 1, 0, 0), bad("Tubular", 1, 0, 0);
    EXPECT_NE(basis.Assign(&four), EQL_Assign_Ok);
    // A refused assignment leaves the earlier value in place.
    EXPECT_EQ(basis.Integer(), 1);
    EXPECT_EQ(nrty.Assign(&three), EQL_Assign_Ok);
    EXPECT_NE(modtype.Assign(&bad), EQL_Assign_Ok);

    // One default and one list per type, whatever the instance.
    EQL_HOLDUPBASIS_USERREACTION another(true);
    // Compares addresses: two instances share one default object and one list. The last check
    // shows that the two models' NRTY types do not share theirs, although both describe the same
    // option.
    EXPECT_EQ(basis.EQL_DefaultVALID(), another.EQL_DefaultVALID());
    EXPECT_EQ(basis.EQL_DefaultVALUE(), another.EQL_DefaultVALUE());
    EXPECT_NE(nrty.EQL_DefaultVALID(), EQL_RPHASETYP_ZVENNA_USERREACTION(true).EQL_DefaultVALID());
}

// The option type puts VALID in front of the attributes it inherits, so inherited ids move up by
// one. Lookup by name ignores case, and ids start at 1, so 0 finds nothing.
TEST(UserKineticsOptions, ValidIsTheFirstAttributeOfAnIntegerOption) {
    EQL_HOLDUPBASIS_USERREACTION basis(true);
    EQL_Containable* valid = basis.FindProperty("valid");
    ASSERT_NE(valid, nullptr);
    EXPECT_EQ(basis.FindProperty("Valid"), valid);
    EXPECT_EQ(basis.FindPropertyById(1), valid);
    int id = 0;
    EXPECT_TRUE(basis.PropertyNameToId("VALID", id));
    EXPECT_EQ(id, 1);
    // The base's attributes one higher: "VALUE" is the base's first.
    EXPECT_EQ(basis.FindPropertyById(2), static_cast<EQL_Containable*>(&basis));
    // Cleared so that the id left by the previous lookup cannot pass for a result of this one.
    id = 0;
    EXPECT_TRUE(basis.PropertyNameToId("value", id));
    EXPECT_EQ(id, 2);
    id = 0;
    EXPECT_FALSE(basis.PropertyNameToId("NOSUCH", id));
    EXPECT_EQ(basis.FindProperty("NOSUCH"), nullptr);
    EXPECT_EQ(basis.FindPropertyById(0), nullptr);
}

TEST(UserKineticsIdentity, HoldersAndTheStagesArray) {
    EQL_ARRAY_I<EQL_USERREACTION, EQL_USERREACTION> usr;
    // NewElement() hands back an owned pointer to the base type. The unique_ptr deletes it, and
    // the cast below only borrows it.
    std::unique_ptr<EQL_Type> element(usr.NewElement());
    auto* user = dynamic_cast<EQL_USERREACTION*>(element.get());
    ASSERT_NE(user, nullptr);
    EXPECT_NE(user->FindProperty("RATEU"), nullptr);
    // A hidden index set is registered right before its array.
    std::vector<std::string> names;
    for (const auto& p : user->Properties()) names.push_back(p.name);
    // A name that is not found gives names.size() instead of an error. Two missing names therefore
    // fail the comparison below, as the left side is one larger than the right.
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_EQ(at("EQL_DBLKREAL_SET1") + 1, at("DBLKREAL"));
    EXPECT_EQ(at("EQL_DRREAL_SET1") + 1, at("DRREAL"));
    // Has to be raised with every property added to the model, hidden index sets included.
    EXPECT_EQ(names.size(), 85u);  // the component list and 84 properties
    EXPECT_STREQ(EQL_External<EQL_MODELTYPE_USERREACTION>().ExternalTypeName(), EQL_STRINGPARAMETER::EQL_ContainerId());
}

// Without components a routine call stands for no equation: counting and emission still agree.
TEST_F(UserKinetics, WithoutComponentsTheCallsStandForNoEquations) {
    // KBASE "1" and one reaction bring in the enthalpy calls too, so their empty outputs are
    // checked along with those of the kinetics routine.
    for (const char* type : {"USERREACTION", "ZVENNA_USERREACTION"}) {
        auto b = Build(type, {}, {{"NR", "1"}}, "1");
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << type << ": " << finding;
    }
}

}  // namespace user_kinetics_test
