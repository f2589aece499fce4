// What the inspector shows of the objects of a build: for the object it built and, in turn, every
// object the host built beneath it (sub-models, holder targets, model array elements, ports), each
// object's properties, equations with their residuals, conditionals, procedure calls with what
// they pass, and a summary, as text or JSON.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"

namespace inspect {

struct ReportInput {
    eqx::Flowsheet* flowsheet = nullptr;
    EQL_ModelType* object = nullptr;  // the object built; property paths are written relative to it
    std::string type;                 // its registered type name
    EQL_ModelType* only = nullptr;    // when set, the one object of the tree that is reported
    double time = 0.0;                // the simulation time at which residuals are evaluated
    bool timeGiven = false;
    std::vector<std::string> componentLists;  // named component lists beside the default one
    // The stand-ins of the externals of the object built that are models, each reported after the
    // object's tree with the objects beneath it.
    std::vector<EQL_ModelType*> standIns;
    // The global structures beside it (--structure), each reported after the stand-ins.
    std::vector<EQL_ModelType*> structures;
};

// The objects of the tree below `top`, `top` first, each before its children.
std::vector<EQL_ModelType*> ObjectTree(EQL_ModelType& top);
// The objects of the report: the tree of the object built, then that of each stand-in and of each
// structure.
std::vector<EQL_ModelType*> ReportedObjects(const ReportInput& in);

void WriteText(std::ostream& out, const ReportInput& in);
void WriteJson(std::ostream& out, const ReportInput& in);

// The report that `write` makes, held in memory until it is whole. A string stream whose room cannot
// grow ends where it stood, without an exception, and fails: a report cut short so, like one whose
// writing ran out of memory, is an OutOfMemory (errors.h) of `failure` ("the report of B1, a STAGE,
// could not be written").
std::string WholeReport(const std::function<void(std::ostream&)>& write, const std::string& failure);

}  // namespace inspect
