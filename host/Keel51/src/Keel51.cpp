/*
 * Gives the generic bases their type identity, property registration and empty default behaviour.
 * A type's Construct registers its members with the host, calling its base's Construct first where
 * it extends a type of this library. ContainerDerivesFrom answers type queries by comparing the
 * type's own id, then asking its base, so a query climbs the chain until an id matches or the root
 * says no. The assignment and equation methods contribute nothing themselves, but derived models
 * call them and build on the zero they return.
 */
#include "Keel51/Keel51.h"

namespace {
// Ignores case but compares the whole id, so the kind word, the tab and the version must match
// too.
bool Same(const char* a, const char* b) { return ZQValue::CompareCI(a, b) == 0; }
}  // namespace

// ---- EQL_GENERICMODEL ----

EQL_GENERICMODEL::EQL_GENERICMODEL(bool doConstruct) {
    // A derived type with members of its own passes false here and calls this Construct from its
    // own; passing true as well would register the component list twice.
    if (doConstruct) Construct();
}
EQL_GENERICMODEL::EQL_GENERICMODEL(const EQL_GENERICMODEL& o) : EQL_ModelTypeEx2(o) {}
EQL_GENERICMODEL& EQL_GENERICMODEL::operator=(const EQL_GENERICMODEL& o) {
    // The component list is not assigned: the target keeps the one it has.
    EQL_ModelTypeEx2::operator=(o);
    return *this;
}
EQL_GENERICMODEL::~EQL_GENERICMODEL() = default;
const char* EQL_GENERICMODEL::EQL_ContainerId() { return "Model GENERICMODEL\tV8.0"; }
void EQL_GENERICMODEL::Construct() {
    componentList_.AddProperty(this, "ComponentList", "Components of the model", EQL_Direction_None, false);
}
// The id function is static, so this tests the generic model's id even when a derived type calls
// it, which is what lets the chain work.
bool EQL_GENERICMODEL::ContainerDerivesFrom(const char* name) { return Same(name, EQL_ContainerId()); }
void EQL_GENERICMODEL::SetDims() {}
int EQL_GENERICMODEL::ExecuteAssignments(int, int) { return 0; }
// Derived models number their equations from this result: with 0, the first equation counted makes
// the total 1. EQL_DISTRIBUTION1D passes a negative result straight back as a failure.
int EQL_GENERICMODEL::SetUpEquations() { return 0; }
// Leaves rows and cols where they stand, so a derived model writes its first entry at the start of
// what it was handed.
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
void EQL_GENERICPORT::Construct() {
    componentList_.AddProperty(this, "ComponentList", "Components of the port", EQL_Direction_None, false);
}
bool EQL_GENERICPORT::ContainerDerivesFrom(const char* name) { return Same(name, EQL_ContainerId()); }
int EQL_GENERICPORT::ExecuteAssignments(int, int) { return 0; }
int EQL_GENERICPORT::SetUpEquations() { return 0; }
int EQL_GENERICPORT::JacPattern(int*&, int*&, EQL_EquationType**) { return 0; }

// No members are added, so the flag goes straight to the base, whose Construct registers all there
// is.
EQL_GENERICSTREAM::EQL_GENERICSTREAM(bool doConstruct) : EQL_GENERICPORT(doConstruct) {}
const char* EQL_GENERICSTREAM::EQL_ContainerId() { return "Port GENERICSTREAM\tV8.0"; }
bool EQL_GENERICSTREAM::ContainerDerivesFrom(const char* name) {
    // Asked for the GENERICPORT id, a stream fails the first comparison and matches in the base.
    return Same(name, EQL_ContainerId()) || EQL_GENERICPORT::ContainerDerivesFrom(name);
}

EQL_CONNECTION::EQL_CONNECTION(bool doConstruct) : EQL_GENERICMODEL(doConstruct) {}
const char* EQL_CONNECTION::EQL_ContainerId() { return "Model CONNECTION\tV8.0"; }
bool EQL_CONNECTION::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}

// The base gets false because Construct below calls the base's Construct itself.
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

EQL_VirtualRealParameter::EQL_VirtualRealParameter() : EQL_VirtualBase(nullptr) { EQL_STRINGPARAMETER::InitializeSystemAttributes(); }
EQL_Type* EQL_VirtualRealParameter::NewDefaultVirtual() { return new EQL_REALPARAMETER(true); }  // null when out of memory
const char* EQL_VirtualRealParameter::VirtualBaseType() { return EQL_REALPARAMETER::EQL_ContainerId(); }

EQL_SECTIONDATAMODEL::EQL_SECTIONDATAMODEL(bool doConstruct) : EQL_GENERICMODEL(false) {
    if (doConstruct) Construct();
}
EQL_SECTIONDATAMODEL& EQL_SECTIONDATAMODEL::operator=(const EQL_SECTIONDATAMODEL& o) {
    // Base first, then member by member; a member added to the section must be listed here as well
    // as in Construct.
    EQL_GENERICMODEL::operator=(o);
    STARTLOCATION = o.STARTLOCATION;
    PREFERREDSPACING = o.PREFERREDSPACING;
    SPACING = o.SPACING;
    SECTIONLENGTH = o.SECTIONLENGTH;
    NODECOUNT = o.NODECOUNT;
    FIRSTNODE = o.FIRSTNODE;
    ELEMENTCOUNT = o.ELEMENTCOUNT;
    STEPLENGTH = o.STEPLENGTH;
    SECTIONINTERIOR = o.SECTIONINTERIOR;
    return *this;
}
const char* EQL_SECTIONDATAMODEL::EQL_ContainerId() { return "Model SECTIONDATAMODEL\tV8.0"; }
void EQL_SECTIONDATAMODEL::Construct() {
    EQL_GENERICMODEL::Construct();
    STARTLOCATION.AddProperty(this, "STARTLOCATION", "Start location of section", EQL_Direction_None, false);
    PREFERREDSPACING.AddProperty(this, "PREFERREDSPACING", "Preferred node spacing for section", EQL_Direction_None, false);
    SPACING.AddProperty(this, "SPACING", "Actual node spacing in section", EQL_Direction_None, false);
    SECTIONLENGTH.AddProperty(this, "SECTIONLENGTH", "Length of section", EQL_Direction_None, false);
    // For a domain of length 1 and preferred spacing 0.1, the domain assigns 10 intervals, first
    // node 0, spacing 0.1 and interior nodes 1 to 9; with a single interval the interior is empty.
    NODECOUNT.AddProperty(this, "NODECOUNT", "Number of node intervals in section", EQL_Direction_None, false);
    FIRSTNODE.AddProperty(this, "FIRSTNODE", "Index of the first node of section", EQL_Direction_None, false);
    ELEMENTCOUNT.AddProperty(this, "ELEMENTCOUNT", "Number of elements in section", EQL_Direction_None, false);
    STEPLENGTH.AddProperty(this, "STEPLENGTH", "Step length of section", EQL_Direction_None, false);
    SECTIONINTERIOR.AddProperty(this, "SECTIONINTERIOR", "Interior nodes of section", EQL_Direction_None, false);
}
bool EQL_SECTIONDATAMODEL::ContainerDerivesFrom(const char* name) {
    return Same(name, EQL_ContainerId()) || EQL_GENERICMODEL::ContainerDerivesFrom(name);
}
