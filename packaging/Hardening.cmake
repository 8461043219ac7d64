# The hardening Debian builds its programs with: position-independent
# executables, stack protection, checked buffer functions where the compiler
# optimises (they need it), and a read-only relocation table bound at start.
if(NOT MSVC)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  if(WIN32)
    # MinGW-w64 keeps the stack protector's and the checked functions' code
    # in libssp, which the compiler driver links only when the link is told
    # about the protector too. Stack-clash protection is left out there: GCC
    # 12 for Windows fails on it with an internal error in its unwind tables
    # (i386_pe_seh_unwind_emit), and Windows probes each new stack page
    # itself. A PE file has no relocation table to make read-only.
    add_link_options(-fstack-protector-strong)
  else()
    add_compile_options(-fstack-clash-protection)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
  endif()
endif()
