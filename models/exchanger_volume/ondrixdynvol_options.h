// The options of the exchanger dynamic volume that decide which of its statements exist, read as
// they stand when read (every text compared without regard to case).
#pragma once

#include "frame/model/option_choice.h"
#include "models/common/outlet_availability.h"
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
    switch (ChoosePhases(m.VALIDPHASES)) {
        case Phases::SolidOnly: return SubModel::Solid;
        case Phases::VaporOnly: return SubModel::Vapor;
        case Phases::LiquidOnly: return apparentOrTrue(SubModel::Liquid, SubModel::TrueLiquid);
        case Phases::LiquidFreeWater: return SubModel::LiquidWater;
        case Phases::VaporLiquid: return apparentOrTrue(SubModel::Flash2, SubModel::TrueFlash2);
        case Phases::VaporLiquidFreeWater: return SubModel::Flash2Water;
        case Phases::VaporLiquidLiquid: return SubModel::Flash3;
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
    return SubModel::None;
}

// What decides which of the volume's equations exist, read once when the walk starts and handed to
// both halves of the walk.
struct VolumeOptions {
    SubModel subModel;                 // the property sub-model the ties reach
    Phases phases;                     // "VALIDPHASES"
    YesNo trueComponents;              // "TRUECOMPS"
    bool vesselHeat;                   // "EQHEATCAP" anything but "No": the vessel's heat joins the internal energy
    bool decant;                       // "DECANT": the second liquid leaves by the water draw
    common::DecantedProduct decanted;  // what leaves by the product then: the phases decide
    bool reverseFlow;                  // the flowsheet's "GLOBALRFLOW", then "PDRIVEN": flows of either sign
    bool polymer;                      // "POLYMERPROP"
    bool catalyst;                     // "CATALYSTPROP"
    bool distribution;                 // the flowsheet's "DISTRIBUTION" is "On"
    bool solids;                       // "SOLIDSPRESENT" is "Yes"
    bool nc, ci;                       // "NCSOLID", "CISOLID" hold a substream
    bool ncSizes, ciSizes;             // "PSDNC", "PSDCI" are 1: the substream carries a size distribution

    // The component balances on true components: "TRUECOMPS" "Yes" where the phases have an
    // electrolyte property sub-model ("Liquid-Only", "Vapor-Liquid").
    bool TrueComponentBalances() const {
        return trueComponents == YesNo::Yes && (phases == Phases::LiquidOnly || phases == Phases::VaporLiquid);
    }

    template <class Volume>
    static VolumeOptions Of(Volume& m) {
        return {.subModel = SelectedSubModel(m),
                .phases = ChoosePhases(m.VALIDPHASES),
                .trueComponents = ChooseYesNo(m.TRUECOMPS),
                .vesselHeat = ChooseYesNo(m.EQHEATCAP) != YesNo::No,
                .decant = m.DECANT.Logical(),
                .decanted = common::DecantedProductOf(ChoosePhases(m.VALIDPHASES)),
                .reverseFlow = (*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical(),
                .polymer = m.POLYMERPROP.Logical(),
                .catalyst = m.CATALYSTPROP.Logical(),
                .distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On,
                .solids = ChooseYesNo(m.SOLIDSPRESENT) == YesNo::Yes,
                .nc = Size(m.NCSOLID.Contents()) > 0,
                .ci = Size(m.CISOLID.Contents()) > 0,
                .ncSizes = m.PSDNC.Integer() == 1,
                .ciSizes = m.PSDCI.Integer() == 1};
    }
};

}  // namespace kestrel::exchanger_volume
