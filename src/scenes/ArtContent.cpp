/*
 * Turns the two art tables into lists of shapes, checking every field as it is read.
 * loadArtContent runs the decorations loader and then the figures loader; both pass each entry
 * through readShape, which calls the helpers for colours, number lists and polygon corners. A
 * fault becomes a line in the shared error list and the field is left at a default, so one load
 * can report many faults. Some helpers compare the length of that list before and after a read, so
 * the list given to them must be the one ContentFile was loaded with.
 */
#include "scenes/ArtContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/content/ContentFile.h"
#include "scenes/Scenes.h"

namespace qm {

namespace {

// Names match exactly, capitals included. The map is built on the first call and shared by later
// ones.
const std::map<std::string, Color>& paletteByName() {
    static const std::map<std::string, Color> all = {
        {"night", palette::night},
        {"dusk", palette::dusk},
        {"panel", palette::panel},
        {"gold", palette::gold},
        {"mint", palette::mint},
        {"coral", palette::coral},
        {"sky", palette::sky},
        {"cream", palette::cream},
        {"ink", palette::ink},
        {"mintDeep", palette::mintDeep},
        {"skyDeep", palette::skyDeep},
        {"goldDeep", palette::goldDeep},
        {"gemGreen", palette::gemGreen},
        {"gemBlue", palette::gemBlue},
        {"gemPurple", palette::gemPurple},
        {"giftRed", palette::giftRed},
        {"purple", palette::purple},
    };
    return all;
}

// The position in this list becomes ArtColour::role and later the index into a figure's colours,
// so the order has to stay that of ArtRole: "trim" is 3 in both.
const std::vector<std::string> kRoleNames = {"skin", "hair", "outfit", "trim", "eyes"};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHex(const std::string& s) {
    // The two accepted lengths leave an even number of digits after the '#', so reading s[i + 1]
    // below stays inside the text.
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    // Alpha starts at 255, so a six-digit colour comes out opaque.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < s.size(); i += 2) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // With "#FF8040", i = 1 gives 15 * 16 + 15 = 255 in v[0], i = 3 gives 128 in v[1] and i =
        // 5 gives 64 in v[2].
        v[(i - 1) / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color(v[0], v[1], v[2], v[3]);
}

// A colour text: "#RRGGBB[AA]", a palette name, or (with roles) a figure's colour, each
// optionally followed by "@A", an alpha from 0 to 255.
std::optional<ArtColour> parseColour(const std::string& text, bool roles, std::string& why) {
    ArtColour c;
    std::string base = text;
    // Splitting at the first '@' turns "gold@60" into base "gold" and alpha 60. A second '@' stays
    // in the alpha text and fails the digit test.
    if (size_t at = text.find('@'); at != std::string::npos) {
        base = text.substr(0, at);
        const std::string a = text.substr(at + 1);
        // The order of these tests matters: std::stoi runs last, on one to three digits, so it can
        // neither throw nor overflow. "300" gets that far and is refused by the range.
        if (a.empty() || a.size() > 3 ||
            !std::all_of(a.begin(), a.end(), [](unsigned char ch) { return std::isdigit(ch); }) ||
            std::stoi(a) > 255) {
            why = "has alpha \"" + a + "\", not a whole number from 0 to 255";
            return std::nullopt;
        }
        c.alpha = std::stoi(a);
    }
    if (!base.empty() && base[0] == '#') {
        auto hex = parseHex(base);
        if (!hex) {
            why = "\"" + base + "\" is not a colour #RRGGBB or #RRGGBBAA";
            return std::nullopt;
        }
        c.fixed = *hex;
        return c;
    }
    // The palette is searched before the roles, so a palette entry named like a role would hide
    // that role.
    const auto& names = paletteByName();
    if (auto it = names.find(base); it != names.end()) {
        c.fixed = it->second;
        return c;
    }
    if (roles)
        for (size_t r = 0; r < kRoleNames.size(); ++r)
            if (kRoleNames[r] == base) {
                c.role = static_cast<int>(r);
                return c;
            }
    why = "\"" + base + "\" is not a palette colour" +
          std::string(roles ? ", a figure colour (skin, hair, outfit, trim, eyes)" : "") +
          " or #RRGGBB";
    return std::nullopt;
}

// A refused colour is reported and replaced by the default ArtColour, so the caller can go on to
// the entry's next field.
ArtColour colourField(ContentFile& f, size_t i, const char* field, bool roles) {
    const std::string text = f.text(i, field);
    if (text.empty()) return {};  // already reported
    std::string why;
    auto c = parseColour(text, roles, why);
    if (!c) {
        f.fail(i, field, why);
        return {};
    }
    return *c;
}

// A list of n numbers; a list of another length is one error (a missing field or one that
// is not a list of numbers is reported by the reader, seen by the error count).
std::vector<double> numbersOf(ContentFile& f, size_t i, const char* field, size_t n,
                              const char* what, const std::vector<std::string>& errors) {
    // If the count grows during the read, the reader has already reported this field and the
    // length error below is skipped.
    const size_t before = errors.size();
    std::vector<double> v = f.numbers(i, field);
    if (v.size() != n && errors.size() == before) {
        f.fail(i, field,
               "should hold " + std::to_string(n) + " numbers (" + what + "), not " +
                   std::to_string(v.size()));
        v.clear();
    }
    // Any length but n comes back as an empty list, so callers need test only for empty before
    // indexing.
    return v.size() == n ? v : std::vector<double>{};
}

constexpr size_t kMaxCorners = 16;

// True when the corners go once round a convex shape, either way, none repeated and no
// three on a line: every turn is to the same side and the turns add up to one full turn.
bool convex(const std::vector<Vec2>& p) {
    // Expects at least three corners. A square turns four times by a quarter, one full turn in
    // total; a five-pointed star also turns to one side throughout but goes round twice, and the
    // sum at the end refuses it.
    const size_t n = p.size();
    double turned = 0;
    int side = 0;
    for (size_t i = 0; i < n; ++i) {
        // a is the edge leaving corner i and b the edge after it; the modulo joins the last corner
        // to the first. The sign of the cross product tells which way the outline turns between
        // them.
        const Vec2 a = p[(i + 1) % n] - p[i], b = p[(i + 2) % n] - p[(i + 1) % n];
        const double cross = double(a.x) * b.y - double(a.y) * b.x;
        const double dot = double(a.x) * b.x + double(a.y) * b.y;
        // A repeated corner gives an edge of length zero, so its cross product is zero as well and
        // this one test catches both faults.
        if (std::abs(cross) < 1e-9) return false;
        const int s = cross > 0 ? 1 : -1;
        if (side != 0 && s != side) return false;
        side = s;
        turned += std::atan2(cross, dot);
    }
    return std::abs(std::abs(turned) - 2 * std::acos(-1.0)) < 1e-6;
}

// A polygon's corners: "points" holds x, y pairs, fractions of the shape's box.
std::vector<Vec2> cornersOf(ContentFile& f, size_t i, const std::vector<std::string>& errors) {
    const size_t before = errors.size();
    const std::vector<double> v = f.numbers(i, "points");
    if (errors.size() != before) return {};
    // Odd lengths go first, so the halved count in the next message is exact and the pair loop
    // never reads past the end.
    if (v.size() % 2 != 0) {
        f.fail(i, "points", "should hold x, y pairs, not " + std::to_string(v.size()) + " numbers");
        return {};
    }
    if (v.size() < 6 || v.size() > 2 * kMaxCorners) {
        f.fail(i, "points",
               "should hold 3 to " + std::to_string(kMaxCorners) + " corners, not " +
                   std::to_string(v.size() / 2));
        return {};
    }
    if (std::any_of(v.begin(), v.end(), [](double x) { return x < 0 || x > 1; })) {
        f.fail(i, "points", "has a corner outside its box (0 to 1 each way)");
        return {};
    }
    std::vector<Vec2> corners;
    for (size_t k = 0; k < v.size(); k += 2)
        corners.push_back({static_cast<float>(v[k]), static_cast<float>(v[k + 1])});
    // Runs last because the turning test relies on the corner count checked above.
    if (!convex(corners)) {
        f.fail(i, "points",
               "should go once round a convex shape, with no corner repeated or on a line");
        return {};
    }
    return corners;
}

// Reads the fields every shape has; `figures` selects figure boxes and colours.
ArtShape readShape(ContentFile& f, size_t i, bool figures, const std::vector<std::string>& errors) {
    static const std::vector<std::string> shapes = {"rect", "rounded", "ellipse", "polygon"};
    static const std::vector<std::string> figureShapes = {"rect", "rounded", "ellipse", "polygon",
                                                          "head"};
    ArtShape s;
    s.name = f.text(i, "name");
    const std::string kind = f.choice(i, "shape", figures ? figureShapes : shapes);
    // Whatever is not named here becomes Rounded: "rounded" itself, "head", and the empty kind
    // left by a refused choice.
    s.shape = kind == "rect"      ? Image::Shape::Rect
              : kind == "ellipse" ? Image::Shape::Circle
              : kind == "polygon" ? Image::Shape::Polygon
                                  : Image::Shape::Rounded;
    s.head = kind == "head";
    // An empty kind is passed over in the second branch, so a refused shape does not bring a
    // further complaint about its points.
    if (kind == "polygon")
        s.points = cornersOf(f, i, errors);
    else if (f.has(i, "points") && !kind.empty())
        f.fail(i, "points", "belongs to a polygon, not a \"" + kind + "\" shape");
    if (figures) {
        std::vector<double> box = numbersOf(f, i, "box", 4, "x0, y0, x1, y1", errors);
        if (!box.empty()) {
            // An out-of-range box is reported but still stored; the error list, not the shape,
            // tells that loading failed.
            if (std::any_of(box.begin(), box.end(), [](double v) { return v < -1 || v > 2; }))
                f.fail(i, "box", "has a corner outside -1 to 2 of its parent");
            s.x = static_cast<float>(box[0]);
            s.y = static_cast<float>(box[1]);
            // The far corner goes in unchanged: a box of 0.1, 0.2, 0.9, 1 gives w = 0.9, not the
            // width 0.8.
            s.w = static_cast<float>(box[2]);
            s.h = static_cast<float>(box[3]);
        }
    } else {
        std::vector<double> at = numbersOf(f, i, "at", 2, "x, y", errors);
        std::vector<double> size = numbersOf(f, i, "size", 2, "width, height", errors);
        if (!at.empty()) {
            if (std::abs(at[0]) > 1000 || std::abs(at[1]) > 1000)
                f.fail(i, "at", "is more than 1000 units from the centre");
            s.x = static_cast<float>(at[0]);
            s.y = static_cast<float>(at[1]);
        }
        if (!size.empty()) {
            if (size[0] < 0 || size[1] < 0 || size[0] > 2000 || size[1] > 2000)
                f.fail(i, "size", "should be from 0 to 2000 units each way");
            s.w = static_cast<float>(size[0]);
            s.h = static_cast<float>(size[1]);
        }
    }
    // A head entry ends here, so it needs no colour and keeps the defaults for the remaining
    // fields.
    if (s.head) return s;
    s.colour = colourField(f, i, "colour", figures);
    // Optional fields are read only when present, which keeps the defaults of ArtShape, such as a
    // radius of 12.
    if (f.has(i, "radius")) s.radius = static_cast<float>(f.number(i, "radius", 0, 500));
    if (f.has(i, "gradient")) s.gradient = colourField(f, i, "gradient", figures);
    if (f.has(i, "gradientShade")) s.gradientShade = f.number(i, "gradientShade", 0, 1);
    // An edge brings its width with it: edgeWidth is read without a test of its own, and is not
    // read at all when there is no edge.
    if (f.has(i, "edge")) {
        s.edge = colourField(f, i, "edge", figures);
        s.edgeWidth = static_cast<float>(f.number(i, "edgeWidth", 0, 100));
    }
    if (f.has(i, "rotation")) s.rotation = static_cast<float>(f.number(i, "rotation", -360, 360));
    return s;
}

void loadDecorations(const std::filesystem::path& file, ArtContent& out,
                     std::vector<std::string>& errors) {
    ContentFile f = ContentFile::load(file, errors);
    // Starts with nineteen empty lists, dropping earlier contents, so the indexing below has a
    // slot for each valid number.
    out.labDecorations.assign(kLabDecorations, {});
    for (size_t i = 0; i < f.size(); ++i) {
        const int n = f.integer(i, "decoration", 1, kLabDecorations);
        // The shape is read even when its number is out of range, so the entry's other faults are
        // reported too; the test below then keeps it out of the list.
        ArtShape s = readShape(f, i, false, errors);
        if (n >= 1 && n <= kLabDecorations) out.labDecorations[n - 1].push_back(std::move(s));
    }
    // Without this return an unreadable file would add nineteen more errors about missing shapes.
    if (f.size() == 0) return;  // the file's own fault is reported
    for (int n = 1; n <= kLabDecorations; ++n)
        if (out.labDecorations[n - 1].empty())
            errors.push_back(f.displayName() + ": decoration " + std::to_string(n) +
                             " has no shapes");
}

// Shapes are appended and nothing is cleared first, so out.figures should be empty on entry or the
// old shapes stay in front.
void loadFigures(const std::filesystem::path& file, ArtContent& out,
                 std::vector<std::string>& errors) {
    ContentFile f = ContentFile::load(file, errors);
    for (size_t i = 0; i < f.size(); ++i) {
        const std::string figure = f.choice(i, "figure", kArtFigures);
        ArtShape s = readShape(f, i, true, errors);
        // The head is painted into the others; painted into itself it would never end.
        if (s.head && figure == "head") f.fail(i, "shape", "\"head\" cannot stand in the head");
        if (f.has(i, "tagged")) s.tagged = f.integer(i, "tagged", 0, 1) == 1;
        if (f.has(i, "hairStyle")) s.hairStyle = f.integer(i, "hairStyle", 0, 3);
        if (f.has(i, "extras")) {
            s.extras = f.integers(i, "extras");
            for (int x : s.extras)
                if (x < 0 || x > 4) {
                    f.fail(i, "extras", "should list extras from 0 to 4");
                    // One report per entry is enough, however many of its extras are out of range.
                    break;
                }
        }
        if (!figure.empty()) out.figures[figure].push_back(std::move(s));
    }
    if (f.size() == 0) return;
    for (const std::string& name : kArtFigures)
        if (out.figures[name].empty())
            errors.push_back(f.displayName() + ": figure \"" + name + "\" has no shapes");
}

}  // namespace

// The role applies only when the caller passes colours, and the array must then reach the role's
// index; without it the fixed colour is used. The alpha is replaced last: "skin@128" gives
// roles[0] with alpha 128.
Color ArtColour::of(const Color* roles) const {
    Color c = role >= 0 && roles ? roles[role] : fixed;
    if (alpha >= 0) c.a = static_cast<uint8_t>(alpha);
    return c;
}

void loadArtContent(const std::filesystem::path& contentDir, ArtContent& out,
                    std::vector<std::string>& errors) {
    loadDecorations(contentDir / "art" / "lab_decorations.json", out, errors);
    loadFigures(contentDir / "art" / "hero_figures.json", out, errors);
}

}  // namespace qm
