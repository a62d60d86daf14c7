#!/usr/bin/env bash
# The layer rules a compiler cannot see: logic sources include no widget header and show no box,
# the framework knows no program, no capability reaches into the ledger's main form, and no other
# program into the ledger's books or shell.
# Usage: check_layers.sh <source dir> <build dir> <QtWidgets include dir>
set -u
src="$1"; build="$2"; widgets="$3"
fail=0
say() { echo "$*"; fail=1; }

# Every class header of QtWidgets, e.g. QDialog, QLabel, QApplication.
widget_headers="$(cd "$widgets" && ls | grep -E '^Q[A-Za-z]+$' | tr '\n' '|')"
widget_headers="${widget_headers%|}"
include_re="#include *[<\"]((QtWidgets/)?($widget_headers)|QtWidgets|qwidget\.h)[>\"]|#include *\"(framework/(ui|forms|preview)|platform/ui)/"
box_re="(^|[^.>_[:alnum:]])(hlaska|dotaz|cekej|necekej|showBox|execDialog)\(|ui::(information|warning|error)\("

while read -r lib file; do
  for f in "$file" "${file%.cpp}.h"; do
    [ -f "$f" ] || continue
    grep -nE "$include_re" "$f" | sed "s#^#$lib: ${f#$src/}:#" | while read -r l; do echo "widget include in logic: $l"; done
    grep -nE "$include_re" "$f" >/dev/null && fail=1
    if grep -nE "$box_re" "$f" >/dev/null; then
      say "box shown from logic: $lib: ${f#$src/}: $(grep -nE "$box_re" "$f" | head -1)"
    fi
  done
done < "$build/logic_sources.txt"

cd "$src"
programs="ledger|payroll|assets|invoicing|inventory|livestock|service|launcher|common"
if grep -rnE "#include \"($programs)/" framework platform --include='*.h' --include='*.cpp'; then
  say "the framework or platform includes a program's code (above)"
fi
# Only the ledger's main, its own folder and whole-program tests (tests/, e2e/) may include the
# ledger main form.
if grep -rnE '#include "ledger/app/' --include='*.h' --include='*.cpp' . \
     | grep -vE '^\./(build[^/]*|ledger/app|e2e)/|^\./ledger/main\.cpp:|^\./[a-z]+/[a-z_]+/tests/'; then
  say "a capability includes ledger/app (above)"
fi
# The ledger's books and shell are its own: other programs take the print bands and the VAT rates
# from the framework.
if grep -rnE '#include "ledger/(books|shell)/' --include='*.h' --include='*.cpp' . \
     | grep -vE '^\./(build[^/]*|ledger|bench|e2e)/'; then
  say "another program includes ledger/books or ledger/shell (above)"
fi
[ "$fail" = 0 ] && echo "layers: ok"
exit "$fail"
