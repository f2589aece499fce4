// The free-radical global structure FRGLOBAL: the kinetic scheme of free-radical polymerisation that
// a flowsheet shares and the mechanism, the kinetics holder and the plug-flow polymer reactor reach by
// name ("FR", "OPENFR"): the categories of components, the reaction types with their switches, codes
// and rate parameters, the initiator and special-initiation data (all alike in the second version,
// parts/free_radical_members.h), and the gel effect by reaction category, each category switched on
// with its correlation and ten parameters. It has no equations.
#pragma once

#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/frglobal_lists.h"
#include "models/polymer/gelcorrelation.h"
#include "models/polymer/parts/free_radical_members.h"

#define EQL_FRGLOBAL_MEMBERS(ROW) \
    KESTREL_FR_SCHEME_MEMBERS(ROW) \
    KESTREL_FR_GEL_CLASS_MEMBERS(ROW)

class KESTREL_API EQL_FRGLOBAL : public EQL_GENERICSTRUCTURE {
public:
    EQL_FRGLOBAL_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_FRGLOBAL)
};

KESTREL_DECLARE_GLOBAL_STRUCTURE(EQL_FRGLOBAL)
