#pragma once
// Two programs at one journal: documents written through the posting form's writer in one
// process while another runs the stock posting again and again. Shared by the short test and the
// benchmark's full run.
#include "inventory/data/inventory_registers.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/monthend/stock_posting.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/document_writer.h"

#include <QDeadlineTimer>
#include <QDir>

#include <set>

namespace concurrent {

struct Pocty {
    int hotovo = 0;
    int odmitnuto = 0;
    QStringList zpravy; // the first few refusals
};

inline QString zasobyDir(const QString &koren) { return QDir(koren).filePath(QStringLiteral("Zasoby")); }
inline QString ucetDir(const QString &koren) { return QDir(koren).filePath(QStringLiteral("Ucet")); }

// The two folders under `koren`: the journal and its control record, the stock tables with one
// group posted to 112 against 131 (receipts) and 501 (issues).
inline void zaloz(const QString &koren)
{
    QDir().mkpath(zasobyDir(koren));
    QDir().mkpath(ucetDir(koren));
    db::Database ucet(ucetDir(koren));
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::RidUcet rid;
    rid.ucty_dodavatelu[0] = 321;
    rid.ucet_dph = 343;
    rid.vybrane_ucty[4] = 211;
    rid.naklady_od = 501;
    rid.naklady_do = 599;
    rid.vynosy_od = 601;
    rid.vynosy_do = 699;
    ledger::zapis_ridici_soubor(ucetDir(koren), rid);
    db::Database zasoby(zasobyDir(koren));
    inventory::zaloz_chybejici_tabulky(zasoby);
    for (const auto &[druh, text] : {std::pair{0, "112"}, {10, "131"}, {60, "501,1"}})
        inventory::predpisy().insert(zasoby, {0, 1, druh, QString::fromUtf8(text)});
}

inline ledger::Doklad doklad(int cislo)
{
    ledger::Doklad d;
    d.hlavicka.doklad = QString::number(cislo);
    d.hlavicka.mesic = 3;
    d.hlavicka.rok = 2024;
    d.hlavicka.davka = 1;
    d.hlavicka.datumZuctovani = QDate(2024, 3, 15);
    const char *radky[2][11] = {
        {"1210", "501", "", "01", "5", "321", "", "", "", "Materiál", ""},
        {"300", "518", "", "01", "5", "211", "", "", "", "Služby", ""},
    };
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 11; ++c)
            d.radky(i + 1, c + 1) = QString::fromUtf8(radky[i][c]);
    return d;
}

// Documents of two lines (four journal rows) each, one after another, for `ms` milliseconds and
// at least `alespon` of them.
inline Pocty pisDoklady(const QString &koren, int ms, int alespon = 0)
{
    Pocty p;
    db::Database ucet(ucetDir(koren));
    ledger::ZapisDokladu zapis(ucet, ucetDir(koren), {21, 12, 0});
    for (const QDeadlineTimer konec(ms); !konec.hasExpired() || p.hotovo + p.odmitnuto < alespon;) {
        const io::Result<qint64> r = zapis.zapis_vseobecna_data_do_souboru(doklad(p.hotovo + p.odmitnuto + 1));
        if (r.ok()) {
            ++p.hotovo;
        } else {
            ++p.odmitnuto;
            if (p.zpravy.size() < 3)
                p.zpravy << r.error();
        }
    }
    return p;
}

// The stock posting of March run again and again for `ms` milliseconds, one new issue before each.
inline Pocty zuctujZasoby(const QString &koren, int ms)
{
    using namespace inventory::zuctovani_zasob;
    Pocty p;
    db::Database zasoby(zasobyDir(koren));
    Zadani z;
    z.mesic = 3;
    z.rok = 2024;
    z.doklad = 41;
    z.dirZasoby = zasobyDir(koren);
    z.dirUcet = ucetDir(koren);
    z.dirUcetnictvi = ucetDir(koren);
    z.ridZas = inventory::RidZas::vychozi();
    z.ridZas.majetkove_ucty = z.ridZas.nakladove_ucty = 1; // accounts tracked by cost centre
    for (const QDeadlineTimer konec(ms); !konec.hasExpired();) {
        inventory::Pohyb pohyb;
        pohyb.ucetni_obdobi = 3;
        pohyb.pohyb = 60;
        pohyb.datum = QDate(2024, 3, 10);
        pohyb.sklad = 1;
        pohyb.mat_sk = 1;
        pohyb.Nomenklatura = QStringLiteral("A1");
        pohyb.doklad = 7;
        pohyb.mnozstvi = 1;
        pohyb.celkem_Kc = 10;
        inventory::pohyby().insert(zasoby, pohyb);
        const auto r = zuctuj(z);
        if (r && r->konec == Konec::Zapsano) {
            ++p.hotovo;
        } else {
            ++p.odmitnuto;
            if (p.zpravy.size() < 3)
                p.zpravy << (r ? r->zprava : r.error());
        }
    }
    return p;
}

struct Denik {
    int dokladovychRadku = 0;
    int davekZasob = 0;      // distinct batches of the stock posting
    bool davkySdilene = false; // a stock batch also holds other rows, or equals the documents' batch
};

inline Denik prectiDenik(const QString &koren)
{
    db::Database ucet(ucetDir(koren));
    Denik d;
    std::set<qint64> zasob;
    for (const db::Record &r : ucet.select(QStringLiteral(
             "SELECT Davka, Puvod FROM Uctovano WHERE Rok_zuctovani = 2024 AND Mesic_zuctovani = 3"))) {
        const bool zeZasob = r.value(1).toString() == QStringLiteral("zásoby");
        if (zeZasob)
            zasob.insert(r.value(0).toLongLong());
        else
            ++d.dokladovychRadku;
    }
    d.davekZasob = int(zasob.size());
    d.davkySdilene = zasob.count(1) > 0
                     || !ucet.select(QStringLiteral("SELECT Davka FROM Uctovano WHERE Mesic_zuctovani = 3 "
                                                    "GROUP BY Davka HAVING COUNT(DISTINCT Puvod) > 1"))
                             .empty();
    return d;
}

} // namespace concurrent
