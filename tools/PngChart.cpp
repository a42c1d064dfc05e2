/*
 * Draws a line chart into an RGB buffer in memory and saves it through libpng. writeChartPng finds
 * the range of the data, maps it onto a plot area inside fixed margins, then paints the grid and
 * tick labels, the axes, the data lines, the texts and the legend. Later strokes cover earlier
 * ones, so that order decides what stays visible. Canvas clips at its edges, which frees the
 * drawing code from bounds checks, and its file is opened only once the picture is complete.
 */
#include "tools/PngChart.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace qm {

namespace {

// 5 x 7 glyphs, one row a byte, the high bit of five on the left.
const std::map<char, std::array<uint8_t, 7>>& font() {
    // Built on the first call and then shared. The entry for the space must stay: text() falls
    // back to it for a character without a glyph and uses it with no further test.
    static const std::map<char, std::array<uint8_t, 7>> f = {
        {'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}},
        {'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e}},
        {'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}},
        {'3', {0x1e, 0x01, 0x01, 0x0e, 0x01, 0x01, 0x1e}},
        {'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}},
        {'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e}},
        {'6', {0x0e, 0x10, 0x10, 0x1e, 0x11, 0x11, 0x0e}},
        {'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
        {'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}},
        {'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x01, 0x0e}},
        {'A', {0x0e, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
        {'B', {0x1e, 0x11, 0x11, 0x1e, 0x11, 0x11, 0x1e}},
        {'C', {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}},
        {'D', {0x1e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1e}},
        {'E', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x1f}},
        {'F', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10}},
        {'G', {0x0e, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0f}},
        {'H', {0x11, 0x11, 0x11, 0x1f, 0x11, 0x11, 0x11}},
        {'I', {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}},
        {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c}},
        {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
        {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1f}},
        {'M', {0x11, 0x1b, 0x15, 0x15, 0x11, 0x11, 0x11}},
        {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
        {'O', {0x0e, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
        {'P', {0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10, 0x10}},
        {'Q', {0x0e, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0d}},
        {'R', {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11}},
        {'S', {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}},
        {'T', {0x1f, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
        {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0e}},
        {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04}},
        {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0a}},
        {'X', {0x11, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x11}},
        {'Y', {0x11, 0x11, 0x0a, 0x04, 0x04, 0x04, 0x04}},
        {'Z', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1f}},
        {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c}},
        {',', {0x00, 0x00, 0x00, 0x00, 0x0c, 0x04, 0x08}},
        {':', {0x00, 0x0c, 0x0c, 0x00, 0x0c, 0x0c, 0x00}},
        {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
        {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
        {'$', {0x04, 0x0f, 0x14, 0x0e, 0x05, 0x1e, 0x04}},
        {'-', {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00}},
        {'+', {0x00, 0x04, 0x04, 0x1f, 0x04, 0x04, 0x00}},
        {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
        {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
        {'=', {0x00, 0x00, 0x1f, 0x00, 0x1f, 0x00, 0x00}},
        {'e', {0x00, 0x00, 0x0e, 0x11, 0x1f, 0x10, 0x0e}},
        {'^', {0x04, 0x0a, 0x11, 0x00, 0x00, 0x00, 0x00}},
        {'x', {0x00, 0x00, 0x11, 0x0a, 0x04, 0x0a, 0x11}},
    };
    return f;
}

// An image that starts out white, stored row by row from the top with three bytes a pixel in the
// order red, green, blue. y grows downward.
class Canvas {
public:
    // The cast comes first so that the whole product is computed in size_t and not in int.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 3, 255) {}
    void set(int x, int y, uint32_t c) {
        // Pixels outside the image are dropped. rect, line and text all paint through here, so
        // they may run over the edge.
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 3];
        // Splits 0xRRGGBB into its bytes: 0xd62728 is stored as 214, 39, 40.
        p[0] = (c >> 16) & 255;
        p[1] = (c >> 8) & 255;
        p[2] = c & 255;
    }
    // Both corners are included, so (0, 0) to (1, 1) paints four pixels. Corners in the wrong
    // order paint nothing.
    void rect(int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, c);
    }
    void line(double x0, double y0, double x1, double y1, uint32_t c, int thick) {
        // One step for each pixel of the longer direction leaves no holes. From (0, 0) to (10, 4)
        // there are 10 steps, and y moves 0.4 in each.
        const double len = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
        // At least one step, or a line whose ends coincide would divide by zero below.
        const int n = std::max(1, static_cast<int>(std::ceil(len)));
        for (int i = 0; i <= n; ++i) {
            const double t = static_cast<double>(i) / n;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            // Thickness 1 paints just the pixel itself; thickness 2 adds the one to the left and
            // above, covering x - 1 to x.
            rect(x - thick / 2, y - thick / 2, x + (thick - 1) / 2, y + (thick - 1) / 2, c);
        }
    }
    // Text at scale 2 (10 x 14 px a glyph, 12 px advance); returns its width.
    int text(int x, int y, const std::string& s, uint32_t c, bool measureOnly = false) {
        const int scale = 2;
        int cx = x;
        for (char ch : s) {
            // Lower case is drawn with the capital glyphs, so labels need no separate alphabet.
            char k = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
            auto it = font().find(k);
            if (it == font().end()) it = font().find(' ');
            if (!measureOnly)
                for (int r = 0; r < 7; ++r)
                    for (int b = 0; b < 5; ++b)
                        if (it->second[r] & (1 << (4 - b)))
                            rect(cx + b * scale, y + r * scale, cx + b * scale + scale - 1,
                                 y + r * scale + scale - 1, c);
            // Five columns and a blank one, doubled, make the 12 px. Unknown characters advance as
            // well, so measured and drawn widths agree: "cash" is 48 px, the blank after its last
            // letter included.
            cx += 6 * scale;
        }
        return cx - x;
    }
    bool write(const std::string& path, std::string* error) {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            *error = "cannot write " + path;
            return false;
        }
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        // libpng reports an error by jumping back to this setjmp, which then returns non-zero. A
        // failure in the calls below therefore lands in this branch, where both structs and the
        // file are released. The null tests come first because png_jmpbuf needs a valid png.
        if (!png || !info || setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, &info);
            std::fclose(f);
            *error = "PNG encoding failed for " + path;
            return false;
        }
        png_init_io(png, f);
        // libpng needs the header fields set before png_write_info, and that call before the first
        // row.
        png_set_IHDR(png, info, static_cast<png_uint_32>(w_), static_cast<png_uint_32>(h_), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Rows lie one after another without padding, so row y starts at y * w_ * 3.
        for (int y = 0; y < h_; ++y) png_write_row(png, &px_[static_cast<size_t>(y) * w_ * 3]);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return std::fclose(f) == 0;
    }

private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

// 1500 gives "1.5K" and 2e6 gives "2M". From 1e15 on just the nearest power of ten is shown, which
// is exact for the log axis, where ticks are powers of ten.
std::string shortNumber(double v) {
    char b[32];
    const double a = std::fabs(v);
    if (a >= 1e15)
        std::snprintf(b, sizeof b, "1e%d", static_cast<int>(std::lround(std::log10(a))));
    else if (a >= 1e12)
        std::snprintf(b, sizeof b, "%gT", v / 1e12);
    else if (a >= 1e9)
        std::snprintf(b, sizeof b, "%gB", v / 1e9);
    else if (a >= 1e6)
        std::snprintf(b, sizeof b, "%gM", v / 1e6);
    else if (a >= 1e3)
        std::snprintf(b, sizeof b, "%gK", v / 1e3);
    else
        std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Ticks at 1, 2 or 5 times a power of ten, about six of them.
std::vector<double> niceTicks(double lo, double hi) {
    std::vector<double> t;
    // Written as a negation so that a NaN bound ends here too, with a single tick, before the
    // logarithm.
    if (!(hi > lo)) return {lo};
    // For 0 to 100 raw is 16.7 and p is 10. 1 * 10 is too small and 2 * 10 is enough, so the step
    // is 20 and the ticks run 0, 20, up to 100. The factor 10 covers a raw above 5 * p.
    const double raw = (hi - lo) / 6;
    const double p = std::pow(10, std::floor(std::log10(raw)));
    double step = p;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw) {
            step = m * p;
            break;
        }
    // Starts at the first multiple of step inside the range. The small allowance keeps the last
    // tick when repeated adding lands a hair above hi.
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) t.push_back(v);
    return t;
}

}  // namespace

bool writeChartPng(const ChartSpec& spec, const std::string& path, std::string* error) {
    Canvas c(spec.width, spec.height);
    // The margins hold the y tick labels on the left, the title above, and the x tick labels and x
    // label below. A 900 x 420 chart has its plot from 90 to 880 across and 40 to 370 down.
    const int left = 90, right = spec.width - 20, top = 40, bottom = spec.height - 50;
    // The bounds start crossed, so the first point sets both ends, and bounds still crossed after
    // the loop mean that no point counted.
    double xlo = 1e300, xhi = -1e300, ylo = 1e300, yhi = -1e300;
    for (const auto& s : spec.series)
        for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) {
            // Zero, negative and NaN values have no place on a log axis. Skipping them here also
            // keeps them from widening the x range.
            if (spec.logY && !(s.y[i] > 0)) continue;
            xlo = std::min(xlo, s.x[i]);
            xhi = std::max(xhi, s.x[i]);
            ylo = std::min(ylo, s.y[i]);
            yhi = std::max(yhi, s.y[i]);
        }
    if (xlo > xhi) xlo = 0, xhi = 1;
    if (ylo > yhi) ylo = spec.logY ? 1 : 0, yhi = ylo + 1;
    // A single x value would make X divide by zero.
    if (xhi <= xlo) xhi = xlo + 1;
    if (spec.logY) {
        // Widens the range to whole decades: 30 to 45000 becomes 10 to 100000. If all values are
        // the same power of ten both ends meet, and the top moves up one decade.
        ylo = std::pow(10, std::floor(std::log10(ylo)));
        yhi = std::pow(10, std::ceil(std::log10(yhi)));
        if (yhi <= ylo) yhi = ylo * 10;
    } else {
        // The linear axis takes in zero and leaves 5 % free at the top: values from 1 to 20 give
        // an axis from 0 to 21.
        ylo = std::min(0.0, ylo);
        if (yhi <= ylo) yhi = ylo + 1;
        yhi += (yhi - ylo) * 0.05;
    }
    // X and Y read the bounds by reference and divide by their span, so they are used only after
    // the adjustments above. Y runs upward from bottom because pixel rows count downward.
    auto X = [&](double x) { return left + (x - xlo) / (xhi - xlo) * (right - left); };
    auto Y = [&](double y) {
        const double f =
            spec.logY ? (std::log10(y) - std::log10(ylo)) / (std::log10(yhi) - std::log10(ylo))
                      : (y - ylo) / (yhi - ylo);
        return bottom - f * (bottom - top);
    };
    const uint32_t grid = 0xdddddd, ink = 0x222222;
    // Grid and tick labels.
    if (spec.logY) {
        const int decades = static_cast<int>(std::lround(std::log10(yhi / ylo)));
        // Integer division thins out tall ranges: up to 15 decades each one gets a line, 24
        // decades get every third.
        const int every = std::max(1, decades / 8);
        for (int d = 0; d <= decades; d += every) {
            const double v = ylo * std::pow(10, d);
            c.line(left, Y(v), right, Y(v), grid, 1);
            const std::string s = shortNumber(v);
            // The measuring call paints nothing; its width sets the label flush right, 8 px off
            // the axis. The 7 px centre the 14 px glyphs on the grid line.
            c.text(left - 8 - c.text(0, 0, s, 0, true), static_cast<int>(Y(v)) - 7, s, ink);
        }
    } else {
        for (double v : niceTicks(ylo, yhi)) {
            c.line(left, Y(v), right, Y(v), grid, 1);
            const std::string s = shortNumber(v);
            c.text(left - 8 - c.text(0, 0, s, 0, true), static_cast<int>(Y(v)) - 7, s, ink);
        }
    }
    for (double v : niceTicks(xlo, xhi)) {
        c.line(X(v), top, X(v), bottom, grid, 1);
        const std::string s = shortNumber(v);
        c.text(static_cast<int>(X(v)) - c.text(0, 0, s, 0, true) / 2, bottom + 8, s, ink);
    }
    c.line(left, bottom, right, bottom, ink, 2);
    c.line(left, top, left, bottom, ink, 2);
    for (const auto& s : spec.series)
        for (size_t i = 1; i < s.x.size() && i < s.y.size(); ++i) {
            // A point that cannot be placed on the log axis breaks the line on both sides instead
            // of being bridged.
            if (spec.logY && (!(s.y[i - 1] > 0) || !(s.y[i] > 0))) continue;
            c.line(X(s.x[i - 1]), Y(s.y[i - 1]), X(s.x[i]), Y(s.y[i]), s.rgb, 2);
        }
    c.text(left, 12, spec.title, ink);
    c.text((left + right) / 2 - c.text(0, 0, spec.xLabel, 0, true) / 2, spec.height - 22,
           spec.xLabel, ink);
    c.text(8, 12, "", ink);
    // Legend, top right.
    int ly = top + 6;
    for (const auto& s : spec.series) {
        const int w = c.text(0, 0, s.label, 0, true);
        // The white box hides grid and data lines behind the entry. It is 19 px high in steps of
        // 22, so entries do not touch.
        c.rect(right - w - 40, ly, right - 4, ly + 18, 0xffffff);
        c.rect(right - w - 34, ly + 6, right - w - 16, ly + 10, s.rgb);
        c.text(right - w - 8, ly + 2, s.label, ink);
        ly += 22;
    }
    if (!spec.yLabel.empty())
        c.text(right - c.text(0, 0, spec.title, 0, true) - 10 > left
                   ? left + c.text(0, 0, spec.title, 0, true) + 24
                   : left,
               12, "(" + spec.yLabel + ")", 0x666666);
    return c.write(path, error);
}

}  // namespace qm
