#include "scenes/HeroContent.h"

namespace qm {

bool loadHeroContent(const std::filesystem::path&, HeroContent&, std::vector<std::string>&) {
    return true;
}

}  // namespace qm
