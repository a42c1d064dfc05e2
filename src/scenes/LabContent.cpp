#include "scenes/LabContent.h"

namespace qm {

bool loadLabContent(const std::filesystem::path&, LabContent&, std::vector<std::string>&) {
    return true;
}

}  // namespace qm
