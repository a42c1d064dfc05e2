#include "platform/device/SmallHeap.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Sanitizers watch the library's allocations; they keep them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QM_SMALL_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define QM_SMALL_HEAP 0
#endif
#endif
#if !defined(QM_SMALL_HEAP) && defined(__linux__)
#define QM_SMALL_HEAP 1
#endif
#ifndef QM_SMALL_HEAP
#define QM_SMALL_HEAP 0
#endif

namespace qm {

namespace {

constexpr std::size_t kRegionBytes = std::size_t{512} << 20;  // address space only
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t kLargeStart = 2 * kLargePage;
constexpr std::size_t kSpanShift = 16;
constexpr std::size_t kSpanBytes = std::size_t{1} << kSpanShift;
constexpr std::size_t kSpans = kRegionBytes / kSpanBytes;
constexpr int kClasses = 20;
constexpr std::uint16_t kClassBytes[kClasses] = {16,  32,  48,  64,  80,  96,  112, 128, 160, 192,
                                                 224, 256, 288, 320, 352, 384, 416, 448, 480, 512};
// Class of a size, by the size in 16-byte steps rounded up (0 bytes take the smallest):
// 16-byte classes up to 128, 32-byte classes above.
constexpr std::uint8_t kClassOfSteps[33] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  8,
                                            9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14,
                                            14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19};
static_assert(kClassBytes[kClasses - 1] == SmallHeap::kMaxBlock);

struct Block {
    Block* next;
};

// The main thread's lists and the span each class cuts from. Zero until the first block.
struct Lists {
    Block* free[kClasses];
    char* next[kClasses];
    char* end[kClasses];
};

std::atomic<char*> g_region{nullptr};
std::size_t g_spansUsed = 0;
// The class of each span cut so far; written before any block of the span exists.
std::uint8_t g_spanClass[kSpans];

char* region() {
    return g_region.load(std::memory_order_relaxed);
}

bool inRegion(const void* p) {
    char* r = region();
    return r && static_cast<std::size_t>(static_cast<const char*>(p) - r) < kRegionBytes;
}

int classOfBlock(const void* p) {
    return g_spanClass[static_cast<std::size_t>(static_cast<const char*>(p) - region()) >>
                       kSpanShift];
}

#if QM_SMALL_HEAP

Lists g_lists;
std::atomic<bool> g_claimed{false};
// Blocks freed on other threads, waiting for the main thread.
std::atomic<Block*> g_handedBack{nullptr};
thread_local bool t_owner = false;

// The first thread to allocate becomes the one the small heap serves.
bool claim() {
    bool expected = false;
    if (!g_claimed.compare_exchange_strong(expected, true)) return false;
    // One large page more than the region, so the region can start on a large page.
    void* r = mmap(nullptr, kRegionBytes + kLargePage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (r == MAP_FAILED) return false;
    const auto at = (reinterpret_cast<std::uintptr_t>(r) + kLargePage - 1) & ~(kLargePage - 1);
    r = reinterpret_cast<void*>(at);
#if defined(MADV_HUGEPAGE)
    // A start touches about 4 MB of it at once: two large pages instead of a thousand small
    // ones (each small page a fault). Only those two: a large page is cleared whole when it
    // is first touched, so one the start barely reaches would cost more than it saves.
    madvise(r, kLargeStart, MADV_HUGEPAGE);
#endif
    g_region.store(static_cast<char*>(r), std::memory_order_release);
    t_owner = true;
    return true;
}

// The blocks other threads freed, back into the lists of their classes.
void takeBack() {
    Block* b = g_handedBack.exchange(nullptr, std::memory_order_acquire);
    while (b) {
        Block* next = b->next;
        const int c = classOfBlock(b);
        b->next = g_lists.free[c];
        g_lists.free[c] = b;
        b = next;
    }
}

void* refill(int c) {
    if (g_handedBack.load(std::memory_order_relaxed)) {
        takeBack();
        if (Block* b = g_lists.free[c]) {
            g_lists.free[c] = b->next;
            return b;
        }
    }
    const std::size_t size = kClassBytes[c];
    if (static_cast<std::size_t>(g_lists.end[c] - g_lists.next[c]) < size) {
        if (g_spansUsed == kSpans) return nullptr;
        char* span = region() + g_spansUsed * kSpanBytes;
        g_spanClass[g_spansUsed++] = static_cast<std::uint8_t>(c);
        g_lists.next[c] = span;
        g_lists.end[c] = span + kSpanBytes;
    }
    void* p = g_lists.next[c];
    g_lists.next[c] += size;
    return p;
}

// A block of the small heap, or nullptr when the library must serve the size.
inline void* take(std::size_t n) {
    if (n > SmallHeap::kMaxBlock) return nullptr;
    if (!t_owner && (g_claimed.load(std::memory_order_relaxed) || !claim())) return nullptr;
    const int c = kClassOfSteps[(n + 15) >> 4];
    if (Block* b = g_lists.free[c]) {
        g_lists.free[c] = b->next;
        return b;
    }
    return refill(c);
}

inline void give(void* p) {
    if (!p) return;
    if (!inRegion(p)) {
        std::free(p);
        return;
    }
    Block* b = static_cast<Block*>(p);
    if (t_owner) {
        const int c = classOfBlock(p);
        b->next = g_lists.free[c];
        g_lists.free[c] = b;
        return;
    }
    Block* head = g_handedBack.load(std::memory_order_relaxed);
    do {
        b->next = head;
    } while (!g_handedBack.compare_exchange_weak(head, b, std::memory_order_release,
                                                 std::memory_order_relaxed));
}

void* allocate(std::size_t n) {
    if (void* p = take(n)) return p;
    for (;;) {
        if (void* p = std::malloc(n ? n : 1)) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

void* allocateAligned(std::size_t n, std::align_val_t a) {
    const std::size_t align = static_cast<std::size_t>(a);
    // Every block is 16-byte aligned; a wider alignment goes to the library.
    if (align <= 16)
        if (void* p = take(n)) return p;
    const std::size_t rounded = ((n ? n : 1) + align - 1) / align * align;
    for (;;) {
        if (void* p = std::aligned_alloc(align, rounded)) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

#endif

}  // namespace

bool SmallHeap::active() {
    return QM_SMALL_HEAP && region() != nullptr;
}

bool SmallHeap::owns(const void* p) {
    return inRegion(p);
}

std::size_t SmallHeap::blockSize(const void* p) {
    return inRegion(p) ? kClassBytes[classOfBlock(p)] : 0;
}

std::size_t SmallHeap::spansInUse() {
    return g_spansUsed;
}

}  // namespace qm

#if QM_SMALL_HEAP

void* operator new(std::size_t n) {
    return qm::allocate(n);
}
void* operator new[](std::size_t n) {
    return qm::allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return qm::allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return qm::allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) {
    return qm::allocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return qm::allocateAligned(n, a);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return qm::allocateAligned(n, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return qm::allocateAligned(n, a);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept {
    qm::give(p);
}
void operator delete[](void* p) noexcept {
    qm::give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    qm::give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    qm::give(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    qm::give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    qm::give(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    qm::give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    qm::give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    qm::give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    qm::give(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    qm::give(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    qm::give(p);
}

#endif
