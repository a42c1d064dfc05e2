// The guided first play, step by step in each of the four languages, at the normal and the
// larger text size: with the guide's dim,
// hand and bubble over the lab, the shops and the office, nothing in the whole frame is
// too small, cut, squeezed or hidden. The steps are the guide scenario's own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/sdl/SdlTextLayout.h"
#include "tests/app/HostedRunner.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

const char* kLangs[4] = {"en", "ru", "tr", "es"};

// The scenario up to its restart, with a whole-frame check wherever it checks the hand.
std::string guideWithChecks() {
    std::ifstream in(fs::path(QM_SOURCE_DIR) / "tests/scenarios/guide_first_play.qms");
    std::string s(std::istreambuf_iterator<char>(in), {});
    std::istringstream lines(s);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#!", 0) == 0) continue;  // the options line names English
        if (line == "restart") break;            // after it the guide is gone
        out += line + "\n";
        if (line == "expect lint:GuideHand == 0") out += "lint\n";
    }
    return out;
}

// Language (1-4) and whether the texts are drawn larger.
class GuideLint : public HostedRunner<::testing::TestWithParam<std::tuple<int, bool>>> {};

TEST_P(GuideLint, EveryStepIsClean) {
    const auto [choice, larger] = GetParam();
    const std::string script = guideWithChecks();
    ASSERT_NE(script.find("\nlint\n"), std::string::npos) << "the guide scenario has no checks";
    SdlTextLayout metrics;
    ASSERT_TRUE(metrics.ready());
    GameOptions o = options(kLangs[choice - 1]);
    if (larger) o.sets.push_back("largerText=1");
    std::string error;
    host = GameHost::create(o, &error);
    ASSERT_TRUE(host) << error;
    runner = std::make_unique<Runner>(*host, out, 60);
    runner->setTextMetrics(&metrics);
    const int rc =
        runner->runScript(script + "expect key:Dilimiz == " + std::to_string(choice) + "\n");
    EXPECT_EQ(rc, 0) << out.str();
    std::istringstream lines(out.str());
    std::string findings;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("lint: ", 0) == 0) findings += line + "\n";
    EXPECT_EQ(findings, "") << "in " << kLangs[choice - 1] << (larger ? ", larger text" : "");
}

std::string langName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
    return std::string(kLangs[std::get<0>(info.param) - 1]) +
           (std::get<1>(info.param) ? "_larger" : "");
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideLint,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Bool()), langName);

}  // namespace
}  // namespace qm
