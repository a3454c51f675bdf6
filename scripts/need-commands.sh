# Sourced by the scripts that try the reader on real books: `need COMMAND:PACKAGE ...` stops
# with the Debian packages to install when any COMMAND is missing.
need() {
  local missing=() pair
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "$(basename "$0"): missing commands; install with: apt-get install ${missing[*]}" >&2
  exit 1
}
