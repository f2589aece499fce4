// The suspension PVC reactor: the frame of its assignment pass with the internal index sets, the
// polymer and species sets, and the generated rest and exports. The walk is pvc_equations.cpp's.
#include "models/pvc_reactor/pvc.h"

#include <cmath>

#include "frame/model/assignment_helpers.h"
#include "models/common/name_categories.h"
#include "models/common/yes_no.h"
#include "models/pvc_reactor/pvc_assignments.h"
#include "models/pvc_reactor/pvc_options.h"

using kestrel::InitialiseIndexSet;
using kestrel::Range;
using kestrel::expr::Each;
using namespace kestrel::spec;

namespace {

using R = EQL_PVC;

// The species lists: initiators, agents, inhibitors and monomers, the component names as each
// position's valid names.
const kestrel::common::Category<R, EQL_ARRAY_I<EQL_VALIDSTRING, EQL_VALIDSTRING>> kSpecies[] = {
    {&R::NINI,
     &R::INITIATOR,
     &R::EQL_INITIATOR_SET1,
     &R::INISET,
     &R::UnionFn233945912,
     1,
     "the number of initiators",
     {.positions = 14, .count = 42, .valid = 43, .set = 44}},
    {&R::NAG,
     &R::AGENT,
     &R::EQL_AGENT_SET1,
     &R::AGSET,
     &R::UnionFn233947232,
     0,
     "the number of agents",
     {.positions = 15, .count = 45, .valid = 46, .set = 47}},
    {&R::NINH,
     &R::INHIBITOR,
     &R::EQL_INHIBITOR_SET1,
     &R::INHSET,
     &R::UnionFn233948552,
     0,
     "the number of inhibitors",
     {.positions = 16, .count = 48, .valid = 49, .set = 50}},
    {&R::NMON,
     &R::MONOMER,
     &R::EQL_MONOMER_SET1,
     &R::MONSET,
     &R::UnionFn233949872,
     1,
     "the number of monomers",
     {.positions = 17, .count = 51, .valid = 52, .set = 53}},
};

// A set of the names of the reactor's components that are not polymer.
EQL_SetValue NonPolymerComponents(R& m) {
    EQL_StrSetValue names(m.ComponentList()->Contents());
    names -= m.POLYMER.Contents();
    return names;
}

// Statement 18, as pass `pass`: the charged species, the initiators, inhibitors and agents.
void ChargedSpecies(const kestrel::Assignments& assign, R& m, int pass) {
    EQL_StrSetValue charged(m.INISET.Contents());
    charged += m.INHSET.Contents();
    charged += m.AGSET.Contents();
    InitialiseIndexSet(assign, m, m.EQL_PHM_SET1, charged, 18, pass);
}

// Statements 14 to 30, as pass `pass`: the positions of the species lists, the charged species, the
// reaction lists, the grid, the K-value components, the conditional sub-models and the side
// reactions.
void IndexSets(const kestrel::Assignments& assign, R& m, int pass) {
    kestrel::common::PositionSets(assign, m, kSpecies, pass);
    ChargedSpecies(assign, m, pass);
    InitialiseIndexSet(assign, m, m.EQL_RXNSP_SET1, EQL_IntSetValue("1\""), 19, pass);
    InitialiseIndexSet(assign, m, m.EQL_RXNSM_SET1, EQL_IntSetValue("1\""), 20, pass);
    InitialiseIndexSet(assign, m, m.EQL_RARRAY_SET1, Range(1, kestrel::pvc::GridPointCount(m)), 21, pass);
    InitialiseIndexSet(assign, m, m.EQL_KP_SET1, NonPolymerComponents(m), 22, pass);
    InitialiseIndexSet(assign, m, m.EQL_KP2_SET1, NonPolymerComponents(m), 23, pass);
    const bool initialising = kestrel::ChooseYesNo(m.INIT_MODE) != kestrel::YesNo::No;
    InitialiseIndexSet(assign, m, m.EQL_PFLASH4_SET1, Range(1, initialising ? 0 : 1), 24, pass);
    InitialiseIndexSet(assign, m, m.EQL_FR_M_SET1, EQL_IntSetValue("1\""), 25, pass);
    InitialiseIndexSet(assign, m, m.EQL_FR_P_SET1, EQL_IntSetValue("1\""), 26, pass);
    InitialiseIndexSet(assign, m, m.EQL_DBINITIATOR_SET1, Range(1, m.DBNINI.Integer()), 27, pass);
    const int sideReactions = kestrel::pvc::SideReactionCount(m);
    InitialiseIndexSet(assign, m, m.EQL_SIDERXN_SET1, Range(1, sideReactions), 28, pass);
    InitialiseIndexSet(assign, m, m.EQL_IRXNCFGMODEL_SET1, Range(1, sideReactions), 29, pass);
    InitialiseIndexSet(assign, m, m.EQL_IRXNMODEL_SET1, Range(1, sideReactions), 30, pass);
}

// Statements 36 to 41: the polymer, its segments and the selected attributes from the options of the
// reactor's component list.
void PolymerSets(const kestrel::Assignments& assign, R& m) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), 36);
    assign(m.SEGMENTS, options("SEGMENTS").v(), 37);
    assign(m.NSEGS, Size(m.SEGMENTS.Contents()), 38);
    kestrel::IntegerEquals(m.NSEGS, Size(m.SEGMENTS.Contents()), "the number of segments (SEGMENTS), which share the segment fractions");
    assign(m.POLYATTSEL, options("POLY-ATT").v(), 39);
    const auto selected = [&m](EQL_STRINGSET& carried) {
        EQL_StrSetValue both(m.POLYATTSEL.Contents());
        both *= carried.Contents();
        return both;
    };
    assign(m.ATTS, selected(*m.ATTSET), 40);
    assign(m.SEGATTS, selected(*m.SEGATTSET), 41);
}

// Statements 55 to 58: the components' scales, and the scales of the attributes "ZMOM", "SFLOW" and
// "SMOM" from the flowsheet's; an attribute that is not selected has no scale to give.
void Scales(const kestrel::Assignments& assign, R& m) {
    for (const char* c : Each(*m.ComponentList())) assign(m.SC_MC(c), 1, 55);
    const struct {
        const char* attribute;
        EQL_Global<EQL_REALPARAMETER> R::*global;
        int statement;
    } scales[] = {{"ZMOM", &R::ZMOM_SCALE, 56}, {"SFLOW", &R::SFLOW_SCALE, 57}, {"SMOM", &R::SMOM_SCALE, 58}};
    for (const auto& sc : scales)
        if (In(sc.attribute, m.POLYATTSEL.Contents())) assign(m.POLSCALES(sc.attribute), (*(m.*sc.global)).Real(), sc.statement);
}

// Statements 59 to 106: the vessel, duty, phase-equilibrium, charge, heating-medium, equipment and
// environment defaults.
void VesselDefaults(const kestrel::Assignments& assign, R& m) {
    assign(m.ORIENTATION, "Vertical", 59);
    assign(m.H_TYPE, "Elliptical", 60);
    assign(m.LMTDFLOWDIR, "Countercurrent", 61);
    assign(m.EQHEATCAP, "No", 62);
    assign(m.ENVHTTRANS, "No", 63);
    assign(m.FRAC_MIN, 0.001, 64);
    assign(m.Q, 0.0, 65);
    assign(m.QMAX, -0.0018, 66);
    assign(m.QTOL, 0.00069, 67);
    assign(m.DATA.SPEC(), Fixed, 68);
    assign(m.DATA, 0.0, 69);
    assign(m.DUMMY, 0.0, 70);
    assign(m.Q_J, 0.0, 71);
    assign(m.Q_B, 0.0, 72);
    assign(m.QACT, m.Q.Real(), 73);
    assign(m.CV, 100.0, 74);
    assign(m.CV.SPEC(), Fixed, 75);
    assign(m.AVIN, 1.0, 76);
    for (const char* mon : Each(m.MONSET)) assign(m.CHI(mon), 0.98, 77);
    assign(m.PHIPC.LOWER(), 0.4, 78);
    assign(m.ALPHA_C, 0.992, 79);
    assign(m.ALPHA_C.SPEC(), Fixed, 80);
    assign(m.ALPHA.VALID(), EQL_StrSetValue("Calculated\"Fixed\""), 81);
    assign(m.ALPHA, "Fixed", 82);
    assign(m.PHICRIT.VALID(), EQL_StrSetValue("Fixed\"from alpha\""), 83);
    assign(m.PHICRIT, "from alpha", 84);
    for (const char* p : Each(m.POLYMER)) assign(m.XPOL(p).SPEC(), Fixed, 85);
    for (const char* p : Each(m.POLYMER)) assign(m.XPOL(p), 1, 86);
    for (const char* c : Each(*m.ComponentList())) assign(m.MMC(c), 0, 87);
    for (const char* c : Each(m.EQL_PHM_SET1)) assign(m.PHM(c), 0, 88);
    assign(m.T_MED.SPEC(), Fixed, 89);
    assign(m.T_MED_IN.SPEC(), Fixed, 90);
    assign(m.UA.SPEC(), Fixed, 91);
    assign(m.HEATCP.SPEC(), Fixed, 92);
    assign(m.FL_MED.SPEC(), Fixed, 93);
    assign(m.QCUM.SPEC(), Initial, 94);
    assign(m.QCUM, 0, 95);
    assign(m.QCUM.UPPER(), 1e20, 96);
    assign(m.FL_MEDCUM.SPEC(), Initial, 97);
    assign(m.FL_MEDCUM, 0, 98);
    assign(m.FL_MEDCUM.UPPER(), 1e20, 99);
    assign(m.EQUIPMASS.SPEC(), Fixed, 100);
    assign(m.EQUIPMASS, 0.0, 101);
    assign(m.EQUIPCP.SPEC(), Fixed, 102);
    assign(m.EQUIPCP, 0.5, 103);
    assign(m.QENV, 0.0, 104);
    assign(m.UENV.SPEC(), Fixed, 105);
    assign(m.UENV, 0.0005, 106);
}

// Statements 107 to 120: the fixed reaction rates, the polymer produced and the bounds of the
// polymer averages.
void RateAndAverageDefaults(const kestrel::Assignments& assign, R& m) {
    for (const char* c : Each(*m.ComponentList())) assign(m.FIXRATES(c), 0, 107);
    for (const char* c : Each(*m.ComponentList())) assign(m.FIXRATES(c).SPEC(), Fixed, 108);
    for (const char* a : Each(m.ATTS)) assign(m.FIXRSC(a).SPEC(), Fixed, 109);
    for (const char* seg : Each(m.SEGMENTS))
        for (const char* a : Each(m.SEGATTS)) assign(m.FIXRSG(seg, a).SPEC(), Fixed, 110);
    assign(m.MASS_POL_MON, 0, 111);
    assign(m.MASS_POL_POL, 0, 112);
    assign(m.TMOMC.SPEC(), Fixed, 113);
    assign(m.TMOMC, 0, 114);
    assign(m.DPN.UPPER(), 1e20, 115);
    assign(m.DPW.UPPER(), 1e20, 116);
    assign(m.DPZ.UPPER(), 1e20, 117);
    assign(m.MWN.LOWER(), 0, 118);
    assign(m.MWW.LOWER(), 0, 119);
    assign(m.MWZ.LOWER(), 0, 120);
}

// Statements 121 to 135: the distribution grid, points spaced evenly in the logarithm from 1 to
// "UPPER" while the distribution is on, and the distribution's starting values. "UPPER" is read only
// while the distribution is on, and must be at least 1 for its logarithm.
void Grid(const kestrel::Assignments& assign, R& m) {
    assign(m.RSET, EQL_SetValue(ZQValue::EmptyIntegerSet()), 121);
    const int points = kestrel::pvc::GridPointCount(m);
    for (const int i : kestrel::expr::Integers(Range(1, points))) {
        const double upper = kestrel::IntegerWithin(*m.UPPER, 1, kestrel::kNoUpperBound, "the upper limit of the distribution");
        assign(m.RARRAY(i), IntegerOf(std::pow(10.0, std::log10(upper) * i / (*m.NPOINTS).Integer())), 122);
    }
    assign(m.RSET, m.UnionFn233986952(), 123);
    for (const int n : Each(m.RSET)) {
        assign(m.N(n), n, 124);
        assign(m.LOGN(n), std::log10(n), 125);
    }
    for (const int n : Each(m.RSET)) assign(m.W(n).LOWER(), -1, 126);
    for (const int n : Each(m.RSET)) assign(m.WM(n).SPEC(), Initial, 127);
    for (const int n : Each(m.RSET)) assign(m.WM(n), 0, 128);
    for (const int n : Each(m.RSET)) assign(m.WC_INST(n).LOWER(), -1, 129);
    for (const int n : Each(m.RSET)) assign(m.WINST_M(n), 1e-10, 130);
    for (const int n : Each(m.RSET)) assign(m.WINST_M(n).LOWER(), -1, 131);
    for (const int n : Each(m.RSET)) assign(m.WINST_P(n), 1e-10, 132);
    for (const int n : Each(m.RSET)) assign(m.WINST_P(n).LOWER(), -1, 133);
    assign(m.ITAU, 0.0002, 134);
    assign(m.IBETA, 0.0001, 135);
    // The jacket carries the cooling water: its ports' list is the one "COOLING" names.
    assign(*m.IN_J.ComponentList(), m.COOLING.v(), 136);
    assign(*m.OUT_J.ComponentList(), m.COOLING.v(), 137);
}

// Statements 138 to 165: the slurry outlet's polymer sets, the option defaults, and the mass
// fractions, K-values and activity coefficients with their bounds.
void OptionDefaults(const kestrel::Assignments& assign, R& m) {
    assign(m.OUT_L.SEGMENTS, m.SEGMENTS.Contents(), 138);
    assign(m.OUT_L.ATTS, m.ATTS.Contents(), 139);
    assign(m.OUT_L.SEGATTS, m.SEGATTS.Contents(), 140);
    assign(m.INIT_MODE, "No", 141);
    assign(m.INIT_POLYMER, "No", 142);
    assign(m.LEVEL_CALC, "Yes", 143);
    assign(m.REVERSE_VENT, "Yes", 144);
    assign(m.VENT_VALVE, "Yes", 145);
    assign(m.INSTANTANEOUSPROPS, "No", 146);
    assign(m.TARGET, 72, 147);
    assign(m.PARTITION, "No", 148);
    assign(m.FLORYCHI.VALID(), EQL_StrSetValue("Correlation\"Fixed\"Partition\""), 149);
    assign(m.FLORYCHI, "Correlation", 150);
    assign(m.EBAL, "Yes", 151);
    for (const char* c : Each(*m.ComponentList())) assign(m.ZM(c), 0, 152);
    for (const char* c : Each(m.EQL_KP_SET1)) assign(m.KP(c), 0, 153);
    for (const char* c : Each(m.EQL_KP_SET1)) assign(m.KP(c).LOWER(), 0, 154);
    for (const char* c : Each(m.EQL_KP_SET1)) assign(m.KP(c).UPPER(), 1e300, 155);
    for (const char* c : Each(m.EQL_KP2_SET1)) assign(m.KP2(c), 0, 156);
    for (const char* c : Each(m.EQL_KP2_SET1)) assign(m.KP2(c).LOWER(), 0, 157);
    for (const char* c : Each(m.EQL_KP2_SET1)) assign(m.KP2(c).UPPER(), 1e300, 158);
    for (const char* c : Each(*m.ComponentList())) assign(m.GAM_P(c).UPPER(), 1e300, 159);
    for (const char* c : Each(*m.ComponentList())) assign(m.GAM_A(c).UPPER(), 1e300, 160);
    assign(m.TAU_KPY, 0.01, 161);
    assign(m.KTC, 1e10, 162);
    assign(m.KTC.SCALE(), 1e10, 163);
    assign(m.CHARGESPEC.VALID(), EQL_StrSetValue("Composition\"Holdups\""), 164);
    assign(m.CHARGESPEC, "Holdups", 165);
}

// Every element of the array `rates` free, as statement `statement`: one FOR loop over the sets the
// array runs over.
void FreeEvery(const kestrel::Assignments& assign, EQL_ArrayBase& rates, int statement) {
    for (int k = 0; k < rates.ElementCount(); ++k) assign(dynamic_cast<EQL_Variable&>(*rates.ElementAt(k)).SPEC(), Free, statement);
}

// Statements 166 to 230: the property and kinetics methods, and the polymer-phase holder as the one
// source of the rate data: the monomer-phase holder takes its parameters and has its rate variables
// freed, which the equations tie to the polymer phase's.
void KineticsSetUp(const kestrel::Assignments& assign, R& m) {
    assign(m.PROPMETHOD.VALID(), EQL_StrSetValue("Correlation\"Rigorous\""), 166);
    assign(m.PROPMETHOD, "Correlation", 167);
    assign(m.POLMETHOD, "Equation", 168);
    kestrel::WithElement1(m.FR_M, m.EQL_FR_M_SET1, [&](EQL_PVC_FREERADICAL& mon) {
        kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](EQL_PVC_FREERADICAL& pol) {
            // The holders' own passes first: their reaction sets make the elements freed here, and
            // the polymer phase's own values are the ones copied; the statements here outrank theirs.
            m.AssignSubModelAhead(pol);
            m.AssignSubModelAhead(mon);
            for (const char* i : kestrel::expr::Intersect(*mon.INISET, *pol.INISET)) assign(mon.NRAD(i), pol.NRAD(i).Integer(), 169);
            FreeEvery(assign, mon.EFF, 170);
            const struct {
                EQL_ArrayBase& rates;
                int statement;
            } initiation[] = {{mon.K0_ID, 171}, {mon.AE_ID, 172}, {mon.AV_ID, 173}, {mon.TR_ID, 174},
                              {mon.K0_SI, 175}, {mon.AE_SI, 176}, {mon.AV_SI, 177}, {mon.TR_SI, 178}};
            for (const auto& f : initiation) FreeEvery(assign, f.rates, f.statement);
            assign(mon.A_SI, pol.A_SI.Real(), 179);
            assign(mon.B_SI, pol.B_SI.Real(), 180);
            assign(mon.C_SI, pol.C_SI.Real(), 181);
            assign(mon.HNU_SI.SPEC(), Free, 182);
            const struct {
                EQL_ArrayBase& rates;
                int statement;
            } others[] = {{mon.K0_CI, 183},  {mon.AE_CI, 184},  {mon.AV_CI, 185},  {mon.TR_CI, 186},  {mon.K0_CP, 187},  {mon.AE_CP, 188},
                          {mon.AV_CP, 189},  {mon.TR_CP, 190},  {mon.K0_CTM, 191}, {mon.AE_CTM, 192}, {mon.AV_CTM, 193}, {mon.TR_CTM, 194},
                          {mon.K0_TC, 195},  {mon.AE_TC, 196},  {mon.AV_TC, 197},  {mon.TR_TC, 198},  {mon.K0_TD, 199},  {mon.AE_TD, 200},
                          {mon.AV_TD, 201},  {mon.TR_TD, 202},  {mon.K0_CTA, 203}, {mon.AE_CTA, 204}, {mon.AV_CTA, 205}, {mon.TR_CTA, 206},
                          {mon.K0_CX, 207},  {mon.AE_CX, 208},  {mon.AV_CX, 209},  {mon.TR_CX, 210},  {mon.K0_IDC, 211}, {mon.AE_IDC, 212},
                          {mon.AV_IDC, 213}, {mon.TR_IDC, 214}, {mon.K0_CTP, 215}, {mon.AE_CTP, 216}, {mon.AV_CTP, 217}, {mon.TR_CTP, 218},
                          {mon.K0_CTS, 219}, {mon.AE_CTS, 220}, {mon.AV_CTS, 221}, {mon.TR_CTS, 222}, {mon.K0_BS, 223},  {mon.AE_BS, 224},
                          {mon.AV_BS, 225},  {mon.TR_BS, 226},  {mon.K0_SCB, 227}, {mon.AE_SCB, 228}, {mon.AV_SCB, 229}, {mon.TR_SCB, 230}};
            for (const auto& f : others) FreeEvery(assign, f.rates, f.statement);
        });
    });
}

}  // namespace

// The internal index sets run in two passes, before and after the reactor's own statements; the
// species lists set their positions again as soon as their counts stand (kestrel::common::
// CategorySets), so that the first call reaches the names a second call reaches.
int EQL_PVC::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    IndexSets(assign, *this, 0);
    assign(POLYNRTL, "Polymer", 31);
    assign(COOLING, "Water", 32);
    assign(DRYPOL, "DryPol", 33);
    assign(EPS, 1e-10, 34);
    assign(PI, 3.14159265359, 35);
    PolymerSets(assign, *this);
    kestrel::common::CategorySets(assign, *this, kSpecies);
    // The charged species stand once their sets do, so that statement 88 reaches their charges.
    ChargedSpecies(assign, *this, 0);
    for (const char* mon : Each(MONSET)) assign(SEGMON(mon).VALID(), SEGMENTS.Contents(), 54);
    Scales(assign, *this);
    VesselDefaults(assign, *this);
    RateAndAverageDefaults(assign, *this);
    Grid(assign, *this);
    OptionDefaults(assign, *this);
    KineticsSetUp(assign, *this);
    kestrel::pvc::EquipmentAndInitiatorData(assign, *this);
    kestrel::pvc::OptionSpecifications(assign, *this);
    IndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PVC, EQL_GENERICMODEL, "Model PVC\tV8.0")
KESTREL_EXPORT_TYPE(PVC, EQL_PVC)
KESTREL_HOLDERS(EQL_PVC)
