// The incompressible relief flow method: the relief device's pressure drop, limited to the
// flowsheet's band ["DPMIN", "DPMAX"] by the base library's limit, drives the mass flux through the
// Bernoulli orifice law with the area-ratio correction, in SI units:
//   FLUX (FLUX + EPS) (1 - AREA_RATIO^2) = 2 (PDROPC / UCF8) RHO MW.
// The device ties "P_DROP", "RHO", "MW" and "AREA_RATIO" to its own variables and reads "FLUX".
// An "AREA_RATIO" of 1 leaves the flux without a finite root while the limited drop is not zero; the
// area ratio is a run-time value and the equation stands as it is.
#pragma once

#include "frame/model/protocol.h"

#define EQL_PSV_SIMPLE_MEMBERS(ROW) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 4) \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, PDROPC, EQL_PRESS_DROP, "Limited pressure drop") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, nullptr) \
    ROW(MEMBER, AREA_RATIO, EQL_CONSTANT, nullptr)

class KESTREL_API EQL_PSV_SIMPLE : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_SIMPLE)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_SIMPLE)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_SIMPLE)
