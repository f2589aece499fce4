// The compressor curve's equations. Their blocks, the flow basis, the tip speed, the surge line, the
// curve calls and the fan laws, are still to come; the walk so far reads the number of curves within
// its range, as the curve calls will.
#include "models/pump/comprperfcurve.h"
#include "models/pump/parts/curve_tables.h"

void EQL_COMPRPERFCURVE::Equations(kestrel::expr::Walk&) { kestrel::pump::Curves(*this); }
