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

# Sources are UTF-8; with this the texts in them leave the program in the database's encoding. (It rules out <chrono>,
# which holds a character that the encoding lacks.)
add_library(consoledb_gbk_texts INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(consoledb_gbk_texts INTERFACE -finput-charset=UTF-8 -fexec-charset=GBK)
endif()

if(CONSOLEDB_SANITIZE)
  # The session object's type information stays hidden in the library, so hosts cannot check its virtual table.
  add_compile_options(-fsanitize=${CONSOLEDB_SANITIZE} -fno-sanitize=vptr -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CONSOLEDB_SANITIZE})
endif()
