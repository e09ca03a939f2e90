# Shared by tools/test, tools/desktop and tools/run: set-up, build, and the Wine prefixes and
# virtual displays the program runs on. Sourced, not run.

KELDMARK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KELDMARK_BUILD="$KELDMARK_ROOT/build"
# The prefix that every test desktop is copied from, and the folder the desktops live in.
KELDMARK_TEMPLATE="$KELDMARK_BUILD/wineprefix-template"
KELDMARK_DESKTOPS="$KELDMARK_BUILD/desktops"

keldmark_need_setup() {
  command -v i686-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null &&
    command -v Xvfb >/dev/null && command -v cmake >/dev/null && command -v xdpyinfo >/dev/null &&
    command -v flock >/dev/null && command -v clang-format >/dev/null &&
    [ -f /usr/src/googletest/CMakeLists.txt ] &&
    [ -x /usr/lib/wine/wine ] || return 0
  return 1
}

# Builds the named targets, or everything (the program and every test suite) when none is named.
keldmark_build() {
  if keldmark_need_setup; then
    "$KELDMARK_ROOT/tools/setup"
  fi
  cmake --preset mingw -S "$KELDMARK_ROOT" >/dev/null
  local targets=()
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  cmake --build "$KELDMARK_BUILD" -j"$(nproc)" "${targets[@]}"
}

# Wine's own settings for every process we start: the given prefix, no add-ons, no debug chatter.
keldmark_wine_env() {
  export WINEPREFIX="$1"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEARCH=win32
}

# Starts a virtual X server on the first free display and waits until it answers. Xvfb picks
# the number itself (-displayfd), so desktops started at the same moment never collide. Sets
# DISPLAY, and writes the server's pid to the file named by $1.
keldmark_start_xvfb() {
  local pidfile=$1 numfile
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  echo $! >"$pidfile"
  local pid
  pid=$(cat "$pidfile")
  for _ in $(seq 1 200); do
    [ -s "$numfile" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$numfile" ]; then
    rm -f "$numfile"
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$numfile")"
  rm -f "$numfile"
  for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "Xvfb does not answer on $DISPLAY" >&2
  return 1
}

# Creates a prefix once, before anything runs in it. A crash then fails its test instead of
# waiting on a dialog, and Wine hands no window to a window manager: there is none on the
# virtual display, and Wine would otherwise wait for one at every show and hide.
keldmark_make_prefix() {
  local prefix=$1 manager=${2:-none}
  keldmark_wine_env "$prefix"
  if [ ! -f "$prefix/.keldmark-ready" ]; then
    rm -rf "$prefix"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    touch "$prefix/.keldmark-ready"
  fi
  if [ ! -f "$prefix/.keldmark-settings-2" ]; then
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1
    if [ "$manager" = none ]; then
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    fi
    wineserver -w
    touch "$prefix/.keldmark-settings-2"
  fi
}

# The template prefix of the test desktops, made once on a display of its own. Safe to call from
# many desktops at once: the first makes it, the others wait for it.
keldmark_template_prefix() {
  mkdir -p "$KELDMARK_BUILD"
  (
    flock 9
    if [ ! -f "$KELDMARK_TEMPLATE/.keldmark-settings-2" ]; then
      local dir
      dir=$(mktemp -d)
      keldmark_start_xvfb "$dir/xvfb.pid" || exit 1
      keldmark_make_prefix "$KELDMARK_TEMPLATE"
      wineserver -k >/dev/null 2>&1 || true
      wineserver -w 2>/dev/null || true
      kill "$(cat "$dir/xvfb.pid")" >/dev/null 2>&1 || true
      rm -rf "$dir"
    fi
  ) 9>"$KELDMARK_BUILD/.template.lock"
}

# A copy of the template for one desktop. The program images (over 95% of the prefix) are hard
# links, since nothing writes them; every other file is a copy of its own, so that what a test
# writes (registry, settings, scratch files) never reaches the template or another desktop.
keldmark_clone_prefix() {
  local to=$1
  cp -al "$KELDMARK_TEMPLATE" "$to"
  rm -f "$to/wineserver"
  (cd "$KELDMARK_TEMPLATE" &&
    find . -type f ! -iregex '.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|ax\|tlb\|nls\|ttf\|fon\)' \
      ! -name wineserver -print0 |
    xargs -0 -r cp -p --remove-destination --parents -t "$to" --)
}

# Stops what a desktop left running and removes it: its wine server with every Wine process in
# its prefix, its X server, its files.
keldmark_remove_desktop() {
  local desk=$1
  if [ -d "$desk/prefix" ]; then
    WINEPREFIX="$desk/prefix" wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -f "$desk/xvfb.pid" ]; then
    local pid
    pid=$(cat "$desk/xvfb.pid")
    [ -n "$pid" ] && kill "$pid" >/dev/null 2>&1 || true
  fi
  rm -rf "$desk"
}

# The prefix of tools/run and tools/bench: $KELDMARK_WINEPREFIX, made when missing.
keldmark_wine_prefix() {
  keldmark_make_prefix "${KELDMARK_WINEPREFIX:-$KELDMARK_BUILD/wineprefix}" \
    "${KELDMARK_WINDOW_MANAGER:-none}"
}
