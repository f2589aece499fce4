// Langmuir-Hinshelwood-Hougen-Watson reaction-rate submodel. The rate of each reaction is a kinetic
// factor (Arrhenius, optionally referred to a reference temperature) times the reaction volume times
// a driving force (a forward power-law product of concentrations minus a reverse one, each with a
// temperature-dependent constant), divided by an adsorption expression (a powered sum of adsorption
// terms, each a temperature-dependent constant times a power-law product). Driving force and
// adsorption expression are solved scaled; the scales cancel in the rate.
#pragma once

#include "frame/model/protocol.h"

class KESTREL_API EQL_LHHW : public EQL_GENERICMODEL {
public:
    EQL_Global<EQL_REALPARAMETER> BAR_TO_N_M2;
    EQL_Global<EQL_REALPARAMETER> C_TO_K;
    EQL_Global<EQL_REALPARAMETER> HR_TO_S;
    EQL_Global<EQL_REALPARAMETER> KMOLE_TO_MOLE;
    EQL_Global<EQL_REALPARAMETER> P_STD;
    EQL_Global<EQL_REALPARAMETER> R;
    EQL_Global<EQL_REALPARAMETER> T_MAX;
    EQL_Global<EQL_REALPARAMETER> T_MIN;
    EQL_Global<EQL_REALPARAMETER> T_STD;
    EQL_Global<EQL_STRINGPARAMETER> WATERID;
    EQL_INTEGERPARAMETER NR;
    EQL_INTEGERPARAMETER NTERM;
    EQL_INTEGERSET REACTIONS;
    EQL_ARRAY_I<EQL_INTEGERPARAMETER, EQL_INTEGERPARAMETER> NTERMS;
    EQL_INTEGERSET NOTERMS;
    EQL_ARRAY_I<EQL_CBASEVAL, EQL_CBASEVAL> CBASIS;
    EQL_ARRAY_I<EQL_RPHASEVAL, EQL_RPHASEVAL> RPHASE;
    EQL_ARRAY_I<EQL_YESNO, EQL_YESNO> TOTERM;
    EQL_ARRAY_I<EQL_YESNO, EQL_YESNO> USERHOR;
    EQL_REALPARAMETER RTOL;
    EQL_ARRAY_I<EQL_ENERGY_ACT, EQL_ENERGY_ACT> ACT_ENERGY;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> PRE_EXP;
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE> COEF;
    EQL_ARRAY_I<EQL_CONSTANT, EQL_CONSTANT> TEMP_EXP;
    EQL_ARRAY_I<EQL_TEMPERATURE, EQL_TEMPERATURE> TO;
    // The four coefficients A, B, C, D of ln K = A + B / Tk + C ln Tk + D Tk, per adsorption term and
    // for the forward and reverse driving-force constants.
    EQL_ARRAY_III<EQL_NOTYPE, EQL_NOTYPE> KAD;
    EQL_INTEGERSET EQL_KAD_SET3;
    EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE> KDR1;
    EQL_INTEGERSET EQL_KDR1_SET2;
    EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE> KDR2;
    EQL_INTEGERSET EQL_KDR2_SET2;
    EQL_ARRAY_I<EQL_REALVARIABLE, EQL_REALVARIABLE> KDR1_SCALE;
    EQL_ARRAY_I<EQL_REALVARIABLE, EQL_REALVARIABLE> KDR2_SCALE;
    EQL_ARRAY_I<EQL_CONSTANT, EQL_CONSTANT> ADS_POW;
    EQL_ARRAY_SII<EQL_NOTYPE, EQL_NOTYPE> AD_EXP;
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE> DR_EXP1;
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE> DR_EXP2;
    EQL_ARRAY_S<EQL_FLOW_MOL_, EQL_FLOW_MOL_> RATE;
    EQL_ARRAY_SI<EQL_POS_LARGE, EQL_POS_LARGE> CONC;
    EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE> KADTERM;
    EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE> KADTERM1;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> KDRFOR1;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> KDRFOR2;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> ADEXPRESS;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> DRFORC;
    EQL_ARRAY_I<EQL_FLOW_MOL_, EQL_FLOW_MOL_> RATEL;
    EQL_ARRAY_SI<EQL_MOLEFRACTION, EQL_MOLEFRACTION> Z;
    EQL_PRESSURE P;
    EQL_TEMPERATURE T;
    EQL_ARRAY_I<EQL_DENS_MOL, EQL_DENS_MOL> RHO;
    EQL_ARRAY_I<EQL_VOLUME, EQL_VOLUME> V;
    EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT> MWS;
    EQL_ARRAY_I<EQL_MOLWEIGHT, EQL_MOLWEIGHT> MW;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QH;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QHR;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QPROP;
    EQL_ENTHFLOW QTOT;
    EQL_INTEGERPARAMETER KBASE;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL> HL;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL> HV;
    EQL_ARRAY_I<EQL_REALVARIABLE, EQL_REALVARIABLE> DRVSCALE;
    EQL_ARRAY_I<EQL_REALVARIABLE, EQL_REALVARIABLE> ADSSCALE;
    EQL_ARRAY_II<EQL_REALVARIABLE, EQL_REALVARIABLE> KADTERMSCALE;

    // List sums of the assignment pass, over the current values. For the reaction at `r`: the sum
    // over the components of "DR_EXP1"; the product over the components of "BAR_TO_N_M2" raised to
    // "AD_EXP" of term `n`, leaving out the component at position `skip` (none when negative); the
    // sum over the reaction's terms of that product times "KADTERMSCALE".
    double Sigma127492192(EQL_IntegerSetIter& r);
    double Prod127495512(EQL_IntegerSetIter& r, EQL_IntegerSetIter& n, int skip);
    double Sigma127495592(EQL_IntegerSetIter& r);

    KESTREL_GENERATED(EQL_LHHW)
};
