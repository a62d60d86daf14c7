#pragma once
// "Zálohování dat": lists the changed companies and writes their archives.
#include <QDateTime>
#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace launcher {

class TForm158 : public QDialog {
    Q_OBJECT
public:
    // posledni_zalohovani belongs to the main window; a completed backup moves it.
    explicit TForm158(QDateTime *posledni_zalohovani, QWidget *parent = nullptr);

    // Fills the list with the companies to back up and returns their count.
    int zjisti_datove_slozky();
    // What the dialog does each time it is shown (read the settings, list, enable).
    void priprav();
    QStringList firmy() const;

    void acZalohovatExecute();
    void acZmenicCilExecute();
    void Timer1Timer();

    // Folder picker (tests replace it); returns the chosen folder or an empty text.
    using Vyber = std::function<QString(QWidget *, const QString &start)>;
    void setVyberSlozky(Vyber vyber) { m_vyber = std::move(vyber); }

protected:
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zobrazCil();

    QDateTime *m_posledni;
    QLabel *m_scBackupRoot;
    QPlainTextEdit *m_scFirmy;
    QLabel *m_lbNedostupny;
    QCheckBox *m_scDotaz;
    QPushButton *m_btZalohovat;
    QProgressBar *m_pbPrubeh;
    QTimer *m_timer;
    QAction *m_acZalohovat;
    QAction *m_acZmenicCil;
    QAction *m_acStorno;
    Vyber m_vyber;
};

} // namespace launcher
