#include "models/pipe/valtype.h"

#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/common/procedure_arguments.h"
#include "models/common/yes_no.h"
#include "procedures/valves.h"

using namespace kestrel::expr;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_VALVECHAR_VALTYPE)

namespace {

// Which of the holder's factors "FL" and "XT" come from their tables, and by which rule: from version
// 20 the flags "FL_DAT" and "XT_DAT" say it (both "No": neither; one "Yes": that one; any other pair:
// both); below 20 both do with the user table and neither otherwise.
enum class Factors { Given, XtFromTable, FlFromTable, BothFromTables, BothWithUserTable, GivenWithCurve };

// The options of one build, read once.
struct ValveSelection {
    Factors factors;
    ValveCharacteristic curve;
};

ValveSelection Select(EQL_VALTYPE& m) {
    const ValveCharacteristic curve = kestrel::Choose(m.CHAR_EQN, EQL_VALVECHAR_VALTYPE::kTexts, ValveCharacteristic::Other);
    if (IntegerOf(m.BLOCKVERSION.String()) < 20)
        return {.factors = curve == ValveCharacteristic::UserTable ? Factors::BothWithUserTable : Factors::GivenWithCurve, .curve = curve};
    using kestrel::YesNo;
    const YesNo xt = kestrel::ChooseYesNo(m.XT_DAT), fl = kestrel::ChooseYesNo(m.FL_DAT);
    if (xt == YesNo::No && fl == YesNo::No) return {.factors = Factors::Given, .curve = curve};
    if (xt == YesNo::Yes && fl == YesNo::No) return {.factors = Factors::XtFromTable, .curve = curve};
    if (xt == YesNo::No && fl == YesNo::Yes) return {.factors = Factors::FlFromTable, .curve = curve};
    return {.factors = Factors::BothFromTables, .curve = curve};
}

// "NPTS", the points of the user's tables: none (0, the default) or more. The table routine is given
// the count itself, so a negative one is refused rather than read as none.
int TablePoints(const EQL_VALTYPE& m) { return kestrel::CountWithin(m.NPTS, "the number of points of the valve's tables, 0 for none"); }

// One table of the valve: the values, their limits and the routine's option.
template <class Values, class Limit>
struct Table {
    Values& values;
    Limit& lower;
    Limit& upper;
    EQL_INTEGERPARAMETER& option;
};

// The table routine's value at the opening "POS" as the equation for `output`.
template <class Values, class Limit, class Output>
void FromTable(Walk& w, EQL_VALTYPE& m, const char* name, int callSite, const Table<Values, Limit>& t, Output& output) {
    TablePoints(m);
    w.Call<EQLProc_PUSRVAL>(
        name, callSite, 0,
        [&](auto& b) {
            b.Argument(m.NPTS);
            kestrel::common::VectorArgument(b, m.NPOINTS, m.POSX);
            kestrel::common::VectorArgument(b, m.NPOINTS, t.values);
            b.Argument(m.POS);
            b.Argument(t.lower);
            b.Argument(t.upper);
            b.Argument(t.option);
            b.Argument(output);
        },
        0);
}

}  // namespace

int EQL_VALTYPE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign(BLOCKVERSION, "13.2", 1);
    assign(NPTS, 0, 2);
    assign(NPOINTS, kestrel::Range(1, TablePoints(*this)), 3);
    assign(CVMAX.SPEC(), EQL_SpecType_Fixed, 4);
    for (int i : Each(NPOINTS)) assign(POSX(i).SPEC(), EQL_SpecType_Fixed, 5);
    for (int i : Each(NPOINTS)) assign(CVAL(i).SPEC(), EQL_SpecType_Fixed, 6);
    for (int i : Each(NPOINTS)) assign(FLVAL(i).SPEC(), EQL_SpecType_Fixed, 7);
    for (int i : Each(NPOINTS)) assign(XTVAL(i).SPEC(), EQL_SpecType_Fixed, 8);
    assign(CVLOW.SPEC(), EQL_SpecType_Fixed, 9);
    assign(CVUP.SPEC(), EQL_SpecType_Fixed, 10);
    assign(FLLOW.SPEC(), EQL_SpecType_Fixed, 11);
    assign(FLUP.SPEC(), EQL_SpecType_Fixed, 12);
    assign(XTLOW.SPEC(), EQL_SpecType_Fixed, 13);
    assign(XTUP.SPEC(), EQL_SpecType_Fixed, 14);
    assign(FL_DAT, "No", 15);
    assign(XT_DAT, "No", 16);
    EQL_VarParamProp& fl = (*FL).SPEC();
    EQL_VarParamProp& xt = (*XT).SPEC();
    switch (Select(*this).factors) {
        case Factors::Given:
            assign(fl, EQL_SpecType_Fixed, 17);
            assign(xt, EQL_SpecType_Fixed, 18);
            break;
        case Factors::XtFromTable:
            assign(fl, EQL_SpecType_Fixed, 19);
            assign(xt, EQL_SpecType_Free, 20);
            break;
        case Factors::FlFromTable:
            assign(fl, EQL_SpecType_Free, 21);
            assign(xt, EQL_SpecType_Fixed, 22);
            break;
        case Factors::BothFromTables:
            assign(fl, EQL_SpecType_Free, 23);
            assign(xt, EQL_SpecType_Free, 24);
            break;
        case Factors::BothWithUserTable:
            assign(fl, EQL_SpecType_Free, 25);
            assign(xt, EQL_SpecType_Free, 26);
            break;
        case Factors::GivenWithCurve:
            assign(fl, EQL_SpecType_Fixed, 27);
            assign(xt, EQL_SpecType_Fixed, 28);
            break;
    }
    return status;
}

void EQL_VALTYPE::Equations(Walk& w) {
    const ValveSelection s = Select(*this);
    const Table<decltype(FLVAL), EQL_CONSTANT> fl{.values = FLVAL, .lower = FLLOW, .upper = FLUP, .option = FLOPT};
    const Table<decltype(XTVAL), EQL_FRACTION> xt{.values = XTVAL, .lower = XTLOW, .upper = XTUP, .option = XTOPT};
    const Table<decltype(CVAL), EQL_CONSTANT> cv{.values = CVAL, .lower = CVLOW, .upper = CVUP, .option = CVOPT};
    constexpr int kXtTableSite = 149236216;
    constexpr int kFlTableSite = 149236536;
    constexpr int kBothTablesFlSite = 149236792;
    constexpr int kBothTablesXtSite = 149236920;
    constexpr int kUserTableFlSite = 149237240;
    constexpr int kUserTableXtSite = 149237368;
    w.Group(1);
    switch (s.factors) {
        case Factors::Given:
        case Factors::GivenWithCurve: break;
        case Factors::XtFromTable: FromTable(w, *this, "EQL_Eqn1", kXtTableSite, xt, *XT); break;
        case Factors::FlFromTable: FromTable(w, *this, "EQL_Eqn2", kFlTableSite, fl, *FL); break;
        case Factors::BothFromTables:
            FromTable(w, *this, "EQL_Eqn3", kBothTablesFlSite, fl, *FL);
            FromTable(w, *this, "EQL_Eqn4", kBothTablesXtSite, xt, *XT);
            break;
        case Factors::BothWithUserTable:
            FromTable(w, *this, "EQL_Eqn5", kUserTableFlSite, fl, *FL);
            FromTable(w, *this, "EQL_Eqn6", kUserTableXtSite, xt, *XT);
            break;
    }
    // Each curve is scaled so that "POS" is in percent and "CV" reaches "CVMAX" at 100 % open. The
    // hyperbolic and equal-percentage curves take square roots that turn negative beyond the full
    // opening, above 100.5 % and 118.9 %: the evaluator reports the operation there.
    constexpr int kCvTableSite = 149238456;
    w.Group(2);
    switch (s.curve) {
        case ValveCharacteristic::Linear: w.Equation("EQL_Eqn7", 100 * CV, CVMAX * POS); break;
        case ValveCharacteristic::Parabolic: w.Equation("EQL_Eqn8", 100 * CV, 0.01 * (CVMAX * Sqr(POS))); break;
        case ValveCharacteristic::Hyperbolic:
            w.Equation("EQL_Eqn9", 100 * CV, (CVMAX * (0.1 * POS)) / Sqrt(1.0 - (9.9e-05 * Sqr(POS))));
            break;
        case ValveCharacteristic::SquareRoot: w.Equation("EQL_Eqn10", 100 * CV, 10.0 * (CVMAX * Sqrt(POS))); break;
        case ValveCharacteristic::QuickOpening:
            w.Equation("EQL_Eqn11", 100 * CV, (CVMAX * (10.0 * POS)) / Sqrt(1.0 + (0.0099 * Sqr(POS))));
            break;
        case ValveCharacteristic::EqualPercentage:
            w.Equation("EQL_Eqn12", 100 * CV, (CVMAX * (0.01 * Sqr(POS))) / Sqrt(2.0 - (1e-08 * Pow(POS, 4))));
            break;
        case ValveCharacteristic::UserTable: FromTable(w, *this, "EQL_Eqn13", kCvTableSite, cv, CV); break;
        case ValveCharacteristic::None:
        case ValveCharacteristic::Other: break;
    }
}

KESTREL_GENERATED_DEFINITIONS(EQL_VALTYPE, EQL_GENERICMODEL, "Model VALTYPE\tV8.0")
KESTREL_EXPORT_TYPE(VALTYPE, EQL_VALTYPE)
KESTREL_HOLDERS(EQL_VALTYPE)
KESTREL_HOLDERS(EQL_VALVECHAR_VALTYPE)
