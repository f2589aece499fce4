// The column stage's own option types: the subcooling option, the reaction type, the flow option of
// the user reaction and the holdup basis of the user-reaction routine. Kept apart from the stage's
// header, which is large, so that a source needing only the options compiles quickly.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"

namespace kestrel::column {

// What the stage subcools; Other for a text that names none of the option's values.
enum class Subcooling { None, Reflux, RefluxAndDistillate, Other };
// How the stage's reactions are given.
enum class Reaction { PowerLaw, User, UserReaction, Other };
// The flow handed to a user reaction.
enum class ReactionFlow { Adjacent, Total, Other };

}  // namespace kestrel::column

// What the stage subcools: nothing ("None", the default), the reflux, or reflux and distillate.
KESTREL_OPTION_TYPE_TEXTS(EQL_SCOPTTYPE_STAGE, "None", kestrel::column::Subcooling,
                          {{"None", kestrel::column::Subcooling::None},
                           {"Reflux", kestrel::column::Subcooling::Reflux},
                           {"Reflux-and-Distillate", kestrel::column::Subcooling::RefluxAndDistillate}});

// How the stage's reactions are given: built-in power-law kinetics ("POWERLAW", the default) or
// user routines ("USER", "USERREACTION").
KESTREL_OPTION_TYPE_TEXTS(EQL_REACVAL_STAGE, "POWERLAW", kestrel::column::Reaction,
                          {{"POWERLAW", kestrel::column::Reaction::PowerLaw},
                           {"USER", kestrel::column::Reaction::User},
                           {"USERREACTION", kestrel::column::Reaction::UserReaction}});

// The flow handed to a user reaction routine: that of the adjacent streams ("Adjacent", the default)
// or the total.
KESTREL_OPTION_TYPE_TEXTS(EQL_FLOWOPTTYPE_STAGE, "Adjacent", kestrel::column::ReactionFlow,
                          {{"Adjacent", kestrel::column::ReactionFlow::Adjacent}, {"Total", kestrel::column::ReactionFlow::Total}});

// The basis of a stage holdup for the user-reaction routine, 1 to 3; 1 by default.
KESTREL_INTEGER_OPTION_TYPE(EQL_HOLDUPBASIS_STAGE, 1, "1\":3\"");

KESTREL_DECLARE_HOLDERS(EQL_SCOPTTYPE_STAGE)
KESTREL_DECLARE_HOLDERS(EQL_REACVAL_STAGE)
KESTREL_DECLARE_HOLDERS(EQL_FLOWOPTTYPE_STAGE)
KESTREL_DECLARE_HOLDERS(EQL_HOLDUPBASIS_STAGE)
