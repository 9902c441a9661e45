/*
 * Declares the program's options to CLI11, which writes their values straight into the caller's
 * DesktopOptions while it parses. Every early end, be it help, version or a mistake, arrives as an
 * exception and becomes an exit code.
 */
#include "Host/Desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace {

constexpr int kMinSide = 240;
constexpr int kMaxSide = 16384;

void ReadSize(const std::string& text, DesktopOptions& options) {
  std::istringstream stream(text);
  char times = 0;
  // Reading the last number must run into the end of the text: "1280x720" does, while "1280x720p"
  // leaves a letter over and is refused. A number too large for an int makes the stream fail. The
  // fields are written before they are checked, so a refused size still changes them.
  stream >> options.width >> times >> options.height;
  const auto fits = [](int side) { return side >= kMinSide && side <= kMaxSide; };
  if (stream.fail() || !stream.eof() || times != 'x' || !fits(options.width) || !fits(options.height)) {
    // The parser's own way to refuse a value; it is caught below.
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT such as 1280x720, each from 240 to 16384");
  }
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, DesktopOptions& options, std::ostream& out,
                                    std::ostream& err) {
  CLI::App app("Brazelo, a kitchen time-management game.", "brazelo");
  app.footer("The mouse is the finger, Escape goes back, F5 shakes the device and F11 toggles full screen.");
  app.set_version_flag("--version", "Brazelo " BRAZELO_VERSION);
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { ReadSize(text, options); }, "Size of the window (1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--save-dir", options.save_dir, "Keep the save and the log in this folder")->type_name("FOLDER");
  app.add_option("--settings", options.settings_file, "Remote configuration and online parameters, as JSON")
      ->type_name("FILE");
  app.add_flag("--sandbox", options.sandbox,
               "Play with a test store, test adverts and test logins, on a separate save");
  app.add_flag("--verbose", options.verbose, "Write the log to the console too");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version are thrown as parse errors too, with exit code 0; exit prints them to out
    // and real mistakes to err.
    return app.exit(error, out, err);
  }
  return std::nullopt;
}
