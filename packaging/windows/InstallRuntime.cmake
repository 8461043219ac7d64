# Run by `cmake --install`: copies every DLL that the installed programs and
# plugins import, and what those import in turn, from the search folders
# beside the programs; the import tables are read with objdump -p. Windows
# finds DLLs whatever the case of their names, so they are matched that way
# here too. A DLL that is in none of the folders must be one of Windows' own:
# an API set (api-ms-win-..., ext-ms-win-..., which the system's loader maps
# onto its own DLLs) or a DLL MinGW-w64 has an import library for; any other
# stops the install, since the program would not start without it.
cmake_policy(VERSION 3.25)
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Every DLL in the search folders, by its name in lower case.
set(known "")
foreach(dir IN LISTS DRAVOSH_SEARCH_DIRS)
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lower)
    if(NOT DEFINED "path_${lower}")
      set("path_${lower}" "${dll}")
    endif()
  endforeach()
endforeach()

file(GLOB pending "${root}/*.exe" "${root}/platforms/*.dll" "${root}/styles/*.dll")
set(done "")
set(copy "")
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND "${DRAVOSH_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" lower)
    if(lower IN_LIST done)
      continue()
    endif()
    list(APPEND done "${lower}")
    if(DEFINED "path_${lower}")
      list(APPEND copy "${path_${lower}}")
      list(APPEND pending "${path_${lower}}")
      continue()
    endif()
    string(REGEX REPLACE "\\.[a-z]+$" "" base "${lower}") # .dll, .drv
    if(NOT base MATCHES "^(api|ext)-ms-win-" AND NOT EXISTS "${DRAVOSH_SYSROOT_LIBS}/lib${base}.a")
      message(FATAL_ERROR "${name}, which ${file} loads, is neither Windows' own nor in ${DRAVOSH_SEARCH_DIRS}")
    endif()
  endforeach()
endwhile()

list(SORT copy)
foreach(dll IN LISTS copy)
  get_filename_component(name "${dll}" NAME)
  message(STATUS "Installing: ${root}/${name} (loaded by the programs)")
  file(COPY_FILE "${dll}" "${root}/${name}" ONLY_IF_DIFFERENT)
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "${DRAVOSH_STRIP}" --strip-all "${root}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
