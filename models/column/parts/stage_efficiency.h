// The efficiency type of a column stage ("EFFTYPE"), read the same way by the stage and the petroleum
// stage (and the latter's reboiler and condenser stages): vaporization efficiency, or the Murphree
// efficiency, which feeds a flash with the vapour entering; Other for a text that names neither.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel::column {

enum class StageEfficiency { Vaporization, Murphree, Other };

inline constexpr OptionText<StageEfficiency> kStageEfficiencyTexts[] = {{"Vaporization", StageEfficiency::Vaporization},
                                                                        {"Murphree", StageEfficiency::Murphree}};

// The efficiency type that `option` names, compared without regard to case.
inline StageEfficiency ChooseStageEfficiency(const EQL_VarParamProp& option) {
    return Choose(option, kStageEfficiencyTexts, StageEfficiency::Other);
}

}  // namespace kestrel::column
