/*
 * Gives a tee that splits one feed into a straight product and a leg product its default values,
 * bounds, fixed or free specifications and index sets. ExecuteAssignments0 runs the base model's
 * assignments first and then hands one Assignments object, built from the level and source,
 * through the steps. Later steps read what earlier ones assigned: the drive mode decides the flow
 * bounds and split fractions, and the polymer and catalyst switches decide the distribution points
 * and the ports' attribute sets. Each statement carries its own number, so a new one must not
 * reuse a number already taken.
 */
#include "models/tee/teesplitter.h"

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

using Splitter = EQL_TEESPLITTER;

// The product names of the per-product arrays, the property models of the phase set, and the
// distribution's sampling range.
void InitialiseIndexSets(const kestrel::Assignments& assign, Splitter& m, int pass) {
    // The loops in ForwardFlowBounds and SplitFractions take their names from the same Products()
    // call, so the arrays indexed there and these sets agree on their elements.
    const EQL_StrSetValue products = kestrel::tee::Products();
    InitialiseIndexSet(assign, m, m.EQL_FMASS_SET1, products, 40, pass);
    InitialiseIndexSet(assign, m, m.EQL_FOUT_SET1, products, 41, pass);
    InitialiseIndexSet(assign, m, m.EQL_FVLSTD_SET1, products, 42, pass);
    InitialiseIndexSet(assign, m, m.EQL_FVOL_SET1, products, 43, pass);
    InitialiseIndexSet(assign, m, m.EQL_SF_SET1, products, 44, pass);
    InitialiseIndexSet(assign, m, m.EQL_RHOML_STD_SET1, products, 45, pass);
    kestrel::tee::PropertyModelSets(
        assign, m, pass,
        {.PVAP = 46, .PLIQ = 47, .PFLASH2 = 48, .PFLASH3 = 49, .PVAPLEG = 50, .PLIQLEG = 51, .PFLASH2LEG = 52, .PFLASH3LEG = 53});
    // In pass 0 this count comes from the polymer switch as it stands before PolymerSets assigns
    // it; pass 1 counts again afterwards, so the two passes can give different ranges.
    const int points = kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD);
    InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, Range(1, points), 54, pass);
}

void Parameters(const kestrel::Assignments& assign, Splitter& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.NS, 3, 55);
    // The check follows the assignment directly, so it sees the stream count that stands after it.
    kestrel::tee::RequireStreamCount(m.NS);
    // ForwardFlowBounds and SplitFractions both branch on PDRIVEN, so this has to come before
    // them.
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 56);
    assign(m.VALIDPHASES.VALUE(), "Vapor-Liquid", 57);
    assign(m.IN_F_AV, 0.0, 58);
    assign(m.OUT_P_AVREV, 0.0, 59);
    assign(m.OUT_LEG_AVREV, 0.0, 60);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 61, .lower = 62});
    for (const char* c : Each(comps)) assign(m.VLSTDC(c).SPEC(), EQL_SpecType_Fixed, 63);
    EqualFractions(assign, m.X, comps, 64);
    EqualFractions(assign, m.X1, comps, 65);
    EqualFractions(assign, m.X2, comps, 66);
    EqualFractions(assign, m.Y, comps, 67);
    EqualFractions(assign, m.Z, comps, 68);
    EqualFractions(assign, m.Z_IN, comps, 69);
    // Specification and value are separate statements: Fixed makes the diameter and the two head
    // factors inputs instead of unknowns, and the number beside each is its default.
    assign(m.DIAM.SPEC(), EQL_SpecType_Fixed, 70);
    assign(m.DIAM.VALUE(), 0.1, 71);
    assign(m.KHEAD.SPEC(), EQL_SpecType_Fixed, 72);
    assign(m.KHEAD.VALUE(), 1.8, 73);
    assign(m.KHEADREV.SPEC(), EQL_SpecType_Fixed, 74);
    assign(m.KHEADREV.VALUE(), 1.2, 75);
}

// Forward mode: the flows keep to their direction and the inlet's reverse-flow values, where a
// connection matches them, are fixed.
void ForwardFlowBounds(const kestrel::Assignments& assign, Splitter& m) {
    // Only a tee with both reverse flow and pressure drive skips the bounds. With GLOBALRFLOW true
    // but PDRIVEN false, the flows are still held at zero or above.
    if (!Not((*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical())) return;
    assign(m.IN_F.F.LOWER(), 0.0, 76);
    kestrel::tee::FixMatchedReverseValues(assign, m.IN_F, *m.ComponentList(), {.TREV = 77, .HREV = 78, .AVREV = 79, .ZREV = 80});
    for (const char* s : Strings(kestrel::tee::Products())) {
        assign(m.FMASS(s).LOWER(), 0.0, 81);
        assign(m.FOUT(s).LOWER(), 0.0, 82);
        assign(m.FVLSTD(s).LOWER(), 0.0, 83);
        assign(m.FVOL(s).LOWER(), 0.0, 84);
    }
    // The port flows are variables of their own, apart from the per-product arrays, so they need
    // their own bounds.
    assign(m.OUT_P.F.LOWER(), 0.0, 85);
    assign(m.OUT_LEG.F.LOWER(), 0.0, 86);
}

// Flow-driven, the leg takes a fixed share and the straight line the rest; pressure-driven, the
// pressures decide both.
void SplitFractions(const kestrel::Assignments& assign, Splitter& m) {
    if (!m.PDRIVEN.Logical()) {
        // One share is given and the other follows: a leg share of 0.3 leaves 0.7 for the straight
        // line. Fixing both would specify one value too many.
        assign(m.SF("LEG").SPEC(), EQL_SpecType_Fixed, 87);
        assign(m.SF("PRODUCT").SPEC(), EQL_SpecType_Free, 88);
    } else {
        for (const char* s : Strings(kestrel::tee::Products())) assign(m.SF(s).SPEC(), EQL_SpecType_Free, 89);
    }
}

void PolymerSets(const kestrel::Assignments& assign, Splitter& m) {
    // Both switches get their default here, before Distribution and PortSets read them.
    assign(m.POLYMER_IN_FEED, "No", 90);
    assign(m.CATALYST_IN_FEED, "No", 91);
    kestrel::tee::PolymerSelection(assign, m);
}

// The sampling points of the molecular-weight distribution and the points' set.
void Distribution(const kestrel::Assignments& assign, Splitter& m) {
    const int points = kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD);
    kestrel::common::SamplingPointSets(assign, m, points, &Splitter::UnionFn232477768, {.emptied = 112, .points = 113, .united = 114});
    // This loop walks RSET, so it must follow the call that gives the set its points. The bound
    // lets W go down to -1 instead of stopping at zero.
    for (int i : Each(m.RSET)) assign(m.W(i).LOWER(), -1, 115);
}

// The attribute sets of the ports, and the polymer switch of the straight line's property model.
void PortSets(const kestrel::Assignments& assign, Splitter& m) {
    const YesNo polymer = ChooseYesNo(m.POLYMER_IN_FEED);
    const YesNo catalyst = ChooseYesNo(m.CATALYST_IN_FEED);
    // This test and the one for "No" below are not complements: an answer that is neither skips
    // the feed's polymer sets but still reaches the product sets.
    if (polymer == YesNo::Yes) kestrel::tee::FeedPolymerSets(assign, m);
    if (catalyst == YesNo::Yes) kestrel::common::FeedCatalystSets(assign, m, m.IN_F, {.SITES = 123, .CATATTS = 124, .CATSITEATTS = 125});
    if (polymer == YesNo::No) {
        // Without polymer or catalyst no port set is touched; with catalyst alone, both products
        // get just the catalyst sets.
        if (catalyst != YesNo::Yes) return;
        kestrel::common::ProductCatalystSets(assign, m, m.OUT_P, {.SITES = 127, .CATATTS = 126, .CATSITEATTS = 128});
        kestrel::common::ProductCatalystSets(assign, m, m.OUT_LEG, {.SITES = 130, .CATATTS = 129, .CATSITEATTS = 131});
        return;
    }
    // Any answer but "No" passes the polymer on, with its catalyst sets.
    kestrel::common::ProductSets(
        assign, m, m.OUT_P,
        {.polymer = {.SEGMENTS = 132, .RSET = 133, .SITES = 134, .ATTS = 135, .SEGATTS = 136, .SITEATTS = 137, .SITESEGATTS = 138},
         .CATATTS = 139,
         .CATSITEATTS = 140});
    kestrel::common::ProductSets(
        assign, m, m.OUT_LEG,
        {.polymer = {.SEGMENTS = 141, .RSET = 142, .SITES = 143, .ATTS = 144, .SEGATTS = 145, .SITEATTS = 146, .SITESEGATTS = 147},
         .CATATTS = 148,
         .CATSITEATTS = 149});
    // Reached only when the polymer switch is not "No", since the branch above returns first.
    kestrel::tee::MainModelPolymer(assign, m,
                                   {.PVAP = {.POLYMER = 150, .SEGMENTS = 151},
                                    .PFLASH2 = {.POLYMER = 152, .SEGMENTS = 153},
                                    .PFLASH3 = {.POLYMER = 154, .SEGMENTS = 155},
                                    .PLIQ = {.POLYMER = 156, .SEGMENTS = 157}});
}

}  // namespace

// The index sets are given twice: before the statements, from the options as they stand, and after
// them, from the options they leave.
int EQL_TEESPLITTER::ExecuteAssignments0(int level, int source, int status) {
    // The base model runs one level lower with the same source. Its result replaces the status
    // passed in and is what this method returns.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Parameters(assign, *this);
    ForwardFlowBounds(assign, *this);
    SplitFractions(assign, *this);
    PolymerSets(assign, *this);
    Distribution(assign, *this);
    PortSets(assign, *this);
    // Must stay last: it rebuilds the sets from the switches, phases and point count the steps
    // above have settled.
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_TEESPLITTER, EQL_GENERICMODEL, "Model TEESPLITTER\tV8.0")
KESTREL_EXPORT_TYPE(TEESPLITTER, EQL_TEESPLITTER)
KESTREL_HOLDERS(EQL_TEESPLITTER)
