// A stand-in for the column stage that holds user-kinetics submodels: the holdups, molar weights and
// molar densities the submodel's external references bind to, and one submodel "USR".
#pragma once

#include "models/kinetics/userreaction.h"

namespace kt {

class StageHolder : public EQL_GENERICMODEL {
public:
    StageHolder() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        ML.AddProperty(this, "ML", "Liquid molar holdup", EQL_Direction_None, false);
        MV.AddProperty(this, "MV", "Vapor molar holdup", EQL_Direction_None, false);
        MWL.AddProperty(this, "MWL", "Liquid molecular weight", EQL_Direction_None, false);
        MWV.AddProperty(this, "MWV", "Vapor molecular weight", EQL_Direction_None, false);
        RHOL.AddProperty(this, "RHOL", "Liquid molar density", EQL_Direction_None, false);
        RHOV.AddProperty(this, "RHOV", "Vapor molar density", EQL_Direction_None, false);
        USR.AddProperty(this, "USR", nullptr, EQL_Direction_None, false);
    }
    EQL_HOLDUP_MOL_LIQ ML{true};
    EQL_HOLDUP_MOL_VAP MV{true};
    EQL_MOLWEIGHT MWL{true};
    EQL_MOLWEIGHT MWV{true};
    EQL_DENS_MOL_LIQ RHOL{true};
    EQL_DENS_MOL_VAP RHOV{true};
    EQL_USERREACTION USR{true};
};

}  // namespace kt
