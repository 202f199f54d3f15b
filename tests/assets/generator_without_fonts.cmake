# With no fonts the title card cannot be drawn: the generator must stop with an error that
# says so, rather than write a card without its word.
file(REMOVE_RECURSE "${OUTPUT}")
set(ENV{FONTCONFIG_FILE} "${FONT_CONFIG}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "make-assets succeeded without any fonts")
endif()
if(NOT errors MATCHES "font")
    message(FATAL_ERROR "make-assets failed without naming the missing font: ${errors}")
endif()
if(EXISTS "${OUTPUT}/title-card.png")
    message(FATAL_ERROR "make-assets wrote a title card without a font")
endif()
