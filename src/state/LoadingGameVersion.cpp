/*
 * Builds the version line once at start: takes the translated pattern, or a built-in one, and puts
 * the device's version into it.
 */
#include "state/LoadingGameVersion.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "state/StateHooks.h"

namespace qm {

void LoadingGameVersion::start() {
    if (!_version) return;
    std::string line = StateHooks::all().translate(engine(), "start.version");
    if (line == "start.version") line = "Quillmoor Beta v{0}";  // no table set up
    const std::string version = engine().device().appVersion();
    // A pattern without the placeholder still shows the version, appended after a space.
    if (size_t at = line.find("{0}"); at != std::string::npos)
        line.replace(at, 3, version);
    else
        line += " " + version;
    _version->text = line;
}

}  // namespace qm
