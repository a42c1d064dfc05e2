#include "scenes/OfficeContent.h"

namespace qm {

bool loadOfficeContent(const std::filesystem::path&, OfficeContent&, std::vector<std::string>&) {
    return true;
}

}  // namespace qm
