// The options of the distributed pipe, read once for its assignments and its equations.
#pragma once

#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_int.h"

namespace kestrel::pipe {

// The distributed pipe's reading adds the choice of the points' limited duty.
struct PipeIntOptions : PipeOptions {
    static PipeIntOptions Of(EQL_PIPE_INT& m) { return {PipeOptions::Of(m)}; }
    // The required duty of each point limited on temperature: every option but the thermal one, and
    // the thermal one with a heat flux and no ambient transfer.
    bool LimitedDuty() const {
        switch (heat) {
            case HeatOption::LinearProfile:
            case HeatOption::Adiabatic:
            case HeatOption::ConstantTemperature: return true;
            case HeatOption::Thermal: return flux == YesNo::Yes && ambient == YesNo::No;
            case HeatOption::Other: return false;
        }
        return false;
    }
};

// The number of points, at least 2: point 0, one element and the outlet point.
int Points(EQL_PIPE_INT& m);

}  // namespace kestrel::pipe
