// The procedure binding template. A binding declaration derives from
// EQL_ProcedureTemplate<Declaration, nIn, nOut, nDimTotal, EQL_ProcedureType_F, compatibility> and
// states only its argument tables, entry name and library; recording the arguments, sizing and
// packing, creating the equations, calling the routine, residuals and derivatives live here.
//
// A model uses a binding in two roles with the same argument calls: a counting binding (countOnly
// true) takes one pass and answers NZAndEqnContribution; an equation binding takes a sizing pass and
// a recording pass, each closed by LastArgument, then creates its equations with
// CreateEquationsAndSetGroup and is handed to the model.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "eqxexp/procedure.h"

namespace eqx {
// Source tag of the values a binding writes into elements (write-back and perturbation).
constexpr unsigned kProcedureValueSource = 0x3E000000u;
// Largest magnitude of a difference quotient.
constexpr double kDerivativeBound = 1.79769313486231e308;

template <class... A>
constexpr int ProcedureTableSize(A...) {
    return static_cast<int>(sizeof...(A));
}
template <class... A>
constexpr int ProcedureTableSum(A... a) {
    return (0 + ... + static_cast<int>(a));
}
// True when the last `outputs` type codes are 4 (real).
template <class... A>
constexpr bool ProcedureOutputsReal(int outputs, A... a) {
    const int codes[] = {static_cast<int>(a)...};
    const int n = static_cast<int>(sizeof...(A));
    for (int i = n - outputs; i < n; ++i)
        if (i < 0 || codes[i] != 4) return false;
    return true;
}
}  // namespace eqx

template <class Decl, int nIn, int nOut, int nDimTotal, class Base, int requiredDllCompatibility>
class EQX_API EQL_ProcedureTemplate : public Base {
    static_assert(nIn >= 0 && nOut >= 1 && nDimTotal >= 0, "a procedure has inputs, at least one output and dimension sizes");

public:
    using CallType = EQL_ProcedureType::CallType;

    EQL_ProcedureTemplate();
    EQL_ProcedureTemplate(const EQL_ProcedureTemplate& other);
    EQL_ProcedureTemplate& operator=(const EQL_ProcedureTemplate& other);
    ~EQL_ProcedureTemplate() override;

    // Every declaration names its routine and library.
    const char* ProcedureName() const override = 0;
    const char* DLLName() const override = 0;

    static constexpr int InputArgs() { return nIn; }
    static constexpr int OutputArgs() { return nOut; }
    static constexpr int TotalArgs() { return nIn + nOut; }
    static constexpr int TotalDimensions() { return nDimTotal; }
    static constexpr int RequiredCompatibility() { return requiredDllCompatibility; }

    // ---- argument recording ----
    void SetArg(bool byRef);
    void Argument(EQL_VarParam& v);
    void Argument();
    void Argument(double x);
    void Argument(int i);
    void Argument(const char* s);
    void Argument(EQL_IntegerSetIter& it);
    void Argument(EQL_StringSetIter& it);
    void SetDimensionSize(int n);
    void Element(EQL_VarParam& v);
    void LastArgument();
    void SetOffset(int word);
    const int* GetOffsets(int k) const { return &iOffset[k]; }
    int GetOffset(int k) const { return iOffset[k] - this->LanguageBaseIndex(); }
    void InitializeCStrings();
    int GetIntegerArg(int k) const { return cValues[k].Integer(); }
    double GetRealArg(int k) const { return cValues[k].Real(); }
    const char* GetStringArg(int k) const { return cValues[k].String(); }
    bool ByReference(int k) const { return bByRef[k]; }

    // ---- equations ----
    int NZAndEqnContribution(EQL_ModelTypeEx* model, int group, int& eqnCount);
    int NZAndEqnContribution(EQL_StructureTypeEx* structure, int group, int& eqnCount);
    void CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols, int& eqnIndex, EQL_ModelTypeEx* model,
                                    const char* callName, int callFlag);
    void CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols, int& eqnIndex, EQL_StructureTypeEx* structure,
                                    const char* callName, int callFlag);

    // ---- evaluation ----
    int CallFn(CallType type, bool flag);
    bool PackVal(int v);
    bool PackVal(double v);
    bool PackVal(const char* s);
    bool PackVarInteger();
    bool PackVarReal();
    bool PackVarString();
    void PackInputVars();
    void PackOutputVars();
    void UnpackInputVars();
    int Jacobian(double* values, int& n) override;
    int Residuals(double* values, int& n) override;

    // Read-only views for inspection.
    const double* PackedBlock() const { return this->pPacked; }
    int PackedWords() const { return nPackedWords; }
    int DimensionSize(int i) const { return iDimSize[i]; }
    int FirstOutputDimension() const { return iFirstOutputDim; }
    bool IsSizing() const { return bSizing; }
    bool DerivativesStale() const { return bDerivStale; }
    int RecordedArguments() const override { return bRecorded ? nIn + nOut : 0; }
    EQL_ProcedureType::ArgumentRecord RecordedArgument(int k) const override;

protected:
    int nElements = 0;
    int nDimsLeft = 0;
    int nDimSizes = 0;
    int iFirstOutputDim = 0;
    int iDimSize[nDimTotal + 1] = {};
    int iCurArg = -1;
    int nPackedWords = 0;
    int iOffset[nIn + nOut] = {};
    double* pBaseOutputs = nullptr;
    bool bSizing = true;
    bool bByRef[nIn + nOut] = {};
    ConstProcValue cValues[nIn + 1];
    int* pDerivRows = nullptr;
    int* pDerivCols = nullptr;
    bool bDerivStale = true;
    // Elements given per argument in the sizing pass; the recording pass must give the same.
    int nArgElems[nIn + nOut] = {};
    // Elements given to the current argument in this pass.
    int nCurElems = 0;
    // Both passes are over.
    bool bRecorded = false;
    // A perturbed call of numerical differencing is under way: nothing is written back.
    bool bPerturbing = false;

private:
    Decl* P() { return static_cast<Decl*>(this); }
    const Decl* P() const { return static_cast<const Decl*>(this); }
    void CopyMembers(const EQL_ProcedureTemplate& other);
    void CloseArgument();
    void RequireByValueInput();
    void RequireRecorded() const;
    bool CallsAlways() const { return EQL_ProcedureType::AlwaysCall() || Decl::AlwaysCall(); }
    void CreateEquations(int group, int callSiteId, int*& rows, int*& cols, int& eqnIndex, EQL_ModelTypeEx* model, const char* callName,
                         int callFlag);
    void WriteStoredJacobian(double* values, int& n) const;
    void WriteBack(EQL_VarParam* element, double value);
    static void Bounds(EQL_VarParam* element, double& lower, double& upper);
};

// ---- construction ----

template <class D, int nIn, int nOut, int nDim, class B, int c>
EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::EQL_ProcedureTemplate() {
    this->bHostFlag = false;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::EQL_ProcedureTemplate(const EQL_ProcedureTemplate& o) : B(o) {
    CopyMembers(o);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>& EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::operator=(
    const EQL_ProcedureTemplate& o) {
    if (this == &o) return *this;
    B::operator=(o);
    CopyMembers(o);
    return *this;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::CopyMembers(const EQL_ProcedureTemplate& o) {
    nElements = o.nElements;
    nDimsLeft = o.nDimsLeft;
    nDimSizes = o.nDimSizes;
    iFirstOutputDim = o.iFirstOutputDim;
    for (int i = 0; i <= nDim; ++i) iDimSize[i] = o.iDimSize[i];
    iCurArg = o.iCurArg;
    nPackedWords = o.nPackedWords;
    for (int k = 0; k < nIn + nOut; ++k) {
        iOffset[k] = o.iOffset[k];
        bByRef[k] = o.bByRef[k];
        nArgElems[k] = o.nArgElems[k];
    }
    // The owned arrays are not shared: the copy allocates its own on first use.
    this->DeleteDoubles(pBaseOutputs);
    MyFree(pDerivRows);
    MyFree(pDerivCols);
    pBaseOutputs = nullptr;
    pDerivRows = pDerivCols = nullptr;
    bSizing = o.bSizing;
    for (int k = 0; k <= nIn; ++k) cValues[k] = o.cValues[k];
    bDerivStale = true;
    nCurElems = o.nCurElems;
    bRecorded = o.bRecorded;
    bPerturbing = false;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::~EQL_ProcedureTemplate() {
    this->DeleteDoubles(pBaseOutputs);
    if (pDerivRows) MyFree(pDerivRows);
    if (pDerivCols) MyFree(pDerivCols);
}

// ---- argument recording ----

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::CloseArgument() {
    if (iCurArg < 0) return;
    if (bSizing) {
        if (nDimsLeft > 0)
            eqx::Raise({"procedure ", this->ProcedureName(), ": argument ", eqx::NumberText(iCurArg + 1), " lacks dimension sizes"});
        const bool array = D::Dimensions(iCurArg) > 0;
        const int expected = !bByRef[iCurArg] ? 0 : array ? nElements : 1;
        if (nCurElems != expected)
            eqx::Raise({"procedure ", this->ProcedureName(), ": argument ", eqx::NumberText(iCurArg + 1), " takes ",
                        eqx::NumberText(expected), " elements, ", eqx::NumberText(nCurElems), " were given"});
        nArgElems[iCurArg] = nCurElems;
    } else if (nCurElems != nArgElems[iCurArg]) {
        eqx::Raise({"procedure ", this->ProcedureName(), ": the recording pass gave argument ", eqx::NumberText(iCurArg + 1),
                    " otherwise than the sizing pass"});
    }
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::SetArg(bool byRef) {
    if (bRecorded) eqx::Raise({"procedure ", this->ProcedureName(), ": a binding takes exactly two argument passes"});
    if (iCurArg + 1 >= nIn + nOut) eqx::Raise({"procedure ", this->ProcedureName(), " takes ", eqx::NumberText(nIn + nOut), " arguments"});
    CloseArgument();
    iCurArg += 1;
    bByRef[iCurArg] = byRef;
    nCurElems = 0;
    if (!bSizing) return;
    SetOffset(nPackedWords);
    nDimsLeft = D::Dimensions(iCurArg);
    if (nDimsLeft != 0)
        nElements = 1;
    else
        nPackedWords += (EQL_ProcedureType::TypeSize(D::Type(iCurArg)) + 7) / 8;
    if (iCurArg == nIn) iFirstOutputDim = nDimSizes;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::RequireByValueInput() {
    if (iCurArg >= nIn)
        eqx::Raise({"procedure ", this->ProcedureName(), ": output ", eqx::NumberText(iCurArg - nIn + 1), " must be passed by reference"});
    if (D::Dimensions(iCurArg) != 0)
        eqx::Raise({"procedure ", this->ProcedureName(), ": argument ", eqx::NumberText(iCurArg + 1),
                    " is an array and cannot be passed by value"});
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument(EQL_VarParam& v) {
    SetArg(true);
    if (D::Dimensions(iCurArg) != 0)
        eqx::Raise({"procedure ", this->ProcedureName(), ": argument ", eqx::NumberText(iCurArg + 1), " is an array"});
    Element(v);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument() {
    SetArg(true);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument(double x) {
    SetArg(false);
    RequireByValueInput();
    this->nInputValues += 1;
    cValues[iCurArg] = x;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument(int i) {
    SetArg(false);
    RequireByValueInput();
    this->nInputValues += 1;
    cValues[iCurArg] = i;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument(const char* s) {
    SetArg(false);
    RequireByValueInput();
    this->nInputValues += 1;
    cValues[iCurArg] = s;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument(EQL_IntegerSetIter& it) {
    Argument(it.Integer());
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Argument(EQL_StringSetIter& it) {
    Argument(it.String());
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::SetDimensionSize(int n) {
    if (!bSizing) return;
    if (iCurArg < 0 || nDimsLeft <= 0)
        eqx::Raise({"procedure ", this->ProcedureName(), ": a dimension size given to argument ", eqx::NumberText(iCurArg + 1),
                    ", which takes none"});
    if (n < 0) eqx::Raise({"procedure ", this->ProcedureName(), ": negative dimension size ", eqx::NumberText(n)});
    iDimSize[nDimSizes] = n;
    nDimSizes += 1;
    nElements = nElements * n;
    nDimsLeft -= 1;
    if (nDimsLeft > 0) return;
    const int code = D::Type(iCurArg);
    const int t = EQL_ProcedureType::TypeSize(code);
    if (!this->IsFortran() && code == 5) nPackedWords += (4 * nElements + 7) / 8;
    nPackedWords += (t * nElements + 7) / 8;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Element(EQL_VarParam& v) {
    if (iCurArg < 0 || !bByRef[iCurArg])
        eqx::Raise({"procedure ", this->ProcedureName(), ": an element given outside a by-reference argument"});
    if (bSizing && nDimsLeft > 0)
        eqx::Raise({"procedure ", this->ProcedureName(), ": an element given before the dimension sizes of its argument"});
    nCurElems += 1;
    if (iCurArg < nIn) {
        if (bSizing) {
            if (v.IsSolverVariable()) this->nVarInputs += 1;
        } else {
            if (this->nInputElems >= this->nElemCapacity - this->nOutputValues)
                eqx::Raise({"procedure ", this->ProcedureName(), ": more input elements than in the sizing pass"});
            this->ppElems[this->nInputElems] = &v;
            this->pElemIsVar[this->nInputElems] = v.IsSolverVariable();
        }
        this->nInputElems += 1;
        this->nInputValues += 1;
    } else {
        if (!bSizing) {
            if (this->nInputElems + this->nOutputElems >= this->nElemCapacity)
                eqx::Raise({"procedure ", this->ProcedureName(), ": more output elements than in the sizing pass"});
            this->ppElems[this->nInputElems + this->nOutputElems] = &v;
        }
        this->nOutputElems += 1;
    }
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::SetOffset(int word) {
    iOffset[iCurArg] = word + this->LanguageBaseIndex();
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::LastArgument() {
    if (bRecorded) eqx::Raise({"procedure ", this->ProcedureName(), ": a binding takes exactly two argument passes"});
    CloseArgument();
    if (iCurArg != nIn + nOut - 1)
        eqx::Raise({"procedure ", this->ProcedureName(), " takes ", eqx::NumberText(nIn + nOut), " arguments, ",
                    eqx::NumberText(iCurArg + 1), " were given"});
    if (!bSizing) {
        // Which inputs are solver variables was fixed as they were recorded; the equations, their
        // terms and the Jacobian rows all follow that record.
        bRecorded = true;
        this->nVarInputs = 0;
        for (int i = 0; i < this->nInputElems; ++i)
            if (this->pElemIsVar[i]) this->nVarInputs += 1;
        return;
    }
    P()->CreateDerivatives();
    this->FinalizeConstruction(GetOffset(nIn), nPackedWords);
    this->nInputElems = 0;
    this->nOutputElems = 0;
    this->nInputValues = 0;
    iCurArg = -1;
    nCurElems = 0;
    bSizing = false;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::InitializeCStrings() {
    // Item tables exist only in the C layout. A 4-byte entry cannot hold an address here, so each
    // entry holds its item's byte offset from the start of the block.
    if (this->IsFortran() || this->pPacked == nullptr) return;
    int cursor = 0;
    for (int k = 0; k < nIn; ++k) {
        const int d = D::Dimensions(k);
        if (d == 0) continue;
        int n = 1;
        for (int i = 0; i < d; ++i) n *= iDimSize[cursor + i];
        cursor += d;
        if (D::Type(k) != 5) continue;
        auto* block = reinterpret_cast<unsigned char*>(this->pPacked);
        const int table = 8 * GetOffset(k);
        const int first = table + 8 * ((4 * n + 7) / 8);
        for (int j = 0; j < n; ++j) eqx::StoreInteger(block + table + 4 * j, first + EQL_ProcedureType::TypeSize(5) * j);
    }
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
EQL_ProcedureType::ArgumentRecord EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::RecordedArgument(int k) const {
    EQL_ProcedureType::ArgumentRecord r;
    if (k < 0 || k >= RecordedArguments()) return r;
    r.input = k < nIn;
    r.byReference = bByRef[k];
    r.elements = nArgElems[k];
    r.typeCode = D::Type(k);
    if (!bByRef[k] && k < nIn) r.value = cValues[k];
    return r;
}

// ---- equations ----

template <class D, int nIn, int nOut, int nDim, class B, int c>
int EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::NZAndEqnContribution(EQL_ModelTypeEx* model, int group, int& eqnCount) {
    if (model == nullptr) eqx::Raise({"procedure ", this->ProcedureName(), ": equations counted for no model"});
    model->SetGroupLimits(group);
    model->NoteProcedureContribution(this->nOutputElems);
    eqnCount += this->nOutputElems;
    return this->nOutputElems * this->nVarInputs + this->nOutputElems;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
int EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::NZAndEqnContribution(EQL_StructureTypeEx* structure, int group, int& eqnCount) {
    return NZAndEqnContribution(static_cast<EQL_ModelTypeEx*>(structure), group, eqnCount);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols,
                                                                                 int& eqnIndex, EQL_ModelTypeEx* model,
                                                                                 const char* callName, int callFlag) {
    CreateEquations(group, callSiteId, rows, cols, eqnIndex, model, callName, callFlag);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols,
                                                                                 int& eqnIndex, EQL_StructureTypeEx* structure,
                                                                                 const char* callName, int callFlag) {
    CreateEquations(group, callSiteId, rows, cols, eqnIndex, structure, callName, callFlag);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::CreateEquations(int group, int callSiteId, int*& rows, int*& cols, int& eqnIndex,
                                                                      EQL_ModelTypeEx* model, const char* callName, int callFlag) {
    if (model == nullptr) eqx::Raise({"procedure ", this->ProcedureName(), ": equations created for no model"});
    RequireRecorded();
    int sizeCursor = iFirstOutputDim;
    EQL_VarParam** output = this->ppElems + this->nInputElems;
    int seq = 1;
    char name[32];
    for (int k = nIn; k < nIn + nOut; ++k) {
        const int o = k - nIn + 1;
        const int d = D::Dimensions(k);
        int n = 1;
        for (int i = 0; i < d; ++i) n *= iDimSize[sizeCursor + i];
        sizeCursor += d;
        for (int j = 1; j <= n; ++j) {
            if (d == 0)
                std::snprintf(name, sizeof name, "[%d]", o);
            else
                std::snprintf(name, sizeof name, "[%d_%d]", o, j);
            auto* equation = new EQL_ProcedureEquationType(this, seq, callSiteId, model, callName, eqnIndex, callFlag, name);
            if (equation == nullptr)
                eqx::Raise({"'", model->Path(), "': equation ", callName ? callName : "", name, " of procedure ", this->ProcedureName(),
                            " could not be made: out of memory"});
            model->AddEquation(equation, eqnIndex, group);
            model->AddProcExpression(this, seq - 1, eqnIndex - 1, callName);
            // The output element, then every input that is a solver variable (one run of the log).
            model->AddProcedureTerms(this, **output, rows, cols, eqnIndex - 1);
            ++output;
            ++seq;
        }
    }
    model->AddProcCall(this->nOutputElems > 0 ? this : nullptr, group);
}

// ---- evaluation ----

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::RequireRecorded() const {
    if (!bRecorded || this->pPacked == nullptr)
        eqx::Raise({"procedure ", this->ProcedureName(), ": used before both argument passes were complete"});
}

namespace eqx {
// Brackets a routine call with the component list's property-call markers, also when it fails.
class PropertiesCallBracket {
public:
    explicit PropertiesCallBracket(EQL_COMPONENTLISTNAME* list) : list_(list) {
        if (list_) list_->BeginPropertiesCall();
    }
    ~PropertiesCallBracket() {
        if (list_) list_->EndPropertiesCall();
    }
    PropertiesCallBracket(const PropertiesCallBracket&) = delete;
    PropertiesCallBracket& operator=(const PropertiesCallBracket&) = delete;

private:
    EQL_COMPONENTLISTNAME* list_;
};
}  // namespace eqx

template <class D, int nIn, int nOut, int nDim, class B, int c>
int EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::CallFn(CallType type, bool flag) {
    RequireRecorded();
    int result = 0;
    switch (type) {
        case EQL_ProcedureType::CallPrecall:
            if (this->LastCall(EQL_ProcedureType::CallPrecall)) return 0;
            for (int i = 0; i < this->nDerivEntries; ++i) this->pRoutineDerivs[i] = 0.0;
            this->bCallNeeded = true;
            break;
        case EQL_ProcedureType::CallPlain:
            if (this->LastCall(EQL_ProcedureType::CallPlain) || this->LastCall(EQL_ProcedureType::CallAny)) return 0;
            this->bCallNeeded = true;
            break;
        case EQL_ProcedureType::CallResiduals:
        case EQL_ProcedureType::CallJacobian:
        case EQL_ProcedureType::CallWithDerivatives:
            if (type != EQL_ProcedureType::CallWithDerivatives)
                type = D::ReturnsDerivatives() ? EQL_ProcedureType::CallWithDerivatives : EQL_ProcedureType::CallResiduals;
            this->bCallNeeded = !(this->LastCall(type) && !CallsAlways() && nIn != 0);
            break;
        default: eqx::Raise({"procedure ", this->ProcedureName(), ": unknown call type ", eqx::NumberText(static_cast<int>(type))});
    }
    PackInputVars();
    if (!this->bCallNeeded) return 0;
    bDerivStale = true;
    if (P()->PresetOutputs()) PackOutputVars();
    // The routine gets copies of the layout and the counts: whatever it does to them, the
    // binding's own stay as they are.
    int iFail = 1;
    int callType = type;
    int workCount = this->nRoutineWork;
    int outputElems = this->nOutputElems;
    int inputValues = this->nInputValues;
    int dims[nDim + 1];
    int offsets[nIn + nOut];
    for (int i = 0; i <= nDim; ++i) dims[i] = iDimSize[i];
    for (int k = 0; k < nIn + nOut; ++k) offsets[k] = iOffset[k];
    result = this->EnsureCompatibleDLLLoaded(c);
    if (result < 0) return result;
    EQL_ProcedureEntry entry = this->GetProcedureAddress(this->pDllFunction);
    if (entry == nullptr) return eqx::kProcNotAvailable;
    {
        eqx::PropertiesCallBracket bracket(this->ComponentListName());
        this->NoteRoutineCall();
        entry(this->pPacked, dims, this->pPacked, dims + iFirstOutputDim, offsets, offsets + nIn, &iFail, &this->iRoutineArg8,
              this->pRoutineWork, &workCount, this->pRoutineDerivs, &outputElems, &inputValues, &callType);
    }
    result = this->CheckIFailAndOutputs(iFail, type, flag);
    if (result < 0) return result;
    if (!this->LastCall(EQL_ProcedureType::CallResiduals) && !this->LastCall(EQL_ProcedureType::CallWithDerivatives)) return result;
    if (P()->PostsetInputs() && !bPerturbing) UnpackInputVars();
    if (this->LastCall(EQL_ProcedureType::CallWithDerivatives)) P()->NegateDerivatives();
    return result;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
bool EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackVal(int v) {
    const int k = iCurArg++;
    double* slot = this->pPacked + GetOffset(k);
    if (eqx::LoadInteger(slot) != v) {
        eqx::StoreInteger(slot, v);
        this->bCallNeeded = true;
    }
    return this->bCallNeeded;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
bool EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackVal(double v) {
    const int k = iCurArg++;
    double* slot = this->pPacked + GetOffset(k);
    if (!(eqx::LoadReal(slot) == v)) {
        eqx::StoreReal(slot, v);
        this->bCallNeeded = true;
    }
    return this->bCallNeeded;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
bool EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackVal(const char* s) {
    const int k = iCurArg++;
    return this->PackStr(this->pPacked + GetOffset(k), s);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
bool EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackVarInteger() {
    const int d = D::Dimensions(iCurArg);
    if (d > 0) {
        const int k = iCurArg++;
        this->PackIntegerArray(this->pPacked + GetOffset(k), d, &iDimSize[nDimSizes]);
        nDimSizes += d;
        return this->bCallNeeded;
    }
    EQL_VarParam* element = *this->ppCursor++;
    return PackVal(element->Integer());
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
bool EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackVarReal() {
    const int d = D::Dimensions(iCurArg);
    if (d > 0) {
        const int k = iCurArg++;
        this->PackRealArray(this->pPacked + GetOffset(k), d, &iDimSize[nDimSizes]);
        nDimSizes += d;
        return this->bCallNeeded;
    }
    EQL_VarParam* element = *this->ppCursor++;
    return PackVal(element->Real());
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
bool EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackVarString() {
    const int d = D::Dimensions(iCurArg);
    if (d > 0) {
        const int k = iCurArg++;
        this->PackStringArray(this->pPacked + GetOffset(k), d, &iDimSize[nDimSizes]);
        nDimSizes += d;
        return this->bCallNeeded;
    }
    EQL_VarParam* element = *this->ppCursor++;
    return PackVal(element->String());
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackInputVars() {
    nDimSizes = 0;
    // One real element, the most frequent input, is packed here as PackVarReal does, with the cursor
    // and the block held in locals (the stores into the block could otherwise be any member).
    EQL_VarParam** cursor = this->ppElems;
    double* const block = this->pPacked;
    const int base = this->LanguageBaseIndex();
    bool changed = false;
    for (int k = 0; k < nIn; ++k) {
        if (bByRef[k] && D::Type(k) == 4 && D::Dimensions(k) == 0) {
            const double v = (*cursor++)->Real();
            double* slot = block + (iOffset[k] - base);
            if (!(eqx::LoadReal(slot) == v)) {
                eqx::StoreReal(slot, v);
                changed = true;
            }
            continue;
        }
        iCurArg = k;
        this->ppCursor = cursor;
        switch (D::Type(k)) {
            case 2: bByRef[k] ? PackVarInteger() : PackVal(GetIntegerArg(k)); break;
            case 4: bByRef[k] ? PackVarReal() : PackVal(GetRealArg(k)); break;
            case 5: bByRef[k] ? PackVarString() : PackVal(GetStringArg(k)); break;
            default: eqx::Raise({"procedure ", this->ProcedureName(), ": argument ", eqx::NumberText(k + 1), " has an unknown type code"});
        }
        cursor = this->ppCursor;
    }
    iCurArg = nIn;
    this->ppCursor = cursor;
    if (changed) this->bCallNeeded = true;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::PackOutputVars() {
    double* out = this->pPacked + GetOffset(nIn);
    for (int i = 0; i < this->nOutputValues; ++i) eqx::StoreReal(out + i, (*this->ppCursor++)->Real());
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::WriteBack(EQL_VarParam* element, double value) {
    if (element->IsDefaultAssignment()) {
        EQL_Value holder(value, eqx::kProcedureValueSource);
        element->Assign(&holder);
    } else {
        element->SetCurrentValue(value);
    }
    if (EQL_IncrementalUpdate* controller = this->UpdateController()) controller->NotifyValueChanged(element, 0);
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::UnpackInputVars() {
    nDimSizes = 0;
    this->ppCursor = this->ppElems;
    for (int k = 0; k < nIn; ++k) {
        const int d = D::Dimensions(k);
        int n = 1;
        for (int i = 0; i < d; ++i) n *= iDimSize[nDimSizes + i];
        nDimSizes += d;
        if (!bByRef[k]) continue;
        if (!D::IsVariableInput(k)) {
            this->ppCursor += n;
            continue;
        }
        const auto* slot = reinterpret_cast<const unsigned char*>(this->pPacked + GetOffset(k));
        for (int i = 0; i < n; ++i) {
            EQL_VarParam* element = *this->ppCursor++;
            if (D::Type(k) == 4) {
                const double packed = eqx::LoadReal(slot + 8 * i);
                // A routine that leaves a non-finite value in an input slot has produced no value to keep.
                if (element->IsSolverVariable() && std::isfinite(packed) && !(element->Real() == packed)) WriteBack(element, packed);
            } else if (D::Type(k) == 2) {
                const int packed = eqx::LoadInteger(slot + 4 * i);
                if (element->IsSolverVariable() && element->Integer() != packed) WriteBack(element, packed);
            }
        }
    }
    nDimSizes = 0;
    iCurArg = 0;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
int EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Residuals(double* values, int& n) {
    const int r = CallFn(EQL_ProcedureType::CallResiduals, true);
    if (r < 0) {
        n += this->nOutputValues;
        return r;
    }
    const double* out = this->pPacked + GetOffset(nIn);
    for (int i = 0; i < this->nOutputValues; ++i) values[n++] = this->ppElems[this->nInputElems + i]->Real() - eqx::LoadReal(out + i);
    return r;
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::WriteStoredJacobian(double* values, int& n) const {
    for (int row = 0; row < this->nOutputElems; ++row) {
        values[n++] = 1.0;
        int column = row * this->nInputValues;
        int element = 0;
        for (int k = 0; k < nIn; ++k) {
            if (!bByRef[k]) {
                ++column;
                continue;
            }
            for (int i = 0; i < nArgElems[k]; ++i, ++element, ++column)
                if (this->pElemIsVar[element]) values[n++] = this->pJacobian ? this->pJacobian[column] : 0.0;
        }
    }
}

template <class D, int nIn, int nOut, int nDim, class B, int c>
void EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Bounds(EQL_VarParam* element, double& lower, double& upper) {
    if (element->IsRealVariable()) {
        auto* real = static_cast<EQL_REALVARIABLE*>(element);
        lower = real->EQL_LOWERValue();
        upper = real->EQL_UPPERValue();
    } else {
        lower = -eqx::kDerivativeBound;
        upper = eqx::kDerivativeBound;
    }
}

namespace eqx {
// Sets an element to a perturbed value and puts it back the same way when it goes out of scope.
class PerturbedElement {
public:
    PerturbedElement(EQL_VarParam* element, double perturbed, double original, bool& perturbing)
        : element_(element), original_(original), perturbing_(perturbing) {
        viaAssign_ = element_->IsDefaultAssignment();
        if (viaAssign_) {
            EQL_Value holder(perturbed, kProcedureValueSource);
            viaAssign_ = element_->Assign(&holder) == EQL_Assign_Ok;
        }
        if (!viaAssign_) element_->SetCurrentValue(perturbed);
        perturbing_ = true;
    }
    ~PerturbedElement() {
        perturbing_ = false;
        if (viaAssign_) {
            EQL_Value holder(original_, kProcedureValueSource);
            if (element_->Assign(&holder) == EQL_Assign_Ok) return;
        }
        element_->SetCurrentValue(original_);
    }
    PerturbedElement(const PerturbedElement&) = delete;
    PerturbedElement& operator=(const PerturbedElement&) = delete;

private:
    EQL_VarParam* element_;
    double original_;
    bool& perturbing_;
    bool viaAssign_ = false;
};
}  // namespace eqx

template <class D, int nIn, int nOut, int nDim, class B, int c>
int EQL_ProcedureTemplate<D, nIn, nOut, nDim, B, c>::Jacobian(double* values, int& n) {
    RequireRecorded();
    const int rowWidth = this->nVarInputs + 1;
    const int outputs = this->nOutputValues;
    if (this->pJacobian == nullptr) {
        // A fresh store holds zeros, never garbage, whatever is read from it before a differencing.
        this->pJacobian = this->NewDoubles(this->nInputValues * this->nOutputElems);
        if (this->pJacobian == nullptr && this->nInputValues * this->nOutputElems > 0) {
            n += outputs * rowWidth;
            return eqx::kProcNoMemory;
        }
    }
    int result = CallFn(EQL_ProcedureType::CallJacobian, true);
    if (result < 0 || D::ReturnsDerivatives() || !bDerivStale) {
        WriteStoredJacobian(values, n);
        return result;
    }

    if (pBaseOutputs == nullptr) pBaseOutputs = this->NewDoubles(outputs);
    if (pBaseOutputs == nullptr && outputs > 0) {
        n += outputs * rowWidth;
        return eqx::kProcNoMemory;
    }
    double* out = this->pPacked + GetOffset(nIn);
    for (int i = 0; i < outputs; ++i) pBaseOutputs[i] = eqx::LoadReal(out + i);

    EQL_IncrementalUpdate* controller = this->UpdateController();
    bool anyFailed = false;
    int column = 0;   // column among the solver-variable inputs
    int value = 0;    // column among all input values
    int element = 0;  // recorded input element
    auto setColumn = [&](int col, int val, auto entryOf) {
        for (int row = 0; row < outputs; ++row) {
            const double entry = entryOf(row);
            values[n + col + 1 + row * rowWidth] = entry;
            this->pJacobian[row * this->nInputValues + val] = entry;
        }
    };
    for (int k = 0; k < nIn; ++k) {
        if (!bByRef[k]) {
            ++value;
            continue;
        }
        for (int i = 0; i < nArgElems[k]; ++i, ++element, ++value) {
            if (!this->pElemIsVar[element]) continue;
            EQL_VarParam* e = this->ppElems[element];
            if (controller && !controller->AllowsChange(e)) {
                setColumn(column++, value, [](int) { return 0.0; });
                continue;
            }
            const double x = e->Real();
            double h = std::fabs(x) > 1.0 ? 1e-6 * std::fabs(x) : 1e-6;
            double xp = x + h;
            double lower, upper;
            Bounds(e, lower, upper);
            if (xp < lower || xp > upper) {
                h = -h;
                xp = x + h;
                if (xp < lower || xp > upper) {
                    if (x - lower > upper - x) {
                        h = lower - x;
                        xp = lower;
                    } else {
                        h = upper - x;
                        xp = upper;
                    }
                }
            }
            if (h == 0.0) {
                // No room to move: nothing to difference.
                setColumn(column++, value, [](int) { return 0.0; });
                continue;
            }
            int r;
            {
                eqx::PerturbedElement perturbed(e, xp, x, bPerturbing);
                r = CallFn(EQL_ProcedureType::CallResiduals, true);
            }
            if (r >= 0) {
                setColumn(column, value, [&](int row) {
                    const double d = eqx::LoadReal(out + row) - pBaseOutputs[row];
                    if (std::fabs(h) <= 1.0 && std::fabs(h) * eqx::kDerivativeBound < std::fabs(d))
                        return ((h < 0) == (d < 0)) ? -eqx::kDerivativeBound : eqx::kDerivativeBound;
                    return -d / h;
                });
            } else {
                // The column stays unwritten for the host; the store holds no guess for it.
                anyFailed = true;
                if (result >= 0) result = r;
                for (int row = 0; row < outputs; ++row) this->pJacobian[row * this->nInputValues + value] = 0.0;
            }
            ++column;
        }
    }
    for (int row = 0; row < outputs; ++row) values[n + row * rowWidth] = 1.0;
    n += outputs * rowWidth;
    PackInputVars();
    for (int i = 0; i < outputs; ++i) eqx::StoreReal(out + i, pBaseOutputs[i]);
    // After a failed column the store is not a complete set of derivatives: differentiate again next time.
    if (!anyFailed) bDerivStale = false;
    return result;
}

// ---- declaring bindings ----
//
// In the class:        EQL_PROCEDURE_DECLARE(EQLProc_PX) or EQL_PROCEDURE_DECLARE_LIST(EQLProc_PX), and
//                      EQL_PROCEDURE_RETURNS_DERIVATIVES for a routine that gives its derivatives,
//                      EQL_PROCEDURE_PRECALL for a binding whose pre-call is a call of its routine.
// In one source file:  EQL_PROCEDURE_DEFINE(EQLProc_PX, "ZQ55IF_x", "Kestrel", (bIsVar...), (iTypes...), (nDims...))
//                      or EQL_PROCEDURE_DEFINE_LIST with the same arguments. An empty list, (), is a
//                      table of zeros.

#define EQL_PROCEDURE_LIST_(...) __VA_ARGS__
#define EQL_PROCEDURE_COUNT_(...) eqx::ProcedureTableSize(__VA_ARGS__)
#define EQL_PROCEDURE_SUM_(...) eqx::ProcedureTableSum(__VA_ARGS__)

#define EQL_PROCEDURE_STATICS_(P) \
public: \
    static bool IsVariableInput(int k); \
    static int Dimensions(int k); \
    static int Type(int k); \
    const char* ProcedureName() const override; \
    const char* DLLName() const override;

#define EQL_PROCEDURE_DECLARE(P) \
public: \
    P(bool countOnly, int modeValue); \
    EQL_PROCEDURE_STATICS_(P)

#define EQL_PROCEDURE_DECLARE_LIST(P) \
public: \
    P(bool countOnly, int modeValue, EQL_COMPONENTLISTNAME* list); \
    EQL_COMPONENTLISTNAME* ComponentListName() const override { return pComponentList; } \
    EQL_PROCEDURE_STATICS_(P) \
    EQL_COMPONENTLISTNAME* pComponentList;

#define EQL_PROCEDURE_RETURNS_DERIVATIVES \
    static bool ReturnsDerivatives() { return true; } \
    void CreateDerivatives() { HandleDerivatives(false); } \
    void NegateDerivatives() { HandleDerivatives(true); }

// The host's pre-call becomes a call of the routine with call type 1, made whether or not an input
// changed (unless the last call already was one).
#define EQL_PROCEDURE_PRECALL \
    int Precall(bool flag) override { return CallFn(EQL_ProcedureType::CallPrecall, flag); }

#define EQL_PROCEDURE_TABLES_(P, entry, library, isVar, types, dims) \
    bool P::IsVariableInput(int k) { \
        static_assert(EQL_PROCEDURE_COUNT_ isVar == 0 || EQL_PROCEDURE_COUNT_ isVar == P::InputArgs(), \
                      #P ": bIsVar needs one entry per input"); \
        static const bool bIsVar[P::InputArgs() + 1] = {EQL_PROCEDURE_LIST_ isVar}; \
        return bIsVar[k]; \
    } \
    int P::Type(int k) { \
        static_assert(EQL_PROCEDURE_COUNT_ types == P::TotalArgs(), #P ": iTypes needs one entry per argument"); \
        static_assert(eqx::ProcedureOutputsReal(P::OutputArgs(), EQL_PROCEDURE_LIST_ types), #P ": outputs are reals"); \
        static const unsigned char iTypes[P::TotalArgs()] = {EQL_PROCEDURE_LIST_ types}; \
        return iTypes[k]; \
    } \
    int P::Dimensions(int k) { \
        static_assert(EQL_PROCEDURE_COUNT_ dims == 0 || EQL_PROCEDURE_COUNT_ dims == P::TotalArgs(), \
                      #P ": nDims needs one entry per argument"); \
        static_assert(EQL_PROCEDURE_SUM_ dims == P::TotalDimensions(), #P ": nDims must add up to the dimension total"); \
        static const unsigned char nDims[P::TotalArgs()] = {EQL_PROCEDURE_LIST_ dims}; \
        return nDims[k]; \
    } \
    const char* P::ProcedureName() const { return entry; } \
    const char* P::DLLName() const { return library; }

#define EQL_PROCEDURE_DEFINE(P, entry, library, isVar, types, dims) \
    P::P(bool countOnly, int modeValue) { SetMode(countOnly, modeValue); } \
    EQL_PROCEDURE_TABLES_(P, entry, library, isVar, types, dims)

#define EQL_PROCEDURE_DEFINE_LIST(P, entry, library, isVar, types, dims) \
    P::P(bool countOnly, int modeValue, EQL_COMPONENTLISTNAME* list) : pComponentList(list) { SetMode(countOnly, modeValue); } \
    EQL_PROCEDURE_TABLES_(P, entry, library, isVar, types, dims)
