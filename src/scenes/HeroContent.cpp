/*
 * Reads the hero screens' four JSON files into HeroContent and checks rules that span several
 * entries, such as rising prices and one premium card per colour. loadHeroContent opens each file
 * and passes it to its parser, except for the helper file, whose single value it reads itself. The
 * parsers append to out and some checks look at what is already there, so out must start empty.
 */
#include "scenes/HeroContent.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentPaths.h"

namespace qm {

namespace {

const std::vector<std::string> kDiamonds = {"green", "blue", "purple"};
const std::vector<std::string> kCurrencies = {"crystal", "green", "blue", "purple"};

// Any name other than the three diamonds becomes Crystal. Callers pass only names taken through
// choice(), so a new currency needs a branch here as well as an entry in the lists above.
Gem gemOf(const std::string& s) {
    if (s == "green") return Gem::Green;
    if (s == "blue") return Gem::Blue;
    if (s == "purple") return Gem::Purple;
    return Gem::Crystal;
}

void loadHeroes(ContentFile& f, HeroContent& out) {
    f.expectCount(kHeroCount, true);
    double last = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        HeroEntry h;
        h.name = f.text(i, "name");
        h.price = f.number(i, "price", 1, 1e300);
        h.speed = f.integer(i, "speed", 1, 1000000);
        h.step = f.integer(i, "step", 1, 1000000);
        // The next hero's price is shown as the goal, so prices must rise.
        if (i > 0 && h.price <= last) f.fail(i, "price", "must be above the previous hero's");
        // Updated even after a failed check, so each price is compared with its direct neighbour:
        // 100, 80, 90 gives one error, at the 80.
        last = h.price;
        out.heroes.push_back(std::move(h));
    }
}

void loadSpecial(ContentFile& f, HeroContent& out) {
    // Three epic cards first, then one premium card per diamond colour.
    f.expectCount(6, true);
    for (size_t i = 0; i < f.size(); ++i) {
        std::string kind = f.choice(i, "kind", {"epic", "premium"});
        if (kind == "epic") {
            EpicHeroEntry h;
            h.name = f.text(i, "name");
            h.colour = gemOf(f.choice(i, "colour", kDiamonds));
            h.price = f.integer(i, "price", 1, 100000);
            h.speed = f.integer(i, "speed", 1, 1000000);
            h.step = f.integer(i, "step", 1, 1000000);
            h.earningsPerLevel = f.number(i, "earningsPerLevel", 1, 10000);
            // An epic card after any premium one is out of order. For epic, premium, epic the
            // error lands on the third card.
            if (!out.premium.empty())
                f.fail(i, "kind", "epic cards must come before premium cards");
            out.epic.push_back(std::move(h));
        } else if (kind == "premium") {
            PremiumHeroEntry h;
            h.name = f.text(i, "name");
            h.colour = gemOf(f.choice(i, "colour", kDiamonds));
            h.price = f.integer(i, "price", 1, 100000);
            h.idleX = static_cast<float>(f.number(i, "idleX", 1, 100000));
            h.speed = f.integer(i, "speed", 1, 1000000);
            h.power = f.integer(i, "power", 1, 1000000);
            h.step = f.integer(i, "step", 1, 1000000);
            // Compares with the premium cards stored so far, so the error falls on the second card
            // of a colour.
            for (auto& p : out.premium)
                if (p.colour == h.colour) f.fail(i, "colour", "has a premium card already");
            out.premium.push_back(std::move(h));
        }
    }
    // Checked only at six cards, as another count is already a matter for expectCount. Four epic
    // and two premium cards fail here. Three premium cards without a repeated colour cover all
    // three diamonds.
    if (f.size() == 6 && (out.epic.size() != 3 || out.premium.size() != 3))
        f.fail(0, "kind", "needs 3 epic and 3 premium cards");
}

void loadCapsules(ContentFile& f, HeroContent& out) {
    f.expectCount(1, false);
    for (size_t i = 0; i < f.size(); ++i) {
        CapsuleEntry c;
        c.currency = gemOf(f.choice(i, "currency", kCurrencies));
        c.price = f.integer(i, "price", 1, 1000000);
        c.cycleSeconds = f.integer(i, "cycleSeconds", 1, 86400);
        c.crystalsPerCycle = f.integer(i, "crystalsPerCycle", 1, 100000);
        out.capsules.push_back(c);
    }
}

}  // namespace

bool loadHeroContent(const std::filesystem::path& dir, HeroContent& out,
                     std::vector<std::string>& errors) {
    const size_t before = errors.size();
    ContentFile heroes = ContentFile::load(dir / "heroes.json", errors);
    loadHeroes(heroes, out);
    ContentFile special = ContentFile::load(dir / "epic_heroes.json", errors);
    loadSpecial(special, out);
    ContentFile capsules = ContentFile::load(dir / "capsules.json", errors);
    loadCapsules(capsules, out);
    ContentFile helpers = ContentFile::load(dir / "helpers.json", errors);
    helpers.expectCount(1, true);
    // With any other number of entries there is no index 0 to rely on, and helperBasePrice keeps
    // its default of 1000.
    if (helpers.size() == 1) out.helperBasePrice = helpers.number(0, "basePrice", 1, 1e12);
    return errors.size() == before;
}

// Reads the real files under contentDir(), so they must be present. The error list stays local;
// the caller gets only the content.
HeroContent defaultHeroContent() {
    std::vector<std::string> errors;
    HeroContent c;
    loadHeroContent(contentDir(), c, errors);
    return c;
}

}  // namespace qm
