# What a desktop and a Debian system read about Tavrel besides the program, its menu
# entry and icons, included by packaging/CMakeLists.txt:
#
#   share/mime/packages/tavrel.xml          the puzzle files' type, by name and by magic
#   share/metainfo/org.example.tavrel.metainfo.xml   the software centres' listing
#   share/man/man6/tavrel.6.gz              the manual page
#   share/doc/tavrel/copyright, changelog.gz    what every Debian package carries
#
# Debian's triggers update the MIME database after the .deb is installed; after an
# install under a prefix of one's own, run update-mime-database <prefix>/share/mime.
install(FILES tavrel-puzzle.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tavrel.xml)
install(FILES org.example.tavrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES copyright DESTINATION ${TAVREL_MANUAL_FOLDER})

# Debian wants both compressed at the highest level, without a time stamp.
set(compressed "")
foreach(source IN ITEMS tavrel.6 changelog)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${source})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${TAVREL_MANUAL_FOLDER})
