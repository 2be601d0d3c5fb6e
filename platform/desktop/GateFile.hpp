// The desktop gate's record between runs: a small file in the user's state folder,
// "$XDG_STATE_HOME/cookaboo/gate", else "~/.local/state/cookaboo/gate".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/gate/GrownUpGate.hpp"

namespace ck::desktop {

// Where the file goes, from the environment; none without a state folder or a home.
std::optional<std::filesystem::path> gateFilePath();

class GateFile : public gate::GateStore {
public:
    explicit GateFile(std::optional<std::filesystem::path> path = gateFilePath()) : path_(std::move(path)) {}
    // Empty when the file is missing or unreadable (the gate then asks at once).
    std::string read() override;
    // Written whole beside the file and then moved over it, so a crash leaves the old record or the new.
    void write(const std::string& record) override;

private:
    std::optional<std::filesystem::path> path_;
};

}  // namespace ck::desktop
