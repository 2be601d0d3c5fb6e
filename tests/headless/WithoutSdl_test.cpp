// A build without SDL (the 64-bit ARM one) still plays headless; what needs the
// renderer or the window is refused with a reason instead of half-working.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/support/Headless.hpp"

namespace {

TEST(WithoutSdl, AScreenshotLineStopsTheRunWithStatusTwoSayingScreenshotsAreUnavailable) {
    const auto shot =
        std::filesystem::temp_directory_path() / ("cookaboo-nosdl-" + std::to_string(::getpid()) + ".png");
    auto run = support::runGame({"--headless", "--assets", support::builtAssets(), "--script", "-", "--trace", "-"},
                                "at 0.5 dump\nat 1 screenshot " + shot.string() + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("screenshots are not available in this build"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"ev\":\"dump\""), std::string::npos) << "the game played up to the screenshot";
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(WithoutSdl, TheGameAskedForItsWindowSaysThereIsNoneAndToUseHeadless) {
    auto run = support::runGame({"--assets", support::builtAssets()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("this build has no window"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

}  // namespace
