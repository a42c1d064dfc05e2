#pragma once
// Where the game's data lies. An installed program finds it beside itself
// (<prefix>/bin/quillmoor reads <prefix>/share/quillmoor/); a program run from the build
// folder, and the tests, fall back to the source tree.
#include <filesystem>

namespace qm {

// The folder of the running program (empty when the system cannot say).
std::filesystem::path programDir();
// The content folder (offices.json, lang/, ...).
std::filesystem::path contentDir();
// The font file of that name installed beside the program, else the system's DejaVu copy.
std::filesystem::path fontFile(const char* name);

}  // namespace qm
