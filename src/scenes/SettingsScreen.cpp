/*
 * Builds the settings menu into a body object supplied by the caller: a scrolling list of
 * two-column tiles, and boxes that cover the body when opened. Small helpers place and style one
 * tile, button, box or field. buildSettingsMenu lays out the rows and hands the widgets to
 * MenuSettings, buildSaveFiles does the same for SaveFilesMenu, and ResetGame gets its question
 * box. Behaviour lives in those components, which the buttons reach through bound lambdas holding
 * raw component pointers. The list is made before the boxes because later siblings are drawn on
 * top.
 */
#include <string>

#include "locale/MenuSettings.h"
#include "locale/SaveFilesMenu.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "state/ResetGame.h"
#include "ui/PlaceholderText.h"

namespace qm {

namespace {
using namespace build;

// Rows are 150 high with their centres 180 apart, which leaves 30 units between them.
constexpr float kRowH = 150;
constexpr float kTileW = 440;
constexpr float kRowStep = 180;

// Places a tile by its centre, measured from the middle of the parent's top edge, so y is negative
// going down. A tile at y = -90 reaches from -15 to -165.
GameObject* tile(Engine& e, GameObject* parent, const std::string& name, float x, float y) {
    GameObject* t = node(e, parent, name, top.offset(x, y).size(kTileW, kRowH));
    Image* img = image(t, palette::dusk, Image::Shape::Rounded, 28);
    img->border = palette::gold.withAlpha(120);
    img->borderWidth = 3;
    // The background stays out of hit testing and leaves presses to the control placed on it.
    img->raycast = false;
    return t;
}

// A tile with a check box on its left and its caption beside it.
Toggle* checkTile(Engine& e, GameObject* parent, const std::string& name, const Caption& caption,
                  float x, float y) {
    GameObject* t = tile(e, parent, name, x, y);
    GameObject* box = node(e, t, "Toggle", left.offset(80, 0).size(kRowH, kRowH));
    auto* toggle = box->addComponent<Toggle>();
    // The check box spans 5 to 155 from the tile's left edge. The caption starts at 160 and is 270
    // wide, so it ends at 430, 10 units inside the tile.
    Text* l = label(e, t, "Label", caption,
                    left.offset(160 + (kTileW - 170) / 2, 0).size(kTileW - 170, kRowH - 20),
                    TextStyle{38, palette::cream, HAlign::Left});
    l->bold = true;
    return toggle;
}

Button* tileButton(Engine& e, GameObject* parent, const std::string& name, const Caption& caption,
                   float x, float y, Color c) {
    Button* b = button(e, parent, name, caption, top.offset(x, y).size(kTileW, kRowH), c);
    // The caption is reached through the child name "Text" that button() gives it, so that name
    // has to stay the same in both places.
    Text* t = b->gameObject().findChild("Text")->getComponent<Text>();
    t->fontSize = 42;
    t->color = palette::ink;
    return b;
}

// A box over the whole menu body with a title, a text and its own buttons below.
GameObject* overlay(Engine& e, GameObject* body, const std::string& name, const Caption& title,
                    const Caption& line) {
    GameObject* o = fill(e, body, name);
    image(o, palette::ink.withAlpha(235), Image::Shape::Rounded, 28);
    Text* t = label(e, o, "Title", title, top.offset(0, -110).size(860, 110),
                    TextStyle{56, palette::gold});
    t->bold = true;
    // The text area reaches from -200 to -640: clear of the title, which ends at -165, and of
    // buttons centred at -1000, whose upper edge is at -925.
    label(e, o, "Text", line, top.offset(0, -420).size(840, 440), TextStyle{40, palette::cream});
    // Boxes start hidden; the component that receives the returned pointer decides when to show
    // them.
    o->setActive(false);
    return o;
}

// A folder field: the path is long, so it wraps in a tall box.
InputField* folderField(Engine& e, GameObject* o, float y) {
    // y is the centre of the heading, and the input box hangs 150 lower. With y = -220 the heading
    // covers -185 to -255 and the box -280 to -460.
    label(e, o, "FolderLabel", tr("savefiles.folder"), top.offset(0, y).size(840, 70),
          TextStyle{40, palette::gold, HAlign::Left})
        ->bold = true;
    GameObject* box = node(e, o, "Folder", top.offset(0, y - 150).size(860, 180));
    image(box, palette::cream, Image::Shape::Rounded, 24);
    auto* f = box->addComponent<InputField>();
    f->characterLimit = 1024;
    return f;
}

// Starts empty and is written at run time by whoever gets the pointer; the height of 200 leaves
// room for several lines at size 36.
Text* statusLine(Engine& e, GameObject* o, float y) {
    return label(e, o, "Status", "", top.offset(0, y).size(860, 200),
                 TextStyle{36, palette::cream});
}

// Export and import boxes over the menu body, and the question before an import.
void buildSaveFiles(Engine& e, GameObject* body, Button* exportButton, Button* importButton) {
    auto* sf = body->addComponent<SaveFilesMenu>();
    // These numbers hide the left and right anchors of the build namespace within this function.
    // Tiles centred at -236 and 236 leave a gap of 32 in the middle.
    const float left = -(kTileW / 2 + 16), right = kTileW / 2 + 16;

    sf->exportPanel = overlay(e, body, "ExportPanel", tr("settings.export"), "");
    // The overlay's own text area would lie across the folder field and the status line, so it is
    // switched off; the import box does the same.
    sf->exportPanel->findChild("Text")->setActive(false);
    sf->exportFolder = folderField(e, sf->exportPanel, -220);
    sf->exportStatus = statusLine(e, sf->exportPanel, -600);
    Button* doExport = tileButton(e, sf->exportPanel, "ExportNow", tr("savefiles.export"), left,
                                  -1000, palette::mint);
    Button* closeExport = tileButton(e, sf->exportPanel, "CloseButton", tr("common.close"), right,
                                     -1000, palette::coral);

    sf->importPanel = overlay(e, body, "ImportPanel", tr("settings.import"), "");
    sf->importPanel->findChild("Text")->setActive(false);
    sf->importFolder = folderField(e, sf->importPanel, -220);
    sf->candidateText = label(e, sf->importPanel, "Candidate", "",
                              top.offset(0, -540).size(860, 130), TextStyle{38, palette::cream});
    Button* next = tileButton(e, sf->importPanel, "NextButton", tr("savefiles.next"), left, -640,
                              palette::sky);
    Button* doImport = tileButton(e, sf->importPanel, "ImportNow", tr("savefiles.import"), right,
                                  -640, palette::gold);
    sf->importStatus = statusLine(e, sf->importPanel, -800);
    Button* closeImport =
        tileButton(e, sf->importPanel, "CloseButton", tr("common.close"), 0, -1000, palette::coral);

    // Created after the import box, so it is drawn over it when both are active. Unlike the two
    // boxes above it keeps its text, which is passed on as confirmText.
    sf->confirmPanel = overlay(e, body, "ImportConfirm", tr("savefiles.confirmtitle"), "");
    sf->confirmText = sf->confirmPanel->findChild("Text")->getComponent<Text>();
    Button* yes =
        tileButton(e, sf->confirmPanel, "Yes", tr("savefiles.yes"), left, -1000, palette::coral);
    Button* no =
        tileButton(e, sf->confirmPanel, "No", tr("savefiles.no"), right, -1000, palette::mint);

    // Binding comes last, once the fields of sf are set. The lambdas copy the raw pointer, so the
    // buttons must not outlive the component on body. The gold import button goes to AskImport;
    // ImportYes is bound only to the confirm box.
    exportButton->bind("SaveFilesMenu.OpenExport", [sf] { sf->OpenExport(); });
    importButton->bind("SaveFilesMenu.OpenImport", [sf] { sf->OpenImport(); });
    doExport->bind("SaveFilesMenu.Export", [sf] { sf->Export(); });
    closeExport->bind("SaveFilesMenu.Close", [sf] { sf->Close(); });
    next->bind("SaveFilesMenu.NextCandidate", [sf] { sf->NextCandidate(); });
    doImport->bind("SaveFilesMenu.AskImport", [sf] { sf->AskImport(); });
    closeImport->bind("SaveFilesMenu.Close", [sf] { sf->Close(); });
    yes->bind("SaveFilesMenu.ImportYes", [sf] { sf->ImportYes(); });
    no->bind("SaveFilesMenu.ImportNo", [sf] { sf->ImportNo(); });
}

}  // namespace

// Fills body from top to bottom and then adds the boxes over it. cloudPanel is made by the caller
// and is only stored here. The export and import buttons are created among the rows but bound in
// buildSaveFiles, because the component they call is made there.
void buildSettingsMenu(Engine& e, GameObject* body, const Settings& settings,
                       GameObject* cloudPanel) {
    auto* menu = body->addComponent<MenuSettings>();
    menu->otherGameUrl = settings.get("otherGameUrl");
    const float left = -(kTileW / 2 + 16), right = kTileW / 2 + 16;

    // More rows than the panel holds at a size a finger can hit: they scroll; the boxes
    // opened from them cover the whole body and stay put.
    GameObject* rows = scrollList(e, body, "List", "Rows", {}, 0);
    // Gives the centre of row i below the top of the list: row 0 is at -90, row 1 at -270 and row
    // 8 at -1530. The first 90 is half a tile plus a margin of 15.
    auto rowY = [](int i) { return -(90 + kRowStep * static_cast<float>(i)); };

    menu->music = checkTile(e, rows, "MusicTile", tr("settings.music"), left, rowY(0));
    menu->effx = checkTile(e, rows, "EffectsTile", tr("settings.effects"), right, rowY(0));

    // Language: each entry in its own language, in the order of the stored choice.
    label(e, rows, "LanguageLabel", tr("settings.language"),
          top.offset(left, rowY(1)).size(kTileW, 120), TextStyle{44, palette::gold, HAlign::Left})
        ->bold = true;
    GameObject* drop = node(e, rows, "Language", top.offset(right, rowY(1)).size(kTileW, 144));
    // Since the stored choice follows this order, moving an entry would make an existing choice
    // mean another language.
    menu->_language = drop->addComponent<Dropdown>();
    // Each language by its own name, the same in every table.
    menu->_language->options = {Caption(tr("lang.name1")).text, Caption(tr("lang.name2")).text,
                                Caption(tr("lang.name3")).text, Caption(tr("lang.name4")).text};

    label(e, rows, "NameLabel", tr("settings.name"), top.offset(left, rowY(2)).size(kTileW, 110),
          TextStyle{44, palette::gold, HAlign::Left})
        ->bold = true;
    GameObject* nameBox = node(e, rows, "NameBox", top.offset(right, rowY(2)).size(kTileW, 110));
    image(nameBox, palette::night, Image::Shape::Rounded, 20)->raycast = false;
    // Until a name is stored the box says so, in a quieter colour than a name.
    Text* hint = label(e, nameBox, "NoName", tr("settings.noname"), center.size(kTileW - 40, 90),
                       TextStyle{40, palette::hintText});
    // Lies exactly over the hint and starts empty. Only one of the two should show at a time,
    // which is why PlaceholderText gets both this text and the hint object.
    menu->_isim =
        label(e, nameBox, "Isim", "", center.size(kTileW - 40, 90), TextStyle{44, palette::cream});
    auto* placeholder = nameBox->addComponent<PlaceholderText>();
    placeholder->watched = menu->_isim;
    placeholder->hint = &hint->gameObject();

    Button* cloud =
        tileButton(e, rows, "CloudButton", tr("settings.cloud"), left, rowY(3), palette::sky);
    Button* credits = tileButton(e, rows, "CreditsButton", tr("settings.credits"), right, rowY(3),
                                 palette::cream);
    Button* rate =
        tileButton(e, rows, "RateButton", tr("settings.rate"), left, rowY(4), palette::mint);
    Button* other = tileButton(e, rows, "OtherGameButton", tr("settings.othergame"), right, rowY(4),
                               palette::gold);

    menu->reduceMotion =
        checkTile(e, rows, "ReduceMotionTile", tr("settings.reducemotion"), left, rowY(5));
    menu->largerText =
        checkTile(e, rows, "LargerTextTile", tr("settings.largertext"), right, rowY(5));
    // Stands alone in row 6, so the right half of that row is free.
    menu->highContrast =
        checkTile(e, rows, "HighContrastTile", tr("settings.highcontrast"), left, rowY(6));

    Button* exportButton =
        tileButton(e, rows, "ExportButton", tr("settings.export"), left, rowY(7), palette::sky);
    Button* importButton =
        tileButton(e, rows, "ImportButton", tr("settings.import"), right, rowY(7), palette::sky);

    // The reset stays last, furthest from a stray tap.
    menu->resetcheck = checkTile(e, rows, "ResetTile", tr("settings.resetcheck"), left, rowY(8));
    menu->_resetbtn =
        tileButton(e, rows, "ResetButton", tr("settings.reset"), right, rowY(8), palette::coral);
    // The content height is worked out by hand: 1530 down to the centre of the last row, 75 for
    // half a tile and 30 of margin, 1635 in total. A row added below row 8 has to be counted here,
    // or the list ends before it.
    rows->rect().sizeDelta = {0, -rowY(8) + kRowH / 2 + 30};

    menu->cloudopen = cloudPanel;
    GameObject* creditsPanel =
        overlay(e, body, "Credits", tr("settings.credits"), tr("credits.text"));
    menu->_credits = creditsPanel;
    Button* close =
        tileButton(e, creditsPanel, "CloseButton", tr("common.close"), 0, -1000, palette::coral);
    // The credits box closes through closecloud, so that method has to deal with _credits as well
    // as with the cloud panel.
    close->bind("MenuSettings.closecloud", [menu] { menu->closecloud(); });

    buildSaveFiles(e, body, exportButton, importButton);

    auto* reset = body->addComponent<ResetGame>();
    // The reset button in the list is bound to AreYouSure, and ResetGameBut to the Yes button
    // alone, so the two steps stay on separate buttons.
    reset->areusure = overlay(e, body, "AreYouSure", tr("reset.title"), tr("reset.text"));
    Button* yes =
        tileButton(e, reset->areusure, "Yes", tr("reset.yes"), left, -1000, palette::coral);
    Button* no = tileButton(e, reset->areusure, "No", tr("reset.no"), right, -1000, palette::mint);

    cloud->bind("MenuSettings.opencloud", [menu] { menu->opencloud(); });
    credits->bind("MenuSettings.Creditsopen", [menu] { menu->Creditsopen(); });
    other->bind("MenuSettings.OtherGame", [menu] { menu->OtherGame(); });
    // The rating panel opens over the lab, so the menu makes way for it.
    rate->bind("MenuSettings.Feedback", [&e, body] {
        // Switches off the parent rather than body alone, so whatever surrounds the body goes too.
        // Both steps are guarded: without a parent the menu stays, and without a FeedbackUi object
        // nothing opens. The lambda holds the engine by reference, so the engine must outlive the
        // button.
        if (GameObject* panel = body->parent()) panel->setActive(false);
        if (GameObject* fb = e.find("FeedbackUi", false)) fb->setActive(true);
    });
    menu->_resetbtn->bind("ResetGame.AreYouSure", [reset] { reset->AreYouSure(); });
    yes->bind("ResetGame.ResetGameBut", [reset] { reset->ResetGameBut(); });
    no->bind("ResetGame.No", [reset] { reset->No(); });
}

}  // namespace qm
