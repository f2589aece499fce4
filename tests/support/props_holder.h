// The base library's property models for tests: a stage stand-in that owns the phase state the
// _EXT forms refer to and holds one of each, and factories for every property model.
#pragma once

#include "Lathe51/props.h"

namespace kt {

// A stage that owns the phase state the _EXT forms refer to (temperature, pressure, compositions,
// phase fractions, enthalpies, the vapour's density and molecular weight) and keeps component
// holdups, so that its holdups are the flashes' overall balance; it holds one of each flash.
// The electrolyte form's externals are renamed as the column stage renames them.
class PropsHolder : public EQL_GENERICMODEL {
public:
    PropsHolder() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        T.AddProperty(this, "T", nullptr, EQL_Direction_None, false);
        P.AddProperty(this, "P", nullptr, EQL_Direction_None, false);
        HL.AddProperty(this, "HL", nullptr, EQL_Direction_None, false);
        HL1.AddProperty(this, "HL1", nullptr, EQL_Direction_None, false);
        HL2.AddProperty(this, "HL2", nullptr, EQL_Direction_None, false);
        HV.AddProperty(this, "HV", nullptr, EQL_Direction_None, false);
        RHOV.AddProperty(this, "RHOV", nullptr, EQL_Direction_None, false);
        MWV.AddProperty(this, "MWV", nullptr, EQL_Direction_None, false);
        LF.AddProperty(this, "LF", nullptr, EQL_Direction_None, false);
        LF1.AddProperty(this, "LF1", nullptr, EQL_Direction_None, false);
        LF2.AddProperty(this, "LF2", nullptr, EQL_Direction_None, false);
        VF.AddProperty(this, "VF", nullptr, EQL_Direction_None, false);
        X.AddProperty(this, "X", nullptr, EQL_Direction_None, false);
        X1.AddProperty(this, "X1", nullptr, EQL_Direction_None, false);
        X2.AddProperty(this, "X2", nullptr, EQL_Direction_None, false);
        Y.AddProperty(this, "Y", nullptr, EQL_Direction_None, false);
        RATEELEC.AddProperty(this, "RATEELEC", nullptr, EQL_Direction_None, false);
        MC.AddProperty(this, "MC", nullptr, EQL_Direction_None, false);
        PFLASH2.AddProperty(this, "PFLASH2", nullptr, EQL_Direction_None, false);
        PFLASH2W.AddProperty(this, "PFLASH2W", nullptr, EQL_Direction_None, false);
        PFLASH3.AddProperty(this, "PFLASH3", nullptr, EQL_Direction_None, false);
        PEFLASH2.AddProperty(this, "PEFLASH2", nullptr, EQL_Direction_None, false);
        PEFLASH2.ExternalsMap("GEN\0RATEELEC\0HLS\0HL\0LSF\0LF\0XS\0X\0");
    }
    void SetDims() override {
        for (auto* a : {&X, &X1, &X2, &Y}) a->SetDim(*ComponentList());
        RATEELEC.SetDim(*ComponentList());
        MC.SetDim(*ComponentList());
        EQL_GENERICMODEL::SetDims();
    }
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    EQL_ENTH_MOL_LIQ HL, HL1, HL2;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWV;
    EQL_LIQFRACTION LF, LF1, LF2;
    EQL_VAPFRACTION VF;
    LatheArrayS<EQL_MOLEFRACTION> X, X1, X2, Y;
    LatheArrayS<EQL_NOTYPE> RATEELEC, MC;
    EQL_PROPS_FLASH2_EXT PFLASH2{true};
    EQL_PROPS_FLASH2W_EXT PFLASH2W{true};
    EQL_PROPS_FLASH3_EXT PFLASH3{true};
    EQL_PROPS_EFLASH_EXT PEFLASH2{true};
};

// A factory as the host registers one: the object with the factory's reference.
template <class T>
EQL_Type* MakeProps() {
    auto* made = new T(true);
    made->AddRef();
    return made;
}
template <>
inline EQL_Type* MakeProps<PropsHolder>() {
    auto* made = new PropsHolder;
    made->AddRef();
    return made;
}

}  // namespace kt
