/*
 * Finds the game's data from the running program's own location. contentDir and fontFile both
 * start from programDir, which reads the /proc/self/exe link, and take the installed share folder
 * only when the wanted item exists there. Otherwise each returns its fallback path without
 * checking it.
 */
#include "platform/content/ContentPaths.h"

#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {
// The installed layout, relative to the program's folder.
const char* kShare = "../share/quillmoor";

bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

fs::path programDir() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

fs::path contentDir() {
    // Looked up once: the program does not move while it runs.
    static const fs::path dir = [] {
        fs::path here = programDir();
        if (!here.empty()) {
            fs::path installed = here / kShare / "content";
            // Normalising folds the ".." away: /opt/bin/../share/quillmoor/content becomes
            // /opt/share/quillmoor/content.
            if (isDir(installed)) return installed.lexically_normal();
        }
        return fs::path(QM_SOURCE_DIR) / "content";
    }();
    return dir;
}

fs::path fontFile(const char* name) {
    fs::path here = programDir();
    if (!here.empty()) {
        fs::path installed = here / kShare / "fonts" / name;
        std::error_code ec;
        if (fs::is_regular_file(installed, ec)) return installed.lexically_normal();
    }
    return fs::path("/usr/share/fonts/truetype/dejavu") / name;
}

}  // namespace qm
