#pragma once
// The cloud panel: a manual upload or download of the whole save under the tag id + PIN.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;
class InputField;

class ZeltCloudData : public Component {
public:
    QM_COMPONENT(ZeltCloudData)
    static inline std::string Cloudid;
    static inline std::string Cloudpin;
    static inline int32_t AutoSaveOpen = 0;

    InputField* idarea = nullptr;
    InputField* pinarea = nullptr;
    Button* savebtn = nullptr;
    Button* loadbtn = nullptr;
    GameObject* Saved = nullptr;
    GameObject* loading = nullptr;
    GameObject* wrong = nullptr;
    // Shown instead of the inputs' use when no cloud store is set.
    GameObject* noServer = nullptr;
    bool oncedengirilmis = false;
    // The cloud store's endpoint (a setting); empty: no server.
    std::string cloudUrl;

    // endpoint + "?webfilename=SaveData.es2&tag=" + id + PIN (the tag escaped for the query).
    static std::string address(const std::string& endpoint, const std::string& id,
                               const std::string& pin);
    // Characters, not bytes: a PIN of four letters of any script is four long.
    static size_t characters(const std::string& utf8);

    void start() override;
    void update(float dt) override;
    void Upld();
    void Downld();
    bool busy() const { return busy_; }

private:
    Routine upload(std::string id, std::string pin);
    Routine download(std::string id, std::string pin);
    void storeInputs(const std::string& id, const std::string& pin);
    void failed(long code, const std::string& text);
    bool busy_ = false;
};

}  // namespace qm
