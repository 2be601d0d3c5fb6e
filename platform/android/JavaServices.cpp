/*
 * Passes each engine request on in a single call: advertisements go to static Java methods, links
 * to the gate and log lines out at debug priority. An exit request is only remembered, for the
 * host to read through exitStatus().
 */
#include "platform/android/JavaServices.hpp"

#include <chrono>

#include "platform/android/AndroidLog.hpp"
#include "platform/android/JavaClass.hpp"

namespace ck::android {

void JavaAds::init() { callJava(JavaMethod::InitAds); }
void JavaAds::cache(std::string_view placement) { callJava(JavaMethod::CacheAd, placement); }
bool JavaAds::isAvailable(std::string_view placement) { return askJava(JavaMethod::IsAdAvailable, placement); }
void JavaAds::show(std::string_view placement) { callJava(JavaMethod::ShowAd, placement); }

Seconds steadySeconds() {
    return std::chrono::duration<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void JavaPlatform::openUrl(std::string_view url) { gate_.ask(url); }
void JavaPlatform::log(std::string_view tag, std::string_view text) { writeLog(LogPriority::Debug, tag, text); }

void JavaPlatform::exitProcess(int status) {
    // The first status stays: exitProcess(3) followed by exitProcess(0) leaves 3.
    if (!exit_) exit_ = status;
}

}  // namespace ck::android
