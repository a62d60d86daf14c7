#pragma once
// One account of the chart of accounts: entry and checks.
#include "ledger/registers/chart_of_accounts.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm157 : public QDialog {
    Q_OBJECT
public:
    explicit TForm157(QWidget *parent = nullptr);

    // The database the pair check counts in.
    void setDatabase(db::Database *ucet) { m_db = ucet; }
    void load(const UcetOsnovy &ucet, bool novy);
    UcetOsnovy collect() const; // centre slots sorted, empty ones -1 and last
    void kontrola();

    bool novy = false;
    int puv_su = 0;
    int puv_au = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::TklEdit *cisloveEdit(const QString &name, int delka, bool znamenko = true);

    db::Database *m_db = nullptr;
    framework::TklEdit *scSu, *scAu, *scNazev, *scStOd, *scStDo;
    std::array<framework::TklEdit *, 10> scSt{};
    QRadioButton *m_aktivni[3];
    QCheckBox *scPriznani;
    QPlainTextEdit *scChyby;
    QPushButton *m_ulozit;
    QAction *acUlozit;
};

} // namespace ledger
