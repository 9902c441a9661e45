/*
 * Passes the game's calls to the borrowed host, and the host's calls to the functions listed in
 * natives().
 */
#include "Engine/Java/Java.h"

#include "Engine/Base/Log.h"

namespace engine {
namespace {

JavaHost* current_host = nullptr;

}  // namespace

void Java::SetHost(JavaHost* host) { current_host = host; }

bool Java::HasMethod(const JavaMethod& method) { return current_host && current_host->HasMethod(method); }

JavaValue Java::CallMethod(const JavaMethod& method, JavaArguments arguments) {
  return current_host ? current_host->CallMethod(method, arguments) : JavaValue{};
}

JavaMethodTable& Java::natives() {
  static JavaMethodTable table;
  return table;
}

JavaValue Java::CallNativeMethod(const JavaMethod& method, JavaArguments arguments) {
  // Checked first because the table answers an unlisted method with an empty value, which JavaCast
  // would turn into a plain zero.
  if (!natives().Has(method)) Fail("No native callback " + method.class_name + "." + method.name + method.signature);
  return natives().Call(method, arguments);
}

}  // namespace engine
