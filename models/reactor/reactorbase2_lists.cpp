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
