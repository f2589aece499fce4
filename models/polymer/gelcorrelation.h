// The two option types that name the correlation of a diffusion-limited (gel-effect) reaction
// category of the free-radical structures: EQL_GELCORRELATION ("GELCORR" of frglobal.h) and
// EQL_CORRTYPES ("GELCORRELATION" and "GELCORR" of frglobal2.h). Both list the same three
// correlations, "Correlation 2" by default, read into one enumeration.
#pragma once

#include "frame/instances/instances.h"
#include "frame/model/option_type.h"

namespace kestrel::polymer {

enum class GelCorrelation { First, Second, User, Other };

inline constexpr OptionText<GelCorrelation> kGelCorrelationTexts[] = {
    {"Correlation 1", GelCorrelation::First}, {"Correlation 2", GelCorrelation::Second}, {"User Correlation", GelCorrelation::User}};

}  // namespace kestrel::polymer

KESTREL_OPTION_TYPE_TEXTS_OF(EQL_GELCORRELATION, "Correlation 2", kestrel::polymer::kGelCorrelationTexts);

KESTREL_OPTION_TYPE_TEXTS_OF(EQL_CORRTYPES, "Correlation 2", kestrel::polymer::kGelCorrelationTexts);

KESTREL_DECLARE_HOLDERS(EQL_GELCORRELATION)
KESTREL_DECLARE_HOLDERS(EQL_CORRTYPES)
KESTREL_DECLARE_ARRAY(S, EQL_GELCORRELATION)
KESTREL_DECLARE_ARRAY(S, EQL_CORRTYPES)
KESTREL_DECLARE_ARRAY(I, EQL_CORRTYPES)
