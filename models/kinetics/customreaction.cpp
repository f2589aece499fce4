/*
 * Sets up and writes a reaction frame in which nothing reacts. The assignment pass fills the
 * reaction set and the fixed defaults. The equation pass then ties the concentrations to the one
 * chosen basis, holds each RATERXN at zero and passes those rates on to the component rates and
 * the duty.
 */
#include "models/kinetics/customreaction.h"

#include "frame/model/assignment_helpers.h"
#include "models/kinetics/parts/rate_frame.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;

namespace {
// The operands of the one basis of the frame: "Z"(c), "MWC"(c), "MW", "RHO", and molality per kg
// of water with the factor 1000.
class FrameBasisOperands {
public:
    explicit FrameBasisOperands(EQL_CUSTOMREACTION& m) : m_(m) {}
    auto& Conc(const char* c) const { return m_.CONC(c); }
    auto& Z(const char* c) const { return m_.Z(c); }
    auto& MWC(const char* c) const { return m_.MWC(c); }
    auto& MW() const { return m_.MW; }
    auto& RHO() const { return m_.RHO; }
    auto& P() const { return m_.P; }
    auto& PressureFactor() const { return *m_.UCF3; }
    auto MolalityNumerator(const char* c) const { return 1000.0 * m_.Z(c); }
    const char* Water() const { return (*m_.WATERID).String(); }

private:
    EQL_CUSTOMREACTION& m_;
};

// The concentration basis of every reaction ("CBASIS"), read once.
kinetics::Basis BasisOf(EQL_CUSTOMREACTION& m) {
    // A molality choice falls back to no basis when WATERID is not among the components.
    return kinetics::ChooseBasis(m.CBASIS.String(), m.ComponentList()->Contents(), (*m.WATERID).String());
}
}  // namespace

int EQL_CUSTOMREACTION::ExecuteAssignments0(int level, int source, int status) {
    // The base class runs first, one level down; its result replaces the status passed in.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::TemperatureRange(assign, *this, T, {.upper = 7, .lower = 8});
    // REACTIONS must be filled before the two FixAt calls, which run over it to reach COEF and QH.
    assign(REACTIONS, kestrel::Range(1, kestrel::CountWithin(NR, "the number of reactions")), 9);
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(*ComponentList(), REACTIONS, COEF), 0, {.fix = 10, .value = 11});
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, QH), 0, {.fix = 12, .value = 13});
    return status;
}

void EQL_CUSTOMREACTION::Equations(Walk& w) {
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    w.Group(1);
    const kinetics::Basis basis = BasisOf(*this);
    kinetics::ConcentrationEquations(w, basis, components, FrameBasisOperands(*this));
    // The frame has no kinetics of its own: every reaction rate is zero.
    w.Group(2);
    // An equation given one expression holds it at zero, so this reads RATERXN(r) = 0.
    for (int r : Each(REACTIONS)) w.Equation("EQL_Eqn7", RATERXN(r));
    w.Group(3);
    const auto totals = kinetics::RateTotals::Of(*this);
    // Each term is rate times coefficient, so a negative COEF consumes the component. With the
    // rates at zero each sum is zero too.
    kinetics::ComponentRates(w, totals, "EQL_Eqn8", [&](const char* c, int r) { return RATERXN(r) * COEF(c, r); });
    w.Group(4);
    kinetics::Duty(
        w, totals, "EQL_Eqn9", [&](int r) -> auto& { return RATERXN(r); });
}

KESTREL_GENERATED_DEFINITIONS(EQL_CUSTOMREACTION, EQL_GENERICMODEL, "Model CUSTOMREACTION\tV8.0")
KESTREL_EXPORT_TYPE(CUSTOMREACTION, EQL_CUSTOMREACTION)
KESTREL_HOLDERS(EQL_CUSTOMREACTION)
