#include "Classes/Shared/Tools/Platform/JsonObjects.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

std::string ToJsonArray(const std::vector<JsonObject>& objects) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartArray();
  for (const JsonObject& object : objects) {
    writer.StartObject();
    for (const auto& [name, value] : object) {
      writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
      writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
  }
  writer.EndArray();
  return buffer.GetString();
}
