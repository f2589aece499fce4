// Property models of the base model library: the flashes, the liquid splits and the single-phase
// property models that the column family and the reactors hold as sub-models.
//
// Every property model has its own component list (ComponentList, following its holder's unless
// assigned); its component arrays are over that list. The laws are those of the stand-in component
// properties (ProcLibs/component_laws.h), for component k at position k of the model's own list:
//
//   K_k = Psat_k(T) / P          hl_k, hv_k, hs_k (T)          rhol_k, rhos_k, MW_k
//   rhov = P / (R (T + 273.15))
//
// and mixtures are mole-fraction sums: a phase of composition x has the molar enthalpy sum x_k h_k,
// the molar density 1 / sum (x_k / rho_k), written rho * sum (x_k / rho_k) = 1, and the molecular
// weight sum x_k MW_k; its mass density is its molar density times its molecular weight.
//
// Two liquids are told apart by a distribution law with constant coefficients D_k = 0.25 + k:
// X2(k) = D_k X1(k). A free-water phase is pure water: the component named WATER (in any case),
// or the last component of the list when none is; the other liquid then holds no water, and the
// vapour's water is at its vapour pressure over the free water, Y(w) = Psat_w(T) / P.
//
// Members a holder gives (no equation of the model determines them): T and P everywhere; Z, the
// composition flashed or split (for the single-phase models the phase's composition); YIN, the
// entering-vapour composition of the flashes with an efficiency option (the input of the
// Murphree efficiency, carried for the holder); the options. Everything else is computed.
//
// Equations, numbered per type as EQL_Eqn<k>, in group base + k, in this order:
//
// PROPS_FLASH2 (vapour-liquid):
//   1 Y(i) = K_i X(i)    2 Z(i) = LF X(i) + VF Y(i)    3 sum Y = sum X    4 LF + VF = 1
//   5 HL = sum X hl      6 HV = sum Y hv               7 H = LF HL + VF HV
//   8 RHOL sum X/rhol = 1    9 RHOV = rhov    10 MWL = sum X MW    11 MWV = sum Y MW    12 RHOML = RHOL MWL
//   13 VF_WIDE = VF (a stand-in: the flash never leaves the two-phase region, so that its wide vapour
//   fraction is its vapour fraction; likewise the last statement of FLASH2W and FLASH3)
// PROPS_FLASH2W (vapour, liquid, free water):
//   1 X2(i) = 1 for water, 0 otherwise    2 Y(i) = K_i X1(i), for water Y(w) = Psat_w / P    3 X1(w) = 0
//   4 Z(i) = LF1 X1(i) + LF2 X2(i) + VF Y(i)    5 sum Y = sum X1    6 LF1 + LF2 + VF = 1
//   7 HL1  8 HL2  9 HV  10 H = LF1 HL1 + LF2 HL2 + VF HV  11 RHOL1  12 RHOL2  13 RHOV
//   14 MWL1  15 MWL2  16 MWV  17 RHOML1 = RHOL1 MWL1  18 RHOML2 = RHOL2 MWL2  19 VF_WIDE = VF
// PROPS_FLASH3 (vapour, two liquids):
//   1 Y(i) = K_i X1(i)    2 X2(i) = D_i X1(i)    3 Z(i) = LF1 X1(i) + LF2 X2(i) + VF Y(i)
//   4 sum Y = sum X1    5 sum X2 = sum X1    6 LF1 + LF2 + VF = 1
//   7 HL1  8 HL2  9 HV  10 H  11 RHOL1  12 RHOL2  13 RHOV  14 MWL1  15 MWL2  16 MWV  17 VF_WIDE = VF
//   (LIQIDMETHOD and KEYCOMPS are kept for the holders: the distribution law names the liquids.)
// PROPS_FLASH2_ENTR (vapour-liquid, at the state its holder gives by P, Z and the molar entropy S):
//   1 to 11 as FLASH2    12 SL = sum X sl    13 SV = sum Y sv    14 S = LF SL + VF SV
//   15 VFACTOR = 1 - sum X Psat / P    16 LFACTOR = 0
// PROPS_FLASH3_ENTR (vapour and two liquids, the same way):
//   1 to 16 as FLASH3    17 SL1 = sum X1 sl    18 SL2 = sum X2 sl    19 SV = sum Y sv
//   20 S = LF1 SL1 + LF2 SL2 + VF SV    21 VFACTOR = 1 - sum X1 Psat / P    22 L1FACTOR = 0    23 L2FACTOR = 0
//   The phase factors give the inlet liquid's vapour pressure as the relief methods read it,
//   Psat (1 - LFACTOR) = P (1 - VFACTOR) (with two liquids (1 - L1FACTOR) (1 - L2FACTOR)): the
//   bubble pressure sum X Psat of the liquid, P itself at a saturated equilibrium.
// PROPS_EFLASH (electrolyte flash on true components; the stand-in chemistry makes nothing):
//   1 GEN(i) = 0    2 ZT(i) = Z(i) + GEN(i)    then as FLASH2 on ZT: 3 Y(i) = K_i X(i)
//   4 ZT(i) = LF X(i) + VF Y(i)    5 sum Y = sum X    6 LF + VF = 1    7 HL  8 HV  9 H  10 RHOL
//   11 RHOV  12 MWL  13 MWV  14 HM = LF HL + VF HV. When VALIDPHASES is "Liquid-Only", 3 is Y(i) = X(i) and 5 is VF = 0.
//   15 SL = sum X sl    16 SV = sum Y sv    17 S = LF SL + VF SV    18 VFACTOR = 1 - sum X Psat / P
//   19 LFACTOR = 0, the entropies and phase factors as FLASH2_ENTR's, so that a holder (a relief
//   method on true components) can hold the flash at a given entropy.
//   APPARENTIN says whether Z is an apparent composition (the inlet flashes); the stand-in
//   chemistry makes no difference between the two.
// PROPS_LLE:  1 X2(i) = D_i X1(i)  2 Z(i) = LF1 X1(i) + LF2 X2(i)  3 sum X2 = sum X1  4 LF1 + LF2 = 1
//   5 HL1  6 HL2  7 RHOL1  8 RHOL2  9 MWL1  10 MWL2
// PROPS_LWE:  1 X2(i) = 1 for water, 0 otherwise  2 X1(w) = 0  3 Z(i) = LF1 X1(i) + LF2 X2(i)
//   4 LF1 + LF2 = 1  5 HL1  6 HL2  7 H = LF1 HL1 + LF2 HL2  8 RHOL1  9 RHOL2  10 MWL1  11 MWL2
// PROPS_VAPOR:  1 HV = sum Z hv  2 RHOV  3 MWV = sum Z MW
// PROPS_LIQUID: 1 HL = sum Z hl  2 RHOL sum Z/rhol = 1  3 MWL = sum Z MW  4 RHOML = RHOL MWL
// PROPS_SOLID:  1 HS = sum Z hs  2 RHOS sum Z/rhos = 1  3 MW = sum Z MW
// PROPS_VAP_ENTR: 1 HV = sum Z hv  2 RHOV  3 MWV = sum Z MW  4 SV = sum Z sv
// PROPS_LIQ_ENTR: 1 HL = sum Z hl  2 RHOL sum Z/rhol = 1  3 MWL = sum Z MW  4 SL = sum Z sl
//
// The _EXT forms are the flash of a stage that owns the phase state itself: the temperature, the
// pressure, the phase compositions, the phase fractions and the vapour's and liquids' enthalpies,
// the vapour's density and molecular weight are external references bound by equal name to the
// enclosing model's properties, and the model ties them by the laws. The stage keeps its own
// balances, holdups and volumes and links the liquid densities and molecular weights, which stay
// the model's own, to its properties. The model therefore writes no overall enthalpy (the stage's
// internal energy is its own) and, when the enclosing model keeps component holdups (has "MC"), no
// overall balance (the holdups are the balance): its equations are those the stage leaves to it,
// one for each quantity of the phase state that no equation of the stage determines. Z, the
// entering vapour that a Murphree efficiency would mix in or the mixed feed, is the holder's input,
// and so is YIN, the entering vapour of a holder that ties Z to its mixed feed; the stand-in has no
// efficiency, so Y = K X under either efficiency type. A holder without holdups (a condenser stage
// or a furnace, tying Z to its mixed inflow) leaves the split of Z to the flash: FLASH2_EXT and
// FLASH2W_EXT then close with the overall balance of Z as their last statement, 11 and 17 below.
// PROPS_FLASH2_EXT (externals T, P, X, Y, LF, VF, HL, HV, RHOV, MWV):
//   1 Y(i) = K_i X(i)    2 sum Y = sum X    3 LF + VF = 1    4 HL = sum X hl    5 HV = sum Y hv
//   6 RHOL sum X/rhol = 1    7 RHOV = rhov    8 MWL = sum X MW    9 MWV = sum Y MW    10 RHOML = RHOL MWL
//   11 Z(i) = LF X(i) + VF Y(i), when the enclosing model keeps no holdups
// PROPS_FLASH2W_EXT (externals T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV):
//   1 X2(i) = 1 for water, 0 otherwise    2 Y(i) = K_i X1(i), for water Y(w) = Psat_w / P    3 X1(w) = 0
//   4 sum Y = sum X1    5 LF1 + LF2 + VF = 1    6 HL1  7 HL2  8 HV  9 RHOL1  10 RHOL2  11 RHOV
//   12 MWL1  13 MWL2  14 MWV  15 RHOML1 = RHOL1 MWL1  16 RHOML2 = RHOL2 MWL2
//   17 Z(i) = LF1 X1(i) + LF2 X2(i) + VF Y(i), when the enclosing model keeps no holdups
// PROPS_FLASH3_EXT (the same externals):
//   1 Y(i) = K_i X1(i)    2 X2(i) = D_i X1(i)    3 sum Y = sum X1    4 sum X2 = sum X1
//   5 LF1 + LF2 + VF = 1    6 HL1  7 HL2  8 HV  9 RHOL1  10 RHOL2  11 RHOV  12 MWL1  13 MWL2  14 MWV
//   15 RHOML1  16 RHOML2
// PROPS_EFLASH_EXT (externals T, P, Y, VF, HV, RHOV, MWV and GEN, HLS, LSF, XS, which the stage maps
// to its generation, liquid enthalpy, liquid fraction and liquid composition; the stand-in
// chemistry makes nothing):
//   1 GEN(i) = 0    2 Y(i) = K_i XS(i)    3 sum Y = sum XS    4 LSF + VF = 1    5 HLS = sum XS hl
//   6 HV = sum Y hv    7 H = LSF HLS + VF HV    8 RHOL sum XS/rhol = 1    9 RHOV = rhov
//   10 MWL = sum XS MW    11 MWV = sum Y MW    12 RHOML = RHOL MWL
//   When VALIDPHASES is "Liquid-Only", 2 is Y(i) = XS(i) and 3 is VF = 0.
#pragma once

#include "Lathe51/Lathe51.h"

namespace lathe {
class PropsWriter;
}

// A reference to a property of the enclosing model, bound by its registered name or the name the
// model's rename list maps it to. The holder owns nothing; T is the bound object's host base
// (EQL_VarParam for a variable, EQL_ArrayBase for an array).
template <class T>
class LatheExternal : public EQL_ExternalBase {
public:
    LatheExternal() : EQL_ExternalBase(nullptr) {}
    LatheExternal(const LatheExternal& other) = default;
    LatheExternal& operator=(const LatheExternal& other) {
        EQL_ExternalBase::operator=(other);
        return *this;
    }
    // The bound object; a host error when the enclosing model has no such property or it is of
    // another kind.
    T& operator*() {
        T* bound = dynamic_cast<T*>(ExternalLink());
        if (bound == nullptr)
            throw EQL_HostError("external '" + std::string(Name()) + "' of '" + Path() + "' is bound to a property of another kind");
        return *bound;
    }
};

// The polymer members of the flashes and the single-phase models: the switch POLYMER, the segment
// names SEGMENTS, the zeroth moment ZMOM, the segment flows SFLOW over SEGMENTS and the second moment
// SMOM. The holder that carries polymer sets them; no equation of the stand-in reads them.
#define LATHE51_PROPS_POLYMER_MEMBERS \
    EQL_YESNO POLYMER; \
    EQL_STRINGSET SEGMENTS; \
    EQL_ZMOM_MASS ZMOM; \
    LatheArrayS<EQL_SEG_MASS> SFLOW; \
    EQL_SMOM_MASS SMOM;

// What every property model declares besides its members.
#define LATHE51_PROPS_DECLARATIONS(NAME) \
public: \
    explicit EQL_##NAME(bool doConstruct = true); \
    static const char* EQL_ContainerId(); \
    const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); } \
    bool ContainerDerivesFrom(const char* name) override; \
    void Construct(); \
    void SetDims() override; \
    int ExecuteAssignments(int level, int source) override; \
    int SetUpEquations() override; \
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override; \
\
private: \
    void Equations(lathe::PropsWriter& w); \
    int m_groupBase = 0; \
    int m_localEqnCount = 0; \
    int m_localNzCount = 0; \
\
public:

// An array of variables of one type over one integer set.
template <class T>
class LatheArrayI : public EQL_BASE_I {
public:
    EQL_Type* NewElement() override { return new T(true); }
    bool ElementsCanBeModels() const override { return false; }
    T& operator()(int key) { return static_cast<T&>(*Find(key)); }
};

class LATHE51_API EQL_PROPS_FLASH2 : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_FLASH2)
    EQL_EFFICTYPE EFFTYPE;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X, Y, YIN;
    EQL_LIQFRACTION LF;
    EQL_VAPFRACTION VF;
    EQL_ENTH_MOL H;
    EQL_ENTH_MOL_LIQ HL;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_LIQ RHOL;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWL, MWV;
    EQL_DENS_MASS_LIQ RHOML;
    LATHE51_PROPS_POLYMER_MEMBERS
    // The vapour fraction of a flash that may leave the two-phase region (read by the holders' IFs).
    EQL_VAPFRACTION_WIDE VF_WIDE;
};

class LATHE51_API EQL_PROPS_FLASH2W : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_FLASH2W)
    EQL_EFFICTYPE EFFTYPE;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X1, X2, Y, YIN;
    EQL_LIQFRACTION LF1, LF2;
    EQL_VAPFRACTION VF;
    EQL_ENTH_MOL H;
    EQL_ENTH_MOL_LIQ HL1, HL2;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_LIQ RHOL1, RHOL2;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWL1, MWL2, MWV;
    EQL_DENS_MASS_LIQ RHOML1, RHOML2;
    // Polymer attributes, switched on by the holder (option "yes" and its segment set).
    LATHE51_PROPS_POLYMER_MEMBERS
    // The vapour fraction of a flash that may leave the two-phase region (read by the holders' IFs).
    EQL_VAPFRACTION_WIDE VF_WIDE;
};

class LATHE51_API EQL_PROPS_FLASH3 : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_FLASH3)
    EQL_LIQIDMETHODPARAM LIQIDMETHOD;
    EQL_STRINGSET KEYCOMPS;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X1, X2, Y;
    EQL_LIQFRACTION LF1, LF2;
    EQL_VAPFRACTION VF;
    EQL_ENTH_MOL H;
    EQL_ENTH_MOL_LIQ HL1, HL2;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_LIQ RHOL1, RHOL2;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWL1, MWL2, MWV;
    LATHE51_PROPS_POLYMER_MEMBERS
    // The vapour fraction of a flash that may leave the two-phase region (read by the holders' IFs).
    EQL_VAPFRACTION_WIDE VF_WIDE;
};

// The flashes of a state given by its entropy (the relief methods' throat and reference states): the
// members of FLASH2 and FLASH3 for the same roles, the molar entropies and the phase factors.
class LATHE51_API EQL_PROPS_FLASH2_ENTR : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_FLASH2_ENTR)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X, Y;
    EQL_LIQFRACTION LF;
    EQL_VAPFRACTION VF;
    EQL_ENTH_MOL H;
    EQL_ENTH_MOL_LIQ HL;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_LIQ RHOL;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWL, MWV;
    EQL_ENTR_MOL S;
    EQL_ENTR_MOL_LIQ SL;
    EQL_ENTR_MOL_VAP SV;
    EQL_PHASEFACTOR VFACTOR, LFACTOR;
    LATHE51_PROPS_POLYMER_MEMBERS
};

class LATHE51_API EQL_PROPS_FLASH3_ENTR : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_FLASH3_ENTR)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X1, X2, Y;
    EQL_LIQFRACTION LF1, LF2;
    EQL_VAPFRACTION VF;
    EQL_ENTH_MOL H;
    EQL_ENTH_MOL_LIQ HL1, HL2;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_LIQ RHOL1, RHOL2;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWL1, MWL2, MWV;
    EQL_ENTR_MOL S;
    EQL_ENTR_MOL_LIQ SL1, SL2;
    EQL_ENTR_MOL_VAP SV;
    EQL_PHASEFACTOR VFACTOR, L1FACTOR, L2FACTOR;
    LATHE51_PROPS_POLYMER_MEMBERS
};

class LATHE51_API EQL_PROPS_EFLASH : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_EFLASH)
    EQL_VALIDPHASETYPE VALIDPHASES;
    EQL_STRINGPARAMETER CHEMISTRY;
    EQL_YESNO APPARENTIN;
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, ZT, X, Y;
    LatheArrayS<EQL_NOTYPE> GEN;
    EQL_NOTYPE LF, VF;
    EQL_ENTH_MOL H, HL;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL RHOL;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWL, MWV;
    // The chemistry structure the flash works with (a holder names it), and the molar enthalpy of
    // each of its solid salts, over the structure's "SOLIDS"; the stand-in chemistry precipitates
    // nothing, so no equation ties them.
    EQL_GLOBALSTRUCTUREREFNAME<EQL_CHEMISTRY> CHEMISTRYREF;
    LatheArrayI<EQL_ENTH_MOL_SOL> HS;
    // Two yes/no options that a holder sets "Yes" on a flash of its inlet (the exchanger side); the
    // stand-in chemistry makes no difference, so no equation reads them.
    EQL_YESNO OPTION1;
    EQL_YESNO OPTION2;
    // A second mixture enthalpy, that of the true-component mixture a holder ties beside ZT (the
    // exchanger side's outlet flash), by the law of the overall enthalpy H.
    EQL_ENTH_MOL HM;
    EQL_ENTR_MOL S, SL;
    EQL_ENTR_MOL_VAP SV;
    // Plain numbers, as its phase fractions are: a liquid below its bubble pressure has a vapour
    // factor below 0.
    EQL_NOTYPE VFACTOR, LFACTOR;
};

class LATHE51_API EQL_PROPS_LLE : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_LLE)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X1, X2;
    EQL_FRACTION LF1, LF2;
    EQL_ENTH_MOL_LIQ HL1, HL2;
    EQL_DENS_MOL_LIQ RHOL1, RHOL2;
    EQL_MOLWEIGHT MWL1, MWL2;
};

class LATHE51_API EQL_PROPS_LWE : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_LWE)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z, X1, X2;
    EQL_FRACTION LF1, LF2;
    EQL_ENTH_MOL H;
    EQL_ENTH_MOL_LIQ HL1, HL2;
    EQL_DENS_MOL_LIQ RHOL1, RHOL2;
    EQL_MOLWEIGHT MWL1, MWL2;
    // Polymer attributes, switched on by the holder (option "yes" and its segment set).
    LATHE51_PROPS_POLYMER_MEMBERS
};

class LATHE51_API EQL_PROPS_VAPOR : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_VAPOR)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWV;
    LATHE51_PROPS_POLYMER_MEMBERS
};

class LATHE51_API EQL_PROPS_LIQUID : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_LIQUID)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_ENTH_MOL_LIQ HL;
    EQL_DENS_MOL_LIQ RHOL;
    EQL_MOLWEIGHT MWL;
    EQL_DENS_MASS_LIQ RHOML;
    LATHE51_PROPS_POLYMER_MEMBERS
};

// The single-phase models of a state given by its entropy (the relief device's vapour and liquid
// states): the members of VAPOR and LIQUID for the same roles and the phase's molar entropy.
class LATHE51_API EQL_PROPS_VAP_ENTR : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_VAP_ENTR)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_ENTH_MOL_VAP HV;
    EQL_DENS_MOL_VAP RHOV;
    EQL_MOLWEIGHT MWV;
    EQL_ENTR_MOL_VAP SV;
};

class LATHE51_API EQL_PROPS_LIQ_ENTR : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_LIQ_ENTR)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_ENTH_MOL_LIQ HL;
    EQL_DENS_MOL_LIQ RHOL;
    EQL_MOLWEIGHT MWL;
    EQL_ENTR_MOL_LIQ SL;
    LATHE51_PROPS_POLYMER_MEMBERS
};

class LATHE51_API EQL_PROPS_SOLID : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_SOLID)
    EQL_TEMPERATURE T;
    EQL_PRESSURE P;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_ENTH_MOL_SOL HS;
    EQL_DENS_MOL_SOL RHOS;
    // The molar weight a holder ties (the exchanger side), sum Z MW as for the other phases.
    EQL_MOLWEIGHT MW;
};

class LATHE51_API EQL_PROPS_FLASH2_EXT : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_FLASH2_EXT)
    LatheExternal<EQL_VarParam> T, P;
    LatheExternal<EQL_ArrayBase> X, Y;
    LatheExternal<EQL_VarParam> LF, VF, HL, HV, RHOV, MWV;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_DENS_MOL_LIQ RHOL;
    EQL_MOLWEIGHT MWL;
    EQL_DENS_MASS_LIQ RHOML;
    LatheArrayS<EQL_MOLEFRACTION> YIN;
};

// The two-liquid forms share their members; their laws differ in how the second liquid forms.
#define LATHE51_PROPS_TWO_LIQUID_EXT(NAME) \
    class LATHE51_API EQL_##NAME : public EQL_GENERICMODEL { \
        LATHE51_PROPS_DECLARATIONS(NAME) \
        LatheExternal<EQL_VarParam> T, P; \
        LatheExternal<EQL_ArrayBase> X1, X2, Y; \
        LatheExternal<EQL_VarParam> LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV; \
        LatheArrayS<EQL_MOLEFRACTION> Z; \
        EQL_DENS_MOL_LIQ RHOL1, RHOL2; \
        EQL_MOLWEIGHT MWL1, MWL2; \
        EQL_DENS_MASS_LIQ RHOML1, RHOML2; \
        LatheArrayS<EQL_MOLEFRACTION> YIN; \
    };
LATHE51_PROPS_TWO_LIQUID_EXT(PROPS_FLASH2W_EXT)
LATHE51_PROPS_TWO_LIQUID_EXT(PROPS_FLASH3_EXT)
#undef LATHE51_PROPS_TWO_LIQUID_EXT

class LATHE51_API EQL_PROPS_EFLASH_EXT : public EQL_GENERICMODEL {
    LATHE51_PROPS_DECLARATIONS(PROPS_EFLASH_EXT)
    EQL_VALIDPHASETYPE VALIDPHASES;
    EQL_STRINGPARAMETER CHEMISTRY;
    LatheExternal<EQL_VarParam> T, P, HLS, LSF;
    LatheExternal<EQL_ArrayBase> GEN, XS, Y;
    LatheExternal<EQL_VarParam> VF, HV, RHOV, MWV;
    LatheArrayS<EQL_MOLEFRACTION> Z;
    EQL_ENTH_MOL H;
    EQL_DENS_MOL RHOL;
    EQL_MOLWEIGHT MWL;
    EQL_DENS_MASS_LIQ RHOML;
};

#undef LATHE51_PROPS_DECLARATIONS

// Property models without members of their own (the four-phase flash).
#define LATHE51_PLAIN_PROPS_TYPES(X) X(PROPS_FLASH4)

#define LATHE51_DECLARE_PLAIN_PROPS(NAME) \
    class LATHE51_API EQL_##NAME : public EQL_GENERICMODEL { \
    public: \
        explicit EQL_##NAME(bool doConstruct = true); \
        static const char* EQL_ContainerId(); \
        const char* EQL_DefaultDESCRIPTION() const override { return EQL_ContainerId(); } \
        bool ContainerDerivesFrom(const char* name) override; \
    };
LATHE51_PLAIN_PROPS_TYPES(LATHE51_DECLARE_PLAIN_PROPS)
#undef LATHE51_DECLARE_PLAIN_PROPS
