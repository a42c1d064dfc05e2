/*
 * Gathers the game's JSON content into one GameContent and reports faults as lines of text. Story
 * and pearl cards are parsed here, while the other parts go to loaders of their own. Every loader
 * appends to the same error list, so a fault in one file does not keep the next from being read.
 */
#include "scenes/GameContent.h"

#include "platform/content/ContentFile.h"

namespace qm {

namespace {

// What the story cards can show and how much text fits on a card.
const std::vector<std::string> kStoryArt = {"lab", "heroes", "offices", "city"};
constexpr size_t kMaxTitleChars = 24;
constexpr size_t kMaxTextChars = 120;

// Counts code points, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped,
// so the two bytes 0xC3 0xA9 of "é" count as 1.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void checkLength(ContentFile& f, size_t i, const char* field, const std::string& value,
                 size_t max) {
    if (utf8Length(value) > max)
        f.fail(i, field,
               "has " + std::to_string(utf8Length(value)) + " characters, at most " +
                   std::to_string(max) + " fit");
}

void loadStory(const std::filesystem::path& file, std::vector<StoryCard>& out,
               std::vector<std::string>& errors) {
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(3, false);
    for (size_t i = 0; i < f.size(); ++i) {
        StoryCard c;
        c.title = f.text(i, "title");
        c.text = f.text(i, "text");
        c.art = f.choice(i, "art", kStoryArt);
        checkLength(f, i, "title", c.title, kMaxTitleChars);
        checkLength(f, i, "text", c.text, kMaxTextChars);
        out.push_back(std::move(c));
    }
}

void loadPearls(const std::filesystem::path& file, std::vector<PearlCard>& out,
                std::vector<std::string>& errors) {
    // The four cards in screen order, each kind once.
    static const std::vector<std::string> kinds = {"idle", "tap", "powerup", "reputation"};
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(kinds.size(), true);
    // The second bound keeps kinds[i] in range when the file holds more entries than there are
    // kinds.
    for (size_t i = 0; i < f.size() && i < kinds.size(); ++i) {
        PearlCard c;
        // Offering a single choice ties the kind to the position: entry 1 must say "tap".
        c.kind = f.choice(i, "kind", {kinds[i]});
        c.birim = f.integer(i, "birim", 1, 1000);
        c.pearl = f.integer(i, "pearl", 1, 1000000000);
        out.push_back(std::move(c));
    }
}

}  // namespace

bool GameContent::load(const std::filesystem::path& contentDir, GameContent& out,
                       std::vector<std::string>& errors) {
    // The caller's list may already hold errors, so success means that it did not grow, not that
    // it is empty.
    const size_t before = errors.size();
    // One line per content file.
    loadStory(contentDir / "story.json", out.story, errors);
    loadOfficeContent(contentDir, out.offices, errors);
    loadLabContent(contentDir, out.lab, errors);
    loadHeroContent(contentDir, out.heroes, errors);
    loadPearls(contentDir / "pearls.json", out.pearls, errors);
    loadRewardContent(contentDir, out.rewards, errors);
    loadArtContent(contentDir, out.art, errors);
    LangTables::load(contentDir / "lang", *out.lang, errors);
    return errors.size() == before;
}

}  // namespace qm
