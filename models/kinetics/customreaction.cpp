#include "models/kinetics/customreaction.h"

#include "models/kinetics/rate_frame.h"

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
}  // namespace

EQL_CUSTOMREACTION::EQL_CUSTOMREACTION(bool doConstruct)
    : EQL_GENERICMODEL(false), T(true), P(true), RHO(true), V(true), QTOT(true), NR(true), CBASIS(true), MW(true) {
    if (doConstruct) Construct();
}

void EQL_CUSTOMREACTION::Construct() {
    EQL_GENERICMODEL::Construct();
    kestrel::RegisterGlobal(T_MAX, this, "T_MAX");
    kestrel::RegisterGlobal(T_MIN, this, "T_MIN");
    kestrel::RegisterGlobal(UCF12, this, "UCF12");
    kestrel::RegisterGlobal(UCF3, this, "UCF3");
    kestrel::RegisterGlobal(UEC4, this, "UEC4");
    kestrel::RegisterGlobal(WATERID, this, "WATERID");
    const kestrel::Registrar add(this);
    add(T, "T");
    add(P, "P");
    add(Z, "Z");
    add(RHO, "RHO");
    add(MWC, "MWC");
    add(V, "V");
    add(RATE, "RATE", "Reaction rate");
    add(QTOT, "QTOT", "Duty from heats of reaction");
    add(NR, "NR", "Number of reactions");
    add(REACTIONS, "REACTIONS");
    add(CBASIS, "CBASIS", "Reaction concentration basis");
    add(COEF, "COEF", "Stoichiometric coefficient");
    add(QH, "QH", "Heat of reaction");
    add(CONC, "CONC");
    add(RATERXN, "RATERXN");
    add(MW, "MW");
}

void EQL_CUSTOMREACTION::SetDims() {
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    Z.SetDim(components);
    MWC.SetDim(components);
    RATE.SetDim(components);
    COEF.SetDim(components, REACTIONS);
    QH.SetDim(REACTIONS);
    CONC.SetDim(components);
    RATERXN.SetDim(REACTIONS);
    EQL_GENERICMODEL::SetDims();
}

int EQL_CUSTOMREACTION::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign.Global(T_MAX, 1);
    assign.Global(T_MIN, 2);
    assign.Global(UCF12, 3);
    assign.Global(UCF3, 4);
    assign.Global(UEC4, 5);
    assign.Global(WATERID, 6);
    assign(T.UPPER(), (*T_MAX).Real(), 7);
    assign(T.LOWER(), (*T_MIN).Real(), 8);
    assign(REACTIONS, EQL_IntSetValue(1, NR.Integer()), 9);
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(*this, COEF), 0, 10);
    kinetics::FixAt(assign, kinetics::PerReaction(*this, QH), 0, 12);
    return status;
}

void EQL_CUSTOMREACTION::Equations(Walk& w) {
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    w.Group(1);
    const kinetics::Basis basis = kinetics::ChooseBasis(CBASIS.String(), components.Contents(), (*WATERID).String());
    kinetics::ConcentrationEquations(w, basis, components, FrameBasisOperands(*this));
    // The frame has no kinetics of its own: every reaction rate is zero.
    w.Group(2);
    for (int r : Each(REACTIONS)) w.Equation("EQL_Eqn7", RATERXN(r));
    w.Group(3);
    kinetics::ComponentRates(w, *this, "EQL_Eqn8", [&](const char* c, int r) { return RATERXN(r) * COEF(c, r); });
    w.Group(4);
    kinetics::Duty(w, *this, "EQL_Eqn9", [&](int r) -> auto& { return RATERXN(r); });
}

KESTREL_GENERATED_DEFINITIONS(EQL_CUSTOMREACTION, EQL_GENERICMODEL, "Model CUSTOMREACTION\tV8.0")
KESTREL_EXPORT_TYPE(CUSTOMREACTION, EQL_CUSTOMREACTION)
KESTREL_HOLDERS(EQL_CUSTOMREACTION)
