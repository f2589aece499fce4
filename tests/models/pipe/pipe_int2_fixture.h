// The second distributed pipe built alone for the equation tests: every external a stand-in, no staged
// start, the local flow as the reverse-flow basis; and what the tests read of its equations.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2.h"
#include "support/built_model.h"

namespace kt::pipe_int2 {

inline Settings With(Settings values, const Settings& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

inline const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

// The pipe over `components` with `npts` intervals; `polymers` and `segments` (when given) are the
// default component list's; then `values`.
inline std::unique_ptr<Built> Pipe(const Settings& values, int npts = 4, const Names& components = {"A", "B", "C"},
                                   const Names& polymers = {}, const Names& segments = {}) {
    auto b = std::make_unique<Built>("PIPE_INT2", components, std::vector<inspect::ExternalChoice>{}, Built::StandIns::Every);
    if (!polymers.empty()) b->fs.SetComponentListOption("Default", "POLYMER", ZQValue::StringSetOf(polymers));
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    b->Given({{"NPTS", std::to_string(npts)}}).Run(With({{"INITIALIZE", "No"}, {"FLOWREVBASIS", "Local-Flow"}}, values));
    return b;
}

// The equation positions of each group (less the base): a THEN and its ELSE share one.
inline std::map<int, int> PerGroup(Built& b) {
    const int base = b.As<EQL_PIPE_INT2>().m_groupBase;
    std::map<int, std::set<int>> indices;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations()) indices[e.group - base].insert(e.index);
    std::map<int, int> out;
    for (const auto& [group, at] : indices) out[group] = static_cast<int>(at.size());
    return out;
}

// The residual of the nth equation of that name, whichever branch holds it.
inline double Residual(Built& b, const std::string& name, int nth = 0) {
    const eqx::EquationSet set = b.Equations();
    int seen = 0;
    for (size_t e = 0; e < set.Equations().size(); ++e)
        if (set.Equations()[e].name == name && seen++ == nth) return eqx::Residual(set, static_cast<int>(e));
    throw EQL_HostError("no equation " + name);
}

}  // namespace kt::pipe_int2
