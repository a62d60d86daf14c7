# Installs what the build and the tests need (Debian 12). Sourced by scripts/run and scripts/test.
ZORVAT_PACKAGES="cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-base-dev-tools \
libsqlite3-dev libzip-dev libxml2-dev libxlsxwriter-dev libcurl4-openssl-dev zlib1g-dev \
libgtest-dev libgmock-dev libbenchmark-dev libgl-dev libvulkan-dev \
qt6-translations-l10n xvfb xauth poppler-utils libxml2-utils unzip zip p7zip-full python3 fonts-dejavu-core \
libssl-dev cups printer-driver-cups-pdf python3-pyftpdlib lld"

# The Firebird client for the company export; the server and its tools for the export's tests.
ZORVAT_PACKAGES="$ZORVAT_PACKAGES firebird-dev firebird3.0-server firebird3.0-utils"
zorvat_install_deps() {
  local missing=()
  for p in $ZORVAT_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # Packages with a service (the Firebird server) must not start it: the tests run their own.
  local policy=""
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    policy=/usr/sbin/policy-rc.d
    printf '#!/bin/sh\nexit 101\n' > "$policy" && chmod 755 "$policy"
  fi
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
  local rc=$?
  [ -n "$policy" ] && rm -f "$policy"
  return $rc
}

# zorvat_stage <name> <command...>: runs the command and prints "stage <name> <seconds>".
zorvat_stage() {
  local name="$1" t0=$SECONDS
  shift
  "$@"
  echo "stage $name $((SECONDS - t0))"
}

zorvat_configure() {
  local dir="$1"
  shift
  cmake -S "$ZORVAT_SRC" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# zorvat_build <folder> [cmake options...]: RelWithDebInfo unless the options say otherwise.
# ZORVAT_STAGE names the stage lines of its configure and build ("configure-<name>").
zorvat_build() {
  local dir="$1" tag="${ZORVAT_STAGE:-normal}"
  shift
  # Three build trees of the suite fit; the other cache settings travel with the compile lines.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"
  zorvat_stage "configure-$tag" zorvat_configure "$dir" "$@"
  zorvat_stage "build-$tag" cmake --build "$dir" -j "$(nproc)"
}
