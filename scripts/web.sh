# Sourced after scripts/setup.sh by ./run --web, ./test and CI: installs what
# the browser edition needs (emscripten, node with npm, chromium, the node
# packages of web/package-lock.json), builds its site folder, lints the
# TypeScript and runs the page's tests.

ZQ614_WEB_BUILD="${ZQ614_WEB_BUILD:-$ZQ614_ROOT/build-web}"
# Debian's emcc runs its tools with the system's node and finds acorn there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

zq614_web_install() {
  local packages=(emscripten chromium)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  zq614_install "${packages[@]}"
  local web="$ZQ614_ROOT/web"
  if [ ! -f "$web/node_modules/.package-lock.json" ] ||
     ! cmp -s "$web/package-lock.json" "$web/node_modules/.zq614-lock"; then
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.zq614-lock)
  fi
}

# The module (emcmake, incrementally in $ZQ614_WEB_BUILD) and the site folder
# $ZQ614_WEB_BUILD/site; the C++ names the page uses (text ids, channel
# fields) are written from their headers first (web/src/generated, not kept in
# git). Arguments are options for CMake
# (-DZQ614_WERROR=ON); the module is configured the first time and whenever
# options are given.
zq614_web_build() {
  if [ ! -f "$ZQ614_WEB_BUILD/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    emcmake cmake -S "$ZQ614_ROOT/web" -B "$ZQ614_WEB_BUILD" "$@" >/dev/null
  fi
  cmake --build "$ZQ614_WEB_BUILD" -j"$(nproc)"
  (cd "$ZQ614_ROOT/web" && node write-cpp-names.mjs && npx tsc --noEmit -p . &&
    node build-page.mjs "$ZQ614_WEB_BUILD" "$ZQ614_WEB_BUILD/site")
}

# The page's TypeScript against typescript-eslint's recommended rules
# (web/eslint.config.mjs); a warning fails too.
zq614_web_lint() {
  (cd "$ZQ614_ROOT/web" && npx eslint --max-warnings 0 src)
}

# The page's tests under node and headless Chromium, against the site built
# above and the command-line tool of $ZQ614_BUILD.
zq614_web_test() {
  (cd "$ZQ614_ROOT" && ZQ614_BUILD="$ZQ614_BUILD" node --test --test-concurrency=1 tests/web/)
}
