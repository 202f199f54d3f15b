# Runs the generator into a scratch folder and compares every picture with the committed one.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make-assets failed (${status}): ${errors}")
endif()
foreach(name ball.png chequer.png tunnel.png title-card.png icons/tubrix-48.png icons/tubrix-128.png
        icons/tubrix-256.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        "${OUTPUT}/${name}" "${COMMITTED}/${name}" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${name} from make-assets differs from the committed ${COMMITTED}/${name}; "
            "run make-assets ${COMMITTED} and commit the result, or undo the drawing change")
    endif()
endforeach()
