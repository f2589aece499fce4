#include "models/column/parts/column_tray_equations.h"

using namespace kestrel::expr;

namespace kestrel::column {

void PassRelations(Walk& w, const TrayPassMembers& m, const char* const (&names)[6]) {
    for (int p : Each(m.passes))
        w.Equation(names[0], m.volume(p) * m.efficiency, m.activeShare(p) * m.stageArea * m.level(p) + m.downcomerArea(p) * m.backup(p));
    w.Equation(names[1], m.liquidVolume,
               Sigma(
                   m.passes, [&](int q) -> auto& { return m.volume(q); }));
    for (int p : Each(m.passes))
        w.Equation(names[2], m.outflow(p),
                   m.weirConstant * m.weirLength(p) * Pow(Max((m.level(p) - m.weirHeight(p)) * m.crestFactor, 0), 1.5));
    w.Equation(names[3], m.totalOutflow,
               Sigma(
                   m.passes, [&](int q) -> auto& { return m.outflow(q); }));
    for (int p = 2; p <= m.count; ++p) w.Equation(names[4], m.level(p) * m.initialLevel(p - 1), m.level(p - 1) * m.initialLevel(p));
    for (int p : Each(m.passes))
        w.Equation(names[5], m.downcomerLoss(p), m.lossConstant * Sqr(m.activeShare(p) * m.totalOutflow / m.downcomerArea(p)));
}

}  // namespace kestrel::column
