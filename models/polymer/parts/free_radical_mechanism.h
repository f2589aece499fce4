// The members that the free-radical moment mechanisms share, as blocks of their tables with a view of
// each (models/polymer/frmech.h, models/polymer/frmech2.h): the externals bound by name to the
// kinetics holder, the three constants of the equations and the rate constants of the fourteen
// reaction types; and the switches of the reaction types and the options as the mechanisms read them.
// The equations over them are the fragments of parts/free_radical_rates.h and
// parts/free_radical_radicals.h, and over the polymer's members too (parts/free_radical_polymer.h)
// those of parts/free_radical_moments.h and parts/free_radical_attributes.h.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/members.h"
#include "models/common/yes_no.h"
#include "models/polymer/parts/reaction_switch.h"

class EQL_FRGLOBAL2;

using EQL_GELFACTORS_FRMECH = EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>;
using EQL_NUMBEREDGELFACTORS_FRMECH2 = EQL_ARRAY_I<EQL_FRACTION, EQL_FRACTION>;
using EQL_MOLWEIGHTS_FRMECH = EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>;
using EQL_ATTRIBUTES_FRMECH = EQL_ARRAY_S<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES>;
using EQL_SEGMENTATTRIBUTES_FRMECH = EQL_ARRAY_SS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES>;
using EQL_RATES_FRMECH = EQL_ARRAY_S<EQL_REACTION, EQL_REACTION>;
using EQL_MASSRATES_FRMECH = EQL_ARRAY_S<EQL_REACTION_MASS, EQL_REACTION_MASS>;
using EQL_ATTRIBUTERATES_FRMECH = EQL_ARRAY_S<EQL_POLATTRATES, EQL_POLATTRATES>;
using EQL_SEGMENTRATES_FRMECH = EQL_ARRAY_SS<EQL_POLATTRATES, EQL_POLATTRATES>;
using EQL_FRACTIONS_FRMECH = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// The flowsheet globals the mechanisms link, with their statements: the attributes the flowsheet
// knows, the switch of the distribution ratios and the default scale of each attribute.
#define KESTREL_FR_MECHANISM_GLOBALS(ROW) \
    ROW(GLOBAL, ATTSET, EQL_STRINGSET, 1) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 2) \
    ROW(GLOBAL, LCB_SCALE, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, LEFLOW_SCALE, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, LSFLOW_SCALE, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, LSMOM_SCALE, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, SCB_SCALE, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, SEGATTSET, EQL_STRINGSET, 8) \
    ROW(GLOBAL, SFLOW_SCALE, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, SMOM_SCALE, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, TMOM_SCALE, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, ZMOM_SCALE, EQL_REALPARAMETER, 12)

// The polymer and segment components and the attributes the component list selects, those of them the
// mechanism computes, and the scale of each selected attribute.
#define KESTREL_FR_MECHANISM_SELECTIONS(ROW) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, POLYATTSEL, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ATTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGATTS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, POLSCALES, S, EQL_REALPARAMETER, nullptr, POLYATTSEL)

// The unknowns of the radical, moment and attribute equations after the rate constants.
#define KESTREL_FR_MECHANISM_UNKNOWNS(ROW) \
    ROW(ARRAY, MU0, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(ARRAY, MU0_, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(ARRAY, MU1, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(MEMBER, SMU1, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, MU2, EQL_POS_LARGE, nullptr) \
    ROW(ARRAY, LAM1, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(MEMBER, LAM2, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, LAM3, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, CONR, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, RPOLY, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, CORR, EQL_NEG_SMALL, nullptr) \
    ROW(ARRAY, ALPHA, S, EQL_POS_LARGE, nullptr, (*FR).MONSET) \
    ROW(ARRAY, FEG, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    ROW(ARRAY, SFRAC, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET) \
    ROW(MEMBER, A, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, B, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, C, EQL_NEG_SMALL, nullptr) \
    ROW(MEMBER, SMU0, EQL_POS_LARGE, nullptr) \
    ROW(ARRAY, FPL, S, EQL_MOLEFRACTION, nullptr, (*FR).MONSET)

// The reactor state and the results, bound by equal name to the holder's properties: the gel-effect
// factors "GF" (of type GELS), the molecular weights "MWS", the polymer attributes and their rates,
// the molar and mass rates "RATES" and "RI" by component, the pressure "P" of the activation-volume
// term and the absolute temperature "TK" of every Arrhenius term. The rows before the mass rates and
// those after them are runs of their own, which a mechanism without mass rates reads as its state
// (models/polymer/pvc_frmech.h).
#define KESTREL_FR_MECHANISM_STATE_BEFORE_MASS_RATES_OVER(ROW, GELS) \
    ROW(EXTERNAL, BETA, EQL_POS_LARGE) \
    ROW(EXTERNAL, GF, GELS) \
    ROW(EXTERNAL, MWS, EQL_MOLWEIGHTS_FRMECH) \
    ROW(EXTERNAL, P, EQL_PRESSURE) \
    ROW(EXTERNAL, POLSCALAR, EQL_ATTRIBUTES_FRMECH) \
    ROW(EXTERNAL, POLSEG, EQL_SEGMENTATTRIBUTES_FRMECH) \
    ROW(EXTERNAL, RATES, EQL_RATES_FRMECH) \
    ROW(EXTERNAL, RHOL, EQL_DENS_MOL_LIQ)
#define KESTREL_FR_MECHANISM_STATE_AFTER_MASS_RATES(ROW) \
    ROW(EXTERNAL, RSCALAR, EQL_ATTRIBUTERATES_FRMECH) \
    ROW(EXTERNAL, RSEG, EQL_SEGMENTRATES_FRMECH) \
    ROW(EXTERNAL, T, EQL_TEMPERATURE) \
    ROW(EXTERNAL, TAU, EQL_POS_LARGE) \
    ROW(EXTERNAL, TK, EQL_TEMPERATURE_ABS) \
    ROW(EXTERNAL, X, EQL_FRACTIONS_FRMECH) \
    ROW(EXTERNAL, XP, EQL_MASSFRACTION)
#define KESTREL_FR_MECHANISM_STATE_BEFORE_MASS_RATES(ROW) KESTREL_FR_MECHANISM_STATE_BEFORE_MASS_RATES_OVER(ROW, EQL_GELFACTORS_FRMECH)
#define KESTREL_FR_MECHANISM_EXTERNALS_OVER(ROW, GELS) \
    KESTREL_FR_MECHANISM_STATE_BEFORE_MASS_RATES_OVER(ROW, GELS) \
    ROW(EXTERNAL, RI, EQL_MASSRATES_FRMECH) \
    KESTREL_FR_MECHANISM_STATE_AFTER_MASS_RATES(ROW)

// The first version's gel factors by reaction class ("GF(PROPAGATION)"), the second version's by the
// number of a correlation ("GF(2)", GF(0) without gel effect).
#define KESTREL_FR_MECHANISM_EXTERNALS(ROW) KESTREL_FR_MECHANISM_EXTERNALS_OVER(ROW, EQL_GELFACTORS_FRMECH)
#define KESTREL_FR_MECHANISM2_EXTERNALS(ROW) KESTREL_FR_MECHANISM_EXTERNALS_OVER(ROW, EQL_NUMBEREDGELFACTORS_FRMECH2)

// The threshold of the co-initiation exponents, the offset inside powers and roots, and the gas
// constant of the Arrhenius terms.
#define KESTREL_FR_MECHANISM_CONSTANTS(ROW) \
    ROW(MEMBER, RMIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, EPS, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, RGAS, EQL_REALPARAMETER, nullptr)

// The rate constant of each reaction type over the keys of the scheme's Arrhenius arrays of that type:
// its code set first, then the initiator, monomer, agent, inhibitor, catalyst or solvent partners.
#define KESTREL_FR_MECHANISM_RATE_CONSTANTS(ROW) \
    ROW(ARRAY, K_ID, SS, EQL_POS_LARGE, nullptr, (*FR).IDSET, (*FR).INISET) \
    ROW(ARRAY, K_SI, SSS, EQL_POS_LARGE, nullptr, (*FR).SISET, (*FR).MONSISET, (*FR).CINISET) \
    ROW(ARRAY, K_CI, SS, EQL_POS_LARGE, nullptr, (*FR).CISET, (*FR).MONSET) \
    ROW(ARRAY, K_CP, SSS, EQL_POS_LARGE, nullptr, (*FR).CPSET, (*FR).MONSET, (*FR).MONSET) \
    ROW(ARRAY, K_CTM, SSS, EQL_POS_LARGE, nullptr, (*FR).CTMSET, (*FR).MONSET, (*FR).MONSET) \
    ROW(ARRAY, K_TC, SSS, EQL_POS_LARGE, nullptr, (*FR).TCSET, (*FR).MONSET, (*FR).MONSET) \
    ROW(ARRAY, K_TD, SSS, EQL_POS_LARGE, nullptr, (*FR).TDSET, (*FR).MONSET, (*FR).MONSET) \
    ROW(ARRAY, K_CTA, SSS, EQL_POS_LARGE, nullptr, (*FR).CTASET, (*FR).MONSET, (*FR).AGSET) \
    ROW(ARRAY, K_CX, SSS, EQL_POS_LARGE, nullptr, (*FR).CXSET, (*FR).MONSET, (*FR).INHSET) \
    ROW(ARRAY, K_IDC, SSS, EQL_POS_LARGE, nullptr, (*FR).IDCSET, (*FR).INISET, (*FR).CATSET) \
    ROW(ARRAY, K_CTP, SSS, EQL_POS_LARGE, nullptr, (*FR).CTPSET, (*FR).MONSET, (*FR).MONSET) \
    ROW(ARRAY, K_CTS, SSS, EQL_POS_LARGE, nullptr, (*FR).CTSSET, (*FR).MONSET, (*FR).SOLSET) \
    ROW(ARRAY, K_BS, SS, EQL_POS_LARGE, nullptr, (*FR).BSSET, (*FR).MONSET) \
    ROW(ARRAY, K_SCB, SSS, EQL_POS_LARGE, nullptr, (*FR).SCBSET, (*FR).MONSET, (*FR).MONSET)

namespace kestrel::polymer {

KESTREL_MEMBER_VIEW(FreeRadicalExternals, KESTREL_FR_MECHANISM_EXTERNALS);
KESTREL_MEMBER_VIEW(NumberedGelExternals, KESTREL_FR_MECHANISM2_EXTERNALS);

// The externals of the mechanisms over the scheme `Scheme`: those of the first version, and over the
// second scheme FRGLOBAL2 those with the gel factors by number.
template <class Scheme>
struct MechanismExternals {
    using View = FreeRadicalExternals;
};
template <>
struct MechanismExternals<EQL_FRGLOBAL2> {
    using View = NumberedGelExternals;
};
KESTREL_MEMBER_VIEW(FreeRadicalConstants, KESTREL_FR_MECHANISM_CONSTANTS);
KESTREL_MEMBER_VIEW(FreeRadicalRateConstants, KESTREL_FR_MECHANISM_RATE_CONSTANTS);

// The switch of each reaction type, by its code; Off while the code set is empty. The inhibition
// constants follow the switch "INHIBITION" of the scheme.
struct FreeRadicalSwitches {
    ReactionSwitch id, si, ci, cp, ctm, cta, cx, tc, td, idc, ctp, cts, bs, scb;
};

// The switches of the scheme `fr` (a free-radical global structure), each read only while its code set
// holds the code.
template <class Scheme>
FreeRadicalSwitches SwitchesOf(Scheme& fr) {
    const auto in = [&fr](EQL_STRINGSET& codes, const char* reaction) {
        return Size(codes.Contents()) == 0 ? ReactionSwitch::Off : ChooseReactionSwitch(fr.REACTION(reaction));
    };
    return {.id = in(fr.IDSET, "INIT-DEC"),
            .si = in(fr.SISET, "INIT-SP"),
            .ci = in(fr.CISET, "CHAIN-INI"),
            .cp = in(fr.CPSET, "PROPAGATION"),
            .ctm = in(fr.CTMSET, "CHAT-MON"),
            .cta = in(fr.CTASET, "CHAT-AGENT"),
            .cx = in(fr.CXSET, "INHIBITION"),
            .tc = in(fr.TCSET, "TERM-COMB"),
            .td = in(fr.TDSET, "TERM-DIS"),
            .idc = in(fr.IDCSET, "INIT-CAT"),
            .ctp = in(fr.CTPSET, "CHAT-POL"),
            .cts = in(fr.CTSSET, "CHAT-SOL"),
            .bs = in(fr.BSSET, "B-SCISSION"),
            .scb = in(fr.SCBSET, "SC-BRANCH")};
}

// The switches of the reaction types in the structure that "FR" names and the flowsheet's
// "DISTRIBUTION", read once before the walk of a mechanism `m`. A switch is read only while its code
// set holds the code.
struct FreeRadicalOptions {
    FreeRadicalSwitches reactions;
    bool distribution;  // "DISTRIBUTION" is "On": the distribution ratios
    template <class M>
    static FreeRadicalOptions Of(M& m) {
        return {.reactions = SwitchesOf(*m.FR), .distribution = ChooseOnOff(*m.DISTRIBUTION) == OnOff::On};
    }
};

}  // namespace kestrel::polymer
