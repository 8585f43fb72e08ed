#!/usr/bin/env bash
# Builds the benchmarks in Release, runs both and writes their tables into the README
# between the bench markers, so that the README shows what was measured on this machine.
# Not part of the test run. Exit status 1 when some row does not hold its budget.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir="${BENCH_BUILD_DIR:-build-release}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTESSARY_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target tessary_bench tessary_picker_bench

status=0
engine_table="$(mktemp)"
picker_table="$(mktemp)"
trap 'rm -f "$engine_table" "$picker_table"' EXIT
"$build_dir/bench/tessary_bench" --markdown >"$engine_table" || status=1
QT_QPA_PLATFORM=offscreen "$build_dir/bench/tessary_picker_bench" --markdown >"$picker_table" \
    || status=1
cat "$engine_table" "$picker_table"

# Replaces the lines between "<!-- bench:NAME -->" and "<!-- /bench:NAME -->" with a file.
splice() {
    local name="$1" table="$2" readme="$3"
    awk -v name="$name" -v table="$table" '
        $0 == "<!-- bench:" name " -->" { print; while ((getline line < table) > 0) print line; skip = 1; next }
        $0 == "<!-- /bench:" name " -->" { skip = 0 }
        !skip { print }' "$readme" >"$readme.new"
    mv "$readme.new" "$readme"
}
splice engine "$engine_table" README.md
splice picker "$picker_table" README.md
stamp="Measured $(date -u +%Y-%m-%d) on $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))."
sed -i "s|^Measured .* on [0-9]* cores (.*)\.$|$stamp|" README.md
exit "$status"
