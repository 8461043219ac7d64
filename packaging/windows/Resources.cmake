# The Windows resources of a program: version information and, when ICON is
# given, the icon Explorer and the taskbar show for the program's file.
#
#   dravosh_windows_resources(TARGET DESCRIPTION [ICON file.ico])
function(dravosh_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ICON" "")
  set(DRAVOSH_RC_NAME ${target})
  set(DRAVOSH_RC_DESCRIPTION "${description}")
  set(DRAVOSH_RC_ICON "")
  if(arg_ICON)
    set(DRAVOSH_RC_ICON "1 ICON \"${arg_ICON}\"")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  if(arg_ICON)
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${arg_ICON})
  endif()
endfunction()
