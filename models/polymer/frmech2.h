// The free-radical moment mechanism FRMECH2, second version: the mechanism of FRMECH (frmech.h) over
// the second scheme FRGLOBAL2, whose every rate-parameter element names the gel-effect correlation
// that multiplies its rate constant, so that the gel factors "GF" are read by number (GF(0) without
// gel effect); the consumption rates are scaled by 10000 and the chain initiation of the primary
// radicals holds an offset "EPSMON" on each monomer concentration. It has no ports and computes no
// residual of its own: the host evaluates the equations it emits.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/frglobal2.h"
#include "models/polymer/frmech2_lists.h"
#include "models/polymer/parts/free_radical_mechanism.h"

// The rate constants K_<code> have the scheme's own code set as their first key, which holds the one
// code while the reaction type is in the scheme.
#define EQL_FRMECH2_MEMBERS(ROW) \
    KESTREL_FR_MECHANISM_GLOBALS(ROW) \
    KESTREL_FR_MECHANISM2_EXTERNALS(ROW) \
    ROW(STRUCTURE, FR, EQL_FRGLOBAL2, nullptr) \
    KESTREL_FR_MECHANISM_SELECTIONS(ROW) \
    ROW(MEMBER, RMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EPS, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EPSMON, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, RGAS, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, VL, EQL_VOLUME, nullptr) \
    ROW(ARRAY, CONC, S, EQL_CONC_MOLE, nullptr, COMPONENTS) \
    ROW(ARRAY, F, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    KESTREL_FR_MECHANISM_RATE_CONSTANTS(ROW) \
    KESTREL_FR_MECHANISM_UNKNOWNS(ROW)

class KESTREL_API EQL_FRMECH2 : public EQL_GENERICMODEL {
public:
    // List helpers (frmech2_lists.h).
    EQL_FRMECH2_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_FRMECH2)
};
