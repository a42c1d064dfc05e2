#pragma once
// The text table a component reads its texts from: asked for once, the first time the
// component sets a text (when it starts or first shows), and kept, so a text on screen
// keeps its language until the component starts again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "locale/Lang.h"
#include "platform/engine/Engine.h"

namespace qm {

class LangOnce {
public:
    const Lang& lang(Engine& e) {
        if (!lang_) lang_ = Lang::Get(e);
        return *lang_;
    }
    std::string text(Engine& e, std::string_view key) { return lang(e).text(key); }
    std::string format(Engine& e, std::string_view key, const std::vector<std::string>& args) {
        return lang(e).format(key, args);
    }

private:
    std::shared_ptr<const Lang> lang_;
};

}  // namespace qm
