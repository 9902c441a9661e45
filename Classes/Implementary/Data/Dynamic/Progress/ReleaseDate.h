#pragma once

#include <optional>
#include <string_view>

// The days from today to a remotely announced release, "YYYYMMDD" followed by the id of a chapter or map: 0 or fewer
// once it is out. Nothing when the text is no such date or names another id.
std::optional<int> DaysUntilRelease(std::string_view announcement, int id);
