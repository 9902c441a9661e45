/*
 * Looks up one Java method and calls it if it exists, writing log lines around the call. The With
 * methods and Silently only set options and return the same object, so they have to come before
 * Run or Ask, which end in InvokeAs.
 */
#include "Classes/Shared/Tools/Platform/JavaCall.h"

#include "Engine/Base/Log.h"

using namespace engine;

JavaCall& JavaCall::WithOpeningLine() {
  opening_line_ = true;
  return *this;
}

JavaCall& JavaCall::WithClosingLine() {
  closing_line_ = true;
  return *this;
}

JavaCall& JavaCall::WithDetail(std::string line) {
  details_.push_back(std::move(line));
  return *this;
}

JavaCall& JavaCall::WithNote(std::string line) {
  notes_.push_back(std::move(line));
  return *this;
}

JavaCall& JavaCall::Silently() {
  silent_ = true;
  return *this;
}

std::optional<JavaValue> JavaCall::InvokeAs(std::string signature, JavaArguments arguments) const {
  if (opening_line_) Log("{}--{}-----", kLogTag, log_name_);
  const JavaMethod method{std::string(class_name_), std::string(method_), std::move(signature)};
  const bool exists = Java::HasMethod(method);
  // Silently mutes this line alone; the others still appear if asked for.
  if (!silent_) Log("{}--{} isHaved = {}", kLogTag, log_name_, exists);
  for (const std::string& line : notes_) Log("{}--{}", kLogTag, line);

  // Stays empty when the method is missing, which lets AskOr fall back on its default.
  std::optional<JavaValue> result;
  if (exists) {
    for (const std::string& line : details_) Log("{}--{}", kLogTag, line);
    result = Java::CallMethod(method, arguments);
  }
  if (closing_line_) Log("{}--{} isHaved = {}, end", kLogTag, log_name_, exists);
  return result;
}
