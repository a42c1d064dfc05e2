#pragma once
// Copies of the save the player keeps in a folder of their own: export writes one,
// import checks one and puts it in place of the save.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Services.h"
#include "platform/store/SaveStore.h"

namespace qm {

// A copy found in the folder.
struct SaveCandidate {
    std::filesystem::path path;
    std::string name;  // file name only
    SysTime written;
};

// What the game knows about its own keys: "" when a stored value is fine, else what is
// wrong with it; and the keys any real save holds.
struct SaveRules {
    std::function<std::string(const std::string& key, SaveStore::Type type,
                              const std::string& value)>
        check;
    std::vector<std::string> required;
};

class SaveFiles {
public:
    // Where copies go unless the player picks another folder: "exports" beside the save.
    static std::filesystem::path defaultFolder(const SaveStore& save);
    // Writes a consistent copy into folder (made if missing) under a new name
    // "quillmoor-YYYYMMDD-HHMMSS.es2" from now, written beside and renamed, never over an
    // existing file. Returns the file written; empty with *why on failure.
    static std::filesystem::path exportSave(SaveStore& save, const std::filesystem::path& folder,
                                            SysTime now, std::string* why);
    // Regular files (not links) named *.es2 in folder, newest first, at most 100; the
    // live save and its side files are never listed. *why is set when the folder cannot
    // be read.
    static std::vector<SaveCandidate> list(const SaveStore& save,
                                           const std::filesystem::path& folder, std::string* why);
    // Copies the candidate beside the save (regular files only, bounded size, never
    // blocking on a pipe) and checks the copy: the store's own validation, then every key
    // against the rules and the required keys. True and *copy set when it may be
    // imported; the caller removes the copy.
    static bool check(const SaveStore& save, const std::filesystem::path& candidate,
                      const SaveRules& rules, std::filesystem::path* copy, std::string* why);
    // check, then keeps the current save as "<save>.before-import" and imports the copy
    // in one transaction. On any failure the save is unchanged.
    static bool importSave(SaveStore& save, const std::filesystem::path& candidate,
                           const SaveRules& rules, std::string* why);
};

}  // namespace qm
