#include "models/column/parts/column_tray_equations.h"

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

}  // namespace kestrel::column
