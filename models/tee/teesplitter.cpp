#include "models/tee/teesplitter.h"

#include "frame/model/submodels.h"
#include "models/tee/parts/tee_assignments.h"
#include "models/tee/parts/tee_options.h"

using kestrel::ChoosePhases;
using kestrel::ChooseYesNo;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::tee::Both;
using kestrel::tee::EqualFractions;
using kestrel::tee::InitialiseIndexSet;
using kestrel::tee::PropertyModels;
using kestrel::tee::Range;
using namespace kestrel::expr;

namespace {

using Splitter = EQL_TEESPLITTER;

void GlobalDefaults(const kestrel::Assignments& assign, Splitter& m) {
    assign.Global(m.ATTSET, 1);
    assign.Global(m.CATATTSET, 2);
    assign.Global(m.CATSITEATTSET, 3);
    assign.Global(m.DEL_PL, 4);
    assign.Global(m.DEL_PU, 5);
    assign.Global(m.DEL_VL, 6);
    assign.Global(m.DEL_VU, 7);
    assign.Global(m.DELTA_T, 8);
    assign.Global(m.DISTRIBUTION, 9);
    assign.Global(m.DPMAX, 10);
    assign.Global(m.DPMIN, 11);
    assign.Global(m.EPS, 12);
    assign.Global(m.F_MAX, 13);
    assign.Global(m.GLOBALPDRIVEN, 14);
    assign.Global(m.GLOBALRFLOW, 15);
    assign.Global(m.NPTSMWD, 16);
    assign.Global(m.ONE, 17);
    assign.Global(m.P_MAX, 18);
    assign.Global(m.P_MIN, 19);
    assign.Global(m.PI, 20);
    assign.Global(m.SEGATTSET, 21);
    assign.Global(m.SFLOW_SCALE, 22);
    assign.Global(m.SITEATTSET, 23);
    assign.Global(m.SITESEGATTSET, 24);
    assign.Global(m.SMOM_SCALE, 25);
    assign.Global(m.STRAVAIL, 26);
    assign.Global(m.T_MAX, 27);
    assign.Global(m.T_MIN, 28);
    assign.Global(m.TAMB, {.value = 29, .spec = 30});
    assign.Global(m.UCF1, 31);
    assign.Global(m.UCF13, 32);
    assign.Global(m.UCF18, 33);
    assign.Global(m.UCF6, 34);
    assign.Global(m.UCF8, 35);
    assign.Global(m.UEC1, 36);
    assign.Global(m.UPPER, 37);
    assign.Global(m.ZERO, 38);
    assign.Global(m.ZMOM_SCALE, 39);
}

// The product names of the per-product arrays, the property models of the phase set, and the
// distribution's sampling range.
void InitialiseIndexSets(const kestrel::Assignments& assign, Splitter& m, int pass) {
    const EQL_StrSetValue products = kestrel::tee::Products();
    InitialiseIndexSet(assign, m, m.EQL_FMASS_SET1, products, 40, pass);
    InitialiseIndexSet(assign, m, m.EQL_FOUT_SET1, products, 41, pass);
    InitialiseIndexSet(assign, m, m.EQL_FVLSTD_SET1, products, 42, pass);
    InitialiseIndexSet(assign, m, m.EQL_FVOL_SET1, products, 43, pass);
    InitialiseIndexSet(assign, m, m.EQL_SF_SET1, products, 44, pass);
    InitialiseIndexSet(assign, m, m.EQL_RHOML_STD_SET1, products, 45, pass);
    const Phases now = ChoosePhases(m.VALIDPHASES);
    InitialiseIndexSet(assign, m, m.EQL_PVAP_SET1, Range(1, PropertyModels(now, Phases::VaporOnly)), 46, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQ_SET1, Range(1, PropertyModels(now, Phases::LiquidOnly)), 47, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2_SET1, Range(1, PropertyModels(now, Phases::VaporLiquid)), 48, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3_SET1, Range(1, PropertyModels(now, Phases::VaporLiquidLiquid)), 49, pass);
    InitialiseIndexSet(assign, m, m.EQL_PVAPLEG_SET1, Range(1, PropertyModels(now, Phases::VaporOnly)), 50, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQLEG_SET1, Range(1, PropertyModels(now, Phases::LiquidOnly)), 51, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2LEG_SET1, Range(1, PropertyModels(now, Phases::VaporLiquid)), 52, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3LEG_SET1, Range(1, PropertyModels(now, Phases::VaporLiquidLiquid)), 53, pass);
    const int points = kestrel::tee::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD);
    InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, Range(1, points), 54, pass);
}

void Parameters(const kestrel::Assignments& assign, Splitter& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.NS, 3, 55);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 56);
    assign(m.VALIDPHASES.VALUE(), "Vapor-Liquid", 57);
    assign(m.IN_F_AV, 0.0, 58);
    assign(m.OUT_P_AVREV, 0.0, 59);
    assign(m.OUT_LEG_AVREV, 0.0, 60);
    assign(m.T.UPPER(), (*m.T_MAX).Real(), 61);
    assign(m.T.LOWER(), (*m.T_MIN).Real(), 62);
    for (const char* c : Each(comps)) assign(m.VLSTDC(c).SPEC(), EQL_SpecType_Fixed, 63);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X(c); }, comps, 64);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X1(c); }, comps, 65);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X2(c); }, comps, 66);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.Y(c); }, comps, 67);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.Z(c); }, comps, 68);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.Z_IN(c); }, comps, 69);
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
    if (!Not((*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical())) return;
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.IN_F.F.LOWER(), 0.0, 76);
    if (m.IN_F.TREV.ISMATCHED().Logical()) assign(m.IN_F.TREV.SPEC(), EQL_SpecType_Fixed, 77);
    if (m.IN_F.HREV.ISMATCHED().Logical()) assign(m.IN_F.HREV.SPEC(), EQL_SpecType_Fixed, 78);
    if (m.IN_F.AVREV.ISMATCHED().Logical()) assign(m.IN_F.AVREV.SPEC(), EQL_SpecType_Fixed, 79);
    for (const char* c : Each(comps))
        if (m.IN_F.ZREV(c).ISMATCHED().Logical()) assign(m.IN_F.ZREV(c).SPEC(), EQL_SpecType_Fixed, 80);
    for (const char* s : Strings(kestrel::tee::Products())) {
        assign(m.FMASS(s).LOWER(), 0.0, 81);
        assign(m.FOUT(s).LOWER(), 0.0, 82);
        assign(m.FVLSTD(s).LOWER(), 0.0, 83);
        assign(m.FVOL(s).LOWER(), 0.0, 84);
    }
    assign(m.OUT_P.F.LOWER(), 0.0, 85);
    assign(m.OUT_LEG.F.LOWER(), 0.0, 86);
}

// Flow-driven, the leg takes a fixed share and the straight line the rest; pressure-driven, the
// pressures decide both.
void SplitFractions(const kestrel::Assignments& assign, Splitter& m) {
    if (!m.PDRIVEN.Logical()) {
        assign(m.SF("LEG").SPEC(), EQL_SpecType_Fixed, 87);
        assign(m.SF("PRODUCT").SPEC(), EQL_SpecType_Free, 88);
    } else {
        for (const char* s : Strings(kestrel::tee::Products())) assign(m.SF(s).SPEC(), EQL_SpecType_Free, 89);
    }
}

void PolymerSets(const kestrel::Assignments& assign, Splitter& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER_IN_FEED, "No", 90);
    assign(m.CATALYST_IN_FEED, "No", 91);
    assign(m.POLYMER, options("POLYMER").v(), 92);
    assign(m.CATALYST, options("CATALYST").v(), 93);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 94);
    assign(m.NSITES, IntegerOf(options("SITES").v()), 95);
    assign(m.SITES, Range(1, m.NSITES.Integer()), 96);
    assign(m.POLYATTSEL, options("POLY-ATT").v(), 97);
    assign(m.CATATTSEL, options("CATA-ATT").v(), 98);
    assign(m.ATTS, Both(m.POLYATTSEL, *m.ATTSET), 99);
    assign(m.SEGATTS, Both(m.POLYATTSEL, *m.SEGATTSET), 100);
    assign(m.SITEATTS, Both(m.POLYATTSEL, *m.SITEATTSET), 101);
    assign(m.SITESEGATTS, Both(m.POLYATTSEL, *m.SITESEGATTSET), 102);
    assign(m.CATATTS, Both(m.CATATTSEL, *m.CATATTSET), 103);
    assign(m.CATSITEATTS, Both(m.CATATTSEL, *m.CATSITEATTSET), 104);
    ZQValue scaled = EQL_StrSetValue("SFLOW\"SMOM\"SSFLOW\"SSMOM\"SZMOM\"ZMOM\"");
    scaled *= m.POLYATTSEL.Contents();
    assign(m.POLSCALESET, scaled, 105);
    // Each scale only where its own name is an element of the scales' set.
    const ZQValue& scales = m.POLSCALESET.Contents();
    if (In("ZMOM", scales)) assign(m.POLSCALES("ZMOM"), (*m.ZMOM_SCALE).Real(), 106);
    if (In("SFLOW", scales)) assign(m.POLSCALES("SFLOW"), (*m.SFLOW_SCALE).Real(), 107);
    if (In("SMOM", scales)) assign(m.POLSCALES("SMOM"), (*m.SMOM_SCALE).Real(), 108);
    if (In("SZMOM", scales)) assign(m.POLSCALES("SZMOM"), (*m.ZMOM_SCALE).Real(), 109);
    if (In("SSFLOW", scales)) assign(m.POLSCALES("SSFLOW"), (*m.SFLOW_SCALE).Real(), 110);
    if (In("SSMOM", scales)) assign(m.POLSCALES("SSMOM"), (*m.SMOM_SCALE).Real(), 111);
}

// The sampling points of the molecular-weight distribution and the points' set.
void Distribution(const kestrel::Assignments& assign, Splitter& m) {
    assign(m.RSET, EQL_SetValue(), 112);
    const int points = kestrel::tee::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD);
    for (int i : Integers(Range(1, points))) assign(m.RARRAY(i), kestrel::tee::SamplingPoint(i, m.UPPER, m.NPTSMWD), 113);
    assign(m.RSET, EQL_SetValue(m.UnionFn232477768()), 114);
    for (int i : Each(m.RSET)) assign(m.W(i).LOWER(), -1, 115);
}

// The attribute sets of the ports, and the polymer switch of the straight line's property model.
void PortSets(const kestrel::Assignments& assign, Splitter& m) {
    const YesNo polymer = ChooseYesNo(m.POLYMER_IN_FEED);
    const YesNo catalyst = ChooseYesNo(m.CATALYST_IN_FEED);
    if (polymer == YesNo::Yes) {
        assign(m.IN_F.SEGMENTS, m.SEGMENTS.v(), 116);
        assign(m.IN_F.RSET, m.RSET.v(), 117);
        assign(m.IN_F.SITES, m.SITES.v(), 118);
        assign(m.IN_F.ATTS, m.ATTS.v(), 119);
        assign(m.IN_F.SEGATTS, m.SEGATTS.v(), 120);
        assign(m.IN_F.SITEATTS, m.SITEATTS.v(), 121);
        assign(m.IN_F.SITESEGATTS, m.SITESEGATTS.v(), 122);
    }
    if (catalyst == YesNo::Yes) {
        assign(m.IN_F.SITES, m.SITES.v(), 123);
        assign(m.IN_F.CATATTS, m.CATATTS.v(), 124);
        assign(m.IN_F.CATSITEATTS, m.CATSITEATTS.v(), 125);
    }
    if (polymer == YesNo::No) {
        if (catalyst != YesNo::Yes) return;
        assign(m.OUT_P.CATATTS, m.CATATTS.v(), 126);
        assign(m.OUT_P.SITES, m.SITES.v(), 127);
        assign(m.OUT_P.CATSITEATTS, m.CATSITEATTS.v(), 128);
        assign(m.OUT_LEG.CATATTS, m.CATATTS.v(), 129);
        assign(m.OUT_LEG.SITES, m.SITES.v(), 130);
        assign(m.OUT_LEG.CATSITEATTS, m.CATSITEATTS.v(), 131);
        return;
    }
    // Any answer but "No" passes the polymer on, with its catalyst sets.
    assign(m.OUT_P.SEGMENTS, m.SEGMENTS.v(), 132);
    assign(m.OUT_P.RSET, m.RSET.v(), 133);
    assign(m.OUT_P.SITES, m.SITES.v(), 134);
    assign(m.OUT_P.ATTS, m.ATTS.v(), 135);
    assign(m.OUT_P.SEGATTS, m.SEGATTS.v(), 136);
    assign(m.OUT_P.SITEATTS, m.SITEATTS.v(), 137);
    assign(m.OUT_P.SITESEGATTS, m.SITESEGATTS.v(), 138);
    assign(m.OUT_P.CATATTS, m.CATATTS.v(), 139);
    assign(m.OUT_P.CATSITEATTS, m.CATSITEATTS.v(), 140);
    assign(m.OUT_LEG.SEGMENTS, m.SEGMENTS.v(), 141);
    assign(m.OUT_LEG.RSET, m.RSET.v(), 142);
    assign(m.OUT_LEG.SITES, m.SITES.v(), 143);
    assign(m.OUT_LEG.ATTS, m.ATTS.v(), 144);
    assign(m.OUT_LEG.SEGATTS, m.SEGATTS.v(), 145);
    assign(m.OUT_LEG.SITEATTS, m.SITEATTS.v(), 146);
    assign(m.OUT_LEG.SITESEGATTS, m.SITESEGATTS.v(), 147);
    assign(m.OUT_LEG.CATATTS, m.CATATTS.v(), 148);
    assign(m.OUT_LEG.CATSITEATTS, m.CATSITEATTS.v(), 149);
    switch (ChoosePhases(m.VALIDPHASES)) {
        case Phases::VaporOnly:
            kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                assign(p.POLYMER, "yes", 150);
                assign(p.SEGMENTS, m.SEGMENTS.v(), 151);
            });
            break;
        case Phases::VaporLiquid:
            kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
                assign(p.POLYMER, "yes", 152);
                assign(p.SEGMENTS, m.SEGMENTS.v(), 153);
            });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                assign(p.POLYMER, "yes", 154);
                assign(p.SEGMENTS, m.SEGMENTS.v(), 155);
            });
            break;
        case Phases::LiquidOnly:
            kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, [&](EQL_PROPS_LIQUID& p) {
                assign(p.POLYMER, "yes", 156);
                assign(p.SEGMENTS, m.SEGMENTS.v(), 157);
            });
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

}  // namespace

// The index sets are given twice: before the statements, from the options as they stand, and after
// them, from the options they leave.
int EQL_TEESPLITTER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    GlobalDefaults(assign, *this);
    InitialiseIndexSets(assign, *this, 0);
    Parameters(assign, *this);
    ForwardFlowBounds(assign, *this);
    SplitFractions(assign, *this);
    PolymerSets(assign, *this);
    Distribution(assign, *this);
    PortSets(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_TEESPLITTER, EQL_GENERICMODEL, "Model TEESPLITTER\tV8.0")
KESTREL_EXPORT_TYPE(TEESPLITTER, EQL_TEESPLITTER)
KESTREL_HOLDERS(EQL_TEESPLITTER)
