// The page's gate record between visits: one entry of the page's local storage.
#pragma once

#include <string>

#include "platform/gate/GrownUpGate.hpp"

namespace ck::web {

// The storage entry's name.
inline constexpr const char* kGateStorageKey = "cookaboo-gate";

class PageGateStore : public gate::GateStore {
public:
    // Empty when the page keeps none, or its storage is refused (a private window, a full one).
    std::string read() override;
    // A refused write leaves the gate as it is, in memory.
    void write(const std::string& record) override;
};

}  // namespace ck::web
