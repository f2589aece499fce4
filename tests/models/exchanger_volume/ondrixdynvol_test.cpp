// The exchanger dynamic volume's data model: what it registers, how its arrays follow their sets and
// what its sums give at hand-computed values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "models/exchanger_volume/ondrixdynvol.h"
#include "support/built_model.h"

namespace ondrixdynvol_test {

using kt::Names;
using kt::Settings;

// Registers the lists "NC1" and "CI1" before the run, because settings applied by the run may name
// them, as kState does through NCSOLIDS and CISOLIDS. Every call builds a new volume, so no state
// carries over between tests or table rows. The default has only components A and B, so a test
// that sets an element for C must pass its own component list.
std::unique_ptr<kt::Built> Volume(const Settings& values = {}, const Names& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", components);
    b->fs.SetComponents({"C1", "C2"}, "NC1");
    b->fs.SetComponents({"D1", "D2"}, "CI1");
    b->Run(values);
    return b;
}

// Looks the array up by its path under the volume's prefix. The cast is to a reference, so a name
// that resolves to something other than an array throws std::bad_cast and fails the test instead
// of yielding a count.
int Elements(kt::Built& b, const std::string& array) { return dynamic_cast<EQL_ArrayBase&>(b.fs.Resolve(b.prefix + array)).ElementCount(); }

TEST(ExchangerVolumeMembers, RegistersItsPropertiesAfterTheBasesWithEachHiddenSetBeforeItsArray) {
    EQL_ONDRIXDYNVOL volume(true);
    const auto& entries = volume.Properties();
    // The number of inherited entries is measured rather than written down, so the positions below
    // are relative to the volume's own first property and stay right when the generic model gains
    // or loses one.
    const std::size_t base = EQL_GENERICMODEL(true).Properties().size();
    // This must be an assertion that stops the test: the checks below index up to base + 271,
    // which would read past the end of a shorter list.
    ASSERT_EQ(entries.size(), base + 272);
    // Positions 143 and 144 are neighbours: the hidden set comes directly before the array it
    // indexes. Inserting a property ahead of them shifts these numbers as well as the total of
    // 272.
    EXPECT_EQ(entries[base + 143].name, "EQL_PSOL_SET1");
    EXPECT_EQ(entries[base + 144].name, "PSOL");
    EXPECT_EQ(entries[base + 271].name, "MCAUSRE");
    // Starts at base, so the inherited entries are not held to having no direction.
    for (std::size_t i = base; i < entries.size(); ++i) EXPECT_EQ(entries[i].direction, EQL_Direction_None) << entries[i].name;
}

// "V" is of the volume's own type; the other volumes keep the defaults of a plain volume.
TEST(ExchangerVolumeMembers, TheTotalVolumeStartsAtOneAndIsBoundedBelowByAMillionth) {
    EQL_ONDRIXDYNVOL m(true);
    EXPECT_EQ(m.V.v().Real(), 1.0);
    EXPECT_EQ(m.V.EQL_LOWERValue(), 1e-06);
    // Compared with a default volume's upper bound rather than a number: "V" differs from the
    // plain type in its starting value and lower bound, not here.
    EXPECT_EQ(m.V.EQL_UPPERValue(), EQL_VOLUME(true).EQL_UPPERValue());
    for (EQL_VOLUME* plain : {&m.VL, &m.VOL, &m.VSOLID}) {
        // A fresh default object supplies the expected values, so a change to the type's defaults
        // needs no change here.
        EQL_VOLUME reference(true);
        EXPECT_EQ(plain->v().Real(), reference.v().Real());
        EXPECT_EQ(plain->EQL_LOWERValue(), reference.EQL_LOWERValue());
    }
}

// The NC arrays follow "NCSOLID", the size-interval arrays the number of intervals.
TEST(ExchangerVolumeMembers, SolidsArraysFollowTheirSets) {
    // The second row uses different sizes, 1 substream and 10 intervals, so an array tied to the
    // wrong set shows up as a wrong count. The first row checks that an empty set and zero
    // intervals give arrays with no elements.
    const struct {
        const char* ncsolid;
        const char* intervals;
        int solids;
        int sizes;
    } cases[] = {{"{}", "0", 0, 0}, {"{1}", "10", 1, 10}};
    for (const auto& c : cases) {
        auto b = Volume({{"NCSOLID", c.ncsolid}, {"NINTERVALSNC", c.intervals}});
        // One element per NC substream: "{1}" gives 1, however many size intervals there are.
        for (const char* array : {"SIGMAFMHM_NC", "OUT_P_FM_NC", "OUT_P_HM_NC"}) EXPECT_EQ(Elements(*b, array), c.solids) << array;
        // One element per size interval: 10 intervals give 10, although there is only one
        // substream.
        for (const char* array : {"WM_NC", "OUT_P_PSD_NC", "SIGMAFMPSD_NC"}) EXPECT_EQ(Elements(*b, array), c.sizes) << array;
    }
}

// One state, every sum: components A, B, C; NC substreams 1, 2 (components C1, C2); CI substreams
// 1, 2 (components D1, D2); sites 1, 2 over segments S1, S2.
const Settings kState = {{"MC(A)", "1.5"},
                         {"MC(B)", "2.25"},
                         {"MC(C)", "4"},
                         {"MCP(A)", "0.5"},
                         {"MCP(B)", "1"},
                         {"MCP(C)", "2"},
                         {"NCSOLID", "{1,2}"},
                         {"CISOLID", "{1,2}"},
                         {"OUT_P_HM_NC(1)", "2"},
                         {"OUT_P_HM_NC(2)", "5"},
                         {"OUT_P_FM_NC(1)", "3"},
                         {"OUT_P_FM_NC(2)", "7"},
                         {"SIGMAFMHM_NC(1)", "0.25"},
                         {"SIGMAFMHM_NC(2)", "0.5"},
                         {"OUT_P_H_CI(1)", "-1.5"},
                         {"OUT_P_H_CI(2)", "4"},
                         {"OUT_P_F_CI(1)", "2"},
                         {"OUT_P_F_CI(2)", "0.5"},
                         {"SIGMAFH_CI(1)", "1.25"},
                         {"SIGMAFH_CI(2)", "2"},
                         {"MW_CI(1)", "10"},
                         {"MW_CI(2)", "30"},
                         {"SITES", "{1,2}"},
                         {"SEGMENTS", "{S1,S2}"},
                         {"SITEATTS", "{SZMOM,SSMOM}"},
                         {"SITESEGATTS", "{SSFLOW}"},
                         {"OUT_P_POLSITE(1,SZMOM)", "0.125"},
                         {"OUT_P_POLSITE(2,SZMOM)", "0.5"},
                         {"OUT_P_POLSITE(1,SSMOM)", "3"},
                         {"OUT_P_POLSITE(2,SSMOM)", "4"},
                         {"OUT_P_POLSITESEG(S1,1,SSFLOW)", "1"},
                         {"OUT_P_POLSITESEG(S1,2,SSFLOW)", "1"},
                         {"OUT_P_POLSITESEG(S2,1,SSFLOW)", "0.5"},
                         {"OUT_P_POLSITESEG(S2,2,SSFLOW)", "0.25"},
                         {"SULFANALCOMPS", "{C1}"},
                         {"SULFANALATTS", "{ORGANIC,PYRITIC,SULFATE}"},
                         {"OUT_P_SULFANAL(C1,ORGANIC)", "1"},
                         {"OUT_P_SULFANAL(C1,PYRITIC)", "2"},
                         {"OUT_P_SULFANAL(C1,SULFATE)", "4"},
                         {"NCSOLIDS", "NC1"},
                         {"CISOLIDS", "CI1"},
                         {"M_NC(C1)", "6"},
                         {"M_NC(C2)", "1.5"},
                         {"M_CI(D1)", "0.5"},
                         {"M_CI(D2)", "0.25"}};

TEST(ExchangerVolumeSums, EachSumAtHandComputedValues) {
    // Three components are needed because kState sets MC(C) and MCP(C).
    auto b = Volume(kState, {"A", "B", "C"});
    auto& m = b->As<EQL_ONDRIXDYNVOL>();
    EQL_StringSetIter s2(m.SEGMENTS);
    // The segment sum takes its segment from the iterator's position. On S2 it adds 0.25 and 0.5
    // to give 0.75; on S1 it would add 1 and 1 to give 2, so reading the wrong segment cannot
    // pass.
    s2.Next();  // on segment S2
    EQL_StringSetIter c1(*m.SULFANALCOMPS);
    // Runs over the NC substreams, yet is also handed to sums over the CI substreams; the expected
    // values do not depend on where it stands.
    EQL_IntegerSetIter any(m.NCSOLID);
    const double components = 1.5 + 2.25 + 4, trueComponents = 0.5 + 1 + 2;
    // The NC product carries a factor of 0.001 and the CI product none: (6 + 35) x 0.001 = 0.041
    // against -3 + 2 = -1. The two "In" values are plain sums, 0.75 and 3.25.
    const double ncOut = (2 * 3 + 5 * 7) * 0.001, ciOut = -1.5 * 2 + 4 * 0.5, ncIn = 0.25 + 0.5, ciIn = 1.25 + 2;
    // ncH and ciH add the enthalpies without weighting by flow, 7 and 2.5, so they cannot be
    // mistaken for ncOut and ciOut. Likewise ciMass weights each molar weight by its flow, 20 + 15
    // = 35, while ciWeights is the bare 40.
    const double ncH = 2 + 5, ciH = -1.5 + 4, ciMass = 10 * 2 + 30 * 0.5, ciWeights = 10 + 30, ncFlows = 3 + 7;
    // Each row holds a callable, not a result: the sum runs only in the loop below, with the
    // iterators where they stand at that moment. Moving one of them before the loop would
    // therefore change what its rows test. Several members share an expected value, so the name is
    // what identifies the failing one.
    const struct {
        const char* member;
        std::function<double()> value;
        double expected;
    } cases[] = {
        {"Sigma146226336", [&] { return m.Sigma146226336(); }, components},
        {"Sigma145496248", [&] { return m.Sigma145496248(); }, ncOut},
        {"Sigma145497728", [&] { return m.Sigma145497728(); }, ciIn},
        {"Sigma145497928", [&] { return m.Sigma145497928(); }, ciOut},
        {"Sigma145498288", [&] { return m.Sigma145498288(); }, ncIn},
        {"Sigma145498848", [&] { return m.Sigma145498848(); }, ncOut},
        {"Sigma145499848", [&] { return m.Sigma145499848(); }, ciIn},
        {"Sigma145500048", [&] { return m.Sigma145500048(); }, ciOut},
        {"Sigma145500408", [&] { return m.Sigma145500408(); }, ncIn},
        {"Sigma145500968", [&] { return m.Sigma145500968(); }, ncOut},
        {"Sigma145501808", [&] { return m.Sigma145501808(); }, ciIn},
        {"Sigma145502008", [&] { return m.Sigma145502008(); }, ciOut},
        {"Sigma145502368", [&] { return m.Sigma145502368(); }, ncIn},
        {"Sigma146239104", [&] { return m.Sigma146239104(); }, trueComponents},
        {"Sigma146239584", [&] { return m.Sigma146239584(); }, ciH},
        {"Sigma146239808", [&] { return m.Sigma146239808(); }, ncH},
        {"Sigma146240416", [&] { return m.Sigma146240416(); }, ciH},
        {"Sigma146240640", [&] { return m.Sigma146240640(); }, ncH},
        {"Sigma146240864", [&] { return m.Sigma146240864(); }, trueComponents},
        {"Sigma146241600", [&] { return m.Sigma146241600(); }, ciH},
        {"Sigma146241824", [&] { return m.Sigma146241824(); }, ncH},
        {"Sigma146242688", [&] { return m.Sigma146242688(); }, ciH},
        {"Sigma146242912", [&] { return m.Sigma146242912(); }, ncH},
        {"Sigma146244800", [&] { return m.Sigma146244800(); }, ciH},
        {"Sigma146245024", [&] { return m.Sigma146245024(); }, ncH},
        {"Sigma146246016", [&] { return m.Sigma146246016(); }, ciH},
        {"Sigma146246240", [&] { return m.Sigma146246240(); }, ncH},
        {"Sigma146248960", [&] { return m.Sigma146248960(); }, trueComponents},
        {"Sigma146249440", [&] { return m.Sigma146249440(); }, ciH},
        {"Sigma146249664", [&] { return m.Sigma146249664(); }, ncH},
        {"Sigma146250400", [&] { return m.Sigma146250400(); }, ciH},
        {"Sigma146250624", [&] { return m.Sigma146250624(); }, ncH},
        {"Sigma146250848", [&] { return m.Sigma146250848(); }, trueComponents},
        {"Sigma146251584", [&] { return m.Sigma146251584(); }, ciH},
        {"Sigma146251808", [&] { return m.Sigma146251808(); }, ncH},
        {"Sigma146252800", [&] { return m.Sigma146252800(); }, ciH},
        {"Sigma146253024", [&] { return m.Sigma146253024(); }, ncH},
        {"Sigma146256256", [&] { return m.Sigma146256256(); }, ciH},
        {"Sigma146256480", [&] { return m.Sigma146256480(); }, ncH},
        {"Sigma146257600", [&] { return m.Sigma146257600(); }, ciH},
        {"Sigma146257824", [&] { return m.Sigma146257824(); }, ncH},
        {"Sigma146518248", [&] { return m.Sigma146518248(); }, 0.125 + 0.5},
        {"Sigma146518568", [&] { return m.Sigma146518568(s2); }, 0.25 + 0.5},  // site 2, then site 1
        {"Sigma146518888", [&] { return m.Sigma146518888(); }, 3 + 4},
        {"Sigma146652056", [&] { return m.Sigma146652056(any); }, ciMass},
        {"Sigma146652736", [&] { return m.Sigma146652736(any); }, ciWeights},
        {"Sigma146653536", [&] { return m.Sigma146653536(any); }, ciMass},
        {"Sigma146654216", [&] { return m.Sigma146654216(any); }, ciWeights},
        {"Sigma146655016", [&] { return m.Sigma146655016(any); }, ciMass},
        {"Sigma146655696", [&] { return m.Sigma146655696(any); }, ciWeights},
        {"Sigma146530952", [&] { return m.Sigma146530952(c1); }, 1 + 2 + 4},
        {"Sigma146533928", [&] { return m.Sigma146533928(); }, 6 + 1.5},
        {"Sigma146536520", [&] { return m.Sigma146536520(any); }, ncFlows},
        {"Sigma146537384", [&] { return m.Sigma146537384(any); }, ncFlows},
        {"Sigma146538248", [&] { return m.Sigma146538248(any); }, ncFlows},
        {"Sigma146544168", [&] { return m.Sigma146544168(); }, 0.5 + 0.25},
    };
    // Compares within a few units in the last place, since a sum that scales each term by 0.001
    // may round differently from one that scales the total.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value(), c.expected) << c.member;
    // Inside a loop over the other substream, the element the loop stands on changes nothing.
    any.Next();
    // The iterator has moved from substream 1 to 2, and the result must still be 10 x 2 + 30 x 0.5
    // = 35. A sum that read only the iterator's element would give 20 before the move and 15 after
    // it.
    EXPECT_DOUBLE_EQ(m.Sigma146652056(any), ciMass);
}

TEST(ExchangerVolumeSums, EmptySolidsSetsSumToZero) {
    auto b = Volume();
    auto& m = b->As<EQL_ONDRIXDYNVOL>();
    // The sum receives an iterator that was never advanced and has no element to offer, so it must
    // get by without reading from it.
    EQL_IntegerSetIter none(m.CISOLID);
    // Exact equality is right here: with no terms added there is no rounding, and the 0.001 factor
    // leaves zero as it is.
    EXPECT_EQ(m.Sigma145496248(), 0.0);
    EXPECT_EQ(m.Sigma145498288(), 0.0);
    EXPECT_EQ(m.Sigma146536520(none), 0.0);
}

// An index that does not come from the summed set must name an element: a site-segment attribute
// set without "SSFLOW" is the error naming the array and the element, not a read past it.
TEST(ExchangerVolumeSums, AMissingAttributeIsAnErrorNamingTheArrayAndTheElement) {
    // The sites and the segment are filled so that the sum really reaches an element lookup; with
    // no sites it would have no terms and nothing to miss. Only the attribute is wrong: the array
    // has "OTHER" where the sum asks for "SSFLOW".
    auto b = Volume({{"SITES", "{1,2}"}, {"SEGMENTS", "{S1}"}, {"SITESEGATTS", "{OTHER}"}});
    auto& m = b->As<EQL_ONDRIXDYNVOL>();
    EQL_StringSetIter s1(m.SEGMENTS);
    // Caught by hand rather than with EXPECT_THROW because the message has to be examined too. An
    // exception of another type is not caught here and fails the test by itself.
    try {
        m.Sigma146518568(s1);
        ADD_FAILURE() << "a sum read an attribute the array does not have";
    } catch (const EQL_HostError& e) {
        const std::string what = e.what();
        // Searches for the two names only, so the rest of the message can be reworded without
        // breaking the test.
        EXPECT_NE(what.find("OUT_P_POLSITESEG"), std::string::npos) << what;
        EXPECT_NE(what.find("SSFLOW"), std::string::npos) << what;
    }
}

}  // namespace ondrixdynvol_test
