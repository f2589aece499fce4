// The ties of a distributed pipe's point to the property model that serves it: each tie is the
// model's member less the pipe's variable at the point, all in the caller's group. Compositions are
// tied over the pipe's component list, one equation per component under one name. The scalar ties
// keep one order for every pipe; the composition ties stand either right after the temperature and
// pressure or after every scalar tie, as each pipe says. Each pipe names its statements.
#pragma once

#include "frame/expr/walk.h"

namespace kestrel::pipe {

using PointFractionArray = EQL_ARRAY_IS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// The mole fractions of one point of an array over points and components.
struct PointFractions {
    PointFractionArray& a;
    int i;
    decltype(auto) operator()(const char* c) const { return a(i, c); }
};

// The pipe's variables at point i.
struct PipePoint {
    EQL_VarParam& T;
    EQL_VarParam& P;
    PointFractions Z;
    PointFractions X;
    PointFractions X1;
    PointFractions X2;
    PointFractions Y;
    EQL_VarParam& LF;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& VF;
    EQL_VarParam& H;
    EQL_VarParam& HL;
    EQL_VarParam& HL1;
    EQL_VarParam& HL2;
    EQL_VarParam& HV;
    EQL_VarParam& RHOL;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
    EQL_VarParam& RHOV;
    EQL_VarParam& MWL;
    EQL_VarParam& MWL1;
    EQL_VarParam& MWL2;
    EQL_VarParam& MWV;

    // The point's elements of the pipe's arrays "T_", "P_", "Z_" ... "MWV_".
    template <class M>
    static PipePoint Of(M& m, int i) {
        return {m.T_(i),    m.P_(i),     {m.Z_, i},   {m.X_, i},  {m.X1_, i}, {m.X2_, i}, {m.Y_, i},  m.LF_(i),
                m.LF1_(i),  m.LF2_(i),   m.VF_(i),    m.H_(i),    m.HL_(i),   m.HL1_(i),  m.HL2_(i),  m.HV_(i),
                m.RHOL_(i), m.RHOL1_(i), m.RHOL2_(i), m.RHOV_(i), m.MWL_(i),  m.MWL1_(i), m.MWL2_(i), m.MWV_(i)};
    }
};

// Where the composition ties stand among a model's ties.
enum class CompositionTies { AfterState, Last };

// The ties of one point, in the caller's group.
class PointTies {
public:
    PointTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps) : w_(w), comps_(comps) {}

    void operator()(const char* name, EQL_VarParam& model, EQL_VarParam& pipe) { w_.Equation(name, model, pipe); }
    template <class ModelFractions>
    void Compositions(const char* name, ModelFractions& model, const PointFractions& pipe) {
        for (const char* c : expr::Each(comps_)) w_.Equation(name, model(c), pipe(c));
    }

private:
    expr::Walk& w_;
    EQL_COMPONENTLISTNAME& comps_;
};

// A vapour model: its enthalpy is the point's mixture enthalpy.
struct VapourPointTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* H;
    const char* RHOV;
    const char* MWV;
};

template <class Props>
void VapourPointTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipePoint& e, CompositionTies order,
                     const VapourPointTieNames& n) {
    PointTies t(w, comps);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    if (order == CompositionTies::AfterState) t.Compositions(n.Z, p.Z, e.Z);
    t(n.H, p.HV, e.H);
    t(n.RHOV, p.RHOV, e.RHOV);
    t(n.MWV, p.MWV, e.MWV);
    if (order == CompositionTies::Last) t.Compositions(n.Z, p.Z, e.Z);
}

// A liquid model: its enthalpy is the point's mixture enthalpy.
struct LiquidPointTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* H;
    const char* RHOL;
    const char* MWL;
};

template <class Props>
void LiquidPointTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipePoint& e, CompositionTies order,
                     const LiquidPointTieNames& n) {
    PointTies t(w, comps);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    if (order == CompositionTies::AfterState) t.Compositions(n.Z, p.Z, e.Z);
    t(n.H, p.HL, e.H);
    t(n.RHOL, p.RHOL, e.RHOL);
    t(n.MWL, p.MWL, e.MWL);
    if (order == CompositionTies::Last) t.Compositions(n.Z, p.Z, e.Z);
}

// A model of a liquid and free water: the two liquids tied separately, their enthalpies before the
// mixture's.
struct FreeWaterLiquidPointTieNames {
    const char* T;
    const char* P;
    const char* HL1;
    const char* HL2;
    const char* H;
    const char* LF1;
    const char* LF2;
    const char* RHOL1;
    const char* RHOL2;
    const char* MWL1;
    const char* MWL2;
    const char* Z;
    const char* X1;
    const char* X2;
};

template <class Props>
void FreeWaterLiquidPointTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipePoint& e, CompositionTies order,
                              const FreeWaterLiquidPointTieNames& n) {
    PointTies t(w, comps);
    auto compositions = [&] {
        t.Compositions(n.Z, p.Z, e.Z);
        t.Compositions(n.X1, p.X1, e.X1);
        t.Compositions(n.X2, p.X2, e.X2);
    };
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    if (order == CompositionTies::AfterState) compositions();
    t(n.HL1, p.HL1, e.HL1);
    t(n.HL2, p.HL2, e.HL2);
    t(n.H, p.H, e.H);
    t(n.LF1, p.LF1, e.LF1);
    t(n.LF2, p.LF2, e.LF2);
    t(n.RHOL1, p.RHOL1, e.RHOL1);
    t(n.RHOL2, p.RHOL2, e.RHOL2);
    t(n.MWL1, p.MWL1, e.MWL1);
    t(n.MWL2, p.MWL2, e.MWL2);
    if (order == CompositionTies::Last) compositions();
}

// A vapour-liquid flash.
struct TwoPhasePointTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* X;
    const char* Y;
    const char* LF;
    const char* VF;
    const char* H;
    const char* HL;
    const char* HV;
    const char* RHOL;
    const char* RHOV;
    const char* MWL;
    const char* MWV;
};

template <class Props>
void TwoPhasePointTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipePoint& e, CompositionTies order,
                       const TwoPhasePointTieNames& n) {
    PointTies t(w, comps);
    auto compositions = [&] {
        t.Compositions(n.Z, p.Z, e.Z);
        t.Compositions(n.X, p.X, e.X);
        t.Compositions(n.Y, p.Y, e.Y);
    };
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    if (order == CompositionTies::AfterState) compositions();
    t(n.LF, p.LF, e.LF);
    t(n.VF, p.VF, e.VF);
    t(n.H, p.H, e.H);
    t(n.HL, p.HL, e.HL);
    t(n.HV, p.HV, e.HV);
    t(n.RHOL, p.RHOL, e.RHOL);
    t(n.RHOV, p.RHOV, e.RHOV);
    t(n.MWL, p.MWL, e.MWL);
    t(n.MWV, p.MWV, e.MWV);
    if (order == CompositionTies::Last) compositions();
}

// A flash of a vapour and two liquids (the second free water, or not).
struct ThreePhasePointTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* X1;
    const char* X2;
    const char* Y;
    const char* LF1;
    const char* LF2;
    const char* VF;
    const char* H;
    const char* HL1;
    const char* HL2;
    const char* HV;
    const char* RHOL1;
    const char* RHOL2;
    const char* RHOV;
    const char* MWL1;
    const char* MWL2;
    const char* MWV;
};

template <class Props>
void ThreePhasePointTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipePoint& e, CompositionTies order,
                         const ThreePhasePointTieNames& n) {
    PointTies t(w, comps);
    auto compositions = [&] {
        t.Compositions(n.Z, p.Z, e.Z);
        t.Compositions(n.X1, p.X1, e.X1);
        t.Compositions(n.X2, p.X2, e.X2);
        t.Compositions(n.Y, p.Y, e.Y);
    };
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    if (order == CompositionTies::AfterState) compositions();
    t(n.LF1, p.LF1, e.LF1);
    t(n.LF2, p.LF2, e.LF2);
    t(n.VF, p.VF, e.VF);
    t(n.H, p.H, e.H);
    t(n.HL1, p.HL1, e.HL1);
    t(n.HL2, p.HL2, e.HL2);
    t(n.HV, p.HV, e.HV);
    t(n.RHOL1, p.RHOL1, e.RHOL1);
    t(n.RHOL2, p.RHOL2, e.RHOL2);
    t(n.RHOV, p.RHOV, e.RHOV);
    t(n.MWL1, p.MWL1, e.MWL1);
    t(n.MWL2, p.MWL2, e.MWL2);
    t(n.MWV, p.MWV, e.MWV);
    if (order == CompositionTies::Last) compositions();
}

}  // namespace kestrel::pipe
