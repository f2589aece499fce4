// The reading of a reaction switch of the polymer global structures (the EQL_YESNOHIDE array
// "REACTION" of znglobal.h): "No", in any letter case, leaves the reaction type out of the scheme;
// "Hide" keeps it in with its rate constant 0, as the kinetics models read it; any other text
// switches it on. One enumeration for the structures and the kinetics models that read their switches.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel::polymer {

enum class ReactionSwitch { On, Off, Hidden };

inline constexpr OptionText<ReactionSwitch> kReactionSwitchTexts[] = {{"No", ReactionSwitch::Off}, {"Hide", ReactionSwitch::Hidden}};

inline ReactionSwitch ChooseReactionSwitch(const EQL_VarParamProp& option) {
    return Choose(option, kReactionSwitchTexts, ReactionSwitch::On);
}

// Whether the reaction type takes part in the scheme: its code enters the structure's code sets.
inline bool InScheme(ReactionSwitch s) {
    switch (s) {
        case ReactionSwitch::On:
        case ReactionSwitch::Hidden: return true;
        case ReactionSwitch::Off: return false;
    }
    return false;
}

}  // namespace kestrel::polymer
