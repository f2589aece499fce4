#include "Keel51/Keel51.h"

namespace {
bool Same(const char* a, const char* b) { return ZQValue::CompareCI(a, b) == 0; }
}  // namespace

// ---- EQL_GENERICMODEL ----

EQL_GENERICMODEL::EQL_GENERICMODEL(bool doConstruct) {
    if (doConstruct) Construct();
}
EQL_GENERICMODEL::EQL_GENERICMODEL(const EQL_GENERICMODEL& o) : EQL_ModelTypeEx2(o) {}
EQL_GENERICMODEL& EQL_GENERICMODEL::operator=(const EQL_GENERICMODEL& o) {
    EQL_ModelTypeEx2::operator=(o);
    return *this;
}
EQL_GENERICMODEL::~EQL_GENERICMODEL() = default;
const char* EQL_GENERICMODEL::EQL_ContainerId() { return "Model GENERICMODEL\tV8.0"; }
void EQL_GENERICMODEL::Construct() { componentList_.AddProperty(this, "ComponentList", "Components of the model", EQL_Direction_None, false); }
bool EQL_GENERICMODEL::ContainerDerivesFrom(const char* name) { return Same(name, EQL_ContainerId()); }
void EQL_GENERICMODEL::SetDims() {}
int EQL_GENERICMODEL::ExecuteAssignments(int, int) { return 0; }
int EQL_GENERICMODEL::SetUpEquations() { return 0; }
int EQL_GENERICMODEL::JacPattern(int*&, int*&, EQL_EquationType**) { return 0; }

// ---- EQL_GENERICSTRUCTURE ----

EQL_GENERICSTRUCTURE::EQL_GENERICSTRUCTURE(bool doConstruct) {
    if (doConstruct) Construct();
}
const char* EQL_GENERICSTRUCTURE::EQL_ContainerId() { return "Structure GENERICSTRUCTURE\tV8.0"; }
void EQL_GENERICSTRUCTURE::Construct() {
    componentList_.AddProperty(this, "ComponentList", "Components of the structure", EQL_Direction_None, false);
}
bool EQL_GENERICSTRUCTURE::ContainerDerivesFrom(const char* name) { return Same(name, EQL_ContainerId()); }
int EQL_GENERICSTRUCTURE::ExecuteAssignments(int, int) { return 0; }
int EQL_GENERICSTRUCTURE::SetUpEquations() { return 0; }
int EQL_GENERICSTRUCTURE::JacPattern(int*&, int*&, EQL_EquationType**) { return 0; }

// ---- EQL_GENERICPORT ----

EQL_GENERICPORT::EQL_GENERICPORT(bool doConstruct) {
    if (doConstruct) Construct();
}
const char* EQL_GENERICPORT::EQL_ContainerId() { return "Port GENERICPORT\tV8.0"; }
void EQL_GENERICPORT::Construct() { componentList_.AddProperty(this, "ComponentList", "Components of the port", EQL_Direction_None, false); }
bool EQL_GENERICPORT::ContainerDerivesFrom(const char* name) { return Same(name, EQL_ContainerId()); }
int EQL_GENERICPORT::ExecuteAssignments(int, int) { return 0; }
int EQL_GENERICPORT::SetUpEquations() { return 0; }
int EQL_GENERICPORT::JacPattern(int*&, int*&, EQL_EquationType**) { return 0; }

EQL_GENERICSTREAM::EQL_GENERICSTREAM(bool doConstruct) : EQL_GENERICPORT(doConstruct) {}
const char* EQL_GENERICSTREAM::EQL_ContainerId() { return "Port GENERICSTREAM\tV8.0"; }
bool EQL_GENERICSTREAM::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICPORT::ContainerDerivesFrom(name);
}

EQL_CONNECTION::EQL_CONNECTION(bool doConstruct) : EQL_GENERICMODEL(doConstruct) {}
const char* EQL_CONNECTION::EQL_ContainerId() { return "Model CONNECTION\tV8.0"; }
bool EQL_CONNECTION::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}

EQL_CONTROLPORT::EQL_CONTROLPORT(bool doConstruct) : EQL_GENERICPORT(false), SIGNAL(true) {
    if (doConstruct) Construct();
}
const char* EQL_CONTROLPORT::EQL_ContainerId() { return "Port CONTROLPORT\tV8.0"; }
void EQL_CONTROLPORT::Construct() {
    EQL_GENERICPORT::Construct();
    SIGNAL.AddProperty(this, "SIGNAL", "Control signal", EQL_Direction_None, false);
}
bool EQL_CONTROLPORT::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICPORT::ContainerDerivesFrom(name);
}

EQL_SECTIONDATAMODEL::EQL_SECTIONDATAMODEL(bool doConstruct) : EQL_GENERICMODEL(doConstruct) {}
const char* EQL_SECTIONDATAMODEL::EQL_ContainerId() { return "Model SECTIONDATAMODEL\tV8.0"; }
bool EQL_SECTIONDATAMODEL::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}
