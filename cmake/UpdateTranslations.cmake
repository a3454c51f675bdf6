# cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_FILES="a.ts b.ts" -P UpdateTranslations.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Lupdate.cmake)
separate_arguments(files UNIX_COMMAND "${TS_FILES}")
quirel_lupdate(${LUPDATE} ${SOURCE_DIR} ${files})
quirel_unmarked_texts(${SOURCE_DIR} unmarked)
foreach(text IN LISTS unmarked)
  string(REPLACE "<semicolon>" ";" text "${text}")
  message(STATUS "not marked for translation: ${text}")
endforeach()
