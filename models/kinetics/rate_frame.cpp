#include "models/kinetics/rate_frame.h"

namespace kestrel::kinetics {

Basis ChooseBasis(const char* option, const ZQValue& components, const char* water) {
    if (option == nullptr) return Basis::None;
    auto is = [option](const char* name) { return ZQValue::CompareCI(name, option) == 0; };
    if (is("Mole fraction")) return Basis::MoleFraction;
    if (is("Mass fraction")) return Basis::MassFraction;
    if (is("Molarity")) return Basis::Molarity;
    // Molality divides by the water of the mixture: without a water component it is no basis.
    if (is("Molality") && water != nullptr && In(water, components)) return Basis::Molality;
    if (is("Partial pressure")) return Basis::PartialPressure;
    if (is("Mass concentration")) return Basis::MassConcentration;
    return Basis::None;
}

int EnthalpyBasis(EQL_COMPONENTLISTNAME& components) {
    EQL_ComponentListOptionArray options(components);
    return IntegerOf(options("KBASE").v());
}

}  // namespace kestrel::kinetics
