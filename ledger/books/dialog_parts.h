#pragma once
// What the book, trial-balance and cash-book dialogs share: the digit-only
// fields, and the progress panel with its "Přerušit" button.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace ledger::books {

// Digits only, at most `cislic` of them (the minus sign refused), via the shared key filter.
QLineEdit *ciselnePole(QWidget *parent, const QString &name, int cislic);

// A month field's number, 0 when empty or not a number.
int mesic(const QLineEdit *pole);
bool platnyMesic(const QLineEdit *pole);

// The progress panel: label, bar and the dialog's cancel button "Přerušit".
class PanelPrubehu {
public:
    explicit PanelPrubehu(QWidget *panel);
    QWidget *panel() const { return m_panel; }
    QPushButton *prerusit() const { return m_prerusit; }
    void zacni();     // clears the interrupt flag and shows the panel
    void skonci();    // hides the panel
    // A step of a journal scan; false once "Přerušit" was pressed.
    bool krok(qint64 pozice, qint64 celkem);
    bool preruseno() const { return m_preruseno; }

private:
    QWidget *m_panel;
    QProgressBar *m_bar;
    QPushButton *m_prerusit;
    bool m_preruseno = false;
};

} // namespace ledger::books
