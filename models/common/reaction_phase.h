// The phases of the option type EQL_RPHASEVAL, the phase a reaction takes place in, as one
// enumeration for every model that branches on it.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// The liquid "L", the vapour "V", the first and the second liquid "L1" and "L2"; Other for a text
// that names none of them.
enum class ReactionPhase { Liquid, Vapour, Liquid1, Liquid2, Other };

inline constexpr OptionText<ReactionPhase> kReactionPhaseTexts[] = {
    {"L", ReactionPhase::Liquid}, {"V", ReactionPhase::Vapour}, {"L1", ReactionPhase::Liquid1}, {"L2", ReactionPhase::Liquid2}};

// The phase that `option` names, compared without regard to case.
inline ReactionPhase ChooseReactionPhase(const EQL_VarParamProp& option) {
    return Choose(option, kReactionPhaseTexts, ReactionPhase::Other);
}

}  // namespace kestrel
