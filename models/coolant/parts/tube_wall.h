// What the cell forms of the plug-flow coolants share: the duty of one cell through the wall of the
// reactor's tubes, the outer surface of "NTUBE" tubes of diameter "DIAM" over the cell length "DX",
// with the heat-transfer coefficient "U"; "UCF6" turns the product into the duty's unit.
#pragma once

#include <utility>

#include "frame/expr/walk.h"

namespace kestrel::coolant {

// What the duty reads of its model.
struct TubeWall {
    EQL_VarParam& UCF6;
    EQL_VarParam& U;
    EQL_VarParam& NTUBE;
    EQL_VarParam& PI;
    EQL_VarParam& DIAM;
    EQL_VarParam& DX;

    // Any model with these members and the links "UCF6" and "PI".
    template <class M>
    static TubeWall Of(M& m) {
        return {.UCF6 = *m.UCF6, .U = m.U, .NTUBE = m.NTUBE, .PI = *m.PI, .DIAM = m.DIAM, .DX = m.DX};
    }
};

// The duty through the tube wall of one cell across the temperature difference `difference`
// (process side less coolant): UCF6 * U * (NTUBE * PI * (DIAM * DX * difference)).
template <class D>
auto WallDuty(const TubeWall& t, D&& difference) {
    using namespace kestrel::expr;
    return t.UCF6 * t.U * (t.NTUBE * t.PI * (t.DIAM * t.DX * std::forward<D>(difference)));
}

}  // namespace kestrel::coolant
