#include "conformance/configurations.h"

namespace kt {

namespace {
std::vector<std::function<std::vector<Configuration>()>>& Families() {
    static std::vector<std::function<std::vector<Configuration>()>> families;
    return families;
}
}  // namespace

ConfigurationRows::ConfigurationRows(std::function<std::vector<Configuration>()> rows) { Families().push_back(std::move(rows)); }

std::vector<Configuration> Configurations() {
    std::vector<Configuration> all;
    for (const auto& family : Families())
        for (auto& row : family()) all.push_back(std::move(row));
    return all;
}

}  // namespace kt
