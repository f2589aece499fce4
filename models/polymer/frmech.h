// The free-radical moment mechanism FRMECH, first version: a sub-model of a polymer kinetics holder
// that reads the reactor state through its externals (temperature, pressure, liquid composition and
// molar density, molecular weights, polymer attributes) and the kinetic scheme through its reference
// "FR", and writes back the component rates, the polymer attribute rates and the distribution ratios.
// Which of its equations exist is decided while they are built, from the scheme's sets and switches
// and from the attributes the component list selects. It has no ports and computes no residual of its
// own: the host evaluates the equations it emits.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/frglobal.h"
#include "models/polymer/frmech_lists.h"
#include "models/polymer/parts/free_radical_mechanism.h"
#include "models/polymer/parts/reaction_switch.h"

// The rate constants K_<code> have the scheme's own code set as their first key, which holds the one
// code while the reaction type is in the scheme.
#define EQL_FRMECH_MEMBERS(ROW) \
    KESTREL_FR_MECHANISM_GLOBALS(ROW) \
    KESTREL_FR_MECHANISM_EXTERNALS(ROW) \
    ROW(STRUCTURE, FR, EQL_FRGLOBAL, nullptr) \
    KESTREL_FR_MECHANISM_SELECTIONS(ROW) \
    KESTREL_FR_MECHANISM_CONSTANTS(ROW) \
    ROW(MEMBER, VL, EQL_VOLUME, nullptr) \
    ROW(ARRAY, CONC, S, EQL_CONC_MOLE, nullptr, COMPONENTS) \
    ROW(ARRAY, F, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    KESTREL_FR_MECHANISM_RATE_CONSTANTS(ROW) \
    KESTREL_FR_MECHANISM_UNKNOWNS(ROW)

class KESTREL_API EQL_FRMECH : public EQL_GENERICMODEL {
public:
    // List helpers (frmech_lists.h).
    EQL_FRMECH_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_FRMECH)
};
