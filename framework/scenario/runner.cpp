/*
 * Turns a scenario script into input for real Qt windows: load() expands the text into a flat list
 * of lines, and execUntil() feeds them one at a time to step(), which picks the command. When a
 * command opens a modal dialog or a message box, the installed handlers call back into dialog() or
 * box(). dialog() runs execUntil() again on the same cursor, m_next, so the following lines act
 * inside that dialog until it closes, while box() takes an answer queued earlier. The first fail()
 * stops the loops at every level.
 */
#include "framework/scenario/runner.h"

#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "framework/scenario/widget_text.h"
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
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace scenario {

using detail::describe;
using detail::quoted;
using detail::textOf;

namespace {

// Drops the namespace, so a script can write the class alone: in "ledger::TForm1" the last "::" is
// at 6 and mid(8) gives "TForm1".
QString shortClassName(const QObject *o)
{
    const QString c = QString::fromLatin1(o->metaObject()->className());
    const qsizetype i = c.lastIndexOf(QLatin1String("::"));
    return i < 0 ? c : c.mid(i + 2);
}

// Removes every ampersand, a doubled one too, so a button captioned "A && B" is matched by "A  B"
// with two blanks.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// A button or action under `root` whose caption is `caption`; visible buttons first.
QObject *byCaption(QObject *root, const QString &caption)
{
    QObject *hidden = nullptr;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (withoutMnemonic(b->text()) == caption) {
            if (b->isVisible())
                return b;
            if (!hidden)
                hidden = b;
        }
    // Actions come before a hidden button: a menu entry can be triggered, while cmdClick() refuses
    // a button that is not visible.
    for (QAction *a : root->findChildren<QAction *>())
        if (withoutMnemonic(a->text()) == caption)
            return a;
    return hidden;
}

// Looks in the table first, then reads the name as a portable key sequence such as "Ctrl+S" or
// "F5". Gives nothing when neither fits.
std::optional<QKeyCombination> parseKey(const QString &name)
{
    // "enter" has to be caught here, since the key Qt itself calls Enter is the one on the numeric
    // keypad.
    static const std::pair<const char *, Qt::Key> named[] = {
        {"enter", Qt::Key_Return}, {"return", Qt::Key_Return}, {"esc", Qt::Key_Escape}, {"escape", Qt::Key_Escape},
        {"tab", Qt::Key_Tab},      {"backtab", Qt::Key_Backtab}, {"up", Qt::Key_Up},     {"down", Qt::Key_Down},
        {"left", Qt::Key_Left},    {"right", Qt::Key_Right},   {"pgup", Qt::Key_PageUp}, {"pgdown", Qt::Key_PageDown},
        {"del", Qt::Key_Delete},   {"bs", Qt::Key_Backspace},
    };
    for (const auto &[n, k] : named)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return QKeyCombination(k);
    const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown)
        return std::nullopt;
    // Only the first chord counts: "Ctrl+K, Ctrl+C" gives Ctrl+K.
    return seq[0];
}

} // namespace

// Walks the line once with two flags: inQuotes makes blanks part of the word, inWord says that a
// word has begun. Quotes may open in the middle of a word: a"b c"d is the one word ab cd. The
// words are returned even when *ok is false for a missing closing quote.
QStringList splitLine(const QString &line, bool *ok)
{
    QStringList words;
    QString word;
    bool inWord = false, inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            // Escapes count only inside quotes, and a backslash before any other character stays
            // as written. In "C:\new" the \n becomes a line break, so that path has to be written
            // "C:\\new".
            if (c == u'\\' && i + 1 < line.size() && (line[i + 1] == u'"' || line[i + 1] == u'\\'))
                word += line[++i];
            else if (c == u'\\' && i + 1 < line.size() && (line[i + 1] == u'n' || line[i + 1] == u'r')) {
                word += line[i + 1] == u'n' ? u'\n' : u'\r';
                ++i;
            } else if (c == u'"')
                inQuotes = false;
            else
                word += c;
        } else if (c == u'"') {
            // inWord is set here as well, so that "" yields an empty word instead of none.
            inQuotes = inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    if (ok)
        *ok = !inQuotes;
    return words;
}

// The handlers capture this, so the object must stay where it is, and nested Runners must be
// destroyed in reverse order for each to put back what it found. The current folder is saved
// before it is changed.
Runner::Runner()
    : m_tree(std::make_unique<zt::CompanyTree>()), m_prevCurrentDir(QDir::currentPath())
{
    // A program started from the desktop works in the home folder: a relative folder typed is found there.
    QDir::setCurrent(m_tree->home());
    m_prevAnswerer = ui::setBoxAnswerer([this](const ui::BoxRequest &r) { return box(r); });
    m_prevDialogRunner = ui::setDialogRunner([this](QDialog &d) { return dialog(d); });
}

Runner::~Runner()
{
    // Forms go first, while the handlers still lead here, so a question asked by a form being
    // destroyed still reaches box(). A form already deleted has left a null QPointer, and deleting
    // null does nothing.
    for (const auto &w : m_owned)
        delete w.data();
    ui::setBoxAnswerer(m_prevAnswerer);
    ui::setDialogRunner(m_prevDialogRunner);
    io::Clock::reset();
    QDir::setCurrent(m_prevCurrentDir);
}

bool Runner::runFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // Set directly and not through fail(), which would keep quiet if an earlier script had
        // failed.
        m_failure = path + QStringLiteral(": cannot read the script");
        return false;
    }
    return run(QString::fromUtf8(f.readAll()), QFileInfo(path).fileName(), QFileInfo(path).absolutePath());
}

bool Runner::run(const QString &script, const QString &name, const QString &baseDir)
{
    m_name = name;
    // With no folder given, includes are looked up from the current folder, which the constructor
    // set to the home folder of the tree.
    m_baseDir = baseDir.isEmpty() ? QDir::currentPath() : baseDir;
    // Only the state of the script is reset: open windows, queued answers and recorded boxes carry
    // over from an earlier run on this Runner.
    m_lines.clear();
    m_next = 0;
    m_failed = false;
    m_failure.clear();
    m_current = nullptr;
    if (!load(script, name, m_baseDir, {}, 0))
        return false;
    // The outermost loop has no stop condition of its own; it ends with the last line or at a
    // failure.
    execUntil([] { return false; });
    m_current = nullptr;
    return !m_failed;
}

// `include <file> [NAME=value ...]` puts the lines of a script beside this one in its place, each
// ${NAME} replaced, so a month repeated with other figures is one script and a table of values.
bool Runner::load(const QString &script, const QString &name, const QString &baseDir,
                  const QHash<QString, QString> &values, int depth)
{
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = lines[i].trimmed();
        // Comment lines are dropped before values are put in, so a ${NAME} inside one needs no
        // value.
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            text.replace(QStringLiteral("${%1}").arg(v.key()), v.value());
        // A value may be a whole line (another include) or nothing.
        text = text.trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        // The number counts lines of this script and not of the expanded list, so a failure points
        // to where the line is written.
        Line l{int(i + 1), text, {}, name};
        bool ok = true;
        l.args = splitLine(text, &ok);
        m_current = &l;
        if (!ok) {
            fail(QStringLiteral("unclosed quotes"));
            return false;
        }
        // A ${ still present after the replacement is a name without a value. For `type ${SUM} x`
        // mid() starts at ${ and section() cuts at the brace, so the message names ${SUM}.
        if (text.contains(QLatin1String("${"))) {
            fail(QStringLiteral("no value for %1").arg(text.mid(text.indexOf(QLatin1String("${"))).section(u'}', 0, 0) + u'}'));
            return false;
        }
        if (l.args.value(0).toLower() != QLatin1String("include")) {
            m_lines.push_back(l);
            continue;
        }
        // The top script has depth 0. An include read at depth 8 still loads its file at depth 9,
        // but an include in that file fails, which also ends a script that includes itself.
        if (l.args.size() < 2 || depth > 8) {
            fail(depth > 8 ? QStringLiteral("includes nest too deep") : QStringLiteral("include <file> [NAME=value ...]"));
            return false;
        }
        // The included script inherits the values of the outer one; a NAME given on this line
        // overrides the inherited value for that include only.
        QHash<QString, QString> inner = values;
        for (qsizetype a = 2; a < l.args.size(); ++a) {
            const qsizetype eq = l.args[a].indexOf(u'=');
            // The first = divides: A=b=c gives A the value b=c, and A= gives it an empty one. A
            // word without = (-1) or with nothing before it (0) is refused.
            if (eq <= 0) {
                fail(QStringLiteral("%1 is not NAME=value").arg(quoted(l.args[a])));
                return false;
            }
            inner.insert(l.args[a].left(eq), l.args[a].mid(eq + 1));
        }
        const QString path = QDir(baseDir).filePath(l.args[1]);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1").arg(path));
            return false;
        }
        // baseDir is passed on unchanged, so includes at every depth are looked up from the same
        // folder.
        if (!load(QString::fromUtf8(f.readAll()), QFileInfo(path).fileName(), baseDir, inner, depth + 1))
            return false;
    }
    m_current = nullptr;
    return true;
}

void Runner::execUntil(const std::function<bool()> &stop)
{
    while (!m_failed && !stop() && m_next < m_lines.size()) {
        // The cursor moves on before the line runs, because the line may open a dialog whose own
        // execUntil() must start at the next one. If the fifth line opens a dialog and the seventh
        // closes it, this loop goes on with the eighth.
        const size_t index = m_next++;
        // Not put back after a nested loop, so what fails once a dialog has closed is reported
        // against the last line run inside it.
        m_current = &m_lines[index];
        step(m_lines[index]);
        settle();
    }
}

// Keeps the first failure only, so a caller may fail again on its way out without hiding the
// cause. It does not unwind: the command has to return by itself, after which execUntil() starts
// no further line.
void Runner::fail(const QString &what)
{
    if (m_failed)
        return;
    m_failed = true;
    // The line's text and the reason go into one arg() call, so that a %4 written in the script is
    // not taken for a placeholder.
    if (m_current)
        m_failure = QStringLiteral("%1:%2: %3\n  %4").arg(m_current->source).arg(m_current->number).arg(m_current->text, what);
    else
        m_failure = m_name + QStringLiteral(": ") + what;
}

// The count includes the command word: `type Edit1 abc` has three.
bool Runner::needArgs(const Line &line, int count)
{
    if (line.args.size() >= count)
        return true;
    fail(QStringLiteral("expected %1 words, got %2").arg(count).arg(line.args.size()));
    return false;
}

// processEvents() alone does not carry out deleteLater(), so those deletions are sent explicitly,
// and the second pass handles what they post.
void Runner::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Runner::show(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // A window that is not active within a second only gives a warning; the script goes on.
    if (!QTest::qWaitForWindowActive(w, 1000))
        qWarning() << "window not active:" << w;
    settle();
}

// Input goes to the window of the widget named, as after a click into it.
void Runner::activate(QWidget *w)
{
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
    }
}

// A modal dialog of a form: shown without its own loop while the script goes on inside it.
int Runner::dialog(QDialog &d)
{
    // Lines run inside the dialog may delete it. The guard then turns null, and d must not be
    // touched after execUntil() without testing it.
    QPointer<QDialog> guard(&d);
    bool finished = false;
    const auto connection = QObject::connect(&d, &QDialog::finished, [&finished] { finished = true; });
    // Clears the result that an earlier showing of the same dialog may have left, as exec() does.
    d.setResult(QDialog::Rejected);
    m_modal.push_back(guard);
    // Modal as exec() makes it: windows outside it take no input while it is open.
    const Qt::WindowModality modality = d.windowModality();
    d.setWindowModality(Qt::ApplicationModal);
    show(&d);
    // The script goes on in here until something it does makes the dialog emit finished() or
    // deletes it. The loop also ends when the lines run out or one fails, which the test of
    // finished below tells apart.
    execUntil([&] { return finished || !guard; });
    m_modal.pop_back();
    QObject::disconnect(connection);
    if (!guard)
        return QDialog::Rejected;
    // After an earlier failure fail() changes nothing, and this only closes the dialog.
    if (!finished) {
        fail(QStringLiteral("the script ended while the window %1 was open").arg(quoted(d.windowTitle())));
        d.reject();
    }
    d.hide();
    d.setWindowModality(modality);
    // As the window system does: the window under the closed one is active again, so its
    // shortcuts work.
    QWidget *under = m_lastForm;
    // This dialog is already off the list, so the last live entry is the one beneath it.
    for (auto it = m_modal.rbegin(); it != m_modal.rend(); ++it)
        if (*it) {
            under = *it;
            break;
        }
    if (under && under->isVisible())
        QApplication::setActiveWindow(under);
    return d.result();
}

// Answers a message box at once, without showing it. No script lines run inside it, so the answer
// command has to stand before the line that raises the question.
QMessageBox::StandardButton Runner::box(const ui::BoxRequest &r)
{
    m_boxes << r.text;
    // Any button besides Ok and Close makes the box a question: Yes with No needs an answer, while
    // an information box with Ok alone returns its default button and takes nothing from the
    // queue.
    const bool question = r.kind == ui::BoxKind::Question || (r.buttons & ~(QMessageBox::Ok | QMessageBox::Close));
    if (!question)
        return r.defaultButton;
    if (m_answers.empty()) {
        fail(QStringLiteral("unanswered question %1").arg(quoted(r.text)));
        return r.defaultButton;
    }
    const auto a = m_answers.front();
    m_answers.pop_front();
    // NoButton is how cmdAnswer() queues `enter`.
    return a == QMessageBox::NoButton ? r.defaultButton : a;
}

// The topmost dialog run by the script wins over the window Qt calls active. The result is null
// when there is no dialog, no active window and no living form.
QWidget *Runner::activeForm()
{
    for (auto it = m_modal.rbegin(); it != m_modal.rend(); ++it)
        if (*it)
            return *it;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return m_lastForm;
}

// Resolves names parted by slashes. With several, the first must be a window and each later one is
// searched for at any depth beneath the one before, so levels between may be left out. Returns
// null without failing the line, which leaves the message to the caller.
QObject *Runner::find(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    // In order of preference, since the first match wins; a window listed twice changes nothing.
    std::vector<QWidget *> roots;
    for (auto it = m_modal.rbegin(); it != m_modal.rend(); ++it)
        if (*it)
            roots.push_back(*it);
    // The top modal window before any other of its name: the list of top-level windows has no
    // stable order, and a preview left open by another program of the process shares the name.
    if (QWidget *m = QApplication::activeModalWidget())
        roots.push_back(m);
    if (QWidget *a = QApplication::activeWindow())
        roots.push_back(a);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            roots.push_back(w);
    for (QWidget *w : QApplication::topLevelWidgets())
        roots.push_back(w);

    QObject *found = nullptr;
    qsizetype first = 0;
    if (parts.size() > 1) {
        // The first of several names is a window: by object name or class name.
        for (QWidget *r : roots)
            if (r->objectName() == parts[0] || shortClassName(r) == parts[0]) {
                found = r;
                break;
            }
        if (!found)
            return nullptr;
        first = 1;
    }
    // A name that no object has may be the caption of a button or action.
    for (qsizetype i = first; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        if (found) {
            QObject *child = found->findChild<QObject *>(parts[i]);
            if (!child && last)
                child = byCaption(found, parts[i]);
            found = child;
            if (!found)
                return nullptr;
            continue;
        }
        // A window of that name that is shown wins over a hidden one: programs of one process each
        // own a preview window under one name, and the hidden ones are not what the user sees.
        QObject *hidden = nullptr;
        // Only a path of one name gets here, as a longer one already has its window. The object
        // name alone counts in this case, not the class name.
        for (QWidget *r : roots) {
            found = r->objectName() == parts[i] ? r : r->findChild<QObject *>(parts[i]);
            auto *w = qobject_cast<QWidget *>(found);
            // Only hidden windows are put off. A hidden field inside a window is returned as
            // found, and cmdClick() for one then reports it as hidden.
            if (w && w->isWindow() && !w->isVisible()) {
                if (!hidden)
                    hidden = w;
                found = nullptr;
                continue;
            }
            if (found)
                break;
        }
        if (!found)
            found = hidden;
        if (!found && last)
            for (QWidget *r : roots)
                if ((found = byCaption(r, parts[i])))
                    break;
        if (!found)
            return nullptr;
    }
    return found;
}

// Fails the line itself when it finds nothing or something that is no widget, so callers just
// return on null.
QWidget *Runner::widget(const QString &path)
{
    QObject *o = find(path);
    auto *w = qobject_cast<QWidget *>(o);
    if (!o)
        fail(QStringLiteral("no widget %1 in %2").arg(path, describe(activeForm())));
    else if (!w)
        fail(QStringLiteral("%1 is not a widget").arg(describe(o)));
    return w;
}

// Qt's rule for modal windows: input reaches only the top modal window and the windows it owns.
bool Runner::blocked(QWidget *w)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!w || !modal)
        return false;
    // Climbs from the widget's window to the window of its parent, and so on. A window owned by
    // the modal one gets through; the form beneath the dialog reaches the top without meeting it.
    for (QWidget *win = w->window(); win; win = win->parentWidget() ? win->parentWidget()->window() : nullptr)
        if (win == modal)
            return false;
    fail(QStringLiteral("%1 takes no input while the modal window %2 is open")
             .arg(describe(w), quoted(modal->windowTitle())));
    return true;
}

QWidget *Runner::focusTarget()
{
    if (QWidget *f = QApplication::focusWidget())
        return f;
    return activeForm();
}

QString Runner::expandPath(const QString &path) const
{
    QString p = path;
    const std::pair<const char *, QString> vars[] = {
        {"$ROOT", m_tree->programRoot()},    {"$DATA", m_tree->dataRoot()},   {"$COMPANY", m_tree->companyDir()},
        {"$OUTPUTS", m_tree->outputs()},     {"$TEMPLATES", m_tree->templates()}, {"$HOME", m_tree->home()},
    };
    // A variable counts only at the very start, and no separator is needed after it: $DATA/x gives
    // the data root and /x, $DATABASE the data root and BASE.
    for (const auto &[name, value] : vars)
        if (p.startsWith(QLatin1String(name)))
            return value + p.mid(qsizetype(qstrlen(name)));
    return p;
}

void Runner::step(const Line &l)
{
    const QString cmd = l.args.value(0).toLower();
    if (cmd == QLatin1String("start"))
        cmdStart(l);
    else if (cmd == QLatin1String("open"))
        cmdOpen(l);
    else if (cmd == QLatin1String("today")) {
        if (!needArgs(l, 2))
            return;
        const QDate d = QDate::fromString(l.args[1], QStringLiteral("d.M.yyyy"));
        const QString cas = l.args.value(2);
        // The number of colons picks the format: 8:05 has one and is read as H:mm, 8:05:30 has two
        // and is read with seconds. Without a time it is noon.
        const QTime t = cas.isEmpty() ? QTime(12, 0)
                        : QTime::fromString(cas, cas.count(QLatin1Char(':')) == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        if (!d.isValid() || !t.isValid())
            return fail(QStringLiteral("not a date d.m.yyyy [h:mm[:ss]]"));
        // The clock stays at this moment for the lines that follow, until another `today` or the
        // destructor.
        io::Clock::setFixed(QDateTime(d, t));
    } else if (cmd == QLatin1String("setting")) {
        if (!needArgs(l, 4))
            return;
        io::IniFile ini(m_tree->zorvatIni());
        ini.writeString(l.args[1], l.args[2], expandPath(l.args[3]));
    } else if (cmd == QLatin1String("find")) {
        if (!needArgs(l, 2))
            return;
        if (QWidget *w = widget(l.args[1]))
            w->setFocus(Qt::TabFocusReason);
    } else if (cmd == QLatin1String("type"))
        cmdType(l);
    else if (cmd == QLatin1String("key"))
        cmdKey(l);
    else if (cmd == QLatin1String("click"))
        cmdClick(l);
    else if (cmd == QLatin1String("dblclick"))
        cmdDoubleClick(l);
    else if (cmd == QLatin1String("pick"))
        cmdPick(l);
    else if (cmd == QLatin1String("action"))
        cmdAction(l);
    else if (cmd == QLatin1String("answer"))
        cmdAnswer(l);
    else if (cmd == QLatin1String("close"))
        cmdClose(l);
    else if (cmd == QLatin1String("wait")) {
        // In milliseconds, with events handled meanwhile; a word that is no number counts as 0.
        if (needArgs(l, 2))
            QTest::qWait(l.args[1].toInt());
    } else if (cmd == QLatin1String("shot"))
        cmdShot(l);
    else if (cmd == QLatin1String("expect"))
        cmdExpect(l);
    else if (cmd == QLatin1String("run"))
        cmdRun(l);
    else
        fail(QStringLiteral("unknown command %1").arg(quoted(l.args.value(0))));
}

void Runner::cmdStart(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    const auto p = program(l.args[1]);
    if (!p)
        return fail(QStringLiteral("no program registered as %1").arg(quoted(l.args[1])));
    // Comes before the factory, so that the form is built with its program's folder already
    // chosen.
    m_tree->startAs(p->folder);
    QWidget *w = p->factory();
    m_owned.push_back(w);
    // Set before show(), because a form that opens a dialog while being shown goes through
    // dialog(), which makes m_lastForm active again afterwards.
    m_lastForm = w;
    show(w);
}

void Runner::cmdOpen(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    const FormFactory f = form(l.args[1]);
    if (!f)
        return fail(QStringLiteral("no form registered as %1").arg(quoted(l.args[1])));
    // An empty DirProgram is taken to mean that no program has been started, so `open` alone works
    // from the folder Ucet.
    if (framework::globals().DirProgram.isEmpty())
        m_tree->startAs(QStringLiteral("Ucet"));
    QWidget *w = f();
    m_owned.push_back(w);
    m_lastForm = w;
    show(w);
}

// `type <text>` goes to whatever has the focus, `type <widget> <text>` to that widget. The text is
// the last word, with a leading variable such as $HOME expanded.
void Runner::cmdType(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    QWidget *target = nullptr;
    if (l.args.size() > 2) {
        target = widget(l.args[1]);
        if (!target || blocked(target))
            return;
        activate(target);
        // Focus as by the Tab key, on which a QLineEdit selects its text, so that typing replaces
        // what was there.
        target->setFocus(Qt::TabFocusReason);
    }
    const QString text = expandPath(l.args.last());
    for (QChar c : text) {
        // Looked up again for each character, because the one before may have moved the focus, for
        // example into an editor opened inside a grid.
        QWidget *to = target && target->hasFocus() ? target : focusTarget();
        if (!to)
            return fail(QStringLiteral("nothing has the focus"));
        if (blocked(to))
            return;
        // A line break is the Enter key, as the keyboard sends it: grids walk their cells on it.
        if (c == u'\n') {
            QTest::keyClick(to, Qt::Key_Return);
        } else {
            // For ASCII the Qt key code is the character code, with letters in upper case: a
            // becomes 0x41, Key_A. Other characters get key 0 and arrive by their text alone.
            const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode())
                                                                           : Qt::Key(c.unicode() < 128 ? c.unicode() : 0);
            QTest::sendKeyEvent(QTest::Click, to, key, QString(c), Qt::NoModifier);
        }
        // The key may have opened a dialog, with script lines run inside it before the key call
        // returned. If one of them failed, the rest of the text is dropped.
        if (m_failed)
            return;
    }
}

void Runner::cmdKey(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    QWidget *target = focusTarget();
    if (l.args.size() > 2) {
        target = widget(l.args[1]);
        if (!target || blocked(target))
            return;
        activate(target);
        target->setFocus(Qt::TabFocusReason);
    }
    const auto key = parseKey(l.args.last());
    if (!key)
        return fail(QStringLiteral("unknown key %1").arg(quoted(l.args.last())));
    if (!target)
        return fail(QStringLiteral("nothing has the focus"));
    // Covers a target that came from the focus and not by name.
    if (blocked(target))
        return;
    QTest::keyClick(target, key->key(), key->keyboardModifiers());
}

void Runner::cmdClick(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    QObject *o = find(l.args[1]);
    // Tried first, because an action is no widget and widget() would fail the line for it.
    if (auto *a = qobject_cast<QAction *>(o)) {
        if (!a->isEnabled())
            return fail(QStringLiteral("%1 is disabled").arg(describe(a)));
        a->trigger();
        return;
    }
    QWidget *w = widget(l.args[1]);
    if (!w)
        return;
    if (!w->isVisible() || !w->isEnabled())
        return fail(QStringLiteral("%1 is %2").arg(describe(w), w->isVisible() ? "disabled" : "hidden"));
    if (blocked(w))
        return;
    // click() does not move the focus, so it is moved first as the mouse would, and the field
    // being left can react before the button does. That may open a dialog with script lines of its
    // own, hence the test of m_failed.
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    if (m_failed)
        return;
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

void Runner::cmdDoubleClick(const Line &l)
{
    if (!needArgs(l, 3))
        return;
    QWidget *w = widget(l.args[1]);
    auto *view = qobject_cast<QAbstractItemView *>(w);
    if (!w || blocked(w))
        return;
    if (!view)
        return fail(QStringLiteral("%1 is not a list or grid").arg(describe(w)));
    // Scripts count rows from 1: 3 becomes index 2. Both 0 and a word that is no number give -1,
    // so the index is invalid and the line fails.
    const int row = l.args[2].toInt() - 1;
    const QModelIndex i = view->model() ? view->model()->index(row, 0) : QModelIndex();
    if (!i.isValid())
        return fail(QStringLiteral("%1 has no row %2").arg(describe(w), l.args[2]));
    view->setFocus(Qt::MouseFocusReason);
    // Made current before the signal, so a slot that reads the current row gets this one.
    view->setCurrentIndex(i);
    // As the view does after a double click on the row; synthetic mouse events miss it offscreen.
    emit view->doubleClicked(i);
}

void Runner::cmdPick(const Line &l)
{
    if (!needArgs(l, 3))
        return;
    QWidget *w = widget(l.args[1]);
    auto *combo = qobject_cast<QComboBox *>(w);
    if (!w || blocked(w))
        return;
    if (auto *pages = qobject_cast<QTabWidget *>(w))
        return pickTab(pages->tabBar(), l.args[2]);
    if (auto *bar = qobject_cast<QTabBar *>(w))
        return pickTab(bar, l.args[2]);
    if (!combo)
        return fail(QStringLiteral("%1 is not a combo box or tabs").arg(describe(w)));
    // By default findText() compares the whole text and its case.
    const int i = combo->findText(l.args[2]);
    if (i < 0) {
        QStringList items;
        for (int k = 0; k < combo->count(); ++k)
            items << quoted(combo->itemText(k));
        return fail(QStringLiteral("no item %1; items: %2").arg(quoted(l.args[2]), items.join(QStringLiteral(", "))));
    }
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(i);
    // setCurrentIndex() does not emit these two, which Qt keeps for a choice by the user. They are
    // sent even when the item was already current.
    emit combo->activated(i);
    emit combo->textActivated(combo->itemText(i));
}

void Runner::pickTab(QTabBar *bar, const QString &text)
{
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i) {
        if (withoutMnemonic(bar->tabText(i)) == text) {
            if (!bar->isTabEnabled(i))
                return fail(QStringLiteral("the tab %1 is disabled").arg(quoted(text)));
            bar->setCurrentIndex(i);
            return;
        }
        // Used only in the failure message, by which time the loop has passed every tab.
        tabs << quoted(withoutMnemonic(bar->tabText(i)));
    }
    fail(QStringLiteral("no tab %1; tabs: %2").arg(quoted(text), tabs.join(QStringLiteral(", "))));
}

void Runner::cmdAction(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    // When the name is a caption, a visible button with the same one is found before the action
    // and the cast gives null; `click` handles such a button.
    auto *a = qobject_cast<QAction *>(find(l.args[1]));
    if (!a)
        return fail(QStringLiteral("no action %1 in %2").arg(l.args[1], describe(activeForm())));
    if (!a->isEnabled())
        return fail(QStringLiteral("%1 is disabled").arg(describe(a)));
    a->trigger();
}

// A picture of a window as it is drawn now, for the documentation.
void Runner::cmdShot(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    QWidget *w = l.args.size() > 2 ? widget(l.args[1]) : activeForm();
    if (!w)
        return fail(QStringLiteral("no window to take"));
    const QString path = expandPath(l.args.last());
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The whole window is taken even when a field in it was named. The image format follows the
    // extension of the file.
    if (!w->window()->grab().save(path))
        fail(QStringLiteral("cannot write %1").arg(path));
}

void Runner::cmdAnswer(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    // One line may queue several answers, used in the order written: `answer yes no` answers the
    // next question yes and the one after it no.
    for (qsizetype i = 1; i < l.args.size(); ++i) {
        const QString a = l.args[i].toLower();
        if (a == QLatin1String("yes") || a == QLatin1String("ano"))
            m_answers.push_back(QMessageBox::Yes);
        else if (a == QLatin1String("no") || a == QLatin1String("ne"))
            m_answers.push_back(QMessageBox::No);
        else if (a == QLatin1String("ok"))
            m_answers.push_back(QMessageBox::Ok);
        else if (a == QLatin1String("cancel"))
            m_answers.push_back(QMessageBox::Cancel);
        else if (a == QLatin1String("enter"))
            m_answers.push_back(QMessageBox::NoButton);
        else
            return fail(QStringLiteral("answers are yes, no, ok, cancel or enter"));
    }
}

// `run <step> [args ...]`: work done through the logic the windows call, registered by the test.
void Runner::cmdRun(const Line &l)
{
    if (!needArgs(l, 2))
        return;
    // Qualified, because inside the class the plain name means Runner::step().
    const Step s = scenario::step(l.args[1]);
    if (!s)
        return fail(QStringLiteral("no step registered as %1").arg(quoted(l.args[1])));
    QStringList args = l.args.mid(2);
    for (QString &a : args)
        a = expandPath(a);
    const QString chyba = s(args);
    if (!chyba.isEmpty())
        fail(chyba);
}

void Runner::cmdClose(const Line &l)
{
    QWidget *w = l.args.size() > 1 ? widget(l.args[1]) : activeForm();
    // With a name given, widget() has already failed the line, so the empty text is never
    // reported.
    if (!w)
        return fail(l.args.size() > 1 ? QString() : QStringLiteral("no window to close"));
    w = w->window();
    // reject() emits finished(), which ends the loop in dialog() and lets the code that opened the
    // dialog go on. A plain window may still refuse close() in its closeEvent().
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

} // namespace scenario
