// The two readers of a folder of assets, plain files and SDL's file streams,
// give the same bytes and refuse the same names.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/Assets.hpp"
#include "platform/sdl/SdlAssets.hpp"
#include "tests/render/Fixture.hpp"

namespace rendertest {
namespace {

template <typename Reader>
class FolderReader : public ::testing::Test {};
using Readers = ::testing::Types<ck::FolderAssets, ck::sdl::SdlAssets>;
TYPED_TEST_SUITE(FolderReader, Readers);

TYPED_TEST(FolderReader, reads_a_files_bytes_and_refuses_a_missing_file_or_a_name_with_a_folder) {
    TempDir dir;
    const std::vector<std::uint8_t> bytes{0, 1, 2, 250, 255, '\n', '\r', 0};
    {
        std::ofstream out(dir.path / "data.bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::create_directories(dir.path / "inner");
    std::ofstream(dir.path / "inner" / "hidden.bin") << "x";
    const TypeParam inner((dir.path / "inner").string());
    const TypeParam outer(dir.path.string());

    std::vector<std::uint8_t> got;
    std::string error;
    ASSERT_TRUE(outer.read("data.bin", got, error)) << error;
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(outer.where(), dir.path.string());
    // "../data.bin" and "inner/hidden.bin" are there: only their names are refused.
    const struct {
        const TypeParam& from;
        const char* name;
    } refused[] = {
        {outer, "missing.bin"}, {inner, "../data.bin"}, {outer, "inner/hidden.bin"}, {outer, ".."}, {outer, ""}};
    for (const auto& r : refused) {
        error.clear();
        EXPECT_FALSE(r.from.read(r.name, got, error)) << r.name;
        EXPECT_FALSE(error.empty()) << r.name;
    }
}

}  // namespace
}  // namespace rendertest
