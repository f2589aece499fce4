// The plug-flow polymer kinetics holder POLPLUGPDE, the second version of polplug.h: the same
// options, paths, assignments and equations with no liquid volume (the molar rates are the mass
// rates over the molecular weights), no segment molecular weights among its externals, and the
// second free-radical holder (freeradical2.h) on the second free-radical structure.
#pragma once

#include "models/polymer/freeradical2.h"
#include "models/polymer/parts/plug_kinetics.h"

#define EQL_POLPLUGPDE_MEMBERS(ROW) \
    KESTREL_PLUG_KINETICS_SET_MEMBERS(ROW) \
    KESTREL_PLUG_KINETICS_STATE_MEMBERS(ROW) \
    KESTREL_PLUG_KINETICS_DENSITY_MEMBERS(ROW) \
    ROW(STRUCTURE, OPENFR, EQL_FRGLOBAL2, nullptr) \
    ROW(RANGED, ZN, I, EQL_ZIEGLERNATTA4, nullptr, 1, EQL_ZN_SET1) \
    ROW(RANGED, FR, I, EQL_FREERADICAL2, nullptr, 1, EQL_FR_SET1)

class KESTREL_API EQL_POLPLUGPDE : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_POLPLUGPDE)
};
