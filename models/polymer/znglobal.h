// The Ziegler-Natta global structure ZNGLOBAL: the parameter set of a Ziegler-Natta polymerisation
// scheme that a whole flowsheet shares and the kinetics models reach by name ("ZN", "OPENZN"). It
// holds ten categories of components (a count, the names at positions 1 to the count, their index set and
// the set of distinct names), the polymer segments with the monomer-to-segment map and the
// terminal-double-bond segment, the catalyst site numbers, the 28 reaction types with a switch and a
// short code each, one code set per reaction type (the code while the type is switched on), and the
// rate parameters of every reaction type over its code set, the sites and its components. It has no
// equations.
#pragma once

#include "Lathe51/Lathe51.h"
#include "frame/instances/instances.h"
#include "frame/model/protocol.h"
#include "models/polymer/znglobal_lists.h"

#define EQL_ZNGLOBAL_MEMBERS(ROW) \
    ROW(MEMBER, NCAT, EQL_INTEGERPARAMETER, "Number of catalysts") \
    ROW(RANGED, CATALYST, I, EQL_COMPONENTS, "Catalyst Name", 1, EQL_CATALYST_SET1) \
    ROW(MEMBER, CATSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NCOCAT, EQL_INTEGERPARAMETER, "Number of co-catalysts") \
    ROW(RANGED, COCATALYST, I, EQL_COMPONENTS, "Co-catalyst Name", 1, EQL_COCATALYST_SET1) \
    ROW(MEMBER, COCATSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NMON, EQL_INTEGERPARAMETER, "Number of Monomers") \
    ROW(RANGED, MONOMER, I, EQL_COMPONENTS, "Monomer Name", 1, EQL_MONOMER_SET1) \
    ROW(MEMBER, MONSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NH2, EQL_INTEGERPARAMETER, "Number of hydrogens") \
    ROW(RANGED, HYDROGEN, I, EQL_COMPONENTS, "Hydrogen Name", 1, EQL_HYDROGEN_SET1) \
    ROW(MEMBER, H2SET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NPOI, EQL_INTEGERPARAMETER, "Number of poisons") \
    ROW(RANGED, POISON, I, EQL_COMPONENTS, "Poison Name", 1, EQL_POISON_SET1) \
    ROW(MEMBER, POISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NPRECAT, EQL_INTEGERPARAMETER, "Number of pre-catalysts") \
    ROW(RANGED, PRECATALYST, I, EQL_COMPONENTS, "Pre-catalyst Name", 1, EQL_PRECATALYST_SET1) \
    ROW(MEMBER, PRECATSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NSOL, EQL_INTEGERPARAMETER, "Number of Solvents") \
    ROW(RANGED, SOLVENT, I, EQL_COMPONENTS, "Solvent Name", 1, EQL_SOLVENT_SET1) \
    ROW(MEMBER, SOLSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NAG, EQL_INTEGERPARAMETER, "Number of Agents") \
    ROW(RANGED, AGENT, I, EQL_COMPONENTS, "Agent Name", 1, EQL_AGENT_SET1) \
    ROW(MEMBER, AGSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NDONOR, EQL_INTEGERPARAMETER, "Number of donors") \
    ROW(RANGED, DONOR, I, EQL_COMPONENTS, "Donor Name", 1, EQL_DONOR_SET1) \
    ROW(MEMBER, DONSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NBYP, EQL_INTEGERPARAMETER, "Number of byproducts") \
    ROW(RANGED, BYPRODUCT, I, EQL_COMPONENTS, "Byproduct Name", 1, EQL_BYPRODUCT_SET1) \
    ROW(MEMBER, BYPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, SEGMON, S, EQL_COMPONENTS, "Monomer-Segment mapping", MONSET) \
    ROW(MEMBER, TDB, EQL_COMPONENTS, "Terminal double bond segment") \
    ROW(MEMBER, TDBSEG, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, NSITES, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, SITES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, ALLZNREACTIONS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, RXNCODE, S, EQL_STRINGPARAMETER, nullptr, ALLZNREACTIONS) \
    ROW(ARRAY, RXNARRAY, S, EQL_STRINGPARAMETER, nullptr, ALLZNREACTIONS) \
    ROW(ARRAY, REACTION, S, EQL_YESNOHIDE, nullptr, ALLZNREACTIONS) \
    ROW(MEMBER, RXNSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SSASET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SACSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SAESET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SAHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SAMSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CISET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTMSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTASET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTSSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTCSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CTESET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SCTSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SDPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SDCSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SDMSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SDESET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SDHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SSDSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, CCPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SRHSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SRPSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, TDBSET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ATASET, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ACCSET, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, K0_SSA, SIS, EQL_POS_LARGE, "Pre-exp spont site act", SSASET, SITES, CATSET) \
    ROW(ARRAY, AE_SSA, SIS, EQL_ENERGY_ACT, "Eact spont site act", SSASET, SITES, CATSET) \
    ROW(ARRAY, ORD_SSA, SIS, EQL_POS_LARGE, "Order spont site act", SSASET, SITES, CATSET) \
    ROW(ARRAY, TR_SSA, SIS, EQL_REFTEMP, "Tref spont site act", SSASET, SITES, CATSET) \
    ROW(ARRAY, K0_SAC, SISS, EQL_POS_LARGE, "Pre-exp site act by co-cat", SACSET, SITES, CATSET, COCATSET) \
    ROW(ARRAY, AE_SAC, SISS, EQL_ENERGY_ACT, "Eact site act by co-cat", SACSET, SITES, CATSET, COCATSET) \
    ROW(ARRAY, ORD_SAC, SISS, EQL_POS_LARGE, "Order site act by Co-cat", SACSET, SITES, CATSET, COCATSET) \
    ROW(ARRAY, TR_SAC, SISS, EQL_REFTEMP, "Tref site act by Co-cat", SACSET, SITES, CATSET, COCATSET) \
    ROW(ARRAY, K0_SAE, SISS, EQL_POS_LARGE, "Pre-exp site act by edonor", SAESET, SITES, CATSET, DONSET) \
    ROW(ARRAY, AE_SAE, SISS, EQL_ENERGY_ACT, "Eact site act by edonor", SAESET, SITES, CATSET, DONSET) \
    ROW(ARRAY, ORD_SAE, SISS, EQL_POS_LARGE, "Order site act by edonor", SAESET, SITES, CATSET, DONSET) \
    ROW(ARRAY, TR_SAE, SISS, EQL_REFTEMP, "Tref site act by edonor", SAESET, SITES, CATSET, DONSET) \
    ROW(ARRAY, K0_SAH, SISS, EQL_POS_LARGE, "Pre-exp site act by hydrogen", SAHSET, SITES, CATSET, H2SET) \
    ROW(ARRAY, AE_SAH, SISS, EQL_ENERGY_ACT, "Eact site act by hydrogen", SAHSET, SITES, CATSET, H2SET) \
    ROW(ARRAY, ORD_SAH, SISS, EQL_POS_LARGE, "Order site act by hydrogen", SAHSET, SITES, CATSET, H2SET) \
    ROW(ARRAY, TR_SAH, SISS, EQL_REFTEMP, "Tref site act by hydrogen", SAHSET, SITES, CATSET, H2SET) \
    ROW(ARRAY, K0_SAM, SISS, EQL_POS_LARGE, "Pre-exp site act by monomer", SAMSET, SITES, CATSET, MONSET) \
    ROW(ARRAY, AE_SAM, SISS, EQL_ENERGY_ACT, "Eact site act by monomer", SAMSET, SITES, CATSET, MONSET) \
    ROW(ARRAY, ORD_SAM, SISS, EQL_POS_LARGE, "Order site act by monomer", SAMSET, SITES, CATSET, MONSET) \
    ROW(ARRAY, TR_SAM, SISS, EQL_REFTEMP, "Tref site act by monomer", SAMSET, SITES, CATSET, MONSET) \
    ROW(ARRAY, K0_CI, SIS, EQL_POS_LARGE, "Pre-exp chain-init", CISET, SITES, MONSET) \
    ROW(ARRAY, AE_CI, SIS, EQL_ENERGY_ACT, "Eact chain-init", CISET, SITES, MONSET) \
    ROW(ARRAY, ORD_CI, SIS, EQL_POS_LARGE, "Order chain-init", CISET, SITES, MONSET) \
    ROW(ARRAY, TR_CI, SIS, EQL_REFTEMP, "Tref chain-init", CISET, SITES, MONSET) \
    ROW(ARRAY, K0_CP, SISS, EQL_POS_LARGE, "Pre-exp chain prop", CPSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, AE_CP, SISS, EQL_ENERGY_ACT, "Eact chain prop", CPSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, ORD_CP, SISS, EQL_POS_LARGE, "Order chain prop", CPSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, TR_CP, SISS, EQL_REFTEMP, "Tref chain prop", CPSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, K0_CTM, SISS, EQL_POS_LARGE, "Pre-exp chain tran monomer", CTMSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, AE_CTM, SISS, EQL_ENERGY_ACT, "Eact chain tran monomer", CTMSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, ORD_CTM, SISS, EQL_POS_LARGE, "Order chain tran monomer", CTMSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, TR_CTM, SISS, EQL_REFTEMP, "Tref chain tran monomer", CTMSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, TDBF_CTM, SISS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", CTMSET, SITES, MONSET, MONSET) \
    ROW(ARRAY, K0_CTA, SISS, EQL_POS_LARGE, "Pre-exp chain tran agent", CTASET, SITES, MONSET, AGSET) \
    ROW(ARRAY, AE_CTA, SISS, EQL_ENERGY_ACT, "Eact chain tran agent", CTASET, SITES, MONSET, AGSET) \
    ROW(ARRAY, ORD_CTA, SISS, EQL_POS_LARGE, "Order chain tran agent", CTASET, SITES, MONSET, AGSET) \
    ROW(ARRAY, TR_CTA, SISS, EQL_REFTEMP, "Tref chain tran agent", CTASET, SITES, MONSET, AGSET) \
    ROW(ARRAY, TDBF_CTA, SISS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", CTASET, SITES, MONSET, AGSET) \
    ROW(ARRAY, K0_CTS, SISS, EQL_POS_LARGE, "Pre-exp chain tran solvent", CTSSET, SITES, MONSET, SOLSET) \
    ROW(ARRAY, AE_CTS, SISS, EQL_ENERGY_ACT, "Eact chain tran solvent", CTSSET, SITES, MONSET, SOLSET) \
    ROW(ARRAY, ORD_CTS, SISS, EQL_POS_LARGE, "Order chain tran solvent", CTSSET, SITES, MONSET, SOLSET) \
    ROW(ARRAY, TR_CTS, SISS, EQL_REFTEMP, "Tref chain tran solvent", CTSSET, SITES, MONSET, SOLSET) \
    ROW(ARRAY, TDBF_CTS, SISS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", CTSSET, SITES, MONSET, SOLSET) \
    ROW(ARRAY, K0_CTC, SISS, EQL_POS_LARGE, "Pre-exp chain tran co-cat", CTCSET, SITES, MONSET, COCATSET) \
    ROW(ARRAY, AE_CTC, SISS, EQL_ENERGY_ACT, "Eact chain tran co-cat", CTCSET, SITES, MONSET, COCATSET) \
    ROW(ARRAY, ORD_CTC, SISS, EQL_POS_LARGE, "Order chain tran co-cat", CTCSET, SITES, MONSET, COCATSET) \
    ROW(ARRAY, TR_CTC, SISS, EQL_REFTEMP, "Tref chain tran co-cat", CTCSET, SITES, MONSET, COCATSET) \
    ROW(ARRAY, TDBF_CTC, SISS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", CTCSET, SITES, MONSET, COCATSET) \
    ROW(ARRAY, K0_CTH, SISS, EQL_POS_LARGE, "Pre-exp chain tran hydrogen", CTHSET, SITES, MONSET, H2SET) \
    ROW(ARRAY, AE_CTH, SISS, EQL_ENERGY_ACT, "Eact chain tran hydrogen", CTHSET, SITES, MONSET, H2SET) \
    ROW(ARRAY, ORD_CTH, SISS, EQL_POS_LARGE, "Order chain tran hydrogen", CTHSET, SITES, MONSET, H2SET) \
    ROW(ARRAY, TR_CTH, SISS, EQL_REFTEMP, "Tref chain tran hydrogen", CTHSET, SITES, MONSET, H2SET) \
    ROW(ARRAY, TDBF_CTH, SISS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", CTHSET, SITES, MONSET, H2SET) \
    ROW(ARRAY, K0_CTE, SISS, EQL_POS_LARGE, "Pre-exp chain tran donor", CTESET, SITES, MONSET, DONSET) \
    ROW(ARRAY, AE_CTE, SISS, EQL_ENERGY_ACT, "Eact chain tran donor", CTESET, SITES, MONSET, DONSET) \
    ROW(ARRAY, ORD_CTE, SISS, EQL_POS_LARGE, "Order chain tran donor", CTESET, SITES, MONSET, DONSET) \
    ROW(ARRAY, TR_CTE, SISS, EQL_REFTEMP, "Tref chain tran donor", CTESET, SITES, MONSET, DONSET) \
    ROW(ARRAY, TDBF_CTE, SISS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", CTESET, SITES, MONSET, DONSET) \
    ROW(ARRAY, K0_SCT, SIS, EQL_POS_LARGE, "Pre-exp spont chain tran", SCTSET, SITES, MONSET) \
    ROW(ARRAY, AE_SCT, SIS, EQL_ENERGY_ACT, "Eact spont chain tran", SCTSET, SITES, MONSET) \
    ROW(ARRAY, ORD_SCT, SIS, EQL_POS_LARGE, "Order spont chain tran", SCTSET, SITES, MONSET) \
    ROW(ARRAY, TR_SCT, SIS, EQL_REFTEMP, "Tref spont chain tran", SCTSET, SITES, MONSET) \
    ROW(ARRAY, TDBF_SCT, SIS, EQL_POS_LARGE, "Fraction of this reaction generating TDBs", SCTSET, SITES, MONSET) \
    ROW(ARRAY, K0_SDP, SIS, EQL_POS_LARGE, "Pre-exp site deact poison", SDPSET, SITES, POISET) \
    ROW(ARRAY, AE_SDP, SIS, EQL_ENERGY_ACT, "Eact site deact poison", SDPSET, SITES, POISET) \
    ROW(ARRAY, ORD_SDP, SIS, EQL_POS_LARGE, "Order site deact poison", SDPSET, SITES, POISET) \
    ROW(ARRAY, TR_SDP, SIS, EQL_REFTEMP, "Tref site deact poison", SDPSET, SITES, POISET) \
    ROW(ARRAY, K0_SDC, SIS, EQL_POS_LARGE, "Pre-exp site deact co-cat", SDCSET, SITES, COCATSET) \
    ROW(ARRAY, AE_SDC, SIS, EQL_ENERGY_ACT, "Eact site deact co-cat", SDCSET, SITES, COCATSET) \
    ROW(ARRAY, ORD_SDC, SIS, EQL_POS_LARGE, "Order site deact co-cat", SDCSET, SITES, COCATSET) \
    ROW(ARRAY, TR_SDC, SIS, EQL_REFTEMP, "Tref site deact co-cat", SDCSET, SITES, COCATSET) \
    ROW(ARRAY, K0_SDM, SIS, EQL_POS_LARGE, "Pre-exp site deact monomer", SDMSET, SITES, MONSET) \
    ROW(ARRAY, AE_SDM, SIS, EQL_ENERGY_ACT, "Eact site deact monomer", SDMSET, SITES, MONSET) \
    ROW(ARRAY, ORD_SDM, SIS, EQL_POS_LARGE, "Order site deact monomer", SDMSET, SITES, MONSET) \
    ROW(ARRAY, TR_SDM, SIS, EQL_REFTEMP, "Tref site deact monomer", SDMSET, SITES, MONSET) \
    ROW(ARRAY, K0_SDE, SIS, EQL_POS_LARGE, "Pre-exp site deact donor", SDESET, SITES, DONSET) \
    ROW(ARRAY, AE_SDE, SIS, EQL_ENERGY_ACT, "Eact site deact donor", SDESET, SITES, DONSET) \
    ROW(ARRAY, ORD_SDE, SIS, EQL_POS_LARGE, "Order site deact donor", SDESET, SITES, DONSET) \
    ROW(ARRAY, TR_SDE, SIS, EQL_REFTEMP, "Tref site deact donor", SDESET, SITES, DONSET) \
    ROW(ARRAY, K0_SDH, SIS, EQL_POS_LARGE, "Pre-exp site deact hydrogen", SDHSET, SITES, H2SET) \
    ROW(ARRAY, AE_SDH, SIS, EQL_ENERGY_ACT, "Eact site deact hydrogen", SDHSET, SITES, H2SET) \
    ROW(ARRAY, ORD_SDH, SIS, EQL_POS_LARGE, "Order site deact hydrogen", SDHSET, SITES, H2SET) \
    ROW(ARRAY, TR_SDH, SIS, EQL_REFTEMP, "Tref site deact hydrogen", SDHSET, SITES, H2SET) \
    ROW(ARRAY, K0_SSD, SI, EQL_POS_LARGE, "Pre-exp spont site deact", SSDSET, SITES) \
    ROW(ARRAY, AE_SSD, SI, EQL_ENERGY_ACT, "Eact spont site deact", SSDSET, SITES) \
    ROW(ARRAY, TR_SSD, SI, EQL_REFTEMP, "Tref spont site deact", SSDSET, SITES) \
    ROW(ARRAY, K0_CCP, SSS, EQL_POS_LARGE, "Pre-exp co-cat poison", CCPSET, COCATSET, POISET) \
    ROW(ARRAY, AE_CCP, SSS, EQL_ENERGY_ACT, "Eact co-cat poison", CCPSET, COCATSET, POISET) \
    ROW(ARRAY, ORD_CCP, SSS, EQL_POS_LARGE, "Order co-cat poison", CCPSET, COCATSET, POISET) \
    ROW(ARRAY, TR_CCP, SSS, EQL_REFTEMP, "Tref co-cat poison", CCPSET, COCATSET, POISET) \
    ROW(ARRAY, K0_SIH, SIS, EQL_POS_LARGE, "Pre-exp site inhib by hydrogen", SIHSET, SITES, H2SET) \
    ROW(ARRAY, AE_SIH, SIS, EQL_ENERGY_ACT, "Eact site inhib by hydrogen", SIHSET, SITES, H2SET) \
    ROW(ARRAY, ORD_SIH, SIS, EQL_POS_LARGE, "Order site inhib by hydrogen", SIHSET, SITES, H2SET) \
    ROW(ARRAY, TR_SIH, SIS, EQL_REFTEMP, "Tref site inhib by hydrogen", SIHSET, SITES, H2SET) \
    ROW(ARRAY, K0_SRH, SIS, EQL_POS_LARGE, "Pre-exp reverse site inhib by hydrogen", SRHSET, SITES, H2SET) \
    ROW(ARRAY, AE_SRH, SIS, EQL_ENERGY_ACT, "Eact reverse site inhib by hydrogen", SRHSET, SITES, H2SET) \
    ROW(ARRAY, ORD_SRH, SIS, EQL_POS_LARGE, "Order reverse site inhib by hydrogen", SRHSET, SITES, H2SET) \
    ROW(ARRAY, TR_SRH, SIS, EQL_REFTEMP, "Tref reverse site inhib by hydrogen", SRHSET, SITES, H2SET) \
    ROW(ARRAY, K0_SIP, SIS, EQL_POS_LARGE, "Pre-exp site inhib by poison", SIPSET, SITES, POISET) \
    ROW(ARRAY, AE_SIP, SIS, EQL_ENERGY_ACT, "Eact site inhib by poison", SIPSET, SITES, POISET) \
    ROW(ARRAY, ORD_SIP, SIS, EQL_POS_LARGE, "Order site inhib by poison", SIPSET, SITES, POISET) \
    ROW(ARRAY, TR_SIP, SIS, EQL_REFTEMP, "Tref site inhib by poison", SIPSET, SITES, POISET) \
    ROW(ARRAY, K0_SRP, SIS, EQL_POS_LARGE, "Pre-exp reverse site inhib by poison", SRPSET, SITES, POISET) \
    ROW(ARRAY, AE_SRP, SIS, EQL_ENERGY_ACT, "Eact reverse site inhib by poison", SRPSET, SITES, POISET) \
    ROW(ARRAY, ORD_SRP, SIS, EQL_POS_LARGE, "Order reverse site inhib by poison", SRPSET, SITES, POISET) \
    ROW(ARRAY, TR_SRP, SIS, EQL_REFTEMP, "Tref reverse site inhib by poison", SRPSET, SITES, POISET) \
    ROW(ARRAY, K0_TDB, SISS, EQL_POS_LARGE, "Pre-exp term double bond propagation", TDBSET, SITES, MONSET, TDBSEG) \
    ROW(ARRAY, AE_TDB, SISS, EQL_ENERGY_ACT, "Eact term double bond propagation", TDBSET, SITES, MONSET, TDBSEG) \
    ROW(ARRAY, ORD_TDB, SISS, EQL_POS_LARGE, "Order term double bond propagation", TDBSET, SITES, MONSET, TDBSEG) \
    ROW(ARRAY, TR_TDB, SISS, EQL_REFTEMP, "Tref term double bond propagation", TDBSET, SITES, MONSET, TDBSEG) \
    ROW(ARRAY, K0_ATA, SISS, EQL_POS_LARGE, "Pre-exp atactic prop", ATASET, SITES, MONSET, MONSET) \
    ROW(ARRAY, AE_ATA, SISS, EQL_ENERGY_ACT, "Eact atactic prop", ATASET, SITES, MONSET, MONSET) \
    ROW(ARRAY, ORD_ATA, SISS, EQL_POS_LARGE, "Order atactic prop", ATASET, SITES, MONSET, MONSET) \
    ROW(ARRAY, TR_ATA, SISS, EQL_REFTEMP, "Tref atactic prop", ATASET, SITES, MONSET, MONSET) \
    ROW(ARRAY, K0_ACC, SSS, EQL_POS_LARGE, "Pre-exp catalyst activation", ACCSET, PRECATSET, CATSET) \
    ROW(ARRAY, AE_ACC, SSS, EQL_ENERGY_ACT, "Eact catalyst activation", ACCSET, PRECATSET, CATSET) \
    ROW(ARRAY, ORD_ACC, SSS, EQL_POS_LARGE, "Order catalyst activation", ACCSET, PRECATSET, CATSET) \
    ROW(ARRAY, TR_ACC, SSS, EQL_REFTEMP, "Tref catalyst activation", ACCSET, PRECATSET, CATSET)

// The K0, AE, ORD and TR arrays of one reaction type share the same index sets in the same order,
// so one index combination picks matching values from each; a changed set must change in all of
// them. SSD has no ORD array, TDBF arrays exist only for CTM, CTA, CTS, CTC, CTH, CTE and SCT, and
// CCP and ACC are not indexed by site. The index space is the product of the sets: one code, two
// sites and three monomers give K0_CTM 1 x 2 x 3 x 3 = 18 combinations, and an empty set gives
// none.
class KESTREL_API EQL_ZNGLOBAL : public EQL_GENERICSTRUCTURE {
public:
    // The list macro is handed KESTREL_LIST_DECLARATION as its row macro, the same pattern as ROW
    // in the table above, so declarations are produced from a list and not typed by hand. The
    // expansion happens inside the class body after public:, which makes the declared names
    // reachable by other models unless the macro itself changes the access. No semicolon follows
    // because the macro's expansion has to supply its own punctuation.
    EQL_ZNGLOBAL_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ZNGLOBAL)
};

KESTREL_DECLARE_GLOBAL_STRUCTURE(EQL_ZNGLOBAL)
