// How the office values load at start: the office bank and the office shop bonus.
#include "offices/OfisBank.h"
#include "offices/OfisStatics.h"
#include "platform/engine/Engine.h"
#include "platform/store/Encoding.h"
#include "state/BootLoaders.h"
#include "state/Stored.h"

namespace qm {

namespace {

void loadBank(Engine& e) {
    SaveStore& s = e.save();
    OfisBank::CollectedMoney = loadDouble(s, "TotalCollectedMoney");
    OfisBank::MaxCollectMoney = loadDouble(s, "MaxCollectedMoney");
    OfisBank::UpgradeCash = loadDouble(s, "OfisBankUpgradeCash");
    // A total above the limit is cut in memory and written back, so the statics and the store
    // agree: 120 stored against a limit of 100 becomes 100 in both. The log line is built before
    // the cut, so it still names the larger amount.
    if (OfisBank::CollectedMoney > OfisBank::MaxCollectMoney) {
        s.log().write("save store: the office bank holds " +
                      encodeDouble(OfisBank::CollectedMoney) + ", above its limit " +
                      encodeDouble(OfisBank::MaxCollectMoney) + "; cut to the limit");
        OfisBank::CollectedMoney = OfisBank::MaxCollectMoney;
        storeDouble(s, "TotalCollectedMoney", OfisBank::CollectedMoney);
    }
    // One-time migration of the helper counters.
    if (!s.exists("SonGuncellemeFixer")) {
        // Runs only while SonGuncellemeFixer is absent. That key is written last, and from then on
        // its mere existence, whatever its value, keeps the counters from being overwritten.
        s.setInt("BuguneKadarKayitliYardimci", s.getInt("KayitliYardimci"));
        s.setInt("SilinmisYardimciSayisi", 0);
        s.setInt("SonGuncellemeFixer", 1);
    }
}

}  // namespace

void registerOfficeBoot(BootLoaders& b) {
    b.add(BootStep::GameManager, loadBank);
    b.add(BootStep::Shop, [](Engine& e) {
        OfisStatics::OfisShopKazancYuzdesi =
            loadCount(e.save(), "OfisShopKazancYuzdesi", 0, kMaxPercent);
    });
}

}  // namespace qm
