#pragma once
#include "locale/Lang.h"

namespace qm {

// The Russian table (content/lang/ru.json).
class LangRU : public Lang {
public:
    LangRU() : Lang(1) {}
    int32_t choice() const override { return 2; }
    const char* code() const override { return "ru"; }
};

}  // namespace qm
