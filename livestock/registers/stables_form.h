/*
 * Declares the stable list window and the dialog it fills, runs and reads back; the dialog borrows
 * the database and code lists handed to load.
 */
#pragma once
// "Stáje" (TForm6) with its dialog "Stáj" (TForm7).
#include "livestock/registers/register_window.h"
#include "livestock/registers/stables_partners.h"

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
    void load(db::Database &zvirata, qint64 pocitadlo, const ZadaniStaje &z, const Ciselniky &c);
    ZadaniStaje collect() const;
    void acUlozitExecute();

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4;

private:
    // Borrowed from the caller of load; null until then, which turns saving into a no-op.
    db::Database *m_db = nullptr;
    const Ciselniky *m_ciselniky = nullptr;
    qint64 m_pocitadlo = 0;
    QString m_puvodni;
};

class TForm6 : public SeznamZvirat {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
    void acPridatExecute() override;
    void acOpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    TForm7 *dialog();

protected:
    QString dotaz() const override;

private:
    void poZmene() override;
    // Null until dialog() is first called, then reused for each add and edit.
    TForm7 *m_dialog = nullptr;
};

} // namespace livestock
