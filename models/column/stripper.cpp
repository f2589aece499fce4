// The side stripper: its assignment pass (the globals' defaults 1 to 7, the internal index sets 8 to
// 12, initialised from the values held on entry and again after the statements, the parameters and
// the options handed to the stages 13 to 31, the connections 32 to 49, the reboiler's heating
// medium and the bottom position's liquid head 50 to 72), its equations (the connections, then its
// own 29) and its generated members.
//
// The column's connections are described once, in Connections, which the assignment pass walks as
// connection statements and both equation passes walk as connection equations. The stripper's
// heating-medium values handed to the reboiler are described once, in HandedToReboiler, which frees
// the reboiler's specifications in the assignments and equates the pairs in the equations.
#include "models/column/stripper.h"

#include <string>

#include "frame/model/assignment_helpers.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;

namespace {

using Stripper = EQL_STRIPPER;
using ConnectionArray = EQL_ARRAY_I<EQL_CONNECTION, EQL_CONNECTION>;

// The bottom position: a stage when "REBOILERTYPE" is "None" (compared without regard to case), a
// reboiler for any other text.
enum class Bottom { Stage, Reboiler };
constexpr kestrel::OptionText<Bottom> kBottoms[] = {{"None", Bottom::Stage}};

// Whether the bottom position is a reboiler, as "REBOILERTYPE" stands when asked: the one reading of
// the option, for the assignments and the equations alike.
bool HasReboiler(Stripper& s) { return kestrel::Choose(s.REBOILERTYPE, kBottoms, Bottom::Reboiler) == Bottom::Reboiler; }
int Reboilers(Stripper& s) { return HasReboiler(s) ? 1 : 0; }

// The number of positions, reboiler included. Below two there is no bottom position with a stage
// above it to join: a host error naming the parameter, before anything is addressed.
constexpr const char* kStripperPositions = "a side stripper needs at least 2 positions (NSTAGE), the bottom one and a stage above it";
int Positions(Stripper& s) { return kestrel::CountWithin(s.NSTAGE, 2, kStripperPositions); }

// The stages the overhead and the liquid return to ("OVHDRETURNSTAGE", "LIQRETURNSTAGE"): numbers
// of the column the stripper serves, which that column reads and this model does not, 0 while none is
// named; a number below 0 is refused all the same.
void RequireReturnStages(const Stripper& s) {
    for (const EQL_INTEGERPARAMETER* stage : {&s.OVHDRETURNSTAGE, &s.LIQRETURNSTAGE})
        kestrel::IntegerWithin(*stage, 0, kestrel::kNoUpperBound, "a return stage, numbered from 1 at the top, 0 for none");
}

// The middle stages: "STAGES" less {1, 2, NSTAGE}, 3 to NSTAGE-1 with or without a reboiler.
ZQValue MiddleStages(Stripper& s, int n) {
    ZQValue ends = EQL_IntSetValue("1\":2\"");
    ends += n;
    ZQValue middle = s.STAGES.Contents();
    middle -= ends;
    return middle;
}

// The connection object of middle stage i: the element of `array` when its index set, as last
// initialised, holds i, else the host's empty container. The first initialisation of a pass reads
// "STAGES" and "NSTAGE" before this model's statements, so a column's middle connections get their
// elements only with the second one; the host reads nothing of the object.
EQL_Container& MiddleConnection(ConnectionArray& array, EQL_INTEGERSET& set, int i) {
    if (In(i, set.Contents())) return array(i);
    return *_eqxexpEmptyContainer;
}

// One connection of the column: its assignment statement, its equation group offset and the name
// its equations take.
struct Joint {
    int statement;
    int group;
    const char* name;
};

// The column's connections in order, each handed to join(row, connection object, from, to) when its
// condition holds as the values stand now.
template <class F>
void Connections(Stripper& s, F&& join) {
    const int n = Positions(s);
    const bool reboiler = HasReboiler(s);
    EQL_Container& none = *_eqxexpEmptyContainer;
    EQL_STAGEZUK& top = s.STAGE(1);
    for (const char* f : Each(s.IN_SF)) join(Joint{.statement = 32, .group = 1, .name = "fon0"}, s.FON(f), s.IN_SF(f), top.FON);
    if (!reboiler) join(Joint{.statement = 33, .group = 2, .name = "steam0"}, none, s.IN_STEAM, s.STAGE(n).FON);
    if (s.OUT_OVERHEAD.ISCONNECTED.Logical()) join(Joint{.statement = 34, .group = 3, .name = "ovhd0"}, none, top.VAPDRAW, s.OUT_OVERHEAD);
    for (const char* q : Each(s.OUT_RELIEF))
        if (s.OUT_RELIEF(q).ISCONNECTED.Logical())
            join(Joint{.statement = 35, .group = 4, .name = "EQL_Connect1"}, s.IS0(q), top.RELIEF, s.OUT_RELIEF(q));
    // The bottoms and the heat streams: the bottom stage's, or the reboiler's.
    if (!reboiler)
        join(Joint{.statement = 36, .group = 5, .name = "EQL_Connect1"}, none, s.STAGE(n).LIQDRAW, s.OUT_B);
    else
        join(Joint{.statement = 37, .group = 5, .name = "bot0"}, none, s.REBOILER(1).OUT_B, s.OUT_B);
    if (s.IN_RHS.ISCONNECTED.Logical()) {
        if (!reboiler)
            join(Joint{.statement = 38, .group = 6, .name = "EQL_Connect1"}, none, s.IN_RHS, s.STAGE(n).IN_HS);
        else
            join(Joint{.statement = 39, .group = 6, .name = "hfr0"}, none, s.IN_RHS, s.REBOILER(1).IN_HS);
    }
    if (s.OUT_RHS.ISCONNECTED.Logical()) {
        if (!reboiler)
            join(Joint{.statement = 40, .group = 7, .name = "EQL_Connect1"}, none, s.STAGE(n).OUT_HS, s.OUT_RHS);
        else
            join(Joint{.statement = 41, .group = 7, .name = "hpr0"}, none, s.REBOILER(1).OUT_HS, s.OUT_RHS);
    }
    // Liquid down and vapour up: the top two stages, the middle ones, the bottom position.
    if (n > 2) {
        join(Joint{.statement = 42, .group = 8, .name = "EQL_Connect1"}, none, s.STAGE(2).OUT_VAP, top.IN_VAP);
        join(Joint{.statement = 43, .group = 8, .name = "EQL_Connect2"}, none, top.OUT_LIQ, s.STAGE(2).IN_LIQ);
    }
    for (int i : Integers(MiddleStages(s, n))) {
        join(Joint{.statement = 44, .group = 9, .name = "EQL_Connect2"}, MiddleConnection(s.IS6, s.EQL_IS6_SET1, i), s.STAGE(i - 1).OUT_LIQ,
             s.STAGE(i).IN_LIQ);
        join(Joint{.statement = 45, .group = 9, .name = "EQL_Connect3"}, MiddleConnection(s.IS7, s.EQL_IS7_SET1, i), s.STAGE(i).OUT_VAP,
             s.STAGE(i - 1).IN_VAP);
    }
    if (!reboiler) {
        join(Joint{.statement = 46, .group = 10, .name = "EQL_Connect1"}, none, s.STAGE(n - 1).OUT_LIQ, s.STAGE(n).IN_LIQ);
        join(Joint{.statement = 47, .group = 10, .name = "EQL_Connect2"}, none, s.STAGE(n).OUT_VAP, s.STAGE(n - 1).IN_VAP);
    } else {
        join(Joint{.statement = 48, .group = 10, .name = "EQL_Connect1"}, none, s.STAGE(n - 1).OUT_LIQ, s.REBOILER(1).IN_LIQ);
        join(Joint{.statement = 49, .group = 10, .name = "EQL_Connect2"}, none, s.REBOILER(1).OUT_VAP, s.STAGE(n - 1).IN_VAP);
    }
}

using kestrel::ChooseHeating;
using kestrel::HeatingOption;

// One value the stripper holds for its reboiler: the stripper's variable, the reboiler's, the
// equation that equates them and the statement that frees the reboiler's specification (0 where the
// reboiler's value is the one that drives: the outlet medium temperature).
struct Handed {
    EQL_REALVARIABLE& own;
    EQL_REALVARIABLE& reboiler;
    const char* equation;
    int statement;
};

// The values handed between the stripper and its reboiler for the reboiler's heating; none for a
// condensing medium (or any other text).
template <class F>
void HandedToReboiler(Stripper& s, EQL_REBOILERZUK& rb, F&& f) {
    switch (ChooseHeating(rb.HEATOPT)) {
        case HeatingOption::ConstantDuty: f(Handed{.own = s.QREBR, .reboiler = rb.QR, .equation = "EQL_Eqn2", .statement = 62}); break;
        case HeatingOption::ConstantTemperature:
            f(Handed{.own = s.TMEDREB, .reboiler = rb.TMED, .equation = "EQL_Eqn3", .statement = 63});
            break;
        case HeatingOption::LMTD:
            f(Handed{.own = s.TMED_INREB, .reboiler = rb.TMED_IN, .equation = "EQL_Eqn4", .statement = 64});
            f(Handed{.own = s.TMED_OUTREB, .reboiler = rb.TMED_OUT, .equation = "EQL_Eqn5", .statement = 0});
            f(Handed{.own = s.FL_MEDREB, .reboiler = rb.FL_MED, .equation = "EQL_Eqn6", .statement = 65});
            break;
        case HeatingOption::Dynamic:
            f(Handed{.own = s.TMED_INREB, .reboiler = rb.TMED_IN, .equation = "EQL_Eqn7", .statement = 66});
            f(Handed{.own = s.TMED_OUTREB, .reboiler = rb.TMED_OUT, .equation = "EQL_Eqn8", .statement = 0});
            f(Handed{.own = s.FL_MEDREB, .reboiler = rb.FL_MED, .equation = "EQL_Eqn9", .statement = 67});
            f(Handed{.own = s.MASS_MEDREB, .reboiler = rb.MASS_MED, .equation = "EQL_Eqn10", .statement = 68});
            break;
        case HeatingOption::Condensing:
        case HeatingOption::Adiabatic:
        case HeatingOption::Evaporating:
        case HeatingOption::Other: break;
    }
}

// ---- assignments ----

void InitialiseIndexSets(const Assignments& assign, Stripper& s, int pass) {
    // Before statement 14 "NSTAGE" may still hold the 0 of no value; a negative count is wrong already,
    // as is one above the most elements a set of the host holds.
    const int n = pass == 0 && s.NSTAGE.Integer() >= 0 ? kestrel::CountWithin(s.NSTAGE, kStripperPositions) : Positions(s);
    const ZQValue middle = MiddleStages(s, n);
    const struct {
        EQL_INTEGERSET& set;
        ZQValue value;
        int statement;
    } sets[] = {{s.EQL_REBOILER_SET1, EQL_IntSetValue(1, Reboilers(s)), 8},
                {s.EQL_STAGETEMP_SET1, EQL_IntSetValue(1, n), 9},
                {s.EQL_STAGEPRES_SET1, EQL_IntSetValue(1, n), 10},
                {s.EQL_IS6_SET1, middle, 11},
                {s.EQL_IS7_SET1, middle, 12}};
    for (const auto& k : sets) kestrel::InitialiseIndexSet(assign, s, k.set, k.value, k.statement, pass);
}

void ParametersAndStageOptions(const Assignments& assign, Stripper& s) {
    assign(s.PDRIVEN, (*s.GLOBALPDRIVEN).Logical(), 13);
    assign(s.NSTAGE, 3, 14);
    const int n = Positions(s);
    assign(s.LIQUIDHEADRB, (*s.GLOBALLIQHEAD).String(), 15);
    assign(s.FLOOD_CALC, "No", 16);
    assign(s.REBOILERTYPE, "None", 17);
    assign(s.STAGES, EQL_IntSetValue(1, n - Reboilers(s)), 18);
    assign(s.LIQRETURNSTAGE, 0, 21);
    RequireReturnStages(s);
    assign(s.BACKFLOW_C0.SPEC(), Fixed, 22);
    assign(s.BACKFLOW_C0.VALUE(), 0.01, 23);
    assign(s.BACKFLOW_DP.VALUE(), 0, 24);
    assign(s.STEAMSTRIPPER, "Yes", 25);
    assign(s.P_DROP, 0.0, 26);
    assign(s.P_DROP.SPEC(), Fixed, 27);
    assign(s.PRODPHASEB, "L", 28);
    for (int i : Each(s.STAGES)) assign(s.STAGE(i).FLOOD_CALC, s.FLOOD_CALC.String(), 29);
    for (int i : Each(s.STAGES)) assign(s.STAGE(i).PACK_FLOOD_CALC_METH, s.PACK_FLOOD_CALC_METH.String(), 30);
    for (int i : Each(s.STAGES)) assign(s.STAGE(i).TRAY_FLOOD_CALC_METH, s.TRAY_FLOOD_CALC_METH.String(), 31);
}

// The bounds of the profile temperatures, over 1..NSTAGE. They follow the second initialisation of
// the index sets: the first reads "NSTAGE" before statement 14 gives it a value, and would leave
// the positions this pass adds without bounds.
void ProfileBounds(const Assignments& assign, Stripper& s) {
    const double tMax = (*s.T_MAX).Real(), tMin = (*s.T_MIN).Real();
    const int n = s.NSTAGE.Integer();
    for (int i : Integers(EQL_IntSetValue(1, n))) assign(s.STAGETEMP(i).UPPER(), tMax, 19);
    for (int i : Integers(EQL_IntSetValue(1, n))) assign(s.STAGETEMP(i).LOWER(), tMin, 20);
}

void HeatingMediumAndLiquidHead(const Assignments& assign, Stripper& s) {
    assign(s.K_THERMO.SPEC(), Fixed, 50);
    assign(s.QREBR, 0.0, 51);
    assign(s.QREBR.SPEC(), Fixed, 52);
    assign(s.TMEDREB.SPEC(), Fixed, 53);
    kestrel::TemperatureRange(assign, s, s.TMEDREB, {.upper = 54, .lower = 55});
    assign(s.TMED_INREB.SPEC(), Fixed, 56);
    kestrel::TemperatureRange(assign, s, s.TMED_INREB, {.upper = 57, .lower = 58});
    assign(s.TMED_OUTREB.SPEC(), Free, 59);
    assign(s.FL_MEDREB.SPEC(), Fixed, 60);
    assign(s.MASS_MEDREB.SPEC(), Fixed, 61);
    // The stripper's fixed values drive the reboiler's (the equations equate them).
    if (HasReboiler(s))
        HandedToReboiler(s, s.REBOILER(1), [&](const Handed& h) {
            if (h.statement != 0) assign(h.reboiler.SPEC(), Free, h.statement);
        });
    kestrel::TemperatureRange(assign, s, s.TREB, {.upper = 69, .lower = 70});
    if (HasReboiler(s))
        assign(s.REBOILER(1).LIQUIDHEAD, s.LIQUIDHEADRB.String(), 71);
    else
        assign(s.STAGE(Positions(s)).LIQUIDHEAD, s.LIQUIDHEADRB.String(), 72);
}

// ---- equations ----

// The names of the inlet-vapour statements of one position.
struct InletVapourNames {
    const char* flow;
    const char* density;
    const char* weight;
};

// The inlet vapour of the stage above from the outlet vapour of the position below: its flow, molar
// density and molecular weight.
template <class Below>
void InletVapour(Walk& w, const InletVapourNames& n, EQL_STAGEZUK& above, Below& below) {
    w.Equation(n.flow, above.FV_INP, below.FV_OUT);
    w.Equation(n.density, above.RHOVIN, below.RHOV);
    w.Equation(n.weight, above.MWVIN, below.MWV);
}

}  // namespace

int EQL_STRIPPER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    ParametersAndStageOptions(assign, *this);
    Connections(*this, [&](const Joint& j, EQL_Container& connection, EQL_Container& from, EQL_Container& to) {
        Connection(assign.Source(), assign.Level(), j.statement, connection, from, to);
    });
    HeatingMediumAndLiquidHead(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    ProfileBounds(assign, *this);
    return status;
}

void EQL_STRIPPER::Equations(Walk& w) {
    Stripper& s = *this;
    const int n = Positions(s);
    Connections(s, [&](const Joint& j, EQL_Container& connection, EQL_Container& from, EQL_Container& to) {
        w.Group(j.group);
        w.Connect(j.name, connection, from, to);
    });
    const bool reboiler = HasReboiler(s);
    // The reboiler's duty and the heating-medium values the stripper holds for it.
    w.Group(11);
    if (reboiler) {
        w.Equation("EQL_Eqn1", QREB, REBOILER(1).Q);
        HandedToReboiler(s, REBOILER(1), [&](const Handed& h) { w.Equation(h.equation, h.own, h.reboiler); });
    }
    w.Group(12);
    if (reboiler) {
        w.Equation("EQL_Eqn11", TREB, REBOILER(1).T);
        w.Equation("EQL_Eqn12", FVREB, REBOILER(1).OUT_VAP.F);
    }
    // Each position's inlet vapour from the position below it.
    w.Group(13);
    for (int i : Integers(MiddleStages(s, n)))
        InletVapour(w, {.flow = "EQL_Eqn13", .density = "EQL_Eqn14", .weight = "EQL_Eqn15"}, STAGE(i - 1), STAGE(i));
    w.Group(14);
    if (n > 2) InletVapour(w, {.flow = "EQL_Eqn16", .density = "EQL_Eqn17", .weight = "EQL_Eqn18"}, STAGE(1), STAGE(2));
    w.Group(15);
    if (!reboiler)
        InletVapour(w, {.flow = "EQL_Eqn19", .density = "EQL_Eqn20", .weight = "EQL_Eqn21"}, STAGE(n - 1), STAGE(n));
    else
        InletVapour(w, {.flow = "EQL_Eqn22", .density = "EQL_Eqn23", .weight = "EQL_Eqn24"}, STAGE(n - 1), REBOILER(1));
    // The lowest stage stands at the steam port's pressure less the feed pressure drop.
    w.Group(16);
    if (PDRIVEN.Logical()) w.Equation("EQL_Eqn25", STAGE(n - Reboilers(s)).P + (P_DROP - IN_STEAM.P));
    // The profile: the reboiler's position, then every stage's.
    w.Group(17);
    if (reboiler) {
        w.Equation("EQL_Eqn26", STAGETEMP(n), REBOILER(1).T);
        w.Equation("EQL_Eqn27", STAGEPRES(n), REBOILER(1).P);
    }
    w.Group(18);
    for (int i : Each(STAGES)) {
        w.Equation("EQL_Eqn28", STAGETEMP(i), STAGE(i).T);
        w.Equation("EQL_Eqn29", STAGEPRES(i), STAGE(i).P);
    }
}

KESTREL_GENERATED_DEFINITIONS(EQL_STRIPPER, EQL_GENERICMODEL, "Model STRIPPER\tV8.0")
KESTREL_EXPORT_TYPE(STRIPPER, EQL_STRIPPER)
KESTREL_HOLDERS(EQL_STRIPPER)
