// The ties of a lumped pipe's end to the property model that serves it: each tie is the model's
// member less the pipe's variable at that end, each in a group of its own from the block's first
// group on, in the order below. Compositions are tied over the components of the model's list that
// the pipe's list holds too (the model's list first), one equation per component under one name. A
// name left null leaves its tie out without taking a group: the inlet ties no mixture enthalpy, the
// outlet of a single-phase model no molar weight. Each pipe names its statements and first groups.
#pragma once

#include "frame/expr/walk.h"

namespace kestrel::pipe {

using PipeFractions = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// The pipe's variables at one end: its state, its phase compositions and fractions, and the phases'
// enthalpies, densities and molar weights.
struct PipeEnd {
    EQL_VarParam& T;
    EQL_VarParam& P;
    PipeFractions& Z;
    PipeFractions& X;
    PipeFractions& X1;
    PipeFractions& X2;
    PipeFractions& Y;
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

    // The inlet: the "_IN" variables and the unsuffixed molar weights.
    template <class M>
    static PipeEnd Inlet(M& m) {
        return {m.T_IN,  m.P_IN,   m.Z_IN,   m.X_IN,  m.X1_IN,   m.X2_IN,    m.Y_IN,     m.LF_IN,   m.LF1_IN, m.LF2_IN, m.VF_IN, m.H_IN,
                m.HL_IN, m.HL1_IN, m.HL2_IN, m.HV_IN, m.RHOL_IN, m.RHOL1_IN, m.RHOL2_IN, m.RHOV_IN, m.MWL,    m.MWL1,   m.MWL2,  m.MWV};
    }
    // The outlet: the "_OUT" variables.
    template <class M>
    static PipeEnd Outlet(M& m) {
        return {m.T_OUT,    m.P_OUT,     m.Z_OUT,     m.X_OUT,    m.X1_OUT,  m.X2_OUT,   m.Y_OUT,    m.LF_OUT,
                m.LF1_OUT,  m.LF2_OUT,   m.VF_OUT,    m.H_OUT,    m.HL_OUT,  m.HL1_OUT,  m.HL2_OUT,  m.HV_OUT,
                m.RHOL_OUT, m.RHOL1_OUT, m.RHOL2_OUT, m.RHOV_OUT, m.MWL_OUT, m.MWL1_OUT, m.MWL2_OUT, m.MWV_OUT};
    }
};

// The ties of one block, each in the next group.
class Ties {
public:
    Ties(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, int firstGroup) : w_(w), comps_(comps), group_(firstGroup) {}

    void operator()(const char* name, EQL_VarParam& model, EQL_VarParam& pipe) {
        if (name == nullptr) return;
        w_.Group(group_++);
        w_.Equation(name, model, pipe);
    }
    // The composition `model` of a model whose list is `list`, over the components the pipe holds.
    template <class ModelFractions, class Fractions>
    void Compositions(const char* name, EQL_COMPONENTLISTNAME& list, ModelFractions& model, Fractions& pipe) {
        w_.Group(group_++);
        for (const char* c : expr::Intersect(list, comps_)) w_.Equation(name, model(c), pipe(c));
    }

private:
    expr::Walk& w_;
    EQL_COMPONENTLISTNAME& comps_;
    int group_;
};

// A vapour model: temperature, pressure, composition, [vapour enthalpy as the mixture's], density,
// [molar weight].
struct VapourTieNames {
    const char* T;
    const char* P;
    const char* Y;
    const char* HV = nullptr;
    const char* RHOV;
    const char* MWV = nullptr;
};

template <class Props>
void VapourTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipeEnd& e, int firstGroup, const VapourTieNames& n) {
    Ties t(w, comps, firstGroup);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    t.Compositions(n.Y, *p.ComponentList(), p.Z, e.Z);
    t(n.HV, p.HV, e.H);
    t(n.RHOV, p.RHOV, e.RHOV);
    t(n.MWV, p.MWV, e.MWV);
}

// A liquid model: temperature, pressure, the composition `x` (the model's own, or its liquid's),
// [liquid enthalpy as the mixture's], density, [molar weight].
struct LiquidTieNames {
    const char* T;
    const char* P;
    const char* X;
    const char* HL = nullptr;
    const char* RHOL;
    const char* MWL = nullptr;
};

template <class Props, class ModelFractions>
void LiquidTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, ModelFractions& x, const PipeEnd& e, int firstGroup,
                const LiquidTieNames& n) {
    Ties t(w, comps, firstGroup);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    t.Compositions(n.X, *p.ComponentList(), x, e.Z);
    t(n.HL, p.HL, e.H);
    t(n.RHOL, p.RHOL, e.RHOL);
    t(n.MWL, p.MWL, e.MWL);
}

// A model of a liquid and free water.
struct FreeWaterLiquidTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* X1;
    const char* X2;
    const char* LF1;
    const char* LF2;
    const char* H = nullptr;  // the outlet's only
    const char* HL1;
    const char* HL2;
    const char* RHOL1;
    const char* RHOL2;
    const char* MWL1;
    const char* MWL2;
};

template <class Props>
void FreeWaterLiquidTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipeEnd& e, int firstGroup,
                         const FreeWaterLiquidTieNames& n) {
    Ties t(w, comps, firstGroup);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    t.Compositions(n.Z, *p.ComponentList(), p.Z, e.Z);
    t.Compositions(n.X1, *p.ComponentList(), p.X1, e.X1);
    t.Compositions(n.X2, *p.ComponentList(), p.X2, e.X2);
    t(n.LF1, p.LF1, e.LF1);
    t(n.LF2, p.LF2, e.LF2);
    t(n.H, p.H, e.H);
    t(n.HL1, p.HL1, e.HL1);
    t(n.HL2, p.HL2, e.HL2);
    t(n.RHOL1, p.RHOL1, e.RHOL1);
    t(n.RHOL2, p.RHOL2, e.RHOL2);
    t(n.MWL1, p.MWL1, e.MWL1);
    t(n.MWL2, p.MWL2, e.MWL2);
}

// A vapour-liquid flash, plain or electrolyte: its mixture composition is `z` (its feed's, or the
// electrolyte flash's mixture).
struct TwoPhaseTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* X;
    const char* Y;
    const char* LF;
    const char* VF;
    const char* H = nullptr;  // the outlet's only
    const char* HL;
    const char* HV;
    const char* RHOL;
    const char* RHOV;
    const char* MWL;
    const char* MWV;
};

template <class Props, class ModelFractions>
void TwoPhaseTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, ModelFractions& z, const PipeEnd& e, int firstGroup,
                  const TwoPhaseTieNames& n) {
    Ties t(w, comps, firstGroup);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    t.Compositions(n.Z, *p.ComponentList(), z, e.Z);
    t.Compositions(n.X, *p.ComponentList(), p.X, e.X);
    t.Compositions(n.Y, *p.ComponentList(), p.Y, e.Y);
    t(n.LF, p.LF, e.LF);
    t(n.VF, p.VF, e.VF);
    t(n.H, p.H, e.H);
    t(n.HL, p.HL, e.HL);
    t(n.HV, p.HV, e.HV);
    t(n.RHOL, p.RHOL, e.RHOL);
    t(n.RHOV, p.RHOV, e.RHOV);
    t(n.MWL, p.MWL, e.MWL);
    t(n.MWV, p.MWV, e.MWV);
}

// A flash of a vapour and two liquids (the second free water, or not).
struct ThreePhaseTieNames {
    const char* T;
    const char* P;
    const char* Z;
    const char* X1;
    const char* X2;
    const char* Y;
    const char* LF1;
    const char* LF2;
    const char* VF;
    const char* H = nullptr;  // the outlet's only
    const char* HL1;
    const char* HL2;
    const char* HV;
    const char* RHOL1;
    const char* RHOL2;
    const char* RHOV;
    const char* MWV;
    const char* MWL1;
    const char* MWL2;
};

template <class Props>
void ThreePhaseTies(expr::Walk& w, EQL_COMPONENTLISTNAME& comps, Props& p, const PipeEnd& e, int firstGroup, const ThreePhaseTieNames& n) {
    Ties t(w, comps, firstGroup);
    t(n.T, p.T, e.T);
    t(n.P, p.P, e.P);
    t.Compositions(n.Z, *p.ComponentList(), p.Z, e.Z);
    t.Compositions(n.X1, *p.ComponentList(), p.X1, e.X1);
    t.Compositions(n.X2, *p.ComponentList(), p.X2, e.X2);
    t.Compositions(n.Y, *p.ComponentList(), p.Y, e.Y);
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
    t(n.MWV, p.MWV, e.MWV);
    t(n.MWL1, p.MWL1, e.MWL1);
    t(n.MWL2, p.MWL2, e.MWL2);
}

}  // namespace kestrel::pipe
