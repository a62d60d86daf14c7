#pragma once
// "Dodavatelé a odběratelé" (TForm44), also the movement entry's picker, and its dialog
// "Odběratel nebo dodavatel" (TForm64).
#include "livestock/registers/register_window.h"
#include "livestock/registers/stables_partners.h"

#include <optional>

class QLabel;

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm64 : public QDialog {
    Q_OBJECT
public:
    explicit TForm64(QWidget *parent = nullptr);
    // Empty fields for a new partner (pocitadlo 0), else the row's.
    void load(db::Database &zvirata, qint64 pocitadlo, const QString &cislo, const QString &nazev);
    void acUlozitExecute();
    qint64 zapsano() const { return m_pocitadlo; } // the row written

    framework::TklEdit *Edit1, *Edit2;
    QLabel *lbChyba;

private:
    void chyba(const QString &text, QWidget *pole);
    db::Database *m_db = nullptr;
    qint64 m_pocitadlo = 0;
};

class TForm44 : public SeznamZvirat {
    Q_OBJECT
public:
    explicit TForm44(QWidget *parent = nullptr);
    void acPridatExecute() override;
    void acOpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    void acFiltrovatExecute();
    void acVseExecute();
    // The picker: "Vybrat" shown; the chosen partner's number, or none when left otherwise.
    std::optional<double> vyber(StavZvirat &stav);
    TForm64 *dialog();

    framework::TklEdit *Edit1;
    QAction *acFiltrovat, *acVse, *acVybrat;

protected:
    QString dotaz() const override;
    QVariantMap parametry() const override;
    void nastavAkce() override;
    void FormShow() override;

private:
    TForm64 *m_dialog = nullptr;
    QString m_filtr; // the filter the list was loaded with
};

} // namespace livestock
