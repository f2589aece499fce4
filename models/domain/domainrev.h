// Revised one-dimensional domain: a coordinate (a reactor or pipe length) cut into equal sections,
// with the nodes of one of ten discretisation methods placed in each section. The domain holds no
// variable and no equation: its assignments publish the node locations, each section's node range,
// spacing and elements, the interior node sets, the last node and the collocation fractions that the
// distributions over it read.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/domain/domainrev_lists.h"

namespace kestrel::domain {
// The ten discretisation methods: backward, forward and central differences, upwind-biased
// differences and orthogonal collocation on finite elements.
enum class Method { BFD1, BFD2, CFD2, CFD4, FFD1, FFD2, OCFE2, OCFE3, OCFE4, UBFD4, Other };
}  // namespace kestrel::domain

KESTREL_OPTION_TYPE_TEXTS(EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV, "BFD1", kestrel::domain::Method,
                          {{"BFD1", kestrel::domain::Method::BFD1},
                           {"BFD2", kestrel::domain::Method::BFD2},
                           {"CFD2", kestrel::domain::Method::CFD2},
                           {"CFD4", kestrel::domain::Method::CFD4},
                           {"FFD1", kestrel::domain::Method::FFD1},
                           {"FFD2", kestrel::domain::Method::FFD2},
                           {"OCFE2", kestrel::domain::Method::OCFE2},
                           {"OCFE3", kestrel::domain::Method::OCFE3},
                           {"OCFE4", kestrel::domain::Method::OCFE4},
                           {"UBFD4", kestrel::domain::Method::UBFD4}});

// The number of sections: 1 unless set, never below 1.
class KESTREL_API EQL_NUMSECTIONSPARAM_DOMAINREV : public EQL_INTEGERPARAMETER {
public:
    explicit EQL_NUMSECTIONSPARAM_DOMAINREV(bool init = true);
    EQL_NUMSECTIONSPARAM_DOMAINREV& operator*() { return *this; }
    const EQL_Value* EQL_DefaultVALUE() const override;
    const EQL_Value* EQL_DefaultLOWER() const override;
};

// The number of inner points of an element: 0 unless set, never below 0.
class KESTREL_API EQL_POLYPOINTSPARAM_DOMAINREV : public EQL_INTEGERPARAMETER {
public:
    explicit EQL_POLYPOINTSPARAM_DOMAINREV(bool init = true);
    EQL_POLYPOINTSPARAM_DOMAINREV& operator*() { return *this; }
    const EQL_Value* EQL_DefaultVALUE() const override;
    const EQL_Value* EQL_DefaultLOWER() const override;
};

// Nodes are numbered 0 .. ENDNODE from the start of the domain; section k owns the nodes
// SECTION(k).FIRSTNODE + 1 .. SECTION(k).FIRSTNODE + SECTION(k).NODECOUNT, and the last node of one
// section is the first of the next.
#define EQL_DOMAINREV_MEMBERS(ROW) \
    ROW(VIRTUAL_RANGED, SECTION, I, EQL_SECTIONDATAMODEL, nullptr, 1, EQL_SECTION_SET1) \
    ROW(VIRTUAL, LENGTH, EQL_REALPARAMETER, "Domain length") \
    ROW(VIRTUAL, SPACINGPREFERENCE, EQL_REALPARAMETER, "Preferred node spacing for domain") \
    ROW(VIRTUAL_RANGED, VALUE, I, EQL_REALPARAMETER, "DO NOT EDIT - Location of each node in domain", 1, EQL_VALUE_SET1) \
    ROW(MEMBER, DISCRETIZATIONMETHOD, EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV, "Method used to calculate partial derivatives") \
    ROW(MEMBER, USESMOOTHING, EQL_YESNO, "Use smoothing to switch from forward to backward differencing") \
    ROW(MEMBER, NUMSECTIONS, EQL_NUMSECTIONSPARAM_DOMAINREV, "Number of sections in the domain") \
    ROW(MEMBER, MINNODECOUNT, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NUMPOLYPOINTS, EQL_POLYPOINTSPARAM_DOMAINREV, nullptr) \
    ROW(RANGED, POLYPOINT, I, EQL_REALPARAMETER, nullptr, 1, EQL_POLYPOINT_SET1) \
    ROW(MEMBER, HIGHESTORDERDERIVATIVE, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, INTERIOR, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, ENDNODE, EQL_INTEGERPARAMETER, "DO NOT EDIT - Index of the rightmost element in domain")

class KESTREL_API EQL_DOMAINREV : public EQL_GENERICMODEL {
public:
    // List helpers (domainrev_lists.h).
    EQL_DOMAINREV_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_DOMAINREV)

private:
    // The blocks of the assignment pass, in their order (domainrev.cpp).
    void MethodSettings(const kestrel::Assignments& assign, kestrel::domain::Method method);
    void Sections(const kestrel::Assignments& assign, bool evenlySpaced);
    void NodeLocations(const kestrel::Assignments& assign, bool evenlySpaced);
};

// Half-way values rounded away from zero (2.5 gives 3, -2.5 gives -3); a value that is not a finite
// number within the range of int gives the smallest int.
KESTREL_API int RoundOf(double x);

KESTREL_DECLARE_HOLDERS(EQL_DOMAINREV)
KESTREL_DECLARE_HOLDERS(EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV)
KESTREL_DECLARE_HOLDERS(EQL_NUMSECTIONSPARAM_DOMAINREV)
KESTREL_DECLARE_HOLDERS(EQL_POLYPOINTSPARAM_DOMAINREV)
