#pragma once
// A start builds some 40 000 small blocks (about 5 MB) in a few milliseconds. On 4 KB pages
// each new page of the heap is one fault, a fifth of a headless start's CPU time; this lets
// the start's heap come in 2 MB pages where the system offers them (a handful of faults).
// Called once, first thing in main; does nothing where the C library or kernel cannot.
namespace qm {

void prepareStartHeap();

}  // namespace qm
