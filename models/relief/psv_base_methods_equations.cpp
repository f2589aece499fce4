// Group 207 of the relief device: the links of the flow method that "FLOW_CALC" chooses, element 1 of
// its array. The device hands the method its inlet, stagnation and outlet state and takes back the
// mass flux in FLUXABS (and, where the method decides it, the critical-flow flag). The method's row
// of psv_base_flow_methods.h reaches its element; a text that names no method links none. Each
// method's ties are a run of the group, their compositions over the components of the method's list
// that the device's list holds too.
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/polymer_sets.h"
#include "models/relief/psv_base_flow_methods.h"
#include "models/relief/psv_base_walk.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::relief::DeviceOptions;

namespace {

using Device = EQL_PSV_BASE;

// The PDIVIDE call of the Diener method's outlet liquid split.
constexpr int kOutletSplitSite = 149131960;

// On true components the method's composition and entropy are those of the true flow FTVC, which
// carries the feed's component flows and the generated ones; the feed's entropy flow is IN_F.F S_IN.
// `entropyMethodFirst` writes the entropy relation with the method's entropy on the left (the
// Simpson method's form), else with the feed's.
struct TrueFlowNames {
    const char* generation;
    const char* entropy;
    const char* flow;
    const char* composition;
};
template <class Method>
void TrueFlow(Walk& w, const TieRun& tie, Device& m, Method& f, const TrueFlowNames& n, bool entropyMethodFirst) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    tie.Each(n.generation, f.GENVC, m.GENVC);
    if (entropyMethodFirst)
        w.Equation(n.entropy, f.S_IN * m.FTVC, m.IN_F.F * m.S_IN);
    else
        w.Equation(n.entropy, m.IN_F.F * m.S_IN, m.FTVC * f.S_IN);
    w.Equation(n.flow, m.IN_F.F, m.FTVC * (1.0 - Sigma(comps, m.GENVC)));
    for (const char* c : Intersect(kestrel::common::Both(*m.IN_F.ComponentList(), *f.ComponentList()), comps))
        w.Equation(n.composition, m.IN_F.F * m.IN_F.Z(c), m.FTVC * (f.Z(c) - m.GENVC(c)));
}

}  // namespace

namespace kestrel::relief::device {

void IncompressibleLinks(Walk& w, Device& m, const DeviceOptions& /*o*/, EQL_PSV_SIMPLE& f) {
    const auto tie = Tie(w, f, m).Run(207);
    tie("EQL_Eqn321", f.P_DROP, m.P_DROPABS);
    tie("EQL_Eqn322", f.RHO, m.RHO);
    tie("EQL_Eqn323", f.MW, m.MW);
    tie("EQL_Eqn324", f.FLUX, m.FLUXABS);
    tie("EQL_Eqn325", f.AREA_RATIO, m.AREA_RATIO);
}

void CompressibleLinks(Walk& w, Device& m, const DeviceOptions& /*o*/, EQL_PSV_VAP& f) {
    const auto tie = Tie(w, f, m).Run(207);
    tie("EQL_Eqn326", f.RHO, m.RHO);
    tie("EQL_Eqn327", f.MW, m.MW);
    tie("EQL_Eqn328", f.FLUX, m.FLUXABS);
    tie("EQL_Eqn329", f.AREA_RATIO, m.AREA_RATIO);
    tie.Each("EQL_Eqn330", f.Y, m.Z);
    tie("EQL_Eqn331", f.T, m.T0);
    tie("EQL_Eqn332", f.P, m.P0);
    tie("EQL_Eqn333", f.ETA_A, m.ETA_A);
    tie("EQL_Eqn334", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
}

// A vapour alone stands for both phases: the phase enthalpies are the outlet mixture's, the molar
// weights and densities the mixture's.
void SchmidtWestphalLinks(Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_SW& f) {
    const auto tie = Tie(w, f, m).Run(207);
    if (o.Vapour()) {
        tie.Each("EQL_Eqn335", f.Y, m.Z);
        tie.Each("EQL_Eqn336", f.X, m.Z);
        w.Equation("EQL_Eqn337", -1.0 + f.VF);
        w.Equation("EQL_Eqn338", f.LF);
        tie("EQL_Eqn339", f.HV, m.H_OUT);
        tie("EQL_Eqn340", f.HL, m.H_OUT);
        tie("EQL_Eqn341", f.MWV, m.MW);
        tie("EQL_Eqn342", f.MWL, m.MW);
        tie("EQL_Eqn343", f.RHOV, m.RHO);
        tie("EQL_Eqn344", f.RHOL, m.RHO);
    } else {
        tie.Each("EQL_Eqn345", f.Y, m.Y);
        tie("EQL_Eqn346", f.VF, m.VF);
        tie("EQL_Eqn347", f.VFACTOR, m.VFACTOR);
        tie("EQL_Eqn348", f.HV, m.HV);
        tie("EQL_Eqn349", f.HL, m.HL);
        tie("EQL_Eqn350", f.MWV, m.MWV);
        tie("EQL_Eqn351", f.MWL, m.MWL);
        tie("EQL_Eqn352", f.RHOV, m.RHOV);
        tie("EQL_Eqn353", f.RHOL, m.RHOL);
        if (o.TwoPhase()) {
            tie("EQL_Eqn354", f.LFACTOR, m.LFACTOR);
            tie.Each("EQL_Eqn355", f.X, m.X);
            tie("EQL_Eqn356", f.LF, m.LF);
        } else if (o.ThreePhase()) {
            tie("EQL_Eqn357", f.L1FACTOR, m.L1FACTOR);
            tie("EQL_Eqn358", f.L2FACTOR, m.L2FACTOR);
            tie.Each("EQL_Eqn359", f.X1, m.X1);
            tie.Each("EQL_Eqn360", f.X2, m.X2);
            tie("EQL_Eqn361", f.LF1, m.LF1);
            tie("EQL_Eqn362", f.LF2, m.LF2);
            tie("EQL_Eqn363", f.LF, m.LF);
            tie("EQL_Eqn364", f.BETA, m.BETA);
        }
    }
    tie("EQL_Eqn365", f.T, m.T0);
    tie("EQL_Eqn366", f.P, m.P0);
    tie("EQL_Eqn367", f.ETA_A, m.ETA_A);
    tie("EQL_Eqn368", f.E0, m.E0);
    tie("EQL_Eqn369", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
    tie("EQL_Eqn370", f.FLUX, m.FLUXABS);
}

// The DIERS method reads its own liquid fraction LF (in its mass fraction) whatever the phases, but
// its flash gives it only with one liquid: with any other phases the device hands over its own LF as
// well, by the one-liquid link. The method's liquid split BETA enters its equations only with two
// liquids, and only then is it handed over: with one liquid the link would tie two variables that no
// other equation reads.
void HemDiersLinks(Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_HEMD& f) {
    const auto tie = Tie(w, f, m).Run(207);
    if (o.OnTrueComponents()) {
        TrueFlow(w, tie, m, f, {.generation = "EQL_Eqn371", .entropy = "EQL_Eqn372", .flow = "EQL_Eqn373", .composition = "EQL_Eqn374"},
                 false);
    } else {
        tie("EQL_Eqn375", f.S_IN, m.S_IN);
        tie.Each("EQL_Eqn376", f.Z, m.Z);
    }
    tie.Each("EQL_Eqn377", f.Y, m.Y);
    tie("EQL_Eqn378", f.VF, m.VF);
    if (o.TwoPhase()) {
        tie.Each("EQL_Eqn379", f.X, m.X);
        tie("EQL_Eqn380", f.LF, m.LF);
    } else if (o.ThreePhase()) {
        tie.Each("EQL_Eqn381", f.X1, m.X1);
        tie.Each("EQL_Eqn382", f.X2, m.X2);
        tie("EQL_Eqn383", f.LF1, m.LF1);
        tie("EQL_Eqn384", f.LF2, m.LF2);
    }
    if (!o.TwoPhase()) tie("EQL_Eqn380", f.LF, m.LF);
    if (o.ThreePhase()) tie("EQL_Eqn385", f.BETA, m.BETA);
    tie("EQL_Eqn386", f.MWV, m.MWV);
    tie("EQL_Eqn387", f.MWL, m.MWL);
    tie("EQL_Eqn388", f.MW, m.MW);
    tie("EQL_Eqn389", f.RHOV, m.RHOV);
    tie("EQL_Eqn390", f.RHOL, m.RHOL);
    tie("EQL_Eqn391", f.T, m.T0);
    tie("EQL_Eqn392", f.P, m.P0);
    tie("EQL_Eqn393", f.ETA_A, m.ETA_A);
    tie("EQL_Eqn394", f.HEM_ETA, m.HEM_ETA);
    tie("EQL_Eqn395", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
    tie("EQL_Eqn396", f.FLUX, m.FLUXABS);
}

// The frozen method takes the phase entropies beside the DIERS method's state, and LF with two
// liquids too.
void HenryFauskeLinks(Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_HFF& f) {
    const auto tie = Tie(w, f, m).Run(207);
    if (o.OnTrueComponents()) {
        TrueFlow(w, tie, m, f, {.generation = "EQL_Eqn397", .entropy = "EQL_Eqn398", .flow = "EQL_Eqn399", .composition = "EQL_Eqn400"},
                 false);
    } else {
        tie.Each("EQL_Eqn401", f.Z, m.Z);
        tie("EQL_Eqn402", f.S_IN, m.S_IN);
    }
    tie.Each("EQL_Eqn403", f.Y, m.Y);
    tie("EQL_Eqn404", f.VF, m.VF);
    tie("EQL_Eqn405", f.SV0, m.SV_IN);
    if (o.TwoPhase()) {
        tie.Each("EQL_Eqn406", f.X, m.X);
        tie("EQL_Eqn407", f.LF, m.LF);
        tie("EQL_Eqn408", f.SL0, m.SL_IN);
    } else if (o.ThreePhase()) {
        tie.Each("EQL_Eqn409", f.X1, m.X1);
        tie.Each("EQL_Eqn410", f.X2, m.X2);
        tie("EQL_Eqn411", f.LF1, m.LF1);
        tie("EQL_Eqn412", f.LF2, m.LF2);
        tie("EQL_Eqn413", f.LF, m.LF);
        tie("EQL_Eqn414", f.BETA, m.BETA);
        tie("EQL_Eqn415", f.SL10, m.SL1_IN);
        tie("EQL_Eqn416", f.SL20, m.SL2_IN);
    }
    tie("EQL_Eqn417", f.MWV, m.MWV);
    tie("EQL_Eqn418", f.MWL, m.MWL);
    tie("EQL_Eqn419", f.MW, m.MW);
    tie("EQL_Eqn420", f.RHOV, m.RHOV);
    tie("EQL_Eqn421", f.RHOL, m.RHOL);
    tie("EQL_Eqn422", f.T, m.T0);
    tie("EQL_Eqn423", f.P, m.P0);
    tie("EQL_Eqn424", f.ETA_A, m.ETA_A);
    tie("EQL_Eqn425", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
    tie("EQL_Eqn426", f.FLUX, m.FLUXABS);
}

// The Simpson method expands from the stagnation pressure to the outlet's static pressure; the
// device's critical-flow flag is none of its business.
void HemSimpsonLinks(Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_HEMS& f) {
    const auto tie = Tie(w, f, m).Run(207);
    if (o.OnTrueComponents())
        TrueFlow(w, tie, m, f, {.generation = "EQL_Eqn427", .entropy = "EQL_Eqn428", .flow = "EQL_Eqn429", .composition = "EQL_Eqn430"},
                 true);
    FitMethodInlet(tie, m, f, o,
                   {.FIN = "EQL_Eqn431", .S_INO = "EQL_Eqn432", .ZIN = "EQL_Eqn433", .S_IN = "EQL_Eqn435", .Z = "EQL_Eqn434"});
    tie("EQL_Eqn436", f.VFACTOR, m.VFACTOR);
    MethodLiquidFactors(tie, m, f, o, {.LFACTOR = "EQL_Eqn437", .L1FACTOR = "EQL_Eqn438", .L2FACTOR = "EQL_Eqn439"});
    tie("EQL_Eqn440", f.MW, m.MW);
    tie("EQL_Eqn441", f.P, m.P0);
    tie("EQL_Eqn442", f.POUT, m.P_OUT);
    tie("EQL_Eqn443", f.INTEGRATION_POINTS, m.INTEGRATION_POINTS);
    tie("EQL_Eqn444", f.FLUX, m.FLUXABS);
}

// The Diener method also takes the outlet's phases; with two liquids the device makes its outlet
// liquid of the two: the fraction their sum, the split LF1O / LFO, the molar weight the split's mean,
// and the method's liquid density the molar mixing rule of theirs.
void DienerLinks(Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_DIENER& f) {
    const auto tie = Tie(w, f, m).Run(207);
    if (o.OnTrueComponents())
        TrueFlow(w, tie, m, f, {.generation = "EQL_Eqn445", .entropy = "EQL_Eqn446", .flow = "EQL_Eqn447", .composition = "EQL_Eqn448"},
                 false);
    FitMethodInlet(tie, m, f, o,
                   {.FIN = "EQL_Eqn449", .S_INO = "EQL_Eqn450", .ZIN = "EQL_Eqn451", .S_IN = "EQL_Eqn453", .Z = "EQL_Eqn452"});
    tie("EQL_Eqn454", f.VFACTOR, m.VFACTOR);
    tie("EQL_Eqn455", f.VFO, m.VFO);
    if (o.TwoPhase()) {
        tie("EQL_Eqn456", f.LFACTOR, m.LFACTOR);
        tie("EQL_Eqn457", f.LFO, m.LFO);
        tie("EQL_Eqn458", f.RHOLO, m.RHOLO);
    } else if (o.ThreePhase()) {
        tie("EQL_Eqn459", f.L1FACTOR, m.L1FACTOR);
        tie("EQL_Eqn460", f.L2FACTOR, m.L2FACTOR);
        w.Equation("EQL_Eqn461", m.LFO, m.LF1O + m.LF2O);
        tie("EQL_Eqn462", f.LFO, m.LFO);
        w.Call<EQLProc_PDIVIDE>(
            "EQL_Eqn463", kOutletSplitSite, 0,
            [&](auto& b) {
                b.Argument(m.LF1O);
                b.Argument(m.LFO);
                b.Argument(m.BETAO);
            },
            20);
        w.Equation("EQL_Eqn464", 1.0, f.RHOLO * (m.BETAO / m.RHOL1O + (1 - m.BETAO) / m.RHOL2O));
        w.Equation("EQL_Eqn465", m.MWLO, m.BETAO * m.MWL1O + (1 - m.BETAO) * m.MWL2O);
    }
    tie("EQL_Eqn466", f.MWVO, m.MWVO);
    tie("EQL_Eqn467", f.MWLO, m.MWLO);
    tie("EQL_Eqn468", f.MW, m.MW);
    tie("EQL_Eqn469", f.P, m.P0);
    tie("EQL_Eqn470", f.A0, m.A0);
    tie("EQL_Eqn471", f.AREA_RATIO, m.AREA_RATIO);
    tie("EQL_Eqn472", f.POUT, m.P_OUT);
    tie("EQL_Eqn473", f.RHOVO, m.RHOVO);
    tie("EQL_Eqn474", f.C_DIENER, m.C_DIENER);
    tie("EQL_Eqn475", f.KV, m.KV_DIENER);
    tie("EQL_Eqn476", f.INTEGRATION_POINTS, m.INTEGRATION_POINTS);
    tie("EQL_Eqn477", f.FLUX, m.FLUXABS);
}

// The subcooled-liquid method takes no mixture composition, only the liquids'.
void LeungGrolmesLinks(Walk& w, Device& m, const DeviceOptions& o, EQL_PSV_SUBCOOLED& f) {
    const auto tie = Tie(w, f, m).Run(207);
    tie("EQL_Eqn478", f.T, m.T0);
    tie("EQL_Eqn479", f.P, m.P0);
    tie("EQL_Eqn480", f.VFACTOR, m.VFACTOR);
    tie("EQL_Eqn481", f.MWL, m.MWL);
    tie("EQL_Eqn482", f.RHOL, m.RHOL);
    tie("EQL_Eqn483", f.MWV, m.MWV);
    tie("EQL_Eqn484", f.RHOV, m.RHOV);
    tie("EQL_Eqn485", f.HL, m.HL);
    tie("EQL_Eqn486", f.HV, m.HV);
    tie("EQL_Eqn487", f.FLUX, m.FLUXABS);
    tie("EQL_Eqn488", f.P_OUT, m.P_OUT);
    tie("EQL_Eqn489", f.ETA, m.ETA_A);
    tie("EQL_Eqn490", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
    if (o.TwoPhase()) {
        tie.Each("EQL_Eqn491", f.X, m.X);
        tie("EQL_Eqn492", f.LFACTOR, m.LFACTOR);
    } else if (o.ThreePhase()) {
        tie.Each("EQL_Eqn493", f.X1, m.X1);
        tie.Each("EQL_Eqn494", f.X2, m.X2);
        tie("EQL_Eqn495", f.BETA, m.BETA);
        tie("EQL_Eqn496", f.L1FACTOR, m.L1FACTOR);
        tie("EQL_Eqn497", f.L2FACTOR, m.L2FACTOR);
    }
}

void FlowMethodLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    w.Group(207);
    if (const FlowMethodRow* r = ChosenFlowMethod(o)) r->element.links(w, m, o, *r);
}

}  // namespace kestrel::relief::device
