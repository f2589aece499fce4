// Positions 216 to 230 of the suspension PVC reactor, group 84 while not initialising and the
// jacket's coefficient is calculated: the overall coefficient as resistances in series, and the
// reactor-side film coefficient of an agitated vessel, Nu = F Re^a Pr^b, with the slurry's properties
// it needs.
//
// Coefficients in kW/m2/K, conductivities in W/m/K, lengths in m, RPM in revolutions per minute,
// viscosities in cP (0.001 Pa s), the slurry's density in kg/m3.
#include "Lathe51/procedures.h"
#include "models/common/procedure_arguments.h"
#include "models/pvc_reactor/pvc_calls.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::common::VectorArgument;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::ReactorSide(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    if (!CoefficientCalculated(o)) return;
    w.Group(84);
    // 1/U: the reactor film, the jacket film, the jacket wall and the polymer film (m2 K/W, hence
    // 1000), and the jacket's fouling.
    w.Equation("EQL_Eqn216", m.U_J, 1.0 / ((1 / m.H_R + 1 / m.H_J) + ((1000.0 * m.L_J / m.K_J + 1000.0 * m.L_PVC / m.K_PVC) + 1 / m.H_FJ)));
    w.Equation("EQL_Eqn217", 0.0001 * m.NU_R, 0.0001 * (m.FIMP * Pow(m.RE_R, m.AIMP) * Pow(m.PR_R, m.BIMP)));
    w.Equation("EQL_Eqn218", m.H_R, 0.001 * (m.NU_R * m.K_MIX) / m.D);
    // The impeller's Reynolds number, the speed in revolutions per second.
    w.Equation("EQL_Eqn219", 1e-06 * m.RE_R, 1.6666666666666667e-08 * (Sqr(m.DIMP) * m.RPM * m.DENS_MIX) / (0.001 * m.VIS_MIX));
    // The slurry: density, mean molecular weight, and its mass from the phases' masses.
    w.Equation("EQL_Eqn220", 0.001 * m.DENS_MIX, 0.001 * m.MSLURRY / m.VSLURRY);
    w.Equation("EQL_Eqn221", m.MWMIX, m.MSLURRY / (m.ML1 + m.ML2 + m.MLP));
    w.Equation("EQL_Eqn222", 1, (m.ML1 * m.MWL1 + m.ML2 * m.MWL2 + m.MLP * m.MWP) / m.MSLURRY);
    // The aqueous phase's viscosity and conductivity stand for the continuous phase's.
    constexpr int kWaterViscositySite = 262969600;
    MixtureProperty<EQLProc_PVISC_LIQ>(w, "EQL_Eqn223", kWaterViscositySite, *m.ComponentList(), m.T, m.P, m.X2, m.VIS_WATER);
    // The suspension's viscosity from the water's and the polymer's volume fraction.
    w.Equation("EQL_Eqn224", m.VIS_MIX, m.VIS_WATER * (1 + (2.5 * m.PHI + 7.54 * Sqr(m.PHI))));
    w.Equation("EQL_Eqn225", m.PHI, m.VP / m.VSLURRY);
    w.Equation("EQL_Eqn226", m.PR_R, m.CP_MIX / m.MWMIX * m.VIS_MIX / m.K_MIX);
    // The heat capacity of the slurry as it leaves, polymer attributes and all.
    constexpr int kSlurryHeatCapacitySite = 262969920;
    w.Call<EQLProc_PCP_MOL_LIQP>(
        "EQL_Eqn227", kSlurryHeatCapacitySite, 0,
        [&](auto& b) {
            b.Argument(m.T);
            b.Argument(m.P);
            VectorArgument(
                b, *m.OUT_L.ComponentList(), [&](const char* i) -> auto& { return m.OUT_L.Z(i); });
            b.Argument(m.ZMOMC);
            VectorArgument(
                b, m.SEGMENTS, [&](const char* s) -> auto& { return m.SFLOWC(s); });
            b.Argument(m.SMOMC);
            b.Argument(m.CP_MIX);
        },
        0, &m.POLYNRTL);
    // Maxwell's conductivity of polymer particles dispersed in water.
    w.Equation("EQL_Eqn228", m.K_MIX,
               m.K_W * (2 * m.K_W + m.K_PVC - 2 * (m.PHI * (m.K_W - m.K_PVC))) / (2 * m.K_W + m.K_PVC + m.PHI * (m.K_W - m.K_PVC)));
    w.Equation("EQL_Eqn229", -0.164 + m.K_PVC);
    constexpr int kWaterConductivitySite = 262970176;
    MixtureProperty<EQLProc_PCOND_LIQ>(w, "EQL_Eqn230", kWaterConductivitySite, *m.ComponentList(), m.T, m.P, m.X2, m.K_W);
}
