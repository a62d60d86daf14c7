// The fixed-asset program with its posting, over FIRMA24: batches 1 and 2 of March typed by hand,
// the prescription of entries (code 10) and depreciation (group 5), and "77" entered in March 2024.
#include "../../app/tests/assetsfixture.h"
#include "assets/app/main_form.h"
#include "assets/posting/posting_form.h"
#include "assets/tables/tables.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"

namespace {
// Builds the whole company folder first and opens the main window over it last, so the window
// finds the journal, the prescription and the asset already stored.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    mt::firma24(firma);
    {
        // Both databases and the journal appender end with this block, before any window of the
        // program is created.
        db::Database u(firma + QStringLiteral("/Ucet"));
        ledger::PripojovaniDoDeniku p(u);
        for (int davka : {1, 2}) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = 3;
            z.Davka = davka;
            z.Su = 211;
            z.Kcs_MD = z.Kcs = 10;
            p.pripoj(z);
        }
        QDir().mkpath(firma + QStringLiteral("/Inv_maj"));
        db::Database im(firma + QStringLiteral("/Inv_maj"));
        assets::tabulky::zaloz_chybejici_tabulky(im);
        // U1 to U4 describe the debit account and U5 to U8 the credit account: code 10 books 022
        // against 042, code 5 books 551 against 082.
        im.exec(QStringLiteral("INSERT INTO pred_him(Kod, U1, U2, U3, U4, U5, U6, U7, U8, Jaka_hodnota) VALUES "
                               "(10, 22, 0, -1, 0, 42, 0, -1, 0, 'POŘ'), (5, 551, 0, -1, 0, 82, 0, -1, 0, 'POŘ')"));
        assets::Majetek m;
        m.Inv_cislo = QStringLiteral("77");
        m.Nazev = QStringLiteral("Lis");
        m.Vstupni_cena_ucetni_11 = 120000;
        m.Mesic_zarazeni = 3;
        m.Rok_zarazeni = 2024;
        m.Kod_zarazeni = 10;
        m.Ucetni_skupina = 5;
        m.Stredisko = 2;
        m.Ucetni_procento = 10;
        // The price is held from March, the month of entry, but depreciation starts in April. The
        // monthly 1000 is 120000 at 10 % a year, divided by 12.
        for (int k = 3; k <= 12; ++k)
            m.vst[size_t(k)] = 120000;
        for (int k = 4; k <= 12; ++k)
            m.odpis[size_t(k)] = 1000;
        assets::zapisMajetek(im, m);
    }
    // Registered before the main window is constructed, so the posting action is known by then.
    assets::registerPostingWindows();
    auto *hlavni = new assets::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar assetsProgram("majetek", "Inv_maj", [] { return spust(); });
} // namespace
