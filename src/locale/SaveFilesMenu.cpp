/*
 * Runs the panels that export the save to a folder and import one from it. Both panels share one
 * folder, kept in the device's preferences and read through folder(). refreshCandidates lists that
 * folder's saves, NextCandidate steps through them, and AskImport asks before ImportYes replaces
 * the save. A successful import ends in a reload of the start scene; a refused one leaves the menu
 * open with the reason.
 */
#include "locale/SaveFilesMenu.h"

#include "locale/Lang.h"
#include "locale/MenuSettings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "state/SaveKeyRules.h"

namespace qm {

namespace {

// The folder the player picked, kept on the device (not in the save, which travels).
const char* const kFolderKey = "ExportFolder";

// This helper and the next accept null, so a scene may leave out panels or labels.
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void say(Text* t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

std::filesystem::path SaveFilesMenu::folder() const {
    std::string chosen = engine().prefs().getString(kFolderKey);
    if (chosen.empty()) return SaveFiles::defaultFolder(engine().save());
    return chosen;
}

void SaveFilesMenu::useFolder(const std::string& text) {
    // An emptied field goes back to the default folder.
    engine().prefs().setString(kFolderKey, text);
    // Read back through folder(), so that an emptied field shows the default path. Both fields are
    // updated, since the panels share the folder.
    const std::string shown = folder().string();
    if (exportFolder && exportFolder->text() != shown) exportFolder->setText(shown);
    if (importFolder && importFolder->text() != shown) importFolder->setText(shown);
}

void SaveFilesMenu::OpenExport() {
    show(importPanel, false);
    show(confirmPanel, false);
    if (exportFolder) {
        exportFolder->setText(folder().string());
        exportFolder->onEndEdit = [this](const std::string& t) { useFolder(t); };
    }
    say(exportStatus, "");
    show(exportPanel, true);
}

void SaveFilesMenu::Export() {
    // Takes over a folder that was typed but not yet reported by onEndEdit.
    if (exportFolder) useFolder(exportFolder->text());
    std::string why;
    auto lang = Lang::Get(engine());
    std::filesystem::path written =
        SaveFiles::exportSave(engine().save(), folder(), engine().clock().utcNow(), &why);
    // An empty path is the sign of failure; the reason then goes to both the log and the player.
    if (written.empty()) {
        engine().log().write("export failed: " + why);
        say(exportStatus, lang->format("savefiles.exportfailed", {why}));
        return;
    }
    engine().log().write("exported " + written.string());
    // The whole path: the folder field may be too narrow to show all of it.
    say(exportStatus, lang->format("savefiles.exported", {written.string()}));
}

void SaveFilesMenu::OpenImport() {
    show(exportPanel, false);
    show(confirmPanel, false);
    if (importFolder) {
        importFolder->setText(folder().string());
        importFolder->onEndEdit = [this](const std::string& t) {
            // The folder must change before the list is read, or the old folder's files would be
            // offered.
            useFolder(t);
            refreshCandidates();
        };
    }
    say(importStatus, "");
    refreshCandidates();
    show(importPanel, true);
}

void SaveFilesMenu::refreshCandidates() {
    std::string why;
    candidates_ = SaveFiles::list(engine().save(), folder(), &why);
    // The old position may lie beyond the end of the new list, so the choice goes back to the
    // first file, shown as number 1.
    chosen_ = 0;
    auto lang = Lang::Get(engine());
    if (candidates_.empty()) {
        say(candidateText, lang->text("savefiles.none"));
        return;
    }
    say(candidateText, lang->format("savefiles.candidate", {candidates_[0].name, "1",
                                                            std::to_string(candidates_.size())}));
}

void SaveFilesMenu::NextCandidate() {
    // An empty list is searched again, so a file copied in meanwhile is found; this also keeps the
    // modulo below from dividing by zero.
    if (candidates_.empty()) return refreshCandidates();
    // Wraps around: with 3 files, position 2 goes to (2 + 1) % 3 = 0, shown as number 1.
    chosen_ = (chosen_ + 1) % candidates_.size();
    say(candidateText,
        Lang::Get(engine())->format("savefiles.candidate",
                                    {candidates_[chosen_].name, std::to_string(chosen_ + 1),
                                     std::to_string(candidates_.size())}));
}

void SaveFilesMenu::AskImport() {
    // If the field names another folder than the one in use, the list is read anew first, so the
    // file named in the question comes from the folder the player sees.
    if (importFolder && importFolder->text() != folder().string()) {
        useFolder(importFolder->text());
        refreshCandidates();
    }
    auto lang = Lang::Get(engine());
    if (candidates_.empty()) {
        say(importStatus, lang->text("savefiles.none"));
        return;
    }
    say(confirmText, lang->format("savefiles.confirmtext", {candidates_[chosen_].name}));
    show(confirmPanel, true);
}

void SaveFilesMenu::ImportYes() {
    // A second press after a successful import must not import again while the scene change is
    // under way.
    if (importing_ || candidates_.empty()) return;
    std::string why;
    if (!importAndReload(engine(), candidates_[chosen_].path, &why)) {
        show(confirmPanel, false);
        say(importStatus, Lang::Get(engine())->format("savefiles.refused", {why}));
        return;
    }
    // Set only on success, so that after a refusal the player can pick another file and try again.
    importing_ = true;
}

void SaveFilesMenu::ImportNo() {
    show(confirmPanel, false);
}

void SaveFilesMenu::Close() {
    show(confirmPanel, false);
    show(exportPanel, false);
    show(importPanel, false);
}

// Needs no menu object, only the engine. When the import is refused it returns before touching the
// display, the top bar or the scene; why may be null, as the log gets the reason anyway.
bool SaveFilesMenu::importAndReload(Engine& e, const std::filesystem::path& candidate,
                                    std::string* why) {
    std::string reason;
    if (!SaveFiles::importSave(e.save(), candidate, SaveKeyRules::rules(), &reason)) {
        e.log().write("import refused: " + reason);
        if (why) *why = reason;
        return false;
    }
    e.log().write("imported " + candidate.string());
    // Must follow the import, so that it reads the comfort choices of the new save and not those
    // of the replaced one.
    MenuSettings::applyComfort(e);
    // As after a cloud download: the boot reads every value again from the new save.
    if (GameObject* top = e.find("TopCanvas", false)) e.destroy(top);
    e.loadScene("StartScene");
    return true;
}

}  // namespace qm
