#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

// A one-line text entry. Typed text is cut at characterLimit (in letters, not bytes).
class InputField : public Component {
public:
    QM_COMPONENT(InputField)
    std::string placeholder;
    bool readOnly = false;
    int characterLimit = 0;  // 0: no limit
    bool focused = false;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    // Keyboard entry: appends (respecting the limit) unless read-only.
    void type(const std::string& t);
    void backspace();

private:
    std::string text_;
};

}  // namespace qm
