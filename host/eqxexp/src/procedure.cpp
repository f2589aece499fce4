#include "eqxexp/procedure.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

// ---- routine registry ----

namespace {

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Routines registered in the process, by library (lower case) and entry.
struct RegisteredLibrary {
    int compatibility = 2;
    std::map<std::string, EQL_ProcedureEntry> routines;
};

// A stand-in procedure library file, opened on first use.
struct LibraryFile {
    bool tried = false;
    void* handle = nullptr;
    int compatibility = 1;
};

std::mutex g_registryMutex;
// Advances with every change of the registry, so that bindings know when to look their routine up
// again.
std::atomic<unsigned long> g_registryGeneration{1};
std::map<std::string, RegisteredLibrary>& Registered() {
    static std::map<std::string, RegisteredLibrary> libraries;
    return libraries;
}
std::map<std::string, LibraryFile>& Files() {
    static std::map<std::string, LibraryFile> files;
    return files;
}

// The folder that holds the runtime; the procedure library files lie beside it.
std::string RuntimeFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&eqx::FindProcedure), &info) && info.dli_fname) {
        std::string path = info.dli_fname;
        size_t slash = path.rfind('/');
        if (slash != std::string::npos) return path.substr(0, slash);
    }
    return ".";
}

// Only plain names make a file name: a library name with a path in it names no library.
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

LibraryFile& OpenFile(const std::string& key) {
    LibraryFile& file = Files()[key];
    if (file.tried) return file;
    file.tried = true;
    if (!IsPlainName(key)) return file;
    std::string path = RuntimeFolder() + "/libproclib_" + key + ".so";
    file.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (file.handle == nullptr) return file;
    using CompatibilityFn = int (*)();
    if (void* sym = dlsym(file.handle, "ZQ55IF_Compatibility")) file.compatibility = reinterpret_cast<CompatibilityFn>(sym)();
    return file;
}

}  // namespace

namespace eqx {

void RegisterProcedure(const std::string& library, const std::string& entry, EQL_ProcedureEntry routine) {
    if (routine == nullptr) throw EQL_HostError("null routine registered as " + entry + " in procedure library " + library);
    std::lock_guard<std::mutex> lock(g_registryMutex);
    Registered()[Lower(library)].routines[entry] = routine;
    ++g_registryGeneration;
}

void UnregisterProcedure(const std::string& library, const std::string& entry) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = Registered().find(Lower(library));
    if (it != Registered().end()) it->second.routines.erase(entry);
    ++g_registryGeneration;
}

void SetProcedureLibraryCompatibility(const std::string& library, int level) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    Registered()[Lower(library)].compatibility = level;
    ++g_registryGeneration;
}

EQL_ProcedureEntry FindProcedure(const std::string& library, const std::string& entry, int* compatibility) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    const std::string key = Lower(library);
    auto lib = Registered().find(key);
    if (lib != Registered().end()) {
        auto r = lib->second.routines.find(entry);
        if (r != lib->second.routines.end()) {
            if (compatibility) *compatibility = lib->second.compatibility;
            return r->second;
        }
    }
    LibraryFile& file = OpenFile(key);
    if (file.handle == nullptr || entry.empty()) return nullptr;
    void* sym = dlsym(file.handle, entry.c_str());
    if (sym == nullptr) return nullptr;
    if (compatibility) *compatibility = file.compatibility;
    return reinterpret_cast<EQL_ProcedureEntry>(sym);
}

}  // namespace eqx

EQL_IncrementalUpdate::~EQL_IncrementalUpdate() = default;

// ---- ConstProcValue ----

ConstProcValue::ConstProcValue() { text_[0] = '\0'; }

ConstProcValue& ConstProcValue::operator=(int value) {
    kind_ = IntegerValue;
    integer_ = value;
    real_ = value;
    text_[0] = '\0';
    return *this;
}

ConstProcValue& ConstProcValue::operator=(double value) {
    kind_ = RealValue;
    real_ = value;
    integer_ = std::isfinite(value) && std::fabs(value) < 2147483647.0 ? static_cast<int>(value) : 0;
    text_[0] = '\0';
    return *this;
}

ConstProcValue& ConstProcValue::operator=(const char* value) {
    kind_ = StringValue;
    integer_ = 0;
    real_ = 0.0;
    std::strncpy(text_, value ? value : "", sizeof(text_) - 1);
    text_[sizeof(text_) - 1] = '\0';
    return *this;
}

int ConstProcValue::Integer() const { return integer_; }
double ConstProcValue::Real() const { return real_; }
const char* ConstProcValue::String() const { return text_; }

// ---- EQL_ProcedureType ----

namespace {
bool g_alwaysCall = false;
bool g_presetOutputs = false;
bool g_postsetInputs = true;
EQL_IncrementalUpdate* g_updateController = nullptr;
}  // namespace

// The default constructor and the destructor of EQL_ProcedureType are the runtime's (model.cpp); the
// F base takes the first reference and releases the arrays.

EQL_ProcedureType::EQL_ProcedureType(const EQL_ProcedureType& o)
    : EQL_Containable(o),
      nRoutineWork(o.nRoutineWork),
      iRoutineArg8(o.iRoutineArg8),
      nVarInputs(o.nVarInputs),
      nInputElems(o.nInputElems),
      nOutputValues(o.nOutputValues),
      nInputValues(o.nInputValues),
      nOutputElems(o.nOutputElems),
      bHostFlag(o.bHostFlag),
      bCallNeeded(o.bCallNeeded),
      countOnly_(o.countOnly_),
      mode_(o.mode_),
      packedWords_(o.packedWords_),
      firstOutputWord_(o.firstOutputWord_) {}

EQL_ProcedureType& EQL_ProcedureType::operator=(const EQL_ProcedureType& o) {
    if (this == &o) return *this;
    EQL_Containable::operator=(o);
    nRoutineWork = o.nRoutineWork;
    iRoutineArg8 = o.iRoutineArg8;
    nVarInputs = o.nVarInputs;
    nInputElems = o.nInputElems;
    nOutputValues = o.nOutputValues;
    nInputValues = o.nInputValues;
    nOutputElems = o.nOutputElems;
    bHostFlag = o.bHostFlag;
    bCallNeeded = o.bCallNeeded;
    countOnly_ = o.countOnly_;
    mode_ = o.mode_;
    packedWords_ = o.packedWords_;
    firstOutputWord_ = o.firstOutputWord_;
    lastCall_ = kNoCall;
    return *this;
}

void EQL_ProcedureType::Destroy() { delete this; }
const char* EQL_ProcedureType::ProcedureName() const { return ""; }
const char* EQL_ProcedureType::DLLName() const { return ""; }
int EQL_ProcedureType::Jacobian(double*, int&) { return eqx::kProcNotAvailable; }
int EQL_ProcedureType::Residuals(double*, int&) { return eqx::kProcNotAvailable; }
EQL_COMPONENTLISTNAME* EQL_ProcedureType::ComponentListName() const { return nullptr; }
int EQL_ProcedureType::Precall(bool) { return 0; }
int EQL_ProcedureType::Postcall(bool) { return 0; }

EQL_Variable* EQL_ProcedureType::OutputVar(int i) const {
    if (ppElems == nullptr || i < 0 || i >= nOutputElems || nInputElems + i >= nElemCapacity) return nullptr;
    return dynamic_cast<EQL_Variable*>(ppElems[nInputElems + i]);
}

EQL_VarParam* EQL_ProcedureType::RecordedElement(int i) const {
    if (ppElems == nullptr || i < 0 || i >= nElemCapacity) return nullptr;
    return ppElems[i];
}

EQL_ProcedureType::ArgumentRecord EQL_ProcedureType::RecordedArgument(int) const { return {}; }

void EQL_ProcedureType::SetMode(bool countOnly, int modeValue) {
    countOnly_ = countOnly;
    mode_ = modeValue;
    iRoutineArg8 = modeValue;
}

int EQL_ProcedureType::TypeSize(int typeCode) {
    switch (typeCode) {
        case 2: return 4;
        case 4: return 8;
        case 5: return 40;
        default: throw EQL_HostError("unknown procedure argument type code " + std::to_string(typeCode));
    }
}

bool EQL_ProcedureType::LastCall(CallType type) const {
    if (lastCall_ == kNoCall) return false;
    switch (type) {
        case CallAny: return true;
        case CallResiduals:
        case CallJacobian: return lastCall_ == CallResiduals || lastCall_ == CallWithDerivatives;
        default: return lastCall_ == type;
    }
}

bool EQL_ProcedureType::AlwaysCall() { return g_alwaysCall; }
bool EQL_ProcedureType::PresetOutputs() { return g_presetOutputs; }
bool EQL_ProcedureType::PostsetInputs() { return g_postsetInputs; }
void EQL_ProcedureType::SetAlwaysCall(bool on) { g_alwaysCall = on; }
void EQL_ProcedureType::SetPresetOutputs(bool on) { g_presetOutputs = on; }
void EQL_ProcedureType::SetPostsetInputs(bool on) { g_postsetInputs = on; }

EQL_IncrementalUpdate* EQL_ProcedureType::UpdateController() const { return g_updateController; }
void EQL_ProcedureType::SetUpdateController(EQL_IncrementalUpdate* controller) { g_updateController = controller; }

int EQL_ProcedureType::EnsureCompatibleDLLLoaded(int requiredCompatibility) {
    // Whatever happens now, the block no longer holds the outputs of a completed call.
    lastCall_ = kNoCall;
    const char* library = DLLName();
    const char* entry = ProcedureName();
    pDllFunction = &dll_;
    if (library == nullptr || entry == nullptr) {
        dll_ = DLLFunction{};
        resolvedGeneration_ = 0;
        return eqx::kProcNotAvailable;
    }
    // A routine, or its absence, stands until the registry changes: a file library, once opened,
    // stays as it was found.
    const unsigned long generation = g_registryGeneration.load();
    if (generation != resolvedGeneration_ || library != resolvedLibrary_ || entry != resolvedEntry_) {
        int level = 0;
        dll_ = DLLFunction{};
        dll_.address = eqx::FindProcedure(library, entry, &level);
        dll_.compatibility = level;
        resolvedLibrary_ = library;
        resolvedEntry_ = entry;
        resolvedGeneration_ = generation;
    }
    if (dll_.address == nullptr || dll_.compatibility < requiredCompatibility) return eqx::kProcNotAvailable;
    return 0;
}

EQL_ProcedureEntry EQL_ProcedureType::GetProcedureAddress(DLLFunction* function) const { return function ? function->address : nullptr; }

int EQL_ProcedureType::CheckIFailAndOutputs(int iFail, CallType type, bool checkOutputs) {
    lastCall_ = kNoCall;
    if (iFail != 0) return eqx::kProcRoutineFailed;
    if (checkOutputs && pPacked) {
        const int last = std::min(firstOutputWord_ + nOutputValues, packedWords_);
        for (int w = firstOutputWord_; w < last; ++w)
            if (!std::isfinite(pPacked[w])) return eqx::kProcBadOutputs;
        if (type == CallWithDerivatives && pRoutineDerivs)
            for (int i = 0; i < nDerivEntries; ++i)
                if (!std::isfinite(pRoutineDerivs[i])) return eqx::kProcBadOutputs;
    }
    lastCall_ = type;
    return 0;
}

void EQL_ProcedureType::FinalizeConstruction(int firstOutputWord, int packedWords) {
    if (pPacked != nullptr) throw EQL_HostError(std::string("procedure binding ") + ProcedureName() + " finished its sizing pass twice");
    // Evaluation reads the outputs as one run of doubles from the first output's word on.
    if (firstOutputWord < 0 || firstOutputWord + nOutputElems > packedWords)
        throw EQL_HostError(std::string("the outputs of procedure ") + ProcedureName() + " must be reals");
    firstOutputWord_ = firstOutputWord;
    packedWords_ = packedWords;
    nOutputValues = nOutputElems;
    nElemCapacity = nInputElems + nOutputElems;
    pPacked = NewDoubles(std::max(packedWords, 1));
    ppElems = static_cast<EQL_VarParam**>(MyAllocate(static_cast<unsigned>(sizeof(EQL_VarParam*) * std::max(nElemCapacity, 1))));
    pElemIsVar = static_cast<bool*>(MyAllocate(static_cast<unsigned>(std::max(nInputElems, 1))));
    if (pPacked == nullptr || ppElems == nullptr || pElemIsVar == nullptr) {
        FreeHostArrays();
        throw EQL_HostError(
            AboutCaller(std::string("the arguments of procedure ") + ProcedureName() + " could not be made: out of memory"));
    }
    std::memset(ppElems, 0, sizeof(EQL_VarParam*) * std::max(nElemCapacity, 1));
    std::memset(pElemIsVar, 0, std::max(nInputElems, 1));
    ppCursor = ppElems;
}

double* EQL_ProcedureType::NewDoubles(int count) {
    if (count <= 0) return nullptr;
    auto* block = static_cast<double*>(MyAllocate(static_cast<unsigned>(sizeof(double) * count)));
    if (block) std::fill(block, block + count, 0.0);
    return block;
}

void EQL_ProcedureType::DeleteDoubles(double* block) { MyFree(block); }

void EQL_ProcedureType::FreeHostArrays() {
    DeleteDoubles(pPacked);
    DeleteDoubles(pJacobian);
    DeleteDoubles(pRoutineDerivs);
    MyFree(ppElems);
    MyFree(pElemIsVar);
    pPacked = pJacobian = pRoutineDerivs = nullptr;
    ppElems = ppCursor = nullptr;
    pElemIsVar = nullptr;
    nElemCapacity = 0;
}

std::string EQL_ProcedureType::AboutCaller(const std::string& what) const { return caller_ ? "'" + caller_->Path() + "': " + what : what; }

void EQL_ProcedureType::CopyHostArrays(const EQL_ProcedureType& o) {
    FreeHostArrays();
    caller_ = o.caller_;
    nDerivEntries = o.nDerivEntries;
    if (o.pPacked) {
        pPacked = NewDoubles(std::max(o.packedWords_, 1));
        ppElems = static_cast<EQL_VarParam**>(MyAllocate(static_cast<unsigned>(sizeof(EQL_VarParam*) * std::max(o.nElemCapacity, 1))));
        pElemIsVar = static_cast<bool*>(MyAllocate(static_cast<unsigned>(std::max(o.nInputElems, 1))));
    }
    if (o.pRoutineDerivs) pRoutineDerivs = NewDoubles(o.nDerivEntries);
    if ((o.pPacked && (!pPacked || !ppElems || !pElemIsVar)) || (o.pRoutineDerivs && !pRoutineDerivs)) {
        FreeHostArrays();
        throw EQL_HostError(o.AboutCaller(std::string("procedure binding ") + o.ProcedureName() + " could not be copied: out of memory"));
    }
    if (o.pPacked) {
        std::memcpy(pPacked, o.pPacked, sizeof(double) * std::max(o.packedWords_, 1));
        std::memcpy(ppElems, o.ppElems, sizeof(EQL_VarParam*) * std::max(o.nElemCapacity, 1));
        std::memcpy(pElemIsVar, o.pElemIsVar, std::max(o.nInputElems, 1));
        nElemCapacity = o.nElemCapacity;
        ppCursor = ppElems + (o.ppCursor ? o.ppCursor - o.ppElems : 0);
    }
    if (o.pRoutineDerivs) std::memcpy(pRoutineDerivs, o.pRoutineDerivs, sizeof(double) * o.nDerivEntries);
}

// ---- EQL_ProcedureType_F ----

EQL_ProcedureType_F::EQL_ProcedureType_F() { AddRef(); }

EQL_ProcedureType_F::EQL_ProcedureType_F(const EQL_ProcedureType_F& o) : EQL_ProcedureType(o), fortran_(o.fortran_) {
    AddRef();
    CopyHostArrays(o);
}

EQL_ProcedureType_F& EQL_ProcedureType_F::operator=(const EQL_ProcedureType_F& o) {
    if (this == &o) return *this;
    EQL_ProcedureType::operator=(o);
    fortran_ = o.fortran_;
    CopyHostArrays(o);
    return *this;
}

EQL_ProcedureType_F::~EQL_ProcedureType_F() { FreeHostArrays(); }

namespace {
constexpr int kStringWidth = 40;

int ProductOf(int dims, const int* sizes) {
    int n = 1;
    for (int i = 0; i < dims; ++i) n *= sizes[i];
    return n;
}
}  // namespace

namespace {
// Stores a text blank-padded to the packed width; true when the slot changed.
bool StoreText(unsigned char* slot, const char* text) {
    char padded[kStringWidth];
    std::memset(padded, ' ', sizeof(padded));
    if (text) std::memcpy(padded, text, std::min(std::strlen(text), sizeof(padded)));
    if (std::memcmp(slot, padded, sizeof(padded)) == 0) return false;
    std::memcpy(slot, padded, sizeof(padded));
    return true;
}
}  // namespace

bool EQL_ProcedureType_F::PackStr(double* slot, const char* text) {
    if (StoreText(reinterpret_cast<unsigned char*>(slot), text)) bCallNeeded = true;
    return bCallNeeded;
}

bool EQL_ProcedureType_F::PackIntegerArray(double* slot, int dims, const int* sizes) {
    const int n = ProductOf(dims, sizes);
    auto* bytes = reinterpret_cast<unsigned char*>(slot);
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const int v = (*ppCursor++)->Integer();
        if (eqx::LoadInteger(bytes + 4 * i) != v) {
            eqx::StoreInteger(bytes + 4 * i, v);
            changed = true;
        }
    }
    if (changed) bCallNeeded = true;
    return changed;
}

bool EQL_ProcedureType_F::PackRealArray(double* slot, int dims, const int* sizes) {
    const int n = ProductOf(dims, sizes);
    auto* bytes = reinterpret_cast<unsigned char*>(slot);
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const double v = (*ppCursor++)->Real();
        if (!(eqx::LoadReal(bytes + 8 * i) == v)) {
            eqx::StoreReal(bytes + 8 * i, v);
            changed = true;
        }
    }
    if (changed) bCallNeeded = true;
    return changed;
}

bool EQL_ProcedureType_F::PackStringArray(double* slot, int dims, const int* sizes) {
    const int n = ProductOf(dims, sizes);
    auto* items = reinterpret_cast<unsigned char*>(slot) + (IsFortran() ? 0 : 8 * ((4 * n + 7) / 8));
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const char* text = (*ppCursor++)->String();
        if (StoreText(items + kStringWidth * i, text)) changed = true;
    }
    if (changed) bCallNeeded = true;
    return changed;
}

void EQL_ProcedureType_F::HandleDerivatives(bool negate) {
    const int entries = nOutputElems * nInputValues;
    if (!negate) {
        DeleteDoubles(pRoutineDerivs);
        pRoutineDerivs = NewDoubles(entries);
        nDerivEntries = pRoutineDerivs ? entries : 0;
        if (entries > 0 && pRoutineDerivs == nullptr)
            throw EQL_HostError(
                AboutCaller(std::string("the derivatives of procedure ") + ProcedureName() + " could not be made: out of memory"));
        return;
    }
    if (pJacobian == nullptr) pJacobian = NewDoubles(entries);
    if (pJacobian == nullptr || pRoutineDerivs == nullptr) {
        // Nowhere to keep the derivatives: the call does not count as having given them, so the next
        // request for the Jacobian calls the routine again instead of reading a store of zeros.
        if (entries > 0) ForgetLastCall();
        return;
    }
    const int n = std::min(entries, nDerivEntries);
    for (int i = 0; i < n; ++i) pJacobian[i] = -pRoutineDerivs[i];
}

// ---- procedure equations ----

EQL_ProcedureEquationType::EQL_ProcedureEquationType(EQL_ProcedureType* binding, int seq, int callSiteId, EQL_ModelType* owner,
                                                     const char* callName, int eqnIndex, int callFlag, const char* elementName)
    : EQL_EquationType((std::string(callName ? callName : "") + (elementName ? elementName : "")).c_str()),
      binding_(binding),
      seq_(seq),
      callSiteId_(callSiteId),
      owner_(owner),
      callName_(callName ? callName : ""),
      eqnIndex_(eqnIndex),
      callFlag_(callFlag),
      elementName_(elementName ? elementName : "") {
    if (binding_) binding_->AddRef();
}

EQL_ProcedureEquationType::~EQL_ProcedureEquationType() {
    if (binding_) binding_->Release();
}

double EQL_ProcedureEquationType::Residual() {
    if (binding_ == nullptr) throw EQL_HostError("procedure equation " + callName_ + elementName_ + " has no binding");
    const int count = binding_->OutputValues();
    if (seq_ < 1 || seq_ > count)
        throw EQL_HostError("procedure equation " + callName_ + elementName_ + " has no output " + std::to_string(seq_));
    std::vector<double> values(static_cast<size_t>(count), 0.0);
    int n = 0;
    const int r = binding_->Residuals(values.data(), n);
    if (r < 0) {
        const char* what = r == eqx::kProcNotAvailable    ? "is not available (no such library or entry, or one too old)"
                           : r == eqx::kProcRoutineFailed ? "reported a failure"
                           : r == eqx::kProcBadOutputs    ? "returned an output or a derivative that is not a finite number"
                           : r == eqx::kProcNoMemory      ? "could not be called: out of memory for its arrays"
                                                          : "failed";
        throw EQL_HostError("procedure equation " + callName_ + elementName_ + ": routine " + binding_->ProcedureName() + " of library " +
                            binding_->DLLName() + " " + what + " (code " + std::to_string(r) + ")");
    }
    return values[static_cast<size_t>(seq_ - 1)];
}
