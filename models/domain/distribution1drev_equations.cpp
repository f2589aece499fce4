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
        case Method::FFD1: return {-1, 1};
        case Method::BFD2: return {1, 4};
        case Method::FFD2:
        case Method::CFD2:
        case Method::OCFE2: return {1, 2};
        case Method::OCFE3: return {2, 3};
        case Method::CFD4:
        case Method::OCFE4: return {3, 4};
        case Method::UBFD4: return {3, 8};
        case Method::Other: break;
    }
    return {-1, 1};
}

const char* NameOf(Method method) {
    for (const auto& t : EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV::kTexts)
        if (t.value == method) return t.text;
    return "?";
}

// One section of the domain with the distribution's arrays: the operands of its formulas by node.
class Section {
public:
    Section(EQL_DISTRIBUTION1DREV& d, EQL_SECTIONDATAMODEL& section, int number, int m)
        : s(number),
          f(section.FIRSTNODE.Integer()),
          n(section.NODECOUNT.Integer()),
          e(f + n),
          g(section.ELEMENTCOUNT.Integer()),
          m(m),
          h(section.STEPLENGTH),
          d_(d) {}

    EQL_REALVARIABLE& VALUE(int k) const { return (*d_.VALUE)(k); }
    EQL_PARTIALDERIVATIVE& DDX(int k) const { return d_.DDX(k); }
    EQL_PARTIALDERIVATIVE& D2DX2(int k) const { return d_.D2DX2(k); }
    EQL_REALVARIABLE& IDX(int k) const { return d_.IDX(k); }
    EQL_REALVARIABLE& DIRECTION(int k) const { return d_.DIRECTION(k); }

    // The first node of each element or integration group, in order.
    template <class F>
    void EachElement(F&& f_) const {
        for (int j = 1; j <= g; ++j) f_(f + (j - 1) * m);
    }

    // ---- forms that several methods share ----

    // First-order forward and backward differences, as residuals.
    auto Forward1(int i) const { return DDX(i) * h + (VALUE(i) - VALUE(i + 1)); }
    auto Backward1(int i) const { return DDX(i) * h + (VALUE(i - 1) - VALUE(i)); }
    // Second-order forward difference as a residual, central difference as a residual, and the
    // second-order backward difference as its two sides.
    auto Forward2(int i) const { return 2 * (DDX(i) * h) + (VALUE(i + 2) - ((-3) * VALUE(i) + 4 * VALUE(i + 1))); }
    auto Central2(int i) const { return 2 * (DDX(i) * h) + (VALUE(i - 1) - VALUE(i + 1)); }
    void Backward2(Walk& w, const char* name, int i) const {
        w.Equation(name, 2 * (DDX(i) * h), VALUE(i - 2) - 4 * VALUE(i - 1) + 3 * VALUE(i));
    }
    // The central second difference.
    void SecondCentral2(Walk& w, const char* name, int i) const {
        w.Equation(name, D2DX2(i) * Sqr(h), VALUE(i - 1) - 2 * VALUE(i) + VALUE(i + 1));
    }
    // The trapezoid over the interval i .. i + 1.
    void Trapezoid(Walk& w, const char* name, int i) const { w.Equation(name, IDX(i + 1), h * (0.5 * VALUE(i) + 0.5 * VALUE(i + 1))); }
    // The quadratic through i .. i + 2 integrated over each of its two intervals, h / 12 times
    // (5, 8, -1) and (-1, 8, 5).
    struct QuadraticNames {
        const char* first;
        const char* second;
    };
    void Quadratic(Walk& w, const QuadraticNames& names, int i) const {
        w.Equation(names.first, IDX(i + 1) / (0.08333333333333333 * h) + (VALUE(i + 2) - (5 * VALUE(i) + 8 * VALUE(i + 1))));
        w.Equation(names.second, IDX(i + 2) / (0.08333333333333333 * h), 8 * VALUE(i + 1) - VALUE(i) + 5 * VALUE(i + 2));
    }

    // Fourth-order stencils over 24 h: forward at i (-50, 96, -72, 32, -6 on i .. i + 4) as a
    // residual, the one biased towards larger indices (-6, -20, 36, -12, 2 on i - 1 .. i + 3) and the
    // backward one (6, -32, 72, -96, 50 on i - 4 .. i) as their two sides.
    auto Forward4(int i) const {
        return 24 * (DDX(i) * h) + (6 * VALUE(i + 4) - ((-50) * VALUE(i) + 96 * VALUE(i + 1) - 72 * VALUE(i + 2) + 32 * VALUE(i + 3)));
    }
    void TowardLarger4(Walk& w, const char* name, int i) const {
        w.Equation(name, 24 * (DDX(i) * h), (-6) * VALUE(i - 1) - 20 * VALUE(i) + 36 * VALUE(i + 1) - 12 * VALUE(i + 2) + 2 * VALUE(i + 3));
    }
    void Backward4(Walk& w, const char* name, int i) const {
        w.Equation(name, 24 * (DDX(i) * h), 6 * VALUE(i - 4) - 32 * VALUE(i - 3) + 72 * VALUE(i - 2) - 96 * VALUE(i - 1) + 50 * VALUE(i));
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
    void SecondTowardSmaller4(Walk& w, const char* name, int i) const {
        w.Equation(name, 12 * (D2DX2(i) * Sqr(h)), 4 * VALUE(i - 2) - VALUE(i - 3) + 6 * VALUE(i - 1) - 20 * VALUE(i) + 11 * VALUE(i + 1));
    }
    // The quartic through i .. i + 4 integrated over each of its four intervals, h / 720 times the
    // weights.
    struct QuarticNames {
        const char* first;
        const char* second;
        const char* third;
        const char* fourth;
    };
    void Quartic(Walk& w, const QuarticNames& names, int i) const {
        const double c = 0.001388888888888889;
        w.Equation(names.first, IDX(i + 1),
                   c * (h * (251 * VALUE(i) + 646 * VALUE(i + 1) - 264 * VALUE(i + 2) + 106 * VALUE(i + 3) - 19 * VALUE(i + 4))));
        w.Equation(names.second, IDX(i + 2),
                   c * (h * ((-19) * VALUE(i) + 346 * VALUE(i + 1) + 456 * VALUE(i + 2) - 74 * VALUE(i + 3) + 11 * VALUE(i + 4))));
        w.Equation(names.third, IDX(i + 3),
                   c * (h * (11 * VALUE(i) - 74 * VALUE(i + 1) + 456 * VALUE(i + 2) + 346 * VALUE(i + 3) - 19 * VALUE(i + 4))));
        w.Equation(names.fourth, IDX(i + 4),
                   c * (h * ((-19) * VALUE(i) + 106 * VALUE(i + 1) - 264 * VALUE(i + 2) + 646 * VALUE(i + 3) + 251 * VALUE(i + 4))));
    }

    const int s, f, n, e, g, m;
    EQL_REALPARAMETER& h;

private:
    EQL_DISTRIBUTION1DREV& d_;
};

// The rows of an upwind family: the smoothed equation, or a run-time IF whose THEN branch holds
// where DIRECTION(i) >= 0.
struct UpwindNames {
    const char* smoothed;
    const char* branch;
    const char* then;
    const char* otherwise;
};

// What the blocks read besides the sections.
struct Settings {
    int used;        // "HIGHESTORDERXDERIVATIVEUSED"
    int own;         // "HIGHESTORDERXDERIVATIVE"
    bool integrals;  // "idx" in "INTEGRALS"
    bool smoothing;  // the domain's "USESMOOTHING" is Yes
};

class Blocks {
public:
    Blocks(Walk& w, EQL_DISTRIBUTION1DREV& d, EQL_DOMAINREV& domain, const Settings& settings)
        : w(w), d_(d), domain_(domain), set_(settings) {}

    // Each section of the domain in turn, s = 1 .. NUMSECTIONS.
    template <class F>
    void EachSection(F&& f) const {
        const int m = domain_.NUMPOLYPOINTS.Integer() + 1;
        for (int s = 1; s <= domain_.NUMSECTIONS.Integer(); ++s) f(Section(d_, (*domain_.SECTION)(s), s, m));
    }

    // The upwind rows at nodes first .. last: smoothed(i) with smoothing; without, an IF on
    // DIRECTION(i) >= 0 between then(i) and otherwise(i), each of which emits its equation.
    template <class Smoothed, class Then, class Else>
    void Upwind(const Section& x, int first, int last, const UpwindNames& names, Smoothed smoothed, Then then, Else otherwise) {
        for (int i = first; i <= last; ++i) {
            if (set_.smoothing) {
                w.Equation(names.smoothed, smoothed(i));
            } else {
                w.If(
                    names.branch, x.DIRECTION(i) >= 0, [&] { then(names.then, i); }, [&] { otherwise(names.otherwise, i); });
            }
        }
    }

    // A difference method: all sections' first derivatives, then their second derivatives, then
    // their integrals.
    template <class First, class Second, class Integrals>
    void Differences(First first, Second second, Integrals integrals) {
        if (set_.used > 0) EachSection(first);
        if (set_.used > 1) EachSection(second);
        if (set_.integrals) EachSection(integrals);
    }

    // A collocation method, section by section: the derivative at node 0, then per element its
    // first derivatives at i + 1 .. i + m; with second derivatives per element the slope matched at
    // its first node (not node 0, and only when the variable's own order is 2) and the second
    // derivatives at its inner points; the integrals per element.
    template <class Start, class First, class Match, class Second, class Integrals>
    void Collocation(Start start, First first, Match match, Second second, Integrals integrals) {
        EachSection([&](const Section& x) {
            if (set_.used > 0) {
                if (x.s == 1) start(x);
                x.EachElement([&](int i) { first(x, i); });
            }
            if (set_.used > 1) {
                x.EachElement([&](int i) {
                    if (i > 0 && set_.own == 2) match(x, i);
                    second(x, i);
                });
            }
            if (set_.integrals) x.EachElement([&](int i) { integrals(x, i); });
        });
    }

    void BFD1();
    void BFD2();
    void FFD1();
    void FFD2();
    void CFD2();
    void CFD4();
    void UBFD4();
    void OCFE2();
    void OCFE3();
    void OCFE4();

    Walk& w;

private:
    EQL_DISTRIBUTION1DREV& d_;
    EQL_DOMAINREV& domain_;
    Settings set_;
};

// First-order upwind: forward at node 0, backward or forward by direction inside, backward at a
// section's last node.
void Blocks::BFD1() {
    w.Group(2);
    Differences(
        [&](const Section& x) {
            const int f = x.f, e = x.e;
            if (x.s == 1) w.Equation("EQL_Eqn2", x.Forward1(f));
            Upwind(
                x, f + 1, e - 1, {.smoothed = "EQL_Eqn3", .branch = "EQL_If7", .then = "EQL_Eqn4", .otherwise = "EQL_Eqn5"},
                [&](int i) {
                    return -(x.DIRECTION(i) * (x.VALUE(i) - x.DDX(i) * x.h - x.VALUE(i - 1)) +
                             (1 - x.DIRECTION(i)) * (x.VALUE(i + 1) - x.DDX(i) * x.h - x.VALUE(i)));
                },
                [&](const char* name, int i) { w.Equation(name, x.VALUE(i - 1) + (x.DDX(i) * x.h - x.VALUE(i))); },
                [&](const char* name, int i) { w.Equation(name, x.VALUE(i) + (x.DDX(i) * x.h - x.VALUE(i + 1))); });
            w.Equation("EQL_Eqn6", x.Backward1(e));
        },
        [&](const Section& x) {
            for (int i = x.f + 1; i <= x.e - 1; ++i) x.SecondCentral2(w, "EQL_Eqn7", i);
            if (x.s > 1) w.Equation("EQL_Eqn8", x.Forward1(x.f));
        },
        [&](const Section& x) {
            for (int i = x.f; i <= x.e - 1; ++i) x.Trapezoid(w, "EQL_Eqn9", i);
        });
}

// Second-order upwind. Inside a section the residuals of the three stencils, each written as the
// weighted node values less 2 h DDX(i) (or its negation).
void Blocks::BFD2() {
    w.Group(3);
    Differences(
        [&](const Section& x) {
            const int f = x.f, e = x.e;
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto DDX = [&](int k) -> auto& { return x.DDX(k); };
            auto DIRECTION = [&](int k) -> auto& { return x.DIRECTION(k); };
            auto central = [&](int i) { return VALUE(i + 1) - (2 * (DDX(i) * h) + VALUE(i - 1)); };
            auto backward = [&](int i) { return VALUE(i - 2) - 2 * (DDX(i) * h) - 4 * VALUE(i - 1) + 3 * VALUE(i); };
            auto forward = [&](int i) { return 4 * VALUE(i + 1) - (2 * (DDX(i) * h) + VALUE(i + 2)) - 3 * VALUE(i); };
            auto centralSides = [&](const char* name, int i) { w.Equation(name, 2 * (DDX(i) * h) + VALUE(i - 1), VALUE(i + 1)); };
            auto forwardResidual = [&](const char* name, int i) {
                w.Equation(name, 3 * VALUE(i) + (2 * (DDX(i) * h) + VALUE(i + 2) - 4 * VALUE(i + 1)));
            };
            auto backwardResidual = [&](const char* name, int i) { w.Equation(name, -backward(i)); };

            if (x.s == 1) w.Equation("EQL_Eqn10", 2 * (DDX(f) * h) + (3 * VALUE(f) + (VALUE(f + 2) - 4 * VALUE(f + 1))));
            Upwind(
                x, f + 1, f + 1, {.smoothed = "EQL_Eqn11", .branch = "EQL_If15", .then = "EQL_Eqn12", .otherwise = "EQL_Eqn13"},
                [&](int i) { return -(DIRECTION(i) * central(i) + (1 - DIRECTION(i)) * forward(i)); }, centralSides, forwardResidual);
            Upwind(
                x, f + 2, e - 2, {.smoothed = "EQL_Eqn14", .branch = "EQL_If17", .then = "EQL_Eqn15", .otherwise = "EQL_Eqn16"},
                [&](int i) { return -(DIRECTION(i) * backward(i) + (1 - DIRECTION(i)) * forward(i)); }, backwardResidual, forwardResidual);
            Upwind(
                x, e - 1, e - 1, {.smoothed = "EQL_Eqn17", .branch = "EQL_If19", .then = "EQL_Eqn18", .otherwise = "EQL_Eqn19"},
                [&](int i) { return -(DIRECTION(i) * backward(i) + (1 - DIRECTION(i)) * central(i)); }, backwardResidual, centralSides);
            x.Backward2(w, "EQL_Eqn20", e);
        },
        [&](const Section& x) {
            for (int i = x.f + 1; i <= x.e - 1; ++i) x.SecondCentral2(w, "EQL_Eqn21", i);
            if (x.s > 1) w.Equation("EQL_Eqn22", x.Forward2(x.f));
        },
        [&](const Section& x) { x.EachElement([&](int i) { x.Quadratic(w, {.first = "EQL_Eqn23", .second = "EQL_Eqn24"}, i); }); });
}

// First-order forward differences, backward at a section's last node.
void Blocks::FFD1() {
    w.Group(4);
    Differences(
        [&](const Section& x) {
            if (x.s == 1) w.Equation("EQL_Eqn25", x.Forward1(x.f));
            for (int i = x.f + 1; i <= x.e - 1; ++i) w.Equation("EQL_Eqn26", x.Forward1(i));
            w.Equation("EQL_Eqn27", x.Backward1(x.e));
        },
        [&](const Section& x) {
            for (int i = x.f + 1; i <= x.e - 1; ++i) x.SecondCentral2(w, "EQL_Eqn28", i);
            if (x.s > 1) w.Equation("EQL_Eqn29", x.Forward1(x.f));
        },
        [&](const Section& x) {
            for (int i = x.f; i <= x.e - 1; ++i) x.Trapezoid(w, "EQL_Eqn30", i);
        });
}

// Second-order forward differences up to e - 2, central at e - 1, backward at e.
void Blocks::FFD2() {
    w.Group(5);
    Differences(
        [&](const Section& x) {
            if (x.s == 1) w.Equation("EQL_Eqn31", x.Forward2(x.f));
            for (int i = x.f + 1; i <= x.e - 2; ++i) w.Equation("EQL_Eqn32", x.Forward2(i));
            w.Equation("EQL_Eqn33", x.Central2(x.e - 1));
            x.Backward2(w, "EQL_Eqn34", x.e);
        },
        [&](const Section& x) {
            for (int i = x.f + 1; i <= x.e - 1; ++i) x.SecondCentral2(w, "EQL_Eqn35", i);
            if (x.s > 1) w.Equation("EQL_Eqn36", x.Forward2(x.f));
        },
        [&](const Section& x) { x.EachElement([&](int i) { x.Quadratic(w, {.first = "EQL_Eqn37", .second = "EQL_Eqn38"}, i); }); });
}

// Second-order central differences, one-sided of the same order at a section's ends.
void Blocks::CFD2() {
    w.Group(6);
    Differences(
        [&](const Section& x) {
            if (x.s == 1) w.Equation("EQL_Eqn39", x.Forward2(x.f));
            for (int i = x.f + 1; i <= x.e - 1; ++i) w.Equation("EQL_Eqn40", x.Central2(i));
            x.Backward2(w, "EQL_Eqn41", x.e);
        },
        [&](const Section& x) {
            for (int i = x.f + 1; i <= x.e - 1; ++i) x.SecondCentral2(w, "EQL_Eqn42", i);
            if (x.s > 1) w.Equation("EQL_Eqn43", x.Forward2(x.f));
        },
        [&](const Section& x) { x.EachElement([&](int i) { x.Quadratic(w, {.first = "EQL_Eqn44", .second = "EQL_Eqn45"}, i); }); });
}

// Fourth-order central differences, biased and one-sided of the same order near a section's ends.
void Blocks::CFD4() {
    w.Group(7);
    Differences(
        [&](const Section& x) {
            const int f = x.f, e = x.e;
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto DDX = [&](int k) -> auto& { return x.DDX(k); };
            if (x.s == 1) w.Equation("EQL_Eqn46", x.Forward4(f));
            x.TowardLarger4(w, "EQL_Eqn47", f + 1);
            for (int i = f + 2; i <= e - 2; ++i)
                w.Equation("EQL_Eqn48",
                           24 * (DDX(i) * h) + (2 * VALUE(i + 2) - (2 * VALUE(i - 2) - 16 * VALUE(i - 1) + 16 * VALUE(i + 1))));
            w.Equation("EQL_Eqn49", 24 * (DDX(e - 1) * h),
                       (-2) * VALUE(e - 4) + 12 * VALUE(e - 3) - 36 * VALUE(e - 2) + 20 * VALUE(e - 1) + 6 * VALUE(e));
            x.Backward4(w, "EQL_Eqn50", e);
        },
        [&](const Section& x) {
            w.Equation("EQL_Eqn51", x.SecondTowardLarger4(x.f + 1));
            for (int i = x.f + 2; i <= x.e - 2; ++i) w.Equation("EQL_Eqn52", x.SecondCentral4(i));
            x.SecondTowardSmaller4(w, "EQL_Eqn53", x.e - 1);
            if (x.s > 1) w.Equation("EQL_Eqn54", x.Forward4(x.f));
        },
        [&](const Section& x) {
            x.EachElement([&](int i) {
                x.Quartic(w, {.first = "EQL_Eqn55", .second = "EQL_Eqn56", .third = "EQL_Eqn57", .fourth = "EQL_Eqn58"}, i);
            });
        });
}

// Fourth-order upwind-biased differences: inside a section the stencil reaches towards smaller
// indices where DIRECTION(i) >= 0 and towards larger ones elsewhere, the central one standing in
// where the reach would leave the section. Each stencil's residual is its weighted node values less
// 24 h DDX(i).
void Blocks::UBFD4() {
    w.Group(8);
    Differences(
        [&](const Section& x) {
            const int f = x.f, e = x.e;
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto DDX = [&](int k) -> auto& { return x.DDX(k); };
            auto DIRECTION = [&](int k) -> auto& { return x.DIRECTION(k); };
            auto central = [&](int i) {
                return 2 * VALUE(i - 2) - 24 * (DDX(i) * h) - 16 * VALUE(i - 1) + 16 * VALUE(i + 1) - 2 * VALUE(i + 2);
            };
            auto larger = [&](int i) {
                return 2 * VALUE(i + 3) - 24 * (DDX(i) * h) - 12 * VALUE(i + 2) + 36 * VALUE(i + 1) - 20 * VALUE(i) - 6 * VALUE(i - 1);
            };
            auto smaller = [&](int i) {
                return 12 * VALUE(i - 2) - (24 * (DDX(i) * h) + 2 * VALUE(i - 3)) - 36 * VALUE(i - 1) + 20 * VALUE(i) + 6 * VALUE(i + 1);
            };
            auto centralSides = [&](const char* name, int i) {
                w.Equation(name, 2 * VALUE(i + 2), 2 * VALUE(i - 2) - 24 * (DDX(i) * h) - 16 * VALUE(i - 1) + 16 * VALUE(i + 1));
            };
            auto largerResidual = [&](const char* name, int i) {
                w.Equation(name, 6 * VALUE(i - 1) +
                                     (20 * VALUE(i) - (2 * VALUE(i + 3) - 24 * (DDX(i) * h) - 12 * VALUE(i + 2) + 36 * VALUE(i + 1))));
            };
            auto smallerResidual = [&](const char* name, int i) { w.Equation(name, -smaller(i)); };

            if (x.s == 1) w.Equation("EQL_Eqn59", x.Forward4(f));
            x.TowardLarger4(w, "EQL_Eqn60", f + 1);
            Upwind(
                x, f + 2, f + 2, {.smoothed = "EQL_Eqn61", .branch = "EQL_If51", .then = "EQL_Eqn62", .otherwise = "EQL_Eqn63"},
                [&](int i) { return -(DIRECTION(i) * central(i) + (1 - DIRECTION(i)) * larger(i)); }, centralSides, largerResidual);
            Upwind(
                x, f + 3, e - 3, {.smoothed = "EQL_Eqn64", .branch = "EQL_If53", .then = "EQL_Eqn65", .otherwise = "EQL_Eqn66"},
                [&](int i) { return -(DIRECTION(i) * smaller(i) + (1.0 - DIRECTION(i)) * larger(i)); }, smallerResidual, largerResidual);
            Upwind(
                x, e - 2, e - 2, {.smoothed = "EQL_Eqn67", .branch = "EQL_If55", .then = "EQL_Eqn68", .otherwise = "EQL_Eqn69"},
                [&](int i) { return -(DIRECTION(i) * smaller(i) + (1 - DIRECTION(i)) * central(i)); }, smallerResidual, centralSides);
            const int i = e - 1;
            w.Equation("EQL_Eqn70",
                       24 * (DDX(i) * h) + (2 * VALUE(i - 3) - (6 * VALUE(i + 1) + 20 * VALUE(i) - 36 * VALUE(i - 1) + 12 * VALUE(i - 2))));
            x.Backward4(w, "EQL_Eqn71", e);
        },
        [&](const Section& x) {
            w.Equation("EQL_Eqn72", x.SecondTowardLarger4(x.f + 1));
            w.Equation("EQL_Eqn73", x.SecondCentral4(x.f + 2));
            for (int i = x.f + 3; i <= x.e - 1; ++i) x.SecondTowardSmaller4(w, "EQL_Eqn74", i);
            if (x.s > 1) w.Equation("EQL_Eqn75", x.Forward4(x.f));
        },
        [&](const Section& x) {
            x.EachElement([&](int i) {
                x.Quartic(w, {.first = "EQL_Eqn76", .second = "EQL_Eqn77", .third = "EQL_Eqn78", .fourth = "EQL_Eqn79"}, i);
            });
        });
}

// Collocation at one inner point (0.5) per element: the quadratic through the element's three nodes.
void Blocks::OCFE2() {
    w.Group(9);
    auto start = [&](const Section& x, const char* name, int i) {
        w.Equation(name, x.DDX(i) * x.h + (x.VALUE(i + 2) - ((-3.0) * x.VALUE(i) + 4.0 * x.VALUE(i + 1))));
    };
    Collocation([&](const Section& x) { start(x, "EQL_Eqn80", x.f); },
                [&](const Section& x, int i) {
                    EQL_REALPARAMETER& h = x.h;
                    auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
                    auto DDX = [&](int k) -> auto& { return x.DDX(k); };
                    w.Equation("EQL_Eqn81", DDX(i + 1) * h + (VALUE(i) - VALUE(i + 2)));
                    w.Equation("EQL_Eqn82", DDX(i + 2) * h, VALUE(i) - 4.0 * VALUE(i + 1) + 3.0 * VALUE(i + 2));
                },
                [&](const Section& x, int i) { start(x, "EQL_Eqn83", i); },
                [&](const Section& x, int i) {
                    w.Equation("EQL_Eqn84", x.D2DX2(i + 1) * Sqr(x.h), 4.0 * x.VALUE(i) - 8.0 * x.VALUE(i + 1) + 4.0 * x.VALUE(i + 2));
                },
                [&](const Section& x, int i) {
                    EQL_REALPARAMETER& h = x.h;
                    auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
                    w.Equation("EQL_Eqn85", x.IDX(i + 1), h * (0.20833 * VALUE(i) + 0.33333 * VALUE(i + 1) - 0.04166 * VALUE(i + 2)));
                    w.Equation("EQL_Eqn86", x.IDX(i + 2), h * ((-0.04166) * VALUE(i) + 0.33333 * VALUE(i + 1) + 0.20833 * VALUE(i + 2)));
                });
}

// Collocation at two inner points (0.21132, 0.78868) per element: the cubic through its four nodes.
void Blocks::OCFE3() {
    w.Group(10);
    auto start = [&](const Section& x, const char* name, int i) {
        w.Equation(name, x.DDX(i) * x.h, (-7.0) * x.VALUE(i) + 8.19615 * x.VALUE(i + 1) - 2.19615 * x.VALUE(i + 2) + x.VALUE(i + 3));
    };
    Collocation(
        [&](const Section& x) { start(x, "EQL_Eqn87", x.f); },
        [&](const Section& x, int i) {
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto DDX = [&](int k) -> auto& { return x.DDX(k); };
            w.Equation("EQL_Eqn88", DDX(i + 1) * h + (0.73205 * VALUE(i + 3) -
                                                      ((-2.73205) * VALUE(i) + 1.73205 * VALUE(i + 1) + 1.73205 * VALUE(i + 2))));
            w.Equation("EQL_Eqn89", DDX(i + 2) * h,
                       0.73205 * VALUE(i) - 1.73205 * VALUE(i + 1) - 1.73205 * VALUE(i + 2) + 2.73205 * VALUE(i + 3));
            w.Equation("EQL_Eqn90", DDX(i + 3) * h, 2.19615 * VALUE(i + 1) - VALUE(i) - 8.19615 * VALUE(i + 2) + 7.0 * VALUE(i + 3));
        },
        [&](const Section& x, int i) { start(x, "EQL_Eqn91", i); },
        [&](const Section& x, int i) {
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto D2DX2 = [&](int k) -> auto& { return x.D2DX2(k); };
            w.Equation("EQL_Eqn92",
                       D2DX2(i + 1) * Sqr(h) + (4.3923 * VALUE(i + 3) - (16.3923 * VALUE(i) - 24.0 * VALUE(i + 1) + 12.0 * VALUE(i + 2))));
            w.Equation("EQL_Eqn93", D2DX2(i + 2) * Sqr(h),
                       (-4.3923) * VALUE(i) + 12.0 * VALUE(i + 1) - 24.0 * VALUE(i + 2) + 16.3923 * VALUE(i + 3));
        },
        [&](const Section& x, int i) {
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto IDX = [&](int k) -> auto& { return x.IDX(k); };
            w.Equation("EQL_Eqn94", IDX(i + 1),
                       h * (0.08978 * VALUE(i) + 0.12972 * VALUE(i + 1) - 0.01462 * VALUE(i + 2) + 0.00645 * VALUE(i + 3)));
            w.Equation("EQL_Eqn95", IDX(i + 2),
                       h * ((-0.09623) * VALUE(i) + 0.3849 * VALUE(i + 1) + 0.3849 * VALUE(i + 2) - 0.09623 * VALUE(i + 3)));
            w.Equation("EQL_Eqn96", IDX(i + 3),
                       h * (0.00645 * VALUE(i) - 0.01462 * VALUE(i + 1) + 0.12972 * VALUE(i + 2) + 0.08978 * VALUE(i + 3)));
        });
}

// Collocation at three inner points (0.1127, 0.5, 0.8873) per element: the quartic through its five
// nodes.
void Blocks::OCFE4() {
    w.Group(11);
    auto start = [&](const Section& x, const char* name, int i) {
        w.Equation(name, x.DDX(i) * x.h + (x.VALUE(i + 4) - ((-13.0) * x.VALUE(i) + 14.78831 * x.VALUE(i + 1) - 2.66667 * x.VALUE(i + 2) +
                                                             1.87836 * x.VALUE(i + 3))));
    };
    Collocation(
        [&](const Section& x) { start(x, "EQL_Eqn97", x.f); },
        [&](const Section& x, int i) {
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto DDX = [&](int k) -> auto& { return x.DDX(k); };
            w.Equation(
                "EQL_Eqn98", DDX(i + 1) * h,
                (-5.32379) * VALUE(i) + 3.87298 * VALUE(i + 1) + 2.06559 * VALUE(i + 2) - 1.29099 * VALUE(i + 3) + 0.67621 * VALUE(i + 4));
            w.Equation("EQL_Eqn99",
                       DDX(i + 2) * h + (1.5 * VALUE(i + 4) - (1.5 * VALUE(i) - 3.22749 * VALUE(i + 1) + 3.22749 * VALUE(i + 3))));
            w.Equation(
                "EQL_Eqn100", DDX(i + 3) * h,
                (-0.67621) * VALUE(i) + 1.29099 * VALUE(i + 1) - 2.06559 * VALUE(i + 2) - 3.87298 * VALUE(i + 3) + 5.32379 * VALUE(i + 4));
            w.Equation("EQL_Eqn101", DDX(i + 4) * h,
                       VALUE(i) - 1.87836 * VALUE(i + 1) + 2.66667 * VALUE(i + 2) - 14.78831 * VALUE(i + 3) + 13.0 * VALUE(i + 4));
        },
        [&](const Section& x, int i) { start(x, "EQL_Eqn102", i); },
        [&](const Section& x, int i) {
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto D2DX2 = [&](int k) -> auto& { return x.D2DX2(k); };
            w.Equation(
                "EQL_Eqn103", D2DX2(i + 1) * Sqr(h),
                53.2379 * VALUE(i) - 73.33333 * VALUE(i + 1) + 26.66666 * VALUE(i + 2) - 13.33333 * VALUE(i + 3) + 6.7621 * VALUE(i + 4));
            w.Equation("EQL_Eqn104", D2DX2(i + 2) * Sqr(h) + (6.0 * VALUE(i + 4) - ((-6.0) * VALUE(i) + 16.66667 * VALUE(i + 1) -
                                                                                    21.33334 * VALUE(i + 2) + 16.66667 * VALUE(i + 3))));
            w.Equation(
                "EQL_Eqn105", D2DX2(i + 3) * Sqr(h),
                6.7621 * VALUE(i) - 13.33333 * VALUE(i + 1) + 26.66666 * VALUE(i + 2) - 73.33333 * VALUE(i + 3) + 53.2379 * VALUE(i + 4));
        },
        [&](const Section& x, int i) {
            EQL_REALPARAMETER& h = x.h;
            auto VALUE = [&](int k) -> auto& { return x.VALUE(k); };
            auto IDX = [&](int k) -> auto& { return x.IDX(k); };
            w.Equation("EQL_Eqn106", IDX(i + 1),
                       h * (0.04824 * VALUE(i) + 0.06788 * VALUE(i + 1) - 0.00499 * VALUE(i + 2) + 0.00333 * VALUE(i + 3) -
                            0.00176 * VALUE(i + 4)));
            w.Equation("EQL_Eqn107", IDX(i + 2),
                       h * ((-0.07949) * VALUE(i) + 0.27272 * VALUE(i + 1) + 0.22722 * VALUE(i + 2) - 0.06616 * VALUE(i + 3) +
                            0.03301 * VALUE(i + 4)));
            w.Equation("EQL_Eqn108", IDX(i + 3),
                       h * (0.03301 * VALUE(i) - 0.06616 * VALUE(i + 1) + 0.22722 * VALUE(i + 2) + 0.27272 * VALUE(i + 3) -
                            0.07949 * VALUE(i + 4)));
            w.Equation("EQL_Eqn109", IDX(i + 4),
                       h * ((-0.00176) * VALUE(i) + 0.00333 * VALUE(i + 1) - 0.00499 * VALUE(i + 2) + 0.06788 * VALUE(i + 3) +
                            0.04824 * VALUE(i + 4)));
        });
}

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
    const Settings settings{.used = HIGHESTORDERXDERIVATIVEUSED.Integer(),
                            .own = HIGHESTORDERXDERIVATIVE.Integer(),
                            .integrals = In("idx", INTEGRALS.Contents()) != 0,
                            .smoothing = kestrel::ChooseYesNo(domain.USESMOOTHING) == kestrel::YesNo::Yes};
    if (settings.integrals) {
        w.Group(1);
        w.Equation("EQL_Eqn1", IDX(0), 0);
    }
    const Method method = kestrel::Choose(domain.DISCRETIZATIONMETHOD, EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV::kTexts, Method::Other);
    if (method == Method::Other || (settings.used <= 0 && !settings.integrals)) return;
    CheckSections(domain, method);
    Blocks blocks(w, *this, domain, settings);
    switch (method) {
        case Method::BFD1: blocks.BFD1(); break;
        case Method::BFD2: blocks.BFD2(); break;
        case Method::FFD1: blocks.FFD1(); break;
        case Method::FFD2: blocks.FFD2(); break;
        case Method::CFD2: blocks.CFD2(); break;
        case Method::CFD4: blocks.CFD4(); break;
        case Method::UBFD4: blocks.UBFD4(); break;
        case Method::OCFE2: blocks.OCFE2(); break;
        case Method::OCFE3: blocks.OCFE3(); break;
        case Method::OCFE4: blocks.OCFE4(); break;
        case Method::Other: break;
    }
}
