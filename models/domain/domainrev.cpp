// The revised domain's node layout: the method's minimum node count and collocation fractions, each
// section's start, length, node count, spacing, elements and interior, the interior of the domain, its
// last node, and the location of every node.
#include "models/domain/domainrev.h"

#include <climits>
#include <cmath>

#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"

namespace {

using kestrel::Assignments;
using kestrel::domain::Method;

// The methods whose nodes lie evenly across an element of P + 1 intervals, so that a step is one node
// spacing: the second-order differences and the fourth-order central and upwind-biased ones.
bool EvenlySpacedElements(Method m) {
    switch (m) {
        case Method::FFD2:
        case Method::CFD2:
        case Method::BFD2:
        case Method::CFD4:
        case Method::UBFD4: return true;
        case Method::BFD1:
        case Method::FFD1:
        case Method::OCFE2:
        case Method::OCFE3:
        case Method::OCFE4:
        case Method::Other: return false;
    }
    return false;
}

// The three internal index sets from the values that stand now; the counts that make them, and the
// last node with node 0 beside it, within what a set of the host holds.
void InitialiseIndexSets(EQL_DOMAINREV& d, const Assignments& assign, int pass) {
    const int sections = kestrel::CountWithin(d.NUMSECTIONS, 1, "the number of sections");
    kestrel::InitialiseIndexSet(assign, d, d.EQL_SECTION_SET1, EQL_IntSetValue(1, sections), 1, pass);
    const int last = kestrel::CountWithin(d.ENDNODE, 0, 1, "the last node, nodes numbered from 0");
    kestrel::InitialiseIndexSet(assign, d, d.EQL_VALUE_SET1, EQL_IntSetValue(0, last), 2, pass);
    const int points = kestrel::CountWithin(d.NUMPOLYPOINTS, "the inner points of an element");
    kestrel::InitialiseIndexSet(assign, d, d.EQL_POLYPOINT_SET1, EQL_IntSetValue(1, points), 3, pass);
}

// The host takes back every value a model assigned before the model's next pass, so on entry the
// counts that size "VALUE" and "POLYPOINT" are their defaults. Before the pass writes elements beyond
// them, the set is brought up to the count just assigned, as the same statement of the first run.
void Reach(EQL_DOMAINREV& d, const Assignments& assign, EQL_INTEGERSET& set, int first, int last, int statement) {
    if (set.v() == EQL_IntSetValue(first, last)) return;
    kestrel::InitialiseIndexSet(assign, d, set, EQL_IntSetValue(first, last), statement, 0);
}

// One inner point of an element: its fraction of the element's length, and the statement that sets it.
struct InnerPoint {
    double fraction;
    int statement;
};

// The inner points of the method: their number as statement `count`, then each point's fraction. A
// number given in the statement's place holds the method's points, which the statements write.
template <std::size_t N>
void CollocationPoints(EQL_DOMAINREV& d, const Assignments& assign, int count, const InnerPoint (&points)[N]) {
    assign(d.NUMPOLYPOINTS, static_cast<int>(N), count);
    kestrel::CountWithin(d.NUMPOLYPOINTS, static_cast<int>(N), "the inner points of an element, which hold those the method places");
    Reach(d, assign, d.EQL_POLYPOINT_SET1, 1, d.NUMPOLYPOINTS.Integer(), 3);
    for (std::size_t m = 0; m < N; ++m) assign(d.POLYPOINT(static_cast<int>(m) + 1), points[m].fraction, points[m].statement);
}

EQL_SECTIONDATAMODEL& SectionOf(EQL_DOMAINREV& d, int k) { return (*d.SECTION)(k); }
double StartOf(EQL_DOMAINREV& d, int k) { return (*SectionOf(d, k).STARTLOCATION).Real(); }

}  // namespace

int RoundOf(double x) {
    const double shifted = x >= 0 ? x + 0.5 : x - 0.5;
    if (!std::isfinite(shifted) || shifted >= 2147483648.0 || shifted <= -2147483649.0) return INT_MIN;
    return static_cast<int>(shifted);
}

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV)

const EQL_Value* EQL_NUMSECTIONSPARAM_DOMAINREV::EQL_DefaultVALUE() const {
    static const EQL_Value value(1, 0);
    return &value;
}
const EQL_Value* EQL_NUMSECTIONSPARAM_DOMAINREV::EQL_DefaultLOWER() const {
    static const EQL_Value lower(1, 0);
    return &lower;
}
EQL_NUMSECTIONSPARAM_DOMAINREV::EQL_NUMSECTIONSPARAM_DOMAINREV(bool init) : EQL_INTEGERPARAMETER(false) {
    if (init) InitializeSystemAttributes();
}

const EQL_Value* EQL_POLYPOINTSPARAM_DOMAINREV::EQL_DefaultVALUE() const {
    static const EQL_Value value(0, 0);
    return &value;
}
const EQL_Value* EQL_POLYPOINTSPARAM_DOMAINREV::EQL_DefaultLOWER() const {
    static const EQL_Value lower(0, 0);
    return &lower;
}
EQL_POLYPOINTSPARAM_DOMAINREV::EQL_POLYPOINTSPARAM_DOMAINREV(bool init) : EQL_INTEGERPARAMETER(false) {
    if (init) InitializeSystemAttributes();
}

// Statements 4 to 26: the length, the smoothing and the preferred spacing, the method's smallest node
// count and inner points, the highest derivative and the start of the first section.
void EQL_DOMAINREV::MethodSettings(const kestrel::Assignments& assign, kestrel::domain::Method method) {
    assign(*LENGTH, 1.0, 4);
    assign(USESMOOTHING, "Yes", 5);
    assign(*SPACINGPREFERENCE, (*LENGTH).Real() * 0.125 / NUMSECTIONS.Integer(), 6);

    // The smallest number of node intervals of a section. A method outside the valid list is
    // refused by "DISCRETIZATIONMETHOD" itself, so Other is never met here.
    switch (method) {
        case Method::BFD1:
        case Method::BFD2:
        case Method::FFD1:
        case Method::FFD2:
        case Method::CFD2:
        case Method::OCFE2: assign(MINNODECOUNT, 2, 7); break;
        case Method::OCFE3: assign(MINNODECOUNT, 3, 8); break;
        case Method::CFD4:
        case Method::UBFD4:
        case Method::OCFE4: assign(MINNODECOUNT, 4, 9); break;
        case Method::Other: break;
    }
    // The inner points of an element: the Gauss-Legendre points of [0, 1] for collocation, even
    // fractions for the difference methods. The first-order differences have none.
    switch (method) {
        case Method::OCFE2: CollocationPoints(*this, assign, 10, {{0.5, 11}}); break;
        case Method::BFD2:
        case Method::FFD2:
        case Method::CFD2: CollocationPoints(*this, assign, 12, {{0.5, 13}}); break;
        case Method::OCFE3: CollocationPoints(*this, assign, 14, {{0.21132, 15}, {0.78868, 16}}); break;
        case Method::OCFE4: CollocationPoints(*this, assign, 17, {{0.1127, 18}, {0.5, 19}, {0.8873, 20}}); break;
        case Method::CFD4:
        case Method::UBFD4: CollocationPoints(*this, assign, 21, {{0.25, 22}, {0.5, 23}, {0.75, 24}}); break;
        case Method::BFD1:
        case Method::FFD1:
        case Method::Other: break;
    }
    assign(HIGHESTORDERDERIVATIVE, 1, 25);
    assign(*(*SECTION)(1).STARTLOCATION, 0.0, 26);
}

// Statements 27 to 41: every section's start, then each section's length, node count, first node,
// spacing, elements, step and interior.
void EQL_DOMAINREV::Sections(const kestrel::Assignments& assign, bool evenlySpaced) {
    const int points = NUMPOLYPOINTS.Integer();
    const EQL_IntSetValue sections(1, NUMSECTIONS.Integer());

    // Every section starts before any is measured: a section's length reads the start of the
    // next, and the host keeps no start from an earlier pass.
    for (EQL_IntegerSetIter k(sections); !k.Done(); k.Next())
        if (k.Integer() > 1)
            assign(*SectionOf(*this, k.Integer()).STARTLOCATION,
                   (*LENGTH).Real() * (k.Integer() - 1) / NUMSECTIONS.Integer() + StartOf(*this, 1), 27);

    // The node intervals of the sections before the current one: the sum Sigma104901992(k)
    // gives, kept as the sections pass (in the same order, from 0.0), so that the layout costs
    // time in proportion to the sections.
    double intervalsBefore = 0.0;
    for (EQL_IntegerSetIter k(sections); !k.Done(); k.Next()) {
        EQL_SECTIONDATAMODEL& s = SectionOf(*this, k.Integer());
        assign(*s.PREFERREDSPACING, (*SPACINGPREFERENCE).Real(), 28);
        if (k.Integer() == NUMSECTIONS.Integer())
            assign(s.SECTIONLENGTH, ((*LENGTH).Real() + StartOf(*this, 1)) - (*s.STARTLOCATION).Real(), 29);
        else
            assign(s.SECTIONLENGTH, StartOf(*this, k.Integer() + 1) - (*s.STARTLOCATION).Real(), 30);

        // The estimate n of node intervals; a spacing of zero gives the smallest int, so the
        // section takes the fewest intervals.
        const int n = RoundOf(s.SECTIONLENGTH.Real() / (*s.PREFERREDSPACING).Real());
        if (n < MINNODECOUNT.Integer())
            assign(s.NODECOUNT, MINNODECOUNT.Integer(), 31);
        else
            assign(s.NODECOUNT, IntegerOf(static_cast<double>(n + points) / (points + 1)) * (points + 1), 32);
        // A count given in the model's place is at least one interval: the intervals divide the length;
        // its nodes, with node 0, stay within a set of the host.
        kestrel::CountWithin(s.NODECOUNT, 1, 1, "the node intervals of a section, which divide its length");
        // Every node of the section lies in a whole element: "NUMPOLYPOINTS" set by hand for a
        // method that takes none can leave a section short of one.
        if (s.NODECOUNT.Integer() % (points + 1) != 0)
            eqx::Raise({"'", NUMPOLYPOINTS.Path(), "' is ", eqx::NumberText(points), ": section ", eqx::NumberText(k.Integer()), " has ",
                        eqx::NumberText(s.NODECOUNT.Integer()), " node intervals, not a whole number of elements of ",
                        eqx::NumberText(points + 1), ", so its last nodes would have no location"});

        if (k.Integer() > 1)
            assign(s.FIRSTNODE, IntegerOf(intervalsBefore), 33);
        else
            assign(s.FIRSTNODE, 0, 34);
        intervalsBefore += s.NODECOUNT.Integer();
        assign(*s.SPACING, s.SECTIONLENGTH.Real() / s.NODECOUNT.Integer(), 35);
        assign(s.ELEMENTCOUNT, IntegerOf(static_cast<double>(s.NODECOUNT.Integer()) / (points + 1)), 36);
        if (points == 0 || evenlySpaced)
            assign(s.STEPLENGTH, (*s.SPACING).Real(), 37);
        else
            assign(s.STEPLENGTH, (*s.SPACING).Real() * (points + 1), 38);

        // The section's nodes, its first to first + NODECOUNT, lie among the nodes from 0 that a set
        // of the host holds: a first node given in the model's place, or one after sections of more
        // nodes than that, is refused before any node past it is counted.
        const int first = s.FIRSTNODE.Integer();
        const int intervals = s.NODECOUNT.Integer();
        const int lastOfAll = static_cast<int>(eqx::kMaxSetElements - 1);
        if (first > lastOfAll - intervals)
            eqx::Raise({"'", s.FIRSTNODE.Path(), "' is ", eqx::NumberText(first), ", above ", eqx::NumberText(lastOfAll - intervals),
                        ": the first node of section ", eqx::NumberText(k.Integer()), ", whose ", eqx::NumberText(intervals),
                        " node intervals would end it past node ", eqx::NumberText(lastOfAll), ", the last of the ",
                        eqx::NumberText(eqx::kMaxSetElements), " from node 0 that a set of the host holds"});
        const int last = first + intervals - 1;
        if (HIGHESTORDERDERIVATIVE.Integer() < 2)
            assign(s.SECTIONINTERIOR, EQL_IntSetValue(first + 1, last), 41);
        else if (points == 0 || evenlySpaced)
            assign(s.SECTIONINTERIOR, EQL_IntSetValue(first + 1, last), 39);
        else
            assign(s.SECTIONINTERIOR, EQL_SetValue(UnionFn104926672(k)), 40);
    }
}

// Statements 42 to 49: the interior of the domain and its last node, then the node locations,
// element by element: the inner points at their fractions, then the element's end.
void EQL_DOMAINREV::NodeLocations(const kestrel::Assignments& assign, bool evenlySpaced) {
    const int points = NUMPOLYPOINTS.Integer();
    assign(INTERIOR, EQL_SetValue(UnionFn104911632()), 42);
    if (HIGHESTORDERDERIVATIVE.Integer() < 2) assign(INTERIOR, EQL_IntSetValue(1, IntegerOf(Sigma104912512()) - 1), 43);
    assign(ENDNODE, IntegerOf(Sigma104914232()), 44);
    Reach(*this, assign, EQL_VALUE_SET1, 0, ENDNODE.Integer(), 2);
    assign((*VALUE)(0), StartOf(*this, 1), 45);

    const EQL_IntSetValue sections(1, NUMSECTIONS.Integer());
    for (EQL_IntegerSetIter k(sections); !k.Done(); k.Next()) {
        EQL_SECTIONDATAMODEL& s = SectionOf(*this, k.Integer());
        const int first = s.FIRSTNODE.Integer();
        const double step = s.STEPLENGTH.Real();
        const double origin = (*s.STARTLOCATION).Real();
        for (int j = 1; j <= s.ELEMENTCOUNT.Integer(); ++j) {
            const int b = first + (j - 1) * (points + 1);
            if (!evenlySpaced) {
                for (int m = 1; m <= points; ++m) assign((*VALUE)(b + m), step * ((POLYPOINT(m).Real() + j) + (-1.0)) + origin, 48);
                assign((*VALUE)(first + j * (points + 1)), step * j + origin, 49);
            } else {
                for (int m = 1; m <= points; ++m)
                    assign((*VALUE)(b + m), (points + 1) * (step * ((POLYPOINT(m).Real() + j) + (-1.0))) + origin, 46);
                assign((*VALUE)(first + j * (points + 1)), (points + 1) * (step * j) + origin, 47);
            }
        }
    }
}

int EQL_DOMAINREV::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    // The sets from the values on entry, the statements, then the sets once more from their values.
    InitialiseIndexSets(*this, assign, 0);
    const Method method = kestrel::Choose(DISCRETIZATIONMETHOD, EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV::kTexts, Method::Other);
    MethodSettings(assign, method);
    Sections(assign, EvenlySpacedElements(method));
    NodeLocations(assign, EvenlySpacedElements(method));
    InitialiseIndexSets(*this, assign, 1);
    return status;
}

void EQL_DOMAINREV::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_DOMAINREV, EQL_GENERICMODEL, "Model DOMAINREV\tV8.0")
KESTREL_EXPORT_TYPE(DOMAINREV, EQL_DOMAINREV)
KESTREL_HOLDERS(EQL_DOMAINREV)
KESTREL_HOLDERS(EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV)
KESTREL_HOLDERS(EQL_NUMSECTIONSPARAM_DOMAINREV)
KESTREL_HOLDERS(EQL_POLYPOINTSPARAM_DOMAINREV)
