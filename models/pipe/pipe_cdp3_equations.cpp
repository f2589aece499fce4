// The lumped pipe's equations, one walk over its 246 groups in their order: the property-model ties
// (single-phase, free-water liquid, two-phase, free-water flash and three-phase models, inlet and
// outlet), the geometry and the port ties, the mole balance with the plug-flow delay and the flow
// direction, the mixture, energy and transport properties, friction with the pressure-drop elements
// and the pressure drop, and the polymer group. Every site keeps its group whatever the options: a
// block the options leave out leaves its groups empty, and the groups of the blocks after it do not
// move.
//
// The blocks of groups 194 to 246 live in files of their own (pipe_cdp3_walk.h). Every block reads the
// options only through the reading `o` made once at the start of the walk, so that both passes
// decide alike. A property model is tied only under the reading that its set was filled by, so no
// statement reaches a missing element.
#include <string>

#include "frame/model/submodels.h"
#include "models/pipe/parts/property_ties.h"
#include "models/pipe/pipe_cdp3_options.h"
#include "models/pipe/pipe_cdp3_walk.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::FreeWaterLiquidTies;
using kestrel::pipe::LiquidTies;
using kestrel::pipe::PipeCdp3Options;
using kestrel::pipe::PipeEnd;
using kestrel::pipe::ThreePhaseTies;
using kestrel::pipe::TwoPhaseTies;
using kestrel::pipe::VapourTies;
using namespace kestrel::pipe::cdp3;

namespace {

using Pipe = EQL_PIPE_CDP3;

// Element 1 of a property-model array, described when the reading of the options selects the model
// (as the assignments fill its set) and its set holds 1.
template <class Array, class Describe>
void WithPropertyModel(bool selected, Array& array, EQL_INTEGERSET& set, Describe&& describe) {
    kestrel::WithElement1(array, set, selected, describe);
}

// The electrolyte flash's generation rates shared with the pipe's, over the components both hold.
void GenerationRates(Walk& w, Pipe& m, EQL_PROPS_EFLASH& p, const char* name) {
    for (const char* c : Intersect(*p.ComponentList(), *m.ComponentList())) w.Equation(name, p.GEN(c), m.GEN(c));
}

// Groups 1 to 31: the vapour, liquid and electrolyte-liquid models at the inlet and the outlet. The
// inlet electrolyte flash is tied through its feed composition, the outlet one through its liquid's,
// and shares its generation rates with the pipe.
void SinglePhaseModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const PipeEnd in = PipeEnd::Inlet(m);
    const PipeEnd out = PipeEnd::Outlet(m);
    WithPropertyModel(o.Serves(Phases::VaporOnly), m.PVAPI, m.EQL_PVAPI_SET1, [&](EQL_PROPS_VAPOR& p) {
        VapourTies(w, comps, p, in, 1, {.T = "EQL_Eqn1", .P = "EQL_Eqn2", .Y = "EQL_Eqn3", .RHOV = "EQL_Eqn4", .MWV = "EQL_Eqn5"});
    });
    WithPropertyModel(o.Serves(Phases::VaporOnly), m.PVAPO, m.EQL_PVAPO_SET1, [&](EQL_PROPS_VAPOR& p) {
        VapourTies(w, comps, p, out, 6, {.T = "EQL_Eqn6", .P = "EQL_Eqn7", .Y = "EQL_Eqn8", .HV = "EQL_Eqn9", .RHOV = "EQL_Eqn10"});
    });
    WithPropertyModel(o.Serves(Phases::LiquidOnly), m.PLIQI, m.EQL_PLIQI_SET1, [&](EQL_PROPS_LIQUID& p) {
        LiquidTies(w, comps, p, p.Z, in, 11,
                   {.T = "EQL_Eqn11", .P = "EQL_Eqn12", .X = "EQL_Eqn13", .RHOL = "EQL_Eqn14", .MWL = "EQL_Eqn15"});
    });
    WithPropertyModel(o.Serves(Phases::LiquidOnly, true), m.PELIQI, m.EQL_PELIQI_SET1, [&](EQL_PROPS_EFLASH& p) {
        LiquidTies(w, comps, p, p.Z, in, 16,
                   {.T = "EQL_Eqn16", .P = "EQL_Eqn17", .X = "EQL_Eqn18", .RHOL = "EQL_Eqn19", .MWL = "EQL_Eqn20"});
    });
    WithPropertyModel(o.Serves(Phases::LiquidOnly), m.PLIQO, m.EQL_PLIQO_SET1, [&](EQL_PROPS_LIQUID& p) {
        LiquidTies(w, comps, p, p.Z, out, 21,
                   {.T = "EQL_Eqn21", .P = "EQL_Eqn22", .X = "EQL_Eqn23", .HL = "EQL_Eqn24", .RHOL = "EQL_Eqn25"});
    });
    WithPropertyModel(o.Serves(Phases::LiquidOnly, true), m.PELIQO, m.EQL_PELIQO_SET1, [&](EQL_PROPS_EFLASH& p) {
        LiquidTies(w, comps, p, p.X, out, 26,
                   {.T = "EQL_Eqn26", .P = "EQL_Eqn27", .X = "EQL_Eqn28", .HL = "EQL_Eqn29", .RHOL = "EQL_Eqn30"});
        w.Group(31);
        GenerationRates(w, m, p, "EQL_Eqn31");
    });
}

// Groups 32 to 58: the liquid and free-water models.
void FreeWaterLiquidModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    WithPropertyModel(o.Serves(Phases::LiquidFreeWater), m.PLIQWI, m.EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& p) {
        FreeWaterLiquidTies(w, comps, p, PipeEnd::Inlet(m), 32,
                            {.T = "EQL_Eqn32",
                             .P = "EQL_Eqn33",
                             .Z = "EQL_Eqn34",
                             .X1 = "EQL_Eqn35",
                             .X2 = "EQL_Eqn36",
                             .LF1 = "EQL_Eqn37",
                             .LF2 = "EQL_Eqn38",
                             .HL1 = "EQL_Eqn39",
                             .HL2 = "EQL_Eqn40",
                             .RHOL1 = "EQL_Eqn41",
                             .RHOL2 = "EQL_Eqn42",
                             .MWL1 = "EQL_Eqn43",
                             .MWL2 = "EQL_Eqn44"});
    });
    WithPropertyModel(o.Serves(Phases::LiquidFreeWater), m.PLIQWO, m.EQL_PLIQWO_SET1, [&](EQL_PROPS_LWE& p) {
        FreeWaterLiquidTies(w, comps, p, PipeEnd::Outlet(m), 45,
                            {.T = "EQL_Eqn45",
                             .P = "EQL_Eqn46",
                             .Z = "EQL_Eqn47",
                             .X1 = "EQL_Eqn48",
                             .X2 = "EQL_Eqn49",
                             .LF1 = "EQL_Eqn50",
                             .LF2 = "EQL_Eqn51",
                             .H = "EQL_Eqn52",
                             .HL1 = "EQL_Eqn53",
                             .HL2 = "EQL_Eqn54",
                             .RHOL1 = "EQL_Eqn55",
                             .RHOL2 = "EQL_Eqn56",
                             .MWL1 = "EQL_Eqn57",
                             .MWL2 = "EQL_Eqn58"});
    });
}

// Groups 59 to 84: the plain or electrolyte two-phase flash at the inlet, both through their feed
// composition.
void TwoPhaseInletModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const PipeEnd in = PipeEnd::Inlet(m);
    WithPropertyModel(o.Serves(Phases::VaporLiquid), m.PFLASH2I, m.EQL_PFLASH2I_SET1, [&](EQL_PROPS_FLASH2& p) {
        TwoPhaseTies(w, comps, p, p.Z, in, 59,
                     {.T = "EQL_Eqn59",
                      .P = "EQL_Eqn60",
                      .Z = "EQL_Eqn61",
                      .X = "EQL_Eqn62",
                      .Y = "EQL_Eqn63",
                      .LF = "EQL_Eqn64",
                      .VF = "EQL_Eqn65",
                      .HL = "EQL_Eqn66",
                      .HV = "EQL_Eqn67",
                      .RHOL = "EQL_Eqn68",
                      .RHOV = "EQL_Eqn69",
                      .MWL = "EQL_Eqn70",
                      .MWV = "EQL_Eqn71"});
    });
    WithPropertyModel(o.Serves(Phases::VaporLiquid, true), m.PEFLASH2I, m.EQL_PEFLASH2I_SET1, [&](EQL_PROPS_EFLASH& p) {
        TwoPhaseTies(w, comps, p, p.Z, in, 72,
                     {.T = "EQL_Eqn72",
                      .P = "EQL_Eqn73",
                      .Z = "EQL_Eqn74",
                      .X = "EQL_Eqn75",
                      .Y = "EQL_Eqn76",
                      .LF = "EQL_Eqn77",
                      .VF = "EQL_Eqn78",
                      .HL = "EQL_Eqn79",
                      .HV = "EQL_Eqn80",
                      .RHOL = "EQL_Eqn81",
                      .RHOV = "EQL_Eqn82",
                      .MWL = "EQL_Eqn83",
                      .MWV = "EQL_Eqn84"});
    });
}

// Groups 85 to 113: the plain or electrolyte two-phase flash at the outlet, the electrolyte one
// through its mixture composition ("ZT"), with its generation rates.
void TwoPhaseOutletModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const PipeEnd out = PipeEnd::Outlet(m);
    WithPropertyModel(o.Serves(Phases::VaporLiquid), m.PFLASH2O, m.EQL_PFLASH2O_SET1, [&](EQL_PROPS_FLASH2& p) {
        TwoPhaseTies(w, comps, p, p.Z, out, 85,
                     {.T = "EQL_Eqn85",
                      .P = "EQL_Eqn86",
                      .Z = "EQL_Eqn87",
                      .X = "EQL_Eqn88",
                      .Y = "EQL_Eqn89",
                      .LF = "EQL_Eqn90",
                      .VF = "EQL_Eqn91",
                      .H = "EQL_Eqn92",
                      .HL = "EQL_Eqn93",
                      .HV = "EQL_Eqn94",
                      .RHOL = "EQL_Eqn95",
                      .RHOV = "EQL_Eqn96",
                      .MWL = "EQL_Eqn97",
                      .MWV = "EQL_Eqn98"});
    });
    WithPropertyModel(o.Serves(Phases::VaporLiquid, true), m.PEFLASH2O, m.EQL_PEFLASH2O_SET1, [&](EQL_PROPS_EFLASH& p) {
        TwoPhaseTies(w, comps, p, p.ZT, out, 99,
                     {.T = "EQL_Eqn99",
                      .P = "EQL_Eqn100",
                      .Z = "EQL_Eqn101",
                      .X = "EQL_Eqn102",
                      .Y = "EQL_Eqn103",
                      .LF = "EQL_Eqn104",
                      .VF = "EQL_Eqn105",
                      .H = "EQL_Eqn106",
                      .HL = "EQL_Eqn107",
                      .HV = "EQL_Eqn108",
                      .RHOL = "EQL_Eqn109",
                      .RHOV = "EQL_Eqn110",
                      .MWL = "EQL_Eqn111",
                      .MWV = "EQL_Eqn112"});
        w.Group(113);
        GenerationRates(w, m, p, "EQL_Eqn113");
    });
}

// Groups 114 to 150: the free-water flash at the inlet and the outlet.
void FreeWaterFlashModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    WithPropertyModel(o.Serves(Phases::VaporLiquidFreeWater), m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& p) {
        ThreePhaseTies(w, comps, p, PipeEnd::Inlet(m), 114,
                       {.T = "EQL_Eqn114",
                        .P = "EQL_Eqn115",
                        .Z = "EQL_Eqn116",
                        .X1 = "EQL_Eqn117",
                        .X2 = "EQL_Eqn118",
                        .Y = "EQL_Eqn119",
                        .LF1 = "EQL_Eqn120",
                        .LF2 = "EQL_Eqn121",
                        .VF = "EQL_Eqn122",
                        .HL1 = "EQL_Eqn123",
                        .HL2 = "EQL_Eqn124",
                        .HV = "EQL_Eqn125",
                        .RHOL1 = "EQL_Eqn126",
                        .RHOL2 = "EQL_Eqn127",
                        .RHOV = "EQL_Eqn128",
                        .MWV = "EQL_Eqn129",
                        .MWL1 = "EQL_Eqn130",
                        .MWL2 = "EQL_Eqn131"});
    });
    WithPropertyModel(o.Serves(Phases::VaporLiquidFreeWater), m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, [&](EQL_PROPS_FLASH2W& p) {
        ThreePhaseTies(w, comps, p, PipeEnd::Outlet(m), 132,
                       {.T = "EQL_Eqn132",
                        .P = "EQL_Eqn133",
                        .Z = "EQL_Eqn134",
                        .X1 = "EQL_Eqn135",
                        .X2 = "EQL_Eqn136",
                        .Y = "EQL_Eqn137",
                        .LF1 = "EQL_Eqn138",
                        .LF2 = "EQL_Eqn139",
                        .VF = "EQL_Eqn140",
                        .H = "EQL_Eqn141",
                        .HL1 = "EQL_Eqn142",
                        .HL2 = "EQL_Eqn143",
                        .HV = "EQL_Eqn144",
                        .RHOL1 = "EQL_Eqn145",
                        .RHOL2 = "EQL_Eqn146",
                        .RHOV = "EQL_Eqn147",
                        .MWV = "EQL_Eqn148",
                        .MWL1 = "EQL_Eqn149",
                        .MWL2 = "EQL_Eqn150"});
    });
}

// Groups 151 to 187: the three-phase flash at the inlet and the outlet.
void ThreePhaseModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    WithPropertyModel(o.Serves(Phases::VaporLiquidLiquid), m.PFLASH3I, m.EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& p) {
        ThreePhaseTies(w, comps, p, PipeEnd::Inlet(m), 151,
                       {.T = "EQL_Eqn151",
                        .P = "EQL_Eqn152",
                        .Z = "EQL_Eqn153",
                        .X1 = "EQL_Eqn154",
                        .X2 = "EQL_Eqn155",
                        .Y = "EQL_Eqn156",
                        .LF1 = "EQL_Eqn157",
                        .LF2 = "EQL_Eqn158",
                        .VF = "EQL_Eqn159",
                        .HL1 = "EQL_Eqn160",
                        .HL2 = "EQL_Eqn161",
                        .HV = "EQL_Eqn162",
                        .RHOL1 = "EQL_Eqn163",
                        .RHOL2 = "EQL_Eqn164",
                        .RHOV = "EQL_Eqn165",
                        .MWV = "EQL_Eqn166",
                        .MWL1 = "EQL_Eqn167",
                        .MWL2 = "EQL_Eqn168"});
    });
    WithPropertyModel(o.Serves(Phases::VaporLiquidLiquid), m.PFLASH3O, m.EQL_PFLASH3O_SET1, [&](EQL_PROPS_FLASH3& p) {
        ThreePhaseTies(w, comps, p, PipeEnd::Outlet(m), 169,
                       {.T = "EQL_Eqn169",
                        .P = "EQL_Eqn170",
                        .Z = "EQL_Eqn171",
                        .X1 = "EQL_Eqn172",
                        .X2 = "EQL_Eqn173",
                        .Y = "EQL_Eqn174",
                        .LF1 = "EQL_Eqn175",
                        .LF2 = "EQL_Eqn176",
                        .VF = "EQL_Eqn177",
                        .H = "EQL_Eqn178",
                        .HL1 = "EQL_Eqn179",
                        .HL2 = "EQL_Eqn180",
                        .HV = "EQL_Eqn181",
                        .RHOL1 = "EQL_Eqn182",
                        .RHOL2 = "EQL_Eqn183",
                        .RHOV = "EQL_Eqn184",
                        .MWV = "EQL_Eqn185",
                        .MWL1 = "EQL_Eqn186",
                        .MWL2 = "EQL_Eqn187"});
    });
}

// In reverse-flow mode the two branches of the port ties pair the components of the two ports the
// other way round (the forward branch ties the inlet port's twice and the outlet port's once, the
// reverse branch the opposite); both branches of a run-time IF must take the same equations, so the
// two ports must tie the same components of the pipe. Otherwise the build ends here, naming both.
void RequireAlikePorts(Pipe& m) {
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    const ZQValue& pipe = m.ComponentList()->Contents();
    ZQValue in = inlet.ComponentList()->Contents();
    in *= pipe;
    ZQValue out = outlet.ComponentList()->Contents();
    out *= pipe;
    if (in == out) return;
    eqx::Raise({"'", m.Path(), "' in reverse-flow mode: its ports '", inlet.Path(), "' (components ",
                inlet.ComponentList()->Contents().ToText(), ") and '", outlet.Path(), "' (components ",
                outlet.ComponentList()->Contents().ToText(), ") carry different components of its own ", pipe.ToText(),
                "; both directions of flow must tie the same ones"});
}

// Groups 188 to 193: the area and the volumes (the equivalent volume is the void volume); the ties of
// the pipe's ends to its two ports, forward or, in reverse-flow mode, under the sign of the inlet
// port's flow (flowing backwards, the fluid enters through the outlet port's reverse values and leaves
// through the inlet port's); availability and slip ratio passed through.
void GeometryAndPorts(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    w.Group(188);
    w.Equation("EQL_Eqn188", m.AREA_PIPE, 0.25 * (*m.PI * *m.DIAM * *m.DIAM));
    w.Group(189);
    w.Equation("EQL_Eqn189", m.V_PIPE, m.AREA_PIPE * *m.L);
    w.Group(190);
    w.Equation("EQL_Eqn190", m.V, m.AREA_PIPE * *m.L * *m.VOIDAGE);
    w.Group(191);
    auto ofInlet = [&] { return Intersect(*inlet.ComponentList(), comps); };
    auto ofOutlet = [&] { return Intersect(*outlet.ComponentList(), comps); };
    if (o.reverseFlow) {
        RequireAlikePorts(m);
        w.If(
            "EQL_If5", inlet.F >= 0,
            [&] {
                w.Equation("EQL_Eqn191", inlet.P, m.P_IN);
                w.Equation("EQL_Eqn192", inlet.T, m.T_IN);
                for (const char* c : ofInlet()) w.Equation("EQL_Eqn193", inlet.Z(c), m.Z_IN(c));
                w.Equation("EQL_Eqn194", inlet.H, m.H_IN);
                w.Equation("EQL_Eqn195", outlet.P, m.P_OUT);
                w.Equation("EQL_Eqn196", outlet.T, m.T_OUT);
                for (const char* c : ofOutlet()) w.Equation("EQL_Eqn197", outlet.Z(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn198", outlet.H, m.H_OUT);
                w.Equation("EQL_Eqn199", inlet.TREV, m.T_IN);
                w.Equation("EQL_Eqn200", inlet.HREV, m.H_IN);
                for (const char* c : ofInlet()) w.Equation("EQL_Eqn201", inlet.ZREV(c), m.Z_IN(c));
            },
            [&] {
                w.Equation("EQL_Eqn202", outlet.P, m.P_IN);
                w.Equation("EQL_Eqn203", outlet.TREV, m.T_IN);
                for (const char* c : ofOutlet()) w.Equation("EQL_Eqn204", outlet.ZREV(c), m.Z_IN(c));
                w.Equation("EQL_Eqn205", outlet.HREV, m.H_IN);
                w.Equation("EQL_Eqn206", inlet.P, m.P_OUT);
                w.Equation("EQL_Eqn207", inlet.TREV, m.T_OUT);
                for (const char* c : ofInlet()) w.Equation("EQL_Eqn208", inlet.ZREV(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn209", inlet.HREV, m.H_OUT);
                w.Equation("EQL_Eqn210", outlet.T, m.T_IN);
                w.Equation("EQL_Eqn211", outlet.H, m.H_IN);
                for (const char* c : ofOutlet()) w.Equation("EQL_Eqn212", outlet.Z(c), m.Z_IN(c));
            });
        w.Equation("EQL_Eqn213", inlet.AVREV, outlet.AVREV);
    } else {
        w.Equation("EQL_Eqn214", inlet.P, m.P_IN);
        w.Equation("EQL_Eqn215", inlet.T, m.T_IN);
        for (const char* c : ofInlet()) w.Equation("EQL_Eqn216", inlet.Z(c), m.Z_IN(c));
        w.Equation("EQL_Eqn217", inlet.H, m.H_IN);
        w.Equation("EQL_Eqn218", outlet.P, m.P_OUT);
        w.Equation("EQL_Eqn219", outlet.T, m.T_OUT);
        for (const char* c : ofOutlet()) w.Equation("EQL_Eqn220", outlet.Z(c), m.Z_OUT(c));
        w.Equation("EQL_Eqn221", outlet.H, m.H_OUT);
    }
    w.Group(192);
    w.Equation("EQL_Eqn222", outlet.AV, inlet.AV);
    w.Group(193);
    w.Equation("EQL_Eqn223", outlet.SLIP, inlet.SLIP);
}

}  // namespace

void EQL_PIPE_CDP3::Equations(Walk& w) {
    const PipeCdp3Options o = PipeCdp3Options::Of(*this);
    SinglePhaseModels(w, *this, o);
    FreeWaterLiquidModels(w, *this, o);
    TwoPhaseInletModels(w, *this, o);
    TwoPhaseOutletModels(w, *this, o);
    FreeWaterFlashModels(w, *this, o);
    ThreePhaseModels(w, *this, o);
    GeometryAndPorts(w, *this, o);
    MoleBalanceAndDelay(w, *this, o);
    MixtureEnergyAndTransport(w, *this, o);
    FrictionAndPressureDrop(w, *this, o);
    if (!o.Polymer()) return;
    PolymerGroup(w, *this, o);
}
