// The settings menu and every box opened from it pass the layout check in each language,
// at normal and at larger text, scrolled to its top and to its end.
#include <gtest/gtest.h>

#include <string>

#include "TwoRuns.h"

namespace qm {
namespace {

class SettingsLint : public testrun::TwoRuns {};

TEST_F(SettingsLint, CleanInEveryLanguageAndAtLargerText) {
    const std::string check =
        "expect lint:SahneCanvas/Menu == 0\nexpect untranslated:SahneCanvas/Menu == 0\n";
    // Runs twice in one script, so it must leave the menu as it found it: the boxes are closed,
    // the reset toggle goes off again and the list scrolls back by 2000. A step added here needs
    // its undo, or the second pass starts from another screen.
    const std::string screens = check + "scroll Menu/Body/List 0 2000\n" + check +
                                "toggle Menu/Body/List/Rows/ResetTile/Toggle on\n" + check +
                                "tap @ResetGame.AreYouSure\n" + check +
                                "tap @ResetGame.No\n"
                                "tap @MenuSettings.Creditsopen\n" +
                                check +
                                "tap @MenuSettings.closecloud\n"
                                "tap @SaveFilesMenu.OpenExport\n" +
                                check + "tap @SaveFilesMenu.Export\n" + check +
                                "tap @SaveFilesMenu.Close\n"
                                "tap @SaveFilesMenu.OpenImport\n" +
                                check + "tap @SaveFilesMenu.AskImport\n" + check +
                                "tap @SaveFilesMenu.ImportNo\n"
                                "tap @SaveFilesMenu.Close\n"
                                "toggle Menu/Body/List/Rows/ResetTile/Toggle off\n"
                                "scroll Menu/Body/List 0 -2000\n";
    for (int lang = 1; lang <= 4; ++lang) {
        SCOPED_TRACE("language " + std::to_string(lang));
        // The four passes share one data folder, and each ends with LargerText on. Setting the key
        // back to 0 before the game runs gives the next language its pass at normal text.
        auto r = play(
            "set key:isimyazildimi 1\nset key:PlayerName Ayşe\nset key:LargerText 0\n"
            "set key:Dilimiz " +
            std::to_string(lang) + "\nrun 7\ntap @BottomButtons.MenuBut\nrun 0.5\n" + screens +
            "toggle Menu/Body/List/Rows/LargerTextTile/Toggle on\nrun 0.1\n" + screens);
        // Not fatal, so a fault in one language still lets the others be checked; the output shows
        // which expectation failed.
        EXPECT_EQ(r.rc, 0) << r.out;
    }
}

}  // namespace
}  // namespace qm
