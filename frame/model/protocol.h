// The members every generated class has, written once.
//
// A model class has its member table CLASS##_MEMBERS (frame/model/members.h) and ends its body with
// KESTREL_GENERATED(CLASS), which declares the members from the table and the generated operations;
// its source defines ExecuteAssignments0 and Equations, and KESTREL_GENERATED_DEFINITIONS(CLASS,
// BASE, ID) provides the rest: constructor, Construct, SetDims and AssignGlobals from the table,
// identity, the two equation passes over Equations, ExecuteAssignments, Residuals and Jacobian.
// KESTREL_EXPORT_TYPE(NAME, CLASS) adds the four per-type exports the host looks the type up by.
#pragma once

#include "frame/expr/walk.h"
#include "frame/frame.h"
#include "frame/library.h"
#include "frame/model/members.h"

namespace kestrel {

// ContainerDerivesFrom of a class with identifier `id`: its own id, compared without regard to case.
inline bool IsContainerId(const char* name, const char* id) { return name != nullptr && ZQValue::CompareCI(name, id) == 0; }

// Makes the assignments of one class's pass, each tagged with the pass's source and level and the
// statement's number.
class Assignments {
public:
    Assignments(int level, int source) : source_(static_cast<unsigned>(source)), level_(static_cast<unsigned>(level)) {}
    unsigned Source() const { return source_; }
    unsigned Level() const { return level_; }

    template <class V>
    void operator()(EQL_VarParamProp& target, V value, int statement) const {
        EQL_Value tagged(value, source_, level_, statement);
#ifdef KESTREL_MUTANTS
        // The checking build's change of an assignment (frame/expr/mutants.h).
        EQL_VarParamProp* to = &target;
        std::optional<EQL_Value> changed;
        expr::mutants::Assigning::Assignment(to, tagged, changed);
        to->Assign(changed ? &*changed : &tagged);
#else
        target.Assign(&tagged);
#endif
    }
    // The default of a linked parameter global, as statement `statement`; a host error for a
    // variable global.
    template <class T>
    void Global(EQL_Global<T>& link, int statement) const {
        AssignGlobalDefault(link, source_, level_, statement);
    }
    // The default of a linked variable global: its value as statement `value`, then its
    // specification as statement `spec`; a host error for any other global.
    template <class T>
    void Global(EQL_Global<T>& link, int value, int spec) const {
        AssignGlobalDefault(link, source_, level_, VariableGlobalStatements{.value = value, .spec = spec});
    }

private:
    unsigned source_;
    unsigned level_;
};

// The factory of a type: a new object built with `true` and holding one reference for the caller;
// null when the host allocator has no memory.
template <class T>
EQL_Type* Manufacture() {
    T* object = Create<T>();
    if (object == nullptr) return nullptr;
    object->AddRef();
    return object;
}

}  // namespace kestrel

// The members of the table and the generated members, declared last in the class so the bookkeeping
// integers follow the properties.
// clang-format off
#define KESTREL_GENERATED(CLASS)                                                     \
public:                                                                              \
    CLASS##_MEMBERS(KESTREL_MEMBER_DECLARATION)                                      \
    explicit CLASS(bool doConstruct = true);                                         \
    ~CLASS() override;                                                               \
    CLASS& operator=(const CLASS&);                                                  \
    CLASS& operator*() { return *this; }                                             \
    static const char* EQL_ContainerId();                                            \
    void Construct();                                                                \
    void SetDims() override;                                                         \
    const char* EQL_DefaultDESCRIPTION() const override;                             \
    bool ContainerDerivesFrom(const char* name) override;                            \
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override;       \
    int Jacobian(double* values, int a, int b) override;                             \
    int Residuals(double* values, int a, int b) override;                            \
    int ExecuteAssignments(int level, int source) override;                          \
    int SetUpEquations() override;                                                   \
    int ExecuteAssignments0(int level, int source, int status);                      \
    /* The defaults of the table's globals, in row order, as their rows' statements. */ \
    void AssignGlobals(const kestrel::Assignments& assign);                          \
    /* The equation statements, walked by both equation passes. */                  \
    void Equations(kestrel::expr::Walk& w);                                          \
    int m_groupBase = 0;                                                             \
    int m_localEqnCount = 0;                                                         \
    int m_localNzCount = 0;
// clang-format on

// In the KESTREL_MUTANTS build, the assignment pass of a class is one whose statements may change.
#ifdef KESTREL_MUTANTS
#define KESTREL_ASSIGNMENT_PASS const kestrel::expr::mutants::Assigning assignmentPass(*this);
#else
#define KESTREL_ASSIGNMENT_PASS
#endif

// clang-format off
#define KESTREL_GENERATED_DEFINITIONS(CLASS, BASE, ID)                                                              \
    KESTREL_MEMBER_DEFINITIONS(CLASS, BASE)                                                                         \
    CLASS::~CLASS() = default;                                                                                      \
    /* Member-wise, out of line: a source that uses a class need not compile its members' copies. */               \
    CLASS& CLASS::operator=(const CLASS&) = default;                                                                \
    const char* CLASS::EQL_ContainerId() { return ID; }                                                             \
    const char* CLASS::EQL_DefaultDESCRIPTION() const { return EQL_ContainerId(); }                                 \
    bool CLASS::ContainerDerivesFrom(const char* name) {                                                            \
        return kestrel::IsContainerId(name, EQL_ContainerId()) || BASE::ContainerDerivesFrom(name);                  \
    }                                                                                                               \
    int CLASS::ExecuteAssignments(int level, int source) {                                                          \
        KESTREL_ASSIGNMENT_PASS                                                                                     \
        return ExecuteAssignments0(level, source, 0);                                                               \
    }                                                                                                               \
    void CLASS::AssignGlobals([[maybe_unused]] const kestrel::Assignments& assign) {                                \
        CLASS##_MEMBERS(KESTREL_MEMBER_GLOBAL_ASSIGNMENT)                                                           \
    }                                                                                                               \
    int CLASS::SetUpEquations() {                                                                                   \
        return kestrel::expr::CountEquations(*this, BASE::SetUpEquations(), m_groupBase, m_localEqnCount,           \
                                             [this](kestrel::expr::Walk& w) { Equations(w); });                     \
    }                                                                                                               \
    int CLASS::JacPattern(int*& rows, int*& cols, EQL_EquationType** types) {                                       \
        ResetExpressions();                                                                                         \
        const int first = BASE::JacPattern(rows, cols, types);                                                      \
        return kestrel::expr::EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount,                  \
                                            [this](kestrel::expr::Walk& w) { Equations(w); });                      \
    }                                                                                                               \
    int CLASS::Jacobian(double*, int, int) { return 0; }                                                            \
    int CLASS::Residuals(double*, int, int) { return 0; }
// clang-format on

// The four exports of a type registered under NAME. _JacData<NAME> is this host's table: its first
// integer is the number of entries that follow, none.
#define KESTREL_EXPORT_TYPE(NAME, CLASS) \
    namespace { \
    int NAME##_propertyInfo = 0; \
    } \
    extern "C" KESTREL_API EQL_Type* NAME##Factory() { return kestrel::Manufacture<CLASS>(); } \
    extern "C" KESTREL_API int* NAME##PropertyInfo() { return &NAME##_propertyInfo; } \
    extern "C" KESTREL_API const int _Compatibility##NAME[2] = {6, 0}; \
    extern "C" KESTREL_API const int _JacData##NAME[1] = {0};
