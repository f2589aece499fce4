// The two answers of the option type EQL_YESNO, as one enumeration for every model that branches on
// one.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// Other for a text that is neither answer.
enum class YesNo { Yes, No, Other };

inline constexpr OptionText<YesNo> kYesNoTexts[] = {{"Yes", YesNo::Yes}, {"No", YesNo::No}};

// The answer that `option` gives, compared without regard to case.
inline YesNo ChooseYesNo(const EQL_VarParamProp& option) { return Choose(option, kYesNoTexts, YesNo::Other); }

}  // namespace kestrel
