#include "models/column/pack_flood.h"

// ---- the pressure-drop/flow option ----

EQL_PRESSFLOWPARAM_PACK_FLOOD::EQL_PRESSFLOWPARAM_PACK_FLOOD(bool init) : OptionType(init) {}
EQL_PRESSFLOWPARAM_PACK_FLOOD::~EQL_PRESSFLOWPARAM_PACK_FLOOD() = default;

KESTREL_HOLDERS(EQL_PRESSFLOWPARAM_PACK_FLOOD)

// ---- the model ----

int EQL_PACK_FLOOD::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    return status;
}

void EQL_PACK_FLOOD::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_PACK_FLOOD, EQL_GENERICMODEL, "Model PACK_FLOOD\tV8.0")
KESTREL_EXPORT_TYPE(PACK_FLOOD, EQL_PACK_FLOOD)
KESTREL_HOLDERS(EQL_PACK_FLOOD)
KESTREL_ARRAY(I, EQL_PACK_FLOOD)
