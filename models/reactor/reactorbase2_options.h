// The options of the tank reactor with solids that decide which of its statements exist, read once
// as they stand (every text compared without regard to case).
#pragma once

#include "frame/model/option_choice.h"
#include "models/common/yes_no.h"
#include "models/reactor/parts/tank_reactor.h"

namespace kestrel::reactor {

// "VALIDPHASES" of this reactor, which may also hold solids only; Other for a text that names none.
enum class TankPhases { SolidOnly, VaporOnly, LiquidOnly, LiquidFreeWater, VaporLiquid, VaporLiquidLiquid, VaporLiquidFreeWater, Other };
inline constexpr OptionText<TankPhases> kTankPhases[] = {{"Solid-Only", TankPhases::SolidOnly},
                                                         {"Vapor-Only", TankPhases::VaporOnly},
                                                         {"Liquid-Only", TankPhases::LiquidOnly},
                                                         {"Liquid-FreeWater", TankPhases::LiquidFreeWater},
                                                         {"Vapor-Liquid", TankPhases::VaporLiquid},
                                                         {"Vapor-Liquid-Liquid", TankPhases::VaporLiquidLiquid},
                                                         {"Vapor-Liquid-FreeWater", TankPhases::VaporLiquidFreeWater}};

// The phases, the true-component answer, the idealisation and the number of feeds ("NS").
struct TankOptions {
    TankPhases phases;
    YesNo trueComponents;
    Idealisation idealisation;
    int feeds;

    template <class Reactor>
    static TankOptions Of(Reactor& r) {
        return {.phases = Choose(r.VALIDPHASES, kTankPhases, TankPhases::Other),
                .trueComponents = ChooseYesNo(r.TRUECOMPS),
                .idealisation = Choose(r.RTYPE, kIdealisations, Idealisation::Other),
                .feeds = r.NS.Integer()};
    }
};

}  // namespace kestrel::reactor
