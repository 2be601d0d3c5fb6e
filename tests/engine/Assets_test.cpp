// Asset names and the host's asset reader: pictures come from whatever reader
// the host gives the director, by bare file names only.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/Assets.hpp"
#include "engine/Errors.hpp"
#include "tests/engine/Fixture.hpp"
#include "tests/support/Fatal.hpp"

namespace enginetest {
namespace {

// Dots inside a name are fine, but an empty name, "." and "..", and a slash of either kind are
// refused, so a name cannot lead out of the reader's own place.
TEST(AssetNames, only_a_bare_file_name_names_an_asset) {
    const struct {
        const char* name;
        bool bare;
    } cases[] = {
        {"splash.jpg", true}, {"a..b.png", true},     {"", false},
        {".", false},         {"..", false},          {"pics/a.png", false},
        {"../a.png", false},  {"pics\\a.png", false}, {"/a.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ck::isBareAssetName(c.name), c.bare) << '"' << c.name << '"';
}

// Pictures held in memory under their names, as a phone's package would hand them over.
class MemoryAssets : public ck::AssetReader {
public:
    // Hands over a copy of the whole file. For an unknown name it leaves out as it was and sets
    // error, which ends up in the director's message.
    bool read(const std::string& name, std::vector<std::uint8_t>& out, std::string& error) const override {
        ++reads;
        auto it = files.find(name);
        if (it == files.end()) {
            error = "not in memory";
            return false;
        }
        out = it->second;
        return true;
    }
    // This word becomes the "from memory" part of the message about a missing picture.
    std::string where() const override { return "memory"; }

    std::map<std::string, std::vector<std::uint8_t>> files;
    // Mutable because read() is const and still has to count its calls.
    mutable int reads = 0;
};

// Opened as binary so that no byte is translated on the way; a file that cannot be opened gives an
// empty list.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using testsupport::fatalMessage;

TEST(AssetReaders, the_director_reads_pictures_through_the_hosts_reader_and_names_a_missing_one) {
    EngineFixture pictures;  // its folder holds the picture files
    MemoryAssets memory;
    memory.files["box.png"] = bytesOf(pictures.dir / "box100x50.png");
    ck::SilentAudio audio;
    ck::NoAds ads;
    ck::NoPlatform platform;
    // The reader is the fourth host service. The folder named here does not exist, so a picture
    // that loads can have come from memory alone.
    ck::Director director({&audio, &ads, &platform, &memory}, "/no/such/folder");

    ck::Texture* box = director.textures().load("box.png");
    EXPECT_EQ(box->size(), (ck::Size{100, 50}));
    // MemoryAssets has no readHead of its own, so asking for the head also goes through read() and
    // is counted.
    EXPECT_EQ(memory.reads, 1) << "its head read once when named";
    EXPECT_FALSE(box->decoded()) << "nothing decoded before something draws it";
    // Four bytes for each pixel: 100 * 50 * 4 = 20000. Asking for the pixels is what sets off the
    // decoding and the second read.
    EXPECT_EQ(box->pixels().size(), std::size_t(100 * 50 * 4));
    EXPECT_EQ(memory.reads, 2) << "read whole when something draws it";

    const std::string missing = fatalMessage([&] { director.textures().load("gone.png"); });
    EXPECT_NE(missing.find("\"gone.png\" from memory: not in memory"), std::string::npos) << missing;
    // Refused for its form, with another message than a missing file gets.
    const std::string folder = fatalMessage([&] { director.textures().load("../box.png"); });
    EXPECT_NE(folder.find("bad picture name \"../box.png\""), std::string::npos) << folder;
}

TEST(AssetReaders, a_folder_reads_just_the_head_of_a_file_when_asked_for_it) {
    EngineFixture pictures;
    const ck::FolderAssets folder(pictures.dir.string());
    const std::vector<std::uint8_t> whole = bytesOf(pictures.dir / "box100x50.png");
    // Makes sure that the 33-byte case below really cuts the file short.
    ASSERT_GT(whole.size(), 40u);
    std::vector<std::uint8_t> head;
    std::string error;
    // Nothing, a part, exactly all, and 100 bytes more than there are. The last must give the
    // whole file and still succeed. The same head is used throughout, so each call has to replace
    // what the one before left in it.
    for (const std::size_t most : {std::size_t(0), std::size_t(33), whole.size(), whole.size() + 100}) {
        ASSERT_TRUE(folder.readHead("box100x50.png", most, head, error)) << error;
        EXPECT_EQ(head, std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::min(most, whole.size())))
            << "at most " << most;
    }
    EXPECT_FALSE(folder.readHead("gone.png", 33, head, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace enginetest
