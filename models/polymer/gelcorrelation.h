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

class KESTREL_API EQL_GELCORRELATION : public kestrel::OptionType<EQL_GELCORRELATION, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Correlation 2";
    static constexpr const auto& kTexts = kestrel::polymer::kGelCorrelationTexts;
    explicit EQL_GELCORRELATION(bool init = true);
    ~EQL_GELCORRELATION() override;
};

class KESTREL_API EQL_CORRTYPES : public kestrel::OptionType<EQL_CORRTYPES, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Correlation 2";
    static constexpr const auto& kTexts = kestrel::polymer::kGelCorrelationTexts;
    explicit EQL_CORRTYPES(bool init = true);
    ~EQL_CORRTYPES() override;
};

KESTREL_DECLARE_HOLDERS(EQL_GELCORRELATION)
KESTREL_DECLARE_HOLDERS(EQL_CORRTYPES)
KESTREL_DECLARE_ARRAY(S, EQL_GELCORRELATION)
KESTREL_DECLARE_ARRAY(S, EQL_CORRTYPES)
KESTREL_DECLARE_ARRAY(I, EQL_CORRTYPES)
