// Positions 114 to 159 of the suspension PVC reactor, group 84 while initialising: the reactor at the
// start of the batch as one algebraic problem. The charge, as component masses or as a total with
// mass fractions, is flashed at the reactor temperature into vapour, the monomer liquid (liquid 1)
// and the aqueous liquid (liquid 2); the K-values, mass fractions and mean molecular weights of the
// phases follow, and the phase holdups, densities and volumes, which fill the reactor; the slurry
// outlet carries the mixed liquid; the polymer attributes start from a seed of fixed chain-length
// averages; and the polymer phase's holdup and volume follow its composition.
#include "models/pvc_reactor/pvc_calls.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

// The charge basis: on the holdup basis the total charge is the sum of the component charges,
// otherwise the charge's mass fractions sum to one.
void kestrel::pvc::ChargeBasis(Walk& w, EQL_PVC& m, const PvcOptions& o, const ChargeBasisNames& n) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    if (o.charge == Charge::Holdups)
        w.Equation(n.holdups, m.MM, Sigma(comps, m.MMC));
    else
        w.Equation(n.composition, -1.0 + Sigma(comps, m.ZM));
}

namespace {

// Positions 117 to 127: the three-phase flash of the charge at the temperature and the vapour
// fraction, the K-values and the mass fractions of the phases, their mean molecular weights, and
// the flash feed from the holdups.
void ChargeFlash(Walk& w, EQL_PVC& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    constexpr int kChargeFlashSite = 262959232;
    w.Call<EQLProc_PFLASH3TV>(
        "EQL_Eqn117", kChargeFlashSite, 0,
        [&](auto& b) {
            using kestrel::common::VectorArgument;
            const auto vector = [&](auto& x) { VectorArgument(b, comps, [&](const char* c) -> EQL_VarParam& { return x(c); }); };
            b.Argument(m.T);
            b.Argument(m.VF);
            vector(m.Z);
            b.Argument(m.RIGOR);
            b.Argument(m.P);
            vector(m.Y);
            vector(m.X1);
            vector(m.X2);
            b.Argument(m.LF2);
            b.Argument(m.HV);
            b.Argument(m.HL1);
            b.Argument(m.HL2);
        },
        100, &comps);
    for (const char* i : Difference(comps, m.POLYMER)) w.Equation("EQL_Eqn118", m.Y(i), m.K1(i) * m.X1(i));
    for (const char* i : Difference(comps, m.POLYMER)) w.Equation("EQL_Eqn119", m.Y(i), m.K2(i) * m.X2(i));
    for (const char* i : Each(comps)) w.Equation("EQL_Eqn120", m.XMM(i) * m.MWL1, m.X1(i) * m.MWC(i));
    for (const char* i : Each(comps)) w.Equation("EQL_Eqn121", m.XMA(i) * m.MWL2, m.X2(i) * m.MWC(i));
    for (const char* i : Each(comps)) w.Equation("EQL_Eqn122", m.XMP(i) * m.MWP, m.XP(i) * m.MWC(i));
    constexpr int kFirstLiquidWeightSite = 262959680;
    kestrel::pvc::MeanMolecularWeight(w, "EQL_Eqn123", kFirstLiquidWeightSite, comps, m.X1, m.MWL1);
    constexpr int kSecondLiquidWeightSite = 262959808;
    kestrel::pvc::MeanMolecularWeight(w, "EQL_Eqn124", kSecondLiquidWeightSite, comps, m.X2, m.MWL2);
    constexpr int kPolymerPhaseWeightSite = 262959936;
    kestrel::pvc::MeanMolecularWeight(w, "EQL_Eqn125", kPolymerPhaseWeightSite, comps, m.XP, m.MWP);
    for (const char* i : Difference(comps, m.POLYMER)) w.Equation("Initz", m.MC(i), m.Z(i) * m.M);
    for (const char* p : Each(m.POLYMER)) w.Equation("EQL_Eqn127", m.Z(p));
}

// Positions 128 to 143: the phase holdups from the flash fractions, each holdup its density times
// its volume, the liquids' sums, the vessel filled by liquid and vapour, and the slurry outlet as the
// mixture of the two liquids.
void PhaseHoldups(Walk& w, EQL_PVC& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Equation("initlf1", -1.0 + ((m.VF + m.LF1) + m.LF2));
    w.Equation("initMl1", m.ML1, m.LF1 * m.M);
    w.Equation("initMl2", m.ML2, m.LF2 * m.M);
    w.Equation("initMv", m.MV, m.VF * m.M);
    constexpr int kSecondLiquidDensitySite = 262960448;
    kestrel::pvc::MixtureProperty<EQLProc_PDENS_MOL_LIQ>(w, "initrhol2", kSecondLiquidDensitySite, comps, m.T, m.P, m.X2, m.RHOL2);
    constexpr int kVapourDensitySite = 262960576;
    kestrel::pvc::MixtureProperty<EQLProc_PDENS_MOL_VAP>(w, "initRhov", kVapourDensitySite, comps, m.T, m.P, m.Y, m.RHOV);
    w.Equation("initVl1", m.ML1, m.RHOL1 * m.VL1);
    w.Equation("initVl2", m.ML2, m.RHOL2 * m.VL2);
    w.Equation("initVv", m.MV, m.RHOV * m.VV);
    w.Equation("initMl", m.ML, m.ML1 + m.ML2);
    w.Equation("initVl", m.VL, m.VL1 + m.VL2);
    w.Equation("initrhol", m.ML, m.RHOL * m.VL);
    w.Equation("EQL_Eqn140", m.VSLURRY, m.VL);
    w.Equation("initV", m.V, m.VL + m.VV);
    for (const char* i : Intersect(*m.OUT_L.ComponentList(), comps))
        w.Equation("initOutLz", m.OUT_L.Z(i) * (m.LF1 + m.LF2), (m.LF1 * m.X1(i)) + (m.LF2 * m.X2(i)));
    w.Equation("initOutLh", m.OUT_L.H * (m.LF1 + m.LF2), (m.LF1 * m.HL1) + (m.LF2 * m.HL2));
}

// Positions 144 to 159: the polymer seed, number-average degree of polymerization 1000 and dispersity
// 2, the segments in proportion to their mole fractions, the model-side moments and the slurry
// outlet's attributes (about 100000 times the attribute holdups), nothing yet made in either phase,
// and the polymer phase's holdup and volume.
void PolymerSeed(Walk& w, EQL_PVC& m) {
    w.Equation("EQL_Eqn144", -1000.0 + m.DPN);
    w.Equation("EQL_Eqn145", -2.0 + m.PDI);
    w.Equation("EQL_Eqn146", m.MWSEG, Sigma(Intersect(m.SEGMENTS, m.SEGMENTS), [&](const char* s) { return m.SFRAC(s) * m.MWSG(s); }));
    // 99999.99999999999 and 99999999.99999999 are the largest doubles below 1e5 and 1e8.
    for (const char* s : Each(m.SEGMENTS)) {
        w.Equation("EQL_Eqn147", 99999.99999999999 * ((m.POLSCALES("SFLOW") * m.MSG(s, "SFLOW")) * m.MWSEG), m.SFRAC(s));
        w.Equation("EQL_Eqn148", 0.001 * (m.SFLOWC(s) * m.MWSEG), m.SFRAC(s));
    }
    const auto segmentTotal = [&] {
        return Sigma(
            m.SEGMENTS, [&](const char*) { return Each(m.SEGATTS); }, [&](const char* s, const char* a) -> auto& { return m.MSG(s, a); });
    };
    w.Equation("EQL_Eqn149", m.DPN * m.MSC("ZMOM"), (m.POLSCALES("SFLOW") * segmentTotal()) / m.POLSCALES("ZMOM"));
    w.Equation("EQL_Eqn150", (m.DPN * m.PDI) * segmentTotal(), (m.POLSCALES("SMOM") * m.MSC("SMOM")) / m.POLSCALES("SFLOW"));
    w.Equation("EQL_Eqn151", m.ZMOMC, 99999999.99999999 * (m.POLSCALES("ZMOM") * m.MSC("ZMOM")));
    w.Equation("EQL_Eqn152", m.SMOMC, 99999.99999999999 * (m.POLSCALES("SMOM") * m.MSC("SMOM")));
    w.Equation("EQL_Eqn153", m.OUT_L.POLSCALAR("ZMOM"), (0.001 * m.ZMOMC) / m.POLSCALES("ZMOM"));
    for (const char* s : Each(m.SEGMENTS))
        w.Equation("EQL_Eqn154", m.OUT_L.POLSEG(s, "SFLOW"), (0.001 * m.SFLOWC(s)) / m.POLSCALES("SFLOW"));
    w.Equation("EQL_Eqn155", m.OUT_L.POLSCALAR("SMOM"), m.SMOMC / m.POLSCALES("SMOM"));
    w.Equation("EQL_Eqn156", m.MASS_POL_MON);
    w.Equation("EQL_Eqn157", m.MASS_POL_POL);
    for (const char* p : Each(m.POLYMER)) w.Equation("Mlp_eq", m.MLP * m.XP(p), m.MC(p));
    w.Equation("Vp_eq", m.MLP, m.VP * m.RHOLP);
}

}  // namespace

void kestrel::pvc::InitialCharge(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    w.Group(84);
    w.Equation("EQL_Eqn114", m.T_J, m.T);
    ChargeBasis(w, m, o, {.holdups = "EQL_Eqn115", .composition = "EQL_Eqn116"});
    ChargeFlash(w, m);
    PhaseHoldups(w, m);
    PolymerSeed(w, m);
}
