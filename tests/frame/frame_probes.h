// Small types for the frame tests: a model, two unrelated global structures and one derived from the
// first, and a local option type. The model and the structures count their constructions, remember
// the flag they were built with, and throw from their constructor on request (before they allocate
// anything from the host, so that the block of the creating member is the only one in play).
#pragma once

#include <stdexcept>

#include "frame/frame.h"

namespace ft {

struct ConstructionLog {
    static inline int constructed = 0;
    static inline int destroyed = 0;
    static inline bool lastFlag = false;
    static inline bool throwNext = false;
    static void Reset() {
        constructed = destroyed = 0;
        lastFlag = false;
        throwNext = false;
    }
    static void Enter(bool flag) {
        ++constructed;
        lastFlag = flag;
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("constructor refused");
        }
    }
};

class ProbeModel : public EQL_GENERICMODEL {
public:
    explicit ProbeModel(bool doConstruct) : EQL_GENERICMODEL((ConstructionLog::Enter(doConstruct), false)), X(true) {
        if (doConstruct) Construct();
    }
    ~ProbeModel() override { ++ConstructionLog::destroyed; }
    static const char* EQL_ContainerId() { return "Model PROBEMODEL\tV8.0"; }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        X.AddProperty(this, "X", nullptr, EQL_Direction_None, false);
    }
    EQL_NOTYPE X;
};

// Structures over the generic structure base: A, B unrelated, C derived from A.
template <const char* Id>
class ProbeStructureOf : public EQL_GENERICSTRUCTURE {
public:
    explicit ProbeStructureOf(bool doConstruct) : EQL_GENERICSTRUCTURE((ConstructionLog::Enter(doConstruct), false)) {
        if (doConstruct) EQL_GENERICSTRUCTURE::Construct();
    }
    static const char* EQL_ContainerId() { return Id; }
    bool ContainerDerivesFrom(const char* name) override {
        return ZQValue::CompareCI(name, Id) == 0 || EQL_GENERICSTRUCTURE::ContainerDerivesFrom(name);
    }
};
inline constexpr char kStructureA[] = "Structure PROBEA\tV8.0";
inline constexpr char kStructureB[] = "Structure PROBEB\tV8.0";
inline constexpr char kStructureC[] = "Structure PROBEC\tV8.0";
using StructureA = ProbeStructureOf<kStructureA>;
using StructureB = ProbeStructureOf<kStructureB>;
class StructureC : public StructureA {
public:
    explicit StructureC(bool doConstruct) : StructureA(doConstruct) {}
    static const char* EQL_ContainerId() { return kStructureC; }
    bool ContainerDerivesFrom(const char* name) override {
        return ZQValue::CompareCI(name, kStructureC) == 0 || StructureA::ContainerDerivesFrom(name);
    }
};

// A local option type: no identifier of its own.
class ProbeOption : public EQL_STRINGPARAMETER {
public:
    explicit ProbeOption(bool init) : EQL_STRINGPARAMETER(false) {
        if (init) InitializeSystemAttributes();
    }
};

// Allocator counts relative to the moment of construction.
struct AllocatorDelta {
    eqx::AllocatorStats start = eqx::Allocator();
    long Allocations() const { return eqx::Allocator().allocations - start.allocations; }
    long Frees() const { return eqx::Allocator().frees - start.frees; }
    long NullFrees() const { return eqx::Allocator().nullFrees - start.nullFrees; }
    long Failures() const { return eqx::Allocator().failures - start.failures; }
};

}  // namespace ft
