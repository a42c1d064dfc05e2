#include "state/LoadingGameVersion.h"

#include "locale/Lang.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace qm {

void LoadingGameVersion::start() {
    if (_version)
        _version->text =
            Lang::Get(engine())->format("start.version", {engine().device().appVersion()});
}

}  // namespace qm
