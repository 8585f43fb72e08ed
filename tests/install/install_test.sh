#!/usr/bin/env bash
# The three ways of installing Tessary, without root:
#   1. `cmake --install` into a temporary DESTDIR, under /usr and /usr/local, against the
#      list of files in installed_files.txt; the installed halvorn finds the installed demo
#      collections through XDG_DATA_DIRS alone, and its manual page renders;
#   2. the Debian package CPack makes: its contents are the same list, and its fields name
#      the libraries, the Ruby it was built for and a description;
#   3. the gem: found by Bundler in the source folder (when Bundler is installed), built,
#      installed into a temporary GEM_HOME (which builds Halvorn.so), then required by name in
#      a fresh Ruby under X, where a pick is cancelled with Escape.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "--- $*"; }

vendorarchdir=$(ruby -e 'print RbConfig::CONFIG["vendorarchdir"]')
sitearchdir=$(ruby -e 'print RbConfig::CONFIG["sitearchdir"]')
ruby_prefix=$(ruby -e 'print RbConfig::CONFIG["prefix"]')
grep -v '^#' "$here/installed_files.txt" \
    | sed "s|@RUBY_VENDORARCHDIR@|${vendorarchdir#"$ruby_prefix"/}|" | sort > "$work/expected"

# The files under a folder, relative to it, sorted.
files_under() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }
same_list() {
    diff -u "$work/expected" "$1" >&2 || fail "$2 differs from installed_files.txt (- expected, + found)"
}

step "cmake --install --prefix /usr"
DESTDIR="$work/usr-root" cmake --install "$build" --prefix /usr >/dev/null
files_under "$work/usr-root/usr" > "$work/usr-files"
same_list "$work/usr-files" "the tree under /usr"

step "the installed halvorn finds the installed collections"
installed="$work/usr-root/usr"
collections=$(env -u TESSARY_COMMON_APPDATA XDG_DATA_DIRS="$installed/share" \
    "$installed/bin/halvorn" collections | cut -f4 | tr '\n' ' ')
[ "$collections" = "CLASSIC DUVALIN NORDLYS " ] || fail "installed collections: '$collections'"
for dirs in "$work/nothing-here:$installed/share" "$installed/share/:/usr/share"; do
    found=$(env -u TESSARY_COMMON_APPDATA XDG_DATA_DIRS="$dirs" \
        "$installed/bin/halvorn" collections | wc -l)
    [ "$found" = 3 ] || fail "XDG_DATA_DIRS=$dirs: $found collections"
done
# The collections are only read: an installed folder that nobody may write to works.
sums=$(md5sum "$installed/share/Veltra Marnik/Tessary/SQLite/Contents/Resources/"*.db)
env -u TESSARY_COMMON_APPDATA XDG_DATA_DIRS="$installed/share" \
    "$installed/bin/halvorn" nearest --rgb '#336699' -n 1 >/dev/null
[ "$sums" = "$(md5sum "$installed/share/Veltra Marnik/Tessary/SQLite/Contents/Resources/"*.db)" ] \
    || fail "the installed collections changed"
if command -v man >/dev/null; then
    page=$(man -l "$installed/share/man/man1/halvorn.1.gz" 2>&1 | cat)
    grep -q "halvorn" <<<"$page" || fail "the installed manual page does not render"
fi

step "cmake --install --prefix /usr/local puts Halvorn.so into Ruby's site folder"
DESTDIR="$work/local-root" cmake --install "$build" --prefix /usr/local >/dev/null
[ -f "$work/local-root$sitearchdir/Halvorn.so" ] || fail "no Halvorn.so in $sitearchdir"
[ -f "$work/local-root/usr/local/bin/halvorn" ] || fail "no /usr/local/bin/halvorn"

step "cpack -G DEB"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/tessary_*.deb)
dpkg-deb --contents "$deb" | grep -v '^d' | sed -E 's|^([^ ]+ +){5}\./usr/||; s| -> .*||' \
    | sort > "$work/deb-files"
same_list "$work/deb-files" "the package's contents"
depends=$(dpkg-deb --field "$deb" Depends)
ruby_abi=$(ruby -e 'print RbConfig::CONFIG.values_at("MAJOR", "MINOR").join(".")')
for package in "ruby$ruby_abi" "libruby$ruby_abi" libqt6widgets6 libqt6sql6 libxml2 \
    libsqlite3-0 qt6-qpa-plugins libqt6sql6-sqlite qt6-translations-l10n; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
description=$(dpkg-deb --field "$deb" Description)
grep -q "paint-colour picker" <<<"$description" || fail "no description: $description"
[ "$(dpkg-deb --field "$deb" Package)" = tessary ] || fail "the package is not called tessary"

step "the gem's extconf.rb names what is missing"
mkdir "$work/extconf"
if (cd "$work/extconf" && PKG_CONFIG_LIBDIR="$work/nothing-here" \
    ruby "$source_dir/packaging/gem/extconf.rb" > "$work/extconf.log" 2>&1); then
    fail "extconf.rb went on without Qt 6 and libxml2"
fi
for needed in "Qt 6" qt6-base-dev libxml2-dev; do
    grep -q "$needed" "$work/extconf.log" || fail "extconf.rb does not name $needed"
done
[ ! -e "$work/extconf/Makefile" ] || fail "extconf.rb wrote a Makefile anyway"

step "Bundler finds the gem in the source folder"
if command -v bundle >/dev/null; then
    mkdir "$work/bundle"
    printf 'source "https://rubygems.org"\ngem "tessary", path: "%s"\n' "$source_dir" \
        > "$work/bundle/Gemfile"
    version=$(sed -n 's/^project(Tessary VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
    bundled=$(cd "$work/bundle" && BUNDLE_APP_CONFIG="$work/bundle" bundle install --local \
        >/dev/null && BUNDLE_APP_CONFIG="$work/bundle" bundle exec ruby \
        -e 'print Gem.loaded_specs.fetch("tessary").version') || fail "Bundler did not take the gem"
    [ "$bundled" = "$version" ] || fail "Bundler took tessary $bundled, not $version"
else
    echo "Bundler (Debian: ruby-bundler) is not installed: not run"
fi

step "gem build and gem install --local"
gem build -C "$source_dir" tessary.gemspec -o "$work/tessary.gem" >/dev/null 2>&1 \
    || fail "gem build failed"
gem_home="$work/gems"
gem install --local --no-document --install-dir "$gem_home" "$work/tessary.gem" \
    > "$work/gem-install.log" 2>&1 || { cat "$work/gem-install.log" >&2; fail "gem install failed"; }
extension=$(find "$gem_home/extensions" -name Halvorn.so | head -1)
[ -n "$extension" ] || fail "the gem installed no Halvorn.so"
[ -f "$(dirname "$extension")/help/en/index.html" ] || fail "the gem's help pages are missing"
leftover=$(find "$gem_home/gems" -name '*.o' | head -1)
[ -z "$leftover" ] || fail "the gem kept its build folder: $leftover"

step "require \"Halvorn\" from the gem, and a cancelled pick"
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
    echo "the gem's pick needs an X display and xdotool: not run"
    exit 0
fi
GEM_HOME="$gem_home" GEM_PATH="$gem_home" ruby "$here/installed_pick.rb" \
    "$build/tools/halvorn/halvorn" "$gem_home" || fail "the gem's Halvorn did not pick"
echo "installed tree, Debian package and gem: all as expected"
