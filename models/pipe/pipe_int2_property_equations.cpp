// The distributed pipe's property-model ties, mixture properties and phase viscosities at every point
// (groups 32 and 33).
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "models/common/heater_outlets.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/pipe_int2_walk.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::PipeInt2Options;
using kestrel::pipe::PropertyCallWithFlag;

namespace {

using Pipe = EQL_PIPE_INT2;

// Call sites of the procedure calls.
constexpr int kVapourOnlyViscositySite = 236822896;
// Each constant marks one call in the source, not one point: the loop over the points passes the
// same site every time round. The shared viscosity helpers therefore take the site as a parameter,
// and a further call of a helper needs a constant of its own.
constexpr int kLiquidOnlyViscositySite = 236823792;
constexpr int kFreeWaterLiquidViscositySite = 236825008;
constexpr int kTwoPhaseLiquidViscositySite = 236825904;
constexpr int kTwoPhaseVapourViscositySite = 236826224;
constexpr int kLiquidSplitSite = 236827120;
constexpr int kThreePhaseVapourViscositySite = 236827504;
constexpr int kThreeLiquidViscositySite = 236828080;
constexpr int kFreeWaterFlashLiquidViscositySite = 236828336;

// The ties of point i's property model to the point, the compositions after every scalar tie, one
// function per model. "PVAP_": the vapour model.
void VapourPointTies(const TieRun& tie, Pipe& m, int i) {
    // With vapour as the sole phase the model's HV is the point's whole enthalpy, so it ties to H_
    // and not to HV_. Neither the phase fractions nor Y_ get a tie here, which is why
    // MixtureProperties passes Z_ to the vapour viscosity.
    EQL_PROPS_VAPOR& p = m.PVAP_(i);
    tie("EQL_Eqn194", p.T, m.T_(i));
    tie("EQL_Eqn195", p.P, m.P_(i));
    tie("EQL_Eqn196", p.HV, m.H_(i));
    tie("EQL_Eqn197", p.RHOV, m.RHOV_(i));
    tie("EQL_Eqn198", p.MWV, m.MWV_(i));
    tie.Each("EQL_Eqn199", p.Z, Row(m.Z_, i));
}

// "PLIQ_": the liquid model.
void LiquidPointTies(const TieRun& tie, Pipe& m, int i) {
    // The mirror of the vapour case: HL ties to the total H_, and the composition is Z_ because X_
    // gets no equation for this phase set.
    EQL_PROPS_LIQUID& p = m.PLIQ_(i);
    tie("EQL_Eqn200", p.T, m.T_(i));
    tie("EQL_Eqn201", p.P, m.P_(i));
    tie("EQL_Eqn202", p.HL, m.H_(i));
    tie("EQL_Eqn203", p.RHOL, m.RHOL_(i));
    tie("EQL_Eqn204", p.MWL, m.MWL_(i));
    tie.Each("EQL_Eqn205", p.Z, Row(m.Z_, i));
}

// "PLIQW_": the liquid and free-water model.
void FreeWaterLiquidPointTies(const TieRun& tie, Pipe& m, int i) {
    EQL_PROPS_LWE& p = m.PLIQW_(i);
    tie("EQL_Eqn206", p.T, m.T_(i));
    tie("EQL_Eqn207", p.P, m.P_(i));
    tie("EQL_Eqn208", p.HL1, m.HL1_(i));
    tie("EQL_Eqn209", p.HL2, m.HL2_(i));
    tie("EQL_Eqn210", p.H, m.H_(i));
    // MixtureProperties takes LF1_ directly as the split BETA_ (Eqn299), since without vapour the
    // two liquids make up the whole point.
    tie("EQL_Eqn211", p.LF1, m.LF1_(i));
    tie("EQL_Eqn212", p.LF2, m.LF2_(i));
    tie("EQL_Eqn213", p.RHOL1, m.RHOL1_(i));
    tie("EQL_Eqn214", p.RHOL2, m.RHOL2_(i));
    tie("EQL_Eqn215", p.MWL1, m.MWL1_(i));
    tie("EQL_Eqn216", p.MWL2, m.MWL2_(i));
    tie.Each("EQL_Eqn217", p.Z, Row(m.Z_, i));
    tie.Each("EQL_Eqn218", p.X1, Row(m.X1_, i));
    tie.Each("EQL_Eqn219", p.X2, Row(m.X2_, i));
}

// "PFLASH2_": the two-phase flash.
void TwoPhasePointTies(const TieRun& tie, Pipe& m, int i) {
    EQL_PROPS_FLASH2& p = m.PFLASH2_(i);
    tie("EQL_Eqn220", p.T, m.T_(i));
    tie("EQL_Eqn221", p.P, m.P_(i));
    // Both fractions come from the flash, so the mixture equations of group 33 use LF_ and VF_
    // without adding a sum of their own.
    tie("EQL_Eqn222", p.LF, m.LF_(i));
    tie("EQL_Eqn223", p.VF, m.VF_(i));
    tie("EQL_Eqn224", p.H, m.H_(i));
    tie("EQL_Eqn225", p.HL, m.HL_(i));
    tie("EQL_Eqn226", p.HV, m.HV_(i));
    tie("EQL_Eqn227", p.RHOL, m.RHOL_(i));
    tie("EQL_Eqn228", p.RHOV, m.RHOV_(i));
    tie("EQL_Eqn229", p.MWL, m.MWL_(i));
    tie("EQL_Eqn230", p.MWV, m.MWV_(i));
    tie.Each("EQL_Eqn231", p.Z, Row(m.Z_, i));
    tie.Each("EQL_Eqn232", p.X, Row(m.X_, i));
    tie.Each("EQL_Eqn233", p.Y, Row(m.Y_, i));
}

// "PFLASH3_": the three-phase flash.
void ThreePhasePointTies(const TieRun& tie, Pipe& m, int i) {
    EQL_PROPS_FLASH3& p = m.PFLASH3_(i);
    tie("EQL_Eqn234", p.T, m.T_(i));
    tie("EQL_Eqn235", p.P, m.P_(i));
    // The flash describes two separate liquids and has no tie for LF_, HL_, X_, MWL_ or RHOL_.
    // Those belong to the mean liquid, which MixtureProperties builds from these values.
    tie("EQL_Eqn236", p.LF1, m.LF1_(i));
    tie("EQL_Eqn237", p.LF2, m.LF2_(i));
    tie("EQL_Eqn238", p.VF, m.VF_(i));
    tie("EQL_Eqn239", p.H, m.H_(i));
    tie("EQL_Eqn240", p.HL1, m.HL1_(i));
    tie("EQL_Eqn241", p.HL2, m.HL2_(i));
    tie("EQL_Eqn242", p.HV, m.HV_(i));
    tie("EQL_Eqn243", p.RHOL1, m.RHOL1_(i));
    tie("EQL_Eqn244", p.RHOL2, m.RHOL2_(i));
    tie("EQL_Eqn245", p.RHOV, m.RHOV_(i));
    tie("EQL_Eqn246", p.MWL1, m.MWL1_(i));
    tie("EQL_Eqn247", p.MWL2, m.MWL2_(i));
    tie("EQL_Eqn248", p.MWV, m.MWV_(i));
    tie.Each("EQL_Eqn249", p.Z, Row(m.Z_, i));
    tie.Each("EQL_Eqn250", p.X1, Row(m.X1_, i));
    tie.Each("EQL_Eqn251", p.X2, Row(m.X2_, i));
    tie.Each("EQL_Eqn252", p.Y, Row(m.Y_, i));
}

// "PFLASH2W_": the free-water flash.
void FreeWaterFlashPointTies(const TieRun& tie, Pipe& m, int i) {
    // The variables tied are the same as for the three-phase flash, but the model type and the
    // equation names differ, so the two functions have to be kept in step by hand.
    EQL_PROPS_FLASH2W& p = m.PFLASH2W_(i);
    tie("EQL_Eqn253", p.T, m.T_(i));
    tie("EQL_Eqn254", p.P, m.P_(i));
    tie("EQL_Eqn255", p.LF1, m.LF1_(i));
    tie("EQL_Eqn256", p.LF2, m.LF2_(i));
    tie("EQL_Eqn257", p.VF, m.VF_(i));
    tie("EQL_Eqn258", p.H, m.H_(i));
    tie("EQL_Eqn259", p.HL1, m.HL1_(i));
    tie("EQL_Eqn260", p.HL2, m.HL2_(i));
    tie("EQL_Eqn261", p.HV, m.HV_(i));
    tie("EQL_Eqn262", p.RHOL1, m.RHOL1_(i));
    tie("EQL_Eqn263", p.RHOL2, m.RHOL2_(i));
    tie("EQL_Eqn264", p.RHOV, m.RHOV_(i));
    tie("EQL_Eqn265", p.MWL1, m.MWL1_(i));
    tie("EQL_Eqn266", p.MWL2, m.MWL2_(i));
    tie("EQL_Eqn267", p.MWV, m.MWV_(i));
    tie.Each("EQL_Eqn268", p.Z, Row(m.Z_, i));
    tie.Each("EQL_Eqn269", p.X1, Row(m.X1_, i));
    tie.Each("EQL_Eqn270", p.X2, Row(m.X2_, i));
    tie.Each("EQL_Eqn271", p.Y, Row(m.Y_, i));
}

// Group 32: each point's property model, the one of the phase set, tied to the point.
void PropertyTies(Walk& w, Pipe& m, const PipeInt2Options& o) {
    // The group number is bound here once. The point functions receive the finished runner and
    // name no group themselves, so they can be called for any point in any order within group 32.
    const auto tie = Tie(w, Each(*m.ComponentList())).Run(32);
    for (int i : Each(m.NRANGE)) {
        // The phase set is an option of the whole pipe, so the same branch is taken at every point
        // and the equations come out point by point. There is no default: a compiler that checks
        // enum switches can then point out an enumerator added later.
        switch (o.phases) {
            case Phases::VaporOnly: VapourPointTies(tie, m, i); break;
            case Phases::LiquidOnly: LiquidPointTies(tie, m, i); break;
            case Phases::LiquidFreeWater: FreeWaterLiquidPointTies(tie, m, i); break;
            case Phases::VaporLiquid: TwoPhasePointTies(tie, m, i); break;
            case Phases::VaporLiquidLiquid: ThreePhasePointTies(tie, m, i); break;
            case Phases::VaporLiquidFreeWater: FreeWaterFlashPointTies(tie, m, i); break;
            // These phase sets tie nothing, and MixtureProperties writes nothing for them either.
            case Phases::SolidOnly:
            case Phases::LiquidLiquid:
            case Phases::Other: break;
        }
    }
}

// The liquid viscosity of a point with vapour, from the routine over the (mean) liquid composition
// while its flash's wide vapour fraction is at most 1, held at 0.3 above.
struct FlashLiquidViscosityNames {
    // Name of the If itself; the two names after it belong to the equations of its two branches.
    const char* condition;
    const char* routine;
    const char* held;
};

void FlashLiquidViscosity(Walk& w, Pipe& m, int i, EQL_VarParam& wideVapourFraction, int site, const FlashLiquidViscosityNames& n) {
    // Both branches fix the same variable, VISL_, so the number of equations does not change when
    // the condition switches. A wide fraction of 0.4 or exactly 1 uses the routine; 1.2 lies
    // outside the two-phase range, and the residual -0.3 + VISL_ then gives 0.3.
    w.If(
        n.condition, wideVapourFraction <= 1,
        [&] {
            // X_ is the flash's own liquid for two phases and the mean of both liquids (Eqn325)
            // for three. The argument after the site is 0 here, while the unconditional viscosity
            // calls pass 1.
            PropertyCallWithFlag<EQLProc_PVISC_LIQ>(w, *m.ComponentList(), n.routine, site, 0, m.T_(i), m.P_(i), Row(m.X_, i), m.VISL_(i));
        },
        [&] { w.Equation(n.held, -0.3 + m.VISL_(i)); });
}

// ln VISL = VISCA + VISCB / T, the temperature in kelvin.
void LiquidViscosityFit(Walk& w, Pipe& m, int i, const char* name) {
    // Written with Exp, the relation needs no logarithm of VISL_ and gives a positive viscosity
    // for either sign of the coefficients. UCF12 shifts T_ to kelvin: with VISCA = -7, VISCB =
    // 2100 and a shifted temperature of 300, the exponent is -7 + 7 = 0 and VISL_ is 1.
    w.Equation(name, m.VISL_(i), Exp(m.VISCA + m.VISCB / (m.T_(i) + *m.UCF12)));
}

// The vapour viscosity from the routine over the composition `fraction`, or the fixed value.
struct VapourViscosityNames {
    const char* routine;
    const char* fixed;
};

// The composition is a template parameter, so the caller chooses the row: Z_ when vapour is the
// whole point, Y_ when it shares the point with liquid.
template <class F>
void VapourViscosity(Walk& w, Pipe& m, const PipeInt2Options& o, int i, int site, F&& fraction, const VapourViscosityNames& n) {
    // An either-or choice: VISG_ gets exactly one equation per point whatever the option says.
    if (o.UserVapourViscosity())
        w.Equation(n.fixed, m.VISG_(i), m.VAPVISC);
    else
        PropertyCallWithFlag<EQLProc_PVISC_VAP>(w, *m.ComponentList(), n.routine, site, 1, m.T_(i), m.P_(i), fraction, m.VISG_(i));
}

// The liquid viscosity of a liquid point from the routine over its composition "Z_", or the fit.
struct LiquidViscosityNames {
    const char* routine;
    const char* fit;
};

void LiquidViscosity(Walk& w, Pipe& m, const PipeInt2Options& o, int i, int site, const LiquidViscosityNames& n) {
    // Unlike the vapour case these are two independent tests. One equation for VISL_ per point
    // therefore depends on the options making exactly one of them true; both would determine VISL_
    // twice, neither would leave it open.
    if (o.LiquidViscosityRoutine())
        PropertyCallWithFlag<EQLProc_PVISC_LIQ>(w, *m.ComponentList(), n.routine, site, 1, m.T_(i), m.P_(i), Row(m.Z_, i), m.VISL_(i));
    if (o.UserLiquidViscosity()) LiquidViscosityFit(w, m, i, n.fit);
}

// The mixture of a point with vapour: its molar weight from the phases' by their molar fractions, its
// molar density from their molar volumes.
void MixtureMolWeight(Walk& w, Pipe& m, int i, const char* name) {
    // For example LF_ = 0.25 with MWL_ = 40 and VF_ = 0.75 with MWV_ = 20 give 10 + 15 = 25.
    w.Equation(name, m.MW_(i), m.LF_(i) * m.MWL_(i) + m.VF_(i) * m.MWV_(i));
}
void MixtureDensity(Walk& w, Pipe& m, int i, const char* name) {
    // Molar volumes add, densities do not. The equation is multiplied through by RHO_, but both
    // phase densities remain divisors and must stay nonzero even where a phase fraction is zero.
    // Halves of densities 10 and 0.5 give 0.05 + 1 = 1.05, so RHO_ is about 0.952.
    w.Equation(name, 1.0, m.RHO_(i) * (m.LF_(i) / m.RHOL_(i) + m.VF_(i) / m.RHOV_(i)));
}

// The mean liquid of two liquids weighted by liquid 1's share "BETA_": its molar weight and (by the
// molar volumes) its molar density.
void MeanLiquidMolWeight(Walk& w, Pipe& m, int i, const char* name) {
    w.Equation(name, m.MWL_(i), m.BETA_(i) * m.MWL1_(i) + (1 - m.BETA_(i)) * m.MWL2_(i));
}
void MeanLiquidDensity(Walk& w, Pipe& m, int i, const char* name) {
    // With BETA_ = 0.5 and densities 10 and 40 the bracket is 0.05 + 0.0125 = 0.0625, so RHOL_ is
    // 16 and not the arithmetic mean 25.
    w.Equation(name, 1.0, m.RHOL_(i) * (m.BETA_(i) / m.RHOL1_(i) + (1 - m.BETA_(i)) / m.RHOL2_(i)));
}

// The two-phase mixture viscosity: the liquid-volume-fraction average of the phases'.
void MixedViscosity(Walk& w, Pipe& m, int i, const char* name) {
    // The weights are volume fractions, not the molar LF_ and VF_. With LFVOL_ = 0.2, VISL_ = 1
    // and VISG_ = 0.01 the mixture gets 0.2 + 0.008 = 0.208.
    w.Equation(name, m.VISMX_(i), m.LFVOL_(i) * m.VISL_(i) + (1.0 - m.LFVOL_(i)) * m.VISG_(i));
}

// Group 33: the mixture properties and phase viscosities of each point; where a phase does not exist
// its mass density and viscosity take the other phase's.
void MixtureProperties(Walk& w, Pipe& m, const PipeInt2Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(33);
    for (auto i : Each(m.NRANGE)) {
        switch (o.phases) {
            case Phases::VaporOnly:
                w.Equation("EQL_Eqn272", m.MW_(i), m.MWV_(i));
                w.Equation("EQL_Eqn273", m.RHO_(i), m.RHOV_(i));
                // Molar density times molar weight gives the mass density; the other two mass
                // densities are then set equal to this one.
                w.Equation("EQL_Eqn274", m.RHOMV_(i), m.RHO_(i) * m.MW_(i));
                w.Equation("EQL_Eqn275", m.RHOML_(i), m.RHOMV_(i));
                w.Equation("EQL_Eqn276", m.RHOM_(i), m.RHOMV_(i));
                VapourViscosity(w, m, o, i, kVapourOnlyViscositySite, Row(m.Z_, i), {.routine = "EQL_Eqn277", .fixed = "EQL_Eqn278"});
                w.Equation("EQL_Eqn279", m.VISMX_(i), m.VISG_(i));
                w.Equation("EQL_Eqn280", m.VISL_(i), m.VISG_(i));
                break;
            case Phases::LiquidOnly:
                w.Equation("EQL_Eqn281", m.MW_(i), m.MWL_(i));
                w.Equation("EQL_Eqn282", m.RHO_(i), m.RHOL_(i));
                w.Equation("EQL_Eqn283", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
                w.Equation("EQL_Eqn284", m.RHOMV_(i), m.RHOML_(i));
                w.Equation("EQL_Eqn285", m.RHOM_(i), m.RHOML_(i));
                LiquidViscosity(w, m, o, i, kLiquidOnlyViscositySite, {.routine = "EQL_Eqn286", .fit = "EQL_Eqn287"});
                w.Equation("EQL_Eqn288", m.VISMX_(i), m.VISL_(i));
                w.Equation("EQL_Eqn289", m.VISG_(i), m.VISL_(i));
                break;
            case Phases::LiquidFreeWater:
                // The equations are relations to be solved together, so one may use a variable
                // that a later one determines: BETA_ is used here and in Eqn297 but fixed by
                // Eqn299, and RHOL_ is used in Eqn292 before Eqn297 fixes it.
                MeanLiquidMolWeight(w, m, i, "EQL_Eqn290");
                w.Equation("EQL_Eqn291", m.MW_(i), m.MWL_(i));
                w.Equation("EQL_Eqn292", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
                w.Equation("EQL_Eqn293", m.RHOML1_(i), m.RHOL1_(i) * m.MWL1_(i));
                w.Equation("EQL_Eqn294", m.RHOML2_(i), m.RHOL2_(i) * m.MWL2_(i));
                w.Equation("EQL_Eqn295", m.RHOMV_(i), m.RHOML_(i));
                w.Equation("EQL_Eqn296", m.RHO_(i), m.RHOL_(i));
                MeanLiquidDensity(w, m, i, "EQL_Eqn297");
                w.Equation("EQL_Eqn298", m.RHOM_(i), m.RHO_(i) * m.MW_(i));
                // No vapour: liquid 1's share of the liquid is its phase fraction.
                w.Equation("EQL_Eqn299", m.BETA_(i), m.LF1_(i));
                // The routine is given the overall composition Z_, both liquids together, because
                // no mean liquid X_ is formed for this phase set.
                LiquidViscosity(w, m, o, i, kFreeWaterLiquidViscositySite, {.routine = "EQL_Eqn300", .fit = "EQL_Eqn301"});
                w.Equation("EQL_Eqn302", m.VISMX_(i), m.VISL_(i));
                w.Equation("EQL_Eqn303", m.VISG_(i), m.VISL_(i));
                break;
            case Phases::VaporLiquid:
                w.Equation("EQL_Eqn304", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
                w.Equation("EQL_Eqn305", m.RHOMV_(i), m.RHOV_(i) * m.MWV_(i));
                MixtureMolWeight(w, m, i, "EQL_Eqn306");
                MixtureDensity(w, m, i, "EQL_Eqn307");
                w.Equation("EQL_Eqn308", m.RHOM_(i), m.RHO_(i) * m.MW_(i));
                if (o.LiquidViscosityRoutine())
                    FlashLiquidViscosity(w, m, i, m.PFLASH2_(i).VF_WIDE, kTwoPhaseLiquidViscositySite,
                                         {.condition = "EQL_If109", .routine = "EQL_Eqn309", .held = "EQL_Eqn310"});
                if (o.UserLiquidViscosity()) LiquidViscosityFit(w, m, i, "EQL_Eqn311");
                VapourViscosity(w, m, o, i, kTwoPhaseVapourViscositySite, Row(m.Y_, i), {.routine = "EQL_Eqn312", .fixed = "EQL_Eqn313"});
                MixedViscosity(w, m, i, "EQL_Eqn314");
                break;
            case Phases::VaporLiquidLiquid:
            case Phases::VaporLiquidFreeWater:
                // The three-phase cases work in two stages: the two liquids are first merged into
                // a mean liquid through BETA_, then that liquid is mixed with the vapour by the
                // same helpers as in the two-phase case.
                MeanLiquidMolWeight(w, m, i, "EQL_Eqn315");
                MixtureMolWeight(w, m, i, "EQL_Eqn316");
                w.Equation("EQL_Eqn317", m.RHOML_(i), m.RHOL_(i) * m.MWL_(i));
                w.Equation("EQL_Eqn318", m.RHOML1_(i), m.RHOL1_(i) * m.MWL1_(i));
                w.Equation("EQL_Eqn319", m.RHOML2_(i), m.RHOL2_(i) * m.MWL2_(i));
                w.Equation("EQL_Eqn320", m.RHOMV_(i), m.RHOV_(i) * m.MWV_(i));
                MixtureDensity(w, m, i, "EQL_Eqn321");
                MeanLiquidDensity(w, m, i, "EQL_Eqn322");
                w.Equation("EQL_Eqn323", m.RHOM_(i), m.RHO_(i) * m.MW_(i));
                // The mean liquid: liquid 1's share, composition, enthalpy and phase fraction.
                kestrel::common::Divide(w, "EQL_Eqn324", kLiquidSplitSite, m.LF1_(i), m.LF_(i), m.BETA_(i));
                // Each component is weighted by the molar split: with BETA_ = 0.75, X1_ = 0.9 and
                // X2_ = 0.1 the mean is 0.675 + 0.025 = 0.7.
                for (auto c : Each(comps)) w.Equation("EQL_Eqn325", m.X_(i, c), m.BETA_(i) * m.X1_(i, c) + (1 - m.BETA_(i)) * m.X2_(i, c));
                w.Equation("EQL_Eqn326", m.HL_(i), m.BETA_(i) * m.HL1_(i) + (1 - m.BETA_(i)) * m.HL2_(i));
                // This closes the split: LF1_ = 0.3 and LF2_ = 0.1 give LF_ = 0.4, and Eqn324 then
                // gives BETA_ = 0.3 / 0.4 = 0.75.
                w.Equation("EQL_Eqn327", m.LF_(i), m.LF1_(i) + m.LF2_(i));
                VapourViscosity(w, m, o, i, kThreePhaseVapourViscositySite, Row(m.Y_, i), {.routine = "EQL_Eqn328", .fixed = "EQL_Eqn329"});
                MixedViscosity(w, m, i, "EQL_Eqn330");
                // The liquid viscosity closes the point, over the mean liquid.
                if (o.LiquidViscosityRoutine()) {
                    // The two phase sets share everything but the flash model that supplies
                    // VF_WIDE, so the branch picks the model of the set in use together with its
                    // own site and names.
                    if (o.phases == Phases::VaporLiquidLiquid)
                        FlashLiquidViscosity(w, m, i, m.PFLASH3_(i).VF_WIDE, kThreeLiquidViscositySite,
                                             {.condition = "EQL_If117", .routine = "EQL_Eqn331", .held = "EQL_Eqn332"});
                    else
                        FlashLiquidViscosity(w, m, i, m.PFLASH2W_(i).VF_WIDE, kFreeWaterFlashLiquidViscositySite,
                                             {.condition = "EQL_If118", .routine = "EQL_Eqn333", .held = "EQL_Eqn334"});
                }
                if (o.UserLiquidViscosity()) LiquidViscosityFit(w, m, i, "EQL_Eqn335");
                break;
            case Phases::SolidOnly:
            case Phases::LiquidLiquid:
            case Phases::Other: break;
        }
    }
}

}  // namespace

namespace kestrel::pipe::int2 {

void PropertyTiesAndMixture(Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o) {
    // Group 32 has to be written before group 33; the first supplies the phase values from which
    // the second builds its mixtures.
    PropertyTies(w, m, o);
    MixtureProperties(w, m, o);
}

}  // namespace kestrel::pipe::int2
