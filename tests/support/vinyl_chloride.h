// A vinyl-chloride homopolymer at 55 °C that holds every equation of the PVC free-radical mechanism:
// initiator, monomer, inhibitor and polymer, with chain initiation "CI", propagation, transfer to
// monomer, both terminations and inhibition; concentrations in kmol/m3, rate constants per hour (the
// transfer constant of vinyl chloride about 1e-3 of the propagation one, termination mostly by
// disproportionation). The mechanism is built alone (its externals on stand-ins) or as the member
// "FRM" of its kinetics holder, whose properties its externals reach.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/library_fixture.h"

namespace kt {

// The names of the initiator, the monomer, the inhibitor, the polymer and the monomer's segment.
struct VinylChlorideSpecies {
    std::string initiator = "I", monomer = "M", inhibitor = "H", polymer = "P", segment = "SEGM";
};

// The gel-effect factors the point's rates carry: of the initiator efficiency ("INIT-EFF"), and those
// that multiply the rate constants of decomposition ("INITIATION"), propagation ("PROPAGATION"),
// transfer to monomer ("CHAT-MON") and both terminations ("TERMINATION").
struct VinylChlorideGel {
    double efficiency = 0.9, initiation = 1, propagation = 1, transfer = 1, termination = 1;
};

struct VinylChloridePoint {
    double I = 0.004, Mon = 12.5, H = 2e-6;
    double kd = 0.09, kci = 4e4, kp = 4.3e7, kctm = 5.8e4, ktc = 2.2e11, ktd = 2.6e12, kx = 7.6e7;
    double nrad = 2, eff = 0.6;
    VinylChlorideGel gel;
    bool inhibition = true;
    VinylChlorideSpecies names;
    double kt() const { return ktc + ktd; }
    double Ri() const { return nrad * eff * gel.efficiency * kd * I; }
    double kxH() const { return inhibition ? kx * H : 0.0; }
    // The positive root of kt mu^2 + kx [H] mu - Ri = 0.
    double mu0() const { return (std::sqrt(kxH() * kxH() + 4 * kt() * Ri()) - kxH()) / (2 * kt()); }
};

// Every value of the point, each from the balance it satisfies, on the mechanism at `mechanism`
// below the object ("" for the object itself, "FRM." for its holder's member): its own variables and,
// through its externals, what its holder or their stand-ins give it.
inline void PlaceVinylChloride(Built& b, const VinylChloridePoint& h, const std::string& mechanism = "") {
    const VinylChlorideSpecies& s = h.names;
    const auto of = [](const std::string& array, const std::string& key) { return array + "(" + key + ")"; };
    const auto scale = [&](const char* a) {
        return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.Full(mechanism + of("POLSCALES", a)))).Real();
    };
    const double mu0 = h.mu0(), ri = h.Ri(), rho = 13.0, M0 = h.Mon;
    const double conr = ri / (h.kci * M0), alpha = h.kctm * M0 + h.kxH();
    const double loss = alpha + h.kt() * mu0;
    const double started = ri + (h.kctm + h.kp) * M0 * mu0;  // the units that starts and propagation build in
    const double mu1 = started / loss, mu2 = (started + 2 * h.kp * mu1 * M0) / loss;
    const double sflow = started / scale("SFLOW");
    const double rI = -h.kd * h.I, rH = h.inhibition ? -h.kx * h.H * mu0 : 0.0;
    const double rM = -(ri + (h.kp + h.kctm) * M0 * mu0);
    const double rpoly = 62.5 * sflow * scale("SFLOW"), corr = rI * 290.0 + rH * 110.0;
    std::vector<std::pair<std::string, double>> v = {
        {of("X", s.initiator), h.I / rho},
        {of("X", s.monomer), M0 / rho},
        {of("X", s.inhibitor), h.H / rho},
        {of("X", s.polymer), 0.3 / rho},
        {"RHOL", rho},
        {of("CONC", s.initiator), h.I},
        {of("CONC", s.monomer), M0},
        {of("CONC", s.inhibitor), h.H},
        {of("CONC", s.polymer), 0.3},
        {of("MWS", s.initiator), 290.0},
        {of("MWS", s.monomer), 62.5},
        {of("MWS", s.inhibitor), 110.0},
        {of("MWS", s.polymer), 62.5},
        {of("EFF", s.initiator), h.eff},
        {"TK", 328.15},
        {"P", 9.0},
        {of("RATES", s.initiator), rI},
        {of("RATES", s.inhibitor), rH},
        {of("RATES", s.monomer), rM},
        {of("RATES", s.polymer), (rpoly - corr) / 62.5},
        {"RPOLY", rpoly},
        {"CORR", corr},
        {"CONR", conr},
        {of("ALPHA", s.monomer), alpha},
        {of("FEG", s.monomer), 1},
        {of("F", s.monomer), 1},
        {"SMU0", mu0},
        {of("MU0", s.monomer), mu0},
        {"SMU1", mu1},
        {of("FPL", s.monomer), 1},
        {of("MU1", s.monomer), mu1},
        {"MU2", mu2},
        {"RSEG(" + s.segment + ",SFLOW)", sflow},
        {"RSCALAR(ZMOM)", (ri + h.kctm * mu0 * M0 - 0.5 * h.ktc * mu0 * mu0) / scale("ZMOM")},
        {"RSCALAR(SMOM)", (ri + h.kctm * mu0 * M0 + h.kp * M0 * (mu0 + 2 * mu1) + h.ktc * mu1 * mu1) / scale("SMOM")},
        {"RSCALAR(TMOM)", (ri + h.kctm * mu0 * M0 + h.kp * M0 * ((mu0 + 3 * mu2) + 3 * mu1) + 3 * h.ktc * mu1 * mu2) / scale("TMOM")},
        {"TAU", (h.ktd * mu0 * mu0 + h.kctm * M0 * mu0 + h.kxH() * mu0) / (h.kp * M0 * mu0)},
        {"BETA", h.ktc * mu0 * mu0 / (h.kp * M0 * mu0)},
        {"GF(INIT-EFF)", h.gel.efficiency},
        {"GF(INITIATION)", h.gel.initiation},
        {"GF(PROPAGATION)", h.gel.propagation},
        {"GF(CHAT-MON)", h.gel.transfer},
        {"GF(TERMINATION)", h.gel.termination},
    };
    // The rate constants kd ... kx are the constants K, the gel effect included: their laws at no
    // activation energy give K = 3600 K0 times the gel factor of the reaction's class (chain
    // initiation and inhibition have none).
    const std::string mm = "," + s.monomer + "," + s.monomer + ")";
    const struct {
        std::string code, keys;
        double k, gel;
    } constants[] = {{"ID", "(ID," + s.initiator + ")", h.kd, h.gel.initiation},
                     {"CI", "(CI," + s.monomer + ")", h.kci, 1.0},
                     {"CP", "(CP" + mm, h.kp, h.gel.propagation},
                     {"CTM", "(CTM" + mm, h.kctm, h.gel.transfer},
                     {"TC", "(TC" + mm, h.ktc, h.gel.termination},
                     {"TD", "(TD" + mm, h.ktd, h.gel.termination},
                     {"CX", "(CX," + s.monomer + "," + s.inhibitor + ")", h.kx, 1.0}};
    for (const auto& c : constants) {
        if (!b.Exists(mechanism + "K_" + c.code + c.keys)) continue;
        v.insert(v.end(), {{"K_" + c.code + c.keys, c.k},
                           {"K0_" + c.code + c.keys, c.k / (3600.0 * c.gel)},
                           {"AE_" + c.code + c.keys, 0.0},
                           {"AV_" + c.code + c.keys, 0.0},
                           {"TR_" + c.code + c.keys, 300.0}});
    }
    for (const auto& [path, value] : v) b.Set(mechanism + path, Num(value));
}

}  // namespace kt
