// The pipes' links and calls for their tests: a point where every real operand of a pipe's
// equations has a value of its own, the ties of a property model as links (checked by
// kt::ExpectLinks), and the elements a procedure call reads, in argument order, by path.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/links.h"

namespace kt::pipe {

// Gives every real operand that the object's equations, conditions and calls reach a value of its
// own, 1.013, 1.026, ... in the order they are reached; integers and texts keep theirs.
inline void DistinctValues(Built& b) {
    const eqx::EquationSet set = b.Equations();
    std::set<EQL_VarParam*> seen;
    double next = 1.0;
    auto give = [&](EQL_VarParam* v) {
        if (v == nullptr || !seen.insert(v).second || v->v().ValueType() != ZQValue::VT_Real) return;
        next += 0.013;
        v->SetCurrentValue(next);
    };
    auto tokens = [&](const std::vector<eqx::Token>& ts) {
        for (const auto& t : ts)
            if (t.kind == eqx::Token::Var) give(t.var);
    };
    for (const auto& e : set.Equations()) {
        tokens(e.program.tokens);
        if (e.binding != nullptr)
            for (int i = 0; i < e.binding->InputElements() + e.binding->OutputElements(); ++i) give(e.binding->RecordedElement(i));
    }
    for (const auto& c : set.Conditionals()) tokens(c.condition.tokens);
}

// Equation `equation` (its `nth` of that name in force) is `first` less `second`: a property model's
// member less the pipe's, or one of the pipe's members less another; checked by kt::ExpectLinks.
using Link = kt::Link;

// The ties of one property model, numbered on from EQL_Eqn<first>: `pairs` is "MEMBER=PIPE ..." in
// their order, the model's member first ("T=T_IN Z(A)=Z_IN(A)"); a composition's tie is that of the
// first component.
inline std::vector<Link> ModelTies(const std::string& model, int first, const std::string& pairs) {
    std::vector<Link> links;
    std::istringstream in(pairs);
    for (std::string pair; in >> pair; ++first) {
        const auto eq = pair.find('=');
        links.push_back({"EQL_Eqn" + std::to_string(first), 0, model + "." + pair.substr(0, eq), pair.substr(eq + 1)});
    }
    return links;
}

// With polymer properties, the inlet and outlet models each phase set chooses tie their attributes
// to the pipe's, the segment flows over the segment both hold: three ties a model, the inlet's
// "EQL_Eqn<first>" on, the outlet's after them. `firsts` gives the first of each phase set, in the
// order Liquid-Only, Liquid-FreeWater, Vapor-Liquid, Vapor-Liquid-FreeWater, Vapor-Liquid-Liquid;
// `make` builds the pipe with the settings given, over the segments S1 and S2.
inline void ExpectPolymerAttributeTies(const std::function<std::unique_ptr<Built>(const Settings&)>& make, const std::vector<int>& firsts) {
    const struct {
        const char* phases;
        const char* in;
        const char* out;
    } models[] = {
        {"Liquid-Only", "PLIQI(1)", "PLIQO(1)"},
        {"Liquid-FreeWater", "PLIQWI(1)", "PLIQWO(1)"},
        {"Vapor-Liquid", "PFLASH2I(1)", "PFLASH2O(1)"},
        {"Vapor-Liquid-FreeWater", "PFLASH2WI(1)", "PFLASH2WO(1)"},
        {"Vapor-Liquid-Liquid", "PFLASH3I(1)", "PFLASH3O(1)"},
    };
    ASSERT_EQ(firsts.size(), std::size(models));
    for (size_t k = 0; k < firsts.size(); ++k) {
        SCOPED_TRACE(models[k].phases);
        auto b = make({{"VALIDPHASES", models[k].phases}, {"POLYMERPROP", "Yes"}});
        ExpectLinks(*b, ModelTies(models[k].in, firsts[k], "ZMOM=ZMOMC_IN SFLOW(S1)=SFLOWC_IN(S1) SMOM=SMOMC_IN"));
        ExpectLinks(*b, ModelTies(models[k].out, firsts[k] + 3, "ZMOM=ZMOMC_OUT SFLOW(S1)=SFLOWC_OUT(S1) SMOM=SMOMC_OUT"));
    }
}

// The paths, less the object's prefix, of the elements the first call making equation `output` (a
// call's first output, "EQL_Eqn145[1]") reads, in argument order.
inline std::vector<std::string> CallInputs(Built& b, const std::string& output) {
    EQL_ProcedureType* binding = kt::CallOf(b, output);
    if (binding == nullptr) ADD_FAILURE() << "no call makes " << output;
    return binding ? kt::BindingElements(*binding, b.prefix, binding->InputElements()) : std::vector<std::string>{};
}

// The inputs of an end's property call: its temperature and pressure, a composition over A and B,
// and (a polymer liquid's) the end's polymer attributes over the segments S1 and S2.
inline std::vector<std::string> AtEnd(const char* end, const std::string& x, bool attributes = false) {
    const std::string e = end;
    std::vector<std::string> in = {"T" + e, "P" + e, x + "(A)", x + "(B)"};
    if (attributes) in.insert(in.end(), {"ZMOMC" + e, "SFLOWC" + e + "(S1)", "SFLOWC" + e + "(S2)", "SMOMC" + e});
    return in;
}

}  // namespace kt::pipe
