// Test bindings over the binding template, the test routine they call, and a fixture that registers
// it in the procedure library "TestLib".
//
// TMix: inputs x (real), v (real vector), c (integer), s (string); outputs y (real), z (real vector).
// Its routine computes y = x^2 + sum(v) + c and z_j = x v_j, and returns the derivatives when asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eqxexp/procedure_template.h"

namespace pt {

class TMix : public EQL_ProcedureTemplate<TMix, 4, 2, 2, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(TMix)
};

// The same call, with the routine's own derivatives.
class TMixD : public EQL_ProcedureTemplate<TMixD, 4, 2, 2, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(TMixD)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The same call, declared to be called on every request.
class TMixAlways : public EQL_ProcedureTemplate<TMixAlways, 4, 2, 2, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(TMixAlways)
    static bool AlwaysCall() { return true; }
};

// The same call over a component list.
class TMixList : public EQL_ProcedureTemplate<TMixList, 4, 2, 2, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(TMixList)
};

// A routine without inputs: one real output.
class TNoInputs : public EQL_ProcedureTemplate<TNoInputs, 0, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(TNoInputs)
};

// C layout: a string vector input, a real matrix output.
class TCStrings : public EQL_ProcedureTemplate<TCStrings, 1, 1, 3, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_STATICS_(TCStrings)
public:
    TCStrings(bool countOnly, int mode) {
        SetFortran(false);
        SetMode(countOnly, mode);
    }
};

// A routine of a library that does not exist.
class TMissing : public EQL_ProcedureTemplate<TMissing, 1, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(TMissing)
};

// What the test routine does and saw.
struct Knobs {
    int calls = 0;
    std::vector<double> xSeen;     // x of every call
    std::vector<int> typeSeen;     // call type of every call
    std::string lastText;          // s of the last call
    int openPropertiesCalls = -1;  // open property calls of `list` during the last call
    EQL_COMPONENTLISTNAME* list = nullptr;
    bool fail = false;               // leave the failure flag set
    double failAtX = std::nan("");   // fail when x equals this
    bool nanOutput = false;          // return a non-finite y
    double scribble = std::nan("");  // write x + scribble into the slot of v[0]
    bool corrupt = false;            // overwrite the counts, offsets and dimension sizes handed over
    double yJump = 0.0;              // added to y whenever x differs from jumpBase
    double jumpBase = 0.0;
};
Knobs& Routine();

// Standalone elements.
std::unique_ptr<EQL_REALVARIABLE> Var(double value);
void Fix(EQL_VarParam& v);
void Free(EQL_VarParam& v);
void Bounds(EQL_REALVARIABLE& v, double lower, double upper);

// The elements of one TMix call, and a model to create its equations in.
struct MixCall {
    MixCall();
    std::unique_ptr<EQL_REALVARIABLE> x, v1, v2, y, z1, z2;
    EQL_STRINGPARAMETER s;
    EQL_INTEGERPARAMETER cRef;
    EQL_ModelTypeEx model;
    int* rows = nullptr;
    int* cols = nullptr;
    int eqnIndex = 0;

    // One argument pass; c by value unless cByRef.
    template <class B>
    void Pass(B& b, bool cByRef = false) {
        b.Argument(*x);
        b.Argument();
        b.SetDimensionSize(2);
        b.Element(*v1);
        b.Element(*v2);
        if (cByRef)
            b.Argument(cRef);
        else
            b.Argument(3);
        b.Argument(s);
        b.Argument(*y);
        b.Argument();
        b.SetDimensionSize(2);
        b.Element(*z1);
        b.Element(*z2);
    }
    // An equation binding: both passes, the equations in group 7, handed to the model.
    template <class B>
    B* Bind(B* b, bool cByRef = false) {
        Pass(*b, cByRef);
        b->LastArgument();
        Pass(*b, cByRef);
        b->LastArgument();
        model.BeginEmission(64);
        rows = model.PatternRows();
        cols = model.PatternCols();
        b->CreateEquationsAndSetGroup(7, 4242, rows, cols, eqnIndex, &model, "EQL_Eqn5", 0);
        b->Release();
        return b;
    }
    // The routine's values: y and z.
    double Y() const;
    double Z(int j) const;
};

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Calls a routine directly with all-scalar arguments (reals as doubles, integers, texts): returns the
// failure flag and fills the outputs and derivatives.
struct DirectCall {
    std::vector<double> outputs;
    std::vector<double> derivatives;  // outputs x inputs
    int iFail = 1;
};
struct ScalarArg {
    ScalarArg(double v) : kind(4), real(v) {}
    ScalarArg(int v) : kind(2), integer(v) {}
    ScalarArg(const char* v) : kind(5), text(v) {}
    int kind;
    double real = 0.0;
    int integer = 0;
    std::string text;
};
DirectCall CallDirect(EQL_ProcedureEntry routine, const std::vector<ScalarArg>& inputs, int outputs, int callType = 4);

// One input of a routine called through CallRoutine: a real, an integer or a text (40 characters,
// one input value), or an array of reals or of integers with its dimension sizes. An array's values
// are packed first index fastest, reals a word apart, integers four bytes apart; it may hold more
// values than its sizes give, which the routine is not told of (the counts follow the sizes).
struct RoutineArg {
    RoutineArg(double v) : reals{v} {}
    RoutineArg(int v) : integers{v}, integer(true) {}
    RoutineArg(const char* t) : text(t), isText(true) {}
    static RoutineArg Reals(std::vector<int> dims, std::vector<double> values);
    static RoutineArg Ints(std::vector<int> dims, std::vector<int> values);
    std::vector<double> reals;
    std::vector<int> integers;
    bool integer = false;
    std::string text;
    bool isText = false;
    bool array = false;
    std::vector<int> dims;
};

// A direct call of `entry` of `library`: the inputs packed and their arrays' sizes in order, the
// output elements in one run of words after them (one output argument each, or arguments of the
// sizes `outputSizes`), and the counts of input values and output elements those of the sizes, each
// moved by its shift.
struct RoutineCall {
    std::vector<RoutineArg> inputs;
    int outputs = 1;
    int inputShift = 0;
    int outputShift = 0;
    int callType = 4;
    std::vector<int> outputSizes = {};
};
DirectCall CallRoutine(const char* library, const char* entry, const RoutineCall& call);
// The number of the first input value of input argument `k` of the call.
int ValueIndex(const RoutineCall& call, int k);

}  // namespace pt
