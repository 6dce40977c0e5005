# How everything of the project is compiled.
add_library(consoledb_options INTERFACE)
target_include_directories(consoledb_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
target_compile_options(consoledb_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wcast-qual -Wformat=2
  -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 warns of overlapping copies in its own std::string operator+.
  target_compile_options(consoledb_options INTERFACE -Wduplicated-cond -Wlogical-op -Wno-restrict)
else()
  # CString crosses the interface by value: hosts are built with the module's compiler.
  target_compile_options(consoledb_options INTERFACE -Wno-return-type-c-linkage)
endif()

if(WIN32)
  target_compile_definitions(consoledb_options INTERFACE
    WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  # Programs, the library and the compiler's runtime stand beside one another, as Windows looks for them.
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  foreach(runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(COPY_FILE ${path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${runtime} ONLY_IF_DIFFERENT)
    list(APPEND CONSOLEDB_RUNTIME ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${runtime})
  endforeach()
endif()

# Sources are UTF-8; with this the texts in them leave the program in the database's encoding. (It rules out <chrono>,
# which holds a character that the encoding lacks.)
add_library(consoledb_gbk_texts INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(consoledb_gbk_texts INTERFACE -finput-charset=UTF-8 -fexec-charset=GBK)
endif()

if(CONSOLEDB_SANITIZE)
  add_compile_options(-fsanitize=${CONSOLEDB_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CONSOLEDB_SANITIZE})
endif()
