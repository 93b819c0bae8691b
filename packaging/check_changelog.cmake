# The upstream part of Debian versions and the release read from a
# changelog's newest entry. Run as: cmake -P check_changelog.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
set(failures 0)

# Each case: a Debian version and its upstream part.
set(cases
    "1.0.0=1.0.0"
    "1.0.0-1=1.0.0"
    "1.0.0+b1=1.0.0"
    "1.0.0-1+b1=1.0.0"
    "1.0.0-1.1=1.0.0"
    "1:1.0.0-2=1.0.0"
    "1.0.0+nmu1=1.0.0"
    "1.0.0+deb12u1=1.0.0"
    "1.0.0+dfsg-1=1.0.0"
    "1.0.0-rc1-1=1.0.0-rc1"
    "1.0.0~rc1=1.0.0~rc1"
    "1.0.0~rc1-1=1.0.0~rc1"
    "1.0.1=1.0.1"
    "1.0=1.0")
foreach(case ${cases})
    string(REPLACE "=" ";" case "${case}")
    list(GET case 0 version)
    list(GET case 1 expected)
    gsa_upstream_version("${version}" upstream)
    if(NOT upstream STREQUAL expected)
        message("FAIL: the upstream part of ${version} is '${upstream}', not '${expected}'")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# Each case: the newest entry's first line, its trailer, the version and
# the day read from them.
set(folder ${CMAKE_CURRENT_BINARY_DIR}/changelog-cases)
file(MAKE_DIRECTORY ${folder})
function(check_release top trailer version date)
    file(WRITE ${folder}/changelog "${top}\n\n  * A change.\n\n${trailer}\n\n"
        "gsa-marking (0.9.0) unstable; urgency=medium\n\n  * Older.\n\n"
        " -- Older <older@example.org>  Sat, 01 Jan 2000 00:00:00 +0000\n")
    gsa_changelog_release(${folder}/changelog read_version read_date)
    if(NOT read_version STREQUAL version OR NOT read_date STREQUAL date)
        message("FAIL: '${top}' / '${trailer}' gives ${read_version} of ${read_date}, "
            "not ${version} of ${date}")
        math(EXPR failures "${failures} + 1")
        set(failures ${failures} PARENT_SCOPE)
    endif()
endfunction()
check_release("gsa-marking (1.0.0) unstable; urgency=medium"
    " -- Разметка ГСА maintainers <gsa-marking@example.org>  Tue, 22 Dec 2026 12:00:00 +0000"
    1.0.0 2026-12-22)
check_release("gsa-marking (1.0.0+b1) unstable; urgency=low, binary-only=yes"
    " -- Build Daemon <buildd@example.org>  Mon, 1 Feb 2027 09:30:00 +0100"
    1.0.0+b1 2027-02-01)
check_release("gsa-marking (1:2.1.0-3) bookworm; urgency=high"
    " -- A Maintainer <a@example.org>  Thu, 09 Sep 2027 23:59:59 -0700"
    1:2.1.0-3 2027-09-09)
file(REMOVE_RECURSE ${folder})

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
message("the changelog's version and day are read right")
