/*
 * Checks the expect lines of a scenario script against the program's widgets and windows, its
 * messages, files, ini settings, database tables and the figures tests register. cmdExpect picks
 * the check by the second word of the line and either does it in place or hands the whole line to
 * a more specific method, which reads the same arguments by position. A check that holds returns
 * silently, while one that does not calls fail with what was really seen, so the report can be
 * read without running the script again. The message check also moves m_boxesChecked, so the order
 * of message checks in a script matters.
 */
#include "framework/scenario/runner.h"

#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "framework/scenario/widget_text.h"
#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"
#include "framework/ui/messages.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/ui/datagrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace scenario {

using detail::describe;
using detail::quoted;
using detail::textOf;

// args[0] is the word "expect" itself, so the kind is args[1] and the operands start at args[2].
// The numbers given to needArgs count all these words: expect text edCastka "12,50" is four.
void Runner::cmdExpect(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    // Lowered for the comparisons only; the report of an unknown kind at the end quotes the word
    // as the script wrote it.
    const QString what = l.args[1].toLower();
    if (what == QLatin1String("message"))
        return expectMessage(l);
    if (what == QLatin1String("file"))
        return expectFile(l);
    if (what == QLatin1String("exists") || what == QLatin1String("missing")) {
        if (!needArgs(l, 3))
            return;
        const QString path = expandPath(l.args[2]);
        const bool exists = io::existsNoCase(path);
        // One comparison serves both words. With "missing" the right side is false, so a path that
        // is there fails with "... exists"; with "exists" an absent path fails with "no ...".
        if (exists != (what == QLatin1String("exists")))
            fail(exists ? QStringLiteral("%1 exists").arg(path) : QStringLiteral("no %1").arg(path));
        return;
    }
    if (what == QLatin1String("setting") || what == QLatin1String("unset"))
        return expectSetting(l);
    if (what == QLatin1String("records") || what == QLatin1String("field"))
        return expectTable(l);
    if (what == QLatin1String("value") || what == QLatin1String("equal"))
        return expectFigure(l);
    if (what == QLatin1String("contains")) {
        if (!needArgs(l, 4))
            return;
        QObject *o = find(l.args[2]);
        if (!o)
            return fail(QStringLiteral("no widget %1 in %2").arg(l.args[2], describe(activeForm())));
        const auto t = textOf(o);
        // No text at all is a different case from an empty text: an empty label gets past this
        // line and is reported as saw "".
        if (!t)
            return fail(QStringLiteral("%1 shows no text").arg(describe(o)));
        if (!t->contains(l.args[3]))
            fail(QStringLiteral("saw %1 in %2").arg(quoted(*t), describe(o)));
        return;
    }
    if (what == QLatin1String("caption")) {
        if (!needArgs(l, 3))
            return;
        // With three words the caption is that of the active form; with four, args[2] names a
        // widget. The expected caption is the last word either way, and w->window() lets a widget
        // inside the window stand for it.
        QWidget *w = l.args.size() > 3 ? widget(l.args[2]) : activeForm();
        if (!w)
            return fail(l.args.size() > 3 ? QString() : QStringLiteral("no window"));
        if (w->window()->windowTitle() != l.args.last())
            fail(QStringLiteral("saw caption %1 of %2").arg(quoted(w->window()->windowTitle()), describe(w->window())));
        return;
    }
    if (what == QLatin1String("text")) {
        if (!needArgs(l, 4))
            return;
        QObject *o = find(l.args[2]);
        if (!o)
            return fail(QStringLiteral("no widget %1 in %2").arg(l.args[2], describe(activeForm())));
        const auto t = textOf(o);
        if (!t)
            return fail(QStringLiteral("%1 shows no text").arg(describe(o)));
        // The whole text has to match, case included, and raw: a tab titled "&Druhá" is compared
        // with its ampersand. Use "contains" for a part of the text.
        if (*t != l.args[3])
            fail(QStringLiteral("saw %1 in %2").arg(quoted(*t), describe(o)));
        return;
    }
    if (what == QLatin1String("focus")) {
        if (!needArgs(l, 3))
            return;
        QObject *o = find(l.args[2]);
        // The test of o is needed on its own: with an unknown name and no focused widget both
        // sides would be null, and the comparison alone would let the check pass.
        if (!o || o != QApplication::focusWidget())
            fail(QStringLiteral("the focus is on %1").arg(describe(QApplication::focusWidget())));
        return;
    }
    if (what == QLatin1String("enabled") || what == QLatin1String("disabled")) {
        if (!needArgs(l, 3))
            return;
        QObject *o = find(l.args[2]);
        bool enabled = false;
        // An action is not a widget, so both casts are tried. A name that was not found gives
        // null, fails both casts and ends in the else branch. For a widget, isEnabled is also
        // false when a parent is disabled.
        if (auto *a = qobject_cast<QAction *>(o))
            enabled = a->isEnabled();
        else if (auto *w = qobject_cast<QWidget *>(o))
            enabled = w->isEnabled();
        else
            return fail(QStringLiteral("no widget or action %1").arg(l.args[2]));
        if (enabled != (what == QLatin1String("enabled")))
            fail(QStringLiteral("%1 is %2").arg(describe(o), enabled ? "enabled" : "disabled"));
        return;
    }
    if (what == QLatin1String("rows") || what == QLatin1String("cell")) {
        // "rows" takes a grid and a count, "cell" a grid, row, column and text, hence 4 and 6
        // words.
        if (!needArgs(l, what == QLatin1String("rows") ? 4 : 6))
            return;
        QWidget *w = widget(l.args[2]);
        auto *view = qobject_cast<QAbstractItemView *>(w);
        // The cast above gives null for a null w, so it may stand before this test. The test must
        // still come before describe(w) is used in a report.
        if (!w)
            return;
        if (!view || !view->model())
            return fail(QStringLiteral("%1 is not a grid").arg(describe(w)));
        auto *grid = qobject_cast<ui::DataGrid *>(view);
        // A DataGrid is asked for its own row count and display text, so the check goes by the
        // grid's rows; another item view is read straight from its model.
        const int rows = grid ? grid->rowCount() : view->model()->rowCount();
        if (what == QLatin1String("rows")) {
            // Compared as text, so the script's number needs no parsing; "02" does not match 2.
            if (QString::number(rows) != l.args[3])
                fail(QStringLiteral("saw %1 rows in %2").arg(rows).arg(describe(w)));
            return;
        }
        bool okR = false, okC = false;
        // Scripts count from 1 and the model from 0: cell grPolozky 1 2 reads row 0, column 1. A
        // word that is no number converts to 0, and the ok flags tell it from a typed one.
        const int r = l.args[3].toInt(&okR) - 1;
        const int c = l.args[4].toInt(&okC) - 1;
        if (!okR || !okC || r < 0 || c < 0)
            return fail(QStringLiteral("rows and columns count from 1"));
        // Rows are 0-based here, so with 2 rows the script's row 3 arrives as 2 and is refused
        // before the cell is read.
        if (r >= rows)
            return fail(QStringLiteral("%1 has %2 rows").arg(describe(w)).arg(rows));
        const QString text = grid ? grid->displayText(r, c) : view->model()->index(r, c).data().toString();
        if (text != l.args[5])
            fail(QStringLiteral("saw %1").arg(quoted(text)));
        return;
    }
    fail(QStringLiteral("unknown expectation %1").arg(quoted(l.args[1])));
}

// expect value "<figure> [args]" "<text>" / expect equal "<figure> [args]" "<figure> [args]": figures
// the test registers, read from what the programs wrote.
void Runner::expectFigure(const Line &l)
{
    if (!needArgs(l, 4))
        return;
    // Splits the quoted call like a script line: the first word is the figure's name, the rest its
    // arguments. "demo.soucet 2 1" calls demo.soucet with 2 and 1. Paths are expanded after the
    // split, so blanks in an expanded folder cannot break an argument in two. value(0) gives an
    // empty name for a blank call instead of reading past the list.
    const auto read = [this](const QString &call, QString *text) {
        const QStringList words = splitLine(call);
        const Figure f = scenario::figure(words.value(0));
        if (!f) {
            fail(QStringLiteral("no figure registered as %1").arg(quoted(words.value(0))));
            return false;
        }
        QStringList args = words.mid(1);
        for (QString &a : args)
            a = expandPath(a);
        *text = f(args);
        return true;
    };
    QString left, right;
    // read has already reported the failure, so the caller just leaves.
    if (!read(l.args[2], &left))
        return;
    // For "value" the last argument is the literal expected text; only "equal" treats it as a
    // second call.
    if (l.args[1].toLower() == QLatin1String("value")) {
        if (left != l.args[3])
            fail(QStringLiteral("saw %1").arg(quoted(left)));
        return;
    }
    if (!read(l.args[3], &right))
        return;
    if (left != right)
        fail(QStringLiteral("saw %1 and %2").arg(quoted(left), quoted(right)));
}

// m_boxes lists the recorded message texts and m_boxesChecked is the index of the first one not
// yet accounted for. A match moves the index just past itself, so messages must be expected in the
// order they came, and those skipped on the way count as checked. After "Opravdu smazat?" and
// "Smazáno.", expecting the second sets the index to 2, and "none" then holds.
void Runner::expectMessage(const Line &l)
{
    // Only the exact three-word form means that nothing is left unchecked. It looks at the
    // recorded boxes, not at the message window, and reports the latest of them.
    if (l.args.size() == 3 && l.args[2].toLower() == QLatin1String("none")) {
        if (m_boxesChecked < m_boxes.size())
            fail(QStringLiteral("saw %1").arg(quoted(m_boxes.last())));
        return;
    }
    if (!needArgs(l, 3))
        return;
    // A path variable inside the text ("Byl vytvořen soubor $OUTPUTS/a.xml.") is expanded.
    const qsizetype promenna = l.args[2].indexOf(u'$');
    // Only the part from the first $ on goes through expandPath; the words before it are kept as
    // written, and a text without $ is not touched.
    const QString text = promenna < 0 ? l.args[2] : l.args[2].left(promenna) + expandPath(l.args[2].mid(promenna));
    for (qsizetype i = m_boxesChecked; i < m_boxes.size(); ++i)
        if (m_boxes[i] == text) {
            m_boxesChecked = i + 1;
            return;
        }
    // The message window is tried after the boxes. A match here leaves m_boxesChecked alone, so
    // the same text can be expected again while the window stays visible.
    if (framework::TFHlaska *h = framework::FHlaska(); h && h->isVisible() && h->text() == text)
        return;
    // The report lists only the messages still unchecked, since earlier ones could not have
    // matched.
    QStringList seen;
    for (qsizetype i = m_boxesChecked; i < m_boxes.size(); ++i)
        seen << quoted(m_boxes[i]);
    if (framework::TFHlaska *h = framework::FHlaska(); h && h->isVisible())
        seen << quoted(h->text()) + QStringLiteral(" (message window)");
    fail(seen.isEmpty() ? QStringLiteral("saw no message") : QStringLiteral("saw ") + seen.join(QStringLiteral(", ")));
}

// expect setting <section> <key> "<value>" / expect unset <section> <key>, in the fixture's Zorvat.ini
void Runner::expectSetting(const Line &l)
{
    const bool unset = l.args[1].toLower() == QLatin1String("unset");
    // "unset" has no value to compare, so it needs one word fewer.
    if (!needArgs(l, unset ? 4 : 5))
        return;
    const io::IniFile ini(m_tree->zorvatIni());
    const bool exists = ini.valueExists(l.args[2], l.args[3]);
    const QString value = ini.readString(l.args[2], l.args[3]);
    // Existence is asked apart from the value, so a missing key does not pass for one set to an
    // empty text. "unset" fails on mere presence, whatever the value.
    if (unset ? exists : (!exists || value != l.args[4]))
        fail(exists ? QStringLiteral("saw [%1] %2=%3").arg(l.args[2], l.args[3], quoted(value))
                    : QStringLiteral("no key %2 in [%1]").arg(l.args[2], l.args[3]));
}

// expect records <folder> <table> <n> / expect field <folder> <table> <row> <field> "<text>"
void Runner::expectTable(const Line &l)
{
    const bool records = l.args[1].toLower() == QLatin1String("records");
    // Counted with "expect" itself: records has folder, table and number; field has folder, table,
    // row, field and text.
    if (!needArgs(l, records ? 5 : 7))
        return;
    const QString folder = io::resolvePath(expandPath(l.args[2]));
    // Looking must not create a database where there is none.
    if (!QFileInfo(folder).isDir() || !db::Database::existsIn(folder))
        return fail(QStringLiteral("no tables in %1").arg(folder));
    try {
        db::Database d(folder);
        if (!d.tableExists(l.args[3]))
            return fail(QStringLiteral("no table %1 in %2").arg(l.args[3], folder));
        // From here on the table goes by the name in its definition, so a script may write
        // setup.db and the report still says Setup.
        const db::TableDef def = d.tableDef(l.args[3]);
        if (records) {
            const qint64 n = d.rowCount(def.name);
            if (QString::number(n) != l.args[4])
                fail(QStringLiteral("saw %1 records in %2").arg(n).arg(def.name));
            return;
        }
        bool ok = false;
        const int row = l.args[4].toInt(&ok);
        // Record 1 is the first in rowid order and is read with OFFSET 0, which is why the query
        // binds row - 1.
        if (!ok || row < 1)
            return fail(QStringLiteral("records count from 1"));
        const db::FieldDef *field = def.field(l.args[5]);
        if (!field)
            return fail(QStringLiteral("no field %1 in %2").arg(l.args[5], def.name));
        // Both names come from the table's own definition, not from the script.
        const auto rows = d.select(QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid LIMIT 1 OFFSET :n")
                                       .arg(field->name, def.name),
                                   {{QStringLiteral("n"), row - 1}});
        // No row back means the number lies past the end of the table. The count is queried only
        // now, for the report.
        if (rows.empty())
            return fail(QStringLiteral("%1 has %2 records").arg(def.name).arg(d.rowCount(def.name)));
        const QVariant v = rows.front().value(0);
        // Dates are compared as d.M.yyyy without leading zeros, for example 5.3.2024; other types
        // use the variant's own text, and a null gives an empty one.
        const QString text = v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("d.M.yyyy")) : v.toString();
        if (text != l.args[6])
            fail(QStringLiteral("saw %1").arg(quoted(text)));
    } catch (const db::Error &e) {
        fail(e.message());
    }
}

namespace {
// Runs of blanks as one blank, so a check need not count the columns of a print.
QString jednaMezera(const QString &text)
{
    return text.simplified();
}
} // namespace

// Called from expectFile once five words are known to be there, so args[4] can be read without
// another check.
void Runner::expectFileText(const Line &l)
{
    // expect file <path> text "<text>": a PDF's text (pdftotext -layout) or a text file holds it.
    const QString path = expandPath(l.args[2]);
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("no file %1").arg(path));
    QString text;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QProcess p;
        // The final "-" makes pdftotext write to its standard output, so no temporary file is left
        // behind.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // waitForFinished is also false when the program could not be started, so one test covers
        // a missing tool, a run over 30 seconds and an error code.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return fail(QStringLiteral("pdftotext failed on %1").arg(path));
        text = QString::fromUtf8(p.readAllStandardOutput());
    } else {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(path));
        text = QString::fromUtf8(f.readAll());
    }
    // Both sides are reduced the same way, line breaks included, so a sentence wrapped over two
    // lines still matches. The report shows the text as it was read, cut to 8000 characters.
    if (!jednaMezera(text).contains(jednaMezera(l.args[4])))
        fail(QStringLiteral("%1 does not hold %2; it holds:\n%3").arg(path, quoted(l.args[4]), text.left(8000)));
}

void Runner::expectFileSchema(const Line &l)
{
    const QString path = expandPath(l.args[2]);
    // The script names the schema relative to this folder, as in epo/dphdp3_epo2.xsd.
    const QString xsd = zt::sourcePath(QStringLiteral("templates/Sablony/schemata/") + l.args[4]);
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("no file %1").arg(path));
    // Both files are looked for before xmllint runs, so a mistyped name gets a short report of its
    // own rather than the tool's output.
    if (!QFileInfo::exists(xsd))
        return fail(QStringLiteral("no schema %1").arg(xsd));
    const zt::Xmllint r = zt::xmllint({QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, path});
    // kod is looked at only when the tool did run; otherwise duvod is the report.
    if (!r.spusten)
        return fail(r.duvod);
    if (r.kod != 0)
        fail(QStringLiteral("%1 does not pass %2:\n%3").arg(path, xsd, QString::fromUtf8(r.chyby)));
}

void Runner::expectFile(const Line &l)
{
    // expect file <path> golden <file> | expect file <path> text "<text>" | expect file <path> schema <xsd>
    if (needArgs(l, 5) && l.args[3].toLower() == QLatin1String("text"))
        return expectFileText(l);
    if (!m_failed && l.args[3].toLower() == QLatin1String("schema"))
        return expectFileSchema(l);
    // Reached with m_failed set when words are missing, and then no usage text is added; otherwise
    // the third word is none of the known forms.
    if (m_failed || l.args[3].toLower() != QLatin1String("golden"))
        return fail(m_failed ? QString()
                             : QStringLiteral("expect file <path> golden <file> | text \"<text>\" | schema <xsd>"));
    const QString actualPath = expandPath(l.args[2]);
    // The golden file is taken relative to the script's base folder, while the actual file goes
    // through the path variables.
    const QString goldenPath = QDir(m_baseDir).filePath(l.args[4]);
    QFile actual(actualPath), golden(goldenPath);
    if (!actual.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no file %1").arg(actualPath));
    if (!golden.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no golden file %1").arg(goldenPath));
    // Opened without text mode and compared byte for byte, so line ends and encoding count too.
    const QByteArray a = actual.readAll(), g = golden.readAll();
    if (a == g)
        return;
    qsizetype at = 0;
    // Stops at the first difference or at the end of the shorter file. If one file is the
    // beginning of the other, at equals the shorter size and that side's hex dump is empty, which
    // is why the sizes are reported too.
    while (at < a.size() && at < g.size() && a[at] == g[at])
        ++at;
    fail(QStringLiteral("%1 differs from the golden file at byte %2: saw %3, golden %4 (sizes %5 and %6)")
             .arg(actualPath)
             .arg(at)
             .arg(QString::fromLatin1(a.mid(at, 16).toHex(' ')), QString::fromLatin1(g.mid(at, 16).toHex(' ')))
             .arg(a.size())
             .arg(g.size()));
}

} // namespace scenario
