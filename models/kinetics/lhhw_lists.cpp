// The list helpers of the LHHW submodel (lhhw_lists.h): the terms, at the reaction r, the term n and
// the component c that the iterators stand on, then one line per member.
#include "models/kinetics/lhhw_lists.h"

#include <cmath>

#include "frame/model/list_walk.h"
#include "models/kinetics/lhhw.h"
#include "models/kinetics/parts/rate_lists.h"

namespace {

namespace lists = kestrel::lists;
using kestrel::kinetics::LiquidHeatOfReaction;
using kestrel::kinetics::VapourHeatOfReaction;

// The terms 1 to "NTERMS"(r) of reaction r.
kestrel::expr::IntegerRange TermsOfReaction(EQL_LHHW& m, int r) {
    // Zero terms make the range empty, so the sums over it have nothing to add.
    return kestrel::expr::Integers(EQL_IntSetValue(1, m.NTERMS(r).Integer()));
}

// Component c's concentration in reaction r, kept off zero by "RTOL", raised to `exponent`.
double PowerOfConcentration(EQL_LHHW& m, const char* c, int r, EQL_VarParamProp& exponent) {
    // RTOL is added before the power, as in the equations, so both give the same value.
    return std::pow(m.RTOL.Real() + m.CONC(c, r).Real(), exponent.Real());
}

// Total forward order of the reaction, which the assignment pass uses as the power of BAR_TO_N_M2
// in DRVSCALE.
double DrivingForceExponents(EQL_LHHW& m, EQL_IntegerSetIter& r) {
    return lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.DR_EXP1(c, r.Integer()); });
}

// The adsorption product with the conversion factor in place of each concentration: exponents 1
// and 2 give its cube.
double ScaledAdsorptionFactor(EQL_LHHW& m, EQL_IntegerSetIter& r, EQL_IntegerSetIter& n, int skip) {
    return lists::Product(
        *m.ComponentList(), [&](const char* c) { return std::pow((*m.BAR_TO_N_M2).Real(), m.AD_EXP(c, r.Integer(), n.Integer()).Real()); },
        skip);
}

// Reads KADTERMSCALE, so those scales must be assigned before this is called for ADSSCALE. The
// skip of -1 keeps all components in the product.
double ScaledAdsorption(EQL_LHHW& m, EQL_IntegerSetIter& r) {
    return lists::Sum(TermsOfReaction(m, r.Integer()),
                      [&](auto n) { return ScaledAdsorptionFactor(m, r, n.Iter(), -1) * m.KADTERMSCALE(r.Integer(), n).Real(); });
}

double AdsorptionConcentrations(EQL_LHHW& m, EQL_IntegerSetIter& r, EQL_IntegerSetIter& n, int skip) {
    return lists::Product(
        *m.ComponentList(), [&](const char* c) { return PowerOfConcentration(m, c, r.Integer(), m.AD_EXP(c, r.Integer(), n.Integer())); },
        skip);
}

// The bare sum of terms; the power, the lower bound of 1 and ADSSCALE are applied in the equation.
double Adsorption(EQL_LHHW& m, EQL_IntegerSetIter& r) {
    return lists::Sum(TermsOfReaction(m, r.Integer()),
                      [&](auto n) { return AdsorptionConcentrations(m, r, n.Iter(), -1) * m.KADTERM(r.Integer(), n).Real(); });
}

// Concentrations only: the constant KDRFOR2 and the scale are left to the driving-force equation.
double ReverseDrivingConcentrations(EQL_LHHW& m, EQL_IntegerSetIter& r, int skip) {
    return lists::Product(
        *m.ComponentList(), [&](const char* c) { return PowerOfConcentration(m, c, r.Integer(), m.DR_EXP2(c, r.Integer())); }, skip);
}

double ForwardDrivingConcentrations(EQL_LHHW& m, EQL_IntegerSetIter& r, int skip) {
    return lists::Product(
        *m.ComponentList(), [&](const char* c) { return PowerOfConcentration(m, c, r.Integer(), m.DR_EXP1(c, r.Integer())); }, skip);
}

double ComponentRate(EQL_LHHW& m, EQL_StringSetIter& c) {
    return lists::Sum(m.REACTIONS, [&](int j) { return m.RATEL(j).Real() * m.COEF(c.String(), j).Real(); });
}

// Uses QH and not QHR. When KBASE is 1, QH is only what QHR has beyond the heat from the property
// enthalpies; otherwise the two are equal.
double Duty(EQL_LHHW& m) {
    return lists::Sum(m.REACTIONS, [&](int j) { return m.RATEL(j).Real() * m.QH(j).Real(); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_LHHW
// Expands to one definition per row, so the term functions and the using declarations above must
// come first, and the owner macro must be set.
EQL_LHHW_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
