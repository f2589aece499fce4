// Host runtime stand-in: export macro, error type, allocator and the shared enumerations.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#if defined(EQXEXP_BUILDING)
#define EQX_API __attribute__((visibility("default")))
#else
#define EQX_API __attribute__((visibility("default")))
#endif

// Raised by the host for every misuse it can detect (a missing array element, an unbound
// holder, a malformed literal, an unknown property path). Never a null dereference.
class EQX_API EQL_HostError : public std::runtime_error {
public:
    explicit EQL_HostError(const std::string& what);
};

// The host allocator. Every object of the host object model lives in its blocks.
extern "C" EQX_API void* MyAllocate(unsigned int size);
extern "C" EQX_API void MyFree(void* block);

namespace eqx {
// Test hooks of the allocator.
struct AllocatorStats {
    long allocations = 0;  // successful MyAllocate calls
    long frees = 0;        // MyFree calls with a non-null block
    long nullFrees = 0;    // MyFree calls with null
    long failures = 0;     // MyAllocate calls answered with null
};
EQX_API AllocatorStats Allocator();
EQX_API void ResetAllocatorStats();
// The next `count` calls of MyAllocate return null (0 switches injection off).
EQX_API void FailNextAllocations(long count);
}  // namespace eqx

enum EQL_SpecType : int {
    EQL_SpecType_Free = 1,
    EQL_SpecType_Initial = 2,
    EQL_SpecType_Fixed = 4,
    EQL_SpecType_RateInitial = 8,
};

enum EQL_Direction : int {
    EQL_Direction_None = 0,
    EQL_Direction_Input = 4,
    EQL_Direction_Output = 8,
};

enum EQL_HostPortType : int {
    EQL_HostPortType_Material = 0,
    EQL_HostPortType_MaterialPolymer = 1,
    EQL_HostPortType_Heat = 2,
    EQL_HostPortType_Main = 4,
};

// Result of EQL_VarParamProp::Assign.
enum EQL_AssignStatus : int {
    EQL_Assign_Ok = 0,
    EQL_Assign_Overridden = 1,   // a value of higher precedence stands; nothing changed
    EQL_Assign_WrongKind = 2,    // the value does not fit the target
    EQL_Assign_NotValid = 3,     // a string outside the target's VALID list
};
