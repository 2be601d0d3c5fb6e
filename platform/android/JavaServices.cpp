/*
 * Each override is a single forward: advertisement calls and links go to static Java methods, log
 * lines to writeLog, and an exit request is only stored for exitStatus().
 */
#include "platform/android/JavaServices.hpp"

#include "platform/android/AndroidLog.hpp"
#include "platform/android/JavaClass.hpp"

namespace ck::android {

void JavaAds::init() { callJava(JavaMethod::InitAds); }
void JavaAds::cache(std::string_view placement) { callJava(JavaMethod::CacheAd, placement); }
bool JavaAds::isAvailable(std::string_view placement) { return askJava(JavaMethod::IsAdAvailable, placement); }
void JavaAds::show(std::string_view placement) { callJava(JavaMethod::ShowAd, placement); }

void JavaPlatform::openUrl(std::string_view url) { callJava(JavaMethod::OpenUrl, url); }
void JavaPlatform::log(std::string_view tag, std::string_view text) { writeLog(LogPriority::Debug, tag, text); }

void JavaPlatform::exitProcess(int status) {
    // The first status stays; later calls change nothing.
    if (!exit_) exit_ = status;
}

}  // namespace ck::android
