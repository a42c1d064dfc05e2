#include "state/LoadingGameVersion.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace qm {

void LoadingGameVersion::start() {
    if (_version) _version->text = "Quillmoor Beta v" + engine().device().appVersion();
}

}  // namespace qm
