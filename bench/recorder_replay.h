// The replay of what a flowsheet's build handed to the host's recorder: the floor under a build.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"

namespace kb {

// Tokens the last build emitted, over every object of the flowsheet.
int Tokens(eqx::Flowsheet& fs);

// The calls both equation passes of a flowsheet's build made to the host's recorder, object by
// object, taken from the recordings; Run() makes the same calls on recorders of their own, without
// any model: the floor under a build.
//
// A procedure call is replayed as the recorder takes it from the binding: the count of its
// equations, then for each output an equation object (a plain one of the same name, which the
// recorder owns and deletes as it does the binding's), its expression and its terms as one run read
// from the binding, and the call itself, on the bindings the model's build made (the replay holds
// them while it lives). Its routine is not called: the build does not call it either.
class RecorderReplay {
public:
    explicit RecorderReplay(eqx::Flowsheet& fs);
    ~RecorderReplay();
    void Run();
    // Tokens the last Run recorded, over every object: a build's Tokens when the replay is whole.
    int Tokens() const;

private:
    struct Call {
        int kind;
        int a = 0;  // operator, group, index, equation
        int b = 0;  // group, depth
        double real = 0.0;
        EQL_VarParam* var = nullptr;
        const char* text = nullptr;
        EQL_ProcedureType* binding = nullptr;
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
