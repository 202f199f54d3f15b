# The game's two questions answer on standard output; anything else exits 2 and names, on
# standard error, the first word it did not understand, before the usage.
foreach(case "--fullscreen|unknown argument \"--fullscreen\"" "--version;--level=3|unknown argument \"--level=3\""
             "--help;--version|one question at a time" "--replay|--replay needs the replay's file"
             "--replay;a.replay;b.replay|unknown argument \"b.replay\""
             "--version;--replay;a.replay|one question at a time")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts -1 expected)
    list(REMOVE_AT parts -1)
    execute_process(COMMAND "${GAME}" ${parts} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT status EQUAL 2 OR NOT err MATCHES "tubrix: ${expected}\nusage: tubrix" OR out)
        message(FATAL_ERROR "${parts}: status ${status}, stderr '${err}', stdout '${out}'")
    endif()
endforeach()
execute_process(COMMAND "${GAME}" --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^tubrix [0-9.]+\n$")
    message(FATAL_ERROR "--version: status ${status}, '${out}'")
endif()
