// The service program over FIRMA24 with company data, an inventory of one item SROUB (10 pieces,
// 1000 Kč, stock price 95) whose three movements are receipts of 5, 3 and 2 pieces (500, 300 and
// 200 Kč), and a long-term asset A12 "Traktor" in use from 7/2024 for 120000 Kč with tax group 2.
// Beside the company, the folder DILCI of the data root holds a partial register of one asset B7.
#include "assets/tables/tables.h"
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "ledger/journal/setup.h"
#include "service/app/main_form.h"

#include <QDir>

namespace {
QWidget *sZasobamiAMajetkem()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    for (const char *a : {"Ucet", "Zasoby", "Inv_maj"})
        QDir().mkpath(firma + QLatin1Char('/') + QLatin1String(a));
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::zaloz_firmu(ucet);
    ledger::zapisFiremniUdaje(ucet, {QStringLiteral("Pila Horní Dolní s.r.o."), {}, {}, {}, {}});

    db::Database zasoby(firma + QStringLiteral("/Zasoby"));
    inventory::zaloz_chybejici_tabulky(zasoby);
    inventory::PolozkaCeniku c;
    c.sklad = 1;
    c.mat_sk = 1;
    c.Nomenklatura = QStringLiteral("SROUB");
    c.mnozstvi = 10;
    c.Kcs_celkem = 1000;
    c.cena_skladova = 95;
    inventory::cenik().insert(zasoby, c);
    for (const auto &[mno, kc] : {std::pair{5.0, 500.0}, {3.0, 300.0}, {2.0, 200.0}}) {
        inventory::Pohyb p;
        p.ucetni_obdobi = 3;
        p.pohyb = 1;
        p.sklad = 1;
        p.mat_sk = 1;
        p.Nomenklatura = QStringLiteral("SROUB");
        p.mnozstvi = mno;
        p.celkem_Kc = kc;
        inventory::pohyby().insert(zasoby, p);
    }

    db::Database invMaj(firma + QStringLiteral("/Inv_maj"));
    assets::tabulky::zaloz_chybejici_tabulky(invMaj);
    QStringList odpisy, hodnoty;
    for (int i = 1; i <= 12; ++i) {
        odpisy << QStringLiteral("odpis%1").arg(i);
        hodnoty << QStringLiteral("1250");
    }
    invMaj.exec(QStringLiteral("INSERT INTO Him (Inv_cislo, Nazev, Ucetni_skupina, Odpisova_skupina, Mesic_zarazeni, "
                               "Rok_zarazeni, Vstupni_cena_ucetni_11, Ucetni_procento, Opravky_ucetni_11, Danova_skupina, %1) "
                               "VALUES ('A12', 'Traktor', 2, 3, 7, 2024, 120000, 12.5, 30000, 2, %2)")
                    .arg(odpisy.join(QLatin1Char(',')), hodnoty.join(QLatin1Char(','))));

    const QString dilci = framework::globals().DirDataRoot + QStringLiteral("/DILCI");
    QDir().mkpath(dilci);
    db::Database d(dilci);
    assets::tabulky::zaloz_chybejici_tabulky(d);
    d.exec(QStringLiteral("INSERT INTO Him (Inv_cislo, Nazev, Vstupni_cena_ucetni_11) VALUES ('B7', 'Pila', 5000)"));
    return new service::TForm1(framework::DirAplikace());
}

const scenario::Registrar program("service_zasoby_majetek", "Firma", sZasobamiAMajetkem);
} // namespace
