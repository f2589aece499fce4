// Plug-flow reaction kinetics from user routines. The enclosing plug-flow reactor hands the state at
// the current position along the reactor (distance "XCURR" along a length "TL" of "NTUBE" tubes of
// diameter "DIAM") to one of four user routines of the "Kestrel" procedure library, chosen by
// "DOFLASH" and the phases present. The routine gives component rates per unit length "RATE_L";
// the model turns them into rates per unit reaction volume "RATE".
//
// The model has no ports and no external references: the reactor ties its state variables to its own.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/kinetics/parts/user_kinetics.h"

// The reactor phase type handed to the routines, 1 to 3.
KESTREL_INTEGER_OPTION_TYPE(EQL_RPHASETYP_ZVENNA_USERREACTION, KESTREL_BASE_DEFAULT, "1\":3\"");

#define EQL_ZVENNA_USERREACTION_MEMBERS(ROW) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 4) \
    KESTREL_USER_KINETICS_IDENTITY(ROW) \
    ROW(MEMBER, NRTY, EQL_RPHASETYP_ZVENNA_USERREACTION, "Reactor phase type") \
    ROW(ARRAY, RPHASE, I, EQL_RPHASEVAL, "Reaction phase", REACTIONS) \
    KESTREL_USER_KINETICS_WORKSPACES(ROW, EQL_COOLTYPEOPT) \
    ROW(ARRAY, RATE, S, EQL_REACTION, "Component reaction rates", COMPONENTS) \
    ROW(ARRAY, RATE_L, S, EQL_NOTYPE, "Component reaction rates per unit length", COMPONENTS) \
    KESTREL_USER_KINETICS_STATE(ROW) \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Component stoichiometric coefficient", COMPONENTS, REACTIONS) \
    ROW(MEMBER, PROPCALC, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, TL, EQL_LENGTH, "Reactor length") \
    ROW(MEMBER, EL, EQL_LENGTH, "Reactor element length") \
    ROW(MEMBER, XCURR, EQL_LENGTH, "Actual distance") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Reactor diameter") \
    ROW(MEMBER, NTUBE, EQL_CONSTANT, nullptr)

class KESTREL_API EQL_ZVENNA_USERREACTION : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_ZVENNA_USERREACTION)
};

KESTREL_DECLARE_HOLDERS(EQL_ZVENNA_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_RPHASETYP_ZVENNA_USERREACTION)
