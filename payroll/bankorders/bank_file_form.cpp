/*
 * Holds the runs that the bank-order window starts: the bank's text file, the savings bank
 * diskette, the entries in the book of received invoices and the breakdown of deductions. The text
 * file and the diskette are built from lists already collected in the window, while the book run
 * starts a collection itself and the breakdown reads the payroll database. The runs take their
 * input from the window's fields and state, leave the building of files and reports to other
 * functions, and show the outcome as messages or a preview.
 */
#include "payroll/bankorders/bank_file_form.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/numbers.h"
#include "payroll/bankorders/bank_file_run.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/bankorders/collection.h"
#include "payroll/bankorders/diskette_file.h"
#include "payroll/bankorders/book_entries.h"
#include "payroll/bankorders/breakdown.h"
#include "payroll/bankorders/cover_sheet.h"
#include "platform/report/report.h"

#include <QPushButton>
#include <QRadioButton>
#include "framework/ui/messages.h"
#include "framework/base/calendar.h"

#include <QDir>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

namespace payroll {

void zpracuj_data_pro_textovy_soubor(TForm41 &okno)
{
    VstupSouboru v;
    // The window's page 1 is the print, so the banks start at page 2 and their numbers at 1: page
    // 3 gives 2, which is ČSOB. Only pages 2 to 8 may come here.
    v.banka = BankaSouboru(okno.stranka() - 1);
    v.pole = [&okno](const QString &p) { return okno.pole(p); };
    v.mesic = okno.mesic();
    v.rok = okno.stav().firma.rok;
    v.adr1 = okno.stav().firma.udaje.Adr1;
    v.ted = io::Clock::now();
    // The amounts and accounts are checked in this call, before anything is written, so a refused
    // list leaves the bank's folder as it was.
    const auto soubor = soubor_pro_banku(v, okno.sber().platby);
    if (!soubor) {
        ui::error(soubor.error());
        return;
    }
    const auto zapsano = framework::zapis_platebni_soubor(slozka_banky(v), soubor.value());
    if (!zapsano) {
        ui::error(zapsano.error());
        return;
    }
    ui::information(zprava_o_souboru(v.banka) + QStringLiteral("\n\nCelková suma odeslaných plateb činí %1 Kč.")
                                                    .arg(framework::cislo_na_text(0, 2, okno.sber().platby.celkem())));
}

void vytvor_disketu_pro_sporitelnu(TForm41 &okno)
{
    ZadaniDiskety z;
    z.sberny_ucet = okno.pole(QStringLiteral("edDisSberny"));
    z.cislo_organizace = okno.pole(QStringLiteral("edDisCislo")).trimmed();
    z.jmeno_organizace = okno.pole(QStringLiteral("edDisJmeno"));
    z.poradi = okno.pole(QStringLiteral("edDisPoradi"));
    z.vytvoreno = okno.pole(QStringLiteral("edDisVytvoreno")).trimmed();
    z.zaplaceno = okno.pole(QStringLiteral("edDisZaplaceno")).trimmed();
    z.sazba_cs = sazba_poplatku(okno.pole(QStringLiteral("edDisSazbaCs")));
    z.sazba_jine = sazba_poplatku(okno.pole(QStringLiteral("edDisSazbaJine")));
    const auto d = disketa_pro_sporitelnu(z, okno.sber().disketa);
    if (!d) {
        ui::error(d.error());
        return;
    }
    const QString slozka = okno.pole(QStringLiteral("edDisSlozka")).trimmed();
    // The data file goes first, and its failure ends the run before the cover sheet is written or
    // shown.
    const auto soubor = framework::zapis_platebni_soubor(slozka, d.value().soubor);
    if (!soubor) {
        ui::error(soubor.error());
        return;
    }
    ui::information(QStringLiteral("Disketa pro Českou spořitelnu byla řádně vytvořena."));
    // A cover sheet that cannot be written is reported but does not stop the preview, which is
    // made from the data in memory and not from the file.
    const auto pruvodka = framework::zapis_platebni_soubor(slozka, d.value().pruvodka);
    if (!pruvodka)
        ui::error(pruvodka.error());
    tisk_pruvodky(z, d.value())->preview();
}

namespace {

// The focus goes to the field the message is about.
void chybaPole(TForm41 &okno, const QString &text, const char *pole)
{
    // The message comes before the change of focus; when the window has no field of that name,
    // only the message is shown.
    ui::information(text);
    if (QLineEdit *e = okno.edit(QString::fromLatin1(pole)))
        e->setFocus();
}

} // namespace

// The input is checked field by field, each failure ending the run with its own message. Then the
// collection hands its payments to ZapisDoKnihy, and potvrd() is called only when neither the
// writer nor the collection reported an error.
void zapis_do_knihy_faktur(TForm41 &okno)
{
    const QStringList v = okno.vyber();
    if (std::none_of(v.begin(), v.end(), je_vybran)) {
        ui::information(QStringLiteral("Nevybrali jste žádnou položku pro tisk bankovního příkazu."));
        return;
    }
    const QString textKnihy = okno.pole(QStringLiteral("edKniha")).trimmed();
    if (textKnihy.isEmpty())
        return chybaPole(okno, QStringLiteral("Nezadali jste pořadové číslo knihy."), "edKniha");
    const QString slozka = okno.stav().kontext.faktury;
    db::Database faktury(slozka);
    const std::optional<int> kniha = invoicing::cislo_knihy(textKnihy);
    // An unreadable number and a book without a table get the same message. The test of kniha must
    // stay first, because the right side dereferences it.
    if (!kniha || !faktury.tableExists(invoicing::tabulkaKnihy(*kniha))) {
        QString adresar = QDir::toNativeSeparators(slozka);
        if (!adresar.endsWith(QDir::separator()))
            adresar += QDir::separator();
        return chybaPole(okno,
                         QStringLiteral("Soubor \"KNIHA%1.DB\" v adresáři \"%2\" nebyl nalezen.\n\nSoubor založíte ve fakturaci.")
                             .arg(textKnihy, adresar.toUpper()),
                         "edKniha");
    }
    const QString textSplatnosti = okno.pole(QStringLiteral("edKnihaSplatnost")).trimmed();
    if (textSplatnosti.isEmpty())
        return chybaPole(okno, QStringLiteral("Nezadali jste datum splatnosti."), "edKnihaSplatnost");
    // The date must pass as ddmmrr here, before splatnost_knihy converts it for the entries below.
    if (!framework::platne_datum_ddmmrr(textSplatnosti))
        return chybaPole(okno, QStringLiteral("Datum splatnosti nemá správnou strukturu."), "edKnihaSplatnost");

    ParametryKnihy p;
    p.kniha = *kniha;
    p.splatnost = splatnost_knihy(textSplatnosti);
    p.mesic = okno.mesic();
    p.rok = okno.stav().firma.rok;
    p.dnes = io::Clock::today();
    // A second run for the same month would have everything paid twice.
    if (kniha_ma_platby_mesice(faktury, p.kniha, p.mesic, p.rok)
        && !framework::dotaz(QStringLiteral("Kniha %1 již obsahuje platby mezd za měsíc %2. Zapsat je znovu?")
                                 .arg(p.kniha)
                                 .arg(p.mesic, 2, 10, QLatin1Char('0'))))
        return;
    // Both databases are declared before the writer that is given them, so they are destroyed
    // after it. Keep this order.
    db::Database mzdy(okno.stav().dir_mzdy());
    ZapisDoKnihy zapis(faktury, mzdy, p);
    const bool bezChyb = okno.proved_sber(false, [&zapis](const ZapisPlatby &z) { zapis.zapis(z); });
    // The writer's own error is looked at first, so the user sees it even when the collection
    // failed too; both returns come before potvrd().
    if (!zapis.chyba().isEmpty()) {
        ui::error(zapis.chyba());
        return;
    }
    if (!bezChyb) {
        // The error list is on screen; the book stays as it was.
        ui::information(QStringLiteral("Počet zapsaných položek v knize faktur: 0"));
        return;
    }
    zapis.potvrd();
    const Sber &sber = okno.sber();
    if (!sber.platby.prazdny()) {
        ui::information(QStringLiteral("Celková suma zapsaných plateb činí %1 Kč.")
                            .arg(framework::cislo_na_text(0, 2, sber.platby.celkem())));
        // A negative social insurance total means money to be collected, not paid, so the user is
        // asked for a collection order on the positive amount: -1500 is shown as 1500. This
        // applies only when the first item of the selection was chosen.
        if (je_vybran(v.value(0)) && sber.socialni < 0)
            ui::information(QStringLiteral("Vystavte inkasní příkaz na inkaso sociálního pojištění\nna částku %1 Kč.")
                                .arg(framework::cislo_na_text(0, 2, std::abs(sber.socialni))));
    } else {
        ui::information(QStringLiteral("Pro zadanou volbu není ve mzdách žádná položka pro tisk bankovního příkazu."));
    }
    ui::information(QStringLiteral("Počet zapsaných položek v knize faktur: %1").arg(zapis.pocet()));
}

void rozepis_srazky(TForm41 &okno)
{
    const QStringList vyber = okno.vyber();
    VstupRozpisu v;
    std::vector<int> cisla;
    // The deduction columns start at the sixth item of the selection. The column's number is cut
    // from the 13th and 14th characters of the item's text, so a change in how the window composes
    // these texts must be matched here.
    for (int i = 5; i < vyber.size(); ++i)
        if (je_vybran(vyber[i])) {
            const int s = vyber[i].mid(12, 2).trimmed().toInt();
            v.sloupce.emplace_back(s, okno.stav().seznamy.sloupec_slovy(s));
            cisla.push_back(s);
        }
    const QString od = okno.pole(QStringLiteral("edOd")).trimmed(), do_ = okno.pole(QStringLiteral("edDo")).trimmed();
    // Blank bounds open the range: an empty "from" with "to" 250 gives 1 to 250, and both empty
    // give 1 to 999999.
    v.od = od.isEmpty() ? 1 : od.toInt();
    v.do_ = do_.isEmpty() ? 999999 : do_.toInt();
    v.mesic = okno.mesic();
    v.sbernyUcet = okno.rbSberny->isChecked();
    const VetaRidiciBanka veta = okno.veta();
    v.sberny = veta.text(pole_banky::dis_sberny_ucet);
    v.cisloOrganizace = veta.text(pole_banky::dis_cislo_organizace);
    v.symboly = {okno.stav().firma.udaje.ICO, io::Clock::today(), okno.mesic(), okno.stav().firma.rok};

    const int stranka = okno.stranka();
    const auto pole = [&okno](const char *jmeno) { return okno.pole(QString::fromLatin1(jmeno)).trimmed(); };
    HlavickaRozpisu h;
    // The date comes from the field of the active page. Outside page 1 six characters are taken as
    // ddmmrr and spelled out, so "150324" becomes "15.03.2024"; a text of another length is
    // printed as typed.
    const QString datum = stranka == 1 ? pole("edSplatnost") : stranka == 9 ? pole("edDisZaplaceno") : pole("edZaplaceno");
    h.splatnost = stranka != 1 && datum.size() == 6
                      ? datum.left(2) + QLatin1Char('.') + datum.mid(2, 2) + QStringLiteral(".20") + datum.mid(4, 2)
                      : datum;
    // Both tables are indexed by page less one: page 2 takes entry 1, Komerční banka with
    // edKbUcet, and page 9 takes entry 8, the diskette. Entry 0 is unused because page 1 has its
    // own branch, as has page 10. A new page needs an entry in both tables or a branch of its own.
    static const char *const banky[] = {nullptr,          "komerční banka  -  ", "ČSOB  -  ",     "Česká spořitelna  -  ",
                                        "GE Capital bank  -  ", "Volksbank  -  ",   "Raiffeisenbank  -  ", "WaldViertler  -  ",
                                        "disketa spořitelna  -  "};
    static const char *const ucty[] = {nullptr,    "edKbUcet", "edCsobUcet", "edCsUcet",   "edGeUcet",
                                       "edVbUcet", "edRbUcet", "edWvUcet",   "edDisSberny"};
    if (stranka == 1)
        h.banka = pole("edTiskBanka") + QStringLiteral("  -  ") + pole("edTiskUcet") + QStringLiteral(" / ") + pole("edTiskKod");
    else if (stranka == 10)
        h.banka = QStringLiteral("kniha došlých faktur č. ") + pole("edKniha");
    else
        h.banka = QString::fromUtf8(banky[stranka - 1]) + pole(ucty[stranka - 1]);
    h.omezeni = omezeni_rozpisu(cisla, v.od, v.do_);
    h.firma = okno.stav().firma.udaje;
    h.rok = okno.stav().firma.rok;

    // The two buttons stay disabled until preview() returns, so neither can start another run
    // meanwhile. They are enabled after the try block, so a database error also leaves them
    // usable.
    okno.btVytvorit->setEnabled(false);
    okno.btRozepsat->setEnabled(false);
    try {
        db::Database mzdy(okno.stav().dir_mzdy());
        auto r = tisk_rozpisu(radky_rozpisu(mzdy, v), v, h);
        r->preview();
    } catch (const db::Error &e) {
        ui::error(e.message());
    }
    okno.btVytvorit->setEnabled(true);
    okno.btRozepsat->setEnabled(true);
}

// Ties each run to the name it is registered under; the names have to agree with those the window
// uses.
void registrujBehSouboru()
{
    registrujBehPrikazu(QStringLiteral("rozpis"), rozepis_srazky);
    registrujBehPrikazu(QStringLiteral("kniha"), zapis_do_knihy_faktur);
    registrujBehPrikazu(QStringLiteral("soubor"), zpracuj_data_pro_textovy_soubor);
    registrujBehPrikazu(QStringLiteral("disketa"), vytvor_disketu_pro_sporitelnu);
}

} // namespace payroll
