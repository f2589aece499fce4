// The two answers of the option types EQL_YESNO and EQL_ONOFF, each as one enumeration for every
// model that branches on one.
#pragma once

#include "frame/model/option_choice.h"

namespace kestrel {

// Other for a text that is neither answer.
enum class YesNo { Yes, No, Other };

inline constexpr OptionText<YesNo> kYesNoTexts[] = {{"Yes", YesNo::Yes}, {"No", YesNo::No}};

// The answer that `option` gives, compared without regard to case.
inline YesNo ChooseYesNo(const EQL_VarParamProp& option) { return Choose(option, kYesNoTexts, YesNo::Other); }

// EQL_ONOFF (the flowsheet's "DISTRIBUTION" among them); Other for a text that is neither.
enum class OnOff { On, Off, Other };

inline constexpr OptionText<OnOff> kOnOffTexts[] = {{"On", OnOff::On}, {"Off", OnOff::Off}};

inline OnOff ChooseOnOff(const EQL_VarParamProp& option) { return Choose(option, kOnOffTexts, OnOff::Other); }

}  // namespace kestrel
