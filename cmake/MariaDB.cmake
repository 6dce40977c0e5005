# The database client, as the target consoledb_mariadb.
add_library(consoledb_mariadb INTERFACE)
if(WIN32)
  # Static, from the folder that tools/connector-c makes.
  set(connector ${PROJECT_SOURCE_DIR}/build/connector)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/connector-c ${connector} COMMAND_ERROR_IS_FATAL ANY)
  target_include_directories(consoledb_mariadb SYSTEM INTERFACE ${connector}/include)
  target_link_libraries(consoledb_mariadb INTERFACE
    ${connector}/lib/libmariadbclient.a ${connector}/lib/libzlib.a
    ws2_32 advapi32 kernel32 shlwapi crypt32 secur32 bcrypt)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MARIADB REQUIRED IMPORTED_TARGET libmariadb)
  target_link_libraries(consoledb_mariadb INTERFACE PkgConfig::MARIADB)
endif()
