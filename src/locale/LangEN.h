#pragma once
#include "locale/Lang.h"

namespace qm {

// The English table (content/lang/en.json).
class LangEN : public Lang {
public:
    LangEN() : Lang(0) {}
    int32_t choice() const override { return 1; }
    const char* code() const override { return "en"; }
};

}  // namespace qm
