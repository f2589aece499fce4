/*
 * Puts together a built mixer flowsheet with a consistent operating point, and caches one per
 * size, so that benchmarks asking for the same size share one object and whatever state they leave
 * in it.
 */
#include "mixer_flowsheet.h"

#include <map>
#include <utility>

#include "recorder_replay.h"

extern "C" EQL_Type* INLETMIXERFWDFactory();

namespace kb {

MixerFlowsheet::MixerFlowsheet(int feeds, int components) {
    for (int c = 1; c <= components; ++c) componentNames.push_back("C" + std::to_string(c));
    fs.SetComponents(componentNames);
    fs.RegisterFactory("INLETMIXERFWD", &INLETMIXERFWDFactory);
    mixer = &dynamic_cast<EQL_INLETMIXERFWD&>(fs.Create("INLETMIXERFWD", "B1"));
    for (int i = 1; i <= feeds; ++i) {
        feedNames.push_back("S" + std::to_string(i));
        fs.Connect("B1.IN_F", feedNames.back());
    }
    fs.Build();
    // A point with every flow above EPS, so that the flow-weighted balances are in force.
    double fin = 0.0, hin = 0.0;
    for (int i = 0; i < feeds; ++i) {
        auto& feed = mixer->IN_F(feedNames[i].c_str());
        feed.F.SetCurrentValue(1.0 + i);
        feed.H.SetCurrentValue(-100.0 - i);
        feed.P.SetCurrentValue(2.0 + 0.01 * i);
        feed.T.SetCurrentValue(300.0 + i);
        for (int c = 0; c < components; ++c) feed.Z(componentNames[c].c_str()).SetCurrentValue(1.0 / components);
        fin += 1.0 + i;
        // Sums flow times enthalpy, which the division by fin below turns into the mean: two feeds
        // give -100 - 202 = -302 over 3, about -100.67. At least one feed is needed.
        hin += (1.0 + i) * (-100.0 - i);
    }
    mixer->FIN.SetCurrentValue(fin);
    mixer->HIN.SetCurrentValue(hin / fin);
    // The lowest feed pressure, that of the first feed.
    mixer->PIN.SetCurrentValue(2.0);
    for (int c = 0; c < components; ++c) mixer->ZIN(componentNames[c].c_str()).SetCurrentValue(1.0 / components);
}

// Without the qualifier the member's own name would hide the free function.
int MixerFlowsheet::Tokens() { return kb::Tokens(fs); }

MixerFlowsheet& Mixer(int feeds, int components) {
    static std::map<std::pair<int, int>, std::unique_ptr<MixerFlowsheet>> made;
    // A new size gets a null slot, filled below; map entries never move, so returned references
    // stay valid.
    auto& slot = made[{feeds, components}];
    if (!slot) slot = std::make_unique<MixerFlowsheet>(feeds, components);
    return *slot;
}

}  // namespace kb
