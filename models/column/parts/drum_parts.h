// What the reflux drum and the decanter share beside the vessel's routines (vessel_calls.h): the
// wall's area.
#pragma once

#include "frame/expr/walk.h"
#include "frame/helpers/helpers.h"
#include "frame/model/constants.h"
#include "frame/model/protocol.h"
#include "models/common/heat_duty.h"
#include "models/common/vessel_calls.h"

namespace kestrel::column {

using namespace kestrel::expr;

// The names of the wall's area statements, one per head type.
struct WallAreaNames {
    const char* flat;
    const char* elliptical;
    const char* hemispherical;
};

// The wall's area: the shell pi D H and both heads (flat 2 pi D^2 / 4, 2:1 elliptical
// 0.69008649 pi D^2, hemispherical pi D^2), whatever the orientation. A head type ("H_TYPE",
// `heads`) that none of the names is for gives no area statement.
template <class M>
void WallArea(Walk& w, M& m, common::Heads heads, const WallAreaNames& n, EQL_VarParam& area) {
    auto shell = *m.PI * m.DIAM * m.HT;
    switch (heads) {
        case common::Heads::Flat: w.Equation(n.flat, area, shell + 0.5 * (*m.PI * m.DIAM * m.DIAM)); break;
        case common::Heads::Elliptical: w.Equation(n.elliptical, area, shell + kEllipticalHeadArea * (*m.PI * m.DIAM * m.DIAM)); break;
        case common::Heads::Hemispherical: w.Equation(n.hemispherical, area, shell + *m.PI * m.DIAM * m.DIAM); break;
        case common::Heads::Other: break;
    }
}

}  // namespace kestrel::column
