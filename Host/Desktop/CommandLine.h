#pragma once

#include <iosfwd>
#include <optional>

#include "Host/Desktop/DesktopOptions.h"

// Fills `options`. Gives an exit code when the program should end instead of starting the game: after the help,
// the version or a wrong option.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, DesktopOptions& options, std::ostream& out,
                                    std::ostream& err);
