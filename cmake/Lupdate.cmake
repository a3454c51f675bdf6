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
