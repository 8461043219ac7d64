# Run by `cmake --install`: copies every DLL that the installed programs and
# plugins import, and what those import in turn, from the search folders
# beside the programs. A DLL that is in none of them must be one of Windows'
# own (MinGW-w64 has an import library for each of those); any other stops
# the install, since the program would not start without it.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${DRAVOSH_OBJDUMP}")
file(GLOB plugins "${root}/platforms/*.dll" "${root}/styles/*.dll")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${root}/dravoshpaths.exe" "${root}/dravoshpaths-solve.exe"
  MODULES ${plugins}
  DIRECTORIES ${DRAVOSH_SEARCH_DIRS}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(dll IN LISTS unresolved)
  string(TOLOWER "${dll}" name)
  string(REGEX REPLACE "\\.dll$" "" name "${name}")
  if(NOT EXISTS "${DRAVOSH_SYSROOT_LIBS}/lib${name}.a")
    message(FATAL_ERROR "${dll}, which the programs load, is neither Windows' own nor in ${DRAVOSH_SEARCH_DIRS}")
  endif()
endforeach()
list(SORT resolved)
foreach(dll IN LISTS resolved)
  get_filename_component(name "${dll}" NAME)
  message(STATUS "Installing: ${root}/${name} (loaded by the programs)")
  file(COPY_FILE "${dll}" "${root}/${name}" ONLY_IF_DIFFERENT)
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "${DRAVOSH_STRIP}" --strip-unneeded "${root}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
