// The leaderboard page, its row template and the cloud panel of the menu.
#include <string>

#include "online/AutoCloudSave.h"
#include "online/HSController.h"
#include "online/Scrolllist.h"
#include "online/ZeltCloudData.h"
#include "platform/ui/InputField.h"
#include "scenes/Build.h"
#include "scenes/Navigation.h"
#include "scenes/Scenes.h"

namespace qm {

using namespace build;

namespace {

// The leaderboard header below is given this same width, so an offset from the left or right edge
// lands at the same x in the header and in a row. Change it here and both move together.
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 140;

// One leaderboard row: position (with the crown), name, third field, score text.
GameObject* scoreEntry(Engine& e, GameObject* parent) {
    // Offsets give the middle of a box, not its edge. The position box at 75 with width 130
    // therefore runs from 10 to 140, and the name box at 345 with width 370 starts at 160.
    // Widening a box without moving its offset pushes out both of its sides.
    GameObject* row = node(e, parent, "ScoreEntry", top.size(kRowWidth, kRowHeight));
    edged(drawn(row, palette::dusk, Image::Shape::Rounded, 24), palette::gold.withAlpha(90), 2);
    GameObject* posBox = node(e, row, "PositionBox", left.offset(75, 0).size(130));
    text(fill(e, posBox, "ScorePosition"), "1", 52, palette::cream)->bold = true;
    GameObject* king = buildIcon(e, posBox, "star", top.offset(0, -20).size(36));
    // The icon is drawn as a star but the object is renamed, and it starts hidden so that a fresh
    // row carries no crown.
    king->setName("King");
    king->setActive(false);
    GameObject* nameBox = node(e, row, "NameBox", left.offset(345, 0).size(370, 110));
    text(fill(e, nameBox, "ScoreText"), "", 40, palette::cream, HAlign::Left);
    GameObject* repBox = node(e, row, "RepBox", left.offset(625, 0).size(180, 100));
    text(fill(e, repBox, "RepKac"), "", 36, palette::sky);
    GameObject* scoreBox = node(e, row, "ScoreBox", right.offset(-105, 0).size(180, 100));
    Text* s = text(fill(e, scoreBox, "Score"), "", 40, palette::gold, HAlign::Right);
    s->bold = true;
    // Without wrapping, a long score stays on one line instead of breaking inside the 180 wide
    // box.
    s->wrap = false;
    return row;
}

// Dark label on the light button colours, so it reads.
Button* darkLabel(Button* b) {
    // Nothing is checked on the way down, so the button must have a child called "Text" with a
    // Text component. The same button is returned, which lets a call to button() be wrapped in
    // this one and assigned in a single step.
    b->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
    return b;
}

// A notice is built hidden, and the caller keeps its object to switch it on later. Notices on the
// same body share one centred spot, so two shown at once would lie on top of each other.
Text* notice(Engine& e, GameObject* body, const std::string& name, const Caption& s) {
    Text* t = label(e, body, name, s, center.size(860, 200),
                    TextStyle{44, palette::cream, HAlign::Center, true});
    t->gameObject().setActive(false);
    return t;
}

}  // namespace

// This is the way for code outside this file to get at scoreEntry, which is local here. The lambda
// captures nothing and builds with the engine it is handed, so it holds no reference to the `e` of
// this call.
void registerOnlineResources(Engine& e) {
    e.registerResource("Leaderboard/ScoreEntry",
                       [](Engine& en, GameObject* parent) { return scoreEntry(en, parent); });
}

// The two builders that call this take an empty string to mean that no score server is set.
std::string scoreServer(const Settings& settings) {
    return settings.get("scoreUrl");
}

// Lays out the page, then puts the list logic and the score requests on one object and hands them
// the widgets they work with. The container and the three notices must exist before their pointers
// are stored.
void buildLeaderboard(Engine& e, GameObject* body, const Settings& settings) {
    // The header's columns stand over the rows' columns.
    GameObject* head = node(e, body, "Header", top.offset(0, -35).size(kRowWidth, 70));
    label(e, head, "Rank", "#", left.offset(75, 0).size(130, 60), TextStyle{36, palette::gold});
    label(e, head, "Name", tr("ranks.name"), left.offset(370, 0).size(430, 60),
          TextStyle{36, palette::gold, HAlign::Left});
    label(e, head, "Score", tr("ranks.reputation"), right.offset(-145, 0).size(260, 60),
          TextStyle{36, palette::gold, HAlign::Right});

    GameObject* contain = scrollList(e, body, "List", "ScrollContain", {0, 0, 0, 80}, 20);

    // This object draws nothing itself. It stands beside the visible list and carries both
    // components.
    GameObject* lists = e.createObject("Scrolllist", body);
    lists->rect().stretch();
    auto* list = lists->addComponent<Scrolllist>();
    list->ScrollContain = contain;
    list->LoadingText = &notice(e, body, "LoadingText", tr("common.loading"))->gameObject();

    auto* hs = lists->addComponent<HSController>();
    hs->_NoConnection = &notice(e, body, "NoConnection", tr("ranks.noConnection"))->gameObject();
    hs->_NoServer = &notice(e, body, "NoServer", tr("ranks.noServer"))->gameObject();
    std::string base = scoreServer(settings);
    // The paths start with a slash, so the setting must come without one at its end. With an empty
    // base the joined text would still be a non-empty path without a host, so both URLs are left
    // as HSController set them up.
    if (!base.empty()) {
        hs->addScoreURL = base + "/ZorvaniCloud/data/addscore.php?";
        hs->highscoreURL = base + "/ZorvaniCloud/data/display.php";
    }
    hs->secretKey = settings.get("hashSecret");
}

// Makes a controller without a page: no list and no notice objects are attached, so its two notice
// pointers keep their defaults. The URLs are put together exactly as in buildLeaderboard, and a
// changed path has to be changed in both places.
void buildScorePost(Engine& e, GameObject* parent, const Settings& settings) {
    GameObject* o = e.createObject("HSController", parent);
    auto* hs = o->addComponent<HSController>();
    hs->pearlreseticin = true;
    std::string base = scoreServer(settings);
    if (!base.empty()) {
        hs->addScoreURL = base + "/ZorvaniCloud/data/addscore.php?";
        hs->highscoreURL = base + "/ZorvaniCloud/data/display.php";
    }
    hs->secretKey = settings.get("hashSecret");
}

// Reads the same setting as the cloud panel, so automatic and manual saves are given one address.
void addAutoCloudSave(GameObject* game, const Settings& settings) {
    game->addComponent<AutoCloudSave>()->cloudUrl = settings.get("cloudUrl");
}

// Builds the panel with its logic component on the panel object itself, fills in that component's
// widget pointers one by one, and returns the panel hidden. The caller has to activate it to show
// it.
GameObject* buildCloudPanel(Engine& e, GameObject* menu, const Settings& settings) {
    GameObject* panel = fill(e, menu, "CloudPanel");
    Image* bg = image(panel, palette::panel, Image::Shape::Rounded, 44);
    bg->gradientTo = palette::panelDeep;
    edged(bg, palette::sky.withAlpha(220), 4);
    auto* z = panel->addComponent<ZeltCloudData>();
    z->cloudUrl = settings.get("cloudUrl");

    label(e, panel, "Title", tr("cloud.title"), top.offset(0, -70).size(800, 100),
          TextStyle{60, palette::sky, HAlign::Center, true})
        ->outline = palette::ink;
    label(e, panel, "Hint", tr("cloud.hint"), top.offset(0, -195).size(860, 150),
          TextStyle{36, palette::cream});

    // A caption over its text box.
    auto field = [&](const char* name, const char* caption, const char* hint, float y) {
        label(e, panel, std::string(name) + "Label", tr(caption), top.offset(-200, y).size(460, 60),
              TextStyle{38, palette::gold, HAlign::Left});
        GameObject* box = node(e, panel, name, top.offset(0, y - 110).size(860, 144));
        image(box, palette::cream, Image::Shape::Rounded, 24);
        auto* f = box->addComponent<InputField>();
        f->placeholder = Caption(tr(hint)).text;
        f->characterLimit = 24;
        return f;
    };
    z->idarea = field("IdField", "cloud.id", "cloud.idHint", -300);
    z->pinarea = field("PinField", "cloud.pin", "cloud.pinHint", -560);
    // Replaces the limit of 24 that the helper gives both fields, so it has to come after the
    // call.
    z->pinarea->characterLimit = 8;

    z->savebtn = darkLabel(button(e, panel, "UploadButton", tr("cloud.upload"),
                                  top.offset(-215, -900).size(400, 150), palette::mint));
    // The lambda keeps a plain pointer to z. That holds because the button is a child of the panel
    // that carries z, so the two belong to one object tree.
    z->savebtn->bind("ZeltCloudData.Upld", [z] { z->Upld(); });
    z->loadbtn = darkLabel(button(e, panel, "DownloadButton", tr("cloud.download"),
                                  top.offset(215, -900).size(400, 150), palette::gold));
    z->loadbtn->bind("ZeltCloudData.Downld", [z] { z->Downld(); });

    // What the last upload or download did, one line under the buttons.
    auto status = [&](const char* name, const char* s, Color c) {
        Text* t = label(e, panel, name, tr(s), top.offset(0, -1060).size(860, 100),
                        TextStyle{42, c, HAlign::Center, true});
        t->gameObject().setActive(false);
        return &t->gameObject();
    };
    z->loading = status("loading", "cloud.working", palette::cream);
    z->Saved = status("Saved", "cloud.saved", palette::mint);
    z->wrong = status("wrong", "cloud.wrong", palette::coral);
    z->noServer = status("NoServer", "cloud.noServer", palette::coral);

    Button* back = darkLabel(button(e, panel, "CloseCloud", tr("common.back"),
                                    bottom.offset(0, 110).size(400, 150), palette::coral));
    // The panel is hidden, not destroyed, so the pointers stored in z still hold when it is opened
    // again.
    back->bind("MenuSettings.closecloud", [panel] { panel->setActive(false); });
    panel->setActive(false);
    return panel;
}

}  // namespace qm
