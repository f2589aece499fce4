// The inspector run as a user runs it, for the tests that check what it shows: its exit status and
// everything it writes (both streams), and the residuals of its report.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace kt {

struct Inspected {
    int status = -1;  // the exit status; -1 when it did not end normally or did not start
    std::string out;
};

// A file of this process in the test's temporary folder: test processes run side by side (the
// shards, other runs on the machine) and must not share one.
inline std::string OwnFile(const std::string& name) { return ::testing::TempDir() + std::to_string(getpid()) + "_" + name; }

// kestrel-inspect with `arguments` (as a shell would split them).
inline Inspected RunInspector(const std::string& arguments) {
    Inspected r;
    const std::string command = std::string(KESTREL_INSPECT_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// Every residual the report shows for an equation in force is zero to `tolerance`; returns their number.
inline int ExpectReportedZeros(const std::string& report, double tolerance) {
    int shown = 0;
    for (size_t at = 0; (at = report.find("    residual ", at)) != std::string::npos; ++at) {
        const size_t end = report.find('\n', at);
        const std::string line = report.substr(at, end - at);
        if (line.find("not in force") != std::string::npos) continue;
        ++shown;
        const double residual = std::stod(line.substr(13));
        const size_t start = report.rfind('\n', at) + 1;
        EXPECT_LE(std::fabs(residual), tolerance) << report.substr(start, end - start);
    }
    return shown;
}

}  // namespace kt
