# The services that tests need, started by CTest itself: `ctest` alone (or
# `ctest -R one_test`) starts what each test needs and nothing else.
#
# Per-test services, started afresh for each test by scripts/with-service,
# which the test's command goes through, in a folder of their own, so that
# such tests run in parallel:
#   xvfb     an X server of its own (DISPLAY)
#   openbox  a window manager on it (name it after xvfb)
#   weston   a headless Wayland compositor (DRAVOSH_WESTON_RUNTIME,
#            DRAVOSH_WESTON_DISPLAY)
#   atspi    a session bus with the AT-SPI bus launcher (DBUS_SESSION_BUS_ADDRESS)
# A shared service, one for the whole run as a CTest fixture (a setup test
# starts it, a cleanup test stops it), at a fixed place under the build folder:
#   cups     the print server with its queues (CUPS_SERVER, DRAVOSH_CUPS_*; see
#            scripts/lib/cups.sh). Its tests take the lock dravosh_cups, since
#            the queues' output files and the default destination are shared.
# Services are started in the order named and stopped in reverse. Another
# per-test service NAME is a file scripts/lib/NAME.sh with the functions
# NAME_start DIR and NAME_stop DIR (see scripts/with-service).
#
# dravosh_service_test(NAME name SERVICES service... COMMAND command [arg...]
#                      [LABELS label...] [TIMEOUT seconds] [PROPERTIES prop value...])
#   add_test with the services named: the test fails when one cannot start.
#     dravosh_service_test(NAME desktop.window_manager SERVICES xvfb openbox
#                          COMMAND desktop_wm_tests LABELS desktop TIMEOUT 120)
#
# dravosh_service_discover_tests(target SERVICES service... [LABELS label...]
#                                [TIMEOUT seconds] [any gtest_discover_tests option])
#   gtest_discover_tests for a GoogleTest program whose every test needs the
#   services: each of its tests gets them of its own (cups: the shared one).
#   Listing its tests needs no service (no display either).
#     dravosh_service_discover_tests(desktop_tests SERVICES xvfb TEST_PREFIX "desktop."
#                                    LABELS desktop TIMEOUT 90 DISCOVERY_TIMEOUT 60)
#
# (gtest_discover_tests takes one value for each property: one label there.)
include(GoogleTest)

set(DRAVOSH_SERVICES_DIR ${PROJECT_BINARY_DIR}/services)
set(DRAVOSH_WITH_SERVICE ${PROJECT_SOURCE_DIR}/scripts/with-service)
file(MAKE_DIRECTORY ${DRAVOSH_SERVICES_DIR}/tests)

# The print server's fixture, registered once, with the first test that
# needs it.
function(_dravosh_cups_fixture)
  get_property(done GLOBAL PROPERTY DRAVOSH_CUPS_FIXTURE)
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY DRAVOSH_CUPS_FIXTURE ON)
  set(service ${PROJECT_SOURCE_DIR}/scripts/service)
  add_test(NAME services.cups.start COMMAND ${service} start cups ${DRAVOSH_SERVICES_DIR}/cups)
  add_test(NAME services.cups.stop COMMAND ${service} stop cups ${DRAVOSH_SERVICES_DIR}/cups)
  set_tests_properties(services.cups.start PROPERTIES FIXTURES_SETUP dravosh_cups LABELS service:cups TIMEOUT 120)
  set_tests_properties(services.cups.stop PROPERTIES FIXTURES_CLEANUP dravosh_cups LABELS service:cups TIMEOUT 60)
endfunction()

# What tests with SERVICES get: the wrapper's command line in ${out_prefix}
# and their properties in ${out_properties}.
function(_dravosh_service_setup services labels out_prefix out_properties)
  foreach(service IN LISTS services)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/scripts/lib/${service}.sh)
      message(FATAL_ERROR "no such test service: ${service} (no scripts/lib/${service}.sh)")
    endif()
  endforeach()
  # Per-test services live in a folder of their own under the build's.
  set(prefix ${DRAVOSH_WITH_SERVICE} --root ${DRAVOSH_SERVICES_DIR}/tests)
  set(properties)
  if("cups" IN_LIST services)
    _dravosh_cups_fixture()
    list(APPEND prefix --cups ${DRAVOSH_SERVICES_DIR}/cups)
    list(APPEND properties FIXTURES_REQUIRED dravosh_cups RESOURCE_LOCK dravosh_cups)
  endif()
  if(labels)
    list(JOIN labels "\\;" labels)
    list(APPEND properties LABELS "${labels}")
  endif()
  set(${out_prefix} ${prefix} ${services} -- PARENT_SCOPE)
  set(${out_properties} "${properties}" PARENT_SCOPE)
endfunction()

function(dravosh_service_test)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME;TIMEOUT" "SERVICES;COMMAND;LABELS;PROPERTIES")
  if(NOT ARG_NAME OR NOT ARG_SERVICES OR NOT ARG_COMMAND)
    message(FATAL_ERROR "dravosh_service_test needs NAME, SERVICES and COMMAND")
  endif()
  _dravosh_service_setup("${ARG_SERVICES}" "${ARG_LABELS}" prefix properties)
  list(POP_FRONT ARG_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${prefix} ${program} ${ARG_COMMAND})
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES ${properties} ${ARG_PROPERTIES})
endfunction()

function(dravosh_service_discover_tests target)
  # gtest_discover_tests' own options, passed on as they are.
  set(flags NO_PRETTY_TYPES NO_PRETTY_VALUES)
  set(values TEST_PREFIX TEST_SUFFIX TEST_FILTER WORKING_DIRECTORY TEST_LIST DISCOVERY_TIMEOUT XML_OUTPUT_DIR
      DISCOVERY_MODE)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "${flags}" "TIMEOUT;${values}" "SERVICES;LABELS;PROPERTIES;EXTRA_ARGS")
  if(NOT ARG_SERVICES)
    message(FATAL_ERROR "dravosh_service_discover_tests needs SERVICES")
  endif()
  set(gtest_options)
  foreach(flag IN LISTS flags)
    if(ARG_${flag})
      list(APPEND gtest_options ${flag})
    endif()
  endforeach()
  foreach(value IN LISTS values)
    if(DEFINED ARG_${value})
      list(APPEND gtest_options ${value} "${ARG_${value}}")
    endif()
  endforeach()
  if(ARG_EXTRA_ARGS)
    list(APPEND gtest_options EXTRA_ARGS ${ARG_EXTRA_ARGS})
  endif()
  _dravosh_service_setup("${ARG_SERVICES}" "${ARG_LABELS}" prefix properties)
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  # gtest_discover_tests puts the emulator in front of both the listing and
  # every test; the wrapper runs the listing without services.
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${prefix}")
  gtest_discover_tests(${target} ${gtest_options} PROPERTIES ${properties} ${ARG_PROPERTIES})
endfunction()

# The services' sockets in short private folders, gone after: from a root
# folder deeper than a socket's path can be long.
function(dravosh_socket_folders_test)
  set(deep ${DRAVOSH_SERVICES_DIR}/sockets)
  foreach(i RANGE 12)
    string(APPEND deep "/a-folder-deep-down")
  endforeach()
  add_test(NAME services.socket_folders
    COMMAND ${PROJECT_SOURCE_DIR}/tests/services/socket-folders.sh ${DRAVOSH_WITH_SERVICE} ${deep})
  set_tests_properties(services.socket_folders PROPERTIES LABELS service TIMEOUT 120)
endfunction()

# Labels by feature, beside those by environment above (desktop, print, web,
# windows, ...): `ctest -L play` runs every test of playing, wherever it
# lives (core, ui, desktop, web, windows). A test may carry several.
#   play           the player's path, the game object, gestures, keys on the board
#   search         the search, its records, its thread, the solver's output
#   boards         board files, board text, the clipboard, drops, random boards
#                  and their numbers
#   print          printing, the sheet (with or without the print server)
#   languages      the translations, right-to-left layouts
#   web            the web page
#   accessibility  screen readers, AT-SPI, Orca
#   commands       the buttons, their keys, the menus, closing
#   startup        start-up, the command line, the package
#   look           the window's layout, drawing, colours, fonts and scaling
set(DRAVOSH_FEATURES play search boards print languages web accessibility commands startup look)

# dravosh_feature_labels(REGEX feature...)
#   Adds the features to every test of this directory whose name matches
#   REGEX, both those that add_test registers and those that
#   gtest_discover_tests finds. Wherever the call stands in the directory's
#   CMakeLists.txt, it takes effect at its end, after every test of it.
#     dravosh_feature_labels("^ui\\.([A-Za-z]+/)?Play" play)
#
# gtest_discover_tests finds its tests at build time, long after CMake has
# run: for them, a script of the directory's own (feature-labels.cmake in
# its build folder), which CTest reads after the discovered tests
# (TEST_INCLUDE_FILES), goes through the names of each program's tests, which
# gtest_discover_tests leaves in <target>_TESTS, and adds the features with
# set_tests_properties, which in CTest adds labels to those a test already
# has.
function(dravosh_feature_labels regex)
  if(NOT ARGN)
    message(FATAL_ERROR "dravosh_feature_labels(\"${regex}\") names no feature")
  endif()
  foreach(feature IN LISTS ARGN)
    if(NOT feature IN_LIST DRAVOSH_FEATURES)
      message(FATAL_ERROR "no such feature: ${feature} (the features: ${DRAVOSH_FEATURES})")
    endif()
  endforeach()
  if(regex MATCHES ";")
    message(FATAL_ERROR "dravosh_feature_labels: no ; in the pattern, please (${regex})")
  endif()
  get_property(deferred DIRECTORY PROPERTY DRAVOSH_FEATURE_DEFERRED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY DRAVOSH_FEATURE_DEFERRED ON)
    cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL _dravosh_apply_feature_labels)
  endif()
  list(JOIN ARGN "," features)
  set_property(DIRECTORY APPEND PROPERTY DRAVOSH_FEATURE_PATTERNS "${regex}")
  set_property(DIRECTORY APPEND PROPERTY DRAVOSH_FEATURE_SETS "${features}")
endfunction()

# At the end of a directory that names features: they go to its tests.
function(_dravosh_apply_feature_labels)
  get_property(patterns DIRECTORY PROPERTY DRAVOSH_FEATURE_PATTERNS)
  get_property(sets DIRECTORY PROPERTY DRAVOSH_FEATURE_SETS)
  get_property(tests DIRECTORY PROPERTY TESTS)
  # The lists of the discovered tests: one for each program of the directory.
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(lists)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      string(APPEND lists " ${target}_TESTS")
    endif()
  endforeach()
  set(script "# The features of the tests that gtest_discover_tests found here (from\n")
  string(APPEND script "# dravosh_feature_labels, see tests/support/Services.cmake).\n")
  foreach(regex features IN ZIP_LISTS patterns sets)
    string(REPLACE "," ";" features "${features}")
    foreach(test IN LISTS tests)
      if(test MATCHES "${regex}")
        get_property(labels TEST ${test} PROPERTY LABELS)
        list(APPEND labels ${features})
        list(REMOVE_DUPLICATES labels)
        set_property(TEST ${test} PROPERTY LABELS ${labels})
      endif()
    endforeach()
    if(lists)
      string(APPEND script
        "foreach(name IN LISTS${lists})\n"
        "  if(name MATCHES [==[${regex}]==])\n"
        "    set_tests_properties(\"\${name}\" PROPERTIES LABELS \"${features}\")\n"
        "  endif()\n"
        "endforeach()\n")
    endif()
  endforeach()
  if(lists)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/feature-labels.cmake)
    file(WRITE ${file} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
  endif()
endfunction()
