// The names the native library exports for code outside the game, read from
// the shared library with nm, and the music flag behind two of them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/Exports.hpp"
#include "app/Launch.hpp"
#include "tests/support/Recorder.hpp"

namespace {

// The defined dynamic symbols of the library, demangled or not.
std::set<std::string> exportedNames(bool demangle) {
    const std::string command =
        std::string("nm -D --defined-only ") + (demangle ? "-C " : "") + "'" + COOKABOO_NATIVE_LIB + "'";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::set<std::string> names;
    if (!pipe) return names;
    std::array<char, 4096> line;
    while (std::fgets(line.data(), line.size(), pipe.get())) {
        // "<address> <kind> <name>"; a demangled name may hold blanks.
        std::string text(line.data());
        if (!text.empty() && text.back() == '\n') text.pop_back();
        std::istringstream fields(text);
        std::string address, kind, name;
        fields >> address >> kind;
        std::getline(fields >> std::ws, name);
        names.insert(name);
    }
    return names;
}

TEST(ExportedNames, TheNativeLibraryExportsTheBridgeAndTheMusicFlagUnderPlainNames) {
    const std::set<std::string> names = exportedNames(false);
    ASSERT_FALSE(names.empty()) << "nm found nothing in " << COOKABOO_NATIVE_LIB;
    for (const char* name :
         {"privateMessage", "getMusicState", "setMusicState", "logScreen", "LogEvent", "musicState", "spritebg"})
        EXPECT_TRUE(names.count(name)) << name;
}

// What the Java VM calls: the load hooks, the grown-up gate's keys, the Java side's holds and audio
// device changes, and the windowless start that the JVM test drives.
constexpr std::array kJniNames{
    "JNI_OnLoad",
    "JNI_OnUnload",
    "Java_com_cookaboo_kitchen_CookabooPlatform_gateKey",
    "Java_com_cookaboo_kitchen_CookabooPlatform_gateCancelled",
    "Java_com_cookaboo_kitchen_WindowlessGame_start",
    "Java_com_cookaboo_kitchen_WindowlessGame_runFrames",
    "Java_com_cookaboo_kitchen_WindowlessGame_deliver",
    "Java_com_cookaboo_kitchen_WindowlessGame_stop",
    "Java_com_cookaboo_kitchen_WindowlessGame_held",
    "Java_com_cookaboo_kitchen_WindowlessGame_playTime",
    "Java_com_cookaboo_kitchen_WindowlessGame_startSdlEvents",
    "Java_com_cookaboo_kitchen_WindowlessGame_takeAudioDeviceEvents",
    "Java_com_cookaboo_kitchen_WindowlessGame_runSdlMain",
    "Java_com_cookaboo_kitchen_CookabooPlatform_holdGame",
    "Java_com_cookaboo_kitchen_CookabooPlatform_setSoundFocus",
    "Java_com_cookaboo_kitchen_CookabooPlatform_advertisementFailed",
    "Java_com_cookaboo_kitchen_CookabooPlatform_audioDeviceChanged",
};

TEST(ExportedNames, TheNativeLibraryExportsTheJavaEntryPoints) {
#ifndef COOKABOO_NATIVE_HAS_JNI
    GTEST_SKIP() << "this build leaves the phone's JNI services out";
#endif
    const std::set<std::string> names = exportedNames(false);
    for (const char* name : kJniNames) EXPECT_TRUE(names.count(name)) << name;
}

bool startsWith(const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; }

// Type data the compiler shares between libraries: of the standard library's types, or of types made
// of built-in ones alone (the typeinfo of void() that std::function uses).
bool isSharedTypeData(const std::string& name) {
    static const std::regex builtInOnly(
        R"(((void|bool|char|short|int|long|unsigned|signed|float|double|const)|[ *&(),])*)");
    for (std::string_view prefix : {"typeinfo for ", "typeinfo name for ", "vtable for "}) {
        if (!startsWith(name, prefix)) continue;
        const std::string type = name.substr(prefix.size());
        return startsWith(type, "std::") || std::regex_match(type, builtInOnly);
    }
    return false;
}

// Every exported name is one the game marks, the standard library's own, shared type data, the
// linker's marks of the data segment's ends, or (in the sanitizer build) AddressSanitizer's mark
// beside an exported global.
TEST(ExportedNames, OnlyTheMarkedNamesAreExported) {
    std::set<std::string> marked{"privateMessage", "getMusicState", "setMusicState", "logScreen",
                                 "LogEvent",       "musicState",    "spritebg",      "SDL_main",
                                 "__bss_start",    "_edata",        "_end"};
    marked.insert(kJniNames.begin(), kJniNames.end());
    for (const std::string& name : exportedNames(true)) {
        const bool allowed = marked.count(name) || startsWith(name, "AllHelper::HandleMessage(") ||
                             startsWith(name, "AllHelper::RemoveAtIndex(") || startsWith(name, "std::") ||
                             startsWith(name, "__odr_asan.") || isSharedTypeData(name);
        EXPECT_TRUE(allowed) << name;
    }
}

TEST(ExportedNames, TheHelperHooksAreExportedAsMembersOfAllHelper) {
    const std::set<std::string> names = exportedNames(true);
    auto exported = [&](const std::string& prefix) {
        for (const std::string& n : names)
            if (n.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(exported("AllHelper::HandleMessage(std::"));
    EXPECT_TRUE(exported("AllHelper::RemoveAtIndex(int)"));
}

TEST(ExportedNames, TheGamesOwnCodeStaysHidden) {
    const std::set<std::string> names = exportedNames(true);
    for (const std::string& n : names) EXPECT_EQ(n.find("Home::"), std::string::npos) << n;
}

TEST(MusicFlag, AFreshStartSetsTheFlagToOneWhateverItWasBefore) {
    gametest::Recorder recorder;
    setMusicState(0);
    nativeStart();
    EXPECT_EQ(getMusicState(), 1);
}

TEST(MusicFlag, AnyIntegerPassesThroughUnchanged) {
    for (int value : {0, 1, -7, 2147483647}) {
        setMusicState(value);
        EXPECT_EQ(getMusicState(), value);
    }
    setMusicState(1);
}

}  // namespace
