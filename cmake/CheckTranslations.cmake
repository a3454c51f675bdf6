# Fails when a shipped translation is missing or unfinished: each .ts file of LANGUAGES in
# TS_DIR is copied to WORK_DIR and brought up to date with the sources of SOURCE_DIR, so a
# text added to the code without its translation is caught as well as an entry left
# unfinished or empty; and a text of the tables written as a plain string, which no
# translation can reach, fails too.
#
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_DIR=... -DLANGUAGES="zh_CN;ja" -DWORK_DIR=...
#       -P CheckTranslations.cmake

include(${CMAKE_CURRENT_LIST_DIR}/Lupdate.cmake)

# The source texts of `ts` whose translation is unfinished or empty, in `out`, their
# semicolons still written "<semicolon>" so that the list keeps each text whole.
function(unfinished_sources ts out)
  quirel_read_lines(${ts} lines)
  set(source "")
  set(found)
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<translation")
      if(line MATCHES "type=\"(vanished|obsolete)\"")
        continue()
      endif()
      if(line MATCHES "type=\"unfinished\"" OR line MATCHES "<translation */>"
         OR line MATCHES "<translation>[ \t]*</translation>")
        list(APPEND found "\"${source}\"")
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
set(failures)
foreach(lang IN LISTS LANGUAGES)
  set(ts ${TS_DIR}/quirel_${lang}.ts)
  if(NOT EXISTS ${ts})
    list(APPEND failures "quirel_${lang}.ts is missing from ${TS_DIR}")
    continue()
  endif()
  # Always copied: a copy left by an earlier run may be newer than the file itself.
  file(COPY_FILE ${ts} ${WORK_DIR}/quirel_${lang}.ts)
  quirel_lupdate(${LUPDATE} ${SOURCE_DIR} ${WORK_DIR}/quirel_${lang}.ts)
  unfinished_sources(${WORK_DIR}/quirel_${lang}.ts missing)
  foreach(text IN LISTS missing)
    list(APPEND failures "quirel_${lang}.ts: no translation for ${text}")
  endforeach()
endforeach()

quirel_unmarked_texts(${SOURCE_DIR} unmarked)
foreach(text IN LISTS unmarked)
  list(APPEND failures "not marked for translation (QUIREL_TEXT): ${text}")
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  # The texts as written in the code, not as XML.
  string(REPLACE "&lt<semicolon>" "<" report "${report}")
  string(REPLACE "&gt<semicolon>" ">" report "${report}")
  string(REPLACE "&quot<semicolon>" "\"" report "${report}")
  string(REPLACE "&apos<semicolon>" "'" report "${report}")
  string(REPLACE "&amp<semicolon>" "&" report "${report}")
  string(REPLACE "<semicolon>" ";" report "${report}")
  message(FATAL_ERROR "Unfinished translations:\n  ${report}\n"
          "Run scripts/update-translations.sh, translate the entries (Qt Linguist, or by hand "
          "in src/resources/translations/) and build again.")
endif()
