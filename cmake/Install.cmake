# The program looks for its resources beside itself, so both go into a folder of their own, and bin/ gets a link.
set(BRAZELO_HOME lib/brazelo)

add_custom_command(OUTPUT brazelo.png
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/cmake/content.py picture
    ${PROJECT_SOURCE_DIR}/Host/Desktop/icon.svg brazelo.png
  DEPENDS Host/Desktop/icon.svg VERBATIM)
add_custom_target(icon DEPENDS brazelo.png)
add_dependencies(brazelo icon)

install(TARGETS brazelo DESTINATION ${BRAZELO_HOME})
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION ${BRAZELO_HOME})
install(FILES ${PROJECT_BINARY_DIR}/brazelo.png DESTINATION share/icons/hicolor/256x256/apps)

# The prefix may be chosen as late as `cmake --install --prefix`.
install(CODE "
  set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(program \"\${CMAKE_INSTALL_PREFIX}/bin/brazelo\")
  file(MAKE_DIRECTORY \"\${prefix}/bin\")
  file(CREATE_LINK ../${BRAZELO_HOME}/brazelo \"\${prefix}/bin/brazelo\" SYMBOLIC)
  configure_file(\"${PROJECT_SOURCE_DIR}/Host/Desktop/brazelo.desktop.in\"
    \"\${prefix}/share/applications/brazelo.desktop\" @ONLY)
")
