// The domain and distribution bases of the generic model library: a one-dimensional domain laid out
// in nodes, and a distribution of one variable over a domain's nodes with its first derivative.
#pragma once

#include <type_traits>

#include "Keel51/Keel51.h"

// An array over one integer index whose elements this base library makes itself: the instance a
// virtual array member of a base below makes when nothing is bound to it.
template <class T>
class Keel51ArrayI : public EQL_BASE_I {
public:
    EQL_Type* NewElement() override { return new T(true); }  // null when out of memory
    bool ElementsCanBeModels() const override { return std::is_base_of_v<EQL_ModelType, T>; }
};

// A virtual member of the bases below whose instance is an array over one integer index of T (or of
// a type derived from T): a derived type binds its own array with SetVirtual before the base
// registers anything; unbound, the holder makes an array of T on first use.
template <class T>
class EQL_VirtualArrayI : public EQL_VirtualBase {
public:
    EQL_VirtualArrayI() : EQL_VirtualBase(nullptr) { EQL_STRINGPARAMETER::InitializeSystemAttributes(); }
    EQL_VirtualArrayI(const EQL_VirtualArrayI&) = delete;
    EQL_VirtualArrayI& operator=(const EQL_VirtualArrayI&) = default;
    EQL_BASE_I& operator*() { return static_cast<EQL_BASE_I&>(*VirtualLink()); }
    // The element at k; a host error naming the array and the key when there is none.
    T& operator()(int k) { return dynamic_cast<T&>(*(**this).Find(k)); }
    EQL_Type* NewDefaultVirtual() override { return new Keel51ArrayI<T>(); }
    const char* VirtualBaseType() override { return EQL_Matrix::EQL_ContainerId(); }
};

// The discretisation of a domain: first-order backward ("BFD1", the default) or forward ("FFD1")
// differences.
class KEEL51_API EQL_DISCRETIZATIONMETHODPARAM_DOMAIN : public EQL_STRINGPARAMETER {
public:
    explicit EQL_DISCRETIZATIONMETHODPARAM_DOMAIN(bool init = true);
    const EQL_Value* EQL_DefaultVALUE() const override;
    const EQL_Value* EQL_DefaultVALID() const override;
};

// A one-dimensional domain: a coordinate from 0 to "LENGTH" laid out as one section of equal node
// intervals, as close to "SPACINGPREFERENCE" as a whole number of intervals allows (one at least).
// Nodes are numbered 0 to "ENDNODE"; "VALUE"(i) is the coordinate of node i. The four virtual
// members are bound by a derived type to members of its own; "HIGHESTORDERDERIVATIVE" is kept for
// the holder (the first-order methods need no more). The domain holds no equation.
class KEEL51_API EQL_DOMAIN : public EQL_GENERICMODEL {
public:
    explicit EQL_DOMAIN(bool doConstruct = true);
    EQL_DOMAIN& operator=(const EQL_DOMAIN&);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    void SetDims() override;
    int ExecuteAssignments(int level, int source) override;
    // The index of the last node for the length and preferred spacing that stand now: what the
    // domain's assignments give "ENDNODE". A holder that sets them reads it in its own pass, before
    // the domain's pass has run. A ratio that is not a finite number or exceeds 100000 intervals is
    // a host error naming both values.
    int LastNode();

    EQL_INTEGERSET EQL_SECTION_SET1{true};
    EQL_VirtualArrayI<EQL_SECTIONDATAMODEL> SECTION;
    EQL_VirtualRealParameter LENGTH;
    EQL_VirtualRealParameter SPACINGPREFERENCE;
    EQL_INTEGERSET EQL_VALUE_SET1{true};
    EQL_VirtualArrayI<EQL_REALPARAMETER> VALUE;
    EQL_DISCRETIZATIONMETHODPARAM_DOMAIN DISCRETIZATIONMETHOD{true};
    EQL_INTEGERPARAMETER HIGHESTORDERDERIVATIVE{true};
    EQL_INTEGERPARAMETER ENDNODE{true};
};

// The external reference of a distribution to its domain, bound by equal name or a rename list.
class KEEL51_API EQL_DomainReference : public EQL_ExternalBase {
public:
    EQL_DomainReference() : EQL_ExternalBase(nullptr) {}
    EQL_DomainReference& operator=(const EQL_DomainReference&) = default;
    // The bound domain; a host error when the reference is not bound or bound to another kind.
    EQL_DOMAIN& operator*();
    const char* ExternalTypeName() override { return EQL_DOMAIN::EQL_ContainerId(); }
    // A domain with its defaults; std::bad_alloc when the host allocator has no memory.
    EQL_Type* NewOfDeclaredType() override;
};

// A one-dimensional distribution: a variable "VALUE"(i) at every node i of the domain "XDOMAIN" and
// its first derivative "DDX"(i) along the domain's coordinate, tied by the base's own equations in
// group base + 1. With "BFD1" each node i >= 1 takes the backward difference,
// DDX(i) * (X(i) - X(i - 1)) = VALUE(i) - VALUE(i - 1) ("EQL_Eqn2", X the domain's node coordinates),
// and node 0 the forward one of the first interval ("EQL_Eqn1"); with "FFD1" each node i below the
// last takes DDX(i) * (X(i + 1) - X(i)) = VALUE(i + 1) - VALUE(i) ("EQL_Eqn3") and the last node the
// backward one ("EQL_Eqn4"). A domain of one node gives DDX(0) = 0 ("EQL_Eqn5").
class KEEL51_API EQL_DISTRIBUTION1D : public EQL_GENERICMODEL {
public:
    explicit EQL_DISTRIBUTION1D(bool doConstruct = true);
    EQL_DISTRIBUTION1D& operator=(const EQL_DISTRIBUTION1D&);
    static const char* EQL_ContainerId();
    void Construct();
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); }
    bool ContainerDerivesFrom(const char* name) override;
    void SetDims() override;
    int ExecuteAssignments(int level, int source) override;
    int SetUpEquations() override;
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override;

    EQL_DomainReference XDOMAIN;
    EQL_INTEGERSET EQL_VALUE_SET1{true};
    EQL_VirtualArrayI<EQL_REALVARIABLE> VALUE;
    EQL_INTEGERPARAMETER HIGHESTORDERXDERIVATIVE{true};
    EQL_INTEGERSET EQL_DDX_SET1{true};
    Keel51ArrayI<EQL_PARTIALDERIVATIVE> DDX;

private:
    template <class Writer>
    void Equations(Writer& w);
    int m_groupBase = 0;
    int m_localEqnCount = 0;
    int m_localNzCount = 0;
};
