// The lumped pipe, third version: its assignments. The equations are in pipe_cdp3_equations.cpp.
#include "models/pipe/pipe_cdp3.h"

#include "frame/model/assignment_helpers.h"
#include "models/common/chemistry.h"
#include "models/pipe/parts/pipe_assignments.h"
#include "models/pipe/pipe_cdp3_options.h"

using kestrel::EqualFractions;
using kestrel::InitialiseIndexSet;
using kestrel::Phases;
using kestrel::pipe::PipeCdp3Options;
using namespace kestrel::expr;

namespace {

using Pipe = EQL_PIPE_CDP3;

// The inlet and outlet property models of the phase set, {1} or {}, plain or on true components as
// "TRUECOMPS" now says; both pressure-drop elements. Each set only when `stale` says its value is not
// the one it is to take (always, for the two settings of the call).
template <class Stale>
void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int pass, Stale&& stale) {
    const PipeCdp3Options o = PipeCdp3Options::Of(m);
    auto models = [&](EQL_INTEGERSET& set, Phases kind, bool electrolyte, int statement) {
        const int k = o.Serves(kind, electrolyte) ? 1 : 0;
        if (stale(set, k)) InitialiseIndexSet(assign, m, set, kestrel::Range(1, k), statement, pass);
    };
    models(m.EQL_PVAPI_SET1, Phases::VaporOnly, false, 15);
    models(m.EQL_PVAPO_SET1, Phases::VaporOnly, false, 16);
    models(m.EQL_PLIQI_SET1, Phases::LiquidOnly, false, 17);
    models(m.EQL_PELIQI_SET1, Phases::LiquidOnly, true, 18);
    models(m.EQL_PLIQO_SET1, Phases::LiquidOnly, false, 19);
    models(m.EQL_PELIQO_SET1, Phases::LiquidOnly, true, 20);
    models(m.EQL_PLIQWI_SET1, Phases::LiquidFreeWater, false, 21);
    models(m.EQL_PLIQWO_SET1, Phases::LiquidFreeWater, false, 22);
    models(m.EQL_PFLASH2I_SET1, Phases::VaporLiquid, false, 23);
    models(m.EQL_PEFLASH2I_SET1, Phases::VaporLiquid, true, 24);
    models(m.EQL_PFLASH2O_SET1, Phases::VaporLiquid, false, 25);
    models(m.EQL_PEFLASH2O_SET1, Phases::VaporLiquid, true, 26);
    models(m.EQL_PFLASH2WI_SET1, Phases::VaporLiquidFreeWater, false, 27);
    models(m.EQL_PFLASH2WO_SET1, Phases::VaporLiquidFreeWater, false, 28);
    models(m.EQL_PFLASH3I_SET1, Phases::VaporLiquidLiquid, false, 29);
    models(m.EQL_PFLASH3O_SET1, Phases::VaporLiquidLiquid, false, 30);
    if (stale(m.EQL_PCALC_SET1, 2)) InitialiseIndexSet(assign, m, m.EQL_PCALC_SET1, kestrel::Range(1, 2), 31, pass);
}

void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int pass) {
    InitialiseIndexSets(assign, m, pass, [](EQL_INTEGERSET&, int) { return true; });
}

// The first setting of the sets followed "TRUECOMPS" as it stood when the call began; the statements
// that address the electrolyte flashes and the property models' polymer members follow it as the
// chemistry has just decided it. Before them, each set whose value the decision changed is brought up
// to it, as the second setting will leave it: no statement addresses an element that is not there,
// the first call with a chemistry gives the electrolyte flashes their settings, and it ends as a
// second call would.
void ReachDecidedSets(const kestrel::Assignments& assign, Pipe& m) {
    InitialiseIndexSets(assign, m, 0, [](EQL_INTEGERSET& set, int k) { return set.v() != kestrel::Range(1, k); });
}

void Statements(const kestrel::Assignments& assign, Pipe& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 32);
    assign(m.POLYMERPROP, "No", 33);
    assign(m.PFREFFECT, "No", 34);
    assign(m.Q, 0, 35);
    assign(m.QR.SPEC(), EQL_SpecType_Fixed, 36);
    assign(m.QR, 0, 37);
    assign(m.REYNO_ABS.LOWER(), 0.0, 38);
    assign(m.REYNO_IN_ABS.LOWER(), 0.0, 39);
    kestrel::TemperatureRange(assign, m, m.T_IN, {.upper = 40, .lower = 41});
    kestrel::TemperatureRange(assign, m, m.T_OUT, {.upper = 42, .lower = 43});
    assign(m.TAU.UPPER(), 1e20, 44);
    assign(m.VCUM.SPEC(), EQL_SpecType_Initial, 45);
    assign(m.VCUM, 0.0, 46);
    assign(m.VEL_ABS.LOWER(), 0.0, 47);
    assign(m.VEL_IN_ABS.LOWER(), 0.0, 48);
    EqualFractions(assign, m.X_IN, comps, 49);
    EqualFractions(assign, m.X1_IN, comps, 50);
    EqualFractions(assign, m.X2_IN, comps, 51);
    EqualFractions(assign, m.Y_IN, comps, 52);
    EqualFractions(assign, m.X_OUT, comps, 53);
    EqualFractions(assign, m.X1_OUT, comps, 54);
    EqualFractions(assign, m.X2_OUT, comps, 55);
    EqualFractions(assign, m.Y_OUT, comps, 56);
    EqualFractions(assign, m.ZDELAY, comps, 57);
    EqualFractions(assign, m.Z_IN, comps, 58);
    EqualFractions(assign, m.Z_OUT, comps, 59);
}

// The chemistry of the component list, and whether the flashes work on its true components: a
// true-component chemistry and a liquid or vapour-liquid pipe.
void Chemistry(const kestrel::Assignments& assign, Pipe& m) {
    assign(m.TRUECOMPS, "No", 60);
    for (const char* c : Each(*m.ComponentList())) assign(m.GEN(c), 0.0, 61);
    kestrel::ReadChemistry(assign, m, {.chemistry = 62, .approach = 63, .id = 64, .structure = 65, .answer = 66});
    const Phases phases = kestrel::ChoosePhases(*m.VALIDPHASES);
    if (kestrel::NamesTrueComponentChemistry(m.SSIMAPP, m.GLOBALCHEM) && (phases == Phases::LiquidOnly || phases == Phases::VaporLiquid))
        assign(m.TRUECOMPS, "Yes", 67);
    else
        assign(m.TRUECOMPS, "No", 68);
}

// The statements that give one pair of electrolyte flashes their settings.
struct ElectrolyteStatements {
    int inletPhases;
    int inletChemistry;
    int inletApparent;
    int outletPhases;
    int outletChemistry;
};

// The valid phases, the chemistry's structure and, at the inlet, that the feed composition is
// apparent, on element 1 of each electrolyte flash of the pair where its set holds it.
void ElectrolyteFlashes(const kestrel::Assignments& assign, Pipe& m, EQL_ARRAY_I<EQL_PROPS_EFLASH, EQL_PROPS_EFLASH>& inlet,
                        EQL_INTEGERSET& inletSet, EQL_ARRAY_I<EQL_PROPS_EFLASH, EQL_PROPS_EFLASH>& outlet, EQL_INTEGERSET& outletSet,
                        const ElectrolyteStatements& n) {
    kestrel::WithElement1(inlet, inletSet, [&](EQL_PROPS_EFLASH& e) {
        assign(e.VALIDPHASES, (*m.VALIDPHASES).String(), n.inletPhases);
        assign(e.CHEMISTRY, m.CHEMISTRYNAME.String(), n.inletChemistry);
        assign(e.APPARENTIN, "Yes", n.inletApparent);
    });
    kestrel::WithElement1(outlet, outletSet, [&](EQL_PROPS_EFLASH& e) {
        assign(e.VALIDPHASES, (*m.VALIDPHASES).String(), n.outletPhases);
        assign(e.CHEMISTRY, m.CHEMISTRYNAME.String(), n.outletChemistry);
    });
}

// The particle data of both pressure-drop elements, and the bound of their vapour density on true
// components.
void PressureDropElements(const kestrel::Assignments& assign, Pipe& m) {
    for (int i : Each(m.EQL_PCALC_SET1)) assign(m.PCALC(i).VOIDAGE, (*m.VOIDAGE).Real(), 79);
    for (int i : Each(m.EQL_PCALC_SET1)) assign(m.PCALC(i).SPHERICITY, (*m.SPHERICITY).Real(), 80);
    for (int i : Each(m.EQL_PCALC_SET1)) assign(m.PCALC(i).DIA_PART, (*m.DIA_PART).Real(), 81);
    if (kestrel::ChooseYesNo(m.TRUECOMPS) != kestrel::YesNo::Yes) return;
    auto bound = [&](int i, int statement) {
        if (In(i, m.EQL_PCALC_SET1.Contents())) assign(m.PCALC(i).RHOV.UPPER(), 1000.0, statement);
    };
    bound(1, 82);
    bound(2, 83);
}

}  // namespace

// The index sets are given twice: before the statements, from the options as they stand, and after
// them; in between, those that the chemistry's decision changes follow it before any statement
// addresses their elements.
int EQL_PIPE_CDP3::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Statements(assign, *this);
    Chemistry(assign, *this);
    ReachDecidedSets(assign, *this);
    ElectrolyteFlashes(assign, *this, PELIQI, EQL_PELIQI_SET1, PELIQO, EQL_PELIQO_SET1,
                       {.inletPhases = 69, .inletChemistry = 70, .inletApparent = 71, .outletPhases = 72, .outletChemistry = 73});
    ElectrolyteFlashes(assign, *this, PEFLASH2I, EQL_PEFLASH2I_SET1, PEFLASH2O, EQL_PEFLASH2O_SET1,
                       {.inletPhases = 74, .inletChemistry = 75, .inletApparent = 76, .outletPhases = 77, .outletChemistry = 78});
    PressureDropElements(assign, *this);
    kestrel::pipe::ForwardFlowBounds(assign, *this, (*OUT_P).F, (*IN_F).F,
                                     {.outletFlow = 84, .inletFlow = 85, .FVOL = 86, .REYNO = 87, .REYNO_IN = 88, .VEL = 89, .VEL_IN = 90});
    kestrel::pipe::PolymerSets(assign, *this, {.polymer = 91, .segments = 92, .parachor = 93});
    // The electrolyte flashes have no polymer members: with true components the plain liquid and
    // vapour-liquid pairs, which do not exist then, get nothing.
    kestrel::pipe::PolymerPropertyModels(
        assign, *this,
        {.liquid = {.inletOption = 94, .inletSegments = 95, .outletOption = 96, .outletSegments = 97},
         .liquidFreeWater = {.inletOption = 98, .inletSegments = 99, .outletOption = 100, .outletSegments = 101},
         .vapourLiquid = {.inletOption = 102, .inletSegments = 103, .outletOption = 104, .outletSegments = 105},
         .vapourLiquidFreeWater = {.inletOption = 106, .inletSegments = 107, .outletOption = 108, .outletSegments = 109},
         .vapourLiquidLiquid = {.inletOption = 110, .inletSegments = 111, .outletOption = 112, .outletSegments = 113}});
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_CDP3, EQL_GENERICMODEL, "Model PIPE_CDP3\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_CDP3, EQL_PIPE_CDP3)
KESTREL_HOLDERS(EQL_PIPE_CDP3)
