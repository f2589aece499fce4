// The list helpers of the LHHW submodel: the scales of the assignment pass ("DRVSCALE" from the sum
// of "DR_EXP1", "ADSSCALE" from the scaled adsorption sum) and the lists of its equations, at the
// reaction r, the term n and the component c that the iterators stand on.
#include <cmath>

#include "frame/model/list_walk.h"
#include "models/kinetics/lhhw.h"

namespace lists = kestrel::lists;

namespace {
// The terms 1 to "NTERMS"(r) of reaction r.
kestrel::expr::IntegerRange TermsOf(EQL_LHHW& m, int r) { return kestrel::expr::Integers(EQL_IntSetValue(1, m.NTERMS(r).Integer())); }

// Component c's concentration in reaction r, kept off zero by "RTOL", raised to `exponent`.
double PowerOfConcentration(EQL_LHHW& m, const char* c, int r, EQL_VarParamProp& exponent) {
    return std::pow(m.RTOL.Real() + m.CONC(c, r).Real(), exponent.Real());
}
}  // namespace

double EQL_LHHW::Sigma127492192(EQL_IntegerSetIter& r) {
    return lists::Sum(*ComponentList(), [&](const char* c) -> auto& { return DR_EXP1(c, r.Integer()); });
}

double EQL_LHHW::Prod127495512(EQL_IntegerSetIter& r, EQL_IntegerSetIter& n, int skip) {
    return lists::Product(
        *ComponentList(), [&](const char* c) { return std::pow((*BAR_TO_N_M2).Real(), AD_EXP(c, r.Integer(), n.Integer()).Real()); }, skip);
}

double EQL_LHHW::Sigma127495592(EQL_IntegerSetIter& r) {
    return lists::Sum(TermsOf(*this, r.Integer()),
                      [&](auto n) { return Prod127495512(r, n.Iter(), -1) * KADTERMSCALE(r.Integer(), n).Real(); });
}

double EQL_LHHW::Prod144600576(EQL_IntegerSetIter& r, EQL_IntegerSetIter& n, int skip) {
    return lists::Product(
        *ComponentList(), [&](const char* c) { return PowerOfConcentration(*this, c, r.Integer(), AD_EXP(c, r.Integer(), n.Integer())); }, skip);
}

double EQL_LHHW::Sigma144600296(EQL_IntegerSetIter& r) {
    return lists::Sum(TermsOf(*this, r.Integer()), [&](auto n) { return Prod144600576(r, n.Iter(), -1) * KADTERM(r.Integer(), n).Real(); });
}

double EQL_LHHW::Prod144602976(EQL_IntegerSetIter& r, int skip) {
    return lists::Product(*ComponentList(), [&](const char* c) { return PowerOfConcentration(*this, c, r.Integer(), DR_EXP2(c, r.Integer())); }, skip);
}

double EQL_LHHW::Prod144603976(EQL_IntegerSetIter& r, int skip) {
    return lists::Product(*ComponentList(), [&](const char* c) { return PowerOfConcentration(*this, c, r.Integer(), DR_EXP1(c, r.Integer())); }, skip);
}

double EQL_LHHW::Sigma145453568(EQL_StringSetIter& c) {
    return lists::Sum(REACTIONS, [&](int j) { return RATEL(j).Real() * COEF(c.String(), j).Real(); });
}

double EQL_LHHW::Sigma145454168(EQL_IntegerSetIter& r) {
    return lists::Sum(*ComponentList(), [&](const char* c) { return COEF(c, r.Integer()).Real() * HV(c).Real(); });
}

double EQL_LHHW::Sigma145454768(EQL_IntegerSetIter& r) {
    return lists::Sum(*ComponentList(), [&](const char* c) { return COEF(c, r.Integer()).Real() * HL(c).Real(); });
}

double EQL_LHHW::Sigma145455408() {
    return lists::Sum(REACTIONS, [&](int j) { return RATEL(j).Real() * QH(j).Real(); });
}
