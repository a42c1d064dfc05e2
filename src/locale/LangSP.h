#pragma once
#include "locale/Lang.h"

namespace qm {

// The Spanish table (content/lang/es.json).
class LangSP : public Lang {
public:
    LangSP() : Lang(3) {}
    int32_t choice() const override { return 4; }
    const char* code() const override { return "es"; }
};

}  // namespace qm
