find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(RapidJson REQUIRED RapidJSON)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf glesv2 openal alsa sndfile sqlite3 pugixml libcurl libcrypto)
