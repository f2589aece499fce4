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
#include "models/kinetics/parts/user_kinetics.h"
#include "models/kinetics/userreaction_lists.h"

namespace kestrel::kinetics {
// The kind of block the kinetics serve; Other for a text that names none.
enum class Block { ColumnStage, StirredTank, PlugFlow, Other };
}  // namespace kestrel::kinetics

// The kind of block the kinetics serve: "QEVTORN", "VAKTO" (the default) or "ZVENNA".
KESTREL_OPTION_TYPE_TEXTS(EQL_MODELTYPE_USERREACTION, "VAKTO", kestrel::kinetics::Block,
                          {{"QEVTORN", kestrel::kinetics::Block::ColumnStage},
                           {"VAKTO", kestrel::kinetics::Block::StirredTank},
                           {"ZVENNA", kestrel::kinetics::Block::PlugFlow}});

// The cooling type of a plug-flow block; carried, not read.
KESTREL_OPTION_TYPE(EQL_COOLTYPEOPT_USERREACTION, "Adiabatic", "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"");

// On which basis a stage holdup is given to the column-stage routine: 1 volume, 2 mass, 3 moles.
KESTREL_INTEGER_OPTION_TYPE(EQL_HOLDUPBASIS_USERREACTION, 1, "1\":3\"");

// The reactor phase type handed to the routines, 1 to 3; the integer parameter's own default.
KESTREL_INTEGER_OPTION_TYPE(EQL_RPHASETYP_USERREACTION, KESTREL_BASE_DEFAULT, "1\":3\"");

#define EQL_USERREACTION_MEMBERS(ROW) \
    ROW(GLOBAL, P_STD, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, T_STD, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 5) \
    ROW(EXTERNAL, ML, EQL_HOLDUP_MOL_LIQ) \
    ROW(EXTERNAL, MV, EQL_HOLDUP_MOL_VAP) \
    ROW(EXTERNAL, MWL, EQL_MOLWEIGHT) \
    ROW(EXTERNAL, MWV, EQL_MOLWEIGHT) \
    ROW(EXTERNAL, RHOL, EQL_DENS_MOL_LIQ) \
    ROW(EXTERNAL, RHOV, EQL_DENS_MOL_VAP) \
    KESTREL_USER_KINETICS_IDENTITY(ROW) \
    ROW(MEMBER, MODTYPE, EQL_MODELTYPE_USERREACTION, "Model type") \
    ROW(MEMBER, NRTY, EQL_RPHASETYP_USERREACTION, "Reactor phase type") \
    ROW(ARRAY, RPHASE, I, EQL_RPHASEVAL, "Reaction phase", REACTIONS) \
    ROW(ARRAY, USERHOR, I, EQL_YESNO, "Heat of reaction defined by user", REACTIONS) \
    KESTREL_USER_KINETICS_WORKSPACES(ROW, EQL_COOLTYPEOPT_USERREACTION) \
    ROW(MEMBER, STAGENUMBER, EQL_INTEGERPARAMETER, "QevTorn Stage number") \
    ROW(MEMBER, DISTI_IHLBAS, EQL_HOLDUPBASIS_USERREACTION, "Basis for liquid holdup specification") \
    ROW(MEMBER, DISTI_IHVBAS, EQL_HOLDUPBASIS_USERREACTION, "Basis for vapor holdup specification") \
    ROW(ARRAY, CONC, SI, EQL_POS_LARGE, nullptr, COMPONENTS, REACTIONS) \
    ROW(ARRAY, RATE, S, EQL_FLOW_MOL_, "Component reaction rates", COMPONENTS) \
    KESTREL_USER_KINETICS_STATE(ROW) \
    ROW(ARRAY, COEF, SI, EQL_NOTYPE, "Component stoichiometric coefficient", COMPONENTS, REACTIONS) \
    ROW(ARRAY, RATEU, I, EQL_FLOW_MOL_, "Reaction rates", REACTIONS) \
    ROW(MEMBER, PROPCALC, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, V_REAC_FR, EQL_FRACTION, "Fraction of reaction volume") \
    ROW(MEMBER, L, EQL_LENGTH, "Reactor length") \
    ROW(MEMBER, EL, EQL_LENGTH, "Reactor element length") \
    ROW(MEMBER, XCURR, EQL_LENGTH, "Actual distance") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Reactor diameter") \
    ROW(MEMBER, NTUBE, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, DISTR_TIMLIQ, EQL_REALVARIABLE, "Liquid residence time in stage (hr)") \
    ROW(MEMBER, DISTR_TIMVAP, EQL_REALVARIABLE, "Vapor residence time in stage (hr)") \
    ROW(MEMBER, DISTR_HLDLIQ, EQL_REALVARIABLE, "Liquid holdup in stage (units depend on DISTI_IHLBAS)") \
    ROW(MEMBER, DISTR_HLDVAP, EQL_REALVARIABLE, "Vapor holdup in stage (units depend on DISTI_IHVBAS)") \
    ROW(MEMBER, VAPHOLDRAT, EQL_RATIO_, nullptr) \
    ROW(MEMBER, LIQHOLDRAT, EQL_RATIO_, nullptr) \
    ROW(MEMBER, ISEXPORTEDSSMODEL, EQL_YESNO, "Is this an exported steady state model?") \
    ROW(MEMBER, KBASE, EQL_INTEGERPARAMETER, nullptr) \
    ROW(ARRAY, QHR, I, EQL_ENTH_MOL, "Heat of reaction", REACTIONS) \
    ROW(MEMBER, QTOT, EQL_ENTHFLOW, "Duty from heats of reaction") \
    ROW(ARRAY, QH, I, EQL_ENTH_MOL, nullptr, REACTIONS) \
    ROW(ARRAY, QPROP, I, EQL_ENTH_MOL, nullptr, REACTIONS) \
    ROW(ARRAY, HL, S, EQL_ENTH_MOL, nullptr, COMPONENTS) \
    ROW(ARRAY, HV, S, EQL_ENTH_MOL, nullptr, COMPONENTS)

class KESTREL_API EQL_USERREACTION : public EQL_GENERICMODEL {
public:
    // List helpers (userreaction_lists.h).
    EQL_USERREACTION_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_USERREACTION)
};

// The column stage's array of user-kinetics submodels.
KESTREL_DECLARE_ARRAY(I, EQL_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_MODELTYPE_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_COOLTYPEOPT_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_HOLDUPBASIS_USERREACTION)
KESTREL_DECLARE_HOLDERS(EQL_RPHASETYP_USERREACTION)
