#include "eqxexp/core.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

EQL_HostError::EQL_HostError(const std::string& what) : std::runtime_error(what) {}

namespace eqx {
void Raise(std::initializer_list<std::string_view> parts) {
    std::string message;
    for (std::string_view p : parts) message.append(p.data(), p.size());
    throw EQL_HostError(message);
}

namespace {
// The one line that refuses the name `text`, a name of `what`, for `why`: its control characters
// shown as escapes.
[[noreturn]] void RefuseName(std::string_view text, const char* what, const std::string& why) {
    std::string shown;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    throw EQL_HostError(std::string(what) + " name \"" + shown + "\" " + why);
}
}  // namespace

void RequireAddressableName(const char* name, const char* what) {
    const std::string_view text = name ? name : "";
    auto refuse = [&](const std::string& why) { RefuseName(text, what, why); };
    if (text.empty()) refuse("is empty");
    if (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t')
        refuse("begins or ends with a space, which a property path drops");
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) refuse("holds a control character");
        if (c == '(' || c == ')' || c == '"' || c == '\'' || c == ',' || c == '.')
            refuse(std::string("holds '") + static_cast<char>(c) + "', which a property path cannot address");
    }
}

void RequireMemberName(const char* name, const char* what) {
    RequireAddressableName(name, what);
    const std::string_view text = name;
    if (text.front() == '$') RefuseName(text, what, "begins with '$', which a property path reads as a time derivative");
    if (text.find_first_of(" \t") != std::string_view::npos) RefuseName(text, what, "holds a space, which a property path drops");
}

NumberText::NumberText(long long value) {
    const auto written = std::to_chars(digits_, digits_ + sizeof digits_, value);
    length_ = static_cast<std::size_t>(written.ptr - digits_);
}
}  // namespace eqx

namespace eqx {
namespace {
// Texts compared as written: two spellings of a name are two texts.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
struct TextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};
}  // namespace

const std::string& Intern(std::string_view text) {
    // Kept beyond every static that may still ask for a text while it is destroyed.
    static auto* texts = new std::unordered_set<std::string, TextHash, TextEqual>;
    static const std::string& empty = *texts->emplace().first;
    if (text.empty()) return empty;
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    auto found = texts->find(text);
    if (found != texts->end()) return *found;
    return *texts->emplace(text).first;
}

const std::string& Intern(const char* text) { return Intern(std::string_view(text != nullptr ? text : "")); }
}  // namespace eqx

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_frees{0};
std::atomic<long> g_nullFrees{0};
std::atomic<long> g_failures{0};

// The test hooks. Every call of MyAllocate and MyFree reads only g_hooked unless a test switched a
// hook on: then injection fails the g_failCount calls after the next g_failSkip, and tracking keeps
// the blocks handed out and not yet given back.
std::atomic<bool> g_hooked{false};
std::mutex g_hookMutex;
long g_failSkip = 0;
long g_failCount = 0;
bool g_tracking = false;
std::unordered_set<void*>& Tracked() {
    static auto* blocks = new std::unordered_set<void*>;  // outlives every static that frees
    return *blocks;
}

void UpdateHooked() { g_hooked = g_failCount > 0 || g_tracking; }

// Whether injection fails this call.
bool InjectedFailure() {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    if (g_failCount <= 0) return false;
    if (g_failSkip > 0) {
        --g_failSkip;
        return false;
    }
    --g_failCount;
    UpdateHooked();
    return true;
}

void NoteAllocated(void* block) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    if (g_tracking) Tracked().insert(block);
}

void NoteFreed(void* block) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    if (g_tracking) Tracked().erase(block);
}
}  // namespace

extern "C" void* MyAllocate(unsigned int size) {
    const bool hooked = g_hooked.load(std::memory_order_relaxed);
    if (hooked && InjectedFailure()) {
        ++g_failures;
        return nullptr;
    }
    // A zero-byte request still gets a distinct block.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        ++g_failures;
        return nullptr;
    }
    ++g_allocations;
    if (hooked) NoteAllocated(block);
    return block;
}

extern "C" void MyFree(void* block) {
    if (block == nullptr) {
        ++g_nullFrees;
        return;
    }
    ++g_frees;
    if (g_hooked.load(std::memory_order_relaxed)) NoteFreed(block);
    std::free(block);
}

namespace eqx {
AllocatorStats Allocator() {
    AllocatorStats s;
    s.allocations = g_allocations.load();
    s.frees = g_frees.load();
    s.nullFrees = g_nullFrees.load();
    s.failures = g_failures.load();
    return s;
}

void ResetAllocatorStats() {
    g_allocations = 0;
    g_frees = 0;
    g_nullFrees = 0;
    g_failures = 0;
}

void FailNextAllocations(long count) { FailAllocationsAfter(0, count); }

void FailAllocationsAfter(long skip, long count) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_failSkip = skip < 0 ? 0 : skip;
    g_failCount = count < 0 ? 0 : count;
    UpdateHooked();
}

void TrackLiveBlocks(bool on) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_tracking = on;
    Tracked().clear();
    UpdateHooked();
}

RefusalWatch::RefusalWatch() : failures_(g_failures.load()) {}
bool RefusalWatch::Refused() const { return g_failures.load() != failures_; }

long LiveBlocks() {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return static_cast<long>(Tracked().size());
}
}  // namespace eqx
