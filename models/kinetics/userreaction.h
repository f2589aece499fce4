// Reaction kinetics from user routines. The component reaction rates "RATE" are the output of a
// routine of the "Kestrel" procedure library, chosen by the kind of block the model serves
// ("MODTYPE": "VAKTO" a stirred tank, "ZVENNA" a plug-flow element, "QEVTORN" a column stage) and,
// for the stirred tank, by "DOFLASH" and the phases present. From "RATE" the model gives one rate per
// reaction, the heats of reaction and the duty "QTOT".
//
// The model has no ports. A column stage holds it in its array "USR" and ties its state variables
// ("T", "P", "Z", "F", "V", ...) to its own with equations; the stage's molar holdups, molar weights
// and molar densities are reached through six external references bound by name.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"

// The kind of block the kinetics serve: "QEVTORN", "VAKTO" (the default) or "ZVENNA".
class KESTREL_API EQL_MODELTYPE_USERREACTION : public kestrel::OptionType<EQL_MODELTYPE_USERREACTION, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "VAKTO";
    static constexpr const char* kValid = "QEVTORN\"VAKTO\"ZVENNA\"";
    explicit EQL_MODELTYPE_USERREACTION(bool init = true);
    ~EQL_MODELTYPE_USERREACTION() override;
};

// The cooling type of a plug-flow block; carried, not read.
class KESTREL_API EQL_COOLTYPEOPT_USERREACTION : public kestrel::OptionType<EQL_COOLTYPEOPT_USERREACTION, EQL_STRINGPARAMETER> {
public:
    static constexpr const char* kDefault = "Adiabatic";
    static constexpr const char* kValid = "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"";
    explicit EQL_COOLTYPEOPT_USERREACTION(bool init = true);
    ~EQL_COOLTYPEOPT_USERREACTION() override;
};

// On which basis a stage holdup is given to the column-stage routine: 1 volume, 2 mass, 3 moles.
class KESTREL_API EQL_HOLDUPBASIS_USERREACTION : public kestrel::IntegerOptionType<EQL_HOLDUPBASIS_USERREACTION> {
public:
    static constexpr int kDefault = 1;
    static constexpr const char* kValid = "1\":3\"";
    explicit EQL_HOLDUPBASIS_USERREACTION(bool init = true);
    ~EQL_HOLDUPBASIS_USERREACTION() override;
};

// The reactor phase type handed to the routines, 1 to 3; the integer parameter's own default.
class KESTREL_API EQL_RPHASETYP_USERREACTION : public kestrel::IntegerOptionType<EQL_RPHASETYP_USERREACTION> {
public:
    static constexpr const char* kValid = "1\":3\"";
    explicit EQL_RPHASETYP_USERREACTION(bool init = true);
    ~EQL_RPHASETYP_USERREACTION() override;
};

class KESTREL_API EQL_USERREACTION : public EQL_GENERICMODEL {
public:
    EQL_Global<EQL_REALPARAMETER> P_STD;
    EQL_Global<EQL_REALPARAMETER> T_MAX;
    EQL_Global<EQL_REALPARAMETER> T_MIN;
    EQL_Global<EQL_REALPARAMETER> T_STD;
    EQL_Global<EQL_REALPARAMETER> UCF1;
    EQL_External<EQL_HOLDUP_MOL_LIQ> ML;
    EQL_External<EQL_HOLDUP_MOL_VAP> MV;
    EQL_External<EQL_MOLWEIGHT> MWL;
    EQL_External<EQL_MOLWEIGHT> MWV;
    EQL_External<EQL_DENS_MOL_LIQ> RHOL;
    EQL_External<EQL_DENS_MOL_VAP> RHOV;
    EQL_INTEGERPARAMETER UOM{true};
    EQL_INTEGERPARAMETER NR{true};
    EQL_INTEGERSET REACTIONS;
    EQL_STRINGPARAMETER BLOCKID{true};
    EQL_STRINGPARAMETER RXID{true};
    EQL_MODELTYPE_USERREACTION MODTYPE{true};
    EQL_RPHASETYP_USERREACTION NRTY{true};
    EQL_ARRAY_I<EQL_RPHASEVAL, EQL_RPHASEVAL> RPHASE;
    EQL_ARRAY_I<EQL_YESNO, EQL_YESNO> USERHOR;
    EQL_INTEGERPARAMETER INTWRK{true};
    EQL_INTEGERPARAMETER RELWRK{true};
    EQL_INTEGERPARAMETER USERV{true};
    EQL_INTEGERPARAMETER INTWORK{true};
    EQL_INTEGERPARAMETER RELWORK{true};
    EQL_INTEGERPARAMETER NINT{true};
    EQL_INTEGERPARAMETER NREL{true};
    EQL_INTEGERPARAMETER NBINT{true};
    EQL_INTEGERPARAMETER NBREL{true};
    EQL_VALIDFWPHASETYPE VALIDPHASES{true};
    EQL_INTEGERPARAMETER IVALIDPHASES{true};
    EQL_LOGICALPARAMETER DOFLASH{true};
    EQL_COOLTYPEOPT_USERREACTION CTYPE{true};
    EQL_INTEGERPARAMETER NCTYPE{true};
    EQL_INTEGERPARAMETER STAGENUMBER{true};
    EQL_HOLDUPBASIS_USERREACTION DISTI_IHLBAS{true};
    EQL_HOLDUPBASIS_USERREACTION DISTI_IHVBAS{true};
    EQL_ARRAY_SI<EQL_POS_LARGE, EQL_POS_LARGE> CONC;
    EQL_ARRAY_S<EQL_FLOW_MOL_, EQL_FLOW_MOL_> RATE;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> DBLKREAL;
    EQL_INTEGERSET EQL_DBLKREAL_SET1;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> DBLKINT;
    EQL_INTEGERSET EQL_DBLKINT_SET1;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> DRINT;
    EQL_INTEGERSET EQL_DRINT_SET1;
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> DRREAL;
    EQL_INTEGERSET EQL_DRREAL_SET1;
    EQL_FLOW_MOL F{true};
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> Z;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> Y;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X1;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION> X2;
    EQL_PRESSURE P{true};
    EQL_TEMPERATURE T{true};
    EQL_VOLUME V{true};
    EQL_VOLUME VL{true};
    EQL_VOLUME VV{true};
    EQL_FRACTION BETA{true};
    EQL_FRACTION LF{true};
    EQL_FRACTION VF{true};
    EQL_ARRAY_SI<EQL_NOTYPE, EQL_NOTYPE> COEF;
    EQL_ARRAY_I<EQL_FLOW_MOL_, EQL_FLOW_MOL_> RATEU;
    EQL_NOTYPE PROPCALC{true};
    EQL_FRACTION V_REAC_FR{true};
    EQL_LENGTH L{true};
    EQL_LENGTH EL{true};
    EQL_LENGTH XCURR{true};
    EQL_LENGTH DIAM{true};
    EQL_CONSTANT NTUBE{true};
    EQL_REALVARIABLE DISTR_TIMLIQ{true};
    EQL_REALVARIABLE DISTR_TIMVAP{true};
    EQL_REALVARIABLE DISTR_HLDLIQ{true};
    EQL_REALVARIABLE DISTR_HLDVAP{true};
    EQL_RATIO_ VAPHOLDRAT{true};
    EQL_RATIO_ LIQHOLDRAT{true};
    EQL_YESNO ISEXPORTEDSSMODEL{true};
    EQL_INTEGERPARAMETER KBASE{true};
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QHR;
    EQL_ENTHFLOW QTOT{true};
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QH;
    EQL_ARRAY_I<EQL_ENTH_MOL, EQL_ENTH_MOL> QPROP;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL> HL;
    EQL_ARRAY_S<EQL_ENTH_MOL, EQL_ENTH_MOL> HV;

    KESTREL_GENERATED(EQL_USERREACTION)
};

// The column stage's array of user-kinetics submodels.
KESTREL_DECLARE_ARRAY(I, EQL_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_MODELTYPE_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_COOLTYPEOPT_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_HOLDUPBASIS_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_RPHASETYP_USERREACTION)
