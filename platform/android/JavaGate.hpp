// The grown-up gate on a phone: the native gate makes the question and checks the
// answer, as on every host; the Java platform class shows the question in its
// dialog and hands back each key pressed, on the phone's UI thread, while the
// game asks on its own thread (hence the lock).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gate/GrownUpGate.hpp"

namespace ck::android {

// What a key of the dialog came to, as the Java class reads it (CookabooPlatform.GATE_*).
enum class GateKeyResult : int { Nothing = 0, Typed = 1, Closed = 2 };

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
    gate::GrownUpGate gate_;
    gate::Clock clock_;
};

}  // namespace ck::android
