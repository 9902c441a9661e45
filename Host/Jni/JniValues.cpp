/*
 * Converts texts between std::string and Java strings by way of a UTF-8 byte array, and clears
 * exceptions and closes frames for the conversions and their callers.
 */
#include "Host/Jni/JniValues.h"

#include <utility>

jstring ToJava(JNIEnv* env, const std::string& text) {
  LocalFrame frame(env);
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(size);
  if (ClearException(env)) return nullptr;
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  jclass string_class = env->FindClass("java/lang/String");
  jmethodID from_bytes = env->GetMethodID(string_class, "<init>", "([BLjava/lang/String;)V");
  jobject result = env->NewObject(string_class, from_bytes, bytes, env->NewStringUTF("UTF-8"));
  // Keep moves the string to the frame around this one, while the byte array, class and charset
  // name are freed with the inner frame.
  return ClearException(env) ? nullptr : static_cast<jstring>(frame.Keep(result));
}

std::string FromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const LocalFrame frame(env);
  jmethodID get_bytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, get_bytes, env->NewStringUTF("UTF-8")));
  if (ClearException(env)) return {};
  std::string result(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
  return result;
}

bool ClearException(JNIEnv* env) {
  if (env->ExceptionCheck() == JNI_FALSE) return false;
  env->ExceptionClear();
  return true;
}

jobject LocalFrame::Keep(jobject result) {
  // Exchanging the flag pops at most once: after an early Keep the destructor's call finds false,
  // and a push that failed is not popped.
  return std::exchange(is_open_, false) ? env_->PopLocalFrame(result) : result;
}
