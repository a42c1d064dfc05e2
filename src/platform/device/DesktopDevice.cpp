/*
 * Answers the game's questions about a desktop machine from environment variables and hands web
 * addresses to the desktop's opener as a child process. The language goes through one mapping
 * whether it was configured or found in the environment, and the two folder lookups each try an
 * ordered list of places; they only build paths and create nothing on disk.
 */
#include "platform/device/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace qm {

// Only the first two characters pick a name, so "de" and "de_DE.UTF-8" both give "German". An
// unmatched code comes back whole, not cut to two letters.
std::string languageName(const std::string& code) {
    std::string c = code.substr(0, 2);
    if (c == "en") return "English";
    if (c == "ru") return "Russian";
    if (c == "tr") return "Turkish";
    if (c == "es") return "Spanish";
    if (c == "de") return "German";
    if (c == "fr") return "French";
    return code.empty() ? "English" : code;
}

std::string DesktopDevice::systemLanguage() const {
    if (!language_.empty()) return languageName(language_);
    // The first variable that is set and not empty decides: with LC_ALL=C and LANG=de_DE.UTF-8 the
    // answer is English, and LANG is never read.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        // "C", "POSIX" and their codeset forms ("C.UTF-8") name no language.
        const std::string name(v), base = name.substr(0, name.find('.'));
        if (base == "C" || base == "POSIX") return "English";
        return languageName(name);
    }
    return "English";
}

void DesktopDevice::openUrl(const std::string& url) {
    // Only web addresses, handed over as one argument: never through a shell.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    // The argument list must end in a null pointer; the casts are there because posix_spawnp takes
    // non-const strings.
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // WNOHANG keeps the game from waiting on the opener.
        waitpid(pid, &status, WNOHANG);
    }
}

std::filesystem::path DesktopDevice::defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "quillmoor";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local/share/quillmoor";
    return std::filesystem::current_path() / "quillmoor-data";
}

std::filesystem::path DesktopDevice::defaultConfigDir() {
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::filesystem::path(x) / "quillmoor";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".config/quillmoor";
    return std::filesystem::current_path() / "quillmoor-config";
}

}  // namespace qm
