/*
 * Checks the values typed on an employee card, supplies the figures and list texts that go with
 * it, and saves it. The checks write nothing: they collect messages in two lists, and an empty
 * nepropustne means the card may be saved. uloz_kartu runs neither kontrola_karty nor
 * cislo_obsazeno, so a caller that needs them has to call them first. A save writes the card row
 * and then, if the number, a name or the title differs from the state at opening, rewrites the
 * tables listed by precislovani before the one commit. tabulky_precislovani reads the same list,
 * so the tables it names are those a save would rewrite.
 */
#include "payroll/employees/card_logic.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/services/lookups.h"
#include "payroll/tables/month_tables.h"

#include <QtDebug>

#include <cmath>

namespace payroll {

namespace {

// Blanks alone count as empty, so a field holding only spaces is treated like an untouched one.
bool prazdne(const QString &t)
{
    return t.trimmed().isEmpty();
}

// A number field counts as given when it holds a number other than 0: 0 is what an untouched
// numeric field of an older card reads as.
bool zadane_cislo(const QString &t)
{
    return !prazdne(t) && framework::na_realne_cislo(t.trimmed()) != 0.0;
}

QString cislo(double d)
{
    return framework::desetinny_text(d);
}

} // namespace

// The checks don't stop at the first error: each adds its message and the next one runs, so the
// user sees all of them at once, in this order.
VysledekKontroly kontrola_karty(const ZadaniKarty &z, const SeznamyMezd &seznamy, const VetaRidiciMzdy &rid,
                                const QDate &dnes)
{
    VysledekKontroly v;
    auto chyba = [&v](const QString &t) { v.nepropustne << t; };

    // The birth number gives only a warning; it is the one check that writes to propustne and
    // never blocks the save.
    if (const QString rc = framework::varovani_rc(z.rc); !rc.isEmpty())
        v.propustne << rc;
    if (prazdne(z.pohlavi))
        chyba(QStringLiteral("Vyberte Pohlaví zaměstnance."));
    // Age is whole days divided by 365.25 and cut to whole years. 15 x 365.25 is 5478.75, so 5479
    // days pass and 5478 are refused. A missing or future date gets the same message.
    if (!z.narozen.isValid() || z.narozen > dnes || std::trunc(z.narozen.daysTo(dnes) / 365.25) < 15)
        chyba(QStringLiteral("Narozen: musí mít alespoň 15 let."));
    if (prazdne(z.cislo) || framework::na_cele_cislo(z.cislo.trimmed()) == 0)
        chyba(QStringLiteral("Chybí číslo pracovníka."));
    if (prazdne(z.prijmeni))
        chyba(QStringLiteral("Chybí příjmení pracovníka."));
    if (prazdne(z.jmeno))
        chyba(QStringLiteral("Chybí jméno pracovníka."));
    if (prazdne(z.prijmeniPuvodni))
        chyba(QStringLiteral("Chybí rodné příjmení pracovníka."));
    // The credit is tested only when the text reads as a whole number above 0. An empty or
    // otherwise unreadable text leaves ok false and adds no message here.
    bool ok = false;
    const int poplatnik = z.poplatnik.trimmed().toInt(&ok);
    if (ok && poplatnik > 0 && z.jakaDan == 2)
        chyba(QStringLiteral("U zadaného kódu pro daň nesmí být sleva na dani."));

    // One filled field among the fixed pay and the five osOh values is enough. The test is for
    // emptiness, so a typed 0 counts as filled here, unlike in zadane_cislo.
    bool platy = !prazdne(z.stalyPlat);
    for (const QString &o : z.osOh)
        platy = platy || !prazdne(o);
    // An empty vykon is looked up as "0", and an empty stredisko likewise, so the lists must
    // permit "0" for a card with pay that leaves them blank. Without any pay the lookups are
    // skipped and vykon has to stay empty. The centre is tested only after vykon was found,
    // because its position selects the list of permitted centres.
    const QString vykon = prazdne(z.vykon) ? QStringLiteral("0") : z.vykon.trimmed();
    if (!platy) {
        if (!prazdne(z.vykon))
            chyba(QStringLiteral("Nelze zadávat výkon."));
    } else if (const std::optional<int> pozice = seznamy.vykon_souhlasi(vykon); !pozice) {
        chyba(QStringLiteral("Výkon není povolen."));
    } else if (!stredisko_souhlasi(prazdne(z.stredisko) ? QStringLiteral("0") : z.stredisko.trimmed(),
                                   seznamy.strediska_vykonu(*pozice))) {
        chyba(QStringLiteral("Výkon nemá povolené středisko."));
    }

    // The sign is ignored and anything below 0.01 counts as missing, so 0 and 0.005 are refused
    // while 0.01 passes.
    if (prazdne(z.tpd) || std::fabs(framework::na_realne_cislo(z.tpd.trimmed())) < 0.01)
        chyba(QStringLiteral("Chybí týdenní prac. doba."));

    // Modules 12 and 13 of the control record bound the permitted columns, both ends included:
    // with 20 and 25, column 25 passes and 26 is refused. A lower bound of 0 means no column may
    // be entered at all.
    const int od10 = rid.modul(12), do10 = rid.modul(13);
    if (zadane_cislo(z.celyPlatSporit)) {
        const int sloupec = framework::na_cele_cislo(z.celyPlatSporit.trimmed());
        if (od10 != 0 && (sloupec < od10 || sloupec > do10))
            chyba(QStringLiteral("Sloupec \"celý plat spořit\" musí být v intervalu %1 - %2.").arg(od10).arg(do10));
        else if (od10 == 0)
            chyba(QStringLiteral("Nelze zadávat sloupec pro \"celý plat spořit\"."));
    }

    // Both dates must be given for the comparison; an open start or end passes, and so does an
    // employment of a single day.
    if (z.pomerOd.isValid() && z.pomerDo.isValid() && z.pomerOd > z.pomerDo)
        chyba(QStringLiteral("PoměrDo < PoměrOd."));

    if (prazdne(z.zdrPoj)) {
        chyba(QStringLiteral("Chybí číslo zdr. poj."));
    } else {
        // The range is tested before the name, because the same lookup also serves the pension
        // funds from 51 up; without it a fund's number could pass as an insurer. A name beginning
        // with "neznámá" is how the lookup reports an unknown number.
        const int zp = framework::na_cele_cislo(z.zdrPoj.trimmed());
        if (zp > 50)
            chyba(QStringLiteral("Zdr. poj. musí být v intervalu 0-50."));
        else if (seznamy.Jmeno_pojistovny(zp).left(7) == QStringLiteral("neznámá"))
            chyba(QStringLiteral("Zdr. poj. %1 neexistuje.").arg(zp));
    }

    if (zadane_cislo(z.penzFond)) {
        const int pf = framework::na_cele_cislo(z.penzFond.trimmed());
        if (pf < 51)
            chyba(QStringLiteral("Číslo penzijního fondu musí být v intervalu 51 až 99."));
        else if (seznamy.Jmeno_pojistovny(pf).startsWith(QStringLiteral("neznámá")))
            chyba(QStringLiteral("Penzijní fond č. %1 neexistuje.").arg(pf));
        // Rate and contract number must be both given or both absent. A rate of 3 without a
        // contract is refused, and so is a contract with rate 0, since 0 counts as not given.
        // Without a fund number this pair isn't looked at.
        if (zadane_cislo(z.penzSazba) != !prazdne(z.penzSmlouva))
            chyba(QStringLiteral("Chybná kombinace \"sazba-č.smlouvy\" u PF"));
    }

    if (!prazdne(z.pobiranOd) && !framework::platne_datum_ddmmrr(z.pobiranOd.trimmed()))
        chyba(QStringLiteral("Chybné datum \"důchod pobírán od\"."));
    // The declaration flag and its months go together: a set flag needs months, and months without
    // the flag are an error.
    if ((z.prohlaseni && prazdne(z.prohlaseniMesice)) || (!z.prohlaseni && !z.prohlaseniMesice.isEmpty()))
        chyba(QStringLiteral("Prohlášení na měsíce"));
    if (!prazdne(z.skutecnyNastup) && !framework::platne_datum_ddmmrr(z.skutecnyNastup.trimmed()))
        chyba(QStringLiteral("Chybné datum skutečného vstupu do zaměstnání."));
    return v;
}

// Adding 0.499 before rounding makes nearly every fraction go up while an exact whole amount
// stays. With a wage of 18900 and rates 4.5 and 9, 2551.5 becomes 2551.999 and gives 2552; with
// 20800, 2808 becomes 2808.499 and stays 2808.
int minimalni_zdravotni(int minimalniMzda, double procZdrav, double procZdrav2)
{
    return int(std::nearbyint(minimalniMzda * (procZdrav + procZdrav2) / 100.0 + 0.499));
}

// The order of the entries carries meaning. The disability list follows the kinds 0 to 4 of
// sleva_invalidity, and the other three follow codes 1 to 5 as text_socialniho, text_zdravotniho
// and text_dane read them, so an entry inserted or moved here would shift the meaning of stored
// codes.
TextySeznamu texty_seznamu(const VetaRidiciMzdy &rid, const Legislativa &zakon)
{
    const QString r = cislo(rid.procSoc(0));
    const QString z = cislo(rid.procZdrav(0));
    const int m = minimalni_zdravotni(zakon.MinimalniMzda, rid.procZdrav(0), rid.procZdrav(1));
    TextySeznamu t;
    t.invalidita = {QStringLiteral("Žádná"), QStringLiteral("Částečná (1. a 2. st.)"), QStringLiteral("Plná (3. st.)"),
                    QStringLiteral("ZTP/P"), QStringLiteral("Plná+ZTP/P (3. st.)")};
    t.socialni = {QStringLiteral("platí ") + r + QStringLiteral(" % dle zadání"),
                  QStringLiteral("neplatí při výdělku < 4500"),
                  QStringLiteral("neplatí při výdělku < 12000 Kč (dohody)"), QStringLiteral("neplatí nikdy"),
                  QStringLiteral("pracující důchodce")};
    t.zdravotni = {QStringLiteral("platí ") + z + QStringLiteral(" % dle zadání"),
                   QStringLiteral("platí %1 %, min. %2 Kč").arg(z).arg(m),
                   QStringLiteral("neplatí při výdělku < 4500"),
                   QStringLiteral("neplatí při výdělku < 12000 Kč (dohody)"), QStringLiteral("neplatí nikdy")};
    t.dan = {QStringLiteral("platí zálohu měsíční sazbou dle zadání"),
             QStringLiteral("15% < 12000 Kč srážková, jinak zálohová (statutární orgán)"),
             QStringLiteral("autoři - 15 % do %1 Kč srážková, jinak nic").arg(zakon.limit_srazkova_autori),
             QStringLiteral("15% do %1 Kč srážková, jinak zálohová (statutární orgán)").arg(zakon.limit_vydelku_srazkova),
             QStringLiteral("neplatí nikdy")};
    return t;
}

// Kind 4 combines two conditions and earns both credits added together. Kind 0 and unknown kinds
// earn nothing.
int sleva_invalidity(int druh, const Legislativa &zakon)
{
    switch (druh) {
    case 1: return zakon.SlevaNaDani_Mesicni_CastecneInvalidni;
    case 2: return zakon.SlevaNaDani_Mesicni_PlneInvalidni;
    case 3: return zakon.SlevaNaDani_Mesicni_ZTPP;
    case 4: return zakon.SlevaNaDani_Mesicni_PlneInvalidni + zakon.SlevaNaDani_Mesicni_ZTPP;
    default: return 0;
    }
}

// Example: 40 hours a week, 5 weeks of holiday, employed from 1 July 2025 with no end. That leaves
// 184 days, 26 whole weeks, and 40 x 26 x 5 / 52 = 100 hours.
double narok_dovolene(double tpd, const QDate &od, const QDate &do_, int rok, int tydnu)
{
    const QDate zacatekRoku(rok, 1, 1), konecRoku(rok, 12, 31);
    QDate zacatek = od.isValid() ? od : zacatekRoku;
    QDate konec = do_.isValid() ? do_ : konecRoku;
    zacatek = std::max(zacatek, zacatekRoku);
    // An end before the year is moved to 1 January, which leaves one day and so no whole week. A
    // start after the year is left as it is and makes the day count negative, which the next step
    // turns into 0.
    konec = std::clamp(konec, zacatekRoku, konecRoku);
    // An employment that ends before it starts in this year gives no weeks, not a negative count.
    const qint64 dnu = std::max<qint64>(0, zacatek.daysTo(konec) + 1);
    // Integer division drops an unfinished week: 365 days count as 52 weeks, which gives the full
    // entitlement.
    const qint64 tydnu_prace = dnu / 7;
    // Whole weeks against 52 are exact in integers; only the final product is rounded up.
    return framework::zaokrouhli_dle_typu(2, tpd * double(tydnu_prace * tydnu) / 52.0);
}

// The card's own row is left out by its Pocitadlo, otherwise an existing employee could not keep
// his number.
bool cislo_obsazeno(db::Database &mzdy, int cislo, qint64 pocitadloKarty)
{
    return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Os_karty WHERE Cislo = :c AND Pocitadlo <> :p"),
                       {{QStringLiteral("c"), cislo}, {QStringLiteral("p"), pocitadloKarty}})
               .toLongLong()
        > 0;
}

QString zprava_cislo_obsazeno(int cislo)
{
    return QStringLiteral("Pracovník číslo %1 už existuje - hodnoty nelze zapsat.").arg(cislo);
}

// The three regime codes of 1 select the first entry of the matching lists in texty_seznamu.
QVariantMap nova_karta(const Legislativa &zakon)
{
    return {{QStringLiteral("Clenstvi_OS"), false}, {QStringLiteral("Zamestnanec"), true},
            {QStringLiteral("Duchodce"), false},    {QStringLiteral("Student"), false},
            {QStringLiteral("tpd"), 40},            {QStringLiteral("Vyplatni_misto"), 1},
            {QStringLiteral("Jake_socialni"), 1},   {QStringLiteral("Jake_zdravotni"), 1},
            {QStringLiteral("Jaka_dan"), 1},        {QStringLiteral("Odp_poplatnik"), zakon.SlevaNaDani_Mesicni_Zakladni},
            {QStringLiteral("Osamela_osoba"), false}};
}

namespace {

// Describes one table to renumber: pole is its column with the employee number, and jmena tells
// which copies of the name it holds. JmenaTitul marks tables whose Jmeno also carries the title.
struct TabulkaCisla {
    QString tabulka, pole;
    enum { Bez, Jmena, JmenaTitul } jmena = Bez;
};

// Tables that don't exist are left out, so the UPDATE statements in uloz_kartu never address a
// missing one. The order here is the order of rewriting.
std::vector<TabulkaCisla> precislovani(db::Database &mzdy)
{
    std::vector<TabulkaCisla> t;
    const QString cp = QStringLiteral("Cislo_pracovnika");
    auto mesice = [&](QString (*nazev)(int), decltype(TabulkaCisla::jmena) jmena) {
        for (int m = 1; m <= 12; ++m)
            if (mzdy.tableExists(nazev(m)))
                t.push_back({nazev(m), cp, jmena});
    };
    auto jedna = [&](const char *nazev, const char *pole) {
        if (mzdy.tableExists(QString::fromLatin1(nazev)))
            t.push_back({QString::fromLatin1(nazev), QString::fromLatin1(pole)});
    };
    mesice(&hrube, TabulkaCisla::Jmena);
    jedna("Deti", "Cislo_pracovnika");
    jedna("Fixni", "Cislo_pracovnika");
    mesice(&listina, TabulkaCisla::JmenaTitul);
    mesice(&blok, TabulkaCisla::Bez);
    jedna("Rocni", "Cislo_pracovnika");
    // Sickness days, supporting persons, submissions, attendance and personnel data follow the
    // employee too; left behind they would belong to nobody.
    jedna("Nahrady", "Cislo_pracovnika");
    // The number column isn't named alike in every table, which is why each entry carries its own.
    jedna("Vyzivuje", "CisloPracovnika");
    jedna("epodani", "Cislo_pracovnika");
    jedna("Dochazka", "Cislo_pracovnika");
    jedna("Doch", "Cislo_pracovnika");
    jedna("karty", "cislo");
    jedna("pod_zam", "cislo");
    return t;
}

} // namespace

QStringList tabulky_precislovani(db::Database &mzdy)
{
    QStringList t;
    for (const TabulkaCisla &c : precislovani(mzdy))
        t << c.tabulka;
    return t;
}

io::Result<qint64> uloz_kartu(db::Database &mzdy, qint64 pocitadlo, const QVariantMap &pole,
                              const IdentitaKarty &otevreni, const std::function<void(const QString &)> &poTabulce)
{
    try {
        db::Transaction tr(mzdy);
        db::Cursor karta(mzdy, QStringLiteral("Os_karty"));
        if (pocitadlo == 0) {
            karta.append();
        } else {
            // A row that can't be found ends the save before anything is written.
            if (!karta.locate({QStringLiteral("Pocitadlo")}, {pocitadlo}))
                return io::Result<qint64>::failure(QStringLiteral("Karta pracovníka byla mezitím smazána."));
            karta.edit();
        }
        for (auto it = pole.cbegin(); it != pole.cend(); ++it)
            karta.setValue(it.key(), it.value());
        karta.post();
        // The values are read back from the posted row, not from pole. This yields the Pocitadlo
        // of an appended row, and a name or number that pole left out is compared by its stored
        // value instead of as empty.
        const qint64 radek = karta.value(QStringLiteral("Pocitadlo")).toLongLong();

        const int nove = karta.value(QStringLiteral("Cislo")).toInt();
        const QString prijmeni = karta.value(QStringLiteral("Prijmeni")).toString();
        const QString jmeno = karta.value(QStringLiteral("Jmeno")).toString();
        const QString titul = karta.value(QStringLiteral("Titul")).toString();
        // Number 0 at opening means a new employee, who has no rows elsewhere to move. A changed
        // name or title alone also enters here; the number is then set to itself and the name
        // copies are refreshed.
        if (otevreni.cislo != 0
            && (nove != otevreni.cislo || prijmeni != otevreni.prijmeni || jmeno != otevreni.jmeno
                || titul != otevreni.titul)) {
            // "Jan" with the title "Ing." becomes "Jan, Ing."; a blank title leaves the name
            // without a comma.
            const QString jmenoListiny = titul.trimmed().isEmpty() ? jmeno : jmeno + QStringLiteral(", ") + titul;
            for (const TabulkaCisla &t : precislovani(mzdy)) {
                QVariantMap p{{QStringLiteral("nove"), nove}, {QStringLiteral("stare"), otevreni.cislo}};
                QString set = t.pole + QStringLiteral(" = :nove");
                // The name parameters are bound only when the statement uses them, so the map
                // matches the placeholders for each kind of table.
                if (t.jmena != TabulkaCisla::Bez) {
                    set += QStringLiteral(", Prijmeni = :prijmeni, Jmeno = :jmeno");
                    p.insert(QStringLiteral("prijmeni"), prijmeni);
                    p.insert(QStringLiteral("jmeno"), t.jmena == TabulkaCisla::JmenaTitul ? jmenoListiny : jmeno);
                }
                mzdy.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :stare").arg(t.tabulka, set, t.pole), p);
                // The callback runs before the commit, so an exception it throws abandons the
                // whole save and not just the current table.
                if (poTabulce)
                    poTabulce(t.tabulka);
            }
        }
        tr.commit();
        return radek;
    } catch (const db::Error &e) {
        // The log gets the detail and the caller the message. Other exceptions, such as one from
        // poTabulce, end in the handler below with a general text.
        qWarning().noquote() << "employee card not saved:" << e.detail();
        return io::Result<qint64>::failure(e.message());
    } catch (const std::exception &e) {
        qWarning().noquote() << "employee card not saved:" << e.what();
        return io::Result<qint64>::failure(QStringLiteral("Kartu pracovníka se nepodařilo uložit."));
    }
}

} // namespace payroll
