// Group 207 of the relief device: the links of the flow method that "FLOW_CALC" chooses, element 1 of
// its array. The device hands the method its inlet, stagnation and outlet state and takes back the
// mass flux in FLUXABS (and, where the method decides it, the critical-flow flag). The methods are
// tried in a fixed order and the first whose text "FLOW_CALC" holds has its links; a text that names
// none links no method.
#include "frame/model/submodels.h"
#include "models/common/polymer_sets.h"
#include "models/relief/psv_base_walk.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::relief::DeviceOptions;

namespace {

using Device = EQL_PSV_BASE;

// The PDIVIDE call of the Diener method's outlet liquid split.
constexpr int kOutletSplitSite = 149131960;

// The links on element 1 of a method's array, when its index set holds it.
template <class Array>
void OnMethod(Array& array, EQL_INTEGERSET& set, bool selected, const auto& links) {
    kestrel::WithElement1(array, set, selected, [&](auto& f) { links(f); });
}

// The components a method's composition takes from the device's: those of the method's list that
// the device's list holds too.
template <class Method>
StringRange Shared(Method& f, Device& m) {
    return Intersect(*f.ComponentList(), *m.ComponentList());
}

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
void TrueFlow(Walk& w, Device& m, Method& f, const TrueFlowNames& n, bool entropyMethodFirst) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    for (const char* c : Shared(f, m)) w.Equation(n.generation, f.GENVC(c), m.GENVC(c));
    if (entropyMethodFirst)
        w.Equation(n.entropy, f.S_IN * m.FTVC, m.IN_F.F * m.S_IN);
    else
        w.Equation(n.entropy, m.IN_F.F * m.S_IN, m.FTVC * f.S_IN);
    w.Equation(n.flow, m.IN_F.F, m.FTVC * (1.0 - Sigma(comps, m.GENVC)));
    for (const char* c : Intersect(kestrel::common::Both(*m.IN_F.ComponentList(), *f.ComponentList()), comps))
        w.Equation(n.composition, m.IN_F.F * m.IN_F.Z(c), m.FTVC * (f.Z(c) - m.GENVC(c)));
}

void Incompressible(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FSIMPLE, m.EQL_FSIMPLE_SET1, o.Incompressible(), [&](EQL_PSV_SIMPLE& f) {
        w.Equation("EQL_Eqn321", f.P_DROP, m.P_DROPABS);
        w.Equation("EQL_Eqn322", f.RHO, m.RHO);
        w.Equation("EQL_Eqn323", f.MW, m.MW);
        w.Equation("EQL_Eqn324", f.FLUX, m.FLUXABS);
        w.Equation("EQL_Eqn325", f.AREA_RATIO, m.AREA_RATIO);
    });
}

void Compressible(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FVAP, m.EQL_FVAP_SET1, o.Compressible(), [&](EQL_PSV_VAP& f) {
        w.Equation("EQL_Eqn326", f.RHO, m.RHO);
        w.Equation("EQL_Eqn327", f.MW, m.MW);
        w.Equation("EQL_Eqn328", f.FLUX, m.FLUXABS);
        w.Equation("EQL_Eqn329", f.AREA_RATIO, m.AREA_RATIO);
        for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn330", f.Y(c), m.Z(c));
        w.Equation("EQL_Eqn331", f.T, m.T0);
        w.Equation("EQL_Eqn332", f.P, m.P0);
        w.Equation("EQL_Eqn333", f.ETA_A, m.ETA_A);
        w.Equation("EQL_Eqn334", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
    });
}

// A vapour alone stands for both phases: the phase enthalpies are the outlet mixture's, the molar
// weights and densities the mixture's.
void SchmidtWestphal(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FSW, m.EQL_FSW_SET1, o.SchmidtWestphal(), [&](EQL_PSV_SW& f) {
        if (o.Vapour()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn335", f.Y(c), m.Z(c));
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn336", f.X(c), m.Z(c));
            w.Equation("EQL_Eqn337", -1.0 + f.VF);
            w.Equation("EQL_Eqn338", f.LF);
            w.Equation("EQL_Eqn339", f.HV, m.H_OUT);
            w.Equation("EQL_Eqn340", f.HL, m.H_OUT);
            w.Equation("EQL_Eqn341", f.MWV, m.MW);
            w.Equation("EQL_Eqn342", f.MWL, m.MW);
            w.Equation("EQL_Eqn343", f.RHOV, m.RHO);
            w.Equation("EQL_Eqn344", f.RHOL, m.RHO);
        } else {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn345", f.Y(c), m.Y(c));
            w.Equation("EQL_Eqn346", f.VF, m.VF);
            w.Equation("EQL_Eqn347", f.VFACTOR, m.VFACTOR);
            w.Equation("EQL_Eqn348", f.HV, m.HV);
            w.Equation("EQL_Eqn349", f.HL, m.HL);
            w.Equation("EQL_Eqn350", f.MWV, m.MWV);
            w.Equation("EQL_Eqn351", f.MWL, m.MWL);
            w.Equation("EQL_Eqn352", f.RHOV, m.RHOV);
            w.Equation("EQL_Eqn353", f.RHOL, m.RHOL);
            if (o.TwoPhase()) {
                w.Equation("EQL_Eqn354", f.LFACTOR, m.LFACTOR);
                for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn355", f.X(c), m.X(c));
                w.Equation("EQL_Eqn356", f.LF, m.LF);
            } else if (o.ThreePhase()) {
                w.Equation("EQL_Eqn357", f.L1FACTOR, m.L1FACTOR);
                w.Equation("EQL_Eqn358", f.L2FACTOR, m.L2FACTOR);
                for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn359", f.X1(c), m.X1(c));
                for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn360", f.X2(c), m.X2(c));
                w.Equation("EQL_Eqn361", f.LF1, m.LF1);
                w.Equation("EQL_Eqn362", f.LF2, m.LF2);
                w.Equation("EQL_Eqn363", f.LF, m.LF);
                w.Equation("EQL_Eqn364", f.BETA, m.BETA);
            }
        }
        w.Equation("EQL_Eqn365", f.T, m.T0);
        w.Equation("EQL_Eqn366", f.P, m.P0);
        w.Equation("EQL_Eqn367", f.ETA_A, m.ETA_A);
        w.Equation("EQL_Eqn368", f.E0, m.E0);
        w.Equation("EQL_Eqn369", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
        w.Equation("EQL_Eqn370", f.FLUX, m.FLUXABS);
    });
}

// The DIERS method reads its own liquid fraction LF (in its mass fraction) whatever the phases, but
// its flash gives it only with one liquid: with any other phases the device hands over its own LF as
// well, by the one-liquid link. The method's liquid split BETA enters its equations only with two
// liquids, and only then is it handed over: with one liquid the link would tie two variables that no
// other equation reads.
void HemDiers(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FHEMD, m.EQL_FHEMD_SET1, o.HemDiers(), [&](EQL_PSV_HEMD& f) {
        if (o.OnTrueComponents()) {
            TrueFlow(w, m, f, {.generation = "EQL_Eqn371", .entropy = "EQL_Eqn372", .flow = "EQL_Eqn373", .composition = "EQL_Eqn374"},
                     false);
        } else {
            w.Equation("EQL_Eqn375", f.S_IN, m.S_IN);
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn376", f.Z(c), m.Z(c));
        }
        for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn377", f.Y(c), m.Y(c));
        w.Equation("EQL_Eqn378", f.VF, m.VF);
        if (o.TwoPhase()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn379", f.X(c), m.X(c));
            w.Equation("EQL_Eqn380", f.LF, m.LF);
        } else if (o.ThreePhase()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn381", f.X1(c), m.X1(c));
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn382", f.X2(c), m.X2(c));
            w.Equation("EQL_Eqn383", f.LF1, m.LF1);
            w.Equation("EQL_Eqn384", f.LF2, m.LF2);
        }
        if (!o.TwoPhase()) w.Equation("EQL_Eqn380", f.LF, m.LF);
        if (o.ThreePhase()) w.Equation("EQL_Eqn385", f.BETA, m.BETA);
        w.Equation("EQL_Eqn386", f.MWV, m.MWV);
        w.Equation("EQL_Eqn387", f.MWL, m.MWL);
        w.Equation("EQL_Eqn388", f.MW, m.MW);
        w.Equation("EQL_Eqn389", f.RHOV, m.RHOV);
        w.Equation("EQL_Eqn390", f.RHOL, m.RHOL);
        w.Equation("EQL_Eqn391", f.T, m.T0);
        w.Equation("EQL_Eqn392", f.P, m.P0);
        w.Equation("EQL_Eqn393", f.ETA_A, m.ETA_A);
        w.Equation("EQL_Eqn394", f.HEM_ETA, m.HEM_ETA);
        w.Equation("EQL_Eqn395", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
        w.Equation("EQL_Eqn396", f.FLUX, m.FLUXABS);
    });
}

// The frozen method takes the phase entropies beside the DIERS method's state, and LF with two
// liquids too.
void HenryFauske(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FHFF, m.EQL_FHFF_SET1, o.HenryFauske(), [&](EQL_PSV_HFF& f) {
        if (o.OnTrueComponents()) {
            TrueFlow(w, m, f, {.generation = "EQL_Eqn397", .entropy = "EQL_Eqn398", .flow = "EQL_Eqn399", .composition = "EQL_Eqn400"},
                     false);
        } else {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn401", f.Z(c), m.Z(c));
            w.Equation("EQL_Eqn402", f.S_IN, m.S_IN);
        }
        for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn403", f.Y(c), m.Y(c));
        w.Equation("EQL_Eqn404", f.VF, m.VF);
        w.Equation("EQL_Eqn405", f.SV0, m.SV_IN);
        if (o.TwoPhase()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn406", f.X(c), m.X(c));
            w.Equation("EQL_Eqn407", f.LF, m.LF);
            w.Equation("EQL_Eqn408", f.SL0, m.SL_IN);
        } else if (o.ThreePhase()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn409", f.X1(c), m.X1(c));
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn410", f.X2(c), m.X2(c));
            w.Equation("EQL_Eqn411", f.LF1, m.LF1);
            w.Equation("EQL_Eqn412", f.LF2, m.LF2);
            w.Equation("EQL_Eqn413", f.LF, m.LF);
            w.Equation("EQL_Eqn414", f.BETA, m.BETA);
            w.Equation("EQL_Eqn415", f.SL10, m.SL1_IN);
            w.Equation("EQL_Eqn416", f.SL20, m.SL2_IN);
        }
        w.Equation("EQL_Eqn417", f.MWV, m.MWV);
        w.Equation("EQL_Eqn418", f.MWL, m.MWL);
        w.Equation("EQL_Eqn419", f.MW, m.MW);
        w.Equation("EQL_Eqn420", f.RHOV, m.RHOV);
        w.Equation("EQL_Eqn421", f.RHOL, m.RHOL);
        w.Equation("EQL_Eqn422", f.T, m.T0);
        w.Equation("EQL_Eqn423", f.P, m.P0);
        w.Equation("EQL_Eqn424", f.ETA_A, m.ETA_A);
        w.Equation("EQL_Eqn425", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
        w.Equation("EQL_Eqn426", f.FLUX, m.FLUXABS);
    });
}

// The Simpson and Diener methods on true components also take the feed's basis: its molar flow, the
// device's inlet entropy and apparent composition.
struct FeedBasisNames {
    const char* flow;
    const char* entropy;
    const char* composition;
};
template <class Method>
void FeedBasis(Walk& w, Device& m, Method& f, const FeedBasisNames& n) {
    w.Equation(n.flow, f.FIN, m.IN_F.F);
    w.Equation(n.entropy, f.S_INO, m.S_IN);
    for (const char* c : Shared(f, m)) w.Equation(n.composition, f.ZIN(c), m.Z(c));
}

// The Simpson method expands from the stagnation pressure to the outlet's static pressure; the
// device's critical-flow flag is none of its business.
void HemSimpson(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FHEMS, m.EQL_FHEMS_SET1, o.HemSimpson(), [&](EQL_PSV_HEMS& f) {
        if (o.OnTrueComponents()) {
            TrueFlow(w, m, f, {.generation = "EQL_Eqn427", .entropy = "EQL_Eqn428", .flow = "EQL_Eqn429", .composition = "EQL_Eqn430"},
                     true);
            FeedBasis(w, m, f, {.flow = "EQL_Eqn431", .entropy = "EQL_Eqn432", .composition = "EQL_Eqn433"});
        } else {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn434", f.Z(c), m.Z(c));
            w.Equation("EQL_Eqn435", f.S_IN, m.S_IN);
        }
        w.Equation("EQL_Eqn436", f.VFACTOR, m.VFACTOR);
        if (o.TwoPhase()) {
            w.Equation("EQL_Eqn437", f.LFACTOR, m.LFACTOR);
        } else if (o.ThreePhase()) {
            w.Equation("EQL_Eqn438", f.L1FACTOR, m.L1FACTOR);
            w.Equation("EQL_Eqn439", f.L2FACTOR, m.L2FACTOR);
        }
        w.Equation("EQL_Eqn440", f.MW, m.MW);
        w.Equation("EQL_Eqn441", f.P, m.P0);
        w.Equation("EQL_Eqn442", f.POUT, m.P_OUT);
        w.Equation("EQL_Eqn443", f.INTEGRATION_POINTS, m.INTEGRATION_POINTS);
        w.Equation("EQL_Eqn444", f.FLUX, m.FLUXABS);
    });
}

// The Diener method also takes the outlet's phases; with two liquids the device makes its outlet
// liquid of the two: the fraction their sum, the split LF1O / LFO, the molar weight the split's mean,
// and the method's liquid density the molar mixing rule of theirs.
void Diener(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FDIENER, m.EQL_FDIENER_SET1, o.Diener(), [&](EQL_PSV_DIENER& f) {
        if (o.OnTrueComponents()) {
            TrueFlow(w, m, f, {.generation = "EQL_Eqn445", .entropy = "EQL_Eqn446", .flow = "EQL_Eqn447", .composition = "EQL_Eqn448"},
                     false);
            FeedBasis(w, m, f, {.flow = "EQL_Eqn449", .entropy = "EQL_Eqn450", .composition = "EQL_Eqn451"});
        } else {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn452", f.Z(c), m.Z(c));
            w.Equation("EQL_Eqn453", f.S_IN, m.S_IN);
        }
        w.Equation("EQL_Eqn454", f.VFACTOR, m.VFACTOR);
        w.Equation("EQL_Eqn455", f.VFO, m.VFO);
        if (o.TwoPhase()) {
            w.Equation("EQL_Eqn456", f.LFACTOR, m.LFACTOR);
            w.Equation("EQL_Eqn457", f.LFO, m.LFO);
            w.Equation("EQL_Eqn458", f.RHOLO, m.RHOLO);
        } else if (o.ThreePhase()) {
            w.Equation("EQL_Eqn459", f.L1FACTOR, m.L1FACTOR);
            w.Equation("EQL_Eqn460", f.L2FACTOR, m.L2FACTOR);
            w.Equation("EQL_Eqn461", m.LFO, m.LF1O + m.LF2O);
            w.Equation("EQL_Eqn462", f.LFO, m.LFO);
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
        w.Equation("EQL_Eqn466", f.MWVO, m.MWVO);
        w.Equation("EQL_Eqn467", f.MWLO, m.MWLO);
        w.Equation("EQL_Eqn468", f.MW, m.MW);
        w.Equation("EQL_Eqn469", f.P, m.P0);
        w.Equation("EQL_Eqn470", f.A0, m.A0);
        w.Equation("EQL_Eqn471", f.AREA_RATIO, m.AREA_RATIO);
        w.Equation("EQL_Eqn472", f.POUT, m.P_OUT);
        w.Equation("EQL_Eqn473", f.RHOVO, m.RHOVO);
        w.Equation("EQL_Eqn474", f.C_DIENER, m.C_DIENER);
        w.Equation("EQL_Eqn475", f.KV, m.KV_DIENER);
        w.Equation("EQL_Eqn476", f.INTEGRATION_POINTS, m.INTEGRATION_POINTS);
        w.Equation("EQL_Eqn477", f.FLUX, m.FLUXABS);
    });
}

// The subcooled-liquid method takes no mixture composition, only the liquids'.
void LeungGrolmes(Walk& w, Device& m, const DeviceOptions& o) {
    OnMethod(m.FSC, m.EQL_FSC_SET1, o.LeungGrolmes(), [&](EQL_PSV_SUBCOOLED& f) {
        w.Equation("EQL_Eqn478", f.T, m.T0);
        w.Equation("EQL_Eqn479", f.P, m.P0);
        w.Equation("EQL_Eqn480", f.VFACTOR, m.VFACTOR);
        w.Equation("EQL_Eqn481", f.MWL, m.MWL);
        w.Equation("EQL_Eqn482", f.RHOL, m.RHOL);
        w.Equation("EQL_Eqn483", f.MWV, m.MWV);
        w.Equation("EQL_Eqn484", f.RHOV, m.RHOV);
        w.Equation("EQL_Eqn485", f.HL, m.HL);
        w.Equation("EQL_Eqn486", f.HV, m.HV);
        w.Equation("EQL_Eqn487", f.FLUX, m.FLUXABS);
        w.Equation("EQL_Eqn488", f.P_OUT, m.P_OUT);
        w.Equation("EQL_Eqn489", f.ETA, m.ETA_A);
        w.Equation("EQL_Eqn490", f.CRITICAL_FLOW, m.CRITICAL_FLOW);
        if (o.TwoPhase()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn491", f.X(c), m.X(c));
            w.Equation("EQL_Eqn492", f.LFACTOR, m.LFACTOR);
        } else if (o.ThreePhase()) {
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn493", f.X1(c), m.X1(c));
            for (const char* c : Shared(f, m)) w.Equation("EQL_Eqn494", f.X2(c), m.X2(c));
            w.Equation("EQL_Eqn495", f.BETA, m.BETA);
            w.Equation("EQL_Eqn496", f.L1FACTOR, m.L1FACTOR);
            w.Equation("EQL_Eqn497", f.L2FACTOR, m.L2FACTOR);
        }
    });
}

}  // namespace

namespace kestrel::relief::device {

void FlowMethodLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    w.Group(207);
    switch (o.flow) {
        case FlowMethod::Incompressible: Incompressible(w, m, o); break;
        case FlowMethod::Compressible: Compressible(w, m, o); break;
        case FlowMethod::SchmidtWestphal: SchmidtWestphal(w, m, o); break;
        case FlowMethod::HemDiers: HemDiers(w, m, o); break;
        case FlowMethod::HenryFauske: HenryFauske(w, m, o); break;
        case FlowMethod::HemSimpson: HemSimpson(w, m, o); break;
        case FlowMethod::Diener: Diener(w, m, o); break;
        case FlowMethod::LeungGrolmes: LeungGrolmes(w, m, o); break;
        case FlowMethod::Other: break;
    }
}

}  // namespace kestrel::relief::device
