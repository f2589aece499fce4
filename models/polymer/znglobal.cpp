#include "models/polymer/znglobal.h"

#include "frame/model/assignment_helpers.h"
#include "models/polymer/parts/component_categories.h"
#include "models/polymer/parts/rate_parameters.h"
#include "models/polymer/parts/reaction_switch.h"

using kestrel::IntegerWithin;
using kestrel::kNoUpperBound;
using kestrel::Range;
using kestrel::expr::Each;
using kestrel::polymer::Category;
using kestrel::polymer::ChooseReactionSwitch;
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
    assign(m.SITES, Range(1, IntegerWithin(m.NSITES, 0, kNoUpperBound, "the number of catalyst site types, 0 for none")), 46);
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
    for (const auto& r : kReactions) {
        EQL_StrSetValue code(nullptr);
        code += r.code;
        code *= m.RXNSET.Contents();
        assign(m.*r.codes, code, r.n.set);
    }
}

// Statements 108 to 288: the rate parameters of every reaction type, its pre-exponential factors,
// activation energies and terminal-double-bond fractions at 0, and all of them fixed.
void RateParameters(const kestrel::Assignments& assign, Z& m) {
    // "SSA", spontaneous site activation
    ZeroAndFix(assign, m.K0_SSA, {.value = 108, .fixed = 109});
    ZeroAndFix(assign, m.AE_SSA, {.value = 110, .fixed = 111});
    Fix(assign, m.ORD_SSA, 112);
    Fix(assign, m.TR_SSA, 113);
    // "SAC", site activation by co-catalyst
    ZeroAndFix(assign, m.K0_SAC, {.value = 114, .fixed = 115});
    ZeroAndFix(assign, m.AE_SAC, {.value = 116, .fixed = 117});
    Fix(assign, m.ORD_SAC, 118);
    Fix(assign, m.TR_SAC, 119);
    // "SAE", site activation by electron donor
    ZeroAndFix(assign, m.K0_SAE, {.value = 120, .fixed = 121});
    ZeroAndFix(assign, m.AE_SAE, {.value = 122, .fixed = 123});
    Fix(assign, m.ORD_SAE, 124);
    Fix(assign, m.TR_SAE, 125);
    // "SAH", site activation by hydrogen
    ZeroAndFix(assign, m.K0_SAH, {.value = 126, .fixed = 127});
    ZeroAndFix(assign, m.AE_SAH, {.value = 128, .fixed = 129});
    Fix(assign, m.ORD_SAH, 130);
    Fix(assign, m.TR_SAH, 131);
    // "SAM", site activation by monomer
    ZeroAndFix(assign, m.K0_SAM, {.value = 132, .fixed = 133});
    ZeroAndFix(assign, m.AE_SAM, {.value = 134, .fixed = 135});
    Fix(assign, m.ORD_SAM, 136);
    Fix(assign, m.TR_SAM, 137);
    // "CI", chain initiation
    ZeroAndFix(assign, m.K0_CI, {.value = 138, .fixed = 139});
    ZeroAndFix(assign, m.AE_CI, {.value = 140, .fixed = 141});
    Fix(assign, m.ORD_CI, 142);
    Fix(assign, m.TR_CI, 143);
    // "CP", chain propagation
    ZeroAndFix(assign, m.K0_CP, {.value = 144, .fixed = 145});
    ZeroAndFix(assign, m.AE_CP, {.value = 146, .fixed = 147});
    Fix(assign, m.ORD_CP, 148);
    Fix(assign, m.TR_CP, 149);
    // "CTM", chain transfer to monomer
    ZeroAndFix(assign, m.K0_CTM, {.value = 150, .fixed = 151});
    ZeroAndFix(assign, m.AE_CTM, {.value = 152, .fixed = 153});
    Fix(assign, m.ORD_CTM, 154);
    Fix(assign, m.TR_CTM, 155);
    ZeroAndFix(assign, m.TDBF_CTM, {.value = 156, .fixed = 157});
    // "CTA", chain transfer to agent
    ZeroAndFix(assign, m.K0_CTA, {.value = 158, .fixed = 159});
    ZeroAndFix(assign, m.AE_CTA, {.value = 160, .fixed = 161});
    Fix(assign, m.ORD_CTA, 162);
    Fix(assign, m.TR_CTA, 163);
    ZeroAndFix(assign, m.TDBF_CTA, {.value = 164, .fixed = 165});
    // "CTS", chain transfer to solvent
    ZeroAndFix(assign, m.K0_CTS, {.value = 166, .fixed = 167});
    ZeroAndFix(assign, m.AE_CTS, {.value = 168, .fixed = 169});
    Fix(assign, m.ORD_CTS, 170);
    Fix(assign, m.TR_CTS, 171);
    ZeroAndFix(assign, m.TDBF_CTS, {.value = 172, .fixed = 173});
    // "CTC", chain transfer to co-catalyst
    ZeroAndFix(assign, m.K0_CTC, {.value = 174, .fixed = 175});
    ZeroAndFix(assign, m.AE_CTC, {.value = 176, .fixed = 177});
    Fix(assign, m.ORD_CTC, 178);
    Fix(assign, m.TR_CTC, 179);
    ZeroAndFix(assign, m.TDBF_CTC, {.value = 180, .fixed = 181});
    // "CTH", chain transfer to hydrogen
    ZeroAndFix(assign, m.K0_CTH, {.value = 182, .fixed = 183});
    ZeroAndFix(assign, m.AE_CTH, {.value = 184, .fixed = 185});
    Fix(assign, m.ORD_CTH, 186);
    Fix(assign, m.TR_CTH, 187);
    ZeroAndFix(assign, m.TDBF_CTH, {.value = 188, .fixed = 189});
    // "CTE", chain transfer to electron donor
    ZeroAndFix(assign, m.K0_CTE, {.value = 190, .fixed = 191});
    ZeroAndFix(assign, m.AE_CTE, {.value = 192, .fixed = 193});
    Fix(assign, m.ORD_CTE, 194);
    Fix(assign, m.TR_CTE, 195);
    ZeroAndFix(assign, m.TDBF_CTE, {.value = 196, .fixed = 197});
    // "SCT", spontaneous chain transfer
    ZeroAndFix(assign, m.K0_SCT, {.value = 198, .fixed = 199});
    ZeroAndFix(assign, m.AE_SCT, {.value = 200, .fixed = 201});
    Fix(assign, m.ORD_SCT, 202);
    Fix(assign, m.TR_SCT, 203);
    ZeroAndFix(assign, m.TDBF_SCT, {.value = 204, .fixed = 205});
    // "SDP", site deactivation by poison
    ZeroAndFix(assign, m.K0_SDP, {.value = 206, .fixed = 207});
    ZeroAndFix(assign, m.AE_SDP, {.value = 208, .fixed = 209});
    Fix(assign, m.ORD_SDP, 210);
    Fix(assign, m.TR_SDP, 211);
    // "SDC", site deactivation by co-catalyst
    ZeroAndFix(assign, m.K0_SDC, {.value = 212, .fixed = 213});
    ZeroAndFix(assign, m.AE_SDC, {.value = 214, .fixed = 215});
    Fix(assign, m.ORD_SDC, 216);
    Fix(assign, m.TR_SDC, 217);
    // "SDM", site deactivation by monomer
    ZeroAndFix(assign, m.K0_SDM, {.value = 218, .fixed = 219});
    ZeroAndFix(assign, m.AE_SDM, {.value = 220, .fixed = 221});
    Fix(assign, m.ORD_SDM, 222);
    Fix(assign, m.TR_SDM, 223);
    // "SDE", site deactivation by electron donor
    ZeroAndFix(assign, m.K0_SDE, {.value = 224, .fixed = 225});
    ZeroAndFix(assign, m.AE_SDE, {.value = 226, .fixed = 227});
    Fix(assign, m.ORD_SDE, 228);
    Fix(assign, m.TR_SDE, 229);
    // "SDH", site deactivation by hydrogen
    ZeroAndFix(assign, m.K0_SDH, {.value = 230, .fixed = 231});
    ZeroAndFix(assign, m.AE_SDH, {.value = 232, .fixed = 233});
    Fix(assign, m.ORD_SDH, 234);
    Fix(assign, m.TR_SDH, 235);
    // "SSD", spontaneous site deactivation
    ZeroAndFix(assign, m.K0_SSD, {.value = 236, .fixed = 237});
    ZeroAndFix(assign, m.AE_SSD, {.value = 238, .fixed = 239});
    Fix(assign, m.TR_SSD, 240);
    // "CCP", co-catalyst poisoning
    ZeroAndFix(assign, m.K0_CCP, {.value = 241, .fixed = 242});
    ZeroAndFix(assign, m.AE_CCP, {.value = 243, .fixed = 244});
    Fix(assign, m.ORD_CCP, 245);
    Fix(assign, m.TR_CCP, 246);
    // "SIH", site inhibition by hydrogen
    ZeroAndFix(assign, m.K0_SIH, {.value = 247, .fixed = 248});
    ZeroAndFix(assign, m.AE_SIH, {.value = 249, .fixed = 250});
    Fix(assign, m.ORD_SIH, 251);
    Fix(assign, m.TR_SIH, 252);
    // "SRH", reverse site inhibition by hydrogen
    ZeroAndFix(assign, m.K0_SRH, {.value = 253, .fixed = 254});
    ZeroAndFix(assign, m.AE_SRH, {.value = 255, .fixed = 256});
    Fix(assign, m.ORD_SRH, 257);
    Fix(assign, m.TR_SRH, 258);
    // "SIP", site inhibition by poison
    ZeroAndFix(assign, m.K0_SIP, {.value = 259, .fixed = 260});
    ZeroAndFix(assign, m.AE_SIP, {.value = 261, .fixed = 262});
    Fix(assign, m.ORD_SIP, 263);
    Fix(assign, m.TR_SIP, 264);
    // "SRP", reverse site inhibition by poison
    ZeroAndFix(assign, m.K0_SRP, {.value = 265, .fixed = 266});
    ZeroAndFix(assign, m.AE_SRP, {.value = 267, .fixed = 268});
    Fix(assign, m.ORD_SRP, 269);
    Fix(assign, m.TR_SRP, 270);
    // "TDB", terminal double bond propagation
    ZeroAndFix(assign, m.K0_TDB, {.value = 271, .fixed = 272});
    ZeroAndFix(assign, m.AE_TDB, {.value = 273, .fixed = 274});
    Fix(assign, m.ORD_TDB, 275);
    Fix(assign, m.TR_TDB, 276);
    // "ATA", atactic propagation
    ZeroAndFix(assign, m.K0_ATA, {.value = 277, .fixed = 278});
    ZeroAndFix(assign, m.AE_ATA, {.value = 279, .fixed = 280});
    Fix(assign, m.ORD_ATA, 281);
    Fix(assign, m.TR_ATA, 282);
    // "ACC", catalyst activation
    ZeroAndFix(assign, m.K0_ACC, {.value = 283, .fixed = 284});
    ZeroAndFix(assign, m.AE_ACC, {.value = 285, .fixed = 286});
    Fix(assign, m.ORD_ACC, 287);
    Fix(assign, m.TR_ACC, 288);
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
