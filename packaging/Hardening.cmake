# The hardening Debian builds its programs with: position-independent
# executables, stack protection, checked buffer functions where the compiler
# optimises (they need it), and a read-only relocation table bound at start.
if(NOT MSVC)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
