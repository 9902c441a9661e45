#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

// The exported name of a static native method of a class in the app's package.
#define BRAZELO_JNI_JOIN(package, name) Java_##package##_##name
#define BRAZELO_JNI_EXPAND(package, name) BRAZELO_JNI_JOIN(package, name)
#define BRAZELO_JNI(name) JNIEXPORT JNICALL BRAZELO_JNI_EXPAND(BRAZELO_PACKAGE_SYMBOL, name)

// Texts cross as real UTF-8. JNI's own "modified" form would break every character beyond the basic plane.
jstring ToJava(JNIEnv* env, const std::string& text);
// A null string is an empty text.
std::string FromJava(JNIEnv* env, jstring text);

inline bool FromJava(JNIEnv* /*env*/, jboolean value) { return value != JNI_FALSE; }
inline int FromJava(JNIEnv* /*env*/, jint value) { return value; }
inline std::int64_t FromJava(JNIEnv* /*env*/, jlong value) { return value; }

// True when an exception was pending; none is afterwards.
bool ClearException(JNIEnv* env);

// Frees the local references that were made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : env_(env), is_open_(env->PushLocalFrame(kCapacity) == JNI_OK) {}
  ~LocalFrame() { Keep(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  // Ends the frame early, handing one reference on to the frame around it.
  jobject Keep(jobject result);

 private:
  static constexpr int kCapacity = 16;

  JNIEnv* env_;
  bool is_open_;
};
