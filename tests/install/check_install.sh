#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a desktop and a distribution see it, from an already built tree:
#
#   check_install.sh BUILD_DIR VERSION
#
# 1. `cmake --install` into a scratch DESTDIR, then the installed files checked by the tools
#    that read them: desktop-file-validate, appstreamcli validate --no-net, man --warnings
#    (any warning fails), and the bash completion sourced and asked what follows
#    `orvelcal --lang`, `orvelcal ics 2024 --kind` and more; every command and option that the
#    installed orvelcal's help lists must be in the manual page and the completion.
# 2. Both programs' --version and --help, with no display at all.
# 3. The Debian package built by CPack from the same tree, its file list and dependencies
#    checked, and lintian run on it (an error fails; warnings are printed).
# Exits 77 (skipped) when one of the tools is missing: tools/install-deps.sh installs them.
set -uo pipefail
build=$(cd "${1:?usage: check_install.sh BUILD_DIR VERSION}" && pwd)
version=${2:?usage: check_install.sh BUILD_DIR VERSION}

missing=()
for tool in desktop-file-validate appstreamcli man lintian cpack dpkg-deb dpkg-shlibdeps fakeroot; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -f /usr/share/bash-completion/bash_completion ]] || missing+=(bash-completion)
if ((${#missing[@]})); then
  echo "SKIP: missing ${missing[*]} (run tools/install-deps.sh)"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# 1. The installed tree.
root=$scratch/root
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  fail "cmake --install"
fi
id=org.orvel.Calendar
# The library directory this tree was configured with: lib/ARCH under the /usr prefix that
# tools/build-deb.sh gives, plain lib under /usr/local. orvelcal finds its PDF module there.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
libdir=${libdir#/usr/}
expected=(
  usr/bin/orvel-calendar
  usr/bin/orvelcal
  usr/share/applications/$id.desktop
  usr/share/dbus-1/services/$id.service
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/orvelcal.1.gz
  usr/share/man/man1/orvel-calendar.1.gz
  usr/share/bash-completion/completions/orvelcal
  usr/share/doc/orvel-calendar/copyright
  usr/share/doc/orvel-calendar/changelog.gz
  "usr/$libdir/orvel-calendar/orvelcal-pdf.so"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [[ -f $root/$file ]] || fail "not installed: /$file"
done

if out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) && [[ -z $out ]]; then
  pass "desktop-file-validate"
else
  fail "desktop-file-validate: $out"
fi
# The entry's icon name must be one the installed icons provide, and Exec an installed program.
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry: Icon is not $id"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$id.desktop")
[[ -x $root/usr/bin/$exec_program ]] || fail "desktop entry: Exec=$exec_program is not installed"
# D-Bus activation: the entry says so, and the bus finds the service file of the same name whose
# Exec is the installed program, by its absolute path.
grep -qx "DBusActivatable=true" "$root/usr/share/applications/$id.desktop" ||
  fail "desktop entry: not DBusActivatable"
service=$root/usr/share/dbus-1/services/$id.service
grep -qx "Name=$id" "$service" || fail "D-Bus service file: Name is not $id"
service_exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$service")
[[ $service_exec == /usr/bin/orvel-calendar && -x $root$service_exec ]] ||
  fail "D-Bus service file: Exec=$service_exec is not the installed program"

# Warnings are printed for the record; only an error or a failure fails.
if appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" \
  >"$scratch/appstream.log" 2>&1; then
  pass "appstreamcli validate --no-net"
else
  cat "$scratch/appstream.log"
  fail "appstreamcli validate"
fi
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo: no release $version"

for page in orvelcal orvel-calendar; do
  warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  if [[ -n $warnings ]]; then
    fail "man $page: $warnings"
  else
    pass "man --warnings $page"
  fi
  MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null |
    grep -q "$version" || fail "man $page does not show the version $version"
done
# The commands as the installed orvelcal's help lists them, each with the options of its usage
# lines: both are made from orvelcal's command table (tests/cli/tst_command_table.cpp holds the
# usage lines to it), so a command or an option added there is checked here too.
orvelcal_help() { env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/orvelcal" "$@" --help; }
mapfile -t commands < <(orvelcal_help | sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\) .*/\1/p')
((${#commands[@]} >= 10)) || fail "orvelcal --help lists ${#commands[@]} commands: ${commands[*]}"
options_of() { orvelcal_help "$1" | sed '/^$/q' | grep -oE -- '--[a-z][a-z-]*|-o\b' | sort -u; }
# Every command has its entry in the manual page, and every option of it is named there.
page=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$root/usr/share/man/man1/orvelcal.1.gz" 2>/dev/null)
for command in "${commands[@]}"; do
  grep -Eq "^ +\[?$command\]?( |$)" <<<"$page" || fail "man orvelcal: no entry for $command"
  for option in $(options_of "$command"); do
    grep -Eq -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$page" ||
      fail "man orvelcal: no $option (of $command)"
  done
done

# The completion, asked as bash asks it when Tab is pressed after the words given.
complete_words() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _orvelcal orvelcal "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    echo "${COMPREPLY[*]}"' \
    bash "$root/usr/share/bash-completion/completions/orvelcal" "$@" 2>&1
}
check_completion() {
  local expected=$1
  shift
  local got
  got=$(complete_words "$@")
  if [[ $got == "$expected" ]]; then
    pass "completion of '$*' -> $got"
  else
    fail "completion of '$*': expected '$expected', got '$got'"
  fi
}
check_completion "en_US fa_IR ar" orvelcal --lang ""
check_completion "fa_IR" orvelcal date 2024-07-16 --lang=f
check_completion "fa_IR" orvelcal date 2024-07-16 --lang f
check_completion "${commands[*]} help" orvelcal ""
# Each command's options, in any order.
for command in "${commands[@]}"; do
  expected_options=$( (options_of "$command"; echo --help) | sort -u | tr '\n' ' ')
  got=$(complete_words orvelcal "$command" - | tr ' ' '\n' | sort -u | tr '\n' ' ')
  [[ $got == "$expected_options" ]] ||
    fail "completion of 'orvelcal $command -': expected '$expected_options', got '$got'"
done
check_completion "month mulwasha" orvelcal m
check_completion "orvel greg shamsi hijri" orvelcal month --calendar ""
check_completion "add list edit remove export import" orvelcal dates ""
check_completion "birth death wedding other" orvelcal dates add X 2024-01-01 --kind ""
check_completion "orvel greg shamsi" orvelcal dates add X 2024-01-01 --keep ""
check_completion "feasts firsts minor major" orvelcal occasions 2024 --kind ""
check_completion "feasts firsts minor major all" orvelcal ics 2024 --solar --kind ""
check_completion "Hawa\\ Simet" orvelcal mulwasha --mother "Hawa S"
check_completion "--lang --json --help --version" orvelcal -
check_completion "a4 letter" orvelcal pdf 2024 --paper ""
check_completion "1 10 11 12" orvelcal pdf 2024 --month 1
check_completion "Qaina" orvelcal mulwasha --month Q

# 2. Both programs say their version and help like any program, with no display at all.
bin=$root/usr/bin
run_bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
[[ $(run_bare "$bin/orvelcal" --version) == "orvelcal $version" ]] || fail "orvelcal --version"
[[ $(run_bare "$bin/orvel-calendar" --version 2>/dev/null) == "Orvel Calendar $version" ]] ||
  fail "orvel-calendar --version: $(run_bare "$bin/orvel-calendar" --version 2>&1)"
help=$(run_bare "$bin/orvel-calendar" --help 2>/dev/null)
[[ $? -eq 0 && $help == *--version* && $help == *-platform* ]] || fail "orvel-calendar --help: $help"
# Qt's own options stay Qt's: -platform is taken before the parser sees the arguments.
[[ $(run_bare "$bin/orvel-calendar" -platform offscreen --version 2>/dev/null) == "Orvel Calendar $version" ]] ||
  fail "orvel-calendar -platform offscreen --version"
message=$(run_bare "$bin/orvel-calendar" -platform offscreen --no-such-option 2>&1)
status=$?
[[ $status -eq 1 && $message == *no-such-option* ]] ||
  fail "orvel-calendar -platform offscreen --no-such-option: status $status, '$message'"
((failures == 0)) && pass "--version and --help of both programs"
# The installed orvelcal finds its PDF module in the library directory, with no display.
if run_bare "$bin/orvelcal" pdf 2024 --month 5 -o "$scratch/daula.pdf" &&
  [[ $(head -c 5 "$scratch/daula.pdf") == "%PDF-" ]]; then
  pass "installed orvelcal pdf"
else
  fail "installed orvelcal pdf"
fi

# 3. The Debian package, from the same tree.
if ! (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg") \
  >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  fail "cpack"
fi
deb=$(ls "$scratch"/pkg/orvel-calendar_"$version"_*.deb 2>/dev/null | head -n 1)
if [[ -z $deb ]]; then
  fail "no package orvel-calendar_${version}_*.deb"
else
  pass "package $(basename "$deb")"
  listing=$(dpkg-deb --contents "$deb")
  for file in "${expected[@]}"; do
    grep -q " \./$file\$" <<<"$listing" || fail "package lacks /$file"
  done
  # Nothing outside /usr, and nothing of the build tree or the tests.
  if grep -v -E ' \./(usr/.*)?$' <<<"$listing" | grep -q .; then
    fail "package has files outside /usr: $(grep -v -E ' \./(usr/.*)?$' <<<"$listing")"
  fi
  grep -qE 'tst_|bench_|help_pictures' <<<"$listing" && fail "package has test programs"
  depends=$(dpkg-deb --field "$deb" Depends)
  for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-noto-core fonts-dejavu-core \
    qt6-translations-l10n; do
    grep -q "$dependency" <<<"$depends" || fail "Depends lacks $dependency: $depends"
  done
  [[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "package version"
  recommends=$(dpkg-deb --field "$deb" Recommends)
  [[ $recommends == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $recommends"
  # The programs are stripped of the compiler's .comment section too, as dh_strip does.
  dpkg-deb -x "$deb" "$scratch/unpacked"
  # The bus starts the packaged program, whatever prefix the tree was configured with.
  packaged_exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' \
    "$scratch/unpacked/usr/share/dbus-1/services/$id.service" 2>/dev/null)
  [[ $packaged_exec == /usr/bin/orvel-calendar ]] ||
    fail "package's D-Bus service file: Exec=$packaged_exec is not /usr/bin/orvel-calendar"
  for file in usr/bin/orvel-calendar usr/bin/orvelcal "usr/$libdir/orvel-calendar/orvelcal-pdf.so"; do
    if ! sections=$(readelf -S -W "$scratch/unpacked/$file" 2>&1); then
      fail "readelf /$file: $sections"
    elif grep -q ' \.comment ' <<<"$sections"; then
      fail "/$file keeps its .comment section"
    fi
  done
  # Lintian: errors fail; the rest is shown so that a new warning is seen.
  lintian --tag-display-limit 0 --display-info "$deb" >"$scratch/lintian.log" 2>&1
  sed 's/^/  lintian: /' "$scratch/lintian.log"
  if grep -q '^E:' "$scratch/lintian.log"; then
    fail "lintian reports errors"
  else
    pass "lintian: no errors"
  fi
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "every install check passed"
