// The ledger's main form with the posting and costing windows, and a stand-in for the costing
// window's buttons that open the formulas, the units and the checker over a work table of
// posted performances 150 and 205.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/costing/register.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "ledger/posting/register.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Prepares FIRMA24 under the data root, with tables for the postings and the units, and registers
// the windows the main form opens. Returns the company folder; the database opened here is local,
// so callers open their own.
QString pripravFirmu()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::zaloz_kalkulacni_jednotky(ucet);
    ledger::registerPostingWindows();
    ledger::registerCostingWindows();
    return firma;
}

// A small window over a prepared company whose three buttons lead to the formulas, the units and
// the checker.
class Kalkulace : public QDialog {
public:
    Kalkulace()
    {
        setObjectName(QStringLiteral("Kalkulace"));
        pripravFirmu();
        // The result is dereferenced at once, so pripravFirmu() must already have created FIRMA24.
        m_firma = *ledger::nactiFirmu(framework::globals().DirDataRoot, QStringLiteral("FIRMA24"));
        m_ucet = std::make_unique<db::Database>(m_firma.ucet());
        m_ka = ledger::zaloz_kalkulace(*m_ucet);
        // The performance number is the one column the checker needs from this table. A formula
        // over 100-199 covers 150 and leaves 205 to be reported.
        for (int vykon : {150, 205})
            m_ucet->exec(QStringLiteral("INSERT INTO %1 (Vykon) VALUES (:v)").arg(m_ka->name()), {{QStringLiteral(":v"), vykon}});
        auto *layout = new QVBoxLayout(this);
        tlacitko(layout, "Button5", [this] { ledger::otevriKalkulacniVzorce(this, m_firma); });
        tlacitko(layout, "Button8", [this] { ledger::otevriKalkulacniJednotky(this, m_firma); });
        // The table name is read at the click, while m_ka keeps the table alive for as long as the
        // window exists.
        tlacitko(layout, "Button6", [this] { ledger::zkontrolujVzorce(this, m_firma, m_ka->name(), true); });
        new framework::TFUsrPrev(this);
    }

private:
    template <class F>
    void tlacitko(QVBoxLayout *layout, const char *jmeno, F f)
    {
        auto *b = new QPushButton(QStringLiteral("Nastavení..."), this);
        // The three buttons carry the same caption, so the object name is what tells them apart.
        b->setObjectName(QString::fromLatin1(jmeno));
        layout->addWidget(b);
        // With the dialog as context the connection ends when the dialog is destroyed, so the
        // lambda cannot run on a dead window.
        connect(b, &QPushButton::clicked, this, f);
    }
    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_ucet;
    // Declared after m_ucet so that it is destroyed first, while the database it was made on is
    // still open.
    std::unique_ptr<db::WorkTable> m_ka;
};

// Constructed during static initialisation, which is why the preparation sits in the lambda and
// not beside it.
const scenario::Registrar ledgerProgram("ledger_kalkulace", "Ucet", [] {
    pripravFirmu();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return static_cast<QWidget *>(hlavni);
});
// The ledger with March costs and revenues on performances 101 and 102, formula 1 over 100-199
// and the unit 7 of the first row.
const scenario::Registrar ledgerCosting("ledger_kalkulace_rozpis", "Ucet", [] {
    const QString firma = pripravFirmu();
    const QString slozka = firma + QStringLiteral("/Ucet");
    // The control file is read and changed, not built anew, so its other settings keep their
    // values. The dereference relies on the company having one.
    ledger::RidUcet rid = *ledger::cti_ridici_soubor(slozka);
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    ledger::zapis_ridici_soubor(slozka, rid);
    db::Database ucet(slozka);
    struct Radek {
        int su, au, st, vykon;
        double md, dal, nj1;
        int jednotka;
    };
    // Performance 101 gets 1250 of costs against 1500 of revenue, a profit of 250; 102 gets 400 of
    // costs and no revenue.
    for (const Radek &r : {Radek{501, 1, 1, 101, 1000, 0, 10, 7}, Radek{511, 0, 1, 101, 250, 0, 0, 0},
                           Radek{601, 0, 1, 101, 0, 1500, 0, 0}, Radek{501, 1, 2, 102, 400, 0, 0, 0}}) {
        // A fresh record for each row, so that no field carries over from the previous one.
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Datum_Zuctovani = QDate(2024, 3, 15);
        z.Su = r.su;
        z.Au = r.au;
        z.St = r.st;
        z.Vykon = r.vykon;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        z.Nj1 = r.nj1;
        z.Kalk_jed = r.jednotka;
        ledger::pripoj(ucet, z);
    }
    // The table has to exist before the formula lines are inserted.
    ledger::zaloz_kalkulacni_vzorec(ucet);
    ucet.exec(QStringLiteral("INSERT INTO VZOREC (Cislo_vzorce, Poradi, Text, Vykony1, Hodnota1, NJ1, Ktera_NJ) VALUES "
                             "(1, '01', 'Přímý materiál', '100199', '501000501999', '501000501999', 1), "
                             "(1, '02', 'Tržby', '', '601000601999', '', 0)"));
    // Number 7 matches the unit on the first journal row; the other rows carry 0.
    ucet.exec(QStringLiteral("INSERT INTO Kalk_jed (Cislo, Text) VALUES (7, 'Pšenice')"));
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return static_cast<QWidget *>(hlavni);
});
const scenario::Registrar costingStandIn("ledger.Kalkulace", [] { return static_cast<QWidget *>(new Kalkulace); });

} // namespace
