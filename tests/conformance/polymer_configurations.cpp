#include "conformance/configurations.h"
#include "support/free_radical.h"
#include "support/plug_kinetics.h"
#include "support/pvc_holder.h"
#include "support/pvc_mechanism.h"
#include "support/settings.h"
#include "support/ziegler_natta.h"

// The Ziegler-Natta global structure with its defaults, and with two monomers on one site and chain
// propagation on. The kinetics over it: propagation alone; every reaction off; every reaction on, and
// so with one hidden; every reaction on over two sites, two catalysts and two monomers; every
// reaction hidden; every reaction on with every attribute, over two sites, catalysts and monomers with the
// chain-length distribution on, and over one site; the long-chain branches without terminal double
// bonds. The free-radical structures with their defaults, and with two monomers, propagation and its
// gel effect on (the second version with two numbered correlations). The free-radical mechanism over
// the first: one initiator and one monomer with propagation, termination and inhibition on; every
// reaction off; every reaction on, and so with one hidden; every reaction hidden; every reaction on
// over two monomers. The PVC mechanism: one initiator, monomer and polymer with one reaction of each
// type the example names; every species and reaction type; every reaction type hidden; two
// monomers with every reaction type and transfer to polymer. The free-radical holder over the first
// structure with no gel effect, and with a gel effect of every kind (hidden, either correlation, the
// user's). The plug-flow holder on the free-radical and on the Ziegler-Natta equations (two
// catalysts), and on each of its three procedures. The PVC holder with no gel effect, with one of
// every kind (hidden, either correlation, the free-volume factors of termination and of propagation
// and transfer to monomer), and with termination's free-volume factor alone.
KT_CONFIGURATIONS(polymer) {
    kt::Configuration defaults{"ZNGLOBAL", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration propagation{"ZNGLOBAL",
                                  "two monomers, one site, propagation on",
                                  {"A", "B"},
                                  {},
                                  {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}}};
    propagation.listOptions = {{"SITES", "1\""}};
    const kt::Settings monomers = {
        {"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(PROPAGATION)", "Yes"}};
    kt::Configuration freeRadical{"FRGLOBAL", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration freeRadicalOn{"FRGLOBAL", "two monomers, propagation and its gel effect on", {"A", "B"}, {}, monomers};
    kt::Configuration secondVersion{"FRGLOBAL2", "defaults", {"A", "B"}, {}, {}};
    kt::Configuration secondVersionOn{"FRGLOBAL2",
                                      "two monomers, propagation and its gel effect on, two correlations",
                                      {"A", "B"},
                                      {},
                                      kt::With(monomers, {{"NGEL", "2"}})};
    const char* const kEveryCatalystAttribute = "CDSFLOW\"CISFLOW\"CPSFLOW\"CVSFLOW\"";
    const char* const kEveryPolymerAttribute = "LSEFLOW\"LSSFLOW\"LSSMOM\"SATFLOW\"SLCB\"SSFLOW\"SSMOM\"STMOM\"SZMOM\"ASEFLOW\"DSSFLOW\"";
    kt::Settings everyOnWithDistribution = kt::EveryReaction("Yes");
    everyOnWithDistribution.emplace_back("DISTRIBUTION", "on");
    kt::Settings frOneHidden = kt::EveryFreeRadicalReaction("Yes");
    frOneHidden.emplace_back("FR1.REACTION(CHAT-AGENT)", "hide");
    const kt::Settings everyGelEffect = {{"FR1.REACTION(PROPAGATION)", "Yes"},           {"FR1.GELEFFECT(CHAT-MON)", "Hide"},
                                         {"FR1.GELEFFECT(PROPAGATION)", "Yes"},          {"FR1.GELCORR(PROPAGATION)", "Correlation 1"},
                                         {"FR1.GELEFFECT(TERMINATION)", "Yes"},          {"FR1.GELEFFECT(CHAT-AGENT)", "Yes"},
                                         {"FR1.GELCORR(CHAT-AGENT)", "User Correlation"}};
    const kt::Settings pvcGelEffects = {{"REACTION(PROPAGATION)", "Yes"},
                                        {"GELEFFECT(TERMINATION)", "Yes"},
                                        {"GELCORR(TERMINATION)", "User Correlation"},
                                        {"GELEFFECT(PROPAGATION)", "Yes"},
                                        {"GELCORR(PROPAGATION)", "User Correlation"},
                                        {"GELEFFECT(CHAT-MON)", "Yes"},
                                        {"GELCORR(CHAT-MON)", "User Correlation"},
                                        {"GELEFFECT(CHAT-AGENT)", "Hide"},
                                        {"GELEFFECT(INITIATION)", "Yes"},
                                        {"GELCORR(INITIATION)", "Correlation 1"},
                                        {"GELEFFECT(INIT-EFF)", "Yes"}};
    const kt::Settings pvcTermination = {
        {"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}};
    kt::Settings oneHidden = kt::EveryReaction("Yes");
    oneHidden.emplace_back("ZN1.REACTION(CHAT-H2)", "hide");
    const kt::Settings pvcExample = {{"IDSET", "{ID}"},   {"CISET", "{CI}"}, {"CPSET", "{CP}"},
                                     {"CTMSET", "{CTM}"}, {"TCSET", "{TC}"}, {"TDSET", "{TD}"}};
    const kt::Settings pvcEvery = kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets());
    kt::Settings pvcHidden;
    for (const auto& r : kt::FreeRadicalReactions()) pvcHidden.emplace_back("REACTION(" + r + ")", "hide");
    return {
        defaults,
        propagation,
        freeRadical,
        freeRadicalOn,
        secondVersion,
        secondVersionOn,
        kt::FreeRadical("one initiator and monomer, propagation, termination and inhibition on", {{"FR1.REACTION(INIT-DEC)", "Yes"},
                                                                                                  {"FR1.REACTION(PROPAGATION)", "Yes"},
                                                                                                  {"FR1.REACTION(TERM-COMB)", "Yes"},
                                                                                                  {"FR1.REACTION(INHIBITION)", "Yes"}}),
        kt::FreeRadical("every reaction off", kt::EveryFreeRadicalReaction("No")),
        kt::FreeRadical("every reaction on", kt::EveryFreeRadicalReaction("Yes")),
        kt::FreeRadical("every reaction on, transfer to agent hidden", frOneHidden),
        kt::FreeRadical("every reaction hidden", kt::EveryFreeRadicalReaction("HIDE")),
        kt::FreeRadical("two monomers, every reaction on", kt::EveryFreeRadicalReaction("Yes"), {.twoMonomers = true}),
        kt::FreeRadical("propagation on, no gel effect", {{"FR1.REACTION(PROPAGATION)", "Yes"}}, {.type = "FREERADICAL"}),
        kt::FreeRadical("a gel effect hidden, under either correlation and the user's", everyGelEffect, {.type = "FREERADICAL"}),
        kt::PlugKinetics("free-radical equations", {{"FR1.REACTION(PROPAGATION)", "Yes"}, {"FR1.REACTION(INIT-DEC)", "Yes"}}),
        kt::PlugKinetics("Ziegler-Natta equations, two catalysts", {{"ZN1.REACTION(PROPAGATION)", "Yes"}},
                         {.kinetics = "Zeigler Natta", .twoCatalysts = true}),
        kt::PlugKinetics("procedure without sites", {}, {.method = "Procedure"}),
        kt::PlugKinetics("procedure over sites and catalyst attributes", {},
                         {.method = "Procedure", .sites = "{1,2}", .catalystAttributes = "{CDSFLOW,CPSFLOW}"}),
        kt::PlugKinetics("procedure over sites", {}, {.method = "Procedure", .sites = "{1,2}"}),
        kt::PvcHolder("no gel effect", {}),
        kt::PvcHolder("a gel effect of every kind", {}, pvcGelEffects),
        kt::PvcHolder("termination's free-volume factor alone", {}, pvcTermination),
        kt::PvcMechanism("one initiator, monomer and polymer, one reaction of six types", pvcExample),
        kt::PvcMechanism("every species and reaction type", pvcEvery, {}, kt::PvcEverySpecies()),
        kt::PvcMechanism("every species and reaction type hidden", pvcEvery, pvcHidden, kt::PvcEverySpecies()),
        kt::PvcMechanism("two monomers, every reaction type", kt::With(pvcEvery, {{"MONSET", "{M, M2}"}, {"SEGMON(M2)", "SEG2"}}), {},
                         {"I", "C", "M", "M2", "A", "H", "S", "K", "P", "N"}),
        kt::ZieglerNatta("one site, propagation on", {{"ZN1.REACTION(PROPAGATION)", "Yes"}}),
        kt::ZieglerNatta("one site, every reaction off", kt::EveryReaction("No")),
        kt::ZieglerNatta("one site, every reaction on", kt::EveryReaction("Yes")),
        kt::ZieglerNatta("one site, every reaction on, transfer to hydrogen hidden", oneHidden),
        kt::ZieglerNatta("two sites, two catalysts, two monomers, every reaction on", kt::EveryReaction("Yes"),
                         {.sites = 2, .twoCatalystsAndMonomers = true}),
        kt::ZieglerNatta("two sites, every reaction hidden", kt::EveryReaction("HIDE"), {.sites = 2}),
        kt::ZieglerNatta("two sites, two catalysts, two monomers, every reaction on, every attribute, distribution on",
                         everyOnWithDistribution,
                         {.sites = 2,
                          .twoCatalystsAndMonomers = true,
                          .catalystAttributes = kEveryCatalystAttribute,
                          .polymerAttributes = kEveryPolymerAttribute}),
        kt::ZieglerNatta("one site, every reaction on, every attribute", kt::EveryReaction("Yes"),
                         {.catalystAttributes = kEveryCatalystAttribute, .polymerAttributes = kEveryPolymerAttribute}),
        kt::ZieglerNatta("one site, propagation on, long chain branches without terminal double bonds",
                         {{"ZN1.REACTION(PROPAGATION)", "Yes"}}, {.polymerAttributes = "LSEFLOW\"LSSFLOW\"SLCB\"SSFLOW\"SSMOM\"SZMOM\""})};
}
