/*
 * Reads four JSON files into RewardContent, checking text lengths, number ranges and entry order
 * on the way. loadRewardContent runs one loader per file, and all of them share a single error
 * list. A loader goes on after a fault and still stores the entry, so one run can gather the
 * faults of several files, and the filled content is meant for use only when the result is true.
 */
#include "scenes/RewardContent.h"

#include "platform/content/ContentFile.h"

namespace qm {

namespace {

constexpr size_t kMaxTitleChars = 24;
constexpr size_t kMaxSubtitleChars = 60;
constexpr size_t kMaxCardLineChars = 24;  // one line of a power-up card

// Counts code points rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx): of the two
// bytes C3 A9 of "é", only C3 adds 1.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string fitted(ContentFile& f, size_t i, const char* field, size_t max) {
    std::string s = f.text(i, field);
    // A text of exactly max characters passes; a longer one is reported but returned uncut.
    if (utf8Length(s) > max)
        f.fail(i, field,
               "has " + std::to_string(utf8Length(s)) + " characters, at most " +
                   std::to_string(max) + " fit");
    return s;
}

// Entry i must be the one named order[i]: the cards and rows are wired by position.
std::string inOrder(ContentFile& f, size_t i, const char* field,
                    const std::vector<std::string>& order) {
    std::string v = f.choice(i, field, order);
    // An empty v skips this check. With the power-up order, "tap" at i = 1 is reported as entry 2,
    // which must be "office".
    if (!v.empty() && i < order.size() && v != order[i])
        f.fail(
            i, field,
            "is \"" + v + "\", entry " + std::to_string(i + 1) + " must be \"" + order[i] + "\"");
    return v;
}

void loadPowerUps(const std::filesystem::path& file, std::vector<PowerUpEntry>& out,
                  std::vector<std::string>& errors) {
    static const std::vector<std::string> order = {"idle", "office", "tap", "level", "order"};
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(order.size(), true);
    // Entries past the end of order are not read, since no kind is expected there.
    for (size_t i = 0; i < f.size() && i < order.size(); ++i) {
        PowerUpEntry p;
        p.kind = inOrder(f, i, "kind", order);
        p.title = fitted(f, i, "title", kMaxTitleChars);
        p.subtitle = fitted(f, i, "subtitle", kMaxCardLineChars);
        p.price = f.integer(i, "price", 1, 100000);
        out.push_back(std::move(p));
    }
}

void loadChests(const std::filesystem::path& file, RewardContent& out,
                std::vector<std::string>& errors) {
    static const std::vector<std::string> order = {"basic", "legend"};
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(order.size(), true);
    for (size_t i = 0; i < f.size() && i < order.size(); ++i) {
        // Called for the order check alone: the price's target is picked by position, 0 for basic
        // and 1 for legend.
        inOrder(f, i, "chest", order);
        (i == 0 ? out.basicChestPrice : out.legendChestPrice) = f.integer(i, "price", 1, 100000);
    }
}

void loadMissions(const std::filesystem::path& file, std::vector<MissionEntry>& out,
                  std::vector<std::string>& errors) {
    static const std::vector<std::string> order = {"idle", "clicker", "level", "hero", "ofis"};
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(order.size(), true);
    for (size_t i = 0; i < f.size() && i < order.size(); ++i) {
        MissionEntry m;
        m.name = inOrder(f, i, "name", order);
        m.title = fitted(f, i, "title", kMaxTitleChars);
        m.reward = f.integer(i, "OdulCristal", 1, 100000);
        m.step = f.integer(i, "MaxKac", 1, 100000);
        out.push_back(std::move(m));
    }
}

void loadSkills(const std::filesystem::path& file, std::vector<SkillEntry>& out,
                std::vector<std::string>& errors) {
    static const std::vector<std::string> kinds = {"passive", "active"};
    static const std::vector<std::string> unlocks = {"point", "diamond"};
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(kSkillCount, true);
    // No fixed order applies here, so the loop has no second bound and reads entries even past
    // kSkillCount.
    for (size_t i = 0; i < f.size(); ++i) {
        SkillEntry s;
        s.title = fitted(f, i, "title", kMaxTitleChars);
        s.subtitle = fitted(f, i, "subtitle", kMaxSubtitleChars);
        s.active = f.choice(i, "kind", kinds) == "active";
        s.diamond = f.choice(i, "unlock", unlocks) == "diamond";
        out.push_back(std::move(s));
    }
}

}  // namespace

bool loadRewardContent(const std::filesystem::path& contentDir, RewardContent& out,
                       std::vector<std::string>& errors) {
    // The caller's list may already hold errors, so success means that it did not grow. The
    // vectors in out are appended to without being cleared: a second call with the same out would
    // add the rows again.
    const size_t before = errors.size();
    loadPowerUps(contentDir / "power_ups.json", out.powerUps, errors);
    loadChests(contentDir / "chests.json", out, errors);
    loadMissions(contentDir / "missions.json", out.missions, errors);
    loadSkills(contentDir / "skills.json", out.skills, errors);
    return errors.size() == before;
}

}  // namespace qm
