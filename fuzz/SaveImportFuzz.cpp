// A save offered for import, as arbitrary bytes: validation answers in bounded time, and a
// candidate it accepts imports into a live store whose values all read back usable.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/store/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qm::MemoryLog log;
    static std::unique_ptr<qm::SaveStore> store = [] {
        std::string why;
        auto s = qm::SaveStore::open(qm::fuzz::scratchDir() / "SaveData.es2", log, &why);
        if (!s) qm::fuzz::fault("cannot open the fuzz store: " + why);
        return s;
    }();
    const auto candidate = qm::fuzz::scratchDir() / "candidate.es2";
    std::error_code ec;
    for (const char* side : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(candidate.string() + side, ec);
    qm::fuzz::writeFile(candidate, std::string(reinterpret_cast<const char*>(data), size));
    std::string why;
    if (!qm::SaveStore::validate(candidate, &why)) return 0;
    if (!store->importFrom(candidate, &why)) return 0;
    for (const auto& key : store->keys()) {
        auto type = store->typeOf(key);
        if (type == qm::SaveStore::Type::Float && !std::isfinite(store->getFloat(key)))
            qm::fuzz::fault("import let a non-finite value in: " + key);
        if (type == qm::SaveStore::Type::Text) (void)store->getString(key);
        if (type == qm::SaveStore::Type::Int) (void)store->getInt(key);
    }
    log.clear();
    return 0;
}
