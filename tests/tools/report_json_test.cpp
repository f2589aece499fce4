// The inspector's JSON report is one well-formed JSON value whatever the report holds (an object's
// tree, the stand-ins of its externals, structures, one object alone, equations, conditionals,
// calls and the findings of passes that disagree), read by a strict reader here: no comma before a
// closing bracket, none missing between members. A stand-in says which external it stands in for;
// nothing else does.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <string>

#include "equations/equation_fixture.h"
#include "report.h"
#include "support/tool_run.h"

namespace report_json_test {

// A strict reader of one JSON text: `Valid` is true when the whole text is one value and white space.
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : s_(text) {}
    bool Valid() {
        if (!Value()) return false;
        Space();
        return at_ == s_.size();
    }
    size_t Where() const { return at_; }

private:
    void Space() {
        while (at_ < s_.size() && std::strchr(" \t\r\n", s_[at_]) != nullptr && s_[at_] != '\0') ++at_;
    }
    bool Take(char c) {
        Space();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(const char* w) {
        const size_t n = std::strlen(w);
        if (s_.compare(at_, n, w) != 0) return false;
        at_ += n;
        return true;
    }
    bool String() {
        if (!Take('"')) return false;
        while (at_ < s_.size() && s_[at_] != '"') {
            const unsigned char c = static_cast<unsigned char>(s_[at_]);
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++at_ >= s_.size() || std::strchr("\"\\/bfnrtu", s_[at_]) == nullptr) return false;
                if (s_[at_] == 'u') {
                    for (int k = 0; k < 4; ++k)
                        if (++at_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[at_]))) return false;
                }
            }
            ++at_;
        }
        return at_++ < s_.size();
    }
    bool Number() {
        const size_t start = at_;
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        const auto digits = [&] {
            const size_t from = at_;
            while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) ++at_;
            return at_ > from;
        };
        if (!digits()) return false;
        if (at_ < s_.size() && s_[at_] == '.' && (++at_, !digits())) return false;
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        return at_ > start;
    }
    // Members or elements separated by single commas, none before the closing bracket.
    template <class Item>
    bool Sequence(char close, Item item) {
        if (Take(close)) return true;
        do {
            if (!item()) return false;
        } while (Take(','));
        return Take(close);
    }
    bool Value() {
        Space();
        if (at_ >= s_.size()) return false;
        switch (s_[at_]) {
            case '{': ++at_; return Sequence('}', [&] { return String() && Take(':') && Value(); });
            case '[': ++at_; return Sequence(']', [&] { return Value(); });
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            default: return Number();
        }
    }

    const std::string& s_;
    size_t at_ = 0;
};

TEST(InspectorJson, TheReportIsOneWellFormedValue) {
    const char* const reports[] = {
        "",                                                                // the built-in example
        "INLETMIXERFWD --connect IN_F=S1,S2 --set 'IN_F(S1).F=0'",         // a tree with ports
        "DISTRIBUTION1DREV",                                               // a stand-in with a tree of its own
        "USERREACTION --set MODTYPE=QEVTORN",                              // a call, a residual that fails
        "STAGE --connect FON=F1 --set 'ONS={F1}'",                         // conditionals
        "INLETMIXERFWD --connect IN_F=S1,S2 --object 'B1.IN_F(S2)'",       // one object alone
        "INLETMIXERFWD --components A,B,C --component-list L=A,B",         // a further component list
    };
    for (const char* args : reports) {
        SCOPED_TRACE(args);
        const kt::Inspected r = kt::RunInspector(std::string(args) + " --json");
        ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
        JsonReader reader(r.out);
        EXPECT_TRUE(reader.Valid()) << "not well-formed at byte " << reader.Where() << ": "
                                    << r.out.substr(reader.Where() > 80 ? reader.Where() - 80 : 0, 160);
    }
}

// The reader refuses what a slip in the report would write.
TEST(InspectorJson, TheReaderRefusesACommaTooManyOrTooFew) {
    for (const char* bad : {"{\"a\": [1, 2,]}", "{\"a\": 1,}", "{\"a\": 1 \"b\": 2}", "[1 2]", "{\"a\": [1]", "{\"a\": \"x}", "{\"a\": 1} 2"}) {
        const std::string text = bad;
        EXPECT_FALSE(JsonReader(text).Valid()) << bad;
    }
    const std::string good = "{\"a\": [1, -2.5e+3, \"x\\\"y\"], \"b\": {}, \"c\": [], \"d\": null, \"e\": true}";
    EXPECT_TRUE(JsonReader(good).Valid());
}

// The distribution's domain is a stand-in: its object says for which external, and neither the object
// built nor the stand-in's own children say so.
TEST(InspectorJson, OnlyAStandInSaysWhatItStandsIn) {
    const kt::Inspected r = kt::RunInspector("DISTRIBUTION1DREV --json");
    ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
    const size_t first = r.out.find("\"stands_in_for\"");
    ASSERT_NE(first, std::string::npos) << r.out.substr(0, 3000);
    EXPECT_EQ(r.out.find("\"stands_in_for\"", first + 1), std::string::npos);
    const size_t object = r.out.rfind("\"object\": ", first);
    ASSERT_NE(object, std::string::npos);
    EXPECT_EQ(r.out.substr(object, 20), "\"object\": \"XDOMAIN\",");
    EXPECT_EQ(r.out.substr(first, 28), "\"stands_in_for\": \"XDOMAIN\",\n");
}

// An object whose passes disagree reports each finding, as the text report does: one string each in
// the summary's list, in the order found.
TEST(InspectorJson, EveryFindingIsOneStringOfTheSummarysList) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto& m = static_cast<eqt::TestModel&>(fs.Adopt(new eqt::TestModel, "M1"));
    m.body = [&m](kestrel::expr::Walk& w) {
        w.Equation("EQL_Eqn1", m.X);
        if (!w.Counting()) w.Equation("EXTRA", m.Z);
    };
    fs.SetDims();
    EQL_ModelType::m_stLastGroup = 0;  // the groups count on from the last model's
    eqx::RunPasses(m);
    inspect::ReportInput in;
    in.flowsheet = &fs;
    in.object = in.only = &m;
    in.type = "TEST";
    std::ostringstream json, text;
    inspect::WriteJson(json, in);
    inspect::WriteText(text, in);
    const std::string findings[] = {"M1: SetUpEquations counted 1 equations but JacPattern returned index 2",
                                    "M1: equation 'EXTRA' (index 1, group 0) was emitted but not counted",
                                    "M1: 1 pattern entries did not fit the 1 the counting pass announced"};
    std::string list, lines;
    for (const std::string& f : findings) {
        list += (list.empty() ? "\"" : ", \"") + f + "\"";
        lines += "    " + f + "\n";
    }
    EXPECT_NE(json.str().find("\"conforms\": false, \"findings\": [" + list + "]}"), std::string::npos) << json.str();
    EXPECT_TRUE(JsonReader(json.str()).Valid()) << json.str();
    EXPECT_NE(text.str().find("  conformance: 3 finding(s)\n" + lines), std::string::npos) << text.str();
}

}  // namespace report_json_test
