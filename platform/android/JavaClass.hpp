// The Java side of the phone's services: one class of ours with static
// methods, looked up once when the library is loaded and called on the thread
// that runs the game (SDL's main thread on a phone, a Java thread).
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace ck::android {

// The class, as JNI names it.
inline constexpr const char* kJavaClass = "com/cookaboo/kitchen/CookabooPlatform";

// The static methods the native side calls, in the order of the table in JavaClass.cpp.
enum class JavaMethod { InitAds, CacheAd, IsAdAvailable, ShowAd, OpenUrl, ShowGate, ReadGateRecord, WriteGateRecord };

// Looks up the class and its methods with the loading thread's class loader; whatever is
// missing is logged, and calls to it then do nothing.
void bindJavaClass(JavaVM* vm, JNIEnv* env);
void unbindJavaClass(JNIEnv* env);

// Calls a static method that returns nothing; false when it could not be called or threw.
bool callJava(JavaMethod method);
bool callJava(JavaMethod method, std::string_view text);
bool callJava(JavaMethod method, std::initializer_list<jint> numbers);
// Calls a static method that answers yes or no; a failed call answers no.
bool askJava(JavaMethod method, std::string_view text);
// Calls a static method that answers a text; a failed call or null answers empty.
std::string askJavaText(JavaMethod method);

// A Java string passed in, as UTF-8 (null: empty).
std::string javaText(JNIEnv* env, jstring s);

}  // namespace ck::android
