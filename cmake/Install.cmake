# What a host gets: the library, its headers, the controls of ui/, and files by which CMake and pkg-config find them.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/consoledb-${PROJECT_VERSION_MAJOR})
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/consoledb)

install(TARGETS consoledb consoledb_ui EXPORT consoledb
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${headers})
install(DIRECTORY include/consoledb DESTINATION ${headers})
install(FILES ui/list_order.h ui/text.h DESTINATION ${headers}/ui)
install(DIRECTORY ui/memory DESTINATION ${headers}/ui FILES_MATCHING PATTERN *.h)
if(WIN32)
  install(DIRECTORY ui/win32 DESTINATION ${headers}/ui FILES_MATCHING PATTERN *.h)
  install(DIRECTORY ${connector}/include/ DESTINATION ${headers} FILES_MATCHING PATTERN *.h)
  install(FILES ${CONSOLEDB_RUNTIME} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY schema DESTINATION ${CMAKE_INSTALL_DATADIR}/consoledb)
install(FILES LICENSE README.md CHANGELOG.md CONTRIBUTING.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN *.md PATTERN *.png)

install(EXPORT consoledb NAMESPACE consoledb:: FILE consoledbTargets.cmake DESTINATION ${package})
configure_package_config_file(cmake/consoledbConfig.cmake.in ${PROJECT_BINARY_DIR}/consoledbConfig.cmake
  INSTALL_DESTINATION ${package})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/consoledbConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/consoledbConfig.cmake ${PROJECT_BINARY_DIR}/consoledbConfigVersion.cmake
  DESTINATION ${package})
if(NOT WIN32)
  set(pkgconfig_requires libmariadb)  # on Windows its headers are installed beside ours
endif()
file(RELATIVE_PATH prefix_from_pkgconfig /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/consoledb.pc.in consoledb.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/consoledb.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(CPACK_PACKAGE_VENDOR "consoledb")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Data layer of an endpoint-security administration console")
set(CPACK_PACKAGE_CONTACT "the consoledb developers <consoledb@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libmariadb-dev)  # its headers are a part of the interface
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
