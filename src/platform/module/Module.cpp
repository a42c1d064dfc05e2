/*
 * Resolves a symbol from a shared module in the program's own directory, keeping one handle per
 * file name.
 */
#include "platform/module/Module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

namespace qm {

void* moduleSymbol(const std::string& file, const char* symbol, std::string* why) {
    static std::map<std::string, void*> loaded;  // main thread only, like the rest
    void*& handle = loaded[file];
    // A failed load leaves the cached entry null, so the next call for that file tries dlopen
    // again.
    if (!handle) {
        std::error_code ec;
        auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::string path = ec ? file : (self.parent_path() / file).string();
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            if (why) *why = dlerror();
            return nullptr;
        }
    }
    void* s = dlsym(handle, symbol);
    if (!s && why) *why = std::string("no ") + symbol + " in " + file;
    return s;
}

}  // namespace qm
