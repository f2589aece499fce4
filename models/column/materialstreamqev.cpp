#include "models/column/materialstreamqev.h"

#include "Lathe51/procedures.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"

using namespace kestrel::expr;

namespace {
constexpr int kMolecularWeightsSite = 239094968;

// "NCOMP", the number of components, as it stands: a host error for a count other than the number
// of components of the stream's list, which the molecular weights are read for when it is not 0.
int ComponentCount(const EQL_INTEGERPARAMETER& count, EQL_COMPONENTLISTNAME& components) {
    return kestrel::IntegerEquals(count, Size(components.Contents()), "the number of components of the stream's component list");
}
}  // namespace

int EQL_MATERIALSTREAMQEV::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICSTREAM::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    EQL_COMPONENTLISTNAME& comps = *ComponentList();
    AssignGlobals(assign);
    assign(NCOMP, Size(comps.Contents()), 3);
    ComponentCount(NCOMP, comps);
    assign(F.RECORD(), true, 4);
    assign(FM.RECORD(), true, 5);
    assign(T.RECORD(), true, 6);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 7, .lower = 8});
    assign(P.RECORD(), true, 9);
    for (const char* c : Each(comps)) assign(ZN(c).RECORD(), true, 10);
    for (const char* c : Each(comps)) assign(ZMN(c).RECORD(), true, 11);
    return status;
}

void EQL_MATERIALSTREAMQEV::Equations(Walk& w) {
    const int components = ComponentCount(NCOMP, *ComponentList());
    // Nothing flows through a stream with neither port connected.
    if (!IN_F.ISCONNECTED.Logical() && !OUT_P.ISCONNECTED.Logical()) return;
    EQL_COMPONENTLISTNAME& comps = *ComponentList();
    w.Group(1);
    if (components != 0) {
        w.Call<EQLProc_PMOLWEIGHTS>(
            "EQL_Eqn1", kMolecularWeightsSite, 1,
            [&](auto& b) {
                b.Argument();
                b.SetDimensionSize(Size(comps.Contents()));
                for (auto c : Each(comps)) b.Element(MWC(c));
            },
            0, &comps);
    }
    // The mixture's molar weight over the components both lists share, with the inlet's shortfall of
    // mole fractions below 1 weighted at 75.
    auto weighted = Sigma(Intersect(comps, *IN_F.ComponentList()), [&](const char* c) { return MWC(c) * IN_F.Z(c); });
    auto inletSum = Sigma(*IN_F.ComponentList(), IN_F.Z);
    w.Equation("EQL_Eqn2", MW, weighted + 75.0 * Max(1 - inletSum, 0));
    w.Equation("EQL_Eqn3", FM, F * MW);
    w.Equation("EQL_Eqn4", 1.0, RHO * IN_F.V);
    w.Equation("EQL_Eqn5", RHOM, RHO * MW);
    // The flow specified as a molar flow, a mass flow, or neither: the fraction of the inlet taken
    // applies to the flow specified.
    auto specified = [](EQL_REALVARIABLE& v) { return v.CurrSpec() == EQL_SpecType_Fixed || v.IsConnected(); };
    if (specified(FR)) {
        w.Equation("EQL_Eqn6", FR * IN_F.FRAC, F);
        w.Equation("EQL_Eqn7", FMR, FM);
    } else if (specified(FMR)) {
        w.Equation("EQL_Eqn8", FMR * IN_F.FRAC, FM);
        w.Equation("EQL_Eqn9", FR, F);
    } else {
        w.Equation("EQL_Eqn10", FMR, FM);
        w.Equation("EQL_Eqn11", FR, F);
    }
    // The stream's own state is the outlet's.
    w.Equation("EQL_Eqn12", OUT_P.F, F);
    for (auto c : Intersect(*OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn13", OUT_P.Z(c), ZN(c));
    w.Equation("EQL_Eqn14", OUT_P.P, P);
    w.Equation("EQL_Eqn15", OUT_P.T, T);
    // Mass fractions, with a guard in the mean molar weight.
    for (auto c : Each(comps)) {
        auto meanWeight = Sigma(comps, [&](const char* d) { return MWC(d) * ZN(d); });
        auto fractionSum = Sigma(comps, ZN);
        w.Equation("EQL_Eqn16", ZMN(c) * (0.00001 + meanWeight), fractionSum * ZN(c) * MWC(c));
    }
    // The outlet carries the inlet unchanged.
    w.Equation("EQL_Eqn17", OUT_P.F, IN_F.F);
    w.Equation("EQL_Eqn18", OUT_P.T, IN_F.T);
    w.Equation("EQL_Eqn19", OUT_P.P, IN_F.P);
    for (auto c : Intersect(*OUT_P.ComponentList(), *IN_F.ComponentList())) w.Equation("EQL_Eqn20", OUT_P.Z(c), IN_F.Z(c));
    w.Equation("EQL_Eqn21", OUT_P.H, IN_F.H);
    w.Equation("EQL_Eqn22", OUT_P.V, IN_F.V);
    w.Equation("EQL_Eqn23", OUT_P.FRAC, IN_F.FRAC);
}

KESTREL_GENERATED_DEFINITIONS(EQL_MATERIALSTREAMQEV, EQL_GENERICSTREAM, "Model MATERIALSTREAMQEV\tV8.0")
KESTREL_EXPORT_TYPE(MATERIALSTREAMQEV, EQL_MATERIALSTREAMQEV)
KESTREL_HOLDERS(EQL_MATERIALSTREAMQEV)
