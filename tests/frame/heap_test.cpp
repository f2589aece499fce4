// The library's heap: the global operators over the host allocator, and the creating members of the
// frame (allocation failure, a throwing constructor, success without a reference).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame_probes.h"

namespace heap_test {

using ft::AllocatorDelta;
using ft::ConstructionLog;

struct CreatingMember {
    const char* name;
    std::function<EQL_Containable*()> create;
};

// Every creating member of the frame, over a type that reports its construction.
std::vector<CreatingMember> AllCreatingMembers() {
    return {
        {"NewDefaultVirtual", [] { return EQL_Virtual<ft::ProbeModel>().NewDefaultVirtual(); }},
        {"NewElement", [] { return EQL_ARRAY_I<ft::ProbeModel, ft::ProbeModel>().NewElement(); }},
        {"NewElement (three keys)", [] { return EQL_ARRAY_SIS<ft::ProbeModel, ft::ProbeModel>().NewElement(); }},
        {"NewDefaultGlobal", [] { return EQL_Global<ft::ProbeModel>().NewDefaultGlobal(); }},
        {"CreateDummyInstance", [] { return EQL_GLOBALSTRUCTUREREFNAME<ft::StructureA>().CreateDummyInstance(); }},
    };
}

class CreatingMembers : public ::testing::Test {
protected:
    void SetUp() override { ConstructionLog::Reset(); }
    void TearDown() override {
        eqx::FailNextAllocations(0);
        ConstructionLog::Reset();
    }
};

TEST_F(CreatingMembers, AllocationFailureGivesNullAndRunsNoConstructor) {
    for (const auto& m : AllCreatingMembers()) {
        SCOPED_TRACE(m.name);
        ConstructionLog::Reset();
        AllocatorDelta d;
        eqx::FailNextAllocations(1);
        EXPECT_EQ(m.create(), nullptr);
        EXPECT_EQ(ConstructionLog::constructed, 0);
        EXPECT_EQ(d.Failures(), 1);
        EXPECT_EQ(d.Allocations(), 0);
        EXPECT_EQ(d.Frees(), 0);
        EXPECT_EQ(d.NullFrees(), 0);
    }
}

TEST_F(CreatingMembers, AThrowingConstructorFreesTheBlockOnceAndTheExceptionPasses) {
    for (const auto& m : AllCreatingMembers()) {
        SCOPED_TRACE(m.name);
        ConstructionLog::Reset();
        AllocatorDelta d;
        ConstructionLog::throwNext = true;
        try {
            m.create();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "constructor refused");  // unchanged
        }
        EXPECT_EQ(ConstructionLog::constructed, 1);
        EXPECT_EQ(d.Allocations(), 1);
        EXPECT_EQ(d.Frees(), 1);
        EXPECT_EQ(d.NullFrees(), 0);
    }
}

TEST_F(CreatingMembers, SuccessGivesTheObjectWithoutAReferenceBuiltWithTheFlag) {
    for (const auto& m : AllCreatingMembers()) {
        SCOPED_TRACE(m.name);
        ConstructionLog::Reset();
        AllocatorDelta d;
        EQL_Containable* made = m.create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->RefCount(), 0u);
        EXPECT_EQ(ConstructionLog::constructed, 1);
        EXPECT_TRUE(ConstructionLog::lastFlag);
        // The host releases it through a host base pointer: everything it took goes back, once.
        long taken = d.Allocations();
        made->AddRef();
        made->Release();
        EXPECT_EQ(d.Frees(), taken);
    }
}

TEST_F(CreatingMembers, EachCallMakesADistinctObject) {
    EQL_Virtual<ft::ProbeModel> holder;
    std::unique_ptr<EQL_Type> a(holder.NewDefaultVirtual()), b(holder.NewDefaultVirtual());
    EXPECT_NE(a.get(), b.get());
    EXPECT_STREQ(holder.String(), "");  // the holder itself is untouched
}

TEST(HeapDeletion, DeletingThroughAHostBasePointerRunsTheWholeChainAndFreesOnce) {
    {
        AllocatorDelta d;
        EQL_Type* single = EQL_ARRAY_S<EQL_STRINGPARAMETER, EQL_STRINGPARAMETER>().NewElement();
        ASSERT_EQ(d.Allocations(), 1);  // the element's own block and nothing else
        delete single;
        EXPECT_EQ(d.Frees(), 1);
    }
    ConstructionLog::Reset();
    AllocatorDelta d;
    EQL_Type* made = EQL_ARRAY_I<ft::ProbeModel, ft::ProbeModel>().NewElement();
    long taken = d.Allocations();
    delete made;
    EXPECT_EQ(ConstructionLog::destroyed, 1);
    EXPECT_EQ(d.Frees(), taken);
}

TEST(HeapDeletion, AnArrayOfHoldersIsDestroyedLastFirstThenFreedAsOneBlock) {
    static std::vector<int> order;
    order.clear();
    struct Numbered : EQL_External<ft::ProbeModel> {
        int n = 0;
        ~Numbered() override { order.push_back(n); }
    };
    AllocatorDelta d;
    auto* holders = new Numbered[3];
    for (int i = 0; i < 3; ++i) holders[i].n = i + 1;
    delete[] holders;
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(d.Allocations(), 1);
    EXPECT_EQ(d.Frees(), 1);
}

// The host allocator counts what the process asked of it: a new process has had no block refused and
// no null given back (its own process, as the other tests here move the counts).
TEST(HeapCountsDeathTest, ANewProcessHasHadNoBlockRefusedAndNoNullFreed) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const eqx::AllocatorStats s = eqx::Allocator();
            std::fprintf(stderr, "failures %ld, null frees %ld\n", s.failures, s.nullFrees);
            std::exit(s.failures == 0 && s.nullFrees == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "failures 0, null frees 0");
    GTEST_FLAG_SET(death_test_style, style);
}

// The hooks the tests reach the host allocator through: injection lets the skipped calls through and
// fails the counted ones after them; tracking keeps the blocks handed out and not given back since it
// was switched on.
TEST(HeapHooks, InjectionFailsTheCountedCallsAfterTheSkippedOnesAndTrackingKeepsTheBlocksNotGivenBack) {
    AllocatorDelta d;
    void* before = MyAllocate(8);
    eqx::FailAllocationsAfter(2, 1);
    void* first = MyAllocate(8);
    void* second = MyAllocate(8);
    void* third = MyAllocate(8);
    void* fourth = MyAllocate(8);
    eqx::FailNextAllocations(0);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    EXPECT_NE(fourth, nullptr);
    EXPECT_EQ(d.Failures(), 1);
    for (void* block : {first, second, fourth}) MyFree(block);

    eqx::TrackLiveBlocks(true);
    EXPECT_EQ(eqx::LiveBlocks(), 0);
    void* tracked = MyAllocate(8);
    EXPECT_EQ(eqx::LiveBlocks(), 1);
    MyFree(before);  // handed out before tracking began
    EXPECT_EQ(eqx::LiveBlocks(), 1);
    MyFree(tracked);
    EXPECT_EQ(eqx::LiveBlocks(), 0);
    eqx::TrackLiveBlocks(false);
}

// ---- the global operators ----

TEST(HeapOperators, AllocationFormsForwardTheSizeAndReportFailureByNull) {
    const auto& ops = kestrel::LibraryHeapOperators();
    struct Form {
        const char* name;
        std::function<void*()> allocate;
    } forms[] = {
        {"new", [&] { return ops.newSingle(0); }},
        {"new[]", [&] { return ops.newArray(24); }},
        {"new nothrow", [&] { return ops.newNothrow(8); }},
        {"new aligned", [&] { return ops.newAligned(32, alignof(std::max_align_t)); }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        AllocatorDelta d;
        void* block = f.allocate();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(d.Allocations(), 1);
        MyFree(block);
        eqx::FailNextAllocations(1);
        EXPECT_EQ(f.allocate(), nullptr);  // no exception, no retry
        EXPECT_EQ(d.Failures(), 1);
        EXPECT_EQ(d.Allocations(), 1);
        eqx::FailNextAllocations(0);
    }
}

TEST(HeapOperators, AnAlignmentBeyondTheHostsIsAFailedAllocation) {
    AllocatorDelta d;
    EXPECT_EQ(kestrel::LibraryHeapOperators().newAligned(64, 4096), nullptr);
    EXPECT_EQ(d.Allocations(), 0);
}

// The host allocator takes an unsigned int: a larger size is no request it could meet, and it is not
// handed a size cut to fit.
TEST(HeapOperators, ASizeBeyondWhatTheHostAllocatorTakesIsAFailedAllocation) {
    AllocatorDelta d;
    EXPECT_EQ(kestrel::Obtain(std::size_t{UINT_MAX} + 1), nullptr);
    EXPECT_EQ(kestrel::Obtain(std::size_t{UINT_MAX} + 16), nullptr);
    EXPECT_EQ(kestrel::LibraryHeapOperators().newSingle(std::size_t{UINT_MAX} + 1), nullptr);
    EXPECT_EQ(d.Allocations(), 0);
}

TEST(HeapOperators, EveryDeleteFormReturnsTheBlockToTheHostAndPassesNullOn) {
    const auto& ops = kestrel::LibraryHeapOperators();
    const std::size_t a = alignof(std::max_align_t);
    struct Form {
        const char* name;
        std::function<void(void*)> release;
    } forms[] = {
        {"delete", [&](void* p) { ops.deleteSingle(p); }},
        {"delete[]", [&](void* p) { ops.deleteArray(p); }},
        {"sized delete", [&](void* p) { ops.deleteSized(p, 16); }},
        {"sized delete[]", [&](void* p) { ops.deleteArraySized(p, 16); }},
        {"nothrow delete", [&](void* p) { ops.deleteNothrow(p); }},
        {"aligned delete", [&](void* p) { ops.deleteAligned(p, a); }},
        {"sized aligned delete", [&](void* p) { ops.deleteSizedAligned(p, 16, a); }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        AllocatorDelta d;
        f.release(MyAllocate(16));
        EXPECT_EQ(d.Frees(), 1);
        f.release(nullptr);
        EXPECT_EQ(d.NullFrees(), 1);
    }
}

TEST(HeapOperators, TheLibraryKeepsItsOperatorsToItself) {
    // The test program's own allocations do not reach the host allocator.
    AllocatorDelta d;
    eqx::FailNextAllocations(1);
    auto mine = std::make_unique<std::string>(100, 'x');
    EXPECT_EQ(mine->size(), 100u);
    EXPECT_EQ(d.Failures(), 0);
    eqx::FailNextAllocations(0);
    // The library exports none of them: a lookup through it finds the C++ runtime's.
    void* library = dlopen("libKestrel51.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    for (const char* symbol : {"_Znwm", "_Znam", "_ZdlPv", "_ZdaPv", "_ZdlPvm", "_ZnwmRKSt9nothrow_t", "_ZdlPvSt11align_val_t"}) {
        SCOPED_TRACE(symbol);
        void* found = dlsym(library, symbol);
        Dl_info info{};
        if (found != nullptr && dladdr(found, &info) != 0 && info.dli_fname != nullptr) {
            EXPECT_EQ(std::string(info.dli_fname).find("Kestrel51"), std::string::npos) << info.dli_fname;
        }
    }
    dlclose(library);
}

}  // namespace heap_test
