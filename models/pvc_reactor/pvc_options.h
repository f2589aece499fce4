// The options of the suspension PVC reactor, read once into enumerations, flags and the initiators'
// types: its assignments' last statements and its walk (pvc_walk.h) branch on this reading. An option
// tested against one text of an open list ("Custom" among the sizes of "REACTORSIZESET") is read
// through Holds, here alone. "REACTORSIZE" is read through ReactorSize, which refuses a size the
// standard-size table lacks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/expr/sets.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/common/yes_no.h"
#include "models/pvc_reactor/pvc.h"

namespace kestrel::pvc {

// "HEATTRANSFERMODEL": the heat-transfer model.
enum class HeatTransfer { CalcFmin, CalcU, ConstantT, DutyOnly, Other };
inline constexpr OptionText<HeatTransfer> kHeatTransferTexts[] = {{"Calc Fmin", HeatTransfer::CalcFmin},
                                                                  {"Calc U", HeatTransfer::CalcU},
                                                                  {"Constant T", HeatTransfer::ConstantT},
                                                                  {"Duty Only", HeatTransfer::DutyOnly}};

// "CHARGESPEC": the charge given as holdups or as a composition.
enum class Charge { Composition, Holdups, Other };
inline constexpr OptionText<Charge> kChargeTexts[] = {{"Composition", Charge::Composition}, {"Holdups", Charge::Holdups}};

// "INITIATORPARTITION": the initiators' partitioning.
enum class InitiatorPartition { Correlation, Fixed, Other };
inline constexpr OptionText<InitiatorPartition> kInitiatorPartitionTexts[] = {{"Correlation", InitiatorPartition::Correlation},
                                                                              {"Fixed", InitiatorPartition::Fixed}};

// "POLMETHOD": the polymer kinetics by procedure or by open equations.
enum class KineticsMethod { Procedure, Equation, Other };
inline constexpr OptionText<KineticsMethod> kKineticsMethodTexts[] = {{"Procedure", KineticsMethod::Procedure},
                                                                      {"Equation", KineticsMethod::Equation}};

// Whether `option` holds `text` ("Custom", "Fixed", "Dynamic"), compared without regard to case: an
// option the reactor tests against one text alone.
inline bool Holds(const EQL_VarParamProp& option, const char* text) { return ZQValue::CompareCI(option.String(), text) == 0; }

// The size "REACTORSIZE" names, by which the standard-size arrays are indexed: an element of
// "REACTORSIZESET" ("Custom" among them); a value the set lacks is refused, naming the option.
inline const char* ReactorSize(EQL_PVC& m) {
    const char* size = m.REACTORSIZE.String();
    if (!In(size, m.REACTORSIZESET.Contents()))
        eqx::Raise({"'", m.REACTORSIZE.Path(), "' is \"", size, "\", which is not in '", m.REACTORSIZESET.Path(),
                    "': the standard-size arrays have no such element"});
    return size;
}

// The points of the distribution grid: the flowsheet's "NPOINTS" while its "DISTRIBUTION" is "On",
// none otherwise. A count out of its range is refused, naming it, whether or not the grid is in force.
inline int GridPointCount(EQL_PVC& m) {
    const int count = CountWithin(*m.NPOINTS, "the number of points of the distribution grid");
    return ChooseOnOff(*m.DISTRIBUTION) == OnOff::On ? count : 0;
}

// "NSIDERXNS", the number of side reactions; a count out of its range is refused, naming it.
inline int SideReactionCount(EQL_PVC& m) { return CountWithin(m.NSIDERXNS, "the number of side reactions"); }

struct PvcOptions {
    bool correlationProperties;  // "PROPMETHOD" is "Correlation"
    bool customVessel;           // "REACTORSIZE" is "Custom"
    bool levelFromGeometry;      // "LEVEL_CALC" is "Yes"
    bool fixedChi;               // "FLORYCHI" is "Fixed"
    bool partitionChi;           // "FLORYCHI" is "Partition"
    bool fixedCriticalFraction;  // "PHICRIT" is "Fixed"
    bool initialising;           // "INIT_MODE" is "Yes"
    Charge charge;
    InitiatorPartition partition;
    bool calculatedAlpha;  // "ALPHA" is "calculated"
    bool ventValve;        // "VENT_VALVE" is "Yes"
    bool reverseVent;      // "REVERSE_VENT" is "Yes"
    HeatTransfer heatTransfer;
    bool customImpeller;   // "IMPELLERTYPE" is "Custom"
    const char* impeller;  // the text of "IMPELLERTYPE": the key of the impeller tables
    bool baffles;          // "BAFFLES" is "Yes"
    bool dynamicJacket;    // "JACKETMODEL" is "Dynamic"
    KineticsMethod kinetics;
    bool distribution;        // the flowsheet's "DISTRIBUTION" is "On"
    bool gpc;                 // the flowsheet's "GPC" is "On"
    const char* reactorSize;  // "REACTORSIZE", an element of "REACTORSIZESET"
    // "INITYPE" of each initiator of "INISET": "Custom" (its data are the user's) or the database
    // initiator whose data it takes.
    struct Initiator {
        std::string name;
        std::string type;
        bool custom;
    };
    std::vector<Initiator> initiators;

    // Whether the initiator `i` of "INISET" is of the type "Custom".
    bool CustomInitiator(const char* i) const { return InitiatorOf(i).custom; }
    // The database initiator whose data the initiator `i` of "INISET" takes.
    const char* InitiatorType(const char* i) const { return InitiatorOf(i).type.c_str(); }
    const Initiator& InitiatorOf(const char* i) const {
        for (const Initiator& initiator : initiators)
            if (initiator.name == i) return initiator;
        eqx::Raise({"the initiator \"", i, "\" is not in 'INISET' as the reactor's options were read"});
    }

    static PvcOptions Of(EQL_PVC& m) {
        std::vector<Initiator> initiators;
        for (const char* i : expr::Each(m.INISET))
            initiators.push_back({.name = i, .type = m.INITYPE(i).String(), .custom = Holds(m.INITYPE(i), "Custom")});
        return {.correlationProperties = Holds(m.PROPMETHOD, "Correlation"),
                .customVessel = Holds(m.REACTORSIZE, "Custom"),
                .levelFromGeometry = ChooseYesNo(m.LEVEL_CALC) == YesNo::Yes,
                .fixedChi = Holds(m.FLORYCHI, "Fixed"),
                .partitionChi = Holds(m.FLORYCHI, "Partition"),
                .fixedCriticalFraction = Holds(m.PHICRIT, "Fixed"),
                .initialising = ChooseYesNo(m.INIT_MODE) == YesNo::Yes,
                .charge = Choose(m.CHARGESPEC, kChargeTexts, Charge::Other),
                .partition = Choose(m.INITIATORPARTITION, kInitiatorPartitionTexts, InitiatorPartition::Other),
                .calculatedAlpha = Holds(m.ALPHA, "calculated"),
                .ventValve = ChooseYesNo(m.VENT_VALVE) == YesNo::Yes,
                .reverseVent = ChooseYesNo(m.REVERSE_VENT) == YesNo::Yes,
                .heatTransfer = Choose(m.HEATTRANSFERMODEL, kHeatTransferTexts, HeatTransfer::Other),
                .customImpeller = Holds(m.IMPELLERTYPE, "Custom"),
                .impeller = m.IMPELLERTYPE.String(),
                .baffles = ChooseYesNo(m.BAFFLES) == YesNo::Yes,
                .dynamicJacket = Holds(m.JACKETMODEL, "Dynamic"),
                .kinetics = Choose(m.POLMETHOD, kKineticsMethodTexts, KineticsMethod::Other),
                .distribution = ChooseOnOff(*m.DISTRIBUTION) == OnOff::On,
                .gpc = ChooseOnOff(*m.GPC) == OnOff::On,
                .reactorSize = ReactorSize(m),
                .initiators = std::move(initiators)};
    }
};

}  // namespace kestrel::pvc
