#pragma once
// Export and import of the save from the settings menu: a copy written into a folder the
// player can see and change, and a copy from that folder checked, confirmed and put in
// place of the save, after which the game starts again on it.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/SaveFiles.h"
#include "platform/engine/Component.h"

namespace qm {

class Text;
class InputField;
class GameObject;

class SaveFilesMenu : public Component {
public:
    QM_COMPONENT(SaveFilesMenu)

    GameObject* exportPanel = nullptr;
    GameObject* importPanel = nullptr;
    GameObject* confirmPanel = nullptr;
    InputField* exportFolder = nullptr;
    InputField* importFolder = nullptr;
    Text* exportStatus = nullptr;
    Text* importStatus = nullptr;
    Text* candidateText = nullptr;
    Text* confirmText = nullptr;

    void OpenExport();
    void Export();
    void OpenImport();
    void NextCandidate();
    void AskImport();
    void ImportYes();
    void ImportNo();
    void Close();

    // The folder shown in both panels: the one last chosen on this device, else "exports"
    // beside the save.
    std::filesystem::path folder() const;
    // Checks and imports the candidate, then loads the start scene so the boot reads the
    // imported save. False, *why set and nothing changed when the candidate is refused.
    static bool importAndReload(Engine& e, const std::filesystem::path& candidate,
                                std::string* why);

private:
    void useFolder(const std::string& text);
    void refreshCandidates();

    std::vector<SaveCandidate> candidates_;
    size_t chosen_ = 0;
    bool importing_ = false;  // a confirmed import is loading the game again
};

}  // namespace qm
