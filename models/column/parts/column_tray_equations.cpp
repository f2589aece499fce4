#include "models/column/parts/column_tray_equations.h"

#include <algorithm>

using namespace kestrel::expr;

namespace kestrel::column {

void PassRelations(Walk& w, const TrayPassMembers& m, const PassRelationNames& n) {
    for (int p : Each(m.passes))
        w.Equation(n.volume, m.volume(p) * m.efficiency, m.activeShare(p) * m.stageArea * m.level(p) + m.downcomerArea(p) * m.backup(p));
    w.Equation(n.totalVolume, m.liquidVolume, Sigma(m.passes, m.volume));
    for (int p : Each(m.passes))
        w.Equation(n.outflow, m.outflow(p),
                   m.weirConstant * m.weirLength(p) * Pow(Max((m.level(p) - m.weirHeight(p)) * m.crestFactor, 0), 1.5));
    w.Equation(n.totalOutflow, m.totalOutflow, Sigma(m.passes, m.outflow));
    for (int p = 2; p <= m.count; ++p) w.Equation(n.levelRatio, m.level(p) * m.initialLevel(p - 1), m.level(p - 1) * m.initialLevel(p));
    for (int p : Each(m.passes))
        w.Equation(n.downcomerLoss, m.downcomerLoss(p), m.lossConstant * Sqr(m.activeShare(p) * m.totalOutflow / m.downcomerArea(p)));
}

void PassLinks(Walk& w, const PassLinkMembers& m, std::span<const PassLinkNames> table) {
    const auto row = std::find_if(table.begin(), table.end(), [&](const PassLinkNames& r) { return r.passes == m.count; });
    if (row == table.end()) return;
    const PassLinkNames& n = *row;
    struct Pass {
        const char* backupName;
        EQL_VarParam& backup;
        const char* floodingName;
        EQL_VarParam& flooding;
    };
    const Pass each[4] = {{.backupName = n.backupA, .backup = m.backupA, .floodingName = n.floodingA, .flooding = m.floodingA},
                          {.backupName = n.backupB, .backup = m.backupB, .floodingName = n.floodingB, .flooding = m.floodingB},
                          {.backupName = n.backupC, .backup = m.backupC, .floodingName = n.floodingC, .flooding = m.floodingC},
                          {.backupName = n.backupD, .backup = m.backupD, .floodingName = n.floodingD, .flooding = m.floodingD}};
    auto fractions = [&] {
        for (int p : Each(m.passes)) w.Equation(n.fraction, m.fraction(p), Min(1.0, m.backup(p) / m.spacing));
    };
    for (int k = 1; k <= n.passes; ++k) w.Equation(each[k - 1].backupName, m.backup(k), Var(each[k - 1].backup));
    if (n.fraction != nullptr && n.fractionsFirst) fractions();
    for (int k = 1; k <= n.passes; ++k) w.Equation(each[k - 1].floodingName, m.flooding(k), Var(each[k - 1].flooding));
    LargestOfPasses(w, n.floodingMax, m.floodingFactor, m.flooding, n.passes);
    if (n.fraction != nullptr && !n.fractionsFirst) fractions();
    LargestOfPasses(w, n.fractionMax, m.backupFraction, m.fraction, n.passes);
}

}  // namespace kestrel::column
