# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the display runners: a machine without the display's programs (a packager's build
# host) skips the end-to-end tests with ctest's skip code 77, unless ONDULIS_E2E_REQUIRED=1
# (the test command's) makes it a failure.
needs_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 && continue
    if [ "${ONDULIS_E2E_REQUIRED:-0}" = 1 ]; then
      echo "FAIL: $tool is not installed (scripts/deps.sh test installs it)"
      exit 1
    fi
    echo "SKIP: $tool is not installed (scripts/deps.sh test installs it)"
    exit 77
  done
}
