# Shared by tools/test and tools/run: set-up, build, a Wine prefix of the project's own.
# Sourced, not run.

KELDMARK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KELDMARK_BUILD="$KELDMARK_ROOT/build"

keldmark_need_setup() {
  command -v i686-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null &&
    command -v Xvfb >/dev/null && command -v cmake >/dev/null && command -v xdpyinfo >/dev/null &&
    [ -f /usr/src/googletest/CMakeLists.txt ] && [ -x /usr/lib/wine/wine ] || return 0
  return 1
}

keldmark_build() {
  if keldmark_need_setup; then
    "$KELDMARK_ROOT/tools/setup"
  fi
  cmake --preset mingw -S "$KELDMARK_ROOT" >/dev/null
  cmake --build "$KELDMARK_BUILD" -j"$(nproc)"
}

# Wine's own settings for every process we start: a prefix under the build folder, no add-ons,
# no debug chatter.
keldmark_wine_env() {
  export WINEPREFIX="${KELDMARK_WINEPREFIX:-$KELDMARK_BUILD/wineprefix}"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEARCH=win32
}

# Creates the prefix once, before anything else runs in it, so that parallel tests never race
# to create it. A crash then fails its test instead of waiting on a dialog, and Wine hands no
# window to a window manager: there is none on the virtual display, and Wine would otherwise
# wait for one at every show and hide.
keldmark_wine_prefix() {
  keldmark_wine_env
  if [ ! -f "$WINEPREFIX/.keldmark-ready" ]; then
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    touch "$WINEPREFIX/.keldmark-ready"
  fi
  if [ ! -f "$WINEPREFIX/.keldmark-settings-2" ]; then
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1
    if [ "${KELDMARK_WINDOW_MANAGER:-none}" = none ]; then
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    fi
    wineserver -w
    touch "$WINEPREFIX/.keldmark-settings-2"
  fi
}
