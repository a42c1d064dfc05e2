/*
 * Reads the office list and the lock list from two JSON files and checks the values as they are
 * copied into the output. A fault is appended to the caller's error list and the load goes on, so
 * one run can report many of them, and faulty entries are stored as well. The output is therefore
 * fit for use only when the load returns true.
 */
#include "scenes/OfficeContent.h"

#include "platform/content/ContentFile.h"

namespace qm {

namespace {

// The office power display reads twenty offices.
constexpr size_t kOffices = 20;
// A limit in characters, not bytes, so accented names are not cut short.
constexpr size_t kMaxNameChars = 18;

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character:
// "é" is two bytes and counts as one.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void loadOffices(const std::filesystem::path& file, std::vector<OfficeEntry>& out,
                 std::vector<std::string>& errors) {
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(kOffices, true);
    for (size_t i = 0; i < f.size(); ++i) {
        OfficeEntry o;
        if (f.integer(i, "sirasi", 1, static_cast<int>(kOffices)) != static_cast<int>(i) + 1)
            f.fail(i, "sirasi", "must be " + std::to_string(i + 1) + ", the entry's position");
        o.name = f.text(i, "name");
        if (utf8Length(o.name) > kMaxNameChars)
            f.fail(i, "name", "is longer than " + std::to_string(kMaxNameChars) + " characters");
        o.satisfiyati = f.number(i, "satisfiyati", 1, 1e300);
        o.ilkkazandirdigipara = f.number(i, "ilkkazandirdigipara", 0.01, 1e300);
        o.SetKazancTimer = static_cast<float>(f.number(i, "SetKazancTimer", 1, 86400));
        // Strictly rising: an equal price fails too.
        if (i > 0 && o.satisfiyati <= out.back().satisfiyati)
            f.fail(i, "satisfiyati", "must be above the previous office's price");
        out.push_back(std::move(o));
    }
}

void loadLocks(const std::filesystem::path& file, size_t officeCount, std::vector<LockEntry>& out,
               std::vector<std::string>& errors) {
    ContentFile f = ContentFile::load(file, errors);
    f.expectCount(1, false);
    // Indexed by office number, so slot 0 stays idle.
    std::vector<bool> taken(officeCount + 1, false);
    for (size_t i = 0; i < f.size(); ++i) {
        LockEntry l;
        l.KilitNum = f.integer(i, "KilitNum", 1);
        l.Fiyat = f.integer(i, "Fiyat", 1, 100000);
        l.renk = f.choice(i, "renk", {"green", "blue", "purple"});
        l.ofisler = f.integers(i, "ofisler");
        for (auto& prev : out)
            if (prev.KilitNum == l.KilitNum) f.fail(i, "KilitNum", "is used by an earlier lock");
        bool ok = l.ofisler.size() == 3;
        // The range test comes before taken[n], which keeps the index inside the vector.
        for (size_t k = 0; ok && k < 3; ++k) {
            const int n = l.ofisler[k];
            ok = n >= 2 && static_cast<size_t>(n) <= officeCount && !taken[n] &&
                 (k == 0 || n == l.ofisler[k - 1] + 1);
        }
        // After a lock on 2, 3, 4 the next may start at 5 or later.
        if (ok && !out.empty() && !out.back().ofisler.empty() &&
            l.ofisler[0] <= out.back().ofisler.back())
            ok = false;
        if (!ok && f.has(i, "ofisler"))
            f.fail(i, "ofisler",
                   "must be three consecutive offices from 2 to " + std::to_string(officeCount) +
                       ", after the previous lock's and in no other lock");
        // A rejected lock claims no offices.
        if (ok)
            for (int n : l.ofisler) taken[n] = true;
        out.push_back(std::move(l));
    }
}

}  // namespace

bool loadOfficeContent(const std::filesystem::path& contentDir, OfficeContent& out,
                       std::vector<std::string>& errors) {
    // The list may already hold errors from elsewhere, so growth is what counts.
    const size_t before = errors.size();
    loadOffices(contentDir / "offices.json", out.offices, errors);
    loadLocks(contentDir / "locks.json", kOffices, out.locks, errors);
    return errors.size() == before;
}

}  // namespace qm
