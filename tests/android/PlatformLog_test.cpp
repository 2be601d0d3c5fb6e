// The phone's platform log on Debian's build of Android's liblog, which writes each entry to
// stderr as "TAG PRIORITY date time pid tid text": on a phone the host's warnings and a fatal
// error reach logcat this way, under the game's tag, before the app closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/Errors.hpp"
#include "platform/android/AndroidLog.hpp"

namespace {

using ck::android::sendErrorsToPlatformLog;

TEST(PlatformLog, EachLineOfTheErrorStreamIsLoggedAsAWarningUnderTheGamesTagAndAPartLineWhenFlushed) {
    EXPECT_EXIT(
        {
            sendErrorsToPlatformLog();
            std::cerr << "cookaboo: cannot play music \"bg_music.mp3\": gone\n"
                      << "no audio device";
            std::cerr.flush();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "cookaboo W .*cookaboo: cannot play music \"bg_music.mp3\": gone\n.*cookaboo W .*no audio device");
}

TEST(PlatformLog, AFatalErrorIsLoggedAsFatalUnderTheGamesTagBeforeTheAppCloses) {
    EXPECT_EXIT(
        {
            sendErrorsToPlatformLog();
            ck::fatal("cannot load picture \"a_home.png\" from the app's assets: no such file");
        },
        ::testing::ExitedWithCode(3), "cookaboo F .*cannot load picture \"a_home.png\" from the app's assets");
}

TEST(PlatformLog, WithoutItTheErrorStreamIsLeftAlone) {
    EXPECT_EXIT(
        {
            std::cerr << "plain line\n";
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^plain line\n$");
}

}  // namespace
