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
    ROW(GLOBAL, ATTSET, EQL_STRINGSET, 1) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 2) \
    ROW(GLOBAL, LCB_SCALE, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, LEFLOW_SCALE, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, LSFLOW_SCALE, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, LSMOM_SCALE, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, SCB_SCALE, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, SEGATTSET, EQL_STRINGSET, 8) \
    ROW(GLOBAL, SFLOW_SCALE, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, SMOM_SCALE, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, TMOM_SCALE, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, ZMOM_SCALE, EQL_REALPARAMETER, 12) \
    KESTREL_FR_MECHANISM_EXTERNALS(ROW) \
    ROW(STRUCTURE, FR, EQL_FRGLOBAL, nullptr) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, POLYATTSEL, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGATTS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, POLSCALES, S, EQL_REALPARAMETER, nullptr, POLYATTSEL) \
    KESTREL_FR_MECHANISM_CONSTANTS(ROW) \
    ROW(MEMBER, VL, EQL_VOLUME, nullptr) \
    ROW(ARRAY, CONC, S, EQL_CONC_MOLE, nullptr, COMPONENTS) \
    ROW(ARRAY, F, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    KESTREL_FR_MECHANISM_RATE_CONSTANTS(ROW) \
    ROW(ARRAY, MU0, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(ARRAY, MU0_, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(ARRAY, MU1, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(MEMBER, SMU1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, MU2, EQL_POS_LARGE, nullptr) \
    ROW(ARRAY, LAM1, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(MEMBER, LAM2, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, LAM3, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, CONR, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, RPOLY, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, CORR, EQL_NEG_SMALL, nullptr) \
    ROW(ARRAY, ALPHA, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(ARRAY, FEG, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    ROW(ARRAY, SFRAC, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    ROW(MEMBER, A, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, B, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, C, EQL_NEG_SMALL, nullptr) \
    ROW(MEMBER, SMU0, EQL_POS_LARGE, nullptr) \
    ROW(ARRAY, FPL, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET)

class KESTREL_API EQL_FRMECH : public EQL_GENERICMODEL {
public:
    // List helpers (frmech_lists.h).
    EQL_FRMECH_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_FRMECH)
};

namespace kestrel::polymer {

// The switches of the reaction types in the structure that "FR" names and the flowsheet's
// "DISTRIBUTION", read once before the walk. A switch is read only while its code set holds the code.
struct FreeRadicalOptions {
    FreeRadicalSwitches reactions;
    bool distribution;  // "DISTRIBUTION" is "On": the distribution ratios
    static FreeRadicalOptions Of(EQL_FRMECH& m);
};

}  // namespace kestrel::polymer
