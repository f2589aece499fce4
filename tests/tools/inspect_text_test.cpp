// The inspector's checks of the texts it takes and shows: UTF-8 as the JSON report may hold it, each
// bound of the encoding on both sides, and the bytes a message shows as \xHH.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text.h"

namespace inspect_text_test {

TEST(InspectorText, UTF8IsTakenUpToEachBoundOfTheEncodingAndRefusedPastIt) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"A\x7F", true},              // the last byte of one
        {"\x80", false},              // a continuation alone
        {"\xC1\xBF", false},          // an overlong U+007F
        {"\xC2\x80", true},           // the first of two bytes
        {"\xDF\xBF", true},           // the last of two
        {"\xE0\x9F\xBF", false},      // an overlong U+07FF
        {"\xE0\xA0\x80", true},       // the first of three
        {"\xED\x9F\xBF", true},       // the last before the surrogates
        {"\xED\xA0\x80", false},      // the first surrogate
        {"\xED\xBF\xBF", false},      // the last
        {"\xEE\x80\x80", true},       // the first after them
        {"\xEF\xBF\xBF", true},       // the last of three
        {"\xF0\x8F\xBF\xBF", false},  // an overlong U+FFFF
        {"\xF0\x90\x80\x80", true},   // the first of four
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the last
        {"\xF4\x90\x80\x80", false},  // above it
        {"\xF5\x80\x80\x80", false},  // a first byte of none
        {"\xF8\x90\x80\x80", false},  // nor with the low bits of U+10000 after it
        {"\x80\x90\x80\x80", false},  // a continuation, before what would end a first byte of four
        {"\xC3", false},              // cut short
        {"\xE2\x82", false},          //
        {"\xF0\x9F\x98", false},      //
        {"\xC3\x28", false},          // a second byte that continues nothing
        {"\xE2\x82\x28", false},      // a third
        {"\xF0\x9F\x98\x28", false},  // a fourth
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         true},  // text between
    };
    for (const auto& c : cases) EXPECT_EQ(inspect::IsUtf8(c.bytes), c.utf8) << inspect::Shown(c.bytes);
    // A sequence cut short within a longer text is not read past the cut.
    for (const std::string_view whole : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
        EXPECT_TRUE(inspect::IsUtf8(whole));
        for (size_t cut = 1; cut < whole.size(); ++cut) EXPECT_FALSE(inspect::IsUtf8(whole.substr(0, cut))) << cut;
    }
}

TEST(InspectorText, AMessageShowsControlBytesAndBytesOfNoUTF8AsHex) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"a\x1F"
         "b",
         "a\\x1Fb"},                          // the last control byte
        {" ~", " ~"},                         // the first printable one and the last
        {"\x7F", "\\x7F"},                    // delete
        {"\n\t", "\\x0A\\x09"},               //
        {"caf\xC3\xA9", "caf\xC3\xA9"},       // UTF-8 as it is
        {"caf\xE9", "caf\\xE9"},              // else each byte above 0x7F
        {"\xC3\xA9\xE9", "\\xC3\\xA9\\xE9"},  // and all of them when one is not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(inspect::Shown(c.text), c.shown);
}

}  // namespace inspect_text_test
