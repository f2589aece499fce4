// Links: equations that equate one member with another, the first less the second (a tie of a
// sub-model's member to the model's own is one). A model's links are checked all at once: every
// member gets a value of its own, each first member a step of its own above its second, the k-th
// link's (k + 1) / 64, and each link is then its own step. A link that read another member in place
// of either of its own, or the two the other way round, shows something else.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/library_fixture.h"
#include "support/settings.h"

namespace kt {

struct Link {
    std::string equation;
    int nth;  // among the equations of that name; a composition's "(*)" is A at nth, B at nth + 1
    std::string first, second;
};

// One configuration and the links it makes.
struct LinkCase {
    const char* label;
    std::vector<std::pair<std::string, std::vector<std::string>>> connections;
    Settings values;
    std::vector<Link> links;
};

// The links with each "(*)" of a composition written out for A and B.
inline std::vector<Link> PerComponentLinks(const std::vector<Link>& links) {
    std::vector<Link> out;
    for (const Link& l : links) {
        if (l.first.find("(*") == std::string::npos) {
            out.push_back(l);
            continue;
        }
        int k = 0;
        for (const char* c : {"A", "B"}) {
            auto named = [c](std::string path) {
                for (size_t at; (at = path.find('*')) != std::string::npos;) path.replace(at, 1, c);
                return path;
            };
            out.push_back({l.equation, l.nth + k++, named(l.first), named(l.second)});
        }
    }
    return out;
}

// The links of a built object, checked all at once. A member an earlier link set keeps its value;
// link k gives its new members values around 2k + 1.25 such that its first is its second plus
// (k + 1) / 64; a link whose two members earlier links set, a few rounds of "first = second + step"
// settle (a chain of links through shared members). All are set before any residual is read, so
// each link's residual is its own step, and one that reads another link's member, or its own member
// twice, gives another residual. The values are exact in binary.
inline void ExpectLinks(Built& b, const std::vector<Link>& links) {
    auto step = [](size_t k) { return static_cast<double>(k + 1) / 64.0; };
    std::map<std::string, double> set;
    for (size_t k = 0; k < links.size(); ++k) {
        const Link& l = links[k];
        const bool first = set.count(l.first) != 0, second = set.count(l.second) != 0;
        if (first && second) continue;
        if (first)
            set[l.second] = set[l.first] - step(k);
        else
            set[l.first] = set.emplace(l.second, 2.0 * static_cast<double>(k) + 1.25).first->second + step(k);
    }
    for (int round = 0; round < 4; ++round)
        for (size_t k = 0; k < links.size(); ++k) set[links[k].first] = set[links[k].second] + step(k);
    for (const auto& [path, value] : set) b.Set(path, Num(value));
    for (size_t k = 0; k < links.size(); ++k)
        EXPECT_EQ(b.ResidualOf(links[k].equation, links[k].nth), step(k))
            << links[k].equation << " #" << links[k].nth << ": " << links[k].first << " less " << links[k].second;
}

inline void ExpectLinks(const std::string& type, const LinkCase& c) {
    SCOPED_TRACE(c.label);
    auto b = std::make_unique<Built>(type, std::vector<std::string>{"A", "B"});
    for (const auto& [port, streams] : c.connections) b->Connect(port, streams);
    b->Run(c.values);
    ExpectLinks(*b, PerComponentLinks(c.links));
}

// Rows of the ties of one sub-model: `Tied{n, "HV", "H"}` is the equation "EQL_Eqn<n>" (or the
// equation named) of the sub-model's member "HV" less the model's "H"; a member written "Z*" is tied
// per component of `components` ("Z(A)", "Z(B)", the nth equation of that name for the nth
// component). `sub` is the prefix of the left members ("PVAP(1)."), `model` that of the right ones.
struct Tied {
    std::string name, sub, model;
    Tied(int eq, std::string sub, std::string model) : name("EQL_Eqn" + std::to_string(eq)), sub(std::move(sub)), model(std::move(model)) {}
    Tied(const char* name, std::string sub, std::string model) : name(name), sub(std::move(sub)), model(std::move(model)) {}
};
inline std::vector<Link> TiesOf(const std::string& sub, const std::vector<Tied>& ties,
                                const std::vector<std::string>& components = {"A", "B"}, const std::string& model = "") {
    std::vector<Link> rows;
    for (const Tied& t : ties) {
        if (t.sub.back() != '*') {
            rows.push_back({t.name, 0, sub + t.sub, model + t.model});
            continue;
        }
        const std::string s = t.sub.substr(0, t.sub.size() - 1), m = t.model.substr(0, t.model.size() - 1);
        int nth = 0;
        for (const std::string& c : components) rows.push_back({t.name, nth++, sub + s + "(" + c + ")", model + m + "(" + c + ")"});
    }
    return rows;
}

// Rows of one equation over keys of its arrays, in order: "left(key)" less "right(key)", the nth
// equation of that name for the nth key.
inline std::vector<Link> LinksOver(const std::string& name, const std::string& left, const std::string& right,
                                   const std::vector<std::string>& keys) {
    std::vector<Link> rows;
    int nth = 0;
    for (const std::string& k : keys) rows.push_back({name, nth++, left + "(" + k + ")", right + "(" + k + ")"});
    return rows;
}

// The rows one after the other.
inline std::vector<Link> JoinLinks(std::initializer_list<std::vector<Link>> parts) {
    std::vector<Link> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A run of ties numbered on from "EQL_Eqn<first>" in the order given, each a row of the sub-model's
// member and the model's own (one equation an element for a row over a set: the components, or the
// segments), written with the sub-model's member first or the model's.
struct TieRow {
    std::string sub, own;
    bool perElement = false;
};
enum class TieOrder { SubFirst, OwnFirst };

inline std::vector<Link> Ties(const std::string& prefix, int first, const std::vector<TieRow>& rows, TieOrder order = TieOrder::SubFirst,
                              const std::vector<std::string>& elements = {"A", "B"}) {
    std::vector<Tied> tied;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string star = rows[i].perElement ? "*" : "";
        const int n = first + static_cast<int>(i);
        if (order == TieOrder::SubFirst)
            tied.emplace_back(n, rows[i].sub + star, rows[i].own + star);
        else
            tied.emplace_back(n, rows[i].own + star, rows[i].sub + star);
    }
    return order == TieOrder::SubFirst ? TiesOf(prefix, tied, elements) : TiesOf("", tied, elements, prefix);
}

}  // namespace kt
