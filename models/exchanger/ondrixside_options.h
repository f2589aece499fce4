// What the exchanger side reads of its options, the same way in its assignments and its equations:
// which property model serves its phases (one kind per pair of inlet and outlet arrays), how the
// pressure drop is had, and whether the inlet model exists.
#pragma once

#include "frame/frame.h"
#include "frame/helpers/helpers.h"
#include "frame/model/option_choice.h"
#include "models/common/outlet_availability.h"
#include "models/common/phases.h"
#include "models/common/pressure_option.h"
#include "models/common/yes_no.h"

namespace kestrel::exchanger {

// The kinds of property model, one per pair of arrays; None where the options choose none (a phase
// set the side does not serve, or a "TRUECOMPS" that is neither answer).
enum class PropertyModel {
    Solid,              // "PSOL_IN", "PSOL"
    Vapour,             // "PVAP_IN", "PVAP"
    Liquid,             // "PLIQ_IN", "PLIQ"
    ElectrolyteLiquid,  // "PELIQ_IN", "PELIQ"
    FreeWaterLiquid,    // "PLIQW_IN", "PLIQW"
    Flash,              // "PFLASH2_IN", "PFLASH2"
    ElectrolyteFlash,   // "PEFLASH2_IN", "PEFLASH2"
    FreeWaterFlash,     // "PFLASH2W_IN", "PFLASH2W"
    ThreePhaseFlash,    // "PFLASH3_IN", "PFLASH3"
    None
};

// The property model of the phase set `phases` ("VALIDPHASES"); on one liquid, or a vapour and a
// liquid, `trueComponents` ("TRUECOMPS") chooses between the apparent and the electrolyte kind.
inline PropertyModel PropertyModelOf(Phases phases, YesNo trueComponents) {
    auto apparentOrTrue = [&](PropertyModel apparent, PropertyModel electrolyte) {
        switch (trueComponents) {
            case YesNo::No: return apparent;
            case YesNo::Yes: return electrolyte;
            case YesNo::Other: return PropertyModel::None;
        }
        return PropertyModel::None;
    };
    switch (phases) {
        case Phases::SolidOnly: return PropertyModel::Solid;
        case Phases::VaporOnly: return PropertyModel::Vapour;
        case Phases::LiquidOnly: return apparentOrTrue(PropertyModel::Liquid, PropertyModel::ElectrolyteLiquid);
        case Phases::LiquidFreeWater: return PropertyModel::FreeWaterLiquid;
        case Phases::VaporLiquid: return apparentOrTrue(PropertyModel::Flash, PropertyModel::ElectrolyteFlash);
        case Phases::VaporLiquidFreeWater: return PropertyModel::FreeWaterFlash;
        case Phases::VaporLiquidLiquid: return PropertyModel::ThreePhaseFlash;
        case Phases::LiquidLiquid:
        case Phases::Other: return PropertyModel::None;
    }
    return PropertyModel::None;
}

// "PRESOPT": the pressure change specified ("PDROPR") or calculated from the coefficient "C0".
using PressureDrop = PressureOption;

// The options of a side as they stand. "FEEDFLASH" belongs to the enclosing model and is read only
// where a decision reaches it.
struct SideOptions {
    Phases phases;                     // "VALIDPHASES"
    YesNo trueComponents;              // "TRUECOMPS"
    PropertyModel model;               // the kind of both property models
    common::DecantedProduct decanted;  // what leaves by the product when "DECANT" draws the free water
    PressureDrop pressureDrop;
    bool reverseFlow;                    // the flowsheet supports reverse flow and the side is pressure driven
    EQL_External<EQL_YESNO>* feedFlash;  // "FEEDFLASH", bound or not
    int blockVersion;                    // the leading integer of "BLOCKVERSION" ("13.2" gives 13)

    template <class Side>
    static SideOptions Of(Side& m) {
        const Phases phases = ChoosePhases(m.VALIDPHASES);
        const YesNo trueComponents = ChooseYesNo(m.TRUECOMPS);
        return {.phases = phases,
                .trueComponents = trueComponents,
                .model = PropertyModelOf(phases, trueComponents),
                .decanted = common::DecantedProductOf(phases),
                .pressureDrop = ChoosePressureOption(m.PRESOPT),
                .reverseFlow = (*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical(),
                .feedFlash = &m.FEEDFLASH,
                .blockVersion = IntegerOf(m.BLOCKVERSION.String())};
    }

    bool Calculated() const { return pressureDrop == PressureDrop::Calculated; }
    bool FeedFlashed() const { return ChooseYesNo(**feedFlash) == YesNo::Yes; }
    bool FeedNotFlashed() const { return ChooseYesNo(**feedFlash) == YesNo::No; }
    // The inlet model exists for a calculated pressure drop, and then when the side runs pressure
    // driven with reverse flow, when the feed is flashed, or for a side of a version below 20.
    bool InletModelRule() const { return Calculated() && (reverseFlow || FeedFlashed() || blockVersion < 20); }

    // The number of elements of the outlet and of the inlet model of `kind`: 1 or 0.
    int Outlet(PropertyModel kind) const { return model == kind ? 1 : 0; }
    int Inlet(PropertyModel kind) const { return model == kind && InletModelRule() ? 1 : 0; }

    // The inlet models give the relations of the inlet's phases (its liquids' mixing, and the polymer
    // switch of a one-phase inlet model): a calculated drop with reverse flow in a pressure-driven
    // side, or with a flashed feed. The versions play no part.
    bool InletRelations() const { return Calculated() && (reverseFlow || FeedFlashed()); }
    // Whether the polymer switch reaches the inlet model of a one-phase side (`onePhase`: vapour,
    // liquid, or liquid with free water) or of a flash (whenever the drop is calculated).
    bool PolymerInlet(bool onePhase) const { return onePhase ? InletRelations() : Calculated(); }
};

}  // namespace kestrel::exchanger
