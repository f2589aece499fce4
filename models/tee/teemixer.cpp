#include "models/tee/teemixer.h"

#include "frame/model/assignment_helpers.h"
#include "models/common/polymer_sets.h"
#include "models/tee/parts/tee_assignments.h"
#include "models/tee/parts/tee_options.h"
#include "models/tee/parts/tee_polymer_sets.h"

using kestrel::ChooseYesNo;
using kestrel::EqualFractions;
using kestrel::InitialiseIndexSet;
using kestrel::Range;
using kestrel::YesNo;
using namespace kestrel::expr;

namespace {

using Mixer = EQL_TEEMIXER;

// The number of the distribution's sampling points: while it is on and either feed carries polymer.
int DistributionPoints(Mixer& m) {
    return kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.POLYMER_IN_LEG, m.NPTSMWD);
}

// The property models of the phase set, for the product and the leg feed, and the distribution's
// sampling range.
void InitialiseIndexSets(const kestrel::Assignments& assign, Mixer& m, int pass) {
    kestrel::tee::PropertyModelSets(
        assign, m, pass,
        {.PVAP = 40, .PLIQ = 41, .PFLASH2 = 42, .PFLASH3 = 43, .PVAPLEG = 44, .PLIQLEG = 45, .PFLASH2LEG = 46, .PFLASH3LEG = 47});
    InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, Range(1, DistributionPoints(m)), 48, pass);
}

void Parameters(const kestrel::Assignments& assign, Mixer& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.NS, 3, 49);
    kestrel::tee::RequireStreamCount(m.NS);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 50);
    assign(m.VALIDPHASES.VALUE(), "Vapor-Liquid", 51);
    assign(m.IN_F_AV, 0.0, 52);
    assign(m.IN_LEG_AV, 0.0, 53);
    assign(m.OUT_P_AVREV, 0.0, 54);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 55, .lower = 56});
    for (const char* c : Each(comps)) assign(m.VLSTDC(c).SPEC(), EQL_SpecType_Fixed, 57);
    EqualFractions(assign, m.X, comps, 58);
    EqualFractions(assign, m.X1, comps, 59);
    EqualFractions(assign, m.X2, comps, 60);
    EqualFractions(assign, m.Y, comps, 61);
    EqualFractions(assign, m.Z, comps, 62);
    EqualFractions(assign, m.Z_IN, comps, 63);
    assign(m.DIAM.SPEC(), EQL_SpecType_Fixed, 64);
    assign(m.DIAM.VALUE(), 0.1, 65);
    assign(m.KHEAD.SPEC(), EQL_SpecType_Fixed, 66);
    assign(m.KHEAD.VALUE(), 1.2, 67);
    assign(m.KHEADREV.SPEC(), EQL_SpecType_Fixed, 68);
    assign(m.KHEADREV.VALUE(), 1.8, 69);
    // The leg's specified pressure difference: none; its value first, then its specification.
    assign(m.P_DROPR.VALUE(), 0.0, 70);
    assign(m.P_DROPR.SPEC(), EQL_SpecType_Fixed, 71);
}

// Forward mode: the flows keep to their direction and both feeds' reverse-flow values, where a
// connection matches them, are fixed.
void ForwardFlowBounds(const kestrel::Assignments& assign, Mixer& m) {
    if (!Not((*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical())) return;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.IN_F.F.LOWER(), 0.0, 72);
    assign(m.IN_LEG.F.LOWER(), 0.0, 73);
    kestrel::tee::FixMatchedReverseValues(assign, m.IN_F, comps, {.TREV = 74, .HREV = 75, .AVREV = 76, .ZREV = 77});
    // The leg feed's temperature is tested and fixed twice, under two numbers.
    if (m.IN_LEG.TREV.ISMATCHED().Logical()) assign(m.IN_LEG.TREV.SPEC(), EQL_SpecType_Fixed, 78);
    kestrel::tee::FixMatchedReverseValues(assign, m.IN_LEG, comps, {.TREV = 79, .HREV = 80, .AVREV = 81, .ZREV = 82});
    assign(m.OUT_P.F.LOWER(), 0.0, 83);
    assign(m.FMASS.LOWER(), 0.0, 84);
    assign(m.FOUT.LOWER(), 0.0, 85);
    assign(m.FVLSTD.LOWER(), 0.0, 86);
    assign(m.FVOL.LOWER(), 0.0, 87);
}

void PolymerSets(const kestrel::Assignments& assign, Mixer& m) {
    assign(m.POLYMER_IN_FEED, "No", 88);
    assign(m.POLYMER_IN_LEG, "No", 89);
    assign(m.CATALYST_IN_FEED, "No", 90);
    assign(m.CATALYST_IN_LEG, "No", 91);
    kestrel::tee::PolymerSelection(assign, m);
}

// The sampling points of the molecular-weight distribution and the points' set.
void Distribution(const kestrel::Assignments& assign, Mixer& m) {
    kestrel::common::SamplingPointSets(assign, m, DistributionPoints(m), &Mixer::UnionFn231894976,
                                       {.emptied = 112, .points = 113, .united = 114});
    for (int i : Each(m.RSET)) assign(m.W(i).LOWER(), -1, 115);
}

// The attribute sets of the ports, and the polymer switch of the product's property model.
void PortSets(const kestrel::Assignments& assign, Mixer& m) {
    const YesNo feedPolymer = ChooseYesNo(m.POLYMER_IN_FEED);
    const YesNo legPolymer = ChooseYesNo(m.POLYMER_IN_LEG);
    if (feedPolymer == YesNo::Yes) kestrel::tee::FeedPolymerSets(assign, m);
    if (legPolymer == YesNo::Yes)
        kestrel::common::PortPolymerSets(
            assign, m, m.IN_LEG,
            {.SEGMENTS = 123, .RSET = 124, .SITES = 125, .ATTS = 126, .SEGATTS = 127, .SITEATTS = 128, .SITESEGATTS = 129});
    if (ChooseYesNo(m.CATALYST_IN_FEED) == YesNo::Yes)
        kestrel::common::FeedCatalystSets(assign, m, m.IN_F, {.SITES = 130, .CATATTS = 131, .CATSITEATTS = 132});
    if (ChooseYesNo(m.CATALYST_IN_LEG) == YesNo::Yes)
        kestrel::common::FeedCatalystSets(assign, m, m.IN_LEG, {.SITES = 133, .CATATTS = 134, .CATSITEATTS = 135});
    if (feedPolymer == YesNo::No && legPolymer == YesNo::No) {
        if (ChooseYesNo(m.CATALYST_IN_FEED) != YesNo::Yes && ChooseYesNo(m.CATALYST_IN_LEG) != YesNo::Yes) return;
        kestrel::common::ProductCatalystSets(assign, m, m.OUT_P, {.SITES = 137, .CATATTS = 136, .CATSITEATTS = 138});
        return;
    }
    // Any polymer answer but "No" passes the polymer on, with its catalyst sets.
    kestrel::common::ProductSets(
        assign, m, m.OUT_P,
        {.polymer = {.SEGMENTS = 139, .RSET = 140, .SITES = 141, .ATTS = 142, .SEGATTS = 143, .SITEATTS = 144, .SITESEGATTS = 145},
         .CATATTS = 146,
         .CATSITEATTS = 147});
    kestrel::tee::MainModelPolymer(assign, m,
                                   {.PVAP = {.POLYMER = 148, .SEGMENTS = 149},
                                    .PFLASH2 = {.POLYMER = 150, .SEGMENTS = 151},
                                    .PFLASH3 = {.POLYMER = 152, .SEGMENTS = 153},
                                    .PLIQ = {.POLYMER = 154, .SEGMENTS = 155}});
}

}  // namespace

// The index sets are given twice: before the statements, from the options as they stand, and after
// them, from the options they leave.
int EQL_TEEMIXER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Parameters(assign, *this);
    ForwardFlowBounds(assign, *this);
    PolymerSets(assign, *this);
    Distribution(assign, *this);
    PortSets(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_TEEMIXER, EQL_GENERICMODEL, "Model TEEMIXER\tV8.0")
KESTREL_EXPORT_TYPE(TEEMIXER, EQL_TEEMIXER)
KESTREL_HOLDERS(EQL_TEEMIXER)
