#pragma once
// A small line chart written as a PNG: lines over a shared x axis, a linear or log y axis,
// tick labels in a built-in pixel font and a legend. Enough for the economy report.
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct ChartSeries {
    std::string label;
    uint32_t rgb = 0;  // 0xRRGGBB
    std::vector<double> x, y;
};

struct ChartSpec {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    bool logY = false;
    int width = 900;
    int height = 420;
    std::vector<ChartSeries> series;
};

// false (error set) when the file cannot be written.
bool writeChartPng(const ChartSpec& spec, const std::string& path, std::string* error);

}  // namespace qm
