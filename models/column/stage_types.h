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
class KESTREL_API EQL_SCOPTTYPE_STAGE : public kestrel::OptionType<EQL_SCOPTTYPE_STAGE, EQL_STRINGPARAMETER> {
public:
    using Subcooling = kestrel::column::Subcooling;
    static constexpr const char* kDefault = "None";
    static constexpr kestrel::OptionText<Subcooling> kTexts[] = {
        {"None", Subcooling::None}, {"Reflux", Subcooling::Reflux}, {"Reflux-and-Distillate", Subcooling::RefluxAndDistillate}};
    explicit EQL_SCOPTTYPE_STAGE(bool init = true);
    ~EQL_SCOPTTYPE_STAGE() override;
};

// How the stage's reactions are given: built-in power-law kinetics ("POWERLAW", the default) or
// user routines ("USER", "USERREACTION").
class KESTREL_API EQL_REACVAL_STAGE : public kestrel::OptionType<EQL_REACVAL_STAGE, EQL_STRINGPARAMETER> {
public:
    using Reaction = kestrel::column::Reaction;
    static constexpr const char* kDefault = "POWERLAW";
    static constexpr kestrel::OptionText<Reaction> kTexts[] = {
        {"POWERLAW", Reaction::PowerLaw}, {"USER", Reaction::User}, {"USERREACTION", Reaction::UserReaction}};
    explicit EQL_REACVAL_STAGE(bool init = true);
    ~EQL_REACVAL_STAGE() override;
};

// The flow handed to a user reaction routine: that of the adjacent streams ("Adjacent", the default)
// or the total.
class KESTREL_API EQL_FLOWOPTTYPE_STAGE : public kestrel::OptionType<EQL_FLOWOPTTYPE_STAGE, EQL_STRINGPARAMETER> {
public:
    using ReactionFlow = kestrel::column::ReactionFlow;
    static constexpr const char* kDefault = "Adjacent";
    static constexpr kestrel::OptionText<ReactionFlow> kTexts[] = {{"Adjacent", ReactionFlow::Adjacent}, {"Total", ReactionFlow::Total}};
    explicit EQL_FLOWOPTTYPE_STAGE(bool init = true);
    ~EQL_FLOWOPTTYPE_STAGE() override;
};

// The basis of a stage holdup for the user-reaction routine, 1 to 3; 1 by default.
class KESTREL_API EQL_HOLDUPBASIS_STAGE : public kestrel::IntegerOptionType<EQL_HOLDUPBASIS_STAGE> {
public:
    static constexpr int kDefault = 1;
    static constexpr const char* kValid = "1\":3\"";
    explicit EQL_HOLDUPBASIS_STAGE(bool init = true);
    ~EQL_HOLDUPBASIS_STAGE() override;
};

KESTREL_DECLARE_HOLDERS(EQL_SCOPTTYPE_STAGE)
KESTREL_DECLARE_HOLDERS(EQL_REACVAL_STAGE)
KESTREL_DECLARE_HOLDERS(EQL_FLOWOPTTYPE_STAGE)
KESTREL_DECLARE_HOLDERS(EQL_HOLDUPBASIS_STAGE)
