// Host procedure services: the base of procedure bindings, the routine registry, value slots,
// procedure-equation objects and the incremental-update controller. The binding template
// (procedure_template.h) builds on these.
//
// Routine interface. A routine of a procedure library is a C entry point named "ZQ55IF_<routine>"
// taking 14 pointer arguments (EQL_ProcedureEntry). The runtime looks an entry up by library name
// (compared without regard to case) and entry name (exact): first among the routines registered in
// the process (eqx::RegisterProcedure, used by tests), then in the stand-in procedure library file
// "libproclib_<library in lower case>.so" beside the runtime, which exports the entries and
// "ZQ55IF_Compatibility" (its compatibility level; 1 when absent).
//
// Failure-flag convention. The binding sets the flag (argument 7) to 1 before the call; a routine
// sets it to 0 when it succeeded. Any other value after the call is a failure, and so is a
// non-finite output value (or, for a call that asks for derivatives, a non-finite derivative).
// Result codes of a request: 0 success; eqx::kProcNotAvailable, kProcRoutineFailed,
// kProcBadOutputs, kProcNoMemory (all negative) on failure.
//
// Layout the routines see (the Fortran convention of EQL_ProcedureType_F): offsets are start words
// plus 1, integers are 4 bytes at the start of their word (arrays packed 4 bytes apart), reals are
// 8-byte doubles, strings are 40 blank-padded characters. For a call that asks for derivatives
// (call type 4) the routine writes d(output element k)/d(input value c) at entry
// k * nInputValues + c of argument 11, the input values numbered in argument order (a by-value
// argument is one value, a by-reference argument one value per element).
#pragma once

#include <cstring>
#include <string>

#include "eqxexp/model.h"

extern "C" {
typedef void (*EQL_ProcedureEntry)(double* inputs, int* inputDims, double* outputs, int* outputDims, int* inputOffsets, int* outputOffsets,
                                   int* iFail, int* arg8, double* work, int* nWork, double* derivatives, int* nOutputElems,
                                   int* nInputValues, int* callType);
}

namespace eqx {
constexpr int kProcNotAvailable = -1;   // the library or the entry was not found, or is too old
constexpr int kProcRoutineFailed = -2;  // the routine left its failure flag set
constexpr int kProcBadOutputs = -3;     // the routine returned a non-finite output or derivative
constexpr int kProcNoMemory = -4;       // an array of the binding could not be allocated

// Reads and writes of the packed block, which holds 4-byte integers, doubles and texts side by side.
inline int LoadInteger(const void* at) {
    int v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
inline void StoreInteger(void* at, int v) { std::memcpy(at, &v, sizeof v); }
inline double LoadReal(const void* at) {
    double v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
inline void StoreReal(void* at, double v) { std::memcpy(at, &v, sizeof v); }

// Registers a routine under a library name; replaces an earlier registration of the same entry.
EQX_API void RegisterProcedure(const std::string& library, const std::string& entry, EQL_ProcedureEntry routine);
EQX_API void UnregisterProcedure(const std::string& library, const std::string& entry);
// Compatibility level of the registered routines of a library (2 unless set).
EQX_API void SetProcedureLibraryCompatibility(const std::string& library, int level);
// The entry and the compatibility level of the library that holds it; null when not found.
EQX_API EQL_ProcedureEntry FindProcedure(const std::string& library, const std::string& entry, int* compatibility);
}  // namespace eqx

// Identifies the routine of a binding; resolved by EnsureCompatibleDLLLoaded.
struct EQX_API DLLFunction {
    EQL_ProcedureEntry address = nullptr;
    int compatibility = 0;
};

// The host's incremental-update controller: may veto the perturbation of an element during numerical
// differencing and is told of values that a routine wrote back.
class EQX_API EQL_IncrementalUpdate {
public:
    virtual ~EQL_IncrementalUpdate();
    virtual bool AllowsChange(EQL_VarParam* element) = 0;
    virtual void NotifyValueChanged(EQL_VarParam* element, int flag) = 0;
};

// One by-value argument: an integer, a real or a string (kept to 40 characters, the packed width).
class EQX_API ConstProcValue {
public:
    ConstProcValue();
    ConstProcValue& operator=(int value);
    ConstProcValue& operator=(double value);
    ConstProcValue& operator=(const char* value);
    int Integer() const;
    double Real() const;
    const char* String() const;

private:
    enum Kind : int { None, IntegerValue, RealValue, StringValue };
    Kind kind_ = None;
    int integer_ = 0;
    double real_ = 0.0;
    char text_[41];
};

// Base of every procedure binding. Reference counted.
class EQX_API EQL_ProcedureType : public EQL_Containable {
public:
    enum CallType : int {
        CallAny = -1,  // LastCall only: any successful call stands
        CallResiduals = 0,
        CallPrecall = 1,
        CallPlain = 2,
        CallJacobian = 3,
        CallWithDerivatives = 4,
    };

    EQL_ProcedureType();
    EQL_ProcedureType(const EQL_ProcedureType& other);
    EQL_ProcedureType& operator=(const EQL_ProcedureType& other);
    ~EQL_ProcedureType() override;

    virtual void Destroy();
    // The routine's entry name and library; empty here, every binding names its own.
    virtual const char* ProcedureName() const;
    virtual const char* DLLName() const;
    virtual EQL_COMPONENTLISTNAME* ComponentListName() const;
    // Without a binding behind them these evaluate nothing: eqx::kProcNotAvailable, n unchanged.
    virtual int Jacobian(double* values, int& n);
    virtual int Residuals(double* values, int& n);
    virtual int Precall(bool flag);
    virtual int Postcall(bool flag);
    // Output element i (recorded order) as a variable; null when it is not one or out of range.
    virtual EQL_Variable* OutputVar(int i) const;

    void SetMode(bool countOnly, int modeValue);
    bool CountOnly() const { return countOnly_; }
    int Mode() const { return mode_; }

    // Byte size of one element of a type code: 4 integer, 8 real, 40 string.
    static int TypeSize(int typeCode);

    // True when the outputs (for 4 also the derivatives) of the last call serve a request of `type`.
    bool LastCall(CallType type) const;
    // Process-wide switches (tests set them): every request calls the routine; the output elements'
    // values are copied into the block before a call; inputs the routine changed are written back.
    static bool AlwaysCall();
    static bool PresetOutputs();
    static bool PostsetInputs();
    static void SetAlwaysCall(bool on);
    static void SetPresetOutputs(bool on);
    static void SetPostsetInputs(bool on);
    // Derivative hooks of a binding whose routine gives no derivatives.
    static bool ReturnsDerivatives() { return false; }
    static void CreateDerivatives() {}
    static void NegateDerivatives() {}

    // Resolves the routine in the library the binding names; negative when it is not available at
    // `requiredCompatibility` or better. Forgets the last call: a call is under way.
    int EnsureCompatibleDLLLoaded(int requiredCompatibility);
    EQL_ProcedureEntry GetProcedureAddress(DLLFunction* function) const;
    // The verdict on a call: 0, or a negative code. Records the call type on success.
    int CheckIFailAndOutputs(int iFail, CallType type, bool checkOutputs);
    // The block no longer holds what the last call gave: the next request calls the routine.
    void ForgetLastCall() { lastCall_ = kNoCall; }

    EQL_IncrementalUpdate* UpdateController() const;
    static void SetUpdateController(EQL_IncrementalUpdate* controller);

    // Host bookkeeping (not part of the binding protocol).
    int OutputValues() const { return nOutputValues; }
    int InputValues() const { return nInputValues; }
    int OutputElements() const { return nOutputElems; }
    int InputElements() const { return nInputElems; }
    int VariableInputs() const { return nVarInputs; }
    EQL_VarParam* RecordedElement(int i) const;
    // Whether recorded input element i was a solver variable when it was recorded.
    bool RecordedInputIsVariable(int i) const { return pElemIsVar != nullptr && i >= 0 && i < nInputElems && pElemIsVar[i]; }
    // Argument k as the binding recorded it: an input or an output, passed by reference (with the
    // number of its elements, which RecordedElement lists in argument order) or by value (with the
    // constant, read by its type code: 2 integer, 4 real, 5 string).
    struct ArgumentRecord {
        bool input = true;
        bool byReference = true;
        int elements = 0;
        int typeCode = 0;
        ConstProcValue value;
    };
    // The number of arguments once both argument passes are over; 0 before, and for a binding
    // that keeps no record of its arguments.
    virtual int RecordedArguments() const { return 0; }
    virtual ArgumentRecord RecordedArgument(int k) const;
    const double* RoutineDerivatives() const { return pRoutineDerivs; }
    const double* StoredJacobian() const { return pJacobian; }
    // Number of routine calls made for this binding.
    long RoutineCalls() const { return routineCalls_; }
    // The object whose equations call the routine: the host's messages about the binding name it.
    void SetCaller(const EQL_Containable* caller) { caller_ = caller; }

protected:
    // Allocates the packed block, the element list and its solver-variable flags once the sizing
    // pass is over; a host error when memory runs out.
    void FinalizeConstruction(int firstOutputWord, int packedWords);
    // Zero-filled arrays of doubles from the host allocator (null when it gives none).
    static double* NewDoubles(int count);
    static void DeleteDoubles(double* block);
    void NoteRoutineCall() { ++routineCalls_; }
    // Deep copies of another binding's host arrays (pJacobian is not copied); release of our own.
    void CopyHostArrays(const EQL_ProcedureType& other);
    void FreeHostArrays();
    // "'<caller path>': " + what, or what alone for a binding no object has claimed.
    std::string AboutCaller(const std::string& what) const;

    // Members the binding template reads and writes.
    double* pPacked = nullptr;
    double* pJacobian = nullptr;
    double* pRoutineDerivs = nullptr;
    double* pRoutineWork = nullptr;
    int nRoutineWork = 0;
    int nDerivEntries = 0;
    DLLFunction* pDllFunction = nullptr;
    int iRoutineArg8 = 0;
    int nVarInputs = 0;
    int nInputElems = 0;
    int nOutputValues = 0;
    int nInputValues = 0;
    int nOutputElems = 0;
    EQL_VarParam** ppElems = nullptr;
    EQL_VarParam** ppCursor = nullptr;
    // Per recorded input element: whether it was a solver variable when it was recorded.
    bool* pElemIsVar = nullptr;
    int nElemCapacity = 0;
    bool bHostFlag = false;
    bool bCallNeeded = false;

private:
    static constexpr int kNoCall = -2;
    bool countOnly_ = false;
    int mode_ = 0;
    int packedWords_ = 0;
    int firstOutputWord_ = 0;
    int lastCall_ = kNoCall;
    long routineCalls_ = 0;
    const EQL_Containable* caller_ = nullptr;
    DLLFunction dll_;
    // What dll_ was resolved for: the names and the state of the routine registry then. A call
    // resolves again only when one of them changed.
    const char* resolvedLibrary_ = nullptr;
    const char* resolvedEntry_ = nullptr;
    unsigned long resolvedGeneration_ = 0;
};

// Host base of bindings with the Fortran calling and string convention. The creator of a binding
// holds its first reference; the destructor frees the host's arrays and pJacobian.
class EQX_API EQL_ProcedureType_F : public EQL_ProcedureType {
public:
    EQL_ProcedureType_F();
    EQL_ProcedureType_F(const EQL_ProcedureType_F& other);
    EQL_ProcedureType_F& operator=(const EQL_ProcedureType_F& other);
    ~EQL_ProcedureType_F() override;

    bool IsFortran() const { return fortran_; }
    // Offsets handed to a routine count from this base: 1 for Fortran, 0 otherwise.
    int LanguageBaseIndex() const { return fortran_ ? 1 : 0; }

    // Packing helpers: compare with the slot, store on a difference and set bCallNeeded. The array
    // forms take the elements from ppCursor on (the product of the `dims` sizes) and advance it.
    bool PackStr(double* slot, const char* text);
    bool PackIntegerArray(double* slot, int dims, const int* sizes);
    bool PackRealArray(double* slot, int dims, const int* sizes);
    bool PackStringArray(double* slot, int dims, const int* sizes);

    // false: creates the routine's derivative array (nOutputElems x nInputValues of the sizing
    // pass); true: leaves the residual derivatives (the routine's, negated) in pJacobian.
    void HandleDerivatives(bool negate);

protected:
    // A binding of a routine with the C convention (0-based offsets, item-pointer tables in front
    // of string arrays) calls this in its constructor.
    void SetFortran(bool fortran) { fortran_ = fortran; }

private:
    bool fortran_ = true;
};

// The equation of one output element of a procedure call. Holds a reference to its binding and
// computes its residual through it.
class EQX_API EQL_ProcedureEquationType : public EQL_EquationType {
public:
    EQL_ProcedureEquationType(EQL_ProcedureType* binding, int seq, int callSiteId, EQL_ModelType* owner, const char* callName, int eqnIndex,
                              int callFlag, const char* elementName);
    ~EQL_ProcedureEquationType() override;
    EQL_ProcedureEquationType(const EQL_ProcedureEquationType&) = delete;
    EQL_ProcedureEquationType& operator=(const EQL_ProcedureEquationType&) = delete;

    // The output element's value minus the routine's value; a host error when the call fails.
    double Residual() override;

    EQL_ProcedureType* Binding() const { return binding_; }
    int Seq() const { return seq_; }
    int CallSiteId() const { return callSiteId_; }
    EQL_ModelType* Owner() const { return owner_; }
    const char* CallName() const { return callName_.c_str(); }
    const char* ElementName() const { return elementName_.c_str(); }
    int EquationIndex() const { return eqnIndex_; }
    int CallFlag() const { return callFlag_; }

private:
    EQL_ProcedureType* binding_;
    int seq_;
    int callSiteId_;
    EQL_ModelType* owner_;
    std::string callName_;
    int eqnIndex_;
    int callFlag_;
    std::string elementName_;
};
