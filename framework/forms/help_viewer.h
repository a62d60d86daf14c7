#pragma once
// Help viewer over the HTML pages of _napoveda, and the application-wide F1 hook that opens
// the page named by the active window's help name (its "HelpFile" property).
#include <QDialog>
#include <QString>

class QAction;
class QTextBrowser;
class QToolButton;

namespace framework {

class TFNapoveda : public QDialog {
    Q_OBJECT
public:
    explicit TFNapoveda(QWidget *parent = nullptr);

    QString soubor_napovedy;
    QTextBrowser *WebBrowser1;

    void ukaz(const QString &soubor);        // navigates the browser to a page file
    QString zobrazenySoubor() const;         // local file of the shown page
    bool otevreno() const { return m_otevreno; }

    void acZpatkyExecute();
    void acUpravitExecute();
    void acNahledExecute();
    void acZpetExecute();

private:
    friend void napoveda(const QString &name);
    QAction *akce(const QString &name, const QString &caption, const QString &page);

    QToolButton *m_domu = nullptr;
    bool m_otevreno = false;
};

// Shows the help window modally on the page of a help name; a blank name shows none.html.
void napoveda(const QString &name);
TFNapoveda *FNapoveda();                     // nullptr before the first use

// Full path of a help page file.
QString stranka_napovedy(const QString &page);

// The part of `text` after the first `c` replaced by `replacement`; unchanged without `c`.
QString ReplaceAfterCharStuff(const QString &text, QChar c, const QString &replacement);

// Program and arguments of the help pages' editor (setting [Napoveda] editor of Zorvat.ini).
QStringList editor_napovedy();

// The F1 hook; installed on the application when the first help is needed or explicitly.
class THelpManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
void instaluj_napovedu();

} // namespace framework
