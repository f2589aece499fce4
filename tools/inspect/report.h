// What the inspector shows of one object after a build: properties, equations with their
// residuals, conditionals and a summary, as text or JSON.
#pragma once

#include <ostream>
#include <string>

#include "eqxexp/flowsheet.h"

namespace inspect {

struct ReportInput {
    eqx::Flowsheet* flowsheet = nullptr;
    EQL_ModelType* object = nullptr;
    std::string type;  // the registered type name
};

void WriteText(std::ostream& out, const ReportInput& in);
void WriteJson(std::ostream& out, const ReportInput& in);

}  // namespace inspect
