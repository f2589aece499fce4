// The stand-in physical properties of components: simple laws over per-component constants, the
// same for the property routines of the procedure libraries and for the base library's property
// models, so that a flowsheet can be put at a point where every residual is zero by hand.
//
// A component is known only by its position k in its list (0 first); nothing depends on its name.
// Temperatures in C, pressures in bar, enthalpies in GJ/kmol, densities in kmol/m3 or kg/m3.
//
//   molecular weight      MW_k = 18 (1 + 0.5 k)                                     kg/kmol
//   vapour pressure       ln Psat_k = A_k - B_k / (T + 273.15),
//                         A_k = 11 - 0.5 k, B_k = 3000 (1 + 0.1 k)                   bar
//   K-value (ideal)       K_k = Psat_k / P
//   vapour enthalpy       hv_k = cp_k (T - 25), cp_k = 1e-4 (1 + 0.1 k)             GJ/kmol
//   liquid enthalpy       hl_k = hv_k - Hvap_k, Hvap_k = 0.03 (1 + 0.1 k)           GJ/kmol
//   solid enthalpy        hs_k = hl_k - Hfus_k, Hfus_k = 0.01 (1 + 0.1 k)           GJ/kmol
//   molar heat capacity   Cp_k = 1e6 cp_k, the slope of hv_k and of hl_k,            kJ/(kmol K)
//                         the same for vapour and liquid;
//                         Cv_k = Cp_k - R', R' = 100 R = 8.31446 (the ideal gas)     kJ/(kmol K)
//   normal boiling point  Tb_k, where Psat_k = 1.01325 bar                           C
//   vapour entropy        sv_k = Cp_k ln(Ta / 298.15) - R' ln(P / 1.01325)           kJ/(kmol K)
//   liquid entropy        sl_k = Cp_k ln(Ta / 298.15) - 1e6 Hvap_k / (Tb_k + 273.15)  kJ/(kmol K)
//                         with Ta = T + 273.15: both slopes Cp_k / Ta, as the enthalpies' slope
//                         Cp_k asks, the liquid's independent of P, its entropy of vaporisation
//                         that of the normal boiling point
//   liquid molar density  1 / rhol = sum_k x_k / rhol_k, rhol_k = 50 / (1 + 0.5 k)  kmol/m3
//   solid molar density   rhos_k = 1.2 rhol_k                                        kmol/m3
//   vapour molar density  rhov = P / (R (T + 273.15)), R = 0.0831446                 kmol/m3
//   liquid viscosity      mu_l = sum_k x_k 0.5 (1 + 0.2 k) exp(-0.01 (T - 25))       cP
//   vapour viscosity      mu_v = sum_k y_k 0.01 (1 + 0.1 k)                          cP
//   surface tension       sigma = sum_k x_k 0.03 (1 - 0.002 (T - 25))                 N/m
//   liquid conductivity   lambda_l = sum_k x_k lambda_k,
//                         lambda_k = 0.6 (1 + 0.002 (T - 25)) / (1 + 0.5 k)            W/(m K)
//   segment weight        MWseg_s = 60 (1 + 0.5 s), s the position (0 first) of a
//                         polymer segment among the caller's segments                 kg/kmol
//   two liquids           X2_k = D_k X1_k, D_k = 0.25 + k: the distribution of a component
//                         between the second liquid and the first, at every T and P
// A mixture's enthalpy, entropy and molecular weight are mole-fraction sums of the components' (the
// entropy without a term of mixing).
#pragma once

#include <cmath>

namespace proplaw {

inline constexpr double kGasConstant = 0.0831446;  // bar m3 / (kmol K)
inline constexpr double kKelvin = 273.15;

inline double MolWeight(int k) { return 18.0 * (1.0 + 0.5 * k); }
inline double AntoineA(int k) { return 11.0 - 0.5 * k; }
inline double AntoineB(int k) { return 3000.0 * (1.0 + 0.1 * k); }
inline double VapourPressure(int k, double t) { return std::exp(AntoineA(k) - AntoineB(k) / (t + kKelvin)); }
inline double KValue(int k, double t, double p) { return VapourPressure(k, t) / p; }
inline double HeatCapacity(int k) { return 1e-4 * (1.0 + 0.1 * k); }
// The molar heat capacities in kJ/(kmol K): the enthalpies' slope brought from GJ to kJ.
inline constexpr double kKilojoulesPerGigajoule = 1e6;
inline constexpr double kGasConstantKilojoules = 100.0 * kGasConstant;  // kJ / (kmol K), bar m3 = 100 kJ
inline double MolarHeatCapacity(int k) { return kKilojoulesPerGigajoule * HeatCapacity(k); }
inline double MolarHeatCapacityAtConstantVolume(int k) { return MolarHeatCapacity(k) - kGasConstantKilojoules; }
// The entropies in kJ/(kmol K), from 298.15 K and 1.01325 bar.
inline constexpr double kReferenceKelvin = 298.15;
inline constexpr double kReferencePressure = 1.01325;  // bar
inline double NormalBoilingPoint(int k) { return AntoineB(k) / (AntoineA(k) - std::log(kReferencePressure)) - kKelvin; }
inline double HeatOfVaporisation(int k) { return 0.03 * (1.0 + 0.1 * k); }
inline double HeatOfFusion(int k) { return 0.01 * (1.0 + 0.1 * k); }
inline double VapourEnthalpy(int k, double t) { return HeatCapacity(k) * (t - 25.0); }
inline double LiquidEnthalpy(int k, double t) { return VapourEnthalpy(k, t) - HeatOfVaporisation(k); }
inline double VapourEntropy(int k, double t, double p) {
    return MolarHeatCapacity(k) * std::log((t + kKelvin) / kReferenceKelvin) - kGasConstantKilojoules * std::log(p / kReferencePressure);
}
inline double LiquidEntropy(int k, double t) {
    return MolarHeatCapacity(k) * std::log((t + kKelvin) / kReferenceKelvin) -
           kKilojoulesPerGigajoule * HeatOfVaporisation(k) / (NormalBoilingPoint(k) + kKelvin);
}
inline double SolidEnthalpy(int k, double t) { return LiquidEnthalpy(k, t) - HeatOfFusion(k); }
inline double LiquidDensity(int k) { return 50.0 / (1.0 + 0.5 * k); }
inline double SolidDensity(int k) { return 1.2 * LiquidDensity(k); }
inline double VapourDensity(double t, double p) { return p / (kGasConstant * (t + kKelvin)); }
inline double LiquidViscosity(int k, double t) { return 0.5 * (1.0 + 0.2 * k) * std::exp(-0.01 * (t - 25.0)); }
inline double VapourViscosity(int k) { return 0.01 * (1.0 + 0.1 * k); }
inline double SurfaceTension(double t) { return 0.03 * (1.0 - 0.002 * (t - 25.0)); }
inline double LiquidConductivity(int k, double t) { return 0.6 * (1.0 + 0.002 * (t - 25.0)) / (1.0 + 0.5 * k); }
inline double SegmentMolWeight(int s) { return 60.0 * (1.0 + 0.5 * s); }
inline double Distribution(int k) { return 0.25 + k; }

}  // namespace proplaw
