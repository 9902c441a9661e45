/*
 * Carries the engine's calls to static Java methods over JNI, and ties the host to the engine when
 * the library is loaded. A call fetches the thread's environment, opens a local frame, looks the
 * method up by class, name and signature, turns the arguments into jvalues and picks the typed JNI
 * call by the return type. A failure on that path ends in an empty JavaValue. Lookups are not
 * cached, so each call stands by itself.
 */
#include "Host/Jni/JniHost.h"

#include <vector>

#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Log.h"
#include "Host/Jni/JniValues.h"

using namespace engine;

namespace {

struct StaticMethod {
  jclass owner = nullptr;
  jmethodID id = nullptr;
};

// The class is a local reference, so the caller must have a LocalFrame open and use the result
// before it closes. A failed class lookup is cleared first, as JNI forbids the next lookup while
// an exception is pending.
StaticMethod Find(JNIEnv* env, const JavaMethod& method) {
  jclass owner = env->FindClass((BRAZELO_PACKAGE_PATH "/" + method.class_name).c_str());
  if (ClearException(env)) return {};
  jmethodID id = env->GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
  return ClearException(env) ? StaticMethod{} : StaticMethod{owner, id};
}

struct ArgumentMaker {
  JNIEnv* env;

  jvalue operator()(std::monostate /*nothing*/) const { return {.l = nullptr}; }
  jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
  jvalue operator()(int value) const { return {.i = value}; }
  jvalue operator()(std::int64_t value) const { return {.j = value}; }
  jvalue operator()(float value) const { return {.f = value}; }
  jvalue operator()(double value) const { return {.d = value}; }
  jvalue operator()(const std::string& value) const { return {.l = ToJava(env, value)}; }
};

// `result` is the last letter of the signature.
JavaValue Invoke(JNIEnv* env, StaticMethod method, char result, const jvalue* arguments) {
  switch (result) {
    case 'V':
      env->CallStaticVoidMethodA(method.owner, method.id, arguments);
      return {};
    case 'Z':
      return env->CallStaticBooleanMethodA(method.owner, method.id, arguments) != JNI_FALSE;
    case 'I':
      return env->CallStaticIntMethodA(method.owner, method.id, arguments);
    case 'J':
      return std::int64_t{env->CallStaticLongMethodA(method.owner, method.id, arguments)};
    case 'F':
      return env->CallStaticFloatMethodA(method.owner, method.id, arguments);
    case 'D':
      return env->CallStaticDoubleMethodA(method.owner, method.id, arguments);
    // A signature such as "(I)Ljava/lang/String;" ends in ';' and lands here, so an object result
    // has to be a String.
    default:
      auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(method.owner, method.id, arguments));
      // FromJava makes JNI calls, which a pending exception forbids. It stays pending for
      // CallMethod to clear and log.
      return env->ExceptionCheck() != JNI_FALSE ? JavaValue{} : FromJava(env, text);
  }
}

}  // namespace

JNIEnv* JniHost::Environment() const {
  void* env = nullptr;
  // A daemon thread does not hold up the machine's shutdown. If attaching fails, env stays null,
  // which both callers check.
  if (machine_->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) machine_->AttachCurrentThreadAsDaemon(&env, nullptr);
  return static_cast<JNIEnv*>(env);
}

bool JniHost::HasMethod(const JavaMethod& method) {
  JNIEnv* env = Environment();
  if (!env) return false;
  const LocalFrame frame(env);
  return Find(env, method).id != nullptr;
}

JavaValue JniHost::CallMethod(const JavaMethod& method, JavaArguments arguments) {
  JNIEnv* env = Environment();
  if (!env) return {};
  const LocalFrame frame(env);
  const StaticMethod found = Find(env, method);
  if (!found.id) return {};

  std::vector<jvalue> values;
  for (const JavaValue& argument : arguments) values.push_back(std::visit(ArgumentMaker{env}, argument));
  JavaValue result = Invoke(env, found, method.signature.back(), values.data());
  // After a throw the value the JNI call returned means nothing, so it is dropped for an empty
  // one.
  if (!ClearException(env)) return result;
  LogError("{}.{} threw an exception", method.class_name, method.name);
  return {};
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  static JniHost host(machine);
  PlatformInterface::RegisterNativeCallbacks();
  // Made now, so that no two Java threads race to make it with their first callbacks.
  PlatformInterface::SharedPlatformInterface();
  Java::SetHost(&host);
  return JNI_VERSION_1_6;
}
