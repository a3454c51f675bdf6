# What `cmake --install` puts below CMAKE_INSTALL_PREFIX: the reader and quirel-tool, the
# desktop entry, the application icon (SVG and PNG sizes) and the MIME types of the books.
include(GNUInstallDirs)

set(QUIREL_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/src/resources/desktop)
set(QUIREL_ICON_THEME_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS quirel quirel-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quirel-tool-qt RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quirel)
install(FILES ${QUIREL_DESKTOP_DIR}/quirel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUIREL_DESKTOP_DIR}/quirel.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/icons/quirel.svg
        DESTINATION ${QUIREL_ICON_THEME_DIR}/scalable/apps)
foreach(size IN LISTS QUIREL_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/quirel.png
          DESTINATION ${QUIREL_ICON_THEME_DIR}/${size}x${size}/apps)
endforeach()

# Into a live prefix the desktop's caches are refreshed, so that the new types and the icon
# are known at once; a staged install (DESTDIR) leaves that to the package's own scripts.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(data "${CMAKE_INSTALL_PREFIX}/share")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    find_program(update_icons gtk-update-icon-cache)
    if(update_mime)
      execute_process(COMMAND "${update_mime}" "${data}/mime")
    endif()
    if(update_desktop)
      execute_process(COMMAND "${update_desktop}" "${data}/applications")
    endif()
    if(update_icons AND EXISTS "${data}/icons/hicolor/index.theme")
      execute_process(COMMAND "${update_icons}" --quiet "${data}/icons/hicolor")
    endif()
  endif()
]])
