#include "models/polymer/znglobal.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/component_categories.h"
#include "models/polymer/parts/rate_parameters.h"
#include "models/polymer/parts/reaction_switch.h"

using kestrel::CountWithin;
using kestrel::Range;
using kestrel::expr::Each;
using kestrel::polymer::Category;
using kestrel::polymer::ChooseReactionSwitch;
using kestrel::polymer::CodeInScheme;
using kestrel::polymer::Fix;
using kestrel::polymer::InScheme;
using kestrel::polymer::WithoutEmptyName;
using kestrel::polymer::ZeroAndFix;

namespace {

using Z = EQL_ZNGLOBAL;

// The ten categories of components, in the order of the members.
const Category<Z> kCategories[] = {
    {&Z::NCAT,
     &Z::CATALYST,
     &Z::EQL_CATALYST_SET1,
     &Z::CATSET,
     &Z::UnionFn110767472,
     1,
     "the number of catalysts",
     {.positions = 1, .count = 11, .valid = 12, .set = 13}},
    {&Z::NCOCAT,
     &Z::COCATALYST,
     &Z::EQL_COCATALYST_SET1,
     &Z::COCATSET,
     &Z::UnionFn110766032,
     0,
     "the number of co-catalysts",
     {.positions = 2, .count = 14, .valid = 15, .set = 16}},
    {&Z::NMON,
     &Z::MONOMER,
     &Z::EQL_MONOMER_SET1,
     &Z::MONSET,
     &Z::UnionFn110764352,
     1,
     "the number of monomers",
     {.positions = 3, .count = 17, .valid = 18, .set = 19}},
    {&Z::NH2,
     &Z::HYDROGEN,
     &Z::EQL_HYDROGEN_SET1,
     &Z::H2SET,
     &Z::UnionFn110762512,
     0,
     "the number of hydrogens",
     {.positions = 4, .count = 20, .valid = 21, .set = 22}},
    {&Z::NPOI,
     &Z::POISON,
     &Z::EQL_POISON_SET1,
     &Z::POISET,
     &Z::UnionFn110760312,
     0,
     "the number of poisons",
     {.positions = 5, .count = 23, .valid = 24, .set = 25}},
    {&Z::NPRECAT,
     &Z::PRECATALYST,
     &Z::EQL_PRECATALYST_SET1,
     &Z::PRECATSET,
     &Z::UnionFn110803992,
     0,
     "the number of pre-catalysts",
     {.positions = 6, .count = 26, .valid = 27, .set = 28}},
    {&Z::NSOL,
     &Z::SOLVENT,
     &Z::EQL_SOLVENT_SET1,
     &Z::SOLSET,
     &Z::UnionFn110797352,
     0,
     "the number of solvents",
     {.positions = 7, .count = 29, .valid = 30, .set = 31}},
    {&Z::NAG,
     &Z::AGENT,
     &Z::EQL_AGENT_SET1,
     &Z::AGSET,
     &Z::UnionFn110791832,
     0,
     "the number of agents",
     {.positions = 8, .count = 32, .valid = 33, .set = 34}},
    {&Z::NDONOR,
     &Z::DONOR,
     &Z::EQL_DONOR_SET1,
     &Z::DONSET,
     &Z::UnionFn110787672,
     0,
     "the number of donors",
     {.positions = 9, .count = 35, .valid = 36, .set = 37}},
    {&Z::NBYP,
     &Z::BYPRODUCT,
     &Z::EQL_BYPRODUCT_SET1,
     &Z::BYPSET,
     &Z::UnionFn110784352,
     0,
     "the number of byproducts",
     {.positions = 10, .count = 38, .valid = 39, .set = 40}},
};

struct ReactionStatements {
    int code;  // its code in "RXNCODE"
    int set;   // its code set
};

// A reaction type of the scheme: its name in "ALLZNREACTIONS", its code and its code set.
struct ReactionType {
    const char* name;
    const char* code;
    EQL_STRINGSET Z::*codes;
    ReactionStatements n;
};

// The 28 reaction types, in the order of their code sets and rate parameters.
const ReactionType kReactions[] = {
    {"ACT-SPON", "SSA", &EQL_ZNGLOBAL::SSASET, {.code = 48, .set = 80}},
    {"ACT-COCAT", "SAC", &EQL_ZNGLOBAL::SACSET, {.code = 49, .set = 81}},
    {"ACT-EDONOR", "SAE", &EQL_ZNGLOBAL::SAESET, {.code = 50, .set = 82}},
    {"ACT-H2", "SAH", &EQL_ZNGLOBAL::SAHSET, {.code = 51, .set = 83}},
    {"ACT-MON", "SAM", &EQL_ZNGLOBAL::SAMSET, {.code = 52, .set = 84}},
    {"CHAIN-INI", "CI", &EQL_ZNGLOBAL::CISET, {.code = 53, .set = 85}},
    {"PROPAGATION", "CP", &EQL_ZNGLOBAL::CPSET, {.code = 54, .set = 86}},
    {"CHAT-MON", "CTM", &EQL_ZNGLOBAL::CTMSET, {.code = 55, .set = 87}},
    {"CHAT-AGENT", "CTA", &EQL_ZNGLOBAL::CTASET, {.code = 56, .set = 88}},
    {"CHAT-SOL", "CTS", &EQL_ZNGLOBAL::CTSSET, {.code = 57, .set = 89}},
    {"CHAT-COCAT", "CTC", &EQL_ZNGLOBAL::CTCSET, {.code = 58, .set = 90}},
    {"CHAT-H2", "CTH", &EQL_ZNGLOBAL::CTHSET, {.code = 59, .set = 91}},
    {"CHAT-EDONOR", "CTE", &EQL_ZNGLOBAL::CTESET, {.code = 60, .set = 92}},
    {"CHAT-SPON", "SCT", &EQL_ZNGLOBAL::SCTSET, {.code = 61, .set = 93}},
    {"DEACT-POISON", "SDP", &EQL_ZNGLOBAL::SDPSET, {.code = 62, .set = 94}},
    {"DEACT-COCAT", "SDC", &EQL_ZNGLOBAL::SDCSET, {.code = 63, .set = 95}},
    {"DEACT-MON", "SDM", &EQL_ZNGLOBAL::SDMSET, {.code = 64, .set = 96}},
    {"DEACT-EDONOR", "SDE", &EQL_ZNGLOBAL::SDESET, {.code = 65, .set = 97}},
    {"DEACT-H2", "SDH", &EQL_ZNGLOBAL::SDHSET, {.code = 66, .set = 98}},
    {"DEACT-SPON", "SSD", &EQL_ZNGLOBAL::SSDSET, {.code = 67, .set = 99}},
    {"COCAT-POISON", "CCP", &EQL_ZNGLOBAL::CCPSET, {.code = 68, .set = 100}},
    {"FSINH-H2", "SIH", &EQL_ZNGLOBAL::SIHSET, {.code = 69, .set = 101}},
    {"RSINH-H2", "SRH", &EQL_ZNGLOBAL::SRHSET, {.code = 70, .set = 102}},
    {"FSINH-POISON", "SIP", &EQL_ZNGLOBAL::SIPSET, {.code = 71, .set = 103}},
    {"RSINH-POISON", "SRP", &EQL_ZNGLOBAL::SRPSET, {.code = 72, .set = 104}},
    {"TDB-POLY", "TDB", &EQL_ZNGLOBAL::TDBSET, {.code = 73, .set = 105}},
    {"ATACT-PROP", "ATA", &EQL_ZNGLOBAL::ATASET, {.code = 74, .set = 106}},
    {"CAT-ACTIVATE", "ACC", &EQL_ZNGLOBAL::ACCSET, {.code = 75, .set = 107}},
};

// The names of "ALLZNREACTIONS", in the order the set holds them.
constexpr const char* kAllReactions =
    "ACT-COCAT\"ACT-EDONOR\"ACT-H2\"ACT-MON\"ACT-SPON\"ATACT-PROP\"CAT-ACTIVATE\"CHAIN-INI\"CHAT-AGENT\"CHAT-COCAT\"CHAT-EDONOR\"CHAT-"
    "H2\"CHAT-MON\"CHAT-SOL\"CHAT-SPON\"COCAT-POISON\"DEACT-COCAT\"DEACT-EDONOR\"DEACT-H2\"DEACT-MON\"DEACT-POISON\"DEACT-SPON\"FSINH-"
    "H2\"FSINH-POISON\"PROPAGATION\"RSINH-H2\"RSINH-POISON\"TDB-POLY\"";

// Statements 41 to 46: the segments and the sites, from the options of the structure's component list.
void SegmentsAndSites(const kestrel::Assignments& assign, Z& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.SEGMENTS, options("SEGMENTS").v(), 41);
    for (const char* mon : Each(m.MONSET)) assign(m.SEGMON(mon).VALID(), m.SEGMENTS.Contents(), 42);
    assign(m.TDB.VALID(), m.SEGMENTS.Contents(), 43);
    // The segment that "TDB" names; none while it names none.
    EQL_StrSetValue segment(nullptr);
    if (*m.TDB.String() != '\0') segment += m.TDB.String();
    assign(m.TDBSEG, segment, 44);
    assign(m.NSITES, IntegerOf(options("SITES").v()), 45);
    assign(m.SITES, Range(1, CountWithin(m.NSITES, "the number of catalyst site types, 0 for none")), 46);
}

// Statements 47 to 107: the reaction types, their switches, the codes switched on and each type's
// code set.
void Reactions(const kestrel::Assignments& assign, Z& m) {
    assign(m.ALLZNREACTIONS, EQL_StrSetValue(kAllReactions), 47);
    for (const auto& r : kReactions) assign(m.RXNCODE(r.name), r.code, r.n.code);
    for (const char* r : Each(m.ALLZNREACTIONS)) assign(m.REACTION(r), "No", 76);
    assign(m.RXNSET, EQL_SetValue(), 77);
    for (const char* r : Each(m.ALLZNREACTIONS))
        if (InScheme(ChooseReactionSwitch(m.REACTION(r)))) assign(m.RXNARRAY(r), m.RXNCODE(r).String(), 78);
    assign(m.RXNSET, WithoutEmptyName(m.UnionFn110666488()), 79);
    for (const auto& r : kReactions) assign(m.*r.codes, CodeInScheme(r.code, m.RXNSET), r.n.set);
}

struct TypeParameterStatements {
    kestrel::polymer::ValueAndFixing k0;  // the pre-exponential factors at 0, then fixed
    kestrel::polymer::ValueAndFixing ae;  // the activation energies at 0, then fixed
    int order;                            // the orders fixed
    int tr;                               // the reference temperatures fixed
};

// The four rate parameters of a reaction type, the first two at 0, all fixed.
template <class K0, class AE, class ORD, class TR>
void TypeParameters(const kestrel::Assignments& assign, K0& k0, AE& ae, ORD& order, TR& tr, const TypeParameterStatements& n) {
    ZeroAndFix(assign, k0, n.k0);
    ZeroAndFix(assign, ae, n.ae);
    Fix(assign, order, n.order);
    Fix(assign, tr, n.tr);
}

// Statements 108 to 205: the rate parameters of the site activations, chain initiation, propagation
// and the chain transfers, their pre-exponential factors, activation energies and terminal-double-bond
// fractions at 0, and all of them fixed.
void ActivationAndChainParameters(const kestrel::Assignments& assign, Z& m) {
    // "SSA", spontaneous site activation
    TypeParameters(assign, m.K0_SSA, m.AE_SSA, m.ORD_SSA, m.TR_SSA,
                   {.k0 = {.value = 108, .fixed = 109}, .ae = {.value = 110, .fixed = 111}, .order = 112, .tr = 113});
    // "SAC", site activation by co-catalyst
    TypeParameters(assign, m.K0_SAC, m.AE_SAC, m.ORD_SAC, m.TR_SAC,
                   {.k0 = {.value = 114, .fixed = 115}, .ae = {.value = 116, .fixed = 117}, .order = 118, .tr = 119});
    // "SAE", site activation by electron donor
    TypeParameters(assign, m.K0_SAE, m.AE_SAE, m.ORD_SAE, m.TR_SAE,
                   {.k0 = {.value = 120, .fixed = 121}, .ae = {.value = 122, .fixed = 123}, .order = 124, .tr = 125});
    // "SAH", site activation by hydrogen
    TypeParameters(assign, m.K0_SAH, m.AE_SAH, m.ORD_SAH, m.TR_SAH,
                   {.k0 = {.value = 126, .fixed = 127}, .ae = {.value = 128, .fixed = 129}, .order = 130, .tr = 131});
    // "SAM", site activation by monomer
    TypeParameters(assign, m.K0_SAM, m.AE_SAM, m.ORD_SAM, m.TR_SAM,
                   {.k0 = {.value = 132, .fixed = 133}, .ae = {.value = 134, .fixed = 135}, .order = 136, .tr = 137});
    // "CI", chain initiation
    TypeParameters(assign, m.K0_CI, m.AE_CI, m.ORD_CI, m.TR_CI,
                   {.k0 = {.value = 138, .fixed = 139}, .ae = {.value = 140, .fixed = 141}, .order = 142, .tr = 143});
    // "CP", chain propagation
    TypeParameters(assign, m.K0_CP, m.AE_CP, m.ORD_CP, m.TR_CP,
                   {.k0 = {.value = 144, .fixed = 145}, .ae = {.value = 146, .fixed = 147}, .order = 148, .tr = 149});
    // "CTM", chain transfer to monomer
    TypeParameters(assign, m.K0_CTM, m.AE_CTM, m.ORD_CTM, m.TR_CTM,
                   {.k0 = {.value = 150, .fixed = 151}, .ae = {.value = 152, .fixed = 153}, .order = 154, .tr = 155});
    ZeroAndFix(assign, m.TDBF_CTM, {.value = 156, .fixed = 157});
    // "CTA", chain transfer to agent
    TypeParameters(assign, m.K0_CTA, m.AE_CTA, m.ORD_CTA, m.TR_CTA,
                   {.k0 = {.value = 158, .fixed = 159}, .ae = {.value = 160, .fixed = 161}, .order = 162, .tr = 163});
    ZeroAndFix(assign, m.TDBF_CTA, {.value = 164, .fixed = 165});
    // "CTS", chain transfer to solvent
    TypeParameters(assign, m.K0_CTS, m.AE_CTS, m.ORD_CTS, m.TR_CTS,
                   {.k0 = {.value = 166, .fixed = 167}, .ae = {.value = 168, .fixed = 169}, .order = 170, .tr = 171});
    ZeroAndFix(assign, m.TDBF_CTS, {.value = 172, .fixed = 173});
    // "CTC", chain transfer to co-catalyst
    TypeParameters(assign, m.K0_CTC, m.AE_CTC, m.ORD_CTC, m.TR_CTC,
                   {.k0 = {.value = 174, .fixed = 175}, .ae = {.value = 176, .fixed = 177}, .order = 178, .tr = 179});
    ZeroAndFix(assign, m.TDBF_CTC, {.value = 180, .fixed = 181});
    // "CTH", chain transfer to hydrogen
    TypeParameters(assign, m.K0_CTH, m.AE_CTH, m.ORD_CTH, m.TR_CTH,
                   {.k0 = {.value = 182, .fixed = 183}, .ae = {.value = 184, .fixed = 185}, .order = 186, .tr = 187});
    ZeroAndFix(assign, m.TDBF_CTH, {.value = 188, .fixed = 189});
    // "CTE", chain transfer to electron donor
    TypeParameters(assign, m.K0_CTE, m.AE_CTE, m.ORD_CTE, m.TR_CTE,
                   {.k0 = {.value = 190, .fixed = 191}, .ae = {.value = 192, .fixed = 193}, .order = 194, .tr = 195});
    ZeroAndFix(assign, m.TDBF_CTE, {.value = 196, .fixed = 197});
    // "SCT", spontaneous chain transfer
    TypeParameters(assign, m.K0_SCT, m.AE_SCT, m.ORD_SCT, m.TR_SCT,
                   {.k0 = {.value = 198, .fixed = 199}, .ae = {.value = 200, .fixed = 201}, .order = 202, .tr = 203});
    ZeroAndFix(assign, m.TDBF_SCT, {.value = 204, .fixed = 205});
}

// Statements 206 to 288: those of the site deactivations, co-catalyst poisoning, the site inhibitions
// and their reverses, terminal double bond and atactic propagation, and catalyst activation.
void DeactivationAndInhibitionParameters(const kestrel::Assignments& assign, Z& m) {
    // "SDP", site deactivation by poison
    TypeParameters(assign, m.K0_SDP, m.AE_SDP, m.ORD_SDP, m.TR_SDP,
                   {.k0 = {.value = 206, .fixed = 207}, .ae = {.value = 208, .fixed = 209}, .order = 210, .tr = 211});
    // "SDC", site deactivation by co-catalyst
    TypeParameters(assign, m.K0_SDC, m.AE_SDC, m.ORD_SDC, m.TR_SDC,
                   {.k0 = {.value = 212, .fixed = 213}, .ae = {.value = 214, .fixed = 215}, .order = 216, .tr = 217});
    // "SDM", site deactivation by monomer
    TypeParameters(assign, m.K0_SDM, m.AE_SDM, m.ORD_SDM, m.TR_SDM,
                   {.k0 = {.value = 218, .fixed = 219}, .ae = {.value = 220, .fixed = 221}, .order = 222, .tr = 223});
    // "SDE", site deactivation by electron donor
    TypeParameters(assign, m.K0_SDE, m.AE_SDE, m.ORD_SDE, m.TR_SDE,
                   {.k0 = {.value = 224, .fixed = 225}, .ae = {.value = 226, .fixed = 227}, .order = 228, .tr = 229});
    // "SDH", site deactivation by hydrogen
    TypeParameters(assign, m.K0_SDH, m.AE_SDH, m.ORD_SDH, m.TR_SDH,
                   {.k0 = {.value = 230, .fixed = 231}, .ae = {.value = 232, .fixed = 233}, .order = 234, .tr = 235});
    // "SSD", spontaneous site deactivation
    ZeroAndFix(assign, m.K0_SSD, {.value = 236, .fixed = 237});
    ZeroAndFix(assign, m.AE_SSD, {.value = 238, .fixed = 239});
    Fix(assign, m.TR_SSD, 240);
    // "CCP", co-catalyst poisoning
    TypeParameters(assign, m.K0_CCP, m.AE_CCP, m.ORD_CCP, m.TR_CCP,
                   {.k0 = {.value = 241, .fixed = 242}, .ae = {.value = 243, .fixed = 244}, .order = 245, .tr = 246});
    // "SIH", site inhibition by hydrogen
    TypeParameters(assign, m.K0_SIH, m.AE_SIH, m.ORD_SIH, m.TR_SIH,
                   {.k0 = {.value = 247, .fixed = 248}, .ae = {.value = 249, .fixed = 250}, .order = 251, .tr = 252});
    // "SRH", reverse site inhibition by hydrogen
    TypeParameters(assign, m.K0_SRH, m.AE_SRH, m.ORD_SRH, m.TR_SRH,
                   {.k0 = {.value = 253, .fixed = 254}, .ae = {.value = 255, .fixed = 256}, .order = 257, .tr = 258});
    // "SIP", site inhibition by poison
    TypeParameters(assign, m.K0_SIP, m.AE_SIP, m.ORD_SIP, m.TR_SIP,
                   {.k0 = {.value = 259, .fixed = 260}, .ae = {.value = 261, .fixed = 262}, .order = 263, .tr = 264});
    // "SRP", reverse site inhibition by poison
    TypeParameters(assign, m.K0_SRP, m.AE_SRP, m.ORD_SRP, m.TR_SRP,
                   {.k0 = {.value = 265, .fixed = 266}, .ae = {.value = 267, .fixed = 268}, .order = 269, .tr = 270});
    // "TDB", terminal double bond propagation
    TypeParameters(assign, m.K0_TDB, m.AE_TDB, m.ORD_TDB, m.TR_TDB,
                   {.k0 = {.value = 271, .fixed = 272}, .ae = {.value = 273, .fixed = 274}, .order = 275, .tr = 276});
    // "ATA", atactic propagation
    TypeParameters(assign, m.K0_ATA, m.AE_ATA, m.ORD_ATA, m.TR_ATA,
                   {.k0 = {.value = 277, .fixed = 278}, .ae = {.value = 279, .fixed = 280}, .order = 281, .tr = 282});
    // "ACC", catalyst activation
    TypeParameters(assign, m.K0_ACC, m.AE_ACC, m.ORD_ACC, m.TR_ACC,
                   {.k0 = {.value = 283, .fixed = 284}, .ae = {.value = 285, .fixed = 286}, .order = 287, .tr = 288});
}

// Statements 108 to 288: the rate parameters of every reaction type.
void RateParameters(const kestrel::Assignments& assign, Z& m) {
    ActivationAndChainParameters(assign, m);
    DeactivationAndInhibitionParameters(assign, m);
}

}  // namespace

// The index sets of the categories run in two passes, from the counts on entry and from the counts the
// statements leave; every other statement once, between them.
int EQL_ZNGLOBAL::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICSTRUCTURE::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    kestrel::polymer::PositionSets(assign, *this, kCategories, 0);
    kestrel::polymer::CategorySets(assign, *this, kCategories);
    SegmentsAndSites(assign, *this);
    Reactions(assign, *this);
    RateParameters(assign, *this);
    kestrel::polymer::PositionSets(assign, *this, kCategories, 1);
    return status;
}

void EQL_ZNGLOBAL::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_ZNGLOBAL, EQL_GENERICSTRUCTURE, "Structure ZNGLOBAL\tV8.0")
KESTREL_EXPORT_TYPE(ZNGLOBAL, EQL_ZNGLOBAL)
KESTREL_GLOBAL_STRUCTURE(EQL_ZNGLOBAL)
