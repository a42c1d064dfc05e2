#include "state/SaveNotice.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"

namespace qm {

void SaveNotice::start() {
    const std::string& notice = engine().save().recoveryNotice();
    gameObject().setActive(!notice.empty());
    if (_text) _text->text = notice;
}

}  // namespace qm
