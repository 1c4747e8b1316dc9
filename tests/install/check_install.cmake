# Installs BUILD_DIR under the prefix STAGE_DIR (emptied first) and fails with a
# message for everything that is not where a desktop expects it:
#   bin/tavrel                                   an executable file that runs
#   libexec/tavrel/tavrel-window                 an executable file, the window program
#   libexec/tavrel/tavrel-book                   an executable file, the book program, which
#                                                the installed bin/tavrel book finds and runs
#   libexec/tavrel/libtavrel-print.so            the window's printing module, its libraries found
#   libexec/tavrel/tavrel-read                   an executable file, the picture program, which
#                                                the installed bin/tavrel read finds and runs
#   libexec/tavrel/libtavrel-picture.so          the window's picture module, its libraries found
#   share/applications/tavrel.desktop            the entry's keys with their values
#   share/icons/hicolor/<N>x<N>/apps/tavrel.png  a PNG of N x N pixels for every size
#                                                drawn in ICON_SOURCE_DIR
cmake_minimum_required(VERSION 3.25)

set(problems "")
function(complain text)
  set(problems "${problems}\n  ${text}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/stage_install.cmake")
stage_install("${STAGE_DIR}")

# An ELF file at path under the stage whose libraries are found: a program that may be
# run (kind EXECUTABLES) or a module that the window loads (kind LIBRARIES).
function(check_elf path kind)
  set(program "${STAGE_DIR}/${path}")
  if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    complain("${path} is missing")
    set(problems "${problems}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${program}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    complain("${path} is not an ELF file")
  endif()
  file(GET_RUNTIME_DEPENDENCIES ${kind} "${program}" UNRESOLVED_DEPENDENCIES_VAR unresolved)
  if(unresolved)
    complain("${path} needs libraries that cannot be found: ${unresolved}")
  endif()
  execute_process(COMMAND test -x "${program}" RESULT_VARIABLE not_executable)
  if(kind STREQUAL "EXECUTABLES" AND NOT not_executable EQUAL 0)
    complain("${path} is not executable")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

check_elf(bin/tavrel EXECUTABLES)
check_elf(libexec/tavrel/tavrel-window EXECUTABLES)
check_elf(libexec/tavrel/tavrel-book EXECUTABLES)
check_elf(libexec/tavrel/libtavrel-print.so LIBRARIES)
check_elf(libexec/tavrel/tavrel-read EXECUTABLES)
check_elf(libexec/tavrel/libtavrel-picture.so LIBRARIES)
execute_process(COMMAND "${STAGE_DIR}/bin/tavrel" --version RESULT_VARIABLE version_failed
                OUTPUT_VARIABLE version ERROR_VARIABLE version)
if(NOT version_failed EQUAL 0 OR NOT version MATCHES "^tavrel [0-9]")
  complain("the installed bin/tavrel --version says: ${version}")
endif()

# The largest icon draws a full 4 x 4 board: the picture program, found and started by
# the installed bin/tavrel read, reads it.
execute_process(COMMAND "${STAGE_DIR}/bin/tavrel" read "${ICON_SOURCE_DIR}/256x256/tavrel.png"
                RESULT_VARIABLE read_status OUTPUT_VARIABLE read_output ERROR_VARIABLE read_output)
if(NOT read_status EQUAL 0 OR NOT read_output MATCHES "^# read from '[^']*': 4 x 4, 16 givens\n")
  complain("the installed bin/tavrel read does not read the icon's board: ${read_output}")
endif()

set(book "${STAGE_DIR}/book.pdf")
execute_process(COMMAND "${STAGE_DIR}/bin/tavrel" book --size 4 --seed 1 --out "${book}"
                RESULT_VARIABLE book_failed ERROR_VARIABLE book_error)
if(NOT book_failed EQUAL 0 OR NOT EXISTS "${book}")
  complain("the installed bin/tavrel book makes no PDF: ${book_error}")
else()
  # "%PDF-", with which every PDF starts.
  file(READ "${book}" book_start LIMIT 5 HEX)
  if(NOT book_start STREQUAL "255044462d")
    complain("the installed bin/tavrel book writes no PDF: it starts with bytes ${book_start}")
  endif()
  file(REMOVE "${book}")
endif()

set(entry "${STAGE_DIR}/share/applications/tavrel.desktop")
if(NOT EXISTS "${entry}")
  complain("share/applications/tavrel.desktop is missing")
else()
  file(STRINGS "${entry}" lines)
  list(GET lines 0 group)
  if(NOT group STREQUAL "[Desktop Entry]")
    complain("the desktop entry starts with \"${group}\", not [Desktop Entry]")
  endif()
  foreach(key_value IN ITEMS "Type=Application" "Name=Tavrel" "Exec=tavrel %f" "Icon=tavrel"
                             "Terminal=false" "Categories=Game;LogicGame;")
    list(FIND lines "${key_value}" at)
    if(at EQUAL -1)
      complain("the desktop entry has no line ${key_value}")
    endif()
  endforeach()
  list(FILTER lines INCLUDE REGEX "^Comment=.+")
  if(NOT lines)
    complain("the desktop entry has no Comment")
  endif()
endif()

# A PNG's width and height are the two big-endian words at bytes 16 to 23.
file(GLOB sizes RELATIVE "${ICON_SOURCE_DIR}" "${ICON_SOURCE_DIR}/*")
if(NOT sizes)
  complain("no icon sizes found in ${ICON_SOURCE_DIR}")
endif()
foreach(size IN LISTS sizes)
  set(icon "${STAGE_DIR}/share/icons/hicolor/${size}/apps/tavrel.png")
  if(NOT EXISTS "${icon}")
    complain("share/icons/hicolor/${size}/apps/tavrel.png is missing")
    continue()
  endif()
  file(READ "${icon}" signature LIMIT 8 HEX)
  file(READ "${icon}" dimensions OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${dimensions}" 0 8 width_hex)
  string(SUBSTRING "${dimensions}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    complain("the ${size} icon is not a PNG")
  elseif(NOT "${width}x${height}" STREQUAL size)
    complain("the ${size} icon is ${width}x${height} pixels")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The installed layout is wrong:${problems}")
endif()
