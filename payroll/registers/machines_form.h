#pragma once
// "Stroje" (TForm15) with its editor "Stroj" (TForm16), and the read-only view of the ledger's
// performances "Povolené výkony v účetnictví" (TForm43).
#include "payroll/registers/machines.h"
#include "payroll/registers/register_list.h"

namespace framework {
class TklEdit;
}

namespace payroll {

class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);
    void load(db::Database &mzdy, qint64 pocitadlo, const ZadaniStroje &z);
    ZadaniStroje collect() const;
    void acUlozitExecute();

    framework::TklEdit *edStroj, *edSu, *edAu, *edSt, *edVykon, *edSazba;

private:
    db::Database *m_db = nullptr;
    qint64 m_pocitadlo = 0;
};

class TForm15 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
    void otevri(const QString &dirMzdy, int rok, const QString &firma);
    TForm16 *editor();

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acNahledExecute();

    QAction *acPridat, *acUpravit, *acSmazat, *acNahled, *acZpet;

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    void upravitZMrizky() override; // on an empty list too: it adds

private:
    void uprav(qint64 pocitadlo, const ZadaniStroje &z);
    TForm16 *m_editor = nullptr;
    int m_rok = 0;
    QString m_firma;
};

class TForm43 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);
    void otevri(const QString &dirUcet); // the ledger folder of the open company

protected:
    QString dotaz() const override;
    void nastavAkce() override {}
};

} // namespace payroll
