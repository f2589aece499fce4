#include "models/coolant/zvenna_tcool1.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/common/cooling.h"

using namespace kestrel::expr;

namespace {

// "CTYPE", read once: the coolant temperature of the whole reactor ("TCool-Spec") or of each point
// ("TCool-Prof"); any other type writes no equation.
kestrel::Cooling CoolingOf(EQL_ZVENNA_TCOOL1& m) { return kestrel::ChooseCooling(m.CTYPE); }

// "NPTS", the number of cells: none (point 0 alone) or more, the points 0 to NPTS within a set of the host.
int CellCount(const EQL_ZVENNA_TCOOL1& m) { return kestrel::CountWithin(m.NPTS, 0, 1, "the number of cells"); }

}  // namespace

int EQL_ZVENNA_TCOOL1::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    assign(NRANGE, kestrel::Range(0, CellCount(*this)), 3);
    // The bounds take the limits as they stand when the statements run.
    for (auto i : Each(NRANGE)) assign(T_PROCESS(i).UPPER(), (*T_MAX).Real(), 4);
    for (auto i : Each(NRANGE)) assign(T_PROCESS(i).LOWER(), (*T_MIN).Real(), 5);
    // The single coolant temperature is fixed whatever "CTYPE" says; the profile, "U" and the
    // process temperatures are the holder's or the user's to specify.
    assign(T_COOL.SPEC(), EQL_SpecType_Fixed, 6);
    kestrel::TemperatureRange(assign, *this, T_COOL, {.upper = 7, .lower = 8});
    for (auto i : Each(NRANGE)) assign(T_COOL_(i).UPPER(), (*T_MAX).Real(), 9);
    for (auto i : Each(NRANGE)) assign(T_COOL_(i).LOWER(), (*T_MIN).Real(), 10);
    return status;
}

void EQL_ZVENNA_TCOOL1::Equations(Walk& w) {
    // The equations stand at the points of "NRANGE", which a user may have given: each one of the
    // reactor's, 0 to "NPTS".
    kestrel::ElementsWithin(NRANGE, 0, CellCount(*this), "a point of the reactor, 0 to NPTS");
    w.Group(1);
    switch (CoolingOf(*this)) {
        case kestrel::Cooling::TCoolSpec:
            for (auto i : Each(NRANGE)) w.Equation("EQL_Eqn1", Q_FLUX(i), U * (T_PROCESS(i) - T_COOL));
            break;
        case kestrel::Cooling::TCoolProf:
            for (auto i : Each(NRANGE)) w.Equation("EQL_Eqn2", Q_FLUX(i), U * (T_PROCESS(i) - T_COOL_(i)));
            break;
        case kestrel::Cooling::Adiabatic:
        case kestrel::Cooling::ConstantTemperature:
        case kestrel::Cooling::ConstantDuty:
        case kestrel::Cooling::TSpec:
        case kestrel::Cooling::CoCool:
        case kestrel::Cooling::CounterCool:
        case kestrel::Cooling::Other: break;
    }
}

KESTREL_GENERATED_DEFINITIONS(EQL_ZVENNA_TCOOL1, EQL_GENERICMODEL, "Model ZVENNA_TCOOL1\tV8.0")
KESTREL_EXPORT_TYPE(ZVENNA_TCOOL1, EQL_ZVENNA_TCOOL1)
KESTREL_HOLDERS(EQL_ZVENNA_TCOOL1)
