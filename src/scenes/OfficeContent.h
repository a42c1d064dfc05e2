#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// Content of the office screens, loaded from content/ and checked at start.
struct OfficeContent {};

// Adds one error per fault; false when any was added.
bool loadOfficeContent(const std::filesystem::path& contentDir, OfficeContent& out,
                     std::vector<std::string>& errors);

}  // namespace qm
