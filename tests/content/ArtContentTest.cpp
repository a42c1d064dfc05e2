// The pictures read from content/art: every fault in a shape is one clear error, the shipped
// art is whole, and the shapes are drawn where and how the files say.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../engine/FakeServices.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "scenes/ArtContent.h"
#include "scenes/Build.h"
#include "scenes/HeroPictures.h"
#include "scenes/Scenes.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Parsing throws when the file is absent or broken, which gtest reports as a failure of the test
// that asked for it.
nlohmann::json shipped(const char* name) {
    std::ifstream in(fs::path(QM_SOURCE_DIR) / "content" / "art" / name);
    return nlohmann::json::parse(in);
}

// Holds both art files as JSON in memory. A test edits decorations or figures, then load() writes
// the two out and reads them back through the real loader, so a test states just its difference
// from the shipped art.
class ArtContentTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-art-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        fs::create_directories(dir / "art");
        // Starting from the shipped art means that an error after an edit comes from that edit,
        // not from gaps elsewhere.
        decorations = shipped("lab_decorations.json");
        figures = shipped("hero_figures.json");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the JSON as it stands now over the files of any earlier call, then loads it. Each
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the loader opens it. The loader gets dir, not dir/art: it adds the art folder itself.
    std::vector<std::string> load() {
        std::ofstream(dir / "art" / "lab_decorations.json") << decorations.dump();
        std::ofstream(dir / "art" / "hero_figures.json") << figures.dump();
        std::vector<std::string> errors;
        // Emptied so that shapes from an earlier load cannot hide ones that are missing now.
        art = {};
        loadArtContent(dir, art, errors);
        return errors;
    }

    fs::path dir;
    nlohmann::json decorations, figures;
    ArtContent art;
};

TEST_F(ArtContentTest, ShippedArtHasEveryDecorationAndFigure) {
    std::vector<std::string> errors = load();
    // Lists the errors one by one, so a broken art file shows all its faults in a single run.
    for (const auto& e : errors) ADD_FAILURE() << e;
    ASSERT_EQ(art.labDecorations.size(), 19u);
    // Decorations count from 1 in the file and from 0 in the vector: index 6 holds decoration 7.
    for (size_t n = 0; n < art.labDecorations.size(); ++n)
        EXPECT_FALSE(art.labDecorations[n].empty()) << "decoration " << n + 1;
    for (const std::string& f : kArtFigures) EXPECT_FALSE(art.figures[f].empty()) << f;
}

// One bad shape added to otherwise good art gives exactly one error, naming the file, the
// entry and the field.
TEST_F(ArtContentTest, EachBadShapeIsOneErrorNamingEntryAndField) {
    struct Case {
        bool figure;  // added to the figures, else to the decorations
        const char* entry;
        // A part of the expected message; file name and entry number are checked apart from it.
        const char* error;
    };
    // Each entry is sound but for one fault, mostly just past a limit: decoration 20 of 19, 17
    // corners of 16, alpha 300. "skin" fails on a decoration because it is a figure colour. Four
    // polygons fail the convex rule in different ways: a dent at (0.5, 0.2), a five-pointed star,
    // the corner (1, 0) given twice, and a corner at (0.5, 0) in the middle of a straight side.
    // The star turns the same way at all its corners but goes round twice, so looking at the turns
    // alone would let it through.
    const Case cases[] = {
        {false,
         R"({"decoration": 20, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1], "colour": "gold"})",
         R"(field "decoration")"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "star", "at": [0, 0], "size": [1, 1], "colour": "gold"})",
         R"(field "shape")"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0], "size": [1, 1], "colour": "gold"})",
         R"(field "at" should hold 2 numbers (x, y), not 1)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [-4, 1], "colour": "gold"})",
         R"(field "size" should be from 0 to 2000)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [5000, 0], "size": [1, 1], "colour": "gold"})",
         R"(field "at" is more than 1000 units)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1], "colour": "#12345"})",
         R"(field "colour" "#12345" is not a colour)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1], "colour": "gold@300"})",
         R"(field "colour" has alpha "300")"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1], "colour": "skin"})",
         R"(field "colour" "skin" is not a palette colour or #RRGGBB)"},
        {false, R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1]})",
         R"(field "colour")"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1], "colour": "gold", "rotation": 400})",
         R"(field "rotation")"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [1, 1], "colour": "gold", "edge": "ink"})",
         R"(field "edgeWidth")"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0, 0, 1, 0, 0.5], "colour": "gold"})",
         R"(field "points" should hold x, y pairs, not 5 numbers)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0, 0, 1, 1], "colour": "gold"})",
         R"(field "points" should hold 3 to 16 corners, not 2)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [1.0000, 0.5000, 0.9662, 0.6806, 0.8695, 0.8368, 0.7229, 0.9476, 0.5461, 0.9979, 0.3632, 0.9809, 0.1987, 0.8990, 0.0749, 0.7632, 0.0085, 0.5919, 0.0085, 0.4081, 0.0749, 0.2368, 0.1987, 0.1010, 0.3632, 0.0191, 0.5461, 0.0021, 0.7229, 0.0524, 0.8695, 0.1632, 0.9662, 0.3194], "colour": "gold"})",
         R"(field "points" should hold 3 to 16 corners, not 17)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0, 0, 1.5, 0, 0.5, 1], "colour": "gold"})",
         R"(field "points" has a corner outside its box)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0, 0, 1, 0, 0.5, 0.2, 0.5, 1], "colour": "gold"})",
         R"(field "points" should go once round a convex shape)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0.5, 1, 0.79, 0.1, 0.02, 0.65, 0.98, 0.65, 0.21, 0.1], "colour": "gold"})",
         R"(field "points" should go once round a convex shape)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0, 0, 1, 0, 1, 0, 0.5, 1], "colour": "gold"})",
         R"(field "points" should go once round a convex shape)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": [0, 0, 0.5, 0, 1, 0, 0.5, 1], "colour": "gold"})",
         R"(field "points" should go once round a convex shape)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "points": "0, 0", "colour": "gold"})",
         R"(field "points" should be a list of numbers)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "polygon", "at": [0, 0], "size": [10, 10], "colour": "gold"})",
         R"(field "points" is missing)"},
        {false,
         R"({"decoration": 1, "name": "X", "shape": "rect", "at": [0, 0], "size": [10, 10], "points": [0, 0, 1, 0, 0, 1], "colour": "gold"})",
         R"(field "points" belongs to a polygon, not a "rect" shape)"},
        {true,
         R"({"figure": "helper", "name": "X", "shape": "polygon", "box": [0, 0, 1, 1], "points": [0, 0, 1, 0, -0.1, 1], "colour": "trim"})",
         R"(field "points" has a corner outside its box)"},
        {true,
         R"({"figure": "hero", "name": "X", "shape": "head", "box": [0, 0, 1, 1], "points": [0, 0, 1, 0, 0, 1]})",
         R"(field "points" belongs to a polygon, not a "head" shape)"},
        {true,
         R"({"figure": "tail", "name": "X", "shape": "rect", "box": [0, 0, 1, 1], "colour": "skin"})",
         R"(field "figure")"},
        {true, R"({"figure": "head", "name": "X", "shape": "head", "box": [0, 0, 1, 1]})",
         R"(field "shape" "head" cannot stand in the head)"},
        {true,
         R"({"figure": "hero", "name": "X", "shape": "rect", "box": [0, 0, 1], "colour": "skin"})",
         R"(field "box" should hold 4 numbers (x0, y0, x1, y1), not 3)"},
        {true,
         R"({"figure": "hero", "name": "X", "shape": "rect", "box": [0, 0, 3, 1], "colour": "skin"})",
         R"(field "box" has a corner outside -1 to 2)"},
        {true,
         R"({"figure": "hero", "name": "X", "shape": "rect", "box": [0, 0, 1, 1], "colour": "tan"})",
         R"(field "colour" "tan" is not a palette colour, a figure colour)"},
        {true,
         R"({"figure": "hero", "name": "X", "shape": "rect", "box": [0, 0, 1, 1], "colour": "skin", "extras": [7]})",
         R"(field "extras" should list extras from 0 to 4)"},
        {true,
         R"({"figure": "hero", "name": "X", "shape": "rect", "box": [0, 0, 1, 1], "colour": "skin", "hairStyle": 4})",
         R"(field "hairStyle")"},
    };
    for (const Case& c : cases) {
        // Both files start afresh each time; otherwise the bad entries of earlier cases would add
        // their errors to this one.
        decorations = shipped("lab_decorations.json");
        figures = shipped("hero_figures.json");
        // A reference to the fixture's own member, so the added entry is in what load() writes.
        nlohmann::json& file = c.figure ? figures : decorations;
        file["entries"].push_back(nlohmann::json::parse(c.entry));
        // Taken after the push, the size is also the new entry's number counted from 1, as the
        // messages count: added to 50 entries, it is entry 51.
        const size_t entryNo = file["entries"].size();
        std::vector<std::string> errors = load();
        // Exactly one error also means that a bad shape sets off no follow-up complaints. The
        // message guards errors[0] because the list may be empty when this fails.
        ASSERT_EQ(errors.size(), 1u) << c.entry << "\n" << (errors.empty() ? "" : errors[0]);
        const std::string& e = errors[0];
        EXPECT_NE(e.find(c.figure ? "hero_figures.json" : "lab_decorations.json"),
                  std::string::npos)
            << e;
        EXPECT_NE(e.find("entry " + std::to_string(entryNo)), std::string::npos) << e;
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
        // An error has to fit on one line, even where it quotes the entry's own text.
        EXPECT_EQ(e.find('\n'), std::string::npos) << e;
    }
}

TEST_F(ArtContentTest, AMissingDecorationOrFigureIsNamed) {
    // Keeps the entries whose field is not the given value.
    auto without = [](const nlohmann::json& entries, const char* field, const nlohmann::json& v) {
        nlohmann::json kept = nlohmann::json::array();
        // The comparison is between JSON values, so it works for the number 7 and the text
        // "helper" alike. The entries are const here, and reading an absent key from a const
        // object is undefined, so each entry must have the field.
        for (const auto& e : entries)
            if (e[field] != v) kept.push_back(e);
        return kept;
    };
    // Takes out every shape of decoration 7 and leaves its neighbours, so the loader has to notice
    // a gap in the middle and not just a short list.
    decorations["entries"] = without(decorations["entries"], "decoration", 7);
    figures["entries"] = without(figures["entries"], "figure", "helper");
    std::vector<std::string> errors = load();
    // The checks below rely on the order: errors about decorations come before those about
    // figures.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("lab_decorations.json: decoration 7 has no shapes"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find(R"(hero_figures.json: figure "helper" has no shapes)"),
              std::string::npos)
        << errors[1];
}

TEST_F(ArtContentTest, MissingArtFilesAreErrors) {
    std::vector<std::string> errors;
    // The folder is never created. Two errors mean one for each file, without a further one for
    // each decoration and figure that is then lacking.
    loadArtContent(dir / "nowhere", art, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("lab_decorations.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("hero_figures.json"), std::string::npos) << errors[1];
}

// An engine on fake services, for looking at the objects that drawing creates. Members are built
// in the order they are declared and destroyed in reverse, so the log, clock, device and audio
// must stay above the engine that is built from them.
class ArtDrawTest : public ::testing::Test {
protected:
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    Engine e{fakeServices(log, clock, dev, audio), 42};
};

// Loads a folder holding one art file with one entry, and returns a copy of the shape it became.
// The entry must belong to the figure "hero" or to decoration 1, as those are the places looked
// in. The errors also name the other file, which is absent, and the figures or decorations left
// without shapes; a caller that checks errors has to drop these first.
ArtShape readOne(const char* file, const char* entry, std::vector<std::string>& errors) {
    std::string tmpl = (fs::temp_directory_path() / "qm-art1-XXXXXX").string();
    // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal form.
    EXPECT_NE(mkdtemp(tmpl.data()), nullptr);
    fs::path dir = tmpl;
    fs::create_directories(dir / "art");
    std::ofstream(dir / "art" / file) << R"({"entries": [)" << entry << "]}";
    ArtContent art;
    loadArtContent(dir, art, errors);
    // Removed before the lookups, since at() throws when the entry was refused and would leave the
    // folder behind.
    fs::remove_all(dir);
    if (std::string(file) == "hero_figures.json") return art.figures["hero"].at(0);
    return art.labDecorations.at(0).at(0);
}

TEST_F(ArtDrawTest, ColoursReadAsPaletteHexOrFigureColoursWithTheirAlpha) {
    struct Case {
        const char* colour;
        Color expected;
    };
    // Five different greys, so a colour name that picks the wrong slot shows up: "outfit" has to
    // give the third and "eyes" the fifth.
    const Color roles[kArtRoles] = {Color::hex(0x111111), Color::hex(0x222222),
                                    Color::hex(0x333333), Color::hex(0x444444),
                                    Color::hex(0x555555)};
    // Alpha is decimal after @ but hexadecimal as the last pair of a # colour: gold@90 has alpha
    // 90, while #0a0b0c40 has 0x40, which is 64. Hex digits count in either case, and an alpha of
    // 0 is kept, not taken as unset.
    const Case cases[] = {
        {"gold", palette::gold},          {"gold@90", palette::gold.withAlpha(90)},
        {"#0A0B0C", Color(10, 11, 12)},   {"#0a0b0c40", Color(10, 11, 12, 64)},
        {"outfit", Color::hex(0x333333)}, {"eyes@0", Color::hex(0x555555, 0)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const std::string entry =
            std::string(
                R"({"figure": "hero", "name": "X", "shape": "rect", "box": [0, 0, 1, 1], "colour": ")") +
            c.colour + "\"}";
        ArtShape s = readOne("hero_figures.json", entry.c_str(), errors);
        // Drops the complaints that a folder with a single entry always brings; whatever is left
        // concerns the colour.
        std::erase_if(errors, [](const std::string& m) {
            return m.find("has no shapes") != std::string::npos ||
                   m.find("lab_decorations") != std::string::npos;
        });
        EXPECT_TRUE(errors.empty()) << c.colour << ": " << (errors.empty() ? "" : errors[0]);
        // The figure's colours are handed in at this point, so one loaded shape can be drawn for
        // heroes of different colours. Palette and hex colours do not depend on them.
        EXPECT_EQ(s.colour.of(roles), c.expected) << c.colour;
    }
}

TEST_F(ArtDrawTest, ADecorationShapeIsPlacedAroundTheCentreAndNeverTakesThePointer) {
    std::vector<std::string> errors;
    // The errors are not looked at here: the absent figures file and the other decorations fill
    // the list anyway. A refused entry would still fail the test, as readOne() throws.
    ArtShape s = readOne("lab_decorations.json",
                         R"({"decoration": 1, "name": "Tube", "shape": "rounded", "at": [-6, 22],
                             "size": [26, 80], "radius": 8, "colour": "#E0E4EE",
                             "gradient": "sky@100", "edge": "ink", "edgeWidth": 3, "rotation": 25})",
                         errors);
    GameObject* o = e.createObject("Deco");
    build::drawArt(e, o, {s});
    // drawArt names the object it makes after the entry, which is how the test finds it.
    GameObject* t = o->findChild("Tube");
    ASSERT_NE(t, nullptr);
    // With the anchors at the middle of the parent, "at" is an offset from its centre and "size"
    // the shape's full size, whatever the parent measures.
    EXPECT_EQ(t->rect().anchorMin.x, 0.5f);
    EXPECT_EQ(t->rect().anchorMax.y, 0.5f);
    EXPECT_EQ(t->rect().anchoredPosition.x, -6);
    EXPECT_EQ(t->rect().anchoredPosition.y, 22);
    EXPECT_EQ(t->rect().sizeDelta.x, 26);
    EXPECT_EQ(t->rect().sizeDelta.y, 80);
    EXPECT_EQ(t->rect().rotation, 25);
    Image* img = t->getComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->shape, Image::Shape::Rounded);
    EXPECT_EQ(img->radius, 8);
    EXPECT_EQ(img->color, Color::hex(0xE0E4EE));
    // The gradient's end is written like any other colour, so "sky@100" is the palette's sky with
    // alpha 100.
    EXPECT_EQ(img->gradientTo, palette::sky.withAlpha(100));
    EXPECT_EQ(img->border, palette::ink);
    EXPECT_EQ(img->borderWidth, 3);
    // Otherwise a decoration lying over a button would take the taps meant for it.
    EXPECT_FALSE(img->raycast);
}

TEST_F(ArtDrawTest, APolygonKeepsItsCornersInOrderAsFractionsOfItsBox) {
    std::vector<std::string> errors;
    ArtShape s = readOne("lab_decorations.json",
                         R"({"decoration": 1, "name": "Sail", "shape": "polygon", "at": [4, 2],
                             "size": [26, 38], "points": [0, 0, 1, 0, 0.25, 1], "colour": "cream"})",
                         errors);
    // Same filter as for the colours, but here the absent file is the one with the figures.
    std::erase_if(errors, [](const std::string& m) {
        return m.find("has no shapes") != std::string::npos ||
               m.find("hero_figures") != std::string::npos;
    });
    EXPECT_TRUE(errors.empty()) << errors[0];
    GameObject* o = e.createObject("Deco");
    build::drawArt(e, o, {s});
    GameObject* sail = o->findChild("Sail");
    ASSERT_NE(sail, nullptr);
    EXPECT_EQ(sail->rect().sizeDelta.x, 26);
    Image* img = sail->getComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->shape, Image::Shape::Polygon);
    // Corners stay fractions even though the box is 26 by 38: the last x is 0.25, not 6.5. Their
    // order matters too, since the vectors are compared item by item.
    const std::vector<Vec2> corners = {{0, 0}, {1, 0}, {0.25f, 1}};
    EXPECT_EQ(img->points, corners);
}

// The silhouette of an unknown hero turns the tagged shapes black: each shape carries the tag
// as its figure says, and the head is painted into its own box.
TEST_F(ArtDrawTest, HeroPicturesTagTheirShapesAndHoldTheHeadInItsBox) {
    ArtContent art;
    std::vector<std::string> errors;
    // Uses the shipped art, so a change to the content files can alter the names and numbers
    // expected below.
    loadArtContent(fs::path(QM_SOURCE_DIR) / "content", art, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    GameObject* holder = e.createObject("Holder");
    GameObject* hero = paintHero(e, holder, art, 3, false);
    GameObject* shadow = hero->findChild("Golge");
    GameObject* body = hero->findChild("Govde");
    GameObject* head = hero->findChild("Kafa");
    // Fatal, because the lines below use all three pointers.
    ASSERT_TRUE(shadow && body && head);
    // Without the tag the shadow keeps its own colour when the silhouette is blackened.
    EXPECT_EQ(shadow->tag(), "");
    EXPECT_EQ(body->tag(), kHeroImageTag);
    // The head is a bare frame that draws nothing itself; the face and the other parts are its
    // children and follow its box.
    EXPECT_EQ(head->getComponent<Image>(), nullptr);
    // The comparison is exact, so the f matters: 0.22 as a double differs from the float that is
    // stored.
    EXPECT_EQ(head->rect().anchorMin.x, 0.22f);
    EXPECT_EQ(head->rect().anchorMax.y, 0.98f);
    GameObject* face = head->findChild("Yuz");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->tag(), kHeroImageTag);
    // The body's gradient runs to its own colour darkened.
    Image* b = body->getComponent<Image>();
    // The cast cuts the fraction off: a red of 201 gives 140.7 and so 140, where rounding would
    // give 141.
    EXPECT_EQ(b->gradientTo.r, static_cast<uint8_t>(b->color.r * 0.7));

    // A helper's head: an untagged ground in the tie's colour, the head over it.
    GameObject* helper = paintHelperHead(e, holder, art, 9);
    GameObject* ground = helper->findChild("Zemin");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tag(), "");
    // The ground is the tie's colour at alpha 90, not solid.
    EXPECT_EQ(ground->getComponent<Image>()->color, palette::gold.withAlpha(90));
    ASSERT_NE(helper->findChild("Kafa"), nullptr);
    EXPECT_NE(helper->findChild("Kafa")->findChild("Yuz"), nullptr);
}

}  // namespace
}  // namespace qm
