// The assignment pass of the exchanger dynamic volume: the defaults of the flowsheet globals, the
// internal index sets (the nine conditional property sub-models and the six size-interval sets),
// initialised once before the statements and once after them (and the sub-model sets brought up to
// the chemistry's decision in between), then the options, specifications, bounds and start values,
// the electrolyte chemistry, the start values of the property sub-model,
// the true-component specifications and outlet-flow bounds, the polymer attributes with the
// chain-length distribution, and the solids.
//
// Every statement carries its number, written once at the statement.
#include <cmath>
#include <string>

#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/set_loops.h"
#include "models/common/stream_copies.h"
#include "models/common/yes_no.h"
#include "models/exchanger_volume/ondrixdynvol.h"
#include "models/exchanger_volume/ondrixdynvol_options.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::TemperatureRange;
using kestrel::WithElement1;
using kestrel::YesNo;
using kestrel::common::EachPair;
using kestrel::common::Without;
using kestrel::exchanger_volume::SelectedSubModel;
using kestrel::exchanger_volume::SubModel;

namespace {

using Volume = EQL_ONDRIXDYNVOL;

// ---- statements 1 to 35 ----

// ---- statements 36 to 50, in both passes ----

// The set of a conditional property sub-model: {1} when the options select it.
struct SubModelSet {
    EQL_INTEGERSET Volume::*set;
    SubModel selects;
    int statement;
};
constexpr SubModelSet kSubModelSets[] = {
    {&Volume::EQL_PSOL_SET1, SubModel::Solid, 36},          {&Volume::EQL_PVAP_SET1, SubModel::Vapor, 37},
    {&Volume::EQL_PLIQ_SET1, SubModel::Liquid, 38},         {&Volume::EQL_PELIQ_SET1, SubModel::TrueLiquid, 39},
    {&Volume::EQL_PLIQW_SET1, SubModel::LiquidWater, 40},   {&Volume::EQL_PFLASH2_SET1, SubModel::Flash2, 41},
    {&Volume::EQL_PEFLASH2_SET1, SubModel::TrueFlash2, 42}, {&Volume::EQL_PFLASH2W_SET1, SubModel::Flash2Water, 43},
    {&Volume::EQL_PFLASH3_SET1, SubModel::Flash3, 44},
};

void InitialiseIndexSets(const Assignments& assign, Volume& m, int pass) {
    for (const auto& s : kSubModelSets)
        kestrel::InitialiseIndexSet(assign, m, m.*s.set, EQL_IntSetValue(1, SelectedSubModel(m) == s.selects ? 1 : 0), s.statement, pass);
    // The size intervals of the solids' distributions: none or more, no more than a set holds.
    const EQL_IntSetValue nc = kestrel::Range(1, kestrel::CountWithin(*m.NINTERVALSNC, "the number of size intervals of NC solids"));
    const EQL_IntSetValue ci = kestrel::Range(1, kestrel::CountWithin(*m.NINTERVALSCI, "the number of size intervals of CI solids"));
    kestrel::InitialiseIndexSet(assign, m, m.EQL_WM_NC_SET1, nc, 45, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_OUT_P_PSD_NC_SET1, nc, 46, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_SIGMAFMPSD_NC_SET1, nc, 47, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_WM_CI_SET1, ci, 48, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_OUT_P_PSD_CI_SET1, ci, 49, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_SIGMAFPSD_CI_SET1, ci, 50, pass);
}

// The first setting of the sub-model sets followed "VALIDPHASES" and "TRUECOMPS" as they stood when
// the call began; statements 101 to 245 follow them as statements 52 and 95 to 100 have just left
// them. Each sub-model set whose value they changed is brought up to them again, as the second
// setting will leave it, so that the sub-model the options now select exists before any statement
// reaches it and the first call ends as a second one would.
void ReachDecidedSubModelSets(const Assignments& assign, Volume& m) {
    const SubModel selected = SelectedSubModel(m);
    for (const auto& s : kSubModelSets) {
        const bool holds = selected == s.selects;
        if (In(1, (m.*s.set).Contents()) != holds)
            kestrel::InitialiseIndexSet(assign, m, m.*s.set, EQL_IntSetValue(1, holds ? 1 : 0), s.statement, 0);
    }
}

// ---- statements 51 to 91 ----

void OptionsAndStartValues(const Assignments& assign, Volume& m) {
    EQL_STRINGSET& components = *m.ComponentList();
    const auto even = [&](EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& z, int statement) {
        kestrel::EqualFractions(assign, z, components, statement);
    };
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 51);
    assign(m.VALIDPHASES, "Vapor-Liquid", 52);
    assign(m.EQHEATCAP, "No", 53);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 54);
    assign(m.DECANT, false, 55);
    assign(m.FRAC_MIN, 0.0001, 56);
    assign(m.E.SPEC(), Initial, 57);
    for (const char* c : Each(components)) assign(m.MC(c).SPEC(), Initial, 58);
    TemperatureRange(assign, m, m.T, {.upper = 59, .lower = 60});
    even(m.X1, 61);
    even(m.X2, 62);
    even(m.Y, 63);
    assign(m.V_GAIN, 1.0, 64);
    assign(m.V_GAIN.SPEC(), Fixed, 65);
    even(m.Z, 66);
    kestrel::common::StreamCopyDefaults(assign, m,
                                        {.IN_F = {.T = {.upper = 67, .lower = 68}, .Z = 69, .AV = 70},
                                         .IN_F_REV = {.T = {.upper = 71, .lower = 72}, .Z = 73, .AV = 74},
                                         .OUT_P = {.T = {.upper = 75, .lower = 76}, .Z = 77, .AV = 78},
                                         .OUT_P_REV = {.T = {.upper = 79, .lower = 80}, .Z = 81, .AV = 82},
                                         .OUT_WD = {.T = {.upper = 83, .lower = 84}, .Z = 85, .AV = 86}});
    assign(m.SOLIDSPRESENT.VALUE(), "No", 87);
    assign(m.VSOLID, 0.0, 88);
    assign(m.SUM_NC, 0.0, 89);
    assign(m.SUM_CI, 0.0, 90);
    for (const char* c : Each(components)) assign(m.GEN(c), 0.0, 91);
}

// ---- statements 92 to 100 ----

// The chemistry the component list names; the flash works on true components when the list names
// a true-component chemistry and the volume holds a liquid only or a vapour and a liquid.
void Electrolytes(const Assignments& assign, Volume& m) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    EQL_ComponentListOptionArray options(components);
    assign(m.GLOBALCHEM, options("CHEMISTRY").v(), 92);
    for (const char* c : Each(components)) assign(m.MCP(c).SPEC(), Initial, 93);
    assign(m.SIMAPP, options("TRUE-COMP").v(), 94);
    assign(m.TRUECOMPS, "No", 95);
    for (const char* g : Each(m.GLOBALCHEM)) assign(m.CHEMID, (std::string("Chemistry.") + g).c_str(), 96);
    assign(m.CHEMISTRYNAME, m.CHEMID.String(), 97);
    for (const char* s : Each(m.SIMAPP)) assign(m.SSIMAPP, s, 98);
    if (kestrel::NamesTrueComponentChemistry(m.SSIMAPP, m.GLOBALCHEM) &&
        In(m.VALIDPHASES.String(), EQL_StrSetValue("Liquid-Only\"Vapor-Liquid\"")))
        assign(m.TRUECOMPS, "Yes", 99);
    else
        assign(m.TRUECOMPS, "No", 100);
}

// ---- statements 101 to 192 ----
//
// The property sub-model the options select starts from the volume's state: every composition from
// the volume's mixture "Z", over the components both lists hold. Its set was brought up to the
// options just before (ReachDecidedSubModelSets); a sub-model whose set does not hold its element is
// still skipped rather than reached.

// The volume's "Z" into a sub-model's mole fractions `x`, as statement `statement`. A sub-model that
// this very pass made is dimensioned by the host only after the pass: its compositions start at the
// next call.
template <class Fractions>
void StartFromMixture(const Assignments& assign, Volume& m, EQL_GENERICMODEL& sub, Fractions& x, int statement) {
    if (!x.IsSized()) return;
    EQL_StrSetValue both((*sub.ComponentList()).Contents());
    both *= (*m.ComponentList()).Contents();
    for (const char* c : Strings(both)) assign(x(c), m.Z(c).Real(), statement);
}

// The statements of a vapour and a liquid.
struct TwoPhaseStatements {
    int T, P, Z, Y, X, H, VF, LF, HV, HL, RHOV, RHOL;
};

template <class Flash>
void TwoPhaseStarts(const Assignments& assign, Volume& m, Flash& f, const TwoPhaseStatements& n) {
    assign(f.T, m.T.Real(), n.T);
    assign(f.P, m.P.Real(), n.P);
    StartFromMixture(assign, m, f, f.Z, n.Z);
    StartFromMixture(assign, m, f, f.Y, n.Y);
    StartFromMixture(assign, m, f, f.X, n.X);
    assign(f.H, m.H.Real(), n.H);
    assign(f.VF, m.VF.Real(), n.VF);
    assign(f.LF, m.LF.Real(), n.LF);
    assign(f.HV, m.HV.Real(), n.HV);
    assign(f.HL, m.HL.Real(), n.HL);
    assign(f.RHOV, m.RHOV.Real(), n.RHOV);
    assign(f.RHOL, m.RHOL.Real(), n.RHOL);
}

// The statements of a vapour and two liquids (free water or a second liquid).
struct ThreePhaseStatements {
    int T, P, Z, X1, X2, Y, H, VF, LF1, LF2, HV, HL1, HL2, RHOV, RHOL1, RHOL2;
};

template <class Flash>
void ThreePhaseStarts(const Assignments& assign, Volume& m, Flash& f, const ThreePhaseStatements& n) {
    assign(f.T, m.T.Real(), n.T);
    assign(f.P, m.P.Real(), n.P);
    StartFromMixture(assign, m, f, f.Z, n.Z);
    StartFromMixture(assign, m, f, f.X1, n.X1);
    StartFromMixture(assign, m, f, f.X2, n.X2);
    StartFromMixture(assign, m, f, f.Y, n.Y);
    assign(f.H, m.H.Real(), n.H);
    assign(f.VF, m.VF.Real(), n.VF);
    assign(f.LF1, m.LF1.Real(), n.LF1);
    assign(f.LF2, m.LF2.Real(), n.LF2);
    assign(f.HV, m.HV.Real(), n.HV);
    assign(f.HL1, m.HL1.Real(), n.HL1);
    assign(f.HL2, m.HL2.Real(), n.HL2);
    assign(f.RHOV, m.RHOV.Real(), n.RHOV);
    assign(f.RHOL1, m.RHOL1.Real(), n.RHOL1);
    assign(f.RHOL2, m.RHOL2.Real(), n.RHOL2);
}

// Statements 101 to 134: the solid, vapour, liquid, electrolyte-liquid and free-water-liquid
// sub-models.
void SolidVapourLiquidStarts(const Assignments& assign, Volume& m) {
    const SubModel selected = SelectedSubModel(m);
    WithElement1(m.PSOL, m.EQL_PSOL_SET1, selected == SubModel::Solid, [&](EQL_PROPS_SOLID& s) {
        assign(s.T, m.T.Real(), 101);
        assign(s.P, m.P.Real(), 102);
        StartFromMixture(assign, m, s, s.Z, 103);
        assign(s.HS, m.H.Real(), 104);
        assign(s.RHOS, m.RHO.Real(), 105);
    });
    WithElement1(m.PVAP, m.EQL_PVAP_SET1, selected == SubModel::Vapor, [&](EQL_PROPS_VAPOR& v) {
        assign(v.T, m.T.Real(), 106);
        assign(v.P, m.P.Real(), 107);
        StartFromMixture(assign, m, v, v.Z, 108);
        assign(v.HV, m.H.Real(), 109);
        assign(v.RHOV, m.RHOV.Real(), 110);
    });
    WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, selected == SubModel::Liquid, [&](EQL_PROPS_LIQUID& l) {
        assign(l.T, m.T.Real(), 111);
        assign(l.P, m.P.Real(), 112);
        StartFromMixture(assign, m, l, l.Z, 113);
        assign(l.HL, m.H.Real(), 114);
        assign(l.RHOL, m.RHOL.Real(), 115);
    });
    WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, selected == SubModel::TrueLiquid, [&](EQL_PROPS_EFLASH& e) {
        assign(e.VALIDPHASES, m.VALIDPHASES.String(), 116);
        assign(e.CHEMISTRY, m.CHEMISTRYNAME.String(), 117);
        assign(e.T, m.T.Real(), 118);
        assign(e.P, m.P.Real(), 119);
        StartFromMixture(assign, m, e, e.X, 120);
        assign(e.HL, m.H.Real(), 121);
        assign(e.RHOL, m.RHOL.Real(), 122);
    });
    WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, selected == SubModel::LiquidWater, [&](EQL_PROPS_LWE& w) {
        assign(w.T, m.T.Real(), 123);
        assign(w.P, m.P.Real(), 124);
        StartFromMixture(assign, m, w, w.Z, 125);
        StartFromMixture(assign, m, w, w.X1, 126);
        StartFromMixture(assign, m, w, w.X2, 127);
        assign(w.H, m.H.Real(), 128);
        assign(w.LF1, m.LF1.Real(), 129);
        assign(w.LF2, m.LF2.Real(), 130);
        assign(w.HL1, m.HL1.Real(), 131);
        assign(w.HL2, m.HL2.Real(), 132);
        assign(w.RHOL1, m.RHOL1.Real(), 133);
        assign(w.RHOL2, m.RHOL2.Real(), 134);
    });
}

// Statements 135 to 192: the flashes.
void FlashStarts(const Assignments& assign, Volume& m) {
    const SubModel selected = SelectedSubModel(m);
    WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, selected == SubModel::Flash2, [&](EQL_PROPS_FLASH2& f) {
        TwoPhaseStarts(assign, m, f,
                       {.T = 135,
                        .P = 136,
                        .Z = 137,
                        .Y = 138,
                        .X = 139,
                        .H = 140,
                        .VF = 141,
                        .LF = 142,
                        .HV = 143,
                        .HL = 144,
                        .RHOV = 145,
                        .RHOL = 146});
    });
    WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, selected == SubModel::TrueFlash2, [&](EQL_PROPS_EFLASH& e) {
        assign(e.VALIDPHASES, m.VALIDPHASES.String(), 147);
        assign(e.CHEMISTRY, m.CHEMISTRYNAME.String(), 148);
        TwoPhaseStarts(assign, m, e,
                       {.T = 149,
                        .P = 150,
                        .Z = 151,
                        .Y = 152,
                        .X = 153,
                        .H = 154,
                        .VF = 155,
                        .LF = 156,
                        .HV = 157,
                        .HL = 158,
                        .RHOV = 159,
                        .RHOL = 160});
    });
    WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, selected == SubModel::Flash2Water, [&](EQL_PROPS_FLASH2W& f) {
        ThreePhaseStarts(assign, m, f,
                         {.T = 161,
                          .P = 162,
                          .Z = 163,
                          .X1 = 164,
                          .X2 = 165,
                          .Y = 166,
                          .H = 167,
                          .VF = 168,
                          .LF1 = 169,
                          .LF2 = 170,
                          .HV = 171,
                          .HL1 = 172,
                          .HL2 = 173,
                          .RHOV = 174,
                          .RHOL1 = 175,
                          .RHOL2 = 176});
    });
    WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, selected == SubModel::Flash3, [&](EQL_PROPS_FLASH3& f) {
        ThreePhaseStarts(assign, m, f,
                         {.T = 177,
                          .P = 178,
                          .Z = 179,
                          .X1 = 180,
                          .X2 = 181,
                          .Y = 182,
                          .H = 183,
                          .VF = 184,
                          .LF1 = 185,
                          .LF2 = 186,
                          .HV = 187,
                          .HL1 = 188,
                          .HL2 = 189,
                          .RHOV = 190,
                          .RHOL1 = 191,
                          .RHOL2 = 192});
    });
}

// ---- statements 193 to 200 ----

void TrueComponentStateAndOutletBounds(const Assignments& assign, Volume& m) {
    // On true components the temperature carries the initial condition, not the holdups.
    if (kestrel::ChooseYesNo(m.TRUECOMPS) == YesNo::Yes) {
        for (const char* c : Each(*m.ComponentList())) assign(m.MC(c).SPEC(), Free, 193);
        assign(m.E.SPEC(), Free, 194);
        assign(m.T.SPEC(), Initial, 195);
    }
    // Without reverse flow the outlet flows do not fall below zero.
    if (Not((*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical())) {
        assign(m.F_OUTR.LOWER(), 0.0, 196);
        assign(m.FL_OUT.LOWER(), 0.0, 197);
        assign(m.FL1_OUT.LOWER(), 0.0, 198);
        assign(m.FL2_OUT.LOWER(), 0.0, 199);
        assign(m.FV_OUT.LOWER(), 0.0, 200);
    }
}

// ---- statements 201 to 247 ----

// The statements of the polymer members of a property sub-model.
struct PolymerStatements {
    int POLYMER, SEGMENTS, ZMOM, SFLOW, SMOM;
};

// The sub-model's polymer switch on, its segments the volume's, its moments and segment flows from
// the volume's.
template <class Props>
void PolymerStarts(const Assignments& assign, Volume& m, Props& p, const PolymerStatements& n) {
    assign(p.POLYMER, "yes", n.POLYMER);
    assign(p.SEGMENTS, m.SEGMENTS.Contents(), n.SEGMENTS);
    assign(p.ZMOM, m.ZMOMC.Real(), n.ZMOM);
    EQL_StrSetValue both(p.SEGMENTS.Contents());
    both *= m.SEGMENTS.Contents();
    if (p.SFLOW.IsSized())  // as the compositions (StartFromMixture)
        for (const char* s : Strings(both)) assign(p.SFLOW(s), m.SFLOWC(s).Real(), n.SFLOW);
    assign(p.SMOM, m.SMOMC.Real(), n.SMOM);
}

void PolymerAttributes(const Assignments& assign, Volume& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), 201);
    assign(m.CATALYST, options("CATALYST").v(), 202);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 203);
    assign(m.POLYMERPROP, false, 204);
    assign(m.CATALYSTPROP, false, 205);
    assign(m.ITAU, 0.0002, 206);
    assign(m.IBETA, 0.0001, 207);
    for (int r : Each(m.RSET)) assign(m.IN_F_W(r).LOWER(), -1, 208);
    for (const char* a : Each(m.ATTS)) assign(m.OUT_P_POLSCALAR(a).SPEC(), Initial, 209);
    for (const char* s : Each(m.SEGMENTS))
        for (const char* a : Each(m.SEGATTS)) assign(m.OUT_P_POLSEG(s, a).SPEC(), Initial, 210);
    for (int k : Each(m.SITES))
        for (const char* a : Each(m.SITEATTS)) assign(m.OUT_P_POLSITE(k, a).SPEC(), Initial, 211);
    for (const char* s : Each(m.SEGMENTS))
        for (int k : Each(m.SITES))
            for (const char* a : Each(m.SITESEGATTS)) assign(m.OUT_P_POLSITESEG(s, k, a).SPEC(), Initial, 212);
    for (const char* a : Each(m.CATATTS)) assign(m.OUT_P_CATSCALAR(a).SPEC(), Initial, 213);
    for (int k : Each(m.SITES))
        for (const char* a : Each(m.CATSITEATTS)) assign(m.OUT_P_CATSITE(k, a).SPEC(), Initial, 214);
    for (int r : Each(m.RSET)) assign(m.OUT_P_W(r).LOWER(), -1, 215);
    if (m.POLYMERPROP.Logical()) {
        // The sub-model the options select carries the polymer (one whose set does not hold its
        // element is skipped); the electrolyte flashes carry none.
        switch (SelectedSubModel(m)) {
            case SubModel::Flash2:
                WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
                    PolymerStarts(assign, m, p, {.POLYMER = 216, .SEGMENTS = 217, .ZMOM = 218, .SFLOW = 219, .SMOM = 220});
                });
                break;
            case SubModel::Flash2Water:
                WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& p) {
                    PolymerStarts(assign, m, p, {.POLYMER = 221, .SEGMENTS = 222, .ZMOM = 223, .SFLOW = 224, .SMOM = 225});
                });
                break;
            case SubModel::Flash3:
                WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                    PolymerStarts(assign, m, p, {.POLYMER = 226, .SEGMENTS = 227, .ZMOM = 228, .SFLOW = 229, .SMOM = 230});
                });
                break;
            case SubModel::Vapor:
                WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                    PolymerStarts(assign, m, p, {.POLYMER = 231, .SEGMENTS = 232, .ZMOM = 233, .SFLOW = 234, .SMOM = 235});
                });
                break;
            case SubModel::Liquid:
                WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, [&](EQL_PROPS_LIQUID& p) {
                    PolymerStarts(assign, m, p, {.POLYMER = 236, .SEGMENTS = 237, .ZMOM = 238, .SFLOW = 239, .SMOM = 240});
                });
                break;
            case SubModel::LiquidWater:
                WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& p) {
                    PolymerStarts(assign, m, p, {.POLYMER = 241, .SEGMENTS = 242, .ZMOM = 243, .SFLOW = 244, .SMOM = 245});
                });
                break;
            case SubModel::Solid:
            case SubModel::TrueLiquid:
            case SubModel::TrueFlash2:
            case SubModel::None: break;  // no sub-model with polymer members
        }
    }
    // The most probable chain-length distribution, W(r) = r tau^2 exp(-r tau), at its start.
    if (kestrel::ChooseOnOff(*m.DISTRIBUTION) == kestrel::OnOff::On) {
        for (int r : Each(m.RSET)) assign(m.OUT_P_W(r).SPEC(), Initial, 246);
        const double tau = m.ITAU.Real();
        for (int r : Each(m.RSET)) assign(m.OUT_P_W(r), std::exp(-(r * tau)) * (r * Sqr(tau)), 247);
    }
}

// ---- statements 248 to 272 ----

// The holdup of a user attribute of CI solids, as its statement.
struct UserAttributeHoldup {
    EQL_Global<EQL_STRINGSET> Volume::*components;
    EQL_ARRAY_SS<EQL_HOLDUP_MOL, EQL_HOLDUP_MOL> Volume::*holdup;
    int statement;
};
constexpr UserAttributeHoldup kUserAttributeHoldups[] = {
    {&Volume::CAUSR1COMPS, &Volume::MCAUSR1, 263}, {&Volume::CAUSR2COMPS, &Volume::MCAUSR2, 264},
    {&Volume::CAUSR3COMPS, &Volume::MCAUSR3, 265}, {&Volume::CAUSR4COMPS, &Volume::MCAUSR4, 266},
    {&Volume::CAUSR5COMPS, &Volume::MCAUSR5, 267}, {&Volume::CAUSRACOMPS, &Volume::MCAUSRA, 268},
    {&Volume::CAUSRBCOMPS, &Volume::MCAUSRB, 269}, {&Volume::CAUSRCCOMPS, &Volume::MCAUSRC, 270},
    {&Volume::CAUSRDCOMPS, &Volume::MCAUSRD, 271}, {&Volume::CAUSRECOMPS, &Volume::MCAUSRE, 272},
};

void Solids(const Assignments& assign, Volume& m) {
    assign(m.VCI, 0.0, 248);
    assign(m.VNC, 0.0, 249);
    assign(m.PSDCI, 0, 250);
    assign(m.PSDNC, 0, 251);
    assign(m.RHOM_NC, 1, 252);
    for (int k : Integers(EQL_IntSetValue(1, (*m.NINTERVALSNC).Integer()))) assign(m.WM_NC(k).LOWER(), -1, 253);
    for (int k : Integers(EQL_IntSetValue(1, (*m.NINTERVALSCI).Integer()))) assign(m.WM_CI(k).LOWER(), -1, 254);
    if (kestrel::ChooseYesNo(m.SOLIDSPRESENT) != YesNo::Yes) return;
    // Each substream's block runs when its set holds an element. (The host's empty set value is a
    // string set, which an empty integer set does not equal: the elements are counted.)
    if (Size(m.NCSOLID.Contents()) > 0) {
        for (const char* c : Each(m.NCSOLIDS)) assign(m.M_NC(c).SPEC(), Initial, 255);
        for (int k : Integers(EQL_IntSetValue(1, (*m.NINTERVALSNC).Integer()))) assign(m.WM_NC(k).SPEC(), Initial, 256);
        // Ash is what remains of the proximate analysis, sulfur of the ultimate one.
        EachPair((*m.PROXANALCOMPS).Contents(), Without(*m.PROXANALATTS, "ASH"),
                 [&](const char* c, const char* a) { assign(m.MPROX(c, a).SPEC(), Initial, 257); });
        EachPair((*m.ULTANALCOMPS).Contents(), Without(*m.ULTANALATTS, "SULFUR"),
                 [&](const char* c, const char* a) { assign(m.MULT(c, a).SPEC(), Initial, 258); });
        EachPair((*m.SULFANALCOMPS).Contents(), (*m.SULFANALATTS).Contents(),
                 [&](const char* c, const char* a) { assign(m.MSULF(c, a).SPEC(), Initial, 259); });
        EachPair((*m.GENANALCOMPS).Contents(), (*m.GENANALATTS).Contents(),
                 [&](const char* c, const char* a) { assign(m.MGEN(c, a).SPEC(), Initial, 260); });
    }
    if (Size(m.CISOLID.Contents()) > 0) {
        for (const char* c : Each(m.CISOLIDS)) assign(m.M_CI(c).SPEC(), Initial, 261);
        for (int k : Integers(EQL_IntSetValue(1, (*m.NINTERVALSCI).Integer()))) assign(m.WM_CI(k).SPEC(), Initial, 262);
        for (const auto& u : kUserAttributeHoldups)
            EachPair((*(m.*u.components)).Contents(), (*m.CAUSRATTS).Contents(),
                     [&](const char* c, const char* a) { assign((m.*u.holdup)(c, a).SPEC(), Initial, u.statement); });
    }
}

}  // namespace

int EQL_ONDRIXDYNVOL::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    OptionsAndStartValues(assign, *this);
    Electrolytes(assign, *this);
    ReachDecidedSubModelSets(assign, *this);
    SolidVapourLiquidStarts(assign, *this);
    FlashStarts(assign, *this);
    TrueComponentStateAndOutletBounds(assign, *this);
    PolymerAttributes(assign, *this);
    Solids(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}
