/*
 * Takes the desktop game from command line to exit: process watch, options, launch, event loop,
 * close. A finished command line or failed launch ends it before the loop.
 */
#include <cstdlib>
#include <iostream>

#include "Host/Desktop/CommandLine.h"
#include "Host/Desktop/DesktopGame.h"
#include "Host/Desktop/EventLoop.h"
#include "Host/Desktop/ProcessLife.h"

int main(int argc, char** argv) {
  WatchProcessLife();
  DesktopOptions options;
  if (const auto exit_code = ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *exit_code;

  options.console = stderr;
  DesktopGame game(options);
  if (!game.Launch()) return EXIT_FAILURE;
  RunEventLoop(game);
  game.Close();
  return EXIT_SUCCESS;
}
