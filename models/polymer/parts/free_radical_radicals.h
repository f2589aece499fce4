// The radical blocks of the free-radical moment mechanisms (models/polymer/frmech_polymer_equations.cpp):
// the quasi-steady balance of the primary radicals, which start chains on the monomers as fast as
// initiator decomposition, transfer to agents and solvents and beta scission form them, and per active
// segment the frequency of the events that stop a live chain without termination. Each takes its
// equation names as named fields; the mechanism writes the group before each call.
#pragma once

#include <type_traits>

#include "models/polymer/parts/free_radical_rates.h"

namespace kestrel::polymer {

// The primary radicals the initiators form: NRAD per decomposition with the efficiency EFF times the
// gel factor `efficiency`, one for every initiator, or one chosen per decomposition constant
// (GelFactorAt).
template <class Scheme, class Efficiency>
auto RadicalsFormed(const FreeRadicalKinetics<Scheme>& f, Efficiency& efficiency) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        fr.IDSET, [&fr](auto...) { return Each(fr.INISET); },
        [&f, &fr, &efficiency](auto r, auto i) {
            return (fr.NRAD(i) * fr.EFF(i)) * ((GelFactorAt(efficiency, r, i) * f.k.K_ID(r, i)) * f.CONC(i));
        });
}

// The monomer concentrations of chain initiation as they are, or each plus an offset.
struct NoMonomerOffset {};

// The frequency of chain initiation by the primary radicals, over the codes and the monomers, each
// monomer concentration plus `offset` unless that is NoMonomerOffset.
template <class Scheme, class Offset = NoMonomerOffset>
auto InitiationFrequency(const FreeRadicalKinetics<Scheme>& f, Offset* offset = nullptr) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        fr.CISET, [&fr](auto...) { return Each(fr.MONSET); },
        [&f, offset](auto r, auto n) {
            if constexpr (std::is_same_v<Offset, NoMonomerOffset>)
                return f.k.K_CI(r, n) * f.CONC(n);
            else
                return f.k.K_CI(r, n) * (f.CONC(n) + *offset);
        });
}

// A reaction of the live radicals of every active segment with the co-reactants `reactants` (agents, solvents,
// inhibitors), ((k(r, n, x) * CONC(x)) * MU0(n)).
template <class Scheme, class K>
auto LiveOnReactants(const FreeRadicalKinetics<Scheme>& f, K& k, EQL_STRINGSET& codes, EQL_STRINGSET& reactants) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        codes, [&fr](auto...) { return Each(fr.MONSET); }, [&reactants](auto...) { return Each(reactants); },
        [&f, &k](auto r, auto n, auto x) { return (k(r, n, x) * f.CONC(x)) * f.MU0(n); });
}

// Beta scission of the live radicals of every active segment.
template <class Scheme>
auto Scission(const FreeRadicalKinetics<Scheme>& f) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        fr.BSSET, [&fr](auto...) { return Each(fr.MONSET); }, [&f](auto r, auto n) { return f.k.K_BS(r, n) * f.MU0(n); });
}

// The primary radicals CONR: chain initiation by them against the radicals formed, each initiator
// giving NRAD radicals per decomposition with the efficiency EFF times the gel factor `efficiency`
// (RadicalsFormed), the monomer concentrations of chain initiation each plus `offset` unless that is
// NoMonomerOffset.
template <class Scheme, class Efficiency, class Offset = NoMonomerOffset>
void PrimaryRadicalBalance(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, Efficiency& efficiency, const char* name,
                           Offset* offset = nullptr) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto agents = LiveOnReactants(f, f.k.K_CTA, fr.CTASET, fr.AGSET);
    const auto solvents = LiveOnReactants(f, f.k.K_CTS, fr.CTSSET, fr.SOLSET);
    w.Equation(name, 100000.0 * (f.CONR * InitiationFrequency(f, offset)),
               100000.0 * ((RadicalsFormed(f, efficiency) + agents) + (solvents + Scission(f))));
}

// Per active segment m the frequency ALPHA(m) of transfer to monomer, agent, solvent and polymer (on
// the dead polymer's first moment `lam1` by segment), inhibition and beta scission.
template <class Scheme>
void ChainStoppingFrequency(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, MonomerArray& alpha, MonomerArray& lam1,
                            const char* name) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto m : Each(fr.MONSET)) {
        const auto on = [&f, m](auto& k, EQL_STRINGSET& codes, EQL_STRINGSET& reactants, auto& amount) {
            return Sigma(
                codes, [&reactants](auto...) { return Each(reactants); },
                [&k, &amount, m](auto r, auto p) { return k(r, m, p) * amount(p); });
        };
        const auto monomer = on(f.k.K_CTM, fr.CTMSET, fr.MONSET, f.CONC);
        const auto agent = on(f.k.K_CTA, fr.CTASET, fr.AGSET, f.CONC);
        const auto inhibitor = on(f.k.K_CX, fr.CXSET, fr.INHSET, f.CONC);
        const auto scission = Sigma(
            fr.BSSET, [&f, m ](auto r) -> auto& { return f.k.K_BS(r, m); });
        const auto solvent = on(f.k.K_CTS, fr.CTSSET, fr.SOLSET, f.CONC);
        const auto polymer = on(f.k.K_CTP, fr.CTPSET, fr.MONSET, lam1);
        w.Equation(name, 0.001 * alpha(m), 0.001 * ((monomer + agent) + ((inhibitor + scission) + (solvent + polymer))));
    }
}

}  // namespace kestrel::polymer
