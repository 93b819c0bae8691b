# What debian/changelog's newest entry says of the release: its version and
# its day. The install's metadata and manual pages take both from there.

# gsa_upstream_version(VERSION OUT): the upstream part of a Debian version,
# without the epoch ("1:"), the Debian revision ("-1", after the last hyphen)
# and what Debian appends for a rebuild or an upload of the same source
# ("+b1", "+nmu1", "+deb12u1", "+dfsg"): all of them build the same program.
function(gsa_upstream_version version out)
    string(REGEX REPLACE "^[0-9]+:" "" upstream "${version}")
    string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
    string(REGEX REPLACE "\\+.*$" "" upstream "${upstream}")
    set(${out} "${upstream}" PARENT_SCOPE)
endfunction()

# gsa_changelog_release(CHANGELOG VERSION_OUT DATE_OUT): the newest entry's
# version as written and its day as YYYY-MM-DD.
function(gsa_changelog_release changelog version_out date_out)
    file(STRINGS ${changelog} top ENCODING UTF-8 LIMIT_COUNT 1)
    if(NOT top MATCHES "^[^ ]+ \\(([^)]+)\\)")
        message(FATAL_ERROR "${changelog}: the first line names no version: ${top}")
    endif()
    set(version "${CMAKE_MATCH_1}")
    file(STRINGS ${changelog} trailer ENCODING UTF-8 REGEX "^ -- " LIMIT_COUNT 1)
    if(NOT trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "${changelog}: the newest entry's trailer has no date: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${month_name} month)
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: '${month_name}' is no month")
    endif()
    math(EXPR month "${month} + 1")
    foreach(part month day)
        string(LENGTH "${${part}}" digits)
        if(digits EQUAL 1)
            set(${part} "0${${part}}")
        endif()
    endforeach()
    set(${version_out} "${version}" PARENT_SCOPE)
    set(${date_out} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
