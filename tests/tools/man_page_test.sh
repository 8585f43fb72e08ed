#!/usr/bin/env bash
# man_page_test.sh HALVORN PAGE
# Checks the manual page PAGE of the program HALVORN as man(1) shows it: it renders without a
# warning and within 80 columns, and every command, option and palette output format that
# "HALVORN --help" lists has an entry of its own (a subsection heading or a tagged paragraph),
# so that a new option without a manual entry fails here. An option the page describes that
# the program no longer knows fails too. Prints one summary line when all is well.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 HALVORN PAGE" >&2
    exit 2
fi
halvorn=$1
page=$2
if ! command -v man >/dev/null; then
    echo "man is missing (package man-db): the manual page is not checked"
    exit 0
fi
[ -f "$page" ] || { echo "no manual page $page" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

# Rendered as a user sees it on an 80-column terminal, without the formatting a pager shows.
env -u MAN_KEEP_FORMATTING -u MANOPT -u MANROFFOPT -u GROFF_SGR \
    MANWIDTH=80 MANPAGER=cat PAGER=cat LC_ALL=C.UTF-8 \
    man --warnings -E UTF-8 -l "$page" >"$work/rendered" 2>"$work/warnings"
status=$?
[ $status -eq 0 ] || fail "man exited with status $status"
if [ -s "$work/warnings" ]; then
    while IFS= read -r line; do
        fail "warning: $line"
    done <"$work/warnings"
fi
while IFS= read -r line; do
    fail "wider than 80 columns: line $line"
done < <(LC_ALL=C.UTF-8 grep -nE '^.{81,}' "$work/rendered")
# The hyphen and the minus sign of UTF-8 output read as the "-" a user types.
LC_ALL=C sed -e $'s/\xe2\x80\x90/-/g' -e $'s/\xe2\x88\x92/-/g' "$work/rendered" >"$work/text"

# The first line of every heading, tagged paragraph and paragraph, without its indentation, in
# the sections whose names match the awk pattern $1 but not $2.
entries() {
    awk -v keep="$1" -v drop="$2" '
        /^[A-Z][A-Z ]*$/ { section = $0; previous = ""; next }
        section ~ keep && section !~ drop && previous == "" && $0 != "" {
            line = $0
            sub(/^ +/, "", line)
            print line
        }
        { previous = $0 }' "$work/text"
}
entries '^COMMANDS$' '^$' >"$work/command-entries"
entries '.' '^SYNOPSIS$' >"$work/entries"

# Whether the entries in file $1 have one that starts with $2 (a command may be written with
# the program's name before it), followed by a space, "=", "," or the end of the line.
has_entry() {
    local token
    token=$(printf '%s' "$2" | sed 's/[.]/\\./g')
    grep -qE -e "^(halvorn )?${token}([ =,]|$)" "$1"
}

# Commands, options and output formats as "halvorn --help" lists them, one usage line a
# command: "  halvorn palette (show FILE | convert IN OUT.palette|OUT.txt ...) [--data-dir DIR]".
if ! "$halvorn" --help >"$work/help" 2>&1 || ! grep -q '^ *halvorn ' "$work/help"; then
    echo "$halvorn --help lists no command:" >&2
    cat "$work/help" >&2
    exit 1
fi
commands=()
options=(--help)
formats=()
while read -r program command rest; do
    [ "$program" = halvorn ] || continue
    # "halvorn --version": an option of the program itself.
    if [[ $command == -* ]]; then
        options+=("${command%%=*}")
        continue
    fi
    commands+=("$command")
    subcommands=()
    for token in $(printf '%s\n' "$rest" | tr '()[]|' '     '); do
        case $token in
        -*) options+=("${token%%=*}") ;;
        OUT.*) formats+=(".${token#OUT.}") ;;
        *) [[ $token =~ ^[a-z][a-z-]*$ ]] && subcommands+=("$token") ;;
        esac
    done
    if [ ${#subcommands[@]} -eq 0 ]; then
        has_entry "$work/command-entries" "$command" \
            || fail "missing from the manual page: an entry for the command $command"
    fi
    for subcommand in "${subcommands[@]}"; do
        has_entry "$work/command-entries" "$command $subcommand" \
            || fail "missing from the manual page: an entry for the command $command $subcommand"
    done
done <"$work/help"

mapfile -t options < <(printf '%s\n' "${options[@]}" | sort -u)
for option in "${options[@]}"; do
    has_entry "$work/entries" "$option" \
        || fail "missing from the manual page: an entry for the option $option"
done
mapfile -t formats < <(printf '%s\n' "${formats[@]}" | sort -u)
for format in "${formats[@]}"; do
    [ -n "$format" ] || continue
    has_entry "$work/entries" "$format" \
        || fail "missing from the manual page: an entry for the palette format $format"
done

# Options the page describes must still exist.
while read -r described; do
    printf '%s\n' "${options[@]}" | grep -qxF -e "$described" \
        || fail "the manual page describes $described, which halvorn --help does not list"
done < <(grep -oE '^-{1,2}[a-z][a-z0-9-]*' "$work/entries" | sort -u)

if [ $failures -gt 0 ]; then
    echo "$failures problems with the manual page $page" >&2
    exit 1
fi
echo "manual page: ${#commands[@]} commands, ${#options[@]} options and" \
    "$(printf '%s\n' "${formats[@]}" | grep -c .) formats described; no warnings, 80 columns"
