// A flowsheet holding one forward-flow inlet mixer "B1" with N feeds and C components, built once
// and kept for the benchmarks that use it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "models/mixing/inletmixerfwd.h"

namespace kb {

struct MixerFlowsheet {
    MixerFlowsheet(int feeds, int components);
    eqx::Flowsheet fs;
    EQL_INLETMIXERFWD* mixer = nullptr;
    std::vector<std::string> feedNames;
    std::vector<std::string> componentNames;
    // Tokens the last build emitted, over every object of the flowsheet.
    int Tokens();
};

// The flowsheet of that size, made and built on first use (every value set, flows above EPS).
MixerFlowsheet& Mixer(int feeds, int components);

}  // namespace kb
