#pragma once
// Runs a scenario script: drives forms in-process on the offscreen platform over a temporary
// program root and data root, answers questions, and checks what the forms show and write.
// The command list is in README.md beside this file.
#include "framework/testing/fixture.h"
#include "platform/ui/modal.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTabBar;

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace scenario {

class Runner {
public:
    Runner();
    ~Runner();
    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;

    bool runFile(const QString &path);
    // `name` labels failures; golden files are looked up from `baseDir`.
    bool run(const QString &script, const QString &name = QStringLiteral("script"), const QString &baseDir = {});
    // "<name>:<line>: <text>" and what was seen instead; empty after success.
    const QString &failure() const { return m_failure; }
    zt::CompanyTree &tree() { return *m_tree; }

private:
    struct Line {
        int number = 0;
        QString text;
        QStringList args;
        QString source; // the script the line is in (an included one names itself)
    };

    // Adds the script's lines, an included script's in its place; false after a failure.
    bool load(const QString &script, const QString &name, const QString &baseDir,
              const QHash<QString, QString> &values, int depth);

    void execUntil(const std::function<bool()> &stop);
    void step(const Line &line);
    void fail(const QString &what);
    bool needArgs(const Line &line, int count);

    int dialog(QDialog &d);
    QMessageBox::StandardButton box(const ui::BoxRequest &request);

    QObject *find(const QString &path);
    QWidget *widget(const QString &path);
    QWidget *focusTarget();
    bool blocked(QWidget *w); // fails the line when a modal window keeps input from w
    QWidget *activeForm();
    void show(QWidget *w);
    void activate(QWidget *w);
    void settle();

    void cmdStart(const Line &l);
    void cmdOpen(const Line &l);
    void cmdType(const Line &l);
    void cmdKey(const Line &l);
    void cmdClick(const Line &l);
    void cmdDoubleClick(const Line &l);
    void cmdPick(const Line &l);
    void cmdAction(const Line &l);
    void cmdAnswer(const Line &l);
    void cmdShot(const Line &l);
    void cmdClose(const Line &l);
    void cmdRun(const Line &l);
    void expectFigure(const Line &l);
    void cmdExpect(const Line &l);
    void expectMessage(const Line &l);
    void expectFile(const Line &l);
    void expectFileText(const Line &l);
    void expectFileSchema(const Line &l);
    void expectSetting(const Line &l);
    void expectTable(const Line &l);
    void pickTab(QTabBar *bar, const QString &text);
    QString expandPath(const QString &path) const;

    std::unique_ptr<zt::CompanyTree> m_tree;
    std::vector<Line> m_lines;
    size_t m_next = 0;
    const Line *m_current = nullptr;
    QString m_name;
    QString m_baseDir;
    bool m_failed = false;
    QString m_failure;

    std::vector<QPointer<QDialog>> m_modal;
    std::vector<QPointer<QWidget>> m_owned;
    QPointer<QWidget> m_lastForm;
    std::deque<QMessageBox::StandardButton> m_answers;
    QStringList m_boxes;
    qsizetype m_boxesChecked = 0;
    ui::BoxAnswerer m_prevAnswerer;
    ui::DialogRunner m_prevDialogRunner;
    QString m_prevCurrentDir;
};

// Splits a script line into words; "double quoted" words may hold blanks, \" and \\.
QStringList splitLine(const QString &line, bool *ok = nullptr);

} // namespace scenario
