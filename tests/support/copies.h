// Ties and copies checked at one point where every member they read has a value of its own: each
// row names an equation (the nth of that name), the member on its left and the member on its right.
// A member an earlier row set keeps its value; row k gives its new members values around 2k + 1.25
// such that its left is its right plus (k + 1) / 64 (its right 2k + 1.25 when both are new). All are
// set before any residual is read; so each row's residual is its own (k + 1) / 64, and an equation
// that reads another row's member, or its own member twice, gives another residual. The values are
// exact in binary.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"

namespace kt {

struct CopyRow {
    std::string name;  // the equation
    int nth;           // which of the equations of that name in force
    std::string left, right;
};

inline void ExpectCopies(Built& b, const std::vector<CopyRow>& rows) {
    std::map<std::string, double> set;
    for (size_t k = 0; k < rows.size(); ++k) {
        const CopyRow& r = rows[k];
        const double step = static_cast<double>(k + 1) / 64;
        const bool left = set.count(r.left) != 0, right = set.count(r.right) != 0;
        if (left && right) ADD_FAILURE() << r.name << ": both " << r.left << " and " << r.right << " are in earlier rows";
        if (left)
            set[r.right] = set[r.left] - step;
        else
            set[r.left] = set.emplace(r.right, 2.0 * static_cast<double>(k) + 1.25).first->second + step;
    }
    for (const auto& [path, value] : set) b.Set(path, Num(value));
    for (size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(b.ResidualOf(rows[k].name, rows[k].nth), static_cast<double>(k + 1) / 64)
            << rows[k].name << "[" << rows[k].nth << "]: " << rows[k].left << " less " << rows[k].right;
}

// Rows of the ties of one sub-model: `Copied{n, "HV", "H"}` is the equation "EQL_Eqn<n>" (or the
// equation named) of the sub-model's member "HV" less the model's "H"; a member written "Z*" is tied
// per component of `components` ("Z(A)", "Z(B)", the nth equation of that name for the nth
// component). `sub` is the prefix of the left members ("PVAP(1)."), `model` that of the right ones.
struct Copied {
    std::string name, sub, model;
    Copied(int eq, std::string sub, std::string model)
        : name("EQL_Eqn" + std::to_string(eq)), sub(std::move(sub)), model(std::move(model)) {}
    Copied(const char* name, std::string sub, std::string model) : name(name), sub(std::move(sub)), model(std::move(model)) {}
};
inline std::vector<CopyRow> CopiesOf(const std::string& sub, const std::vector<Copied>& ties,
                                     const std::vector<std::string>& components = {"A", "B"}, const std::string& model = "") {
    std::vector<CopyRow> rows;
    for (const Copied& t : ties) {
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
inline std::vector<CopyRow> CopiesOver(const std::string& name, const std::string& left, const std::string& right,
                                       const std::vector<std::string>& keys) {
    std::vector<CopyRow> rows;
    int nth = 0;
    for (const std::string& k : keys) rows.push_back({name, nth++, left + "(" + k + ")", right + "(" + k + ")"});
    return rows;
}

// The rows one after the other.
inline std::vector<CopyRow> JoinCopies(std::initializer_list<std::vector<CopyRow>> parts) {
    std::vector<CopyRow> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace kt
