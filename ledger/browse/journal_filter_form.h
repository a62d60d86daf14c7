#pragma once
// The filter window: bounds of journal fields, run over the browse's cursor into a work table
// that the result window shows.
#include "framework/base/company_context.h"
#include "ledger/browse/journal_filter.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ledger {

class TForm43;

class TForm42 : public QDialog {
    Q_OBJECT
public:
    explicit TForm42(QWidget *parent = nullptr);

    // Opens modally over the browse's cursor; `ovladace` (the browse grid) stops repainting
    // during the scan.
    void filtruj(db::Database &ucet, db::Cursor &kurzor, const framework::Firma &firma, QWidget *ovladace);

    ZadaniFiltru collect() const;
    void load(const ZadaniFiltru &z);
    TForm43 *vysledky() const { return m_vysledky; }

    void FormActivate();
    void Button1Click(); // "Přerušit"
    void Button2Click(); // "Filtruj"
    void Button4Click(); // "Smazat zadání"

protected:
    void showEvent(QShowEvent *e) override;

private:
    void zpracuj_podklady();
    void behem(bool bezi);

    db::Database *m_ucet = nullptr;
    db::Cursor *m_kurzor = nullptr;
    framework::Firma m_firma;
    QWidget *m_ovladace = nullptr;
    bool m_preruseno = false;
    TForm43 *m_vysledky = nullptr;

    std::array<QLineEdit *, kKriterii> m_od{}, m_do{};
    QLineEdit *m_auOd, *m_auDo, *m_text;
    QRadioButton *rbObe, *rbJenMd, *rbJenDal;
    QCheckBox *cbStav;
    QProgressBar *ProgressBar1;
    QPushButton *Button1, *Button2, *Button3, *Button4;
};

} // namespace ledger
