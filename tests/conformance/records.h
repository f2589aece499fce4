// What each conformance row makes beside the programs of its equations, kept as a reviewed record:
// every assignment its passes make (target, value, level, statement, whether it stood), the group of
// every equation of every object, and every procedure call's mode, flag and arguments (each one's
// side and form, the elements it passes by path, the constants it passes by value). The record of a
// row is three texts; tests/conformance/records.txt keeps a fingerprint of each, one line per row:
//
//     ROW ASSIGNMENTS GROUPS CALLS        (64-bit FNV-1a of each text, in hexadecimal)
//
// Every row of the table compares its texts with its line (ConformanceTable.Row). A default, a
// bound, a specification, an equation's group or a call's mode, flag or argument order that changes
// changes the row's line. After a deliberate change, see what changed and rewrite the lines of the
// rows run, in one process:
//
//     KESTREL_RECORD_TEXT=before.txt build/bin/kestrel-tests --gtest_filter='Rows/ConformanceTable.Row/*'
//     ... change the code ...
//     KESTREL_RECORD_TEXT=after.txt build/bin/kestrel-tests --gtest_filter='Rows/ConformanceTable.Row/*'
//     diff before.txt after.txt
//     KESTREL_WRITE_RECORDS=1 build/bin/kestrel-tests --gtest_filter='Rows/ConformanceTable.Row/*'
#pragma once

#include <cstdint>
#include <string>

#include "eqxexp/flowsheet.h"

namespace kt {

struct Built;

// The texts of a row's record.
struct RecordTexts {
    std::string assignments, groups, calls;
};

// Hears every assignment made while it lives (the host's one assignment listener).
class HeardAssignments {
public:
    HeardAssignments();
    ~HeardAssignments();
    HeardAssignments(const HeardAssignments&) = delete;
    HeardAssignments& operator=(const HeardAssignments&) = delete;
    const std::string& Text() const { return text_; }

private:
    static void Hear(void* context, const EQL_VarParamProp& target, const EQL_Value& value, EQL_AssignStatus status);
    std::string text_;
};

// The record of a built row whose assignments `heard` heard.
RecordTexts RecordOf(const HeardAssignments& heard, eqx::Flowsheet& fs);

std::uint64_t Fingerprint(const std::string& text);

// Compares the row's record with its line of records.txt (or, with KESTREL_WRITE_RECORDS=1, keeps it
// to be written when the tests end; with KESTREL_RECORD_TEXT=FILE, appends its texts to FILE): the
// differences, one message each, empty when it is as reviewed.
std::vector<std::string> CompareRecord(const std::string& row, const RecordTexts& record);

// The rows records.txt names.
std::vector<std::string> RecordedRows();

}  // namespace kt
