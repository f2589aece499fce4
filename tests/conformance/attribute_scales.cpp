// Each polymer attribute's scale its own units (attribute_scales.h).
#include "conformance/attribute_scales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"

namespace kt {
namespace {

// The keys of an element's key text, "(SEG,1,SFLOW)".
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> out;
    if (text.size() < 2) return out;
    std::string key;
    for (char ch : text.substr(1, text.size() - 2)) {
        if (ch == ',') {
            out.push_back(key);
            key.clear();
        } else {
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    out.push_back(key);
    return out;
}

// The residuals that can be evaluated, by equation; NAN where one cannot.
std::vector<double> EachResidual(const eqx::EquationSet& set) {
    std::vector<double> out;
    for (size_t i = 0; i < set.Equations().size(); ++i) {
        double r = std::nan("");
        if (!set.Equations()[i].IsProcedure()) {
            try {
                r = eqx::Residual(set, static_cast<int>(i));
            } catch (const std::exception&) {
                // not at this point: no verdict
            }
        }
        out.push_back(r);
    }
    return out;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1e-12, std::fabs(a), std::fabs(b)}); }

// Equations the models write over the scaled quantities of two attributes, as their statements give
// them: a ratio of two scaled quantities, in the units the default scales (equal) make it.
const std::set<std::pair<std::string, std::string>> kOverTwoScaledAttributes = {
    {"PVC", "EQL_Eqn286"},  // FLCB, the "LCB" holdup over the segments' "SFLOW" holdups per 1000
};

// The registered name of an object's type: "PVC" for "Model PVC\tV8.0".
std::string TypeOf(const EQL_ModelType& m) {
    std::string id = m.EQL_DefaultDESCRIPTION();
    if (id.rfind("Model ", 0) == 0) id.erase(0, 6);
    return id.substr(0, id.find('\t'));
}

// The scales of the object's attributes, when it keeps them.
EQL_ArrayBase* ScalesOf(EQL_ModelType& m) {
    for (const auto& e : m.Properties())
        if (e.kind == EQL_PropertyEntry::Member && std::string(e.name) == "POLSCALES")
            return eqx::AsBase<EQL_ArrayBase>(e.object, EQL_Containable::kArrayBase);
    return nullptr;
}

// Checks every equation of `m` against each of its attributes in other units; the equations
// checked.
int ExpectUnitsOfEachAttribute(EQL_ModelType& m, EQL_ArrayBase& scales) {
    const eqx::EquationSet set(m);
    // Every real operand a value of its own.
    std::vector<EQL_VarParam*> operands;
    std::set<EQL_VarParam*> seen;
    for (const auto& e : set.Equations())
        for (const auto& t : e.program.tokens)
            if (t.kind == eqx::Token::Var && t.var->v().ValueType() == ZQValue::VT_Real && seen.insert(t.var).second)
                operands.push_back(t.var);
    for (size_t k = 0; k < operands.size(); ++k) operands[k]->SetCurrentValue(0.5 + 1.5 * static_cast<double>((k * 37) % 101) / 101.0);
    const std::vector<double> before = EachResidual(set);
    int checked = 0;
    for (int s = 0; s < scales.ElementCount(); ++s) {
        auto* scale = dynamic_cast<EQL_VarParam*>(scales.ElementAt(s));
        const std::string attribute = KeysOf(scales.ElementKeyText(s)).front();
        if (seen.count(scale) == 0) continue;  // no equation reads it
        std::map<EQL_VarParam*, double> kept;
        kept[scale] = scale->v().Real();
        scale->SetCurrentValue(2 * kept[scale]);
        for (EQL_VarParam* v : operands) {
            const auto keys = KeysOf(v->KeyText());
            if (v == scale || keys.empty() || keys.back() != attribute) continue;
            kept[v] = v->v().Real();
            v->SetCurrentValue(kept[v] / 2);
        }
        const std::vector<double> after = EachResidual(set);
        for (size_t i = 0; i < before.size(); ++i) {
            if (std::isnan(before[i]) || std::isnan(after[i])) continue;
            if (kOverTwoScaledAttributes.count({TypeOf(m), set.Equations()[i].name})) continue;
            ++checked;
            EXPECT_TRUE(Near(after[i], before[i]) || Near(after[i], before[i] / 2))
                << set.Where(set.Equations()[i]) << " with " << attribute << " in other units: " << before[i] << " against " << after[i];
        }
        for (const auto& [v, value] : kept) v->SetCurrentValue(value);
    }
    return checked;
}

}  // namespace

int ExpectEachAttributeInOtherUnits(EQL_ModelType& m) {
    EQL_ArrayBase* scales = ScalesOf(m);
    return scales == nullptr ? 0 : ExpectUnitsOfEachAttribute(m, *scales);
}

}  // namespace kt
