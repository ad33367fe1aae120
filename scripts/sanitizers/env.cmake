# SPDX-License-Identifier: GPL-3.0-or-later
# Read by ctest before the tests of a -DONDULIS_SANITIZE=ON build run (TEST_INCLUDE_FILES), so
# `ctest` in that folder checks the same way whoever starts it. Options already in the
# environment win.
if(NOT DEFINED ENV{ASAN_OPTIONS})
  # Leaks are checked at exit; a stack frame used after its return and a static used before its
  # initialisation are faults too.
  set(ENV{ASAN_OPTIONS}
    "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0")
endif()
if(NOT DEFINED ENV{LSAN_OPTIONS})
  set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
endif()
if(NOT DEFINED ENV{UBSAN_OPTIONS})
  set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
endif()
