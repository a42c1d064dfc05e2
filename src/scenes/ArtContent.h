#pragma once
// Pictures made of shapes, read from content/art/*.json: the lab's decorations and the
// figures the hero and helper pictures are painted from.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace qm {

// The colours a figure is painted in; a shape names one of them instead of a fixed colour.
enum class ArtRole { Skin, Hair, Outfit, Trim, Eyes };
inline constexpr size_t kArtRoles = 5;

// A shape's colour: a fixed one (a palette name or #RRGGBB[AA]) or one of the figure's,
// with its own alpha where one is given.
struct ArtColour {
    Color fixed;
    int role = -1;   // an ArtRole, or -1 for the fixed colour
    int alpha = -1;  // 0 to 255 replaces the colour's alpha; -1 keeps it
    Color of(const Color* roles = nullptr) const;
};

struct ArtShape {
    std::string name;
    Image::Shape shape = Image::Shape::Rounded;
    bool head = false;  // not drawn itself: the head figure is painted into its box
    // Decorations: centre offset and size in units. Figures: the box's corners as fractions
    // of the parent (x0, y0, x1, y1).
    float x = 0, y = 0, w = 0, h = 0;
    float radius = 12;
    // A polygon's corners in order, as fractions of its box ((0, 0) bottom left).
    std::vector<Vec2> points;
    ArtColour colour;
    std::optional<ArtColour> gradient;  // the far end of a gradient
    double gradientShade = 0;           // > 0: the gradient runs to the colour darkened so
    std::optional<ArtColour> edge;
    float edgeWidth = 0;
    float rotation = 0;
    bool tagged = true;       // figures: carries the hero picture tag
    int hairStyle = -1;       // figures: drawn only for this hair style (-1: any)
    std::vector<int> extras;  // figures: drawn only for one of these extras (empty: any)
};

// The figures of the hero pictures.
inline const std::vector<std::string> kArtFigures = {"head", "hero", "heroHead", "helper"};
inline constexpr int kLabDecorations = 19;

struct ArtContent {
    // Decorations 1 to 19, each its shapes in drawing order.
    std::vector<std::vector<ArtShape>> labDecorations;
    // By figure name, each its shapes in drawing order.
    std::map<std::string, std::vector<ArtShape>> figures;
};

// Reads content/art/lab_decorations.json and content/art/hero_figures.json, adding one error
// per fault (file, entry, field).
void loadArtContent(const std::filesystem::path& contentDir, ArtContent& out,
                    std::vector<std::string>& errors);

}  // namespace qm
