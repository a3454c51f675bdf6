# The interface's translations: every shipped .ts file is checked against the sources
# (a text without its translation fails the build), compiled with lrelease and embedded
# in the program's resources as :/i18n/quirel_LANG.qm.

set(QUIREL_LANGUAGES zh_CN zh_TW ja)
set(QUIREL_TS_DIR ${CMAKE_SOURCE_DIR}/src/resources/translations)

find_program(QUIREL_LUPDATE NAMES lupdate-qt6 lupdate
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin NO_CACHE REQUIRED)
find_program(QUIREL_LRELEASE NAMES lrelease-qt6 lrelease
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin NO_CACHE REQUIRED)

set(ts_files)
foreach(lang IN LISTS QUIREL_LANGUAGES)
  list(APPEND ts_files ${QUIREL_TS_DIR}/quirel_${lang}.ts)
endforeach()
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)

set(check_stamp ${CMAKE_BINARY_DIR}/translations/checked.stamp)
add_custom_command(OUTPUT ${check_stamp}
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${QUIREL_LUPDATE} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DTS_DIR=${QUIREL_TS_DIR} "-DLANGUAGES=${QUIREL_LANGUAGES}"
          -DWORK_DIR=${CMAKE_BINARY_DIR}/translations/check
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckTranslations.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${check_stamp}
  DEPENDS ${ts_files} ${translated_sources} ${CMAKE_SOURCE_DIR}/cmake/CheckTranslations.cmake
          ${CMAKE_SOURCE_DIR}/cmake/Lupdate.cmake
  COMMENT "Checking that every text has its translation"
  VERBATIM)
add_custom_target(quirel_translations_check DEPENDS ${check_stamp})

set(qm_dir ${CMAKE_BINARY_DIR}/translations/qm)
set(qm_files)
foreach(lang IN LISTS QUIREL_LANGUAGES)
  set(qm ${qm_dir}/quirel_${lang}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
    COMMAND ${QUIREL_LRELEASE} -silent ${QUIREL_TS_DIR}/quirel_${lang}.ts -qm ${qm}
    DEPENDS ${QUIREL_TS_DIR}/quirel_${lang}.ts
    COMMENT "Compiling the ${lang} translation"
    VERBATIM)
  list(APPEND qm_files ${qm})
endforeach()
add_custom_target(quirel_translations DEPENDS ${qm_files})
add_dependencies(quirel_translations quirel_translations_check)
add_dependencies(quirel_qt quirel_translations)
qt_add_resources(quirel_qt quirel_translations PREFIX /i18n BASE ${qm_dir} FILES ${qm_files})
