// The ledger's main form over FIRMA24 for the cash-flow and the subsidised statements: company
// data, a small journal of 2024 with cost centres, Cash_Flo with its base rows, the templates of Plus.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/statements/register.h"
#include "ledger/statements/statement_lines.h"
#include "ledger/statements/subsidised_templates.h"
#include "platform/io/inifile.h"
#include "service/ledgerfiles/cash_flow.h"

#include <vector>

namespace {

QWidget *spust(bool prispevkova)
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"), QStringLiteral("Základní škola 'U Lípy'"));
    const QString slozka = g.DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    db::Database ucet(slozka);
    ledger::zaloz_ucetni_pripady(ucet);
    const struct {
        int mesic, su, st;
        double md, dal;
    } radky[] = {{0, 241, 1, 50000, 0}, {0, 401, 1, 0, 50000}, {1, 501, 1, 12000, 0}, {1, 241, 1, 0, 12000},
                 {2, 311, 2, 30000, 0}, {2, 602, 2, 0, 30000}, {2, 211, 3, 4000, 0}, {2, 602, 3, 0, 4000}};
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = r.mesic;
        z.Datum_Zuctovani = QDate(2024, r.mesic == 0 ? 1 : r.mesic, 1);
        z.Su = r.su;
        z.St = r.st;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        ledger::pripoj(ucet, z);
    }
    if (!service::zalozCashFlow(ucet).ok())
        throw std::runtime_error("Cash_Flo not written");
    QDir().mkpath(ledger::statements::slozkaPlus(g.DirProgram));
    db::Database plus(ledger::statements::slozkaPlus(g.DirProgram));
    auto text = [](const char *soubor) {
        return QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("templates/prispevkove/") + QLatin1String(soubor))));
    };
    ledger::statements::zapisSablony(plus, ledger::statements::rozeberSmRozvaha(text("SmRozvaha.txt")).value(),
                                     ledger::statements::rozeberSmVykaz(text("SmVykaz.txt")).value());
    ledger::registerStatementWindows();
    // The organisation type decides which statements the main form offers when it opens the company.
    const auto cteni = ledger::cti_ridici_soubor(slozka);
    ledger::RidUcet rid = cteni.ok() ? cteni.value() : ledger::RidUcet{};
    rid.typ_organizace = prispevkova ? 2 : 1;
    ledger::zapis_ridici_soubor(slozka, rid);
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

struct Doklad {
    int mesic, md, dal;
    double kcs;
};

// A small company's first year as a new company starts it: the delivered statement definitions,
// no data version yet (the first opening upgrades), and its documents.
QWidget *prvniRok(const QString &nazev, const std::vector<Doklad> &doklady)
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::firma(firma, nazev);
    io::IniFile(firma + QStringLiteral("/Data.ini")).deleteKey(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"));
    QFile f(zt::sourcePath(QStringLiteral("templates/vykazy/VykazyH_2016.txt")));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no delivered statement definitions");
    db::Database sablony(g.DirSablony);
    ledger::statements::zapisVzory(sablony, ledger::statements::rozeberVzor(QString::fromUtf8(f.readAll())).value());
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    sablony.copyTable(QStringLiteral("VykazyH_2024"), ucet, QStringLiteral("VykazyH"));
    ledger::zaloz_ucetni_pripady(ucet);
    for (const Doklad &d : doklady)
        for (const bool md : {true, false}) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = d.mesic;
            z.Datum_Zuctovani = QDate(2024, d.mesic, 1);
            z.Su = md ? d.md : d.dal;
            z.Kcs_MD = md ? d.kcs : 0;
            z.Kcs_Dal = md ? 0 : d.kcs;
            ledger::pripoj(ucet, z);
        }
    ledger::registerStatementWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Eight documents with a profit of 15,000 Kč.
QWidget *truhlarstvi()
{
    return prvniRok(QStringLiteral("Truhlářství Dub s.r.o."),
                    {{1, 221, 411, 100000}, {2, 22, 321, 60000}, {3, 311, 602, 50000}, {4, 518, 321, 30000},
                     {5, 221, 311, 50000}, {6, 321, 221, 60000}, {9, 321, 221, 30000}, {12, 551, 82, 5000}});
}

// Rounded to thousands, 575,380 Kč on both sides print 576 beside 575, and eight cost lines of
// 1,400 Kč print 1 each beside the loss of 11,200 Kč, 11 in A.V.
QWidget *zaokrouhleni()
{
    std::vector<Doklad> d{{1, 211, 411, 287690}, {1, 221, 411, 287690}};
    for (int su : {504, 501, 511, 521, 524, 526, 551, 541})
        d.push_back({2, su, 321, 1400});
    return prvniRok(QStringLiteral("Pila Horní Dolní s.r.o."), d);
}

const scenario::Registrar vykazy("ledger_vykazy", "Ucet", truhlarstvi);
const scenario::Registrar zaokrouhlene("ledger_vykazy_zaokrouhleni", "Ucet", zaokrouhleni);
const scenario::Registrar cashFlow("ledger_cash_flow", "Ucet", [] { return spust(false); });
const scenario::Registrar prispevkove("ledger_prispevkove", "Ucet", [] { return spust(true); });

} // namespace
