#pragma once
#include <filesystem>

#include "platform/engine/Services.h"

namespace qm {

// The desktop machine as the game's device: language from the environment, addresses
// opened with the desktop's opener (no shell), reachability as configured.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(bool reachable, std::string language = "")
        : reachable_(reachable), language_(std::move(language)) {}
    bool networkReachable() const override { return reachable_; }
    std::string systemLanguage() const override;
    std::string appVersion() const override { return QM_APP_VERSION; }
    void openUrl(const std::string& url) override;
    void keepScreenAwake(bool) override {}

    // The user's data folder for the game ($XDG_DATA_HOME/quillmoor or ~/.local/share/quillmoor).
    static std::filesystem::path defaultDataDir();
    static std::filesystem::path defaultConfigDir();

private:
    bool reachable_;
    std::string language_;
};

// "en"/"ru"/"tr"/"es"/... or a locale such as "de_DE.UTF-8" to the language name the
// game compares with ("English", "Russian", "Turkish", "Spanish", else the code itself).
std::string languageName(const std::string& codeOrLocale);

}  // namespace qm
