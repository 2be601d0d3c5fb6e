// The desktop gate's record file: where it goes by the environment, that it is read
// back, and that a file which cannot be written is said once and stops nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop/GateFile.hpp"
#include "tests/render/Fixture.hpp"

namespace rendertest {
namespace {

using ck::desktop::GateFile;
using ck::desktop::gateFilePath;

// Sets (or, for null, unsets) a variable for the life of the object.
class Setting {
public:
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Setting() {
        if (was_)
            setenv(name_, was_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> was_;
};

TEST(GateFile, GoesInTheStateFolderElseTheHomesAndNowhereWithoutEither) {
    struct Row {
        const char* state;
        const char* home;
        std::optional<std::string> path;
    };
    // A row a case, laid out by hand.
    // clang-format off
    const Row rows[] = {
        {"/var/state", "/home/kid", "/var/state/cookaboo/gate"},
        {"relative/state", "/home/kid", "/home/kid/.local/state/cookaboo/gate"},
        {nullptr, "/home/kid", "/home/kid/.local/state/cookaboo/gate"},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    // clang-format on
    for (const Row& row : rows) {
        Setting state("XDG_STATE_HOME", row.state), home("HOME", row.home);
        const auto path = gateFilePath();
        EXPECT_EQ(path ? std::optional(path->string()) : std::nullopt, row.path)
            << (row.state ? row.state : "(unset)") << ", " << (row.home ? row.home : "(unset)");
    }
}

TEST(GateFile, AWrittenRecordIsReadBackAndAMissingOneIsEmpty) {
    TempDir dir;
    GateFile file(dir.path / "state" / "cookaboo" / "gate");
    EXPECT_EQ(file.read(), "");
    file.write("cookaboo-gate 1 1 0 60000 60000 1800000000000\n");
    EXPECT_EQ(GateFile(dir.path / "state" / "cookaboo" / "gate").read(),
              "cookaboo-gate 1 1 0 60000 60000 1800000000000\n");
    EXPECT_EQ(GateFile(std::nullopt).read(), "");
}

TEST(GateFile, ARecordThatCannotBeWrittenIsSaidOnceAndTheGateGoesOn) {
    TempDir dir;
    std::ofstream(dir.path / "blocked") << "a file where the folder should be";
    GateFile file(dir.path / "blocked" / "cookaboo" / "gate");
    testing::internal::CaptureStderr();
    file.write("one");
    file.write("two");
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "cookaboo: cannot keep the gate's wait in";
    const auto first = said.find(line);
    EXPECT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(line, first + 1), std::string::npos) << "said once: " << said;
    EXPECT_EQ(file.read(), "");
}

}  // namespace
}  // namespace rendertest
