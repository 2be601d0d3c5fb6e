// The gate's question goes to Java as three numbers and its keys come back one by
// one; Java is called only with the lock released, so a dialog that answers at
// once (the JVM test's) reaches the gate again without waiting on itself.
#include "platform/android/JavaGate.hpp"

#include <jni.h>

#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/android/JavaClass.hpp"

namespace ck::android {

namespace {

constexpr double kMillisecondsPerSecond = 1000;

struct Current {
    std::mutex lock;
    JavaGate* gate = nullptr;
};

Current& current() {
    static Current c;
    return c;
}

// The gate the dialog's keys reach, held under the lock.
struct Reached {
    std::scoped_lock<std::mutex> held{current().lock};
    JavaGate* gate = current().gate;
};

}  // namespace

std::string JavaGateRecords::read() { return askJavaText(JavaMethod::ReadGateRecord); }

void JavaGateRecords::handOn(std::optional<std::string> record) {
    if (record) callJava(JavaMethod::WriteGateRecord, *record);
}

JavaGate::JavaGate(std::uint32_t seed, gate::Clock clock) : gate_(seed), clock_(std::move(clock)) {
    gate_.keepIn(records_, clock_());
    std::scoped_lock held(current().lock);
    current().gate = this;
}

JavaGate::~JavaGate() {
    std::scoped_lock held(current().lock);
    if (current().gate == this) current().gate = nullptr;
}

void JavaGate::ask(std::string_view url) {
    gate::Challenge question;
    int waitMs = 0;
    {
        std::scoped_lock held(current().lock);
        if (!gate_.ask(url)) return;
        question = gate_.challenge();
        waitMs = int(std::lround(gate_.waitLeft(clock_()) * kMillisecondsPerSecond));
    }
    callJava(JavaMethod::ShowGate, {question.first, question.second, waitMs});
}

GateKeyResult JavaGate::key(int digit) {
    std::optional<std::string> passed, record;
    GateKeyResult result = GateKeyResult::Nothing;
    {
        Reached reached;
        if (!reached.gate) return result;
        gate::GrownUpGate& g = reached.gate->gate_;
        switch (g.key(digit, reached.gate->clock_())) {
        case gate::Outcome::Nothing:
            break;
        case gate::Outcome::Typed:
            result = GateKeyResult::Typed;
            break;
        case gate::Outcome::Passed:
            passed = g.url();
            [[fallthrough]];
        case gate::Outcome::Cancelled:
        case gate::Outcome::Wrong:
            result = GateKeyResult::Closed;
            break;
        }
        record = reached.gate->records_.take();
    }
    JavaGateRecords::handOn(std::move(record));
    if (passed) callJava(JavaMethod::OpenUrl, *passed);
    return result;
}

void JavaGate::cancel() {
    Reached reached;
    if (reached.gate) reached.gate->gate_.cancel();
}

}  // namespace ck::android

// The dialog's keys, on the phone's UI thread.
extern "C" JNIEXPORT jint JNICALL Java_com_cookaboo_kitchen_CookabooPlatform_gateKey(JNIEnv*, jclass, jint digit) {
    return jint(ck::android::JavaGate::key(int(digit)));
}

extern "C" JNIEXPORT void JNICALL Java_com_cookaboo_kitchen_CookabooPlatform_gateCancelled(JNIEnv*, jclass) {
    ck::android::JavaGate::cancel();
}
