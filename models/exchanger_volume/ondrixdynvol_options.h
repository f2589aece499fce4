// The options of the exchanger dynamic volume that decide which of its statements exist, read as
// they stand when read (every text compared without regard to case).
#pragma once

#include "frame/model/option_choice.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

namespace kestrel::exchanger_volume {

// The one property sub-model the phases and the true-component answer select; None when they
// select none (a phase set that names none of the nine, or a true-component answer that is neither
// "Yes" nor "No" where the phases need one).
enum class SubModel { Solid, Vapor, Liquid, TrueLiquid, LiquidWater, Flash2, TrueFlash2, Flash2Water, Flash3, None };

template <class Volume>
SubModel SelectedSubModel(Volume& m) {
    const YesNo trueComponents = ChooseYesNo(m.TRUECOMPS);
    const auto apparentOrTrue = [&](SubModel apparent, SubModel withTrue) {
        switch (trueComponents) {
            case YesNo::No: return apparent;
            case YesNo::Yes: return withTrue;
            case YesNo::Other: break;
        }
        return SubModel::None;
    };
    switch (Choose(m.VALIDPHASES, kHoldupPhaseTexts, HoldupPhases::Other)) {
        case HoldupPhases::SolidOnly: return SubModel::Solid;
        case HoldupPhases::VaporOnly: return SubModel::Vapor;
        case HoldupPhases::LiquidOnly: return apparentOrTrue(SubModel::Liquid, SubModel::TrueLiquid);
        case HoldupPhases::LiquidFreeWater: return SubModel::LiquidWater;
        case HoldupPhases::VaporLiquid: return apparentOrTrue(SubModel::Flash2, SubModel::TrueFlash2);
        case HoldupPhases::VaporLiquidFreeWater: return SubModel::Flash2Water;
        case HoldupPhases::VaporLiquidLiquid: return SubModel::Flash3;
        case HoldupPhases::Other: break;
    }
    return SubModel::None;
}

// What the ties, balances and holdup relations of the volume's walk read of its options, read once
// when the walk starts.
struct HoldupOptions {
    SubModel subModel;     // the property sub-model the ties reach
    HoldupPhases phases;   // "VALIDPHASES"
    YesNo trueComponents;  // "TRUECOMPS"
    bool vesselHeat;       // "EQHEATCAP" anything but "No": the vessel's heat joins the internal energy
    bool decant;           // "DECANT": the second liquid leaves by the water draw
    bool reverseFlow;      // "GLOBALRFLOW" and then "PDRIVEN": flows of either sign
    // The component balances on true components: "TRUECOMPS" "Yes" where the phases have an
    // electrolyte property sub-model ("Liquid-Only", "Vapor-Liquid").
    bool TrueComponentBalances() const {
        return trueComponents == YesNo::Yes && (phases == HoldupPhases::LiquidOnly || phases == HoldupPhases::VaporLiquid);
    }

    template <class Volume>
    static HoldupOptions Of(Volume& m) {
        return {.subModel = SelectedSubModel(m),
                .phases = Choose(m.VALIDPHASES, kHoldupPhaseTexts, HoldupPhases::Other),
                .trueComponents = ChooseYesNo(m.TRUECOMPS),
                .vesselHeat = ChooseYesNo(m.EQHEATCAP) != YesNo::No,
                .decant = m.DECANT.Logical(),
                .reverseFlow = (*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical()};
    }
};

}  // namespace kestrel::exchanger_volume
