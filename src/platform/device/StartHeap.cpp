#include "platform/device/StartHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qm {

void prepareStartHeap() {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    constexpr size_t kStartHeap = size_t{8} << 20;
    constexpr size_t kBlock = 64 << 10;  // below the size the library maps on its own
    constexpr int kMaxBlocks = 160;      // more than the heap's top can hold before it grows
    // The heap grows by the whole start heap at once (and keeps that much when it shrinks).
    if (mallopt(M_TOP_PAD, static_cast<int>(kStartHeap)) != 1) return;
    auto* before = static_cast<char*>(sbrk(0));
    void* blocks[kMaxBlocks];
    int n = 0;
    while (n < kMaxBlocks && static_cast<char*>(sbrk(0)) == before) {
        blocks[n] = std::malloc(kBlock);
        if (!blocks[n]) break;
        ++n;
    }
    for (int i = 0; i < n; ++i) std::free(blocks[i]);
    auto* after = static_cast<char*>(sbrk(0));
    if (after <= before) return;
    // Only whole large pages inside the new part of the heap.
    const uintptr_t from =
        (reinterpret_cast<uintptr_t>(before) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(after) & ~(kLargePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

}  // namespace qm
