// The plug-flow polymer kinetics holder POLPLUG, the polymer reaction-rate sub-model of a plug-flow
// polymer reactor outside this library, which binds its externals by name, gives its local state
// (temperature, pressure, composition, liquid volume and density) and the polymer attributes, and
// reads back the rates. The rates come from a procedure of the base library ("POLMETHOD"
// "Procedure"), or from the equations of a kinetics sub-model ("Equation"): the free-radical holder
// of freeradical.h or the Ziegler-Natta kinetics ("POLKINETICS"), element 1 of "FR" or "ZN". Either
// way its own equations turn the component mass rates per unit liquid volume into molar rates.
#pragma once

#include "models/polymer/freeradical.h"
#include "models/polymer/parts/plug_kinetics.h"

#define EQL_POLPLUG_MEMBERS(ROW) \
    KESTREL_PLUG_KINETICS_SET_MEMBERS(ROW) \
    ROW(EXTERNAL, MWSEGS, EQL_MOLWEIGHTS_POLPLUG) \
    KESTREL_PLUG_KINETICS_STATE_MEMBERS(ROW) \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    KESTREL_PLUG_KINETICS_DENSITY_MEMBERS(ROW) \
    ROW(STRUCTURE, OPENFR, EQL_FRGLOBAL, nullptr) \
    ROW(RANGED, ZN, I, EQL_ZIEGLERNATTA4, nullptr, 1, EQL_ZN_SET1) \
    ROW(RANGED, FR, I, EQL_FREERADICAL, nullptr, 1, EQL_FR_SET1)

class KESTREL_API EQL_POLPLUG : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_POLPLUG)
};
