// The headless host's screenshot line: the running frame drawn by the real
// renderer in software, written as a PNG of the design size.
#include <gtest/gtest.h>

#include "tests/render/Fixture.hpp"
#include "tests/support/Headless.hpp"

namespace rendertest {
namespace {

// The three channels differ widely, so a PNG with red and blue swapped would be 160 off in each,
// far beyond the tolerance of 6.
constexpr Rgb kSplashColour{40, 120, 200};

TEST(Screenshot, writes_the_running_frame_as_a_png_of_the_design_size) {
    TempDir assets;
    writeJpg(assets.path / "splash.jpg", 1096, 640, kSplashColour);
    const auto shot = assets.path / "shot.png";
    auto run = support::runHeadless("", "at 0.5 screenshot " + shot.string() + "\n", assets.path.string());
    // A failed run may leave no file, so the test stops here before reading it.
    ASSERT_EQ(run.status, 0);
    const Picture picture = readPicture(shot);
    ASSERT_EQ(picture.width, 1096);
    ASSERT_EQ(picture.height, 640);
    // The centre and a point two pixels in from each of two opposite corners: a picture shifted or
    // too small would miss one. The tolerance allows for JPEG loss.
    for (auto [column, row] : {std::pair{548, 320}, std::pair{2, 2}, std::pair{1093, 637}})
        EXPECT_PRED3(near, picture.at(column, row), kSplashColour, 6) << picture.at(column, row);
}

TEST(Screenshot, names_the_file_it_cannot_write) {
    TempDir assets;
    writeJpg(assets.path / "splash.jpg", 64, 64, kSplashColour);
    // The folder is never created, so opening the file for writing fails.
    const std::string shot = (assets.path / "no-such-folder" / "shot.png").string();
    testing::internal::CaptureStderr();
    auto run = support::runHeadless("", "at 0.1 screenshot " + shot + "\n", assets.path.string());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(err.find(shot), std::string::npos) << err;
}

}  // namespace
}  // namespace rendertest
