#include "online/AutoCloudSave.h"

#include "online/ZeltCloudData.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebTransfer.h"
#include "platform/store/SaveStore.h"

namespace qm {

void AutoCloudSave::SaveCloud() {
    if (ZeltCloudData::AutoSaveOpen != 1 || saved || cloudUrl.empty()) return;
    saved = true;
    engine().log().write("SAVED CLOUD");
    startRoutine(upload());
}

Routine AutoCloudSave::upload() {
    SaveStore& s = engine().save();
    WebTransfer web(engine().http(),
                    ZeltCloudData::address(cloudUrl, s.getString("Cloudidvariable"),
                                           s.getString("Cloudpinvariable")));
    HttpResult up = co_await transfer(web.upload(s));
    HttpResult down = co_await transfer(web.download());
    // The round trip only checks that the copy arrived: replacing the open save under the
    // running game would mix two saves.
    if (!up.error && !down.error && down.text != web.sent())
        engine().log().write("cloud copy differs from the upload");
    co_await wait(10);
    saved = false;
}

}  // namespace qm
