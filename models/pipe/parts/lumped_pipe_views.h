// Views of the member runs that the lumped pipes (second and third version) share
// (lumped_pipe_members.h): the flowsheet-global links, the states from the time scale to the
// cumulative volumes, and the absolute velocities, viscosities and compositions. The blocks both
// pipes write alike read their members through them, by the members' own names.
#pragma once

#include "frame/model/members.h"
#include "models/pipe/parts/lumped_pipe_members.h"

namespace kestrel::pipe {

KESTREL_MEMBER_VIEW(LumpedPipeGlobals, KESTREL_LUMPED_PIPE_GLOBALS);
KESTREL_MEMBER_VIEW(LumpedPipeStates, KESTREL_LUMPED_PIPE_STATES);
KESTREL_MEMBER_VIEW(LumpedPipeCompositions, KESTREL_LUMPED_PIPE_COMPOSITIONS);

// A lumped pipe's shared members, and the few values it holds under its own rows: its component
// list, the two velocities (declared by each pipe with its own text), and the inlet molar flow,
// which one pipe holds as a variable of its own and the other reads from its feed port.
struct LumpedPipe {
    LumpedPipeGlobals g;
    LumpedPipeStates s;
    LumpedPipeCompositions x;
    EQL_COMPONENTLISTNAME& comps;
    EQL_VarParam& VEL;
    EQL_VarParam& VEL_IN;
    EQL_VarParam& inletFlow;

    template <class M>
    static LumpedPipe Of(M& m, EQL_VarParam& inletFlow) {
        return {.g = LumpedPipeGlobals::Of(m),
                .s = LumpedPipeStates::Of(m),
                .x = LumpedPipeCompositions::Of(m),
                .comps = *m.ComponentList(),
                .VEL = m.VEL,
                .VEL_IN = m.VEL_IN,
                .inletFlow = inletFlow};
    }
};

}  // namespace kestrel::pipe
