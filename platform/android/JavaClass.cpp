// JNI calls into the Java platform class. The game's frame loop never returns
// to Java, so every local reference made here is deleted at once, and a Java
// exception is logged and cleared so that the game goes on.
#include "platform/android/JavaClass.hpp"

#include <array>
#include <string>
#include <vector>

#include "platform/android/AndroidLog.hpp"

namespace ck::android {

namespace {

struct MethodRow {
    JavaMethod method;
    const char* name;
    const char* signature;
};

constexpr std::array kMethods{
    MethodRow{JavaMethod::InitAds, "initAds", "()V"},
    MethodRow{JavaMethod::CacheAd, "cacheAd", "(Ljava/lang/String;)V"},
    MethodRow{JavaMethod::IsAdAvailable, "isAdAvailable", "(Ljava/lang/String;)Z"},
    MethodRow{JavaMethod::ShowAd, "showAd", "(Ljava/lang/String;)V"},
    MethodRow{JavaMethod::OpenUrl, "openUrl", "(Ljava/lang/String;)V"},
    MethodRow{JavaMethod::ShowGate, "showGate", "(III)V"},
    MethodRow{JavaMethod::ReadGateRecord, "readGateRecord", "()Ljava/lang/String;"},
    MethodRow{JavaMethod::WriteGateRecord, "writeGateRecord", "(Ljava/lang/String;)V"},
};

// Rows are looked up by their method's number.
static_assert([] {
    for (std::size_t i = 0; i < kMethods.size(); ++i)
        if (std::size_t(kMethods[i].method) != i) return false;
    return true;
}());

struct Binding {
    JavaVM* vm = nullptr;
    jclass javaClass = nullptr;
    std::array<jmethodID, kMethods.size()> ids{};
};

Binding& binding() {
    static Binding b;
    return b;
}

const MethodRow& row(JavaMethod method) { return kMethods[std::size_t(method)]; }

void logError(const std::string& text) { writeLog(LogPriority::Error, kServicesTag, text); }

// The class as Java writes it, with dots.
std::string javaClassName() {
    std::string name = kJavaClass;
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

std::string javaName(JavaMethod method) { return javaClassName() + "." + row(method).name; }

// The calling thread's environment; a thread Java does not know yet is attached.
JNIEnv* currentEnv() {
    JavaVM* vm = binding().vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    return env;
}

// A pending exception is described (on the phone: into logcat), cleared and logged under our tag.
bool threw(JNIEnv* env, JavaMethod method) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    logError(javaName(method) + " threw; the game goes on");
    return true;
}

// The environment and method for a call, or null when either is missing.
JNIEnv* prepare(JavaMethod method, jmethodID& id) {
    id = binding().ids[std::size_t(method)];
    if (!binding().javaClass || !id) return nullptr;
    return currentEnv();
}

// A Java string for the call; null (and logged) when it cannot be made.
jstring javaString(JNIEnv* env, JavaMethod method, std::string_view text) {
    jstring s = env->NewStringUTF(std::string(text).c_str());
    if (!s && !threw(env, method)) logError("cannot pass a text to " + javaName(method));
    return s;
}

// Calls `method` with `text` as a Java string, deleted right after.
template <typename Call>
bool callWithText(JavaMethod method, std::string_view text, Call call) {
    jmethodID id = nullptr;
    JNIEnv* env = prepare(method, id);
    if (!env) return false;
    jstring s = javaString(env, method, text);
    if (!s) return false;
    call(env, id, s);
    env->DeleteLocalRef(s);
    return !threw(env, method);
}

}  // namespace

void bindJavaClass(JavaVM* vm, JNIEnv* env) {
    unbindJavaClass(env);
    Binding& b = binding();
    b.vm = vm;
    jclass local = env->FindClass(kJavaClass);
    if (!local) {
        env->ExceptionClear();
        logError("the Java class " + javaClassName() + " is missing: advertisements and links do nothing");
        return;
    }
    b.javaClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    for (const MethodRow& m : kMethods) {
        jmethodID id = env->GetStaticMethodID(b.javaClass, m.name, m.signature);
        if (!id) {
            env->ExceptionClear();
            logError("the Java method " + javaName(m.method) + " " + m.signature +
                     " is missing: that call does nothing");
        }
        b.ids[std::size_t(m.method)] = id;
    }
}

void unbindJavaClass(JNIEnv* env) {
    Binding& b = binding();
    if (b.javaClass && env) env->DeleteGlobalRef(b.javaClass);
    b = Binding{};
}

bool callJava(JavaMethod method) {
    jmethodID id = nullptr;
    JNIEnv* env = prepare(method, id);
    if (!env) return false;
    env->CallStaticVoidMethod(binding().javaClass, id);
    return !threw(env, method);
}

bool callJava(JavaMethod method, std::initializer_list<jint> numbers) {
    jmethodID id = nullptr;
    JNIEnv* env = prepare(method, id);
    if (!env) return false;
    std::vector<jvalue> args;
    for (jint n : numbers) args.push_back(jvalue{.i = n});
    env->CallStaticVoidMethodA(binding().javaClass, id, args.data());
    return !threw(env, method);
}

bool callJava(JavaMethod method, std::string_view text) {
    return callWithText(method, text, [](JNIEnv* env, jmethodID id, jstring s) {
        env->CallStaticVoidMethod(binding().javaClass, id, s);
    });
}

bool askJava(JavaMethod method, std::string_view text) {
    jboolean answer = JNI_FALSE;
    const bool called = callWithText(method, text, [&answer](JNIEnv* env, jmethodID id, jstring s) {
        answer = env->CallStaticBooleanMethod(binding().javaClass, id, s);
    });
    return called && answer == JNI_TRUE;
}

std::string askJavaText(JavaMethod method) {
    jmethodID id = nullptr;
    JNIEnv* env = prepare(method, id);
    if (!env) return {};
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(binding().javaClass, id));
    if (threw(env, method)) return {};
    std::string text = javaText(env, s);
    if (s) env->DeleteLocalRef(s);
    return text;
}

std::string javaText(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace ck::android
