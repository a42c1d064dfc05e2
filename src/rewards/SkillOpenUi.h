#pragma once
#include <cstdint>
#include <string>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"

namespace qm {

class Text;

// The skill information popup; fills its texts once per opening from the statics the
// tapped skill set.
class SkillOpenUi : public Component {
public:
    QM_COMPONENT(SkillOpenUi)
    static inline std::string Title;
    static inline std::string Subtitle;
    static inline bool cekildi = false;
    static inline int32_t usingnum0or1 = 0;  // 0 locked, 1 unlocked, 2 in use
    static inline int32_t sontiklananNum = 0;
    static inline int32_t ToplamSkillKac = 0;
    static inline int32_t AktifPasif = 0;  // 0 passive, 1 active
    Text* _title = nullptr;
    Text* _subtitle = nullptr;
    Text* _buttontext = nullptr;
    Text* _skillpointarea = nullptr;
    Text* _bottomtextText = nullptr;

    void update(float dt) override;
    void CekildiFalse();
    LangOnce texts_;
};

}  // namespace qm
