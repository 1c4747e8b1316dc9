# Installs BUILD_DIR under the prefix STAGE_DIR (emptied first) and checks the files
# that a desktop and a Debian system read, with their own tools. CHECK names the part:
#
#   puzzle-files  desktop-file-validate accepts the menu entry, which opens files
#                 ("tavrel %f") of the puzzle file type; after update-mime-database on
#                 the prefix, a saved game is of that type by its name and its magic
#                 alone, through xdg-mime and in the generated globs2 and magic
#   metadata      appstreamcli validate --no-net accepts the metainfo file, man and
#                 groff render the manual page without a warning, and the manual lies
#                 where the window program in libexec/tavrel looks for it
#   package       cpack builds the .deb (in STAGE_DIR), lintian finds no error in it, and
#                 it holds the book program and the printing module, with cairo and Qt's
#                 print support among its dependencies
#
# SAVED_GAME is a puzzle file that the program wrote.
cmake_minimum_required(VERSION 3.25)

set(problems "")
function(complain text)
  set(problems "${problems}\n  ${text}" PARENT_SCOPE)
endfunction()

# Runs a tool; its output, and any failure, go into the problems.
function(expect_success what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    set(problems "${problems}\n  ${what} failed (${result}):\n${output}" PARENT_SCOPE)
  endif()
  set(tool_output "${output}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/stage_install.cmake")
set(prefix "${STAGE_DIR}/prefix")
stage_install("${prefix}")

if(CHECK STREQUAL "puzzle-files")
  set(entry "${prefix}/share/applications/tavrel.desktop")
  expect_success("desktop-file-validate" desktop-file-validate "${entry}")
  if(NOT tool_output STREQUAL "")
    complain("desktop-file-validate says:\n${tool_output}")
  endif()
  file(STRINGS "${entry}" lines)
  foreach(key_value IN ITEMS "Exec=tavrel %f" "MimeType=application/x-tavrel-puzzle;image/png;image/jpeg;")
    if(NOT key_value IN_LIST lines)
      complain("the desktop entry has no line ${key_value}")
    endif()
  endforeach()

  set(mime "${prefix}/share/mime")
  expect_success("update-mime-database" update-mime-database "${mime}")
  file(STRINGS "${mime}/globs2" globs)
  if(NOT "50:application/x-tavrel-puzzle:BIN_*:cs" IN_LIST globs)
    complain("globs2 has no case-sensitive BIN_* for the puzzle type: ${globs}")
  endif()
  # The magic file holds "[priority:type]" and then ">offset=" and the value's length
  # as two bytes before the value.
  file(READ "${mime}/magic" magic HEX)
  string(HEX "[50:application/x-tavrel-puzzle]\n>0=" rule)
  string(HEX "BIN_" value)
  string(FIND "${magic}" "${rule}0004${value}" at)
  if(at EQUAL -1)
    complain("the magic file has no rule for BIN_ at offset 0")
  endif()

  # The saved game under its own name, under a name without BIN_, and under BIN_ with
  # a content that is no puzzle: the name or the magic alone is enough.
  set(files "${STAGE_DIR}/files")
  file(MAKE_DIRECTORY "${files}")
  file(COPY_FILE "${SAVED_GAME}" "${files}/BIN_saved")
  file(COPY_FILE "${SAVED_GAME}" "${files}/saved-game")
  file(WRITE "${files}/notes.txt" "shopping\n")
  foreach(name_type IN ITEMS "BIN_saved=application/x-tavrel-puzzle" "saved-game=application/x-tavrel-puzzle"
                             "notes.txt=text/plain")
    string(REPLACE "=" ";" name_type "${name_type}")
    list(GET name_type 0 name)
    list(GET name_type 1 type)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=XDG_CURRENT_DESKTOP --unset=KDE_FULL_SESSION
                            --unset=GNOME_DESKTOP_SESSION_ID "XDG_DATA_HOME=${prefix}/share"
                            "XDG_DATA_DIRS=${prefix}/share" xdg-mime query filetype "${files}/${name}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR NOT found STREQUAL type)
      complain("xdg-mime finds ${name} to be \"${found}\", not ${type}")
    endif()
  endforeach()

elseif(CHECK STREQUAL "metadata")
  if(NOT EXISTS "${prefix}/libexec/tavrel/tavrel-window")
    complain("libexec/tavrel/tavrel-window is missing, so the manual's place is not known")
  endif()
  foreach(page IN ITEMS index.html about.html manual.css)
    if(NOT EXISTS "${prefix}/share/doc/tavrel/${page}")
      complain("share/doc/tavrel/${page} of the manual is missing")
    endif()
  endforeach()
  expect_success("appstreamcli validate"
                 appstreamcli validate --no-net "${prefix}/share/metainfo/org.example.tavrel.metainfo.xml")
  set(page "${prefix}/share/man/man6/tavrel.6.gz")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env MANROFFSEQ= MANWIDTH=80
                          man --warnings -E UTF-8 -l -Tutf8 "${page}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    complain("man renders the manual page with warnings (${result}):\n${warnings}")
  endif()
  execute_process(COMMAND gzip -dc "${page}" OUTPUT_FILE "${STAGE_DIR}/tavrel.6")
  execute_process(COMMAND groff -ww -man -Tutf8 "${STAGE_DIR}/tavrel.6"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    complain("groff -ww renders the manual page with warnings (${result}):\n${warnings}")
  endif()

elseif(CHECK STREQUAL "package")
  expect_success("cpack" cpack -G DEB -B "${STAGE_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake")
  file(GLOB packages "${STAGE_DIR}/tavrel_*.deb")
  if(NOT packages)
    complain("cpack made no tavrel_*.deb")
  else()
    expect_success("lintian" lintian --fail-on error "${packages}")
    execute_process(COMMAND dpkg-deb --contents "${packages}" OUTPUT_VARIABLE contents)
    foreach(file IN ITEMS tavrel-book libtavrel-print.so)
      if(NOT contents MATCHES "\\./usr/libexec/tavrel/${file}\n")
        complain("the .deb holds no usr/libexec/tavrel/${file}")
      endif()
    endforeach()
    execute_process(COMMAND dpkg-deb --field "${packages}" Depends OUTPUT_VARIABLE depends)
    foreach(library IN ITEMS libcairo2 libqt6printsupport6)
      if(NOT depends MATCHES "${library}")
        complain("the .deb does not depend on ${library}, which its programs link: ${depends}")
      endif()
    endforeach()
  endif()

else()
  message(FATAL_ERROR "CHECK must be puzzle-files, metadata or package, not \"${CHECK}\"")
endif()

if(problems)
  message(FATAL_ERROR "The installed desktop files are wrong:${problems}")
endif()
