/*
 * Moves the whole save to a cloud store, or replaces it with the copy held there, under a tag made
 * from the id and PIN in the two input fields. update() works out each frame whether the buttons
 * can be pressed, while Upld() and Downld() start routines that run over several frames. busy_
 * ties these together: it is set when a routine begins and blocks a second one. Both routines
 * store the id and PIN first, then transfer, and a fault at any step ends in failed().
 */
#include "online/ZeltCloudData.h"

#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/net/Url.h"
#include "platform/net/WebTransfer.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace qm {

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Id "ana" with PIN "12ab" gives the tag "ana12ab". No separator is needed while PINs have the
// four characters update() asks for: the last four are the PIN.
std::string ZeltCloudData::address(const std::string& endpoint, const std::string& id,
                                   const std::string& pin) {
    return endpoint + "?webfilename=SaveData.es2&tag=" + queryEscape(id + pin, false);
}

// Skips UTF-8 continuation bytes (10xxxxxx): "é" is the bytes C3 A9, and only C3 is counted.
size_t ZeltCloudData::characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void ZeltCloudData::start() {
    savebtn->interactable = false;
    loadbtn->interactable = false;
    show(noServer, cloudUrl.empty());
    SaveStore& s = engine().save();
    if (!s.exists("Cloudidvariable") || (Cloudid.empty() && Cloudpin.empty())) return;
    idarea->readOnly = true;
    pinarea->readOnly = true;
    idarea->setText(Cloudid);
    pinarea->setText(Cloudpin);
    loadbtn->interactable = false;
    // update() recomputes the button each frame, so this flag is what keeps loading off once the
    // stored id has been filled in.
    oncedengirilmis = true;
}

void ZeltCloudData::update(float) {
    bool ready =
        !idarea->text().empty() && !pinarea->text().empty() && characters(pinarea->text()) == 4;
    if (ready) {
        // Written back only when something changes. lower() touches just A to Z, so the length,
        // and with it ready, still holds.
        if (idarea->text() != lower(idarea->text())) idarea->setText(lower(idarea->text()));
        if (pinarea->text() != lower(pinarea->text())) pinarea->setText(lower(pinarea->text()));
    }
    // A transfer under way or no server: nothing to press.
    bool usable = ready && !busy_ && !cloudUrl.empty();
    savebtn->interactable = usable;
    loadbtn->interactable = usable && !oncedengirilmis;
}

void ZeltCloudData::storeInputs(const std::string& id, const std::string& pin) {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    s.setString("Cloudidvariable", id);
    s.setString("Cloudpinvariable", pin);
}

// Clears busy_, which lets update() enable the buttons again; the caller must leave its routine
// straight after.
void ZeltCloudData::failed(long code, const std::string& text) {
    engine().log().write(std::to_string(code) + ":" + text);
    show(wrong, true);
    show(loading, false);
    busy_ = false;
}

void ZeltCloudData::Upld() {
    if (busy_ || cloudUrl.empty()) return;
    startRoutine(upload(idarea->text(), pinarea->text()));
}

void ZeltCloudData::Downld() {
    if (busy_ || cloudUrl.empty()) return;
    startRoutine(download(idarea->text(), pinarea->text()));
}

// The id and PIN are taken by value because the routine outlives the call that starts it, and the
// fields may change while it waits.
Routine ZeltCloudData::upload(std::string id, std::string pin) {
    busy_ = true;
    show(wrong, false);
    show(Saved, false);
    show(loading, true);
    // Stored before the transfer, so the save handed to web.upload() already holds this id and
    // PIN.
    storeInputs(id, pin);
    WebTransfer web(engine().http(), address(cloudUrl, id, pin));
    HttpResult r = co_await transfer(web.upload(engine().save()));
    if (r.error) {
        failed(r.code, r.text);
        co_return;
    }
    show(loading, false);
    show(Saved, true);
    AutoSaveOpen = 1;
    engine().save().setInt("AutoCloudSaveOpened", 1);
    busy_ = false;
}

Routine ZeltCloudData::download(std::string id, std::string pin) {
    busy_ = true;
    show(wrong, false);
    show(Saved, false);
    show(loading, true);
    storeInputs(id, pin);
    WebTransfer web(engine().http(), address(cloudUrl, id, pin));
    HttpResult r = co_await transfer(web.download());
    if (r.error) {
        failed(r.code, r.text);
        co_return;
    }
    // The copy is checked before anything local changes; the live save is replaced only
    // at the very end, in the frame the start scene is loaded, so nothing of the running
    // game can write its old values into it.
    std::string why;
    if (!WebTransfer::isSave(engine().save(), r.text, &why)) {
        failed(r.code, why);
        co_return;
    }
    show(loading, true);
    co_await wait(1);
    co_await wait(0.8);
    if (!WebTransfer::saveDownloaded(engine().save(), r.text, &why)) {
        failed(r.code, why);
        co_return;
    }
    engine().log().write("downloaded");
    // Set after the replacement, so the flag goes into the downloaded save. busy_ stays true here,
    // so no other transfer starts during the scene change.
    AutoSaveOpen = 1;
    engine().save().setInt("AutoCloudSaveOpened", 1);
    if (GameObject* top = engine().find("TopCanvas", false)) engine().destroy(top);
    engine().loadScene("StartScene");
}

}  // namespace qm
