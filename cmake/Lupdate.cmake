# The one lupdate call that gathers the interface's texts from the sources into .ts files,
# shared by scripts/update-translations.sh and the build's check. Core texts are written
# QUIREL_TEXT("Context", "Source") (resources/Text.h); Qt code uses tr().
#
# quirel_lupdate(LUPDATE SOURCE_DIR TS_FILES...)
function(quirel_lupdate lupdate source_dir)
  execute_process(
    COMMAND ${lupdate} -silent -locations none -no-obsolete -source-language en
            -tr-function-alias QT_TRANSLATE_NOOP+=QUIREL_TEXT -extensions cpp,h
            ${source_dir}/src -ts ${ARGN}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
  endif()
endfunction()

# The lines of `file` as a list in `out`, each semicolon written "<semicolon>" so that the
# list keeps every line whole.
function(quirel_read_lines file out)
  file(READ ${file} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The texts of the tables in src/resources written as plain strings, which lupdate does not
# see, as "file: code" in `out` (semicolons as "<semicolon>"). A constant that is no text to translate says
# "// not translated" on its line.
function(quirel_unmarked_texts source_dir out)
  file(GLOB tables ${source_dir}/src/resources/*.h ${source_dir}/src/resources/*.cpp)
  set(found)
  foreach(table IN LISTS tables)
    quirel_read_lines(${table} lines)
    file(RELATIVE_PATH name ${source_dir} ${table})
    foreach(line IN LISTS lines)
      if(line MATCHES "std::string_view k[A-Za-z0-9]+ =( \"|$)|Entry{k[A-Za-z0-9]+, \""
         AND NOT line MATCHES "not translated")
        string(STRIP "${line}" line)
        list(APPEND found "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
