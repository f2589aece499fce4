// The members that the free-radical moment mechanisms share, as blocks of their tables with a view of
// each (models/polymer/frmech.h): the externals bound by name to the kinetics holder, the three
// constants of the equations and the rate constants of the fourteen reaction types; and the switches
// of the reaction types as the mechanisms read them. The equations over them are the fragments of
// parts/free_radical_rates.h and parts/free_radical_radicals.h, and over the polymer's members too
// (parts/free_radical_polymer.h) those of parts/free_radical_moments.h and
// parts/free_radical_attributes.h.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/members.h"
#include "models/polymer/parts/reaction_switch.h"

using EQL_GELFACTORS_FRMECH = EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>;
using EQL_MOLWEIGHTS_FRMECH = EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT>;
using EQL_ATTRIBUTES_FRMECH = EQL_ARRAY_S<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES>;
using EQL_SEGMENTATTRIBUTES_FRMECH = EQL_ARRAY_SS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES>;
using EQL_RATES_FRMECH = EQL_ARRAY_S<EQL_REACTION, EQL_REACTION>;
using EQL_MASSRATES_FRMECH = EQL_ARRAY_S<EQL_REACTION_MASS, EQL_REACTION_MASS>;
using EQL_ATTRIBUTERATES_FRMECH = EQL_ARRAY_S<EQL_POLATTRATES, EQL_POLATTRATES>;
using EQL_SEGMENTRATES_FRMECH = EQL_ARRAY_SS<EQL_POLATTRATES, EQL_POLATTRATES>;
using EQL_FRACTIONS_FRMECH = EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;

// The reactor state and the results, bound by equal name to the holder's properties: the gel-effect
// factor "GF" by reaction class, the molecular weights "MWS", the polymer attributes and their rates,
// the molar and mass rates "RATES" and "RI" by component, the pressure "P" of the activation-volume
// term and the absolute temperature "TK" of every Arrhenius term. The rows before the mass rates and
// those after them are runs of their own, which a mechanism without mass rates reads as its state
// (models/polymer/pvc_frmech.h).
#define KESTREL_FR_MECHANISM_STATE_BEFORE_MASS_RATES(ROW) \
    ROW(EXTERNAL, BETA, EQL_POS_LARGE) \
    ROW(EXTERNAL, GF, EQL_GELFACTORS_FRMECH) \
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
#define KESTREL_FR_MECHANISM_EXTERNALS(ROW) \
    KESTREL_FR_MECHANISM_STATE_BEFORE_MASS_RATES(ROW) \
    ROW(EXTERNAL, RI, EQL_MASSRATES_FRMECH) \
    KESTREL_FR_MECHANISM_STATE_AFTER_MASS_RATES(ROW)

// The threshold of the special-initiation exponents, the offset inside powers and roots, and the gas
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

}  // namespace kestrel::polymer
