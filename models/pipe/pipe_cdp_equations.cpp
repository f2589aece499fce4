// The lumped pipe's equations, one block per stretch (filled in block by block).
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_cdp.h"

using namespace kestrel::expr;
using kestrel::pipe::PipeOptions;

void EQL_PIPE_CDP::Equations(Walk& w) {
    const PipeOptions o = PipeOptions::Of(*this);
    (void)w;
    (void)o;
}
