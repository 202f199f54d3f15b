# The files written from this release's facts: the AppStream data, the manual page, the changelog
# and the copyright, each compressed as Debian has them (gzip -9n: the best compression, and no
# name or time in the header, so two builds give the same bytes).

# What a packager gives is checked here rather than found wrong by a software centre.
if(NOT TUBRIX_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "TUBRIX_MAINTAINER must read Name <address>, not '${TUBRIX_MAINTAINER}'")
endif()
foreach(url TUBRIX_HOMEPAGE TUBRIX_SCREENSHOT_URL)
    if(${url} AND NOT ${url} MATCHES "^https?://[^ <>\"']+$")
        message(FATAL_ERROR "${url} must be an http(s) address, not '${${url}}'")
    endif()
endforeach()

# `text` wrapped at `width` columns, each line after the first led by `indent`.
function(tubrix_wrap text width indent out)
    string(REPLACE " " ";" words "${text}")
    set(line "")
    set(wrapped "")
    foreach(word IN LISTS words)
        string(LENGTH "${indent}${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER width)
            string(APPEND wrapped "${line}\n${indent}")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${out} "${wrapped}${line}" PARENT_SCOPE)
endfunction()

# `file` compressed beside itself as `file`.gz.
function(tubrix_gzip file)
    execute_process(COMMAND gzip -9n -c ${file} OUTPUT_FILE ${file}.gz RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${file}")
    endif()
endfunction()

# The changelog's date, in the form Debian's changelogs take (RFC 5322, in English).
execute_process(COMMAND env LC_ALL=C date -u -R -d "${TUBRIX_RELEASE_DATE} 00:00:00Z"
    OUTPUT_VARIABLE TUBRIX_RELEASE_DATE_RFC5322 OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "TUBRIX_RELEASE_DATE is no date: '${TUBRIX_RELEASE_DATE}'")
endif()

# AppStream: the homepage and the screenshot only when the packager gave them.
set(TUBRIX_METAINFO_LINKS "")
if(TUBRIX_HOMEPAGE)
    string(APPEND TUBRIX_METAINFO_LINKS "  <url type=\"homepage\">${TUBRIX_HOMEPAGE}</url>\n")
endif()
if(TUBRIX_SCREENSHOT_URL)
    string(APPEND TUBRIX_METAINFO_LINKS
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>The menu over the tunnel's title</caption>\n"
        "      <caption xml:lang=\"fr\">Le menu devant le titre du tunnel</caption>\n"
        "      <image>${TUBRIX_SCREENSHOT_URL}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>\n")
endif()
string(REPLACE "&" "&amp;" TUBRIX_METAINFO_LINKS "${TUBRIX_METAINFO_LINKS}")
configure_file(${TUBRIX_ID}.metainfo.xml.in ${TUBRIX_ID}.metainfo.xml @ONLY)

configure_file(tubrix.6.in tubrix.6 @ONLY)
tubrix_gzip(${CMAKE_CURRENT_BINARY_DIR}/tubrix.6)

tubrix_wrap("${TUBRIX_RELEASE_NOTE}" 78 "    " TUBRIX_RELEASE_NOTE_WRAPPED)
configure_file(changelog.in changelog @ONLY)
tubrix_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog)

# The copyright in Debian's machine-readable form, from the licence the sources carry: its
# copyright line, and its text as the licence's paragraph.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no 'Copyright (c) ...' line before its text")
endif()
set(TUBRIX_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" TUBRIX_LICENCE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " TUBRIX_LICENCE_TEXT " ${TUBRIX_LICENCE_TEXT}")
set(TUBRIX_COPYRIGHT_SOURCE "")
if(TUBRIX_HOMEPAGE)
    set(TUBRIX_COPYRIGHT_SOURCE "Source: ${TUBRIX_HOMEPAGE}\n")
endif()
configure_file(copyright.in copyright @ONLY)
