// A model for tests of connections: it joins its ports as its options say, in its assignments and
// in both equation passes.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/expr/walk.h"

namespace kt {

// A model that joins its ports as its options say: JOIN joins OUT_A to IN_B, DRAWJOIN joins the
// draw multiport DRAW to OUT_D, HEATJOIN the heat ports HA and HB.
class Joiner : public EQL_GENERICMODEL {
public:
    Joiner()
        : EQL_GENERICMODEL(false), JOIN(true), DRAWJOIN(true), HEATJOIN(true), OUT_A(true), IN_B(true), OUT_D(true), HA(true), HB(true) {
        Construct();
    }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        JOIN.AddProperty(this, "JOIN", nullptr, EQL_Direction_None, false);
        DRAWJOIN.AddProperty(this, "DRAWJOIN", nullptr, EQL_Direction_None, false);
        HEATJOIN.AddProperty(this, "HEATJOIN", nullptr, EQL_Direction_None, false);
        OUT_A.AddProperty(this, "OUT_A", nullptr, EQL_Direction_Output, false);
        IN_B.AddProperty(this, "IN_B", nullptr, EQL_Direction_Input, false);
        OUT_D.AddProperty(this, "OUT_D", nullptr, EQL_Direction_Output, false);
        DRAW.AddProperty(this, "DRAW", nullptr, EQL_Direction_Output, false);
        HA.AddProperty(this, "HA", nullptr, EQL_Direction_Output, false);
        HB.AddProperty(this, "HB", nullptr, EQL_Direction_Input, false);
    }
    void SetDims() override {
        OUT_A.SetDims();
        IN_B.SetDims();
        OUT_D.SetDims();
        EQL_GENERICMODEL::SetDims();
    }
    int ExecuteAssignments(int level, int source) override {
        const int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
        if (JOIN.Logical()) Connection(source, level, 1, *_eqxexpEmptyContainer, OUT_A, IN_B);
        if (DRAWJOIN.Logical()) Connection(source, level, 2, *_eqxexpEmptyContainer, DRAW, OUT_D);
        if (HEATJOIN.Logical()) Connection(source, level, 3, *_eqxexpEmptyContainer, HA, HB);
        return status;
    }
    int SetUpEquations() override {
        return kestrel::expr::CountEquations(*this, EQL_GENERICMODEL::SetUpEquations(), m_groupBase, m_localEqnCount,
                                             [this](kestrel::expr::Walk& w) { Equations(w); });
    }
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override {
        ResetExpressions();
        const int first = EQL_GENERICMODEL::JacPattern(rows, cols, types);
        return kestrel::expr::EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount,
                                            [this](kestrel::expr::Walk& w) { Equations(w); });
    }
    void Equations(kestrel::expr::Walk& w) {
        w.Group(1);
        if (JOIN.Logical()) w.Connect("ab0", *_eqxexpEmptyContainer, OUT_A, IN_B);
        w.Group(2);
        w.Equation("EQL_Eqn1", OUT_A.T, IN_B.P);  // an equation of the model's own between them
        if (DRAWJOIN.Logical()) w.Connect("draw0", *_eqxexpEmptyContainer, DRAW, OUT_D);
        w.Group(3);
        if (HEATJOIN.Logical()) w.Connect("heat0", *_eqxexpEmptyContainer, HA, HB);
    }

    EQL_LOGICALPARAMETER JOIN, DRAWJOIN, HEATJOIN;
    EQL_MATERIALPORT OUT_A, IN_B, OUT_D;
    EQL_EQL_MOMATERIALPORT DRAW;
    EQL_HEATPORT HA, HB;
    int m_groupBase = 0;
    int m_localEqnCount = 0;
    int m_localNzCount = 0;
};

inline EQL_Type* MakeJoiner() {
    auto* made = new Joiner;
    made->AddRef();
    return made;
}

}  // namespace kt
