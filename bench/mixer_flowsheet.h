// A flowsheet holding one forward-flow inlet mixer "B1" with N feeds and C components, built once
// and kept for the benchmarks that use it; and the replay of what its build handed to the host's
// recorder.
#pragma once

#include <deque>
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

// The calls both equation passes of a flowsheet's build made to the host's recorder, object by
// object, taken from the recordings; Run() makes the same calls on recorders of their own, without
// any model: the floor under a build.
class RecorderReplay {
public:
    explicit RecorderReplay(eqx::Flowsheet& fs);
    ~RecorderReplay();
    void Run();

private:
    struct Call {
        int kind;
        int a = 0;  // operator, group, index, equation
        int b = 0;  // group, depth
        double real = 0.0;
        EQL_VarParam* var = nullptr;
        const char* text = nullptr;
    };
    struct Object {
        std::unique_ptr<EQL_ModelTypeEx> recorder;
        std::vector<Call> counting;
        std::vector<Call> emission;
        int capacity = 0;
    };
    const char* Keep(const std::string& text);
    std::vector<Object> objects_;
    std::deque<std::string> texts_;
};

}  // namespace kb
