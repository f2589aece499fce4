// Generic model library stand-in: model, structure, port, stream and connection bases, the control
// port, domain, distribution and section bases, and the multi-index array bases.
#pragma once

#include "eqxexp/eqxexp.h"

#define KEEL51_API __attribute__((visibility("default")))

// Base of most models: a model with its own component list.
class KEEL51_API EQL_GENERICMODEL : public EQL_ModelTypeEx2 {
public:
    explicit EQL_GENERICMODEL(bool doConstruct = true);
    EQL_GENERICMODEL(const EQL_GENERICMODEL&);
    EQL_GENERICMODEL& operator=(const EQL_GENERICMODEL&);
    ~EQL_GENERICMODEL() override;
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    EQL_COMPONENTLISTNAME* ComponentList() override { return &componentList_; }
    void SetDims() override;
    int ExecuteAssignments(int level, int source) override;
    int SetUpEquations() override;
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override;

private:
    EQL_COMPONENTLISTNAME componentList_;
};

class KEEL51_API EQL_GENERICSTRUCTURE : public EQL_StructureTypeEx {
public:
    explicit EQL_GENERICSTRUCTURE(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    EQL_COMPONENTLISTNAME* ComponentList() override { return &componentList_; }
    int ExecuteAssignments(int level, int source) override;
    int SetUpEquations() override;
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override;

private:
    EQL_COMPONENTLISTNAME componentList_;
};

class KEEL51_API EQL_GENERICPORT : public EQL_PortTypeEx {
public:
    explicit EQL_GENERICPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    EQL_COMPONENTLISTNAME* ComponentList() override { return &componentList_; }
    int ExecuteAssignments(int level, int source) override;
    int SetUpEquations() override;
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override;

private:
    EQL_COMPONENTLISTNAME componentList_;
};

class KEEL51_API EQL_GENERICSTREAM : public EQL_GENERICPORT {
public:
    explicit EQL_GENERICSTREAM(bool doConstruct = true);
    static const char* EQL_ContainerId();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
};

// A connection object between two ports of sub-models.
class KEEL51_API EQL_CONNECTION : public EQL_GENERICMODEL {
public:
    explicit EQL_CONNECTION(bool doConstruct = true);
    static const char* EQL_ContainerId();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
};

// A control-signal port: one real signal.
class KEEL51_API EQL_CONTROLPORT : public EQL_GENERICPORT {
public:
    explicit EQL_CONTROLPORT(bool doConstruct = true);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    EQL_REALVARIABLE SIGNAL;
};

// A virtual member of this base library whose instance is a real parameter: the holder that the
// library's EQL_Virtual<EQL_REALPARAMETER> is, for the bases here, which do not see the library.
class KEEL51_API EQL_VirtualRealParameter : public EQL_VirtualBase {
public:
    EQL_VirtualRealParameter();
    EQL_VirtualRealParameter(const EQL_VirtualRealParameter&) = delete;
    EQL_VirtualRealParameter& operator=(const EQL_VirtualRealParameter&) = default;
    // The linked real parameter, made on first use.
    EQL_REALPARAMETER& operator*() { return static_cast<EQL_REALPARAMETER&>(*VirtualLink()); }
    EQL_Type* NewDefaultVirtual() override;
    const char* VirtualBaseType() override;
};

// One section of a domain: where it starts, its node spacing, its node and element counts and its
// interior nodes. A domain assigns every member; the section holds no equation.
class KEEL51_API EQL_SECTIONDATAMODEL : public EQL_GENERICMODEL {
public:
    explicit EQL_SECTIONDATAMODEL(bool doConstruct = true);
    EQL_SECTIONDATAMODEL& operator=(const EQL_SECTIONDATAMODEL&);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;

    EQL_VirtualRealParameter STARTLOCATION;     // coordinate of the section's first node
    EQL_VirtualRealParameter PREFERREDSPACING;  // the domain's preferred node spacing
    EQL_VirtualRealParameter SPACING;           // actual node spacing
    EQL_REALPARAMETER SECTIONLENGTH{true};
    EQL_INTEGERPARAMETER NODECOUNT{true};  // node intervals after the section's first node
    EQL_INTEGERPARAMETER FIRSTNODE{true};  // index of the section's first node in the domain
    EQL_INTEGERPARAMETER ELEMENTCOUNT{true};
    EQL_REALPARAMETER STEPLENGTH{true};
    EQL_INTEGERSET SECTIONINTERIOR{true};
};

// Multi-index array bases: Find takes one key per index, int for I and const char* for S. SetDim
// hands its sets over in place, allocating nothing in the code that sizes an array.
#define KEEL51_BASE2(NAME, T1, T2, K1, K2) \
    class KEEL51_API NAME : public EQL_ArrayBase { \
    public: \
        NAME() : EQL_ArrayBase(2) {} \
        void SetDim(EQL_Set& s1, EQL_Set& s2) { \
            EQL_Set* sets[] = {&s1, &s2}; \
            SetDimSets(sets, 2); \
        } \
        EQL_Type* Find(T1 k1, T2 k2) { \
            EQL_ArrayKey k[2] = {EQL_ArrayKey::K1(k1), EQL_ArrayKey::K2(k2)}; \
            return FindKeys(k, 2); \
        } \
    };
#define KEEL51_BASE3(NAME, T1, T2, T3, K1, K2, K3) \
    class KEEL51_API NAME : public EQL_ArrayBase { \
    public: \
        NAME() : EQL_ArrayBase(3) {} \
        void SetDim(EQL_Set& s1, EQL_Set& s2, EQL_Set& s3) { \
            EQL_Set* sets[] = {&s1, &s2, &s3}; \
            SetDimSets(sets, 3); \
        } \
        EQL_Type* Find(T1 k1, T2 k2, T3 k3) { \
            EQL_ArrayKey k[3] = {EQL_ArrayKey::K1(k1), EQL_ArrayKey::K2(k2), EQL_ArrayKey::K3(k3)}; \
            return FindKeys(k, 3); \
        } \
    };

KEEL51_BASE2(EQL_BASE_II, int, int, I, I)
KEEL51_BASE2(EQL_BASE_IS, int, const char*, I, S)
KEEL51_BASE2(EQL_BASE_SI, const char*, int, S, I)
KEEL51_BASE2(EQL_BASE_SS, const char*, const char*, S, S)
KEEL51_BASE3(EQL_BASE_III, int, int, int, I, I, I)
KEEL51_BASE3(EQL_BASE_SII, const char*, int, int, S, I, I)
KEEL51_BASE3(EQL_BASE_SIS, const char*, int, const char*, S, I, S)
KEEL51_BASE3(EQL_BASE_SSS, const char*, const char*, const char*, S, S, S)

class KEEL51_API EQL_BASE_SISS : public EQL_ArrayBase {
public:
    EQL_BASE_SISS() : EQL_ArrayBase(4) {}
    void SetDim(EQL_Set& s1, EQL_Set& s2, EQL_Set& s3, EQL_Set& s4) {
        EQL_Set* sets[] = {&s1, &s2, &s3, &s4};
        SetDimSets(sets, 4);
    }
    EQL_Type* Find(const char* k1, int k2, const char* k3, const char* k4) {
        EQL_ArrayKey k[4] = {EQL_ArrayKey::S(k1), EQL_ArrayKey::I(k2), EQL_ArrayKey::S(k3), EQL_ArrayKey::S(k4)};
        return FindKeys(k, 4);
    }
};

#undef KEEL51_BASE2
#undef KEEL51_BASE3
