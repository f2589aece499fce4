// The revised distribution's equations: the first and second derivatives and the interval integrals
// of its node values, written as the difference or collocation formulas of its domain's method.
//
// Every block works section by section over the domain's node numbering. At a section s the formulas
// write f for its first node, e = f + n for its last, h for its step (the section's STEPLENGTH, an
// operand, never folded into a constant), g for its number of elements and m for the intervals of
// one element. The difference methods give every section its first derivatives, then every section
// its second derivatives, then every section its integrals; collocation gives one section all three
// before the next. Each equation is written once, as the host receives its program; the formulas two
// methods share are written once as a form of the section and named after the difference they make.
#include <utility>

#include "models/common/yes_no.h"
#include "models/domain/distribution1drev.h"

namespace {

using namespace kestrel::expr;
using kestrel::domain::Method;

// What the chosen method needs of the domain: the inner points of one element (an element or an
// integration group spans points + 1 node intervals), and the fewest node intervals of a section for
// which every stencil stays inside it and no node takes two first-derivative rows (a "BFD2" section
// of two intervals or a "UBFD4" section of four would give their middle node two, reaching a node
// before the section and one after it).
struct MethodShape {
    int points;  // "NUMPOLYPOINTS" the domain gives the method; -1 where the equations do not read it
    int fewest;  // node intervals
};

MethodShape ShapeOf(Method method) {
    switch (method) {
        case Method::BFD1:
        case Method::FFD1: return {.points = -1, .fewest = 1};
        case Method::BFD2: return {.points = 1, .fewest = 4};
        case Method::FFD2:
        case Method::CFD2:
        case Method::OCFE2: return {.points = 1, .fewest = 2};
        case Method::OCFE3: return {.points = 2, .fewest = 3};
        case Method::CFD4:
        case Method::OCFE4: return {.points = 3, .fewest = 4};
        case Method::UBFD4: return {.points = 3, .fewest = 8};
        case Method::Other: break;
    }
    return {.points = -1, .fewest = 1};
}

const char* NameOf(Method method) {
    for (const auto& t : EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV::kTexts)
        if (t.value == method) return t.text;
    return "?";
}

// What the blocks read besides the sections.
struct Settings {
    int used;        // "HIGHESTORDERXDERIVATIVEUSED"
    int own;         // "HIGHESTORDERXDERIVATIVE"
    bool integrals;  // "idx" in "INTEGRALS"
    bool smoothing;  // the domain's "USESMOOTHING" is Yes
    Method method;   // the domain's "DISCRETIZATIONMETHOD"

    static Settings Of(EQL_DISTRIBUTION1DREV& m, EQL_DOMAINREV& domain) {
        return {.used = m.HIGHESTORDERXDERIVATIVEUSED.Integer(),
                .own = m.HIGHESTORDERXDERIVATIVE.Integer(),
                .integrals = In("idx", m.INTEGRALS.Contents()) != 0,
                .smoothing = kestrel::ChooseYesNo(domain.USESMOOTHING) == kestrel::YesNo::Yes,
                .method = kestrel::Choose(domain.DISCRETIZATIONMETHOD, EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV::kTexts, Method::Other)};
    }
};

// The rows of an upwind family: the smoothed equation, or a run-time IF whose THEN branch holds
// where DIRECTION(i) >= 0.
struct UpwindNames {
    const char* smoothed;
    const char* branch;
    const char* then;
    const char* otherwise;
};

// One section of the domain with the distribution's arrays: the place where every method writes
// its rows of a section, in the notation of its formulas. The forms that two methods share are
// written once and named after the difference they make.
class Section {
public:
    Section(Walk& w, EQL_DISTRIBUTION1DREV& d, EQL_SECTIONDATAMODEL& section, int number, int m, bool smoothing)
        : s(number),
          f(section.FIRSTNODE.Integer()),
          n(section.NODECOUNT.Integer()),
          e(f + n),
          g(section.ELEMENTCOUNT.Integer()),
          m(m),
          h(section.STEPLENGTH),
          w_(w),
          d_(d),
          smoothing_(smoothing) {}

    // The first node of each element or integration group, in order.
    template <class F>
    void EachElement(F&& each) const {
        for (int j = 1; j <= g; ++j) each(f + (j - 1) * m);
    }

    // The rows of each method (a difference method per part, collocation per element).
    void BFD1First() const;
    void BFD1Second() const;
    void BFD1Integrals() const;
    void BFD2First() const;
    void BFD2Second() const;
    void BFD2Integrals() const;
    void FFD1First() const;
    void FFD1Second() const;
    void FFD1Integrals() const;
    void FFD2First() const;
    void FFD2Second() const;
    void FFD2Integrals() const;
    void CFD2First() const;
    void CFD2Second() const;
    void CFD2Integrals() const;
    void CFD4First() const;
    void CFD4Second() const;
    void CFD4Integrals() const;
    void UBFD4First() const;
    void UBFD4Second() const;
    void UBFD4Integrals() const;
    void OCFE2Start() const;
    void OCFE2First(int i) const;
    void OCFE2Match(int i) const;
    void OCFE2Second(int i) const;
    void OCFE2Integrals(int i) const;
    void OCFE3Start() const;
    void OCFE3First(int i) const;
    void OCFE3Match(int i) const;
    void OCFE3Second(int i) const;
    void OCFE3Integrals(int i) const;
    void OCFE4Start() const;
    void OCFE4First(int i) const;
    void OCFE4Match(int i) const;
    void OCFE4Second(int i) const;
    void OCFE4Integrals(int i) const;

    const int s, f, n, e, g, m;
    EQL_REALPARAMETER& h;

private:
    EQL_REALVARIABLE& VALUE(int k) const { return (*d_.VALUE)(k); }
    EQL_PARTIALDERIVATIVE& DDX(int k) const { return d_.DDX(k); }
    EQL_PARTIALDERIVATIVE& D2DX2(int k) const { return d_.D2DX2(k); }
    EQL_REALVARIABLE& IDX(int k) const { return d_.IDX(k); }
    EQL_REALVARIABLE& DIRECTION(int k) const { return d_.DIRECTION(k); }

    template <class... E>
    void Equation(const char* name, E&&... sides) const {
        w_.Equation(name, std::forward<E>(sides)...);
    }

    // The upwind rows at nodes first .. last: smoothed(i) with smoothing; without, an IF on
    // DIRECTION(i) >= 0 between then(name, i) and otherwise(name, i), each of which emits its row.
    template <class Smoothed, class Then, class Else>
    void Upwind(int first, int last, const UpwindNames& names, Smoothed smoothed, Then then, Else otherwise) const {
        for (int i = first; i <= last; ++i) {
            if (smoothing_) {
                Equation(names.smoothed, smoothed(i));
            } else {
                w_.If(
                    names.branch, DIRECTION(i) >= 0, [&] { then(names.then, i); }, [&] { otherwise(names.otherwise, i); });
            }
        }
    }

    // ---- forms that several methods share ----

    // First-order forward and backward differences, as residuals.
    auto Forward1(int i) const { return DDX(i) * h + (VALUE(i) - VALUE(i + 1)); }
    auto Backward1(int i) const { return DDX(i) * h + (VALUE(i - 1) - VALUE(i)); }
    // Second-order forward difference as a residual, central difference as a residual, and the
    // second-order backward difference as its two sides.
    auto Forward2(int i) const { return 2 * (DDX(i) * h) + (VALUE(i + 2) - ((-3) * VALUE(i) + 4 * VALUE(i + 1))); }
    auto Central2(int i) const { return 2 * (DDX(i) * h) + (VALUE(i - 1) - VALUE(i + 1)); }
    void Backward2(const char* name, int i) const { Equation(name, 2 * (DDX(i) * h), VALUE(i - 2) - 4 * VALUE(i - 1) + 3 * VALUE(i)); }
    // The central second difference.
    void SecondCentral2(const char* name, int i) const { Equation(name, D2DX2(i) * Sqr(h), VALUE(i - 1) - 2 * VALUE(i) + VALUE(i + 1)); }
    // The trapezoid over the interval i .. i + 1.
    void Trapezoid(const char* name, int i) const { Equation(name, IDX(i + 1), h * (0.5 * VALUE(i) + 0.5 * VALUE(i + 1))); }
    // The quadratic through i .. i + 2 integrated over each of its two intervals, h / 12 times
    // (5, 8, -1) and (-1, 8, 5).
    struct QuadraticNames {
        const char* first;
        const char* second;
    };
    void Quadratic(const QuadraticNames& names, int i) const {
        Equation(names.first, IDX(i + 1) / (0.08333333333333333 * h) + (VALUE(i + 2) - (5 * VALUE(i) + 8 * VALUE(i + 1))));
        Equation(names.second, IDX(i + 2) / (0.08333333333333333 * h), 8 * VALUE(i + 1) - VALUE(i) + 5 * VALUE(i + 2));
    }

    // Fourth-order stencils over 24 h: forward at i (-50, 96, -72, 32, -6 on i .. i + 4) as a
    // residual, the one biased towards larger indices (-6, -20, 36, -12, 2 on i - 1 .. i + 3) and the
    // backward one (6, -32, 72, -96, 50 on i - 4 .. i) as their two sides.
    auto Forward4(int i) const {
        return 24 * (DDX(i) * h) + (6 * VALUE(i + 4) - ((-50) * VALUE(i) + 96 * VALUE(i + 1) - 72 * VALUE(i + 2) + 32 * VALUE(i + 3)));
    }
    void TowardLarger4(const char* name, int i) const {
        Equation(name, 24 * (DDX(i) * h), (-6) * VALUE(i - 1) - 20 * VALUE(i) + 36 * VALUE(i + 1) - 12 * VALUE(i + 2) + 2 * VALUE(i + 3));
    }
    void Backward4(const char* name, int i) const {
        Equation(name, 24 * (DDX(i) * h), 6 * VALUE(i - 4) - 32 * VALUE(i - 3) + 72 * VALUE(i - 2) - 96 * VALUE(i - 1) + 50 * VALUE(i));
    }
    // Fourth-order second differences over 12 h squared: (11, -20, 6, 4, -1) on i - 1 .. i + 3 and the
    // central (-1, 16, -30, 16, -1) on i - 2 .. i + 2 as residuals, the mirror (-1, 4, 6, -20, 11) on
    // i - 3 .. i + 1 as its two sides.
    auto SecondTowardLarger4(int i) const {
        return 12 * (D2DX2(i) * Sqr(h)) + (VALUE(i + 3) - (11 * VALUE(i - 1) - 20 * VALUE(i) + 6 * VALUE(i + 1) + 4 * VALUE(i + 2)));
    }
    auto SecondCentral4(int i) const {
        return 12 * (D2DX2(i) * Sqr(h)) + (VALUE(i + 2) - (16 * VALUE(i - 1) - VALUE(i - 2) - 30 * VALUE(i) + 16 * VALUE(i + 1)));
    }
    void SecondTowardSmaller4(const char* name, int i) const {
        Equation(name, 12 * (D2DX2(i) * Sqr(h)), 4 * VALUE(i - 2) - VALUE(i - 3) + 6 * VALUE(i - 1) - 20 * VALUE(i) + 11 * VALUE(i + 1));
    }
    // The quartic through i .. i + 4 integrated over each of its four intervals, h / 720 times the
    // weights.
    struct QuarticNames {
        const char* first;
        const char* second;
        const char* third;
        const char* fourth;
    };
    void Quartic(const QuarticNames& names, int i) const {
        const double c = 0.001388888888888889;
        Equation(names.first, IDX(i + 1),
                 c * (h * (251 * VALUE(i) + 646 * VALUE(i + 1) - 264 * VALUE(i + 2) + 106 * VALUE(i + 3) - 19 * VALUE(i + 4))));
        Equation(names.second, IDX(i + 2),
                 c * (h * ((-19) * VALUE(i) + 346 * VALUE(i + 1) + 456 * VALUE(i + 2) - 74 * VALUE(i + 3) + 11 * VALUE(i + 4))));
        Equation(names.third, IDX(i + 3),
                 c * (h * (11 * VALUE(i) - 74 * VALUE(i + 1) + 456 * VALUE(i + 2) + 346 * VALUE(i + 3) - 19 * VALUE(i + 4))));
        Equation(names.fourth, IDX(i + 4),
                 c * (h * ((-19) * VALUE(i) + 106 * VALUE(i + 1) - 264 * VALUE(i + 2) + 646 * VALUE(i + 3) + 251 * VALUE(i + 4))));
    }

    Walk& w_;
    EQL_DISTRIBUTION1DREV& d_;
    bool smoothing_;
};

// ---- first-order upwind ("BFD1"): forward at node 0, backward or forward by direction inside,
// backward at a section's last node ----

void Section::BFD1First() const {
    if (s == 1) Equation("EQL_Eqn2", Forward1(f));
    Upwind(
        f + 1, e - 1, {.smoothed = "EQL_Eqn3", .branch = "EQL_If7", .then = "EQL_Eqn4", .otherwise = "EQL_Eqn5"},
        [&](int i) {
            return -(DIRECTION(i) * (VALUE(i) - DDX(i) * h - VALUE(i - 1)) + (1 - DIRECTION(i)) * (VALUE(i + 1) - DDX(i) * h - VALUE(i)));
        },
        [&](const char* name, int i) { Equation(name, VALUE(i - 1) + (DDX(i) * h - VALUE(i))); },
        [&](const char* name, int i) { Equation(name, VALUE(i) + (DDX(i) * h - VALUE(i + 1))); });
    Equation("EQL_Eqn6", Backward1(e));
}

void Section::BFD1Second() const {
    for (int i = f + 1; i <= e - 1; ++i) SecondCentral2("EQL_Eqn7", i);
    if (s > 1) Equation("EQL_Eqn8", Forward1(f));
}

void Section::BFD1Integrals() const {
    for (int i = f; i <= e - 1; ++i) Trapezoid("EQL_Eqn9", i);
}

// ---- second-order upwind ("BFD2"). Inside a section the residuals of its three stencils, each
// the weighted node values less 2 h DDX(i) (or their negation) ----

void Section::BFD2First() const {
    auto central = [&](int i) { return VALUE(i + 1) - (2 * (DDX(i) * h) + VALUE(i - 1)); };
    auto backward = [&](int i) { return VALUE(i - 2) - 2 * (DDX(i) * h) - 4 * VALUE(i - 1) + 3 * VALUE(i); };
    auto forward = [&](int i) { return 4 * VALUE(i + 1) - (2 * (DDX(i) * h) + VALUE(i + 2)) - 3 * VALUE(i); };
    auto centralSides = [&](const char* name, int i) { Equation(name, 2 * (DDX(i) * h) + VALUE(i - 1), VALUE(i + 1)); };
    auto forwardResidual = [&](const char* name, int i) {
        Equation(name, 3 * VALUE(i) + (2 * (DDX(i) * h) + VALUE(i + 2) - 4 * VALUE(i + 1)));
    };
    auto backwardResidual = [&](const char* name, int i) { Equation(name, -backward(i)); };

    if (s == 1) Equation("EQL_Eqn10", 2 * (DDX(f) * h) + (3 * VALUE(f) + (VALUE(f + 2) - 4 * VALUE(f + 1))));
    Upwind(
        f + 1, f + 1, {.smoothed = "EQL_Eqn11", .branch = "EQL_If15", .then = "EQL_Eqn12", .otherwise = "EQL_Eqn13"},
        [&](int i) { return -(DIRECTION(i) * central(i) + (1 - DIRECTION(i)) * forward(i)); }, centralSides, forwardResidual);
    Upwind(
        f + 2, e - 2, {.smoothed = "EQL_Eqn14", .branch = "EQL_If17", .then = "EQL_Eqn15", .otherwise = "EQL_Eqn16"},
        [&](int i) { return -(DIRECTION(i) * backward(i) + (1 - DIRECTION(i)) * forward(i)); }, backwardResidual, forwardResidual);
    Upwind(
        e - 1, e - 1, {.smoothed = "EQL_Eqn17", .branch = "EQL_If19", .then = "EQL_Eqn18", .otherwise = "EQL_Eqn19"},
        [&](int i) { return -(DIRECTION(i) * backward(i) + (1 - DIRECTION(i)) * central(i)); }, backwardResidual, centralSides);
    Backward2("EQL_Eqn20", e);
}

void Section::BFD2Second() const {
    for (int i = f + 1; i <= e - 1; ++i) SecondCentral2("EQL_Eqn21", i);
    if (s > 1) Equation("EQL_Eqn22", Forward2(f));
}

void Section::BFD2Integrals() const {
    EachElement([&](int i) { Quadratic({.first = "EQL_Eqn23", .second = "EQL_Eqn24"}, i); });
}

// ---- first-order forward differences ("FFD1"), backward at a section's last node ----

void Section::FFD1First() const {
    if (s == 1) Equation("EQL_Eqn25", Forward1(f));
    for (int i = f + 1; i <= e - 1; ++i) Equation("EQL_Eqn26", Forward1(i));
    Equation("EQL_Eqn27", Backward1(e));
}

void Section::FFD1Second() const {
    for (int i = f + 1; i <= e - 1; ++i) SecondCentral2("EQL_Eqn28", i);
    if (s > 1) Equation("EQL_Eqn29", Forward1(f));
}

void Section::FFD1Integrals() const {
    for (int i = f; i <= e - 1; ++i) Trapezoid("EQL_Eqn30", i);
}

// ---- second-order forward differences ("FFD2") up to e - 2, central at e - 1, backward at e ----

void Section::FFD2First() const {
    if (s == 1) Equation("EQL_Eqn31", Forward2(f));
    for (int i = f + 1; i <= e - 2; ++i) Equation("EQL_Eqn32", Forward2(i));
    Equation("EQL_Eqn33", Central2(e - 1));
    Backward2("EQL_Eqn34", e);
}

void Section::FFD2Second() const {
    for (int i = f + 1; i <= e - 1; ++i) SecondCentral2("EQL_Eqn35", i);
    if (s > 1) Equation("EQL_Eqn36", Forward2(f));
}

void Section::FFD2Integrals() const {
    EachElement([&](int i) { Quadratic({.first = "EQL_Eqn37", .second = "EQL_Eqn38"}, i); });
}

// ---- second-order central differences ("CFD2"), one-sided of the same order at a section's ends ----

void Section::CFD2First() const {
    if (s == 1) Equation("EQL_Eqn39", Forward2(f));
    for (int i = f + 1; i <= e - 1; ++i) Equation("EQL_Eqn40", Central2(i));
    Backward2("EQL_Eqn41", e);
}

void Section::CFD2Second() const {
    for (int i = f + 1; i <= e - 1; ++i) SecondCentral2("EQL_Eqn42", i);
    if (s > 1) Equation("EQL_Eqn43", Forward2(f));
}

void Section::CFD2Integrals() const {
    EachElement([&](int i) { Quadratic({.first = "EQL_Eqn44", .second = "EQL_Eqn45"}, i); });
}

// ---- fourth-order central differences ("CFD4"), biased and one-sided of the same order near a
// section's ends ----

void Section::CFD4First() const {
    if (s == 1) Equation("EQL_Eqn46", Forward4(f));
    TowardLarger4("EQL_Eqn47", f + 1);
    for (int i = f + 2; i <= e - 2; ++i)
        Equation("EQL_Eqn48", 24 * (DDX(i) * h) + (2 * VALUE(i + 2) - (2 * VALUE(i - 2) - 16 * VALUE(i - 1) + 16 * VALUE(i + 1))));
    Equation("EQL_Eqn49", 24 * (DDX(e - 1) * h),
             (-2) * VALUE(e - 4) + 12 * VALUE(e - 3) - 36 * VALUE(e - 2) + 20 * VALUE(e - 1) + 6 * VALUE(e));
    Backward4("EQL_Eqn50", e);
}

void Section::CFD4Second() const {
    Equation("EQL_Eqn51", SecondTowardLarger4(f + 1));
    for (int i = f + 2; i <= e - 2; ++i) Equation("EQL_Eqn52", SecondCentral4(i));
    SecondTowardSmaller4("EQL_Eqn53", e - 1);
    if (s > 1) Equation("EQL_Eqn54", Forward4(f));
}

void Section::CFD4Integrals() const {
    EachElement([&](int i) { Quartic({.first = "EQL_Eqn55", .second = "EQL_Eqn56", .third = "EQL_Eqn57", .fourth = "EQL_Eqn58"}, i); });
}

// ---- fourth-order upwind-biased differences ("UBFD4"): inside a section the stencil reaches
// towards smaller indices where DIRECTION(i) >= 0 and towards larger ones elsewhere, the central one
// standing in where the reach would leave the section. Each stencil's residual is its weighted node
// values less 24 h DDX(i) ----

void Section::UBFD4First() const {
    auto central = [&](int i) { return 2 * VALUE(i - 2) - 24 * (DDX(i) * h) - 16 * VALUE(i - 1) + 16 * VALUE(i + 1) - 2 * VALUE(i + 2); };
    auto larger = [&](int i) {
        return 2 * VALUE(i + 3) - 24 * (DDX(i) * h) - 12 * VALUE(i + 2) + 36 * VALUE(i + 1) - 20 * VALUE(i) - 6 * VALUE(i - 1);
    };
    auto smaller = [&](int i) {
        return 12 * VALUE(i - 2) - (24 * (DDX(i) * h) + 2 * VALUE(i - 3)) - 36 * VALUE(i - 1) + 20 * VALUE(i) + 6 * VALUE(i + 1);
    };
    auto centralSides = [&](const char* name, int i) {
        Equation(name, 2 * VALUE(i + 2), 2 * VALUE(i - 2) - 24 * (DDX(i) * h) - 16 * VALUE(i - 1) + 16 * VALUE(i + 1));
    };
    auto largerResidual = [&](const char* name, int i) {
        Equation(name, 6 * VALUE(i - 1) + (20 * VALUE(i) - (2 * VALUE(i + 3) - 24 * (DDX(i) * h) - 12 * VALUE(i + 2) + 36 * VALUE(i + 1))));
    };
    auto smallerResidual = [&](const char* name, int i) { Equation(name, -smaller(i)); };

    if (s == 1) Equation("EQL_Eqn59", Forward4(f));
    TowardLarger4("EQL_Eqn60", f + 1);
    Upwind(
        f + 2, f + 2, {.smoothed = "EQL_Eqn61", .branch = "EQL_If51", .then = "EQL_Eqn62", .otherwise = "EQL_Eqn63"},
        [&](int i) { return -(DIRECTION(i) * central(i) + (1 - DIRECTION(i)) * larger(i)); }, centralSides, largerResidual);
    Upwind(
        f + 3, e - 3, {.smoothed = "EQL_Eqn64", .branch = "EQL_If53", .then = "EQL_Eqn65", .otherwise = "EQL_Eqn66"},
        [&](int i) { return -(DIRECTION(i) * smaller(i) + (1.0 - DIRECTION(i)) * larger(i)); }, smallerResidual, largerResidual);
    Upwind(
        e - 2, e - 2, {.smoothed = "EQL_Eqn67", .branch = "EQL_If55", .then = "EQL_Eqn68", .otherwise = "EQL_Eqn69"},
        [&](int i) { return -(DIRECTION(i) * smaller(i) + (1 - DIRECTION(i)) * central(i)); }, smallerResidual, centralSides);
    const int i = e - 1;
    Equation("EQL_Eqn70",
             24 * (DDX(i) * h) + (2 * VALUE(i - 3) - (6 * VALUE(i + 1) + 20 * VALUE(i) - 36 * VALUE(i - 1) + 12 * VALUE(i - 2))));
    Backward4("EQL_Eqn71", e);
}

void Section::UBFD4Second() const {
    Equation("EQL_Eqn72", SecondTowardLarger4(f + 1));
    Equation("EQL_Eqn73", SecondCentral4(f + 2));
    for (int i = f + 3; i <= e - 1; ++i) SecondTowardSmaller4("EQL_Eqn74", i);
    if (s > 1) Equation("EQL_Eqn75", Forward4(f));
}

void Section::UBFD4Integrals() const {
    EachElement([&](int i) { Quartic({.first = "EQL_Eqn76", .second = "EQL_Eqn77", .third = "EQL_Eqn78", .fourth = "EQL_Eqn79"}, i); });
}

// ---- collocation at one inner point (0.5) per element ("OCFE2"): the quadratic through the
// element's three nodes i .. i + 2. Its slope at the element's first node serves node 0 and the
// matching of slopes at every later element start ----

void Section::OCFE2Start() const { Equation("EQL_Eqn80", DDX(f) * h + (VALUE(f + 2) - ((-3.0) * VALUE(f) + 4.0 * VALUE(f + 1)))); }

void Section::OCFE2First(int i) const {
    Equation("EQL_Eqn81", DDX(i + 1) * h + (VALUE(i) - VALUE(i + 2)));
    Equation("EQL_Eqn82", DDX(i + 2) * h, VALUE(i) - 4.0 * VALUE(i + 1) + 3.0 * VALUE(i + 2));
}

void Section::OCFE2Match(int i) const { Equation("EQL_Eqn83", DDX(i) * h + (VALUE(i + 2) - ((-3.0) * VALUE(i) + 4.0 * VALUE(i + 1)))); }

void Section::OCFE2Second(int i) const {
    Equation("EQL_Eqn84", D2DX2(i + 1) * Sqr(h), 4.0 * VALUE(i) - 8.0 * VALUE(i + 1) + 4.0 * VALUE(i + 2));
}

void Section::OCFE2Integrals(int i) const {
    Equation("EQL_Eqn85", IDX(i + 1), h * (0.20833 * VALUE(i) + 0.33333 * VALUE(i + 1) - 0.04166 * VALUE(i + 2)));
    Equation("EQL_Eqn86", IDX(i + 2), h * ((-0.04166) * VALUE(i) + 0.33333 * VALUE(i + 1) + 0.20833 * VALUE(i + 2)));
}

// ---- collocation at two inner points (0.21132, 0.78868) per element ("OCFE3"): the cubic through
// its four nodes ----

void Section::OCFE3Start() const {
    Equation("EQL_Eqn87", DDX(f) * h, (-7.0) * VALUE(f) + 8.19615 * VALUE(f + 1) - 2.19615 * VALUE(f + 2) + VALUE(f + 3));
}

void Section::OCFE3First(int i) const {
    Equation("EQL_Eqn88",
             DDX(i + 1) * h + (0.73205 * VALUE(i + 3) - ((-2.73205) * VALUE(i) + 1.73205 * VALUE(i + 1) + 1.73205 * VALUE(i + 2))));
    Equation("EQL_Eqn89", DDX(i + 2) * h, 0.73205 * VALUE(i) - 1.73205 * VALUE(i + 1) - 1.73205 * VALUE(i + 2) + 2.73205 * VALUE(i + 3));
    Equation("EQL_Eqn90", DDX(i + 3) * h, 2.19615 * VALUE(i + 1) - VALUE(i) - 8.19615 * VALUE(i + 2) + 7.0 * VALUE(i + 3));
}

void Section::OCFE3Match(int i) const {
    Equation("EQL_Eqn91", DDX(i) * h, (-7.0) * VALUE(i) + 8.19615 * VALUE(i + 1) - 2.19615 * VALUE(i + 2) + VALUE(i + 3));
}

void Section::OCFE3Second(int i) const {
    Equation("EQL_Eqn92",
             D2DX2(i + 1) * Sqr(h) + (4.3923 * VALUE(i + 3) - (16.3923 * VALUE(i) - 24.0 * VALUE(i + 1) + 12.0 * VALUE(i + 2))));
    Equation("EQL_Eqn93", D2DX2(i + 2) * Sqr(h), (-4.3923) * VALUE(i) + 12.0 * VALUE(i + 1) - 24.0 * VALUE(i + 2) + 16.3923 * VALUE(i + 3));
}

void Section::OCFE3Integrals(int i) const {
    Equation("EQL_Eqn94", IDX(i + 1), h * (0.08978 * VALUE(i) + 0.12972 * VALUE(i + 1) - 0.01462 * VALUE(i + 2) + 0.00645 * VALUE(i + 3)));
    Equation("EQL_Eqn95", IDX(i + 2), h * ((-0.09623) * VALUE(i) + 0.3849 * VALUE(i + 1) + 0.3849 * VALUE(i + 2) - 0.09623 * VALUE(i + 3)));
    Equation("EQL_Eqn96", IDX(i + 3), h * (0.00645 * VALUE(i) - 0.01462 * VALUE(i + 1) + 0.12972 * VALUE(i + 2) + 0.08978 * VALUE(i + 3)));
}

// ---- collocation at three inner points (0.1127, 0.5, 0.8873) per element ("OCFE4"): the quartic
// through its five nodes ----

void Section::OCFE4Start() const {
    Equation("EQL_Eqn97", DDX(f) * h + (VALUE(f + 4) -
                                        ((-13.0) * VALUE(f) + 14.78831 * VALUE(f + 1) - 2.66667 * VALUE(f + 2) + 1.87836 * VALUE(f + 3))));
}

void Section::OCFE4First(int i) const {
    Equation("EQL_Eqn98", DDX(i + 1) * h,
             (-5.32379) * VALUE(i) + 3.87298 * VALUE(i + 1) + 2.06559 * VALUE(i + 2) - 1.29099 * VALUE(i + 3) + 0.67621 * VALUE(i + 4));
    Equation("EQL_Eqn99", DDX(i + 2) * h + (1.5 * VALUE(i + 4) - (1.5 * VALUE(i) - 3.22749 * VALUE(i + 1) + 3.22749 * VALUE(i + 3))));
    Equation("EQL_Eqn100", DDX(i + 3) * h,
             (-0.67621) * VALUE(i) + 1.29099 * VALUE(i + 1) - 2.06559 * VALUE(i + 2) - 3.87298 * VALUE(i + 3) + 5.32379 * VALUE(i + 4));
    Equation("EQL_Eqn101", DDX(i + 4) * h,
             VALUE(i) - 1.87836 * VALUE(i + 1) + 2.66667 * VALUE(i + 2) - 14.78831 * VALUE(i + 3) + 13.0 * VALUE(i + 4));
}

void Section::OCFE4Match(int i) const {
    Equation("EQL_Eqn102", DDX(i) * h + (VALUE(i + 4) -
                                         ((-13.0) * VALUE(i) + 14.78831 * VALUE(i + 1) - 2.66667 * VALUE(i + 2) + 1.87836 * VALUE(i + 3))));
}

void Section::OCFE4Second(int i) const {
    Equation("EQL_Eqn103", D2DX2(i + 1) * Sqr(h),
             53.2379 * VALUE(i) - 73.33333 * VALUE(i + 1) + 26.66666 * VALUE(i + 2) - 13.33333 * VALUE(i + 3) + 6.7621 * VALUE(i + 4));
    Equation("EQL_Eqn104", D2DX2(i + 2) * Sqr(h) + (6.0 * VALUE(i + 4) - ((-6.0) * VALUE(i) + 16.66667 * VALUE(i + 1) -
                                                                          21.33334 * VALUE(i + 2) + 16.66667 * VALUE(i + 3))));
    Equation("EQL_Eqn105", D2DX2(i + 3) * Sqr(h),
             6.7621 * VALUE(i) - 13.33333 * VALUE(i + 1) + 26.66666 * VALUE(i + 2) - 73.33333 * VALUE(i + 3) + 53.2379 * VALUE(i + 4));
}

void Section::OCFE4Integrals(int i) const {
    Equation("EQL_Eqn106", IDX(i + 1),
             h * (0.04824 * VALUE(i) + 0.06788 * VALUE(i + 1) - 0.00499 * VALUE(i + 2) + 0.00333 * VALUE(i + 3) - 0.00176 * VALUE(i + 4)));
    Equation(
        "EQL_Eqn107", IDX(i + 2),
        h * ((-0.07949) * VALUE(i) + 0.27272 * VALUE(i + 1) + 0.22722 * VALUE(i + 2) - 0.06616 * VALUE(i + 3) + 0.03301 * VALUE(i + 4)));
    Equation("EQL_Eqn108", IDX(i + 3),
             h * (0.03301 * VALUE(i) - 0.06616 * VALUE(i + 1) + 0.22722 * VALUE(i + 2) + 0.27272 * VALUE(i + 3) - 0.07949 * VALUE(i + 4)));
    Equation(
        "EQL_Eqn109", IDX(i + 4),
        h * ((-0.00176) * VALUE(i) + 0.00333 * VALUE(i + 1) - 0.00499 * VALUE(i + 2) + 0.06788 * VALUE(i + 3) + 0.04824 * VALUE(i + 4)));
}

// ---- the methods' blocks ----

// A difference method: its group, and its rows of a section for the first derivatives, the second
// derivatives and the integrals.
struct Differences {
    int group;
    void (Section::*first)() const;
    void (Section::*second)() const;
    void (Section::*integrals)() const;
};

// A collocation method: its group, its derivative at node 0, and its rows of an element starting at
// node i: first derivatives at i + 1 .. i + m, the slope at i matched, second derivatives at the
// inner points, integrals.
struct Collocation {
    int group;
    void (Section::*start)() const;
    void (Section::*first)(int) const;
    void (Section::*match)(int) const;
    void (Section::*second)(int) const;
    void (Section::*integrals)(int) const;
};

constexpr Differences kBFD1{.group = 2, .first = &Section::BFD1First, .second = &Section::BFD1Second, .integrals = &Section::BFD1Integrals};
constexpr Differences kBFD2{.group = 3, .first = &Section::BFD2First, .second = &Section::BFD2Second, .integrals = &Section::BFD2Integrals};
constexpr Differences kFFD1{.group = 4, .first = &Section::FFD1First, .second = &Section::FFD1Second, .integrals = &Section::FFD1Integrals};
constexpr Differences kFFD2{.group = 5, .first = &Section::FFD2First, .second = &Section::FFD2Second, .integrals = &Section::FFD2Integrals};
constexpr Differences kCFD2{.group = 6, .first = &Section::CFD2First, .second = &Section::CFD2Second, .integrals = &Section::CFD2Integrals};
constexpr Differences kCFD4{.group = 7, .first = &Section::CFD4First, .second = &Section::CFD4Second, .integrals = &Section::CFD4Integrals};
constexpr Differences kUBFD4{
    .group = 8, .first = &Section::UBFD4First, .second = &Section::UBFD4Second, .integrals = &Section::UBFD4Integrals};
constexpr Collocation kOCFE2{.group = 9,
                             .start = &Section::OCFE2Start,
                             .first = &Section::OCFE2First,
                             .match = &Section::OCFE2Match,
                             .second = &Section::OCFE2Second,
                             .integrals = &Section::OCFE2Integrals};
constexpr Collocation kOCFE3{.group = 10,
                             .start = &Section::OCFE3Start,
                             .first = &Section::OCFE3First,
                             .match = &Section::OCFE3Match,
                             .second = &Section::OCFE3Second,
                             .integrals = &Section::OCFE3Integrals};
constexpr Collocation kOCFE4{.group = 11,
                             .start = &Section::OCFE4Start,
                             .first = &Section::OCFE4First,
                             .match = &Section::OCFE4Match,
                             .second = &Section::OCFE4Second,
                             .integrals = &Section::OCFE4Integrals};

class Blocks {
public:
    Blocks(Walk& w, EQL_DISTRIBUTION1DREV& d, EQL_DOMAINREV& domain, const Settings& settings)
        : w_(w), d_(d), domain_(domain), set_(settings) {}

    // A difference method: all sections' first derivatives, then their second derivatives, then
    // their integrals.
    void Run(const Differences& method) {
        w_.Group(method.group);
        if (set_.used > 0) EachSection([&](const Section& x) { (x.*method.first)(); });
        if (set_.used > 1) EachSection([&](const Section& x) { (x.*method.second)(); });
        if (set_.integrals) EachSection([&](const Section& x) { (x.*method.integrals)(); });
    }

    // A collocation method, section by section: the derivative at node 0, then per element its
    // first derivatives; with second derivatives per element the slope matched at its first node
    // (not node 0, and only when the variable's own order is 2) and its second derivatives; the
    // integrals per element.
    void Run(const Collocation& method) {
        w_.Group(method.group);
        EachSection([&](const Section& x) {
            if (set_.used > 0) {
                if (x.s == 1) (x.*method.start)();
                x.EachElement([&](int i) { (x.*method.first)(i); });
            }
            if (set_.used > 1) {
                x.EachElement([&](int i) {
                    if (i > 0 && set_.own == 2) (x.*method.match)(i);
                    (x.*method.second)(i);
                });
            }
            if (set_.integrals) x.EachElement([&](int i) { (x.*method.integrals)(i); });
        });
    }

private:
    // Each section of the domain in turn, s = 1 .. NUMSECTIONS.
    template <class F>
    void EachSection(F&& each) const {
        const int m = domain_.NUMPOLYPOINTS.Integer() + 1;
        for (int s = 1; s <= domain_.NUMSECTIONS.Integer(); ++s) each(Section(w_, d_, (*domain_.SECTION)(s), s, m, set_.smoothing));
    }

    Walk& w_;
    EQL_DISTRIBUTION1DREV& d_;
    EQL_DOMAINREV& domain_;
    Settings set_;
};

// The domain's sections, checked against what every stencil relies on: sections 1 .. NUMSECTIONS
// exist and follow each other node to node from node 0 to ENDNODE, each holds whole elements of the
// method and enough of them that no stencil reads outside it. Anything else (a section edited by
// hand, a domain whose assignments have not run) is one error line naming the domain and the section.
void CheckSections(EQL_DOMAINREV& domain, Method method) {
    const char* name = NameOf(method);
    const MethodShape shape = ShapeOf(method);
    const int points = domain.NUMPOLYPOINTS.Integer();
    if (shape.points >= 0 && points != shape.points)
        eqx::Raise({"'", domain.Path(), "': NUMPOLYPOINTS is ", eqx::NumberText(points), ", not the ", eqx::NumberText(shape.points),
                    " inner points of a ", name, " element"});
    const int m = points + 1;
    int next = 0;  // the first node of the next section
    for (int s = 1; s <= domain.NUMSECTIONS.Integer(); ++s) {
        const EQL_ArrayKey key = EQL_ArrayKey::I(s);
        auto* section = dynamic_cast<EQL_SECTIONDATAMODEL*>((*domain.SECTION).TryFindKeys(&key, 1));
        const eqx::NumberText number(s);
        if (section == nullptr)
            eqx::Raise({"'", domain.Path(), "' section ", number, ": there is no such section (have the domain's assignments run?)"});
        const int f = section->FIRSTNODE.Integer();
        const int n = section->NODECOUNT.Integer();
        const int g = section->ELEMENTCOUNT.Integer();
        if (f != next)
            eqx::Raise({"'", domain.Path(), "' section ", number, ": FIRSTNODE is ", eqx::NumberText(f), ", not ", eqx::NumberText(next),
                        s == 1 ? ", the first node of the domain" : ", the last node of the section before it"});
        if (n < shape.fewest)
            eqx::Raise({"'", domain.Path(), "' section ", number, ": NODECOUNT is ", eqx::NumberText(n), ", below ",
                        eqx::NumberText(shape.fewest), ", the fewest node intervals of a ", name, " section"});
        if (shape.points >= 0 && g * m != n)
            eqx::Raise({"'", domain.Path(), "' section ", number, ": ELEMENTCOUNT ", eqx::NumberText(g), " elements of ",
                        eqx::NumberText(m), " node intervals do not make its NODECOUNT ", eqx::NumberText(n)});
        next = f + n;
    }
    const int end = domain.ENDNODE.Integer();
    if (next != end)
        eqx::Raise(
            {"'", domain.Path(), "': its sections end at node ", eqx::NumberText(next), ", not at its ENDNODE ", eqx::NumberText(end)});
}

}  // namespace

// "IDX"(0) when integrals are wanted, then the block of the domain's method, in group base + 2 to
// base + 11.
void EQL_DISTRIBUTION1DREV::Equations(Walk& w) {
    EQL_DOMAINREV& domain = *XDOMAIN;
    const Settings settings = Settings::Of(*this, domain);
    if (settings.integrals) {
        w.Group(1);
        w.Equation("EQL_Eqn1", IDX(0), 0);
    }
    const Method method = settings.method;
    if (method == Method::Other || (settings.used <= 0 && !settings.integrals)) return;
    CheckSections(domain, method);
    Blocks blocks(w, *this, domain, settings);
    switch (method) {
        case Method::BFD1: blocks.Run(kBFD1); break;
        case Method::BFD2: blocks.Run(kBFD2); break;
        case Method::FFD1: blocks.Run(kFFD1); break;
        case Method::FFD2: blocks.Run(kFFD2); break;
        case Method::CFD2: blocks.Run(kCFD2); break;
        case Method::CFD4: blocks.Run(kCFD4); break;
        case Method::UBFD4: blocks.Run(kUBFD4); break;
        case Method::OCFE2: blocks.Run(kOCFE2); break;
        case Method::OCFE3: blocks.Run(kOCFE3); break;
        case Method::OCFE4: blocks.Run(kOCFE4); break;
        case Method::Other: break;
    }
}
