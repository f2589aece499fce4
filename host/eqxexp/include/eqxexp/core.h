// Host runtime stand-in: export macro, error type, allocator and the shared enumerations.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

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

namespace eqx {
// Raises EQL_HostError with the texts joined into its message. The message is made by the host, so
// code of the library reports an error, out of memory included, without allocating anything itself
// (its allocation forms report a failure by null, which no string may receive).
[[noreturn]] EQX_API void Raise(std::initializer_list<std::string_view> parts);
// Component and stream names are keys of property paths ("Z(A)", "IN_F(S1).F"): a name holds no
// parenthesis, quote, comma or dot, no control character and no space at either end, and is not
// empty. A host error naming `what` ("component", "stream") and the name otherwise.
EQX_API void RequireAddressableName(const char* name, const char* what);
// Object and structure names are members of property paths ("B1.NR", "ZN1.NMON"), which drop every
// space and read a leading '$' as a time derivative: such a name keeps the rules of a key and holds
// no space or tab anywhere and no '$' first. A host error naming `what` and the name otherwise.
EQX_API void RequireMemberName(const char* name, const char* what);
// A number as text for such a message, made in place.
class EQX_API NumberText {
public:
    explicit NumberText(long long value);
    operator std::string_view() const { return {digits_, length_}; }

private:
    char digits_[24];
    std::size_t length_;
};
}  // namespace eqx

namespace eqx {
// The host's table of shared texts: names, descriptions, key texts and equation names that many
// objects hold alike are stored here once, for the life of the process, and each holder keeps a
// pointer to its copy. The text given back stays where it is; Intern("") is the one empty text.
EQX_API const std::string& Intern(std::string_view text);
EQX_API const std::string& Intern(const char* text);  // null as ""
}  // namespace eqx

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
// The next `skip` calls of MyAllocate succeed and the `count` calls after them return null: with
// count 1, the allocation numbered `skip` (from 0) alone fails. FailNextAllocations(0) switches it off.
EQX_API void FailAllocationsAfter(long skip, long count);
// From now on (true) or no more (false), keeps the blocks MyAllocate hands out until MyFree takes them
// back; LiveBlocks() is their number. (Blocks of the C++ runtime's heap that MyFree takes back are not
// counted: the library and the host free each other's blocks, both being the runtime's.)
EQX_API void TrackLiveBlocks(bool on);
EQX_API long LiveBlocks();
// Whether the host allocator refused a block since the watch was made: a creating member that gives
// no object is out of memory when it did (null is also how a holder without a type answers).
class EQX_API RefusalWatch {
public:
    RefusalWatch();
    bool Refused() const;
    // ": out of memory" when the allocator refused a block, else nothing: the end of a message.
    const char* Reason() const { return Refused() ? ": out of memory" : ""; }

private:
    long failures_;
};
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
    EQL_Assign_Overridden = 1,  // a value of higher precedence stands; nothing changed
    EQL_Assign_WrongKind = 2,   // the value does not fit the target
    EQL_Assign_NotValid = 3,    // a string outside the target's VALID list
};
