// Every content loader against arbitrary text: the first byte picks the file to replace,
// the rest is its text. Loading must end with errors or a checked result, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>

#include "FuzzSupport.h"
#include "scenes/GameContent.h"

namespace {

namespace fs = std::filesystem;

// An input's first byte is an index into this list, so reordering or inserting names makes stored
// inputs hit other files.
const char* const kFiles[] = {"blueprints.json",
                              "capsules.json",
                              "epic_heroes.json",
                              "helpers.json",
                              "heroes.json",
                              "idle_items.json",
                              "locks.json",
                              "offices.json",
                              "story.json",
                              "tap_items.json",
                              "art/lab_decorations.json",
                              "art/hero_figures.json"};

// Copies the source tree's content files into the scratch folder and keeps their texts in memory,
// so that a replaced file can be put back without reading the source again.
struct Folder {
    fs::path dir;
    std::map<std::string, std::string> originals;
    Folder() {
        dir = qm::fuzz::scratchDir() / "content";
        fs::create_directories(dir / "art");
        for (const char* name : kFiles) {
            std::ifstream in(fs::path(QM_SOURCE_DIR) / "content" / name, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            originals[name] = text;
            qm::fuzz::writeFile(dir / name, text);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once per process, on the first call; later calls share the same folder.
    static Folder folder;
    if (size < 1) return 0;
    // With twelve names, a first byte of 13 gives index 1, capsules.json.
    const char* name = kFiles[data[0] % std::size(kFiles)];
    qm::fuzz::writeFile(folder.dir / name,
                        std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    qm::GameContent content;
    std::vector<std::string> errors;
    bool ok = qm::GameContent::load(folder.dir, content, errors);
    // True must come with an empty error list and false with at least one error; either mismatch
    // is a fault.
    if (ok != errors.empty()) qm::fuzz::fault("load result disagrees with its error list");
    for (const auto& e : errors)
        if (e.empty() || e.find('\n') != std::string::npos)
            qm::fuzz::fault("content error is not one line: " + e);
    // Each run must start from the original set with one file replaced. Without this, a result
    // would depend on earlier inputs and could not be reproduced from its own input.
    qm::fuzz::writeFile(folder.dir / name, folder.originals[name]);
    return 0;
}
