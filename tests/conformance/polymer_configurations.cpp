#include "conformance/configurations.h"
#include "support/ziegler_natta.h"

// The Ziegler-Natta global structure with its defaults, and with two monomers on one site and chain
// propagation on. The kinetics over it: propagation alone; every reaction off; every reaction on, and
// so with one hidden; every reaction on over two sites, two catalysts and two monomers; every
// reaction hidden.
KT_CONFIGURATIONS(polymer) {
    kt::Configuration defaults{"ZNGLOBAL", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration propagation{"ZNGLOBAL",
                                  "two monomers, one site, propagation on",
                                  {"A", "B"},
                                  {},
                                  {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}}};
    propagation.listOptions = {{"SITES", "1\""}};
    kt::Settings oneHidden = kt::EveryReaction("Yes");
    oneHidden.emplace_back("ZN1.REACTION(CHAT-H2)", "hide");
    return {defaults,
            propagation,
            kt::ZieglerNatta("one site, propagation on", {{"ZN1.REACTION(PROPAGATION)", "Yes"}}),
            kt::ZieglerNatta("one site, every reaction off", kt::EveryReaction("No")),
            kt::ZieglerNatta("one site, every reaction on", kt::EveryReaction("Yes")),
            kt::ZieglerNatta("one site, every reaction on, transfer to hydrogen hidden", oneHidden),
            kt::ZieglerNatta("two sites, two catalysts, two monomers, every reaction on", kt::EveryReaction("Yes"),
                             {.sites = 2, .twoCatalystsAndMonomers = true}),
            kt::ZieglerNatta("two sites, every reaction hidden", kt::EveryReaction("HIDE"), {.sites = 2})};
}
