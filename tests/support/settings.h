// Option and property values as text, as a user gives them, and joining two lists of them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kt {

using Settings = std::vector<std::pair<std::string, std::string>>;

// `v` followed by `more`.
inline Settings With(Settings v, const Settings& more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

}  // namespace kt
