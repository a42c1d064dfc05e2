#pragma once
// The game's small blocks (objects, components, names, map nodes: some 40 000 at each start)
// come from size classes instead of the C library's heap, whose every allocation at a start
// takes its slow path (nothing has been freed yet) at well over a hundred instructions.
// `operator new` and `operator delete` go through it in the program, the tests and the
// benchmarks; sanitizer builds keep the library's, so their checks stay whole.
//
// Blocks of up to kMaxBlock bytes, in 20 classes from 16 to 512 bytes, are cut from 64 KB
// spans of one reserved region; a span holds one class for good. Only the thread that made
// the first allocation (the main thread) takes blocks from it, and freed blocks are reused,
// never returned to the system; other threads allocate from the library. A block freed on
// another thread is handed back to the main thread's lists through a lock-free stack. Larger
// blocks, a full region or a system that refuses the region fall back to the library.
#include <cstddef>

namespace qm {

class SmallHeap {
public:
    static constexpr std::size_t kMaxBlock = 512;

    // Whether operator new goes through the small heap in this build.
    static bool active();
    // Whether p is a block of the small heap.
    static bool owns(const void* p);
    // The usable size of a block of the small heap (its class), 0 for any other pointer.
    static std::size_t blockSize(const void* p);
    // Spans cut from the region so far.
    static std::size_t spansInUse();
};

}  // namespace qm
