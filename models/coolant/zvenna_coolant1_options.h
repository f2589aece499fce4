// The distributed coolant's options, read as they stand, for its assignments and its equations alike.
#pragma once

#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/common/cooling.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"
#include "models/coolant/zvenna_coolant1.h"

namespace kestrel::coolant {

// "TEMPDIFFMODEL".
enum class DrivingForce { Point, LogMean, ApproximateLogMean, Other };
inline constexpr OptionText<DrivingForce> kDrivingForceTexts[] = {
    {"Point", DrivingForce::Point}, {"LMTD", DrivingForce::LogMean}, {"Approximate-LMTD", DrivingForce::ApproximateLogMean}};

// "PRESOPT": the profile from the total drop, or left to the user's specifications ("User").
enum class PressureProfile { User, Other };
inline constexpr OptionText<PressureProfile> kPressureProfileTexts[] = {{"User", PressureProfile::User}};

// "CTYPE" as the coolant reads it: with the process stream ("Co-Cool"), against it ("Counter-Cool"),
// or neither (every other cooling type, which the coolant's profiles do not serve).
enum class Direction { Co, Counter, Neither };
inline Direction DirectionOf(Cooling cooling) {
    switch (cooling) {
        case Cooling::CoCool: return Direction::Co;
        case Cooling::CounterCool: return Direction::Counter;
        case Cooling::Adiabatic:
        case Cooling::ConstantTemperature:
        case Cooling::ConstantDuty:
        case Cooling::TSpec:
        case Cooling::TCoolSpec:
        case Cooling::TCoolProf:
        case Cooling::Other: return Direction::Neither;
    }
    return Direction::Neither;
}

struct Coolant1Options {
    Direction direction;  // "CTYPE"
    DrivingForce drivingForce;
    PressureProfile pressure;
    YesNo userFlux;   // "USERQ_FLUX": the routine unless "No"
    Phases phases;    // "CVALIDPHASES"
    YesNo trueComps;  // "TRUECOMPS"

    static Coolant1Options Of(EQL_ZVENNA_COOLANT1& m) {
        return {.direction = DirectionOf(ChooseCooling(m.CTYPE)),
                .drivingForce = Choose(m.TEMPDIFFMODEL, kDrivingForceTexts, DrivingForce::Other),
                .pressure = Choose(m.PRESOPT, kPressureProfileTexts, PressureProfile::Other),
                .userFlux = ChooseYesNo(m.USERQ_FLUX),
                .phases = ChoosePhases(m.CVALIDPHASES),
                .trueComps = ChooseYesNo(m.TRUECOMPS)};
    }
    bool UserRoutine() const { return userFlux != YesNo::No; }
    // The composition is the same along the tube: not on true components, or a phase state the
    // electrolyte flash does not serve.
    bool UniformComposition() const { return trueComps == YesNo::No || phases == Phases::VaporLiquidLiquid || phases == Phases::VaporOnly; }
    // The profiles "FC" and "FH" exist: true components of a liquid or vapour-liquid coolant.
    bool FlowProfiles() const { return trueComps == YesNo::Yes && (phases == Phases::LiquidOnly || phases == Phases::VaporLiquid); }
};

// The sizes of the user routine's vectors as they stand: "NUVAR" user variables per node, "NREALQ"
// real and "NINTQ" integer constants, and the lengths "NIWORKQ" and "NRWORKQ" of the work vectors the
// routine is told of, each none (0) or more; a negative one is a host error naming it, as is one of
// the first three (each makes a set) above the most elements a set of the host holds.
struct UserVectors {
    int variables;
    int reals;
    int integers;
    int integerWork;
    int realWork;

    static UserVectors Of(const EQL_ZVENNA_COOLANT1& m) {
        return {
            .variables = CountWithin(m.NUVAR, "the number of user variables at each node, 0 for none"),
            .reals = CountWithin(m.NREALQ, "the number of real user constants, 0 for none"),
            .integers = CountWithin(m.NINTQ, "the number of integer user constants, 0 for none"),
            .integerWork = IntegerWithin(m.NIWORKQ, 0, kNoUpperBound, "the length of the user routine's integer work vector, 0 or more"),
            .realWork = IntegerWithin(m.NRWORKQ, 0, kNoUpperBound, "the length of the user routine's real work vector, 0 or more")};
    }
};

}  // namespace kestrel::coolant
