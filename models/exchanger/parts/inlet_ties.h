// The ties of an exchanger model's inlet flash to the model's inlet state, shared by the models of
// the family that hold an inlet property model of two or three phases: each tie the flash's member
// less the model's, one group a tie from `first` on, compositions over the components of the
// flash's list that the model's list holds too. A model that ties no temperature leaves `T` null
// and its ties start with the pressure.
#pragma once

#include "frame/expr/sets.h"
#include "frame/expr/walk.h"

namespace kestrel::exchanger {

// The components of `left`'s list that `right`'s list holds too, in `left`'s order.
template <class Left, class Right>
expr::StringRange Shared(Left& left, Right& right) {
    return expr::Intersect(*left.ComponentList(), *right.ComponentList());
}

// A vapour and a liquid.
struct TwoPhaseInletNames {
    const char* T;
    const char* P;
    const char* Y;
    const char* X;
    const char* Z;
    const char* H;
    const char* LF;
    const char* VF;
    const char* RHOL;
    const char* MWL;
    const char* RHOV;
    const char* MWV;
};
template <class Model, class Flash>
void TwoPhaseInletTies(expr::Walk& w, Model& m, Flash& p, int first, const TwoPhaseInletNames& n) {
    int group = first;
    auto next = [&] { w.Group(group++); };
    if (n.T != nullptr) {
        next();
        w.Equation(n.T, p.T, m.TIN);
    }
    next();
    w.Equation(n.P, p.P, m.P_IN);
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.Y, p.Y(c), m.Y_IN(c));
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.X, p.X(c), m.X_IN(c));
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.Z, p.Z(c), m.Z_IN(c));
    next();
    w.Equation(n.H, p.H, m.H_IN);
    next();
    w.Equation(n.LF, p.LF, m.LF_IN);
    next();
    w.Equation(n.VF, p.VF, m.VF_IN);
    next();
    w.Equation(n.RHOL, p.RHOL, m.RHOL_IN);
    next();
    w.Equation(n.MWL, p.MWL, m.MWL_IN);
    next();
    w.Equation(n.RHOV, p.RHOV, m.RHOV_IN);
    next();
    w.Equation(n.MWV, p.MWV, m.MWV_IN);
}

// A vapour and two liquids.
struct ThreePhaseInletNames {
    const char* T;
    const char* P;
    const char* Y;
    const char* X1;
    const char* X2;
    const char* Z;
    const char* H;
    const char* LF1;
    const char* LF2;
    const char* VF;
    const char* RHOL1;
    const char* MWL1;
    const char* RHOL2;
    const char* MWL2;
    const char* RHOV;
    const char* MWV;
};
template <class Model, class Flash>
void ThreePhaseInletTies(expr::Walk& w, Model& m, Flash& p, int first, const ThreePhaseInletNames& n) {
    int group = first;
    auto next = [&] { w.Group(group++); };
    if (n.T != nullptr) {
        next();
        w.Equation(n.T, p.T, m.TIN);
    }
    next();
    w.Equation(n.P, p.P, m.P_IN);
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.Y, p.Y(c), m.Y_IN(c));
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.X1, p.X1(c), m.X1_IN(c));
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.X2, p.X2(c), m.X2_IN(c));
    next();
    for (const char* c : Shared(p, m)) w.Equation(n.Z, p.Z(c), m.Z_IN(c));
    next();
    w.Equation(n.H, p.H, m.H_IN);
    next();
    w.Equation(n.LF1, p.LF1, m.LF1_IN);
    next();
    w.Equation(n.LF2, p.LF2, m.LF2_IN);
    next();
    w.Equation(n.VF, p.VF, m.VF_IN);
    next();
    w.Equation(n.RHOL1, p.RHOL1, m.RHOL1_IN);
    next();
    w.Equation(n.MWL1, p.MWL1, m.MWL1_IN);
    next();
    w.Equation(n.RHOL2, p.RHOL2, m.RHOL2_IN);
    next();
    w.Equation(n.MWL2, p.MWL2, m.MWL2_IN);
    next();
    w.Equation(n.RHOV, p.RHOV, m.RHOV_IN);
    next();
    w.Equation(n.MWV, p.MWV, m.MWV_IN);
}

}  // namespace kestrel::exchanger
