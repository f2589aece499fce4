// The list helpers of the tank reactor with solids.
#include "frame/model/list_walk.h"
#include "models/reactor/reactorbase2.h"

namespace lists = kestrel::lists;
using kestrel::expr::Integers;

namespace {
// The set of the one name a string parameter holds (the empty name when it holds none).
EQL_SetValue OneElement(EQL_STRINGPARAMETER& name) {
    EQL_SetValue one;
    one += name.String();
    return one;
}
}  // namespace

// ---- the feeds that carry solids ----

EQL_SetValue& EQL_REACTORBASE2::UnionFn172550944() {
    static EQL_StrSetValue result(nullptr);
    return lists::Union(result, IN_F, [&](const char* f) { return OneElement(NCARRAY(f)); });
}

EQL_SetValue& EQL_REACTORBASE2::UnionFn172551384() {
    static EQL_StrSetValue result(nullptr);
    return lists::Union(result, IN_F, [&](const char* f) { return OneElement(CIARRAY(f)); });
}

// ---- maxima ----

double EQL_REACTORBASE2::Max149538472(int n, double v) {
    return lists::Maximum(
        IN_F, [&](const char* f) -> auto& { return IN_F(f).FRAC; }, n, v);
}

// The phases in this order, whatever the order of "STRAVAIL".
double EQL_REACTORBASE2::Max149543272(int n, double v) {
    return lists::Maximum(
        kestrel::expr::Strings(EQL_StrSetValue("Liquid\"Vapor\"")), [&](const char* p) -> auto& { return AV(p); }, n, v);
}

// ---- sums over the components ----

double EQL_REACTORBASE2::Sigma149320024() {
    return lists::Sum(
        *ComponentList(), [&](const char* i) -> auto& { return Z_OUT(i); });
}
double EQL_REACTORBASE2::Sigma149522472() { return Sigma149320024(); }
double EQL_REACTORBASE2::Sigma149523784() { return Sigma149320024(); }
double EQL_REACTORBASE2::Sigma149524584() { return Sigma149320024(); }
double EQL_REACTORBASE2::Sigma149525384() { return Sigma149320024(); }
double EQL_REACTORBASE2::Sigma149527080() {
    return lists::Sum(
        *ComponentList(), [&](const char* i) -> auto& { return MC(i); });
}
double EQL_REACTORBASE2::Sigma149528264() { return Sigma149527080(); }
double EQL_REACTORBASE2::Sigma149529448() { return Sigma149527080(); }
double EQL_REACTORBASE2::Sigma149538760() {
    return lists::Sum(
        *ComponentList(), [&](const char* i) -> auto& { return GEN(i); });
}
double EQL_REACTORBASE2::Sigma149853608() {
    return lists::Sum(
        NCSOLIDS, [&](const char* i) -> auto& { return M_NC(i); });
}
double EQL_REACTORBASE2::Sigma149878824() {
    return lists::Sum(
        CISOLIDS, [&](const char* i) -> auto& { return M_CI(i); });
}

// ---- sums over the heat streams and the feeds with solids ----

double EQL_REACTORBASE2::Sigma149559336() {
    return lists::Sum(
        IN_HS, [&](const char* h) -> auto& { return IN_HS(h).Q; });
}
double EQL_REACTORBASE2::Sigma149576744() {
    return lists::Sum(
        NCCONS, [&](const char* f) -> auto& { return IN_F(f).FM_NC(1); });
}
double EQL_REACTORBASE2::Sigma149856584() {
    return lists::Sum(
        CICONS, [&](const char* f) -> auto& { return IN_F(f).F_CI(1); });
}

// ---- sums over the solids substreams of the product ----

double EQL_REACTORBASE2::Sigma149553096() {
    return lists::Sum(
        NCSOLID, [&](int m) -> auto& { return OUT_P.HM_NC(m); });
}
double EQL_REACTORBASE2::Sigma149553928() { return Sigma149553096(); }
double EQL_REACTORBASE2::Sigma149553320() {
    return lists::Sum(
        CISOLID, [&](int m) -> auto& { return OUT_P.H_CI(m); });
}
double EQL_REACTORBASE2::Sigma149554152() { return Sigma149553320(); }
double EQL_REACTORBASE2::Sigma149868872() {
    return lists::Sum(
        NCSOLID, [&](int m) -> auto& { return OUT_P.FM_NC(m); });
}
double EQL_REACTORBASE2::Sigma149869736() { return Sigma149868872(); }
double EQL_REACTORBASE2::Sigma149870600() { return Sigma149868872(); }
double EQL_REACTORBASE2::Sigma149786832() {
    return lists::Sum(
        CISOLID, [&](int m) -> auto& { return MW_CI(m); });
}
double EQL_REACTORBASE2::Sigma149788792() { return Sigma149786832(); }
double EQL_REACTORBASE2::Sigma149790672() { return Sigma149786832(); }

// Solids enthalpy flows: NC mass flow times mass enthalpy in GJ (the 0.001 of MJ), CI molar flow
// times molar enthalpy.
double EQL_REACTORBASE2::Sigma149483472() {
    return lists::Sum(NCSOLID, [&](int m) { return FM_NCIN(m).v().Real() * HM_NCDELAY(m).v().Real() * 0.001; });
}
double EQL_REACTORBASE2::Sigma149483912() {
    return lists::Sum(CISOLID, [&](int m) { return F_CIIN(m).v().Real() * H_CIDELAY(m).v().Real(); });
}
double EQL_REACTORBASE2::Sigma149481832() {
    return lists::Sum(NCSOLID, [&](int m) { return OUT_P.FM_NC(m).v().Real() * OUT_P.HM_NC(m).v().Real() * 0.001; });
}
double EQL_REACTORBASE2::Sigma149484272() { return Sigma149481832(); }
double EQL_REACTORBASE2::Sigma149490112() { return Sigma149481832(); }
double EQL_REACTORBASE2::Sigma149495432() { return Sigma149481832(); }
double EQL_REACTORBASE2::Sigma149482432() {
    return lists::Sum(CISOLID, [&](int m) { return OUT_P.F_CI(m).v().Real() * OUT_P.H_CI(m).v().Real(); });
}
double EQL_REACTORBASE2::Sigma149484872() { return Sigma149482432(); }
double EQL_REACTORBASE2::Sigma149490712() { return Sigma149482432(); }
double EQL_REACTORBASE2::Sigma149496032() { return Sigma149482432(); }

// ---- sums over the feeds with solids and their substreams ----

double EQL_REACTORBASE2::Sigma149505192() {
    return lists::Sum(NCCONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return lists::Sum(feed.NCSUBSTREAMS, [&](int m) { return feed.FM_NC(m).v().Real() * feed.HM_NC(m).v().Real(); });
    });
}
// The same in GJ (the 0.001 of MJ).
double EQL_REACTORBASE2::Sigma149478792() {
    return lists::Sum(NCCONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return lists::Sum(feed.NCSUBSTREAMS, [&](int m) { return feed.FM_NC(m).v().Real() * feed.HM_NC(m).v().Real() * 0.001; });
    });
}
double EQL_REACTORBASE2::Sigma149487072() { return Sigma149478792(); }
double EQL_REACTORBASE2::Sigma149492392() { return Sigma149478792(); }
double EQL_REACTORBASE2::Sigma149480352() {
    return lists::Sum(CICONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return lists::Sum(feed.CISUBSTREAMS, [&](int m) { return feed.F_CI(m).v().Real() * feed.H_CI(m).v().Real(); });
    });
}
double EQL_REACTORBASE2::Sigma149488632() { return Sigma149480352(); }
double EQL_REACTORBASE2::Sigma149493952() { return Sigma149480352(); }
double EQL_REACTORBASE2::Sigma149796032() { return Sigma149480352(); }

// The CI mass flow of the product: over the CI substreams that both the reactor and its product have.
double EQL_REACTORBASE2::Sigma149785912() {
    EQL_SetValue both(CISOLID.Contents());
    both *= OUT_P.CISUBSTREAMS.Contents();
    return lists::Sum(Integers(both), [&](int m) { return OUT_P.F_CI(m).v().Real() * MW_CI(m).v().Real(); });
}
double EQL_REACTORBASE2::Sigma149787872() { return Sigma149785912(); }
double EQL_REACTORBASE2::Sigma149789752() { return Sigma149785912(); }

// ---- sums over the feeds with solids at a component, attribute element or size interval ----

namespace {
using Analysis = LatheArray<EQL_COMPONENTATTRIBUTE, 3> EQL_APPORT::*;

double Value(EQL_VarParamProp& member) { return member.v().Real(); }

// The NC mass flow of component i in a feed's first substream.
double NcComponentFlow(EQL_APPORT& feed, const char* i) { return Value(feed.FM_NC(1)) * Value(feed.ZM_NC(1, i)); }

// The dry NC mass flow of component i carrying attribute element j of an analysis, over the NC feeds.
double DryAnalysisFlow(EQL_REACTORBASE2& r, Analysis analysis, const char* i, const char* j) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        const double dry = 1 - Value(feed.PROXANAL(1, i, "MOISTURE")) * 0.01;
        return NcComponentFlow(feed, i) * Value((feed.*analysis)(1, i, j)) * dry;
    });
}

// The CI mass flow of component i carrying user-attribute element j, over the CI feeds.
double UserAttributeFlow(EQL_REACTORBASE2& r, Analysis attribute, const char* i, const char* j) {
    return lists::Sum(r.CICONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return Value(feed.F_CI(1)) * Value(feed.Z_CI(1, i)) * Value(r.MWS_CI(i)) * Value((feed.*attribute)(1, i, j));
    });
}
}  // namespace

double EQL_REACTORBASE2::Sigma149507032(EQL_StringSetIter& i) {
    return lists::Sum(NCCONS, [&](const char* f) { return NcComponentFlow(IN_F(f), i.String()); });
}
double EQL_REACTORBASE2::Sigma149508392(EQL_IntegerSetIter& k) {
    return lists::Sum(NCCONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return Value(feed.FM_NC(1)) * Value(feed.PSD_NC(1, k.Integer()));
    });
}
double EQL_REACTORBASE2::Sigma149509792(EQL_StringSetIter& i) {
    return lists::Sum(NCCONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return NcComponentFlow(feed, i.String()) * Value(feed.PROXANAL(1, i.String(), "MOISTURE"));
    });
}
double EQL_REACTORBASE2::Sigma149512192(EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return DryAnalysisFlow(*this, &EQL_APPORT::PROXANAL, i.String(), j.String());
}
// The moisture that makes the flow dry is the proximate analysis's in each of these.
double EQL_REACTORBASE2::Sigma149515312(EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return DryAnalysisFlow(*this, &EQL_APPORT::ULTANAL, i.String(), j.String());
}
double EQL_REACTORBASE2::Sigma149518432(EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return DryAnalysisFlow(*this, &EQL_APPORT::SULFANAL, i.String(), j.String());
}
// The general analysis is on the wet flow.
double EQL_REACTORBASE2::Sigma149521112(EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return lists::Sum(NCCONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return NcComponentFlow(feed, i.String()) * Value(feed.GENANAL(1, i.String(), j.String()));
    });
}
double EQL_REACTORBASE2::Sigma149580456(EQL_StringSetIter& i) {
    return lists::Sum(
        *SULFANALATTS, [&](const char* a) -> auto& { return SULFANAL_OUT(i.String(), a); });
}
double EQL_REACTORBASE2::Sigma149852488(EQL_StringSetIter& i) {
    return lists::Sum(
        *SULFANALATTS, [&](const char* a) -> auto& { return OUT_P.SULFANAL(1, i.String(), a); });
}
double EQL_REACTORBASE2::Sigma149797832(EQL_StringSetIter& i) {
    return lists::Sum(CICONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return Value(feed.F_CI(1)) * Value(feed.Z_CI(1, i.String()));
    });
}
double EQL_REACTORBASE2::Sigma149799592(EQL_IntegerSetIter& k) {
    return lists::Sum(CICONS, [&](const char* f) {
        EQL_APPORT& feed = IN_F(f);
        return Value(feed.F_CI(1)) * Value(MWIN_CI(f)) * Value(feed.PSD_CI(1, k.Integer()));
    });
}

#define EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(N, ATTRIBUTE) \
    double EQL_REACTORBASE2::Sigma##N(EQL_StringSetIter& i, EQL_StringSetIter& j) { \
        return UserAttributeFlow(*this, &EQL_APPORT::ATTRIBUTE, i.String(), j.String()); \
    }
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149801312, CAUSR1)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149803592, CAUSR2)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149805872, CAUSR3)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149808152, CAUSR4)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149810472, CAUSR5)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149812752, CAUSRA)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149815032, CAUSRB)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149817312, CAUSRC)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149819552, CAUSRD)
EQL_REACTORBASE2_USER_ATTRIBUTE_SUM(149821832, CAUSRE)
#undef EQL_REACTORBASE2_USER_ATTRIBUTE_SUM
