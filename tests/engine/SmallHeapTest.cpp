// The small heap serves operator new for the whole process: blocks must never overlap, keep
// their alignment and contents, be reused once freed, and survive being freed on another
// thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "platform/device/SmallHeap.h"

namespace qm {
namespace {

struct Held {
    unsigned char* p;
    size_t n;
    unsigned char mark;
};

void fill(const Held& h) {
    std::memset(h.p, h.mark, h.n);
}

::testing::AssertionResult intact(const Held& h) {
    for (size_t i = 0; i < h.n; ++i)
        if (h.p[i] != h.mark)
            return ::testing::AssertionFailure()
                   << "block of " << h.n << " bytes changed at byte " << i;
    return ::testing::AssertionSuccess();
}

class SmallHeapTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SmallHeap::active()) GTEST_SKIP() << "this build keeps the library's heap";
    }
};

TEST_F(SmallHeapTest, EverySizeGetsAnAlignedBlockOfAtLeastItsSizeFromTheRightPlace) {
    struct Case {
        size_t n;
        bool small;
        size_t block;  // the class it falls in (0 for the library)
    };
    const Case cases[] = {
        {0, true, 16},    {1, true, 16},    {16, true, 16},   {17, true, 32},
        {48, true, 48},   {49, true, 64},   {128, true, 128}, {129, true, 160},
        {160, true, 160}, {161, true, 192}, {200, true, 224}, {225, true, 256},
        {256, true, 256}, {257, true, 288}, {336, true, 352}, {480, true, 480},
        {512, true, 512}, {513, false, 0},  {4096, false, 0}, {1 << 20, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        void* p = ::operator new(c.n);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        EXPECT_EQ(SmallHeap::owns(p), c.small);
        EXPECT_EQ(SmallHeap::blockSize(p), c.block);
        std::memset(p, 0xAB, c.n);
        ::operator delete(p);
    }
    // new[] and the containers take the same path.
    auto* arr = new int[10];
    EXPECT_TRUE(SmallHeap::owns(arr));
    delete[] arr;
    std::vector<char> big(1000);  // past the largest class
    EXPECT_FALSE(SmallHeap::owns(big.data()));
}

TEST_F(SmallHeapTest, ManyBlocksFreedAndTakenAgainInRandomOrderNeverOverlapOrChange) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<size_t> size(0, 600);
    std::vector<Held> held;
    unsigned char mark = 1;
    for (int round = 0; round < 20000; ++round) {
        if (!held.empty() && rng() % 3 == 0) {
            size_t i = rng() % held.size();
            ASSERT_TRUE(intact(held[i]));
            ::operator delete(held[i].p);
            held[i] = held.back();
            held.pop_back();
            continue;
        }
        const size_t asked = size(rng);
        Held h{static_cast<unsigned char*>(::operator new(asked)), asked, mark++};
        // Every other small block is written whole, up to its class's size.
        if (held.size() % 2 && SmallHeap::owns(h.p)) h.n = SmallHeap::blockSize(h.p);
        fill(h);
        held.push_back(h);
        if (mark == 0) mark = 1;
    }
    for (const Held& h : held) EXPECT_TRUE(intact(h));
    // No two live blocks share a byte.
    std::set<std::pair<uintptr_t, uintptr_t>> ranges;
    for (const Held& h : held) {
        const auto at = reinterpret_cast<uintptr_t>(h.p);
        ranges.insert({at, at + std::max<size_t>(h.n, 1)});
    }
    uintptr_t end = 0;
    for (auto& [from, to] : ranges) {
        EXPECT_GE(from, end);
        end = to;
    }
    for (const Held& h : held) ::operator delete(h.p);
}

TEST_F(SmallHeapTest, AFreedBlockIsTakenAgainSoTheHeapDoesNotGrow) {
    // Warm the classes, then churn: a steady number of live blocks needs no new span.
    std::vector<void*> live;
    for (int i = 0; i < 2000; ++i) live.push_back(::operator new(static_cast<size_t>(i % 512)));
    const size_t spans = SmallHeap::spansInUse();
    for (int round = 0; round < 50; ++round) {
        for (void*& p : live) {
            ::operator delete(p);
            p = nullptr;
        }
        for (int i = 0; i < 2000; ++i) live[i] = ::operator new(static_cast<size_t>(i % 512));
    }
    EXPECT_EQ(SmallHeap::spansInUse(), spans);
    for (void* p : live) ::operator delete(p);
}

TEST_F(SmallHeapTest, BlocksFreedOnOtherThreadsComeBackAndOtherThreadsUseTheLibrary) {
    // The main thread's blocks, freed by workers (as the network workers do with requests).
    std::vector<Held> held;
    for (int i = 0; i < 4000; ++i) {
        Held h{static_cast<unsigned char*>(::operator new(40)), 40,
               static_cast<unsigned char>(i % 250 + 1)};
        fill(h);
        held.push_back(h);
    }
    std::set<void*> given;
    for (const Held& h : held) given.insert(h.p);
    bool workerUsedLibrary = true;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            for (size_t i = static_cast<size_t>(w); i < held.size(); i += 4)
                ::operator delete(held[i].p);
            auto own = std::make_unique<int>(7);
            if (SmallHeap::owns(own.get())) workerUsedLibrary = false;
        });
    for (auto& t : workers) t.join();
    EXPECT_TRUE(workerUsedLibrary);
    // The main thread takes them back before it cuts anything new (after what its own list
    // of that class still held).
    const size_t spans = SmallHeap::spansInUse();
    std::vector<Held> again;
    size_t reused = 0;
    while (reused < given.size() && again.size() < 2 * given.size()) {
        Held h{static_cast<unsigned char*>(::operator new(40)), 40, 0x5A};
        reused += given.count(h.p);
        fill(h);
        again.push_back(h);
    }
    EXPECT_EQ(reused, given.size());
    EXPECT_EQ(SmallHeap::spansInUse(), spans);
    for (const Held& h : again) {
        EXPECT_TRUE(intact(h));
        ::operator delete(h.p);
    }
}

}  // namespace
}  // namespace qm
