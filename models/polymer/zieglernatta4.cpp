// The Ziegler-Natta kinetics: its assignment pass, the reading of its options, and the generated rest
// and exports. The equations are the walk of zieglernatta4_walk.h.
#include "models/polymer/zieglernatta4.h"

#include "frame/model/assignment_helpers.h"
#include "models/common/yes_no.h"

using kestrel::InitialiseIndexSet;
using kestrel::Range;
using kestrel::expr::Each;
using kestrel::polymer::ChooseReactionSwitch;
using kestrel::polymer::ReactionSwitch;
using kestrel::polymer::ZieglerNattaOptions;
using namespace kestrel::spec;

namespace {

using Z = EQL_ZIEGLERNATTA4;

// A rate constant's set of its one reaction code.
struct CodeSet {
    EQL_STRINGSET Z::*set;
    const char* code;  // the set's literal: the code followed by a double quote
    int statement;
};

const CodeSet kCodeSets[] = {
    {&Z::EQL_K_SSA_SET1, "SSA\"", 25}, {&Z::EQL_K_SAC_SET1, "SAC\"", 26}, {&Z::EQL_K_SAE_SET1, "SAE\"", 27},
    {&Z::EQL_K_SAH_SET1, "SAH\"", 28}, {&Z::EQL_K_SAM_SET1, "SAM\"", 29}, {&Z::EQL_K_CI_SET1, "CI\"", 30},
    {&Z::EQL_K_CP_SET1, "CP\"", 31},   {&Z::EQL_K_CTM_SET1, "CTM\"", 32}, {&Z::EQL_K_CTA_SET1, "CTA\"", 33},
    {&Z::EQL_K_CTS_SET1, "CTS\"", 34}, {&Z::EQL_K_CTC_SET1, "CTC\"", 35}, {&Z::EQL_K_CTH_SET1, "CTH\"", 36},
    {&Z::EQL_K_CTE_SET1, "CTE\"", 37}, {&Z::EQL_K_SCT_SET1, "SCT\"", 38}, {&Z::EQL_K_SDP_SET1, "SDP\"", 39},
    {&Z::EQL_K_SDC_SET1, "SDC\"", 40}, {&Z::EQL_K_SDM_SET1, "SDM\"", 41}, {&Z::EQL_K_SDE_SET1, "SDE\"", 42},
    {&Z::EQL_K_SDH_SET1, "SDH\"", 43}, {&Z::EQL_K_SSD_SET1, "SSD\"", 44}, {&Z::EQL_K_CCP_SET1, "CCP\"", 45},
    {&Z::EQL_K_SIH_SET1, "SIH\"", 46}, {&Z::EQL_K_SRH_SET1, "SRH\"", 47}, {&Z::EQL_K_SIP_SET1, "SIP\"", 48},
    {&Z::EQL_K_SRP_SET1, "SRP\"", 49}, {&Z::EQL_K_TDB_SET1, "TDB\"", 50}, {&Z::EQL_K_ATA_SET1, "ATA\"", 51},
    {&Z::EQL_K_ACC_SET1, "ACC\"", 52},
};

// An attribute's scale: the element of "POLSCALES" and the global it copies.
struct Scale {
    const char* attribute;
    EQL_Global<EQL_REALPARAMETER> Z::*global;
    int statement;
};

const Scale kScales[] = {
    {"SZMOM", &Z::ZMOM_SCALE, 64},      {"SSFLOW", &Z::SFLOW_SCALE, 65},    {"SSMOM", &Z::SMOM_SCALE, 66},
    {"STMOM", &Z::TMOM_SCALE, 67},      {"SLCB", &Z::LCB_SCALE, 68},        {"SSCB", &Z::SCB_SCALE, 69},
    {"LSSFLOW", &Z::LSFLOW_SCALE, 70},  {"LSEFLOW", &Z::LEFLOW_SCALE, 71},  {"LSSMOM", &Z::LSMOM_SCALE, 72},
    {"SATFLOW", &Z::SATFLOW_SCALE, 73}, {"CPSFLOW", &Z::CPSFLOW_SCALE, 74}, {"CDSFLOW", &Z::CDSFLOW_SCALE, 75},
    {"CVSFLOW", &Z::CVSFLOW_SCALE, 76}, {"CISFLOW", &Z::CISFLOW_SCALE, 77},
};

// Statement 24: the attributes that have a scale, the selected polymer and catalyst attributes.
void ScaledAttributes(const kestrel::Assignments& assign, Z& m, int pass) {
    EQL_StrSetValue selected(m.POLYATTSEL.Contents());
    selected += m.CATATTSEL.Contents();
    InitialiseIndexSet(assign, m, m.EQL_POLSCALES_SET1, selected, 24, pass);
}

// Statements 24 to 52, as pass `pass`.
void IndexSets(const kestrel::Assignments& assign, Z& m, int pass) {
    ScaledAttributes(assign, m, pass);
    for (const auto& c : kCodeSets) InitialiseIndexSet(assign, m, m.*c.set, EQL_StrSetValue(c.code), c.statement, pass);
}

// Statements 53 to 63: the sites, the polymer, the segments and the selected attributes from the
// options of the model's component list, and the sets derived from them.
void Selections(const kestrel::Assignments& assign, Z& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.NSITES, IntegerOf(options("SITES").v()), 53);
    // None or more sites, no more than a set holds.
    assign(m.SITES, Range(1, kestrel::CountWithin(m.NSITES, "the number of catalyst site types, 0 for none")), 54);
    assign(m.POLYMER, options("POLYMER").v(), 55);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 56);
    assign(m.POLYATTSEL, options("POLY-ATT").v(), 57);
    assign(m.CATATTSEL, options("CATA-ATT").v(), 58);
    EQL_ZNGLOBAL& zn = *m.ZN;
    EQL_StrSetValue others(m.SEGMENTS.Contents());
    others -= zn.TDBSEG.Contents();
    others -= m.UnionFn177663672();
    others -= "";
    assign(m.SEGLIST, others, 59);
    const auto selectedOf = [](EQL_STRINGSET& selection, EQL_STRINGSET& carried) {
        EQL_StrSetValue both(selection.Contents());
        both *= carried.Contents();
        return both;
    };
    assign(m.SITEATTS, selectedOf(m.POLYATTSEL, *m.SITEATTSET), 60);
    assign(m.SITESEGATTS, selectedOf(m.POLYATTSEL, *m.SITESEGATTSET), 61);
    assign(m.CATATTS, selectedOf(m.CATATTSEL, *m.CATATTSET), 62);
    assign(m.CATSITEATTS, selectedOf(m.CATATTSEL, *m.CATSITEATTSET), 63);
}

// Statements 81 to 101: the starting values and scales of the moments and the site quantities.
void SiteStarts(const kestrel::Assignments& assign, Z& m) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    for (const char* mon : Each(zn.MONSET))
        for (const int s : Each(m.SITES)) assign(m.MU0(mon, s), 1e-06, 81);
    for (const char* mon : Each(zn.MONSET))
        for (const int s : Each(m.SITES)) assign(m.MU0(mon, s).SCALE(), 1e-06, 82);
    for (const char* mon : Each(zn.MONSET))
        for (const int s : Each(m.SITES)) assign(m.MU1(mon, s), 0.001, 83);
    for (const char* mon : Each(zn.MONSET))
        for (const int s : Each(m.SITES)) assign(m.MU1(mon, s).SCALE(), 0.001, 84);
    for (const char* c : Each(zn.CATSET)) assign(m.CPS(c), 1e-06, 85);
    for (const char* c : Each(zn.CATSET)) assign(m.CPS(c).SCALE(), 1e-06, 86);
    for (const char* c : Each(zn.CATSET))
        for (const int s : Each(m.SITES)) assign(m.CVS(c, s), 1e-06, 87);
    for (const char* c : Each(zn.CATSET))
        for (const int s : Each(m.SITES)) assign(m.CVS(c, s).SCALE(), 1e-06, 88);
    for (const char* c : Each(zn.CATSET))
        for (const int s : Each(m.SITES)) assign(m.FRACCVS(c, s), 0, 89);
    for (const int s : Each(m.SITES)) assign(m.SUMCVS(s), 1e-06, 90);
    for (const int s : Each(m.SITES)) assign(m.SUMCVS(s).SCALE(), 1e-06, 91);
    for (const int s : Each(m.SITES)) assign(m.CAS(s), 1e-06, 92);
    for (const int s : Each(m.SITES)) assign(m.CAS(s).SCALE(), 1e-06, 93);
    for (const char* c : Each(zn.CATSET))
        for (const int s : Each(m.SITES)) assign(m.CIS(c, s), 1e-06, 94);
    for (const char* c : Each(zn.CATSET))
        for (const int s : Each(m.SITES)) assign(m.CIS(c, s).SCALE(), 1e-06, 95);
    for (const char* c : Each(zn.CATSET))
        for (const int s : Each(m.SITES)) assign(m.FRACCIS(c, s), 0, 96);
    for (const int s : Each(m.SITES)) assign(m.SUMCIS(s), 1e-06, 97);
    for (const int s : Each(m.SITES)) assign(m.SUMCIS(s).SCALE(), 1e-06, 98);
    for (const char* c : Each(zn.CATSET)) assign(m.CDS(c), 1e-06, 99);
    for (const char* c : Each(zn.CATSET)) assign(m.CDS(c).SCALE(), 1e-06, 100);
    for (const char* mon : Each(zn.MONSET))
        for (const int s : Each(m.SITES)) assign(m.FEG(mon, s), 0, 101);
}

}  // namespace

// The internal index sets run in two passes, before and after the model's own statements; the
// attributes that have a scale once more as soon as the selections stand, so that the first call
// reaches the scales a second call reaches.
int EQL_ZIEGLERNATTA4::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    IndexSets(assign, *this, 0);
    Selections(assign, *this);
    ScaledAttributes(assign, *this, 0);
    // A scale whose attribute is selected neither for the polymer nor for the catalyst has no
    // element and is left alone.
    for (const auto& s : kScales)
        if (In(s.attribute, EQL_POLSCALES_SET1.Contents())) assign(POLSCALES(s.attribute), (*(this->*s.global)).Real(), s.statement);
    assign(RMIN, 1e-05, 78);
    assign(TK.UPPER(), (*T_MAX).Real() + 273.15, 79);
    assign(TK.LOWER(), (*T_MIN).Real() + 273.15, 80);
    SiteStarts(assign, *this);
    assign(MAX_SITES.SPEC(), Fixed, 102);
    assign(MAX_SITES, (*GLOBALMAX_SITES).Real(), 103);
    for (const int s : Each(SITES)) assign(TAU(s), 0.0001, 104);
    for (const int s : Each(SITES)) assign(TAU(s).SCALE(), 0.0001, 105);
    assign(RGAS, 8.31439e-06, 106);
    IndexSets(assign, *this, 1);
    return status;
}

ZieglerNattaOptions ZieglerNattaOptions::Of(EQL_ZIEGLERNATTA4& m) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // A switch is read only while its reaction is in the scheme: the walk asks no other.
    const auto in = [&zn](EQL_STRINGSET& list, const char* reaction) {
        return Size(list.Contents()) == 0 ? ReactionSwitch::Off : ChooseReactionSwitch(zn.REACTION(reaction));
    };
    return {.ssa = in(zn.SSASET, "ACT-SPON"),
            .sac = in(zn.SACSET, "ACT-COCAT"),
            .sae = in(zn.SAESET, "ACT-EDONOR"),
            .sah = in(zn.SAHSET, "ACT-H2"),
            .sam = in(zn.SAMSET, "ACT-MON"),
            .ci = in(zn.CISET, "CHAIN-INI"),
            .cp = in(zn.CPSET, "PROPAGATION"),
            .ctm = in(zn.CTMSET, "CHAT-MON"),
            .cta = in(zn.CTASET, "CHAT-AGENT"),
            .cts = in(zn.CTSSET, "CHAT-SOL"),
            .ctc = in(zn.CTCSET, "CHAT-COCAT"),
            .cth = in(zn.CTHSET, "CHAT-H2"),
            .cte = in(zn.CTESET, "CHAT-EDONOR"),
            .sct = in(zn.SCTSET, "CHAT-SPON"),
            .sdp = in(zn.SDPSET, "DEACT-POISON"),
            .sdc = in(zn.SDCSET, "DEACT-COCAT"),
            .sdm = in(zn.SDMSET, "DEACT-MON"),
            .sde = in(zn.SDESET, "DEACT-EDONOR"),
            .sdh = in(zn.SDHSET, "DEACT-H2"),
            .ssd = in(zn.SSDSET, "DEACT-SPON"),
            .ccp = in(zn.CCPSET, "COCAT-POISON"),
            .sih = in(zn.SIHSET, "FSINH-H2"),
            .srh = in(zn.SRHSET, "RSINH-H2"),
            .sip = in(zn.SIPSET, "FSINH-POISON"),
            .srp = in(zn.SRPSET, "RSINH-POISON"),
            .tdb = in(zn.TDBSET, "TDB-POLY"),
            .ata = in(zn.ATASET, "ATACT-PROP"),
            .acc = in(zn.ACCSET, "CAT-ACTIVATE"),
            .distribution = kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On};
}

const char* kestrel::polymer::MonomerSegment(EQL_ZNGLOBAL& zn, const char* monomer) { return zn.SEGMON(monomer).String(); }

KESTREL_GENERATED_DEFINITIONS(EQL_ZIEGLERNATTA4, EQL_GENERICMODEL, "Model ZIEGLERNATTA4\tV8.0")
KESTREL_EXPORT_TYPE(ZIEGLERNATTA4, EQL_ZIEGLERNATTA4)
KESTREL_HOLDERS(EQL_ZIEGLERNATTA4)
KESTREL_ARRAY(I, EQL_ZIEGLERNATTA4)
