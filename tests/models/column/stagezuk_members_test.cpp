// The petroleum-column stage's members: how many of each kind; some descriptions byte for byte;
// identity, copying, and the sizing of its arrays over their sets. What it registers, in order, is in
// tests/models/members/STAGEZUK.txt (registered_members_test.cpp).
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "models/column/stagezuk.h"

namespace stagezuk_members_test {

// The stage's own registrations, after those of its base.
std::vector<EQL_PropertyEntry> OwnEntries(const EQL_STAGEZUK& stage) {
    // The base registers first, so its count, taken from a base object that was also constructed
    // with true, is the offset of the stage's first own entry. The stage must have registered its
    // members already, because a list shorter than this offset would make the range below invalid.
    const std::size_t host = EQL_GENERICMODEL(true).Properties().size();
    // Bound once so that both iterators of the returned range come from the same container. The
    // result is a copy and does not depend on the stage's lifetime.
    const auto& all = stage.Properties();
    return {all.begin() + static_cast<std::ptrdiff_t>(host), all.end()};
}

// The three counts add up to 30 + 1 + 305 = 336, the total that the deferred construction test
// expects. Adding or removing a member changes both tests.
TEST(StagezukMembers, KindsOfRegistration) {
    EQL_STAGEZUK stage(true);
    std::map<EQL_PropertyEntry::Kind, int> kinds;
    int described = 0;
    for (const auto& e : OwnEntries(stage)) {
        // A kind seen for the first time starts at zero. An unexpected kind would add a key and
        // make the whole map differ.
        ++kinds[e.kind];
        described += e.description.empty() ? 0 : 1;
    }
    // 30 links to flowsheet globals, the one external "REVERSEFLOW", every other member its own.
    EXPECT_EQ(kinds, (std::map<EQL_PropertyEntry::Kind, int>{
                         {EQL_PropertyEntry::Global, 30}, {EQL_PropertyEntry::External, 1}, {EQL_PropertyEntry::Member, 305}}));
    // Indexes count from zero, so this is the thirty-first own entry. The check fixes its place in
    // the order as well as its presence.
    EXPECT_EQ(OwnEntries(stage)[30].name, "REVERSEFLOW");
    EXPECT_EQ(OwnEntries(stage)[30].kind, EQL_PropertyEntry::External);
    // Counts entries with a non-empty description; the other 143 of the 336 have an empty one.
    EXPECT_EQ(described, 193);
}

TEST(StagezukMembers, DescriptionsAreRegisteredByteForByte) {
    EQL_STAGEZUK stage(true);
    std::map<std::string, std::string> description;
    for (const auto& e : OwnEntries(stage)) description[e.name] = e.description;
    // Spacing and capitals count, including the space that ends the text for Q. EPS is listed to
    // show that a member may be registered with an empty description.
    const std::pair<const char*, const char*> spots[] = {
        {"Q", "Actual duty "},
        {"HL_EQ", "Equilibrium liquid Molar enthalpy"},
        {"MWL2_EQ", "Equilibrium Liquid 2 molecular weight"},
        {"UENV", "Heat trans. coeff. for heat transfer to environment"},
        {"T_STAGE", "Temperature"},
        {"HT", "Height of vessel"},
        {"F_MAX", "Flow rate upper limit (kmol/hr)"},
        {"TAMB", "Ambient Temperature"},
        {"FLOOD_CALC", "Perform flooding calculations for simple trays"},
        {"EPS", ""},
    };
    // Using at makes a name that was not registered throw. The index operator would insert an
    // empty text, and EPS would then pass even if it were missing.
    for (const auto& [name, text] : spots) EXPECT_EQ(description.at(name), text) << name;
}

// With false the list is no longer than that of a base built the same way. Construct then has to
// add the base entries as well as the stage's own, since OwnEntries skips the full base count.
TEST(StagezukMembers, ConstructingWithFalseRegistersNothingUntilConstruct) {
    EQL_STAGEZUK later(false);
    EXPECT_EQ(later.Properties().size(), EQL_GENERICMODEL(false).Properties().size());
    later.Construct();
    EXPECT_EQ(OwnEntries(later).size(), 336u);
}

// The values differ from one another, so a field copied into the wrong place would show. NSTAGE
// checks that a member's current value is carried over along with the plain integers.
TEST(StagezukMembers, AssignmentCopiesTheBookkeepingIntegers) {
    EQL_STAGEZUK source(true), copy(true);
    source.m_groupBase = 17;
    source.m_localEqnCount = 5;
    source.m_localNzCount = 42;
    source.NSTAGE.SetCurrentValue(7);
    // Assignment must return the target itself, not a copy, which comparing addresses proves.
    EXPECT_EQ(&(copy = source), &copy);
    EXPECT_EQ(copy.m_groupBase, 17);
    EXPECT_EQ(copy.m_localEqnCount, 5);
    EXPECT_EQ(copy.m_localNzCount, 42);
    EXPECT_EQ(copy.NSTAGE.Integer(), 7);
}

// The stage is built with false, so its identity must not depend on registration. The id includes
// a tab and the version, and a text lacking either part is not the stage's own.
TEST(StagezukMembers, IdentityIgnoresCaseAndDefersOtherIdsToTheBase) {
    EQL_STAGEZUK stage(false);
    EQL_GENERICMODEL base(false);
    EXPECT_STREQ(EQL_STAGEZUK::EQL_ContainerId(), "Model STAGEZUK\tV8.0");
    EXPECT_STREQ(stage.EQL_DefaultDESCRIPTION(), EQL_STAGEZUK::EQL_ContainerId());
    for (const char* id : {"Model STAGEZUK\tV8.0", "model stagezuk\tv8.0"}) EXPECT_TRUE(stage.ContainerDerivesFrom(id)) << id;
    // The expected answer is whatever the base gives, so this holds whether the base accepts or
    // refuses an id.
    for (const char* id : {"Model STAGEZUK", "Model STAGE\tV8.0", ""})
        EXPECT_EQ(stage.ContainerDerivesFrom(id), base.ContainerDerivesFrom(id)) << id;
    // Both calls must return 0 for a null pointer and zero arguments, even before Construct.
    EXPECT_EQ(stage.Residuals(nullptr, 0, 0), 0);
    EXPECT_EQ(stage.Jacobian(nullptr, 0, 0), 0);
}

// Sets are filled first, then SetDims sizes the arrays, and only then are elements read. An index
// inside the sets must not throw, and one outside them must raise EQL_HostError.
TEST(StagezukMembers, SetDimsSizesEachArrayOverItsSets) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* made = kestrel::Create<EQL_STAGEZUK>();
    ASSERT_NE(made, nullptr);
    made->AddRef();
    // The cast to a reference throws if the adopted object is of another type, so the test stops
    // there.
    auto& stage = dynamic_cast<EQL_STAGEZUK&>(fs.Adopt(made, "S1"));
    fs.Connect("S1.LIQDRAW", "D1");
    // In these set texts a quote ends each element and a colon joins the ends of a range, so this
    // is 1 to 2 and index 3 must fail below.
    fs.SetValue("S1.HYPASS", "1\":2\"");
    fs.SetValue("S1.ONS", "F1\"F2\"");
    fs.SetValue("S1.COMPJOLVA", "B\"");
    fs.SetValue("S1.EQL_INTV_SET1", "1\":4\"");
    fs.SetValue("S1.EQL_TRAY_FLOOD_SET1", "1\"");
    fs.SetValue("S1.EQL_PFLASH2WON_SET1", "1\"");
    // Has to follow the connection and the set values, because the array sizes are taken from
    // them.
    fs.SetDims();
    EXPECT_NO_THROW(stage.HT_WEIRM(2));
    EXPECT_THROW(stage.FLOOD_FACM(3), EQL_HostError);
    EXPECT_NO_THROW(stage.X_ON("A", "F2"));
    EXPECT_THROW(stage.X_ON("F2", "A"), EQL_HostError);  // (component, feed), not the other way
    EXPECT_THROW(stage.X_AB("A", "F1"), EQL_HostError);  // nothing connected above the stage
    EXPECT_NO_THROW(stage.Y_HYT("B"));
    // COMPJOLVA holds only B, so A is refused although it is a component of the flowsheet.
    EXPECT_THROW(stage.Y_HYT("A"), EQL_HostError);
    EXPECT_NO_THROW(stage.FL_OVER("D1"));
    EXPECT_NO_THROW(stage.FML("D1"));
    // Only a liquid draw is connected, so the vapour counterpart has no D1 element.
    EXPECT_THROW(stage.FV_OVER("D1"), EQL_HostError);
    EXPECT_NO_THROW(stage.INTV(4));
    // The set for INTV was filled up to 4, but none was given for REALV, so even index 1 is out of
    // range.
    EXPECT_THROW(stage.REALV(1), EQL_HostError);
    EXPECT_NO_THROW(stage.TRAY_FLOOD(1));
    EXPECT_THROW(stage.PACK_FLOOD(1), EQL_HostError);
    EXPECT_NO_THROW(stage.PFLASH2WON(1, "F2"));
    // F1 is a valid flashed feed; the call fails because only the PFLASH2WON set was given a first
    // index.
    EXPECT_THROW(stage.PFLASH2ON(1, "F1"), EQL_HostError);
    EXPECT_NO_THROW(stage.MWS("B"));
}

}  // namespace stagezuk_members_test
