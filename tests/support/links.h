// Links: equations that equate one member with another, the first less the second (a tie of a
// sub-model's member to the model's own is one). A model's links are checked all at once: each
// first member is put a step of its own above its second, the k-th link's (k + 1) / 64, and each
// link is then its own step. A link that read another member in place of either of its own, or the
// two the other way round, shows something else.
#pragma once

#include <gtest/gtest.h>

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

// The links of a built object, checked all at once.
inline void ExpectLinks(Built& b, const std::vector<Link>& links) {
    auto real = [&](const std::string& path) -> EQL_VarParamProp& {
        return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + path));
    };
    auto step = [](size_t k) { return static_cast<double>(k + 1) / 64.0; };
    // A member that one link sets and a later one reads: a few rounds settle the chain.
    for (int round = 0; round < 4; ++round)
        for (size_t k = 0; k < links.size(); ++k) b.Set(links[k].first, Num(real(links[k].second).Real() + step(k)));
    for (size_t k = 0; k < links.size(); ++k)
        EXPECT_NEAR(b.ResidualOf(links[k].equation, links[k].nth), step(k), 1e-9)
            << links[k].equation << " #" << links[k].nth << ": " << links[k].first << " less " << links[k].second;
}

inline void ExpectLinks(const std::string& type, const LinkCase& c) {
    SCOPED_TRACE(c.label);
    auto b = std::make_unique<Built>(type, std::vector<std::string>{"A", "B"});
    for (const auto& [port, streams] : c.connections) b->Connect(port, streams);
    b->Run(c.values);
    ExpectLinks(*b, PerComponentLinks(c.links));
}

// A run of ties between the members of a sub-model and the model's own, numbered on from
// "EQL_Eqn<first>" in the order given (one equation an element for a row over a set: the
// components, or the segments), written with the sub-model's member first or the model's.
struct TieRow {
    std::string sub, own;
    bool perElement = false;
};
enum class TieOrder { SubFirst, OwnFirst };

inline std::vector<Link> Ties(const std::string& prefix, int first, const std::vector<TieRow>& rows, TieOrder order = TieOrder::SubFirst,
                              const std::vector<std::string>& elements = {"A", "B"}) {
    std::vector<Link> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = "EQL_Eqn" + std::to_string(first + static_cast<int>(i));
        const TieRow& r = rows[i];
        auto add = [&](int nth, const std::string& sub, const std::string& own) {
            if (order == TieOrder::SubFirst)
                out.push_back({name, nth, prefix + sub, own});
            else
                out.push_back({name, nth, own, prefix + sub});
        };
        if (!r.perElement) {
            add(0, r.sub, r.own);
            continue;
        }
        int nth = 0;
        for (const auto& e : elements) add(nth++, r.sub + "(" + e + ")", r.own + "(" + e + ")");
    }
    return out;
}

}  // namespace kt
