// A small host-side model used by the host tests: a feed multiport, two variables, an option, a set
// and an array over the component list.
#pragma once

#include "Lathe51/Lathe51.h"

namespace kt {

class ProbeModel : public EQL_GENERICMODEL {
public:
    ProbeModel() : EQL_GENERICMODEL(false), NC(true), MODE(true), FIN(true), PIN(true) { Construct(); }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        EPS.AddProperty(this, "EPS", nullptr, EQL_Direction_None, false);
        NC.AddProperty(this, "NC", nullptr, EQL_Direction_None, false);
        MODE.AddProperty(this, "MODE", "Operating mode", EQL_Direction_None, false);
        FIN.AddProperty(this, "FIN", "Total flow", EQL_Direction_None, false);
        ZIN.AddProperty(this, "ZIN", "Mean composition", EQL_Direction_None, false);
        PIN.AddProperty(this, "PIN", "Inlet pressure", EQL_Direction_None, false);
        IN_F.AddProperty(this, "IN_F", "Feed", EQL_Direction_Input, false)->HostPortType(EQL_HostPortType_MaterialPolymer);
    }
    void SetDims() override {
        ZIN.SetDim(*ComponentList());
        EQL_GENERICMODEL::SetDims();
    }
    // Statement 1: EPS default; 2: FIN := 5 (a model default the user may override); 3: PIN fixed.
    int ExecuteAssignments(int level, int source) override {
        int status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
        EQL_Value eps(1e-5, source, level, 1);
        static_cast<EQL_VarParamProp*>(EPS.GlobalLink())->Assign(&eps);
        EQL_Value fin(5.0, source, level, 2);
        FIN.Assign(&fin);
        EQL_Value fixed(EQL_SpecType_Fixed, source, level, 3);
        PIN.SPEC().Assign(&fixed);
        EQL_Value nc(IN_F.ConnectionSet().Size(), source, level, 4);
        NC.Assign(&nc);
        return status;
    }

    // A global link to a real parameter, made by the host stand-in's own means.
    class RealGlobal : public EQL_GlobalBase {
    public:
        RealGlobal() : EQL_GlobalBase(nullptr) {}
        EQL_Type* NewDefaultGlobal() override { return new EQL_REALPARAMETER(true); }
    };

    RealGlobal EPS;
    EQL_INTEGERPARAMETER NC;
    EQL_YESNO MODE;
    EQL_FLOW_MOL FIN;
    LatheArrayS<EQL_MOLEFRACTION> ZIN;
    EQL_PRESSURE PIN;
    EQL_EQL_MIAPPORT IN_F;
};

}  // namespace kt
