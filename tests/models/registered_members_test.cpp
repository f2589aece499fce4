// What every exported type registers, in order, against a reviewed file per type: one line per
// registration of a fresh object (built in a flowsheet of components A and B), its base's first, in
// tests/models/members/<TYPE>.txt. Each line holds the name, the kind of entry, the member's type (its
// class, as declared in the member table), the description in quotes, and where they apply the
// direction, the host port kind, "not exported" and the sub-model's rename list:
//
//     Q | Member | EQL_ENTHFLOW | "Actual duty "
//     VAPDRAW | Member | EQL_EQL_MOMATERIALPORT | "" | direction Output | port Material
//     LIQ1DRAW | Member | EQL_ARRAY_I<EQL_MATERIALPORT, EQL_MATERIALPORT> | "" | direction Output | not exported
//
// Registration happens once, when the object is made, so no pass runs first. A mismatch shows the
// first lines that differ, expected and actual. Member tables are not to change by accident; after a
// deliberate change, rewrite the files and review their diff before committing:
//
//     KESTREL_WRITE_MEMBERS=1 build/bin/kestrel-tests --gtest_filter='Exported/RegisteredMembers.*'
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/exported_types.h"
#include "support/library_fixture.h"

namespace registered_members_test {

namespace fs = std::filesystem;

fs::path MembersFolder() { return fs::path(KESTREL_SOURCE_DIR) / "tests" / "models" / "members"; }

bool Writing() {
    const char* write = std::getenv("KESTREL_WRITE_MEMBERS");
    return write != nullptr && std::string(write) == "1";
}

std::string ClassName(const EQL_Containable& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name != nullptr ? name.get() : mangled;
}

const char* KindName(EQL_PropertyEntry::Kind kind) {
    switch (kind) {
        case EQL_PropertyEntry::Member: return "Member";
        case EQL_PropertyEntry::Global: return "Global";
        case EQL_PropertyEntry::External: return "External";
        case EQL_PropertyEntry::GlobalStructureRef: return "GlobalStructureRef";
        case EQL_PropertyEntry::Virtual: return "Virtual";
    }
    return "?";
}

std::string DirectionName(EQL_Direction direction) {
    switch (direction) {
        case EQL_Direction_None: return "None";
        case EQL_Direction_Input: return "Input";
        case EQL_Direction_Output: return "Output";
    }
    return std::to_string(static_cast<int>(direction));
}

std::string PortKindName(int kind) {
    switch (kind) {
        case EQL_HostPortType_Material: return "Material";
        case EQL_HostPortType_MaterialPolymer: return "MaterialPolymer";
        case EQL_HostPortType_Heat: return "Heat";
        case EQL_HostPortType_Main: return "Main";
        default: return std::to_string(kind);
    }
}

// One line per registration of `owner`, in order.
std::vector<std::string> MemberLines(const EQL_Container& owner) {
    std::vector<std::string> lines;
    for (const auto& e : owner.Properties()) {
        std::string line = e.name + " | " + KindName(e.kind) + " | " + ClassName(*e.object) + " | \"" + e.description + "\"";
        if (e.direction != EQL_Direction_None) line += " | direction " + DirectionName(e.direction);
        if (auto* t = dynamic_cast<EQL_Type*>(e.object)) {
            if (t->PortKind() != -1) line += " | port " + PortKindName(t->PortKind());
            if (!t->IsToBeExported()) line += " | not exported";
        }
        if (!e.object->ExternalRenames().empty()) {
            line += " | renames";
            for (const auto& [external, property] : e.object->ExternalRenames()) line += " " + external + "=" + property;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of both from the first that differs, a few of each.
std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const auto show = [at](const std::vector<std::string>& lines) {
        std::string out;
        for (std::size_t i = at; i < lines.size() && i < at + 5; ++i) out += "\n    " + lines[i];
        return out.empty() ? "\n    (end)" : out;
    };
    std::ostringstream out;
    out << "first difference at line " << at + 1 << " (" << expected.size() << " lines expected, " << actual.size()
        << " registered)\n  expected:" << show(expected) << "\n  actual:" << show(actual);
    return out.str();
}

class RegisteredMembers : public ::testing::TestWithParam<std::string> {};

TEST_P(RegisteredMembers, AsReviewed) {
    ASSERT_EQ(kt::LibraryTypes().error, "");
    const std::string& type = GetParam();
    kt::Built b(type, {"A", "B"});
    const std::vector<std::string> actual = MemberLines(dynamic_cast<EQL_Container&>(*b.object));
    const fs::path file = MembersFolder() / (type + ".txt");
    if (Writing()) {
        fs::create_directories(file.parent_path());
        std::ofstream out(file);
        for (const auto& line : actual) out << line << "\n";
        ASSERT_TRUE(out.good()) << "could not write " << file;
        return;
    }
    ASSERT_TRUE(fs::exists(file)) << "no reviewed file " << file << ": write it with KESTREL_WRITE_MEMBERS=1 and review it";
    const std::vector<std::string> expected = ReadLines(file);
    EXPECT_TRUE(expected == actual) << type << " registers other members than " << file << " holds: " << FirstDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Exported, RegisteredMembers, ::testing::ValuesIn(kt::LibraryTypes().types),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A reviewed file whose type the library no longer exports would go unchecked.
TEST(RegisteredMembersFiles, EachBelongsToAnExportedType) {
    ASSERT_EQ(kt::LibraryTypes().error, "");
    const std::vector<std::string>& types = kt::LibraryTypes().types;
    for (const auto& entry : fs::directory_iterator(MembersFolder())) {
        const std::string type = entry.path().stem().string();
        EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
        EXPECT_TRUE(std::binary_search(types.begin(), types.end(), type)) << entry.path() << " names no exported type";
    }
}

// A library whose types cannot be read makes one entry, whose test fails with the reader's message,
// where the suites over its types would otherwise end the program before its first test.
TEST(RegisteredMembersFiles, ALibraryWhoseTypesCannotBeReadGivesOneEntryWithTheReadersMessage) {
    const kt::TypesRead unread = kt::ReadTypes("/nonexistent/libKestrel51.so");
    EXPECT_EQ(unread.types, std::vector<std::string>{kt::kUnreadTypes});
    EXPECT_EQ(unread.error, "the types of /nonexistent/libKestrel51.so could not be read: cannot read /nonexistent/libKestrel51.so");
    const kt::TypesRead read = kt::ReadTypes(KESTREL_LIBRARY_PATH);
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(std::is_sorted(read.types.begin(), read.types.end()));
    EXPECT_TRUE(std::binary_search(read.types.begin(), read.types.end(), "INLETMIXER"));
}

}  // namespace registered_members_test
