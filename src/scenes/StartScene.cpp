/*
 * Assembles the first scene: sound sources, the closed-time stamp, two theme backgrounds, the
 * logo, the loading bar and the boot object that gets the music. The scene is only wired here;
 * components such as ThemeCheck, LoadingBarFill and StartSceneLoading receive pointers to the
 * objects they work on. Creation order is drawing order, so backgrounds come first.
 * buildSaveNotice is also open to other screens, with an optional close button.
 */
#include "lab/TimeSave.h"
#include "locale/SoundManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "state/CanvasSetter.h"
#include "state/LoadingBarFill.h"
#include "state/LoadingGameVersion.h"
#include "state/SaveNotice.h"
#include "state/StartSceneLoading.h"
#include "state/ThemeCheck.h"

namespace qm {

namespace {
// The sound player with its three sources (effects, music, cash).
void buildSoundManager(Engine& e) {
    GameObject* o = e.createObject("SoundManager");
    auto* sm = o->addComponent<SoundManager>();
    // Each source gets a child object of its own under SoundManager. Music loops at volume 0.6,
    // while the effects and cash sources play once at full volume.
    auto source = [&](const char* name, bool music) {
        GameObject* s = e.createObject(name, o);
        auto* a = s->addComponent<AudioSource>();
        a->isMusic = music;
        a->loop = music;
        a->volume = music ? 0.6f : 1.0f;
        return a;
    };
    sm->efxSource = source("efxSource", false);
    sm->musicSource = source("musicSource", true);
    sm->CashSource = source("CashSource", false);
}
// The closed-time stamp runs in every scene, from the first one on: time spent in any
// scene is play, not time away.
void buildTimeSave(Engine& e) {
    // The object survives scene changes, so building this scene a second time would otherwise
    // leave two stamps running side by side.
    if (e.find("TimeSave", false)) return;
    GameObject* o = e.createObject("TimeSave");
    o->markDontDestroyOnLoad();
    o->addComponent<TimeSave>();
}
}  // namespace

// Builds a hidden message box at the given place, which must carry a real width and height because
// the inner layout is computed from them. Returns the holder, not the box.
GameObject* buildSaveNotice(Engine& e, GameObject* parent, const build::Place& place,
                            bool closable) {
    using namespace build;
    GameObject* holder = node(e, parent, "SaveNotice", place);
    GameObject* box = fill(e, holder, "Box");
    const float w = place.w, h = place.h;
    drawn(box, palette::coral.withAlpha(235), Image::Shape::Rounded, 28);
    constexpr float kPad = 16, kCloseSize = 150;
    // For a width of 940 the text gets 908 without a close button. With one it gets 940 - 150 - 48
    // = 742 and ends at 758; the button covers 774 to 924, so 16 units remain on both sides of it.
    const float textW = closable ? w - kCloseSize - 3 * kPad : w - 2 * kPad;
    GameObject* textObj =
        node(e, box, "Text", left.offset(kPad + textW / 2, 0).size(textW, h - 2 * kPad));
    Text* label = text(textObj, "", 36, palette::ink);
    label->bestFit = false;  // never below a readable size: the box is made for the longest text
    // The component sits on the holder, which stays active, and not on the box it controls, which
    // starts switched off.
    auto* notice = holder->addComponent<SaveNotice>();
    notice->_box = box;
    notice->_text = label;
    if (closable) {
        Button* close =
            button(e, box, "Close", "X", right.offset(-kPad - kCloseSize / 2, 0).size(kCloseSize),
                   palette::cream);
        close->gameObject().getComponent<Image>()->shape = Image::Shape::Circle;
        close->gameObject().findChild("Text")->getComponent<Text>()->color = palette::ink;
        close->bind("SaveNotice.Close", [notice] { notice->Close(); });
        // Set only for the closable form; otherwise _close keeps its default.
        notice->_close = &close->gameObject();
    }
    box->setActive(false);
    return holder;
}

void buildStartScene(Engine& e) {
    using namespace build;
    buildSoundManager(e);
    buildTimeSave(e);

    GameObject* canvas = e.createObject("StartCanvas");
    canvas->rect().stretch();
    auto* cs = canvas->addComponent<CanvasSetter>();
    cs->_name = "StartScene";

    GameObject* basic = fill(e, canvas, "BasicTheme");
    auto* bg = image(basic, palette::dusk, Image::Shape::Rect);
    bg->gradientTo = palette::night;
    GameObject* halloween = fill(e, canvas, "HallowenTheme");
    auto* hbg = image(halloween, palette::pumpkin, Image::Shape::Rect);
    hbg->gradientTo = palette::plum;
    // The basic theme is the one visible until ThemeCheck, which gets both objects, decides
    // otherwise.
    halloween->setActive(false);
    auto* theme = canvas->addComponent<ThemeCheck>();
    theme->BasicTheme = basic;
    theme->HallowenTheme = halloween;

    GameObject* sparks = fill(e, canvas, "Sparks");
    auto* ps = sparks->addComponent<ParticleSystem>();
    ps->fromBottom = true;
    // Six sparks a second living six seconds make about 36 on screen at once.
    ps->rateOverTime = 6;
    ps->lifetime = 6;
    ps->speed = 140;
    ps->color = palette::gold.withAlpha(120);

    // The lab flask that stands for the game.
    GameObject* logo = node(e, canvas, "Logo", at(0.5f, 0.62f).size(420));
    image(logo, palette::mint.withAlpha(60), Image::Shape::Circle);
    // The animator is on the logo's root, so the neck, bulb and brew pulse together as its
    // children.
    logo->addComponent<Animator>()->setController(
        build::oneState("LogoPulse", AnimEffect::Pulse, 2.4f, 0.04f));
    GameObject* neck = node(e, logo, "Neck", center.offset(0, 120).size(90, 150));
    image(neck, palette::cream, Image::Shape::Rounded, 20);
    // Made after the neck to cover the joint: the neck reaches down to 45 and the bulb up to 100,
    // an overlap of 55.
    GameObject* bulb = node(e, logo, "Bulb", center.offset(0, -40).size(280));
    image(bulb, palette::cream, Image::Shape::Circle);
    GameObject* brew = node(e, bulb, "Brew", center.offset(0, -20).size(230));
    auto* brewImg = image(brew, palette::mint, Image::Shape::Circle);
    brewImg->gradientTo = palette::mintShade;

    GameObject* title = node(e, canvas, "Title", at(0.5f, 0.4f).size(900, 160));
    auto* t = text(title, tr("start.title"), 130, palette::gold);
    t->bold = true;
    t->outline = palette::ink;
    // Shares the title's anchor so the two move together on other screen heights. The title ends
    // 80 below it and the tagline starts at 85.
    GameObject* tagline = node(e, canvas, "Tagline", at(0.5f, 0.4f).offset(0, -120).size(900, 70));
    text(tagline, build::tr("start.tagline"), 46, palette::cream);

    GameObject* bar = node(e, canvas, "LoadingBar", at(0.5f, 0.18f).size(700, 40));
    auto* slider = bar->addComponent<Slider>();
    slider->fillColor = palette::gold;
    slider->background = palette::ink;
    auto* loading = bar->addComponent<LoadingBarFill>();
    loading->slider = slider;
    GameObject* loadingText =
        node(e, canvas, "LoadingText", at(0.5f, 0.18f).offset(0, -60).size(700, 60));
    text(loadingText, build::tr("common.loading"), 38, palette::cream);

    GameObject* version = node(e, canvas, "Version", bottom.offset(0, 60).size(900, 50));
    // Left empty here; LoadingGameVersion gets the label to write into.
    auto* vlabel = text(version, "", 36, palette::cream);
    version->addComponent<LoadingGameVersion>()->_version = vlabel;

    buildSaveNotice(e, canvas, at(0.5f, 0.27f).size(940, 200), false);

    GameObject* boot = e.createObject("Boot", canvas);
    auto* sl = boot->addComponent<StartSceneLoading>();
    sl->sahnemuzigi = AudioClip{"SahneMusic"};
    sl->storymuzigi = AudioClip{"StoryMusic"};
    // The manager is looked up when a clip is played, not when the scene is built, and without one
    // the call does nothing. Passing a callback keeps StartSceneLoading free of any direct use of
    // SoundManager here.
    sl->playMusic = [](const AudioClip& clip) {
        if (SoundManager::instance) SoundManager::instance->BackgroundMusic({clip});
    };
}

}  // namespace qm
