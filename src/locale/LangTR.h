#pragma once
#include "locale/Lang.h"

namespace qm {

// The Turkish table (content/lang/tr.json).
class LangTR : public Lang {
public:
    LangTR() : Lang(2) {}
    int32_t choice() const override { return 3; }
    const char* code() const override { return "tr"; }
};

}  // namespace qm
