#pragma once

#include <jni.h>

#include "Engine/Java/Java.h"

// Calls the static methods of the app's Java classes. A missing class or method, or one that throws, leaves no
// exception pending.
class JniHost : public engine::JavaHost {
 public:
  explicit JniHost(JavaVM* machine) : machine_(machine) {}

  bool HasMethod(const engine::JavaMethod& method) override;
  engine::JavaValue CallMethod(const engine::JavaMethod& method, engine::JavaArguments arguments) override;

 private:
  // The calling thread's, which is attached to the machine if need be.
  JNIEnv* Environment() const;

  JavaVM* machine_;
};
