// The grown-up gate on a phone: the native gate makes the question and checks the
// answer, as on every host; the Java platform class shows the question in its
// dialog and hands back each key pressed, on the phone's UI thread, while the
// game asks on its own thread (hence the lock). The gate's record is kept in the
// phone's preferences through the Java class, read at the start and written after
// each answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gate/GrownUpGate.hpp"

namespace ck::android {

// What a key of the dialog came to, as the Java class reads it (CookabooPlatform.GATE_*).
enum class GateKeyResult : int { Nothing = 0, Typed = 1, Closed = 2 };

// The Java class's preferences for the gate's record; a write is held until the gate's lock is let go.
class JavaGateRecords : public gate::GateStore {
public:
    std::string read() override;
    void write(const std::string& record) override { unwritten_ = record; }
    // Hands the last record written to Java, if there is one.
    static void handOn(std::optional<std::string> record);
    std::optional<std::string> take() { return std::exchange(unwritten_, std::nullopt); }

private:
    std::optional<std::string> unwritten_;
};

class JavaGate {
public:
    // The one gate the dialog's keys reach, from now until it is destroyed.
    JavaGate(std::uint32_t seed, gate::Clock clock);
    ~JavaGate();
    JavaGate(const JavaGate&) = delete;
    JavaGate& operator=(const JavaGate&) = delete;

    // Puts the gate up before `url` and hands Java its question (first, second, and the
    // milliseconds its clock shows first); a gate already up stays the only one.
    void ask(std::string_view url);
    // From the dialog: number key `digit`; a passed gate hands Java its link to open.
    static GateKeyResult key(int digit);
    static void cancel();

private:
    JavaGateRecords records_;
    gate::GrownUpGate gate_;
    gate::Clock clock_;
};

}  // namespace ck::android
