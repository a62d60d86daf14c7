/*
 * Turns item and group records of pigs into fixed-width text files, one per holding.
 * Proved_kontrolu_zadani converts the typed boxes into a VyberUEPrasat, and the later steps take
 * its ranges as given. nacti_pocty then adds up heads in a SeznamPoctu whose text keys sort by
 * holding, month and line kind. sestav_hlaseni depends on that order to walk the list once and
 * carry a running state from row to row. Vytvor_textovy_soubor runs these steps and starts writing
 * only when all records are built, so a count that does not fit leaves the old files untouched.
 */
#include "livestock/registry/pig_registry.h"

#include "framework/base/numbers.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace livestock::registr {

namespace {

// Blank or unreadable text gives vychozi, so a caller that must tell an empty box from a zero
// tests for emptiness first.
int cislo(const QString &text, int vychozi)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vychozi;
}

QString dve(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Pads but does not cut: 100000 would come out as six digits and shift the rest of the record,
// hence the range checks in sestav_hlaseni.
QString pet(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Rounds to a whole number before printing, so a large registry number held as a double gets
// neither an exponent nor a fraction.
QString cislice(double cislo)
{
    return QString::number(qint64(std::llround(cislo)));
}

// QSaveFile collects the data in a temporary file and replaces the target only in commit(), so a
// failed or short write leaves the previous file as it was.
bool zapis_bezpecne(const QString &cesta, const QByteArray &obsah)
{
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(obsah) != obsah.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QByteArray obsah(const SouborUEPrasat &s)
{
    QByteArray o;
    for (const QByteArray &v : s.vety)
        o += v + "\r\n";
    return o;
}

} // namespace

// Stops at the first failing box, so v may be filled only in part and is usable only when pole is
// 0.
ChybaZadani Proved_kontrolu_zadani(const ZadaniUEPrasat &z, int rok, VyberUEPrasat &v)
{
    v.rok = rok;
    v.mesicOd = cislo(z.mesicOd, 0);
    v.mesicDo = cislo(z.mesicDo, 0);
    if (v.mesicDo < v.mesicOd)
        return {QStringLiteral("Interval pro zpracování je chybně zadaný."), 1};
    if (z.kategorieOd.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste dolní interval pro kategorii zvířat."), 3};
    if (z.kategorieDo.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste horní interval pro kategorii zvířat."), 4};
    v.kategorieOd = cislo(z.kategorieOd, 0);
    v.kategorieDo = cislo(z.kategorieDo, 0);
    if (v.kategorieDo < v.kategorieOd)
        return {QStringLiteral("Nestandardní zadání intervalu u kategorie."), 3};
    if (z.prasnice.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste číslo kategorie pro prasnice."), 5};
    v.prasnice = cislo(z.prasnice, 0);
    // The sow count in nacti_pocty does not test the category range itself; this check is what
    // keeps the sows inside it.
    if (v.prasnice < v.kategorieOd || v.prasnice > v.kategorieDo)
        return {QStringLiteral("Prasnice nejsou v intervalu pro sledování v ÚE."), 5};
    // The folder is kept in a 30-character field: a longer one would come back cut.
    if (z.cesta.trimmed().size() > kDelkaCesty)
        return {QStringLiteral("Cesta je delší než 30 znaků."), 6};
    const CilovaSlozka cil = cilova_slozka(z.cesta);
    if (!cil.chyba.isEmpty())
        return {cil.chyba, 6};
    v.slozka = cil.slozka;
    // Cleared because the caller's v may hold kinds from an earlier check. Blank boxes add
    // nothing, and unreadable text becomes -1 instead of passing for kind 0.
    v.vzdy.clear();
    for (const QString &p : z.pohyby)
        if (!p.trimmed().isEmpty())
            v.vzdy.push_back(cislo(p, -1));
    return {};
}

// 1234567890 gives "12345678": the last two digits tell apart stables of one holding and are
// dropped.
QString drzitel_UE(double stajUE)
{
    return cislice(stajUE).rightJustified(8, QLatin1Char('0')).left(8);
}

// Fixed widths 8 + 2 + 1 + 2 + 8 make text order equal to holding, month, line kind, code and
// number. A purchase with code 10 from 87654321 in month 3 gives 12345678 03 2 10 87654321,
// without the spaces. A shorter number is filled with zeros on the right, so 11 becomes 11000000.
QString klic_UE_prasat(double stajUE, int mesic, DruhRadku druh, int kod, double odkudKam)
{
    return drzitel_UE(stajUE) + dve(mesic) + QString::number(int(druh)) + dve(kod)
        + (cislice(odkudKam) + QStringLiteral("00000000")).left(8);
}

SeznamPoctu nacti_pocty(db::Database &z, const VyberUEPrasat &v, const Ciselniky &c)
{
    SeznamPoctu s;
    const auto vzdy = [&v](int pohyb) { return std::find(v.vzdy.begin(), v.vzdy.end(), pohyb) != v.vzdy.end(); };
    const auto vKategoriich = [&v](int k) { return k >= v.kategorieOd && k <= v.kategorieDo; };
    db::Query q(z, QStringLiteral("SELECT Kategorie, Staj, Pohyb_zar, mesic_zuctovani_zar, odkud, Pohyb_vyr, "
                                  "mesic_zuctovani_vyr, kam FROM Zvi_pol ORDER BY Pocitadlo"));
    while (q.next()) {
        const int kategorie = int(q.integer(0));
        const double staj = c.staj_UE(int(q.integer(1)));
        const int mesicZar = int(q.integer(3)), mesicVyr = int(q.integer(6));
        if (vKategoriich(kategorie)) {
            // Columns 2 to 4 describe the entry and 5 to 7 the retirement in the same layout, so
            // one animal can add one head to each of two movement keys.
            for (int o : {2, 5}) {
                const int pohyb = int(q.integer(o)), mesic = int(q.integer(o + 1));
                const double odkud = q.number(o + 2);
                if (mesic >= v.mesicOd && mesic <= v.mesicDo && pohyb != 0 && (std::fabs(odkud) > 0.001 || vzdy(pohyb)))
                    s.pridej(klic_UE_prasat(staj, mesic, DruhRadku::Pohyb, c.Najdi_pohyb_UE(pohyb), odkud), 1);
            }
            // Opening state: entered before the first month and not retired before it. With months
            // 3 to 6, an animal in from month 2 and out in month 5 counts here and again as a
            // movement of month 5.
            if (mesicZar < v.mesicOd && (mesicVyr == 0 || mesicVyr >= v.mesicOd))
                s.pridej(klic_UE_prasat(staj, 0, DruhRadku::Pocatek, 0, 0), 1);
        }
        // Sows standing at the end of month m: one retired in m itself no longer counts. In from
        // month 2 and out in month 5 counts for months 3 and 4 of a 3 to 6 run.
        for (int m = v.mesicOd; m <= v.mesicDo; ++m)
            if (kategorie == v.prasnice && mesicZar <= m && (mesicVyr == 0 || mesicVyr > m))
                s.pridej(klic_UE_prasat(staj, m, DruhRadku::Prasnice, 0, 0), 1);
    }
    db::Query h(z, QStringLiteral("SELECT Kategorie, Staj, Pohyb, mesic_zuctovani, Ksp, odkud_kam FROM Zvi_hrom "
                                  "ORDER BY Pocitadlo"));
    while (h.next()) {
        const int kategorie = int(h.integer(0)), pohyb = int(h.integer(2)), mesic = int(h.integer(3));
        const double odkud = h.number(5);
        if (!vKategoriich(kategorie) || mesic < v.mesicOd || mesic > v.mesicDo
            || !(std::fabs(odkud) > 0.01 || vzdy(pohyb)))
            continue;
        const int ks = int(h.integer(4));
        // Kinds above 49 carry negative heads, so the sign is turned and the list holds positive
        // counts: a sale of -30 adds 30. The direction is worked out again from the registry code
        // in sestav_hlaseni.
        s.pridej(klic_UE_prasat(c.staj_UE(int(h.integer(1))), mesic, DruhRadku::Pohyb, c.Najdi_pohyb_UE(pohyb), odkud),
                 pohyb <= 49 ? ks : -ks);
    }
    // The signed sum of all earlier group movements is the opening stock; it lands under the same
    // key as the opening animals from Zvi_pol.
    db::Query p(z, QStringLiteral("SELECT Kategorie, Staj, SUM(Ksp) FROM Zvi_hrom WHERE (mesic_zuctovani IS NULL OR "
                                  "mesic_zuctovani < :m1) AND Kategorie BETWEEN :k1 AND :k2 GROUP BY Kategorie, Staj "
                                  "ORDER BY Kategorie, Staj"));
    p.bind(QStringLiteral("m1"), v.mesicOd).bind(QStringLiteral("k1"), v.kategorieOd).bind(QStringLiteral("k2"), v.kategorieDo);
    while (p.next())
        s.pridej(klic_UE_prasat(c.staj_UE(int(p.integer(1))), 0, DruhRadku::Pocatek, 0, 0), int(p.integer(2)));
    return s;
}

// Dividing by 100 and truncating matches drzitel_UE: 1234567890 becomes 12345678. An empty result
// means that no stable of the holding has a usable mark.
QString Staj_UE_prasata(db::Database &z, const QString &drzitel)
{
    static const QRegularExpression znacka(QStringLiteral("^[A-Za-z0-9]{4}$"));
    const double d = drzitel.toDouble();
    db::Query q(z, QStringLiteral("SELECT Cislo_UE, Cislo_UE_prasata FROM Staje ORDER BY Pocitadlo"));
    while (q.next()) {
        // The mark becomes part of a file name: only letters and digits are taken.
        if (std::fabs(std::trunc(q.number(0) / 100) - d) < 0.001 && znacka.match(q.text(1)).hasMatch())
            return q.text(1);
    }
    return {};
}

// With an opening state of 120, a purchase of 10 (code 10) writes 00120 and 00130 as the states
// before and after, and a sale of 30 (code 40) then writes 00130 and 00100.
HlaseniUEPrasat sestav_hlaseni(const SeznamPoctu &seznam, db::Database &z, int mesicDo, int rok)
{
    HlaseniUEPrasat h;
    const QString r4 = QString::number(rok);
    // Copied from the map so that the rows before and after can be reached by index.
    const std::vector<std::pair<QString, int>> radky(seznam.radky().begin(), seznam.radky().end());
    int stav = 0;
    for (size_t i = 0; i < radky.size(); ++i) {
        const QString &k = radky[i].first;
        const int pocet = radky[i].second;
        const QString drzitel = k.left(8), mesic = k.mid(8, 2), kod = k.mid(11, 2), odkud = k.mid(13, 8);
        const QChar druh = k.at(10);
        const bool prvni = i == 0 || radky[i - 1].first.left(8) != drzitel;
        if (prvni) {
            SouborUEPrasat s;
            s.drzitel = drzitel;
            const QString znacka = Staj_UE_prasata(z, drzitel);
            if (znacka.isEmpty())
                h.bezZnacky << QStringLiteral("Nebyla nalezena stáj ÚE prasata: ") + framework::cislo_carka(0, 0, drzitel.toDouble()).trimmed()
                        + QLatin1Char('.');
            s.jmeno = znacka + dve(mesicDo) + dve(rok % 100) + QStringLiteral(".txt");
            h.soubory.push_back(s);
        }
        SouborUEPrasat &s = h.soubory.back();
        const QString zacatek = drzitel + QStringLiteral("00") + mesic + r4;
        // Dropping the files already built makes one bad holding stop the whole report.
        const auto nelze = [&] {
            h.chyba = QStringLiteral("Stav hospodářství ") + drzitel + QStringLiteral(" v měsíci ") + mesic
                + QStringLiteral(" nelze zapsat do hlášení.");
            h.soubory.clear();
            return h;
        };
        if (pocet < 0 || pocet > 99999)
            return nelze();
        // The opening row has month 00 and so comes first in its holding; a holding without one
        // starts at 0 rather than with the state of the previous holding.
        if (druh == QLatin1Char('1'))
            stav = pocet;
        else if (prvni)
            stav = 0;
        if (druh == QLatin1Char('2')) {
            const int pred = stav;
            // Codes up to 30 add and higher ones subtract. As keys sort by code, a month's
            // additions are applied before its reductions.
            stav += kod.toInt() <= 30 ? pocet : -pocet;
            if (stav < 0 || stav > 99999)
                return nelze();
            s.vety.push_back((zacatek + kod + pet(pocet) + odkud + QStringLiteral("000") + pet(pred) + pet(stav)).toLatin1());
        } else if (druh == QLatin1Char('3')) {
            s.vety.push_back((zacatek + QStringLiteral("09") + QString(21, QLatin1Char('0')) + pet(pocet)).toLatin1());
        }
        // True on the last row of a holding or of a month. The opening row does not end a month
        // unless it is the holding's only row.
        const bool posledni = i + 1 == radky.size() || radky[i + 1].first.left(8) != drzitel
            || (mesic != QLatin1String("00") && radky[i + 1].first.mid(8, 2) != mesic);
        // A month without sows still gets its closing 09 record, with a count of zero; a row of
        // kind 3 has already written its own.
        if (posledni && druh != QLatin1Char('3'))
            s.vety.push_back((zacatek + QStringLiteral("09") + QString(26, QLatin1Char('0'))).toLatin1());
    }
    return h;
}

VysledekUEPrasat Vytvor_textovy_soubor(db::Database &z, const VyberUEPrasat &v, const Ciselniky &c, const QDate &dnes)
{
    VysledekUEPrasat r;
    const SeznamPoctu seznam = nacti_pocty(z, v, c);
    if (seznam.prazdny()) {
        r.chyba = QStringLiteral("Za zadané období není co hlásit.");
        return r;
    }
    HlaseniUEPrasat h = sestav_hlaseni(seznam, z, v.mesicDo, v.rok);
    if (!h.chyba.isEmpty()) {
        r.chyba = h.chyba;
        return r;
    }
    r.zpravy = h.bezZnacky;
    for (const SouborUEPrasat &s : h.soubory)
        if (!zapis_bezpecne(QDir(v.slozka).filePath(s.jmeno), obsah(s))) {
            r.chyba = QStringLiteral("Soubor \"") + s.jmeno + QStringLiteral("\" se nepodařilo zapsat.");
            return r;
        }
    const QString archiv =
        io::resolvePath(io::joinPath(z.folder(), QStringLiteral("UE_PRAS"), dnes.toString(QStringLiteral("ddMMyy"))));
    r.archivovano = QDir().mkpath(archiv);
    // After the first failure the && skips the remaining copies. A failed archive is not an error:
    // it only changes the wording of the closing question.
    for (const SouborUEPrasat &s : h.soubory)
        r.archivovano = r.archivovano && zapis_bezpecne(QDir(archiv).filePath(s.jmeno), obsah(s));
    r.soubory = std::move(h.soubory);
    r.otazka = QStringLiteral("Textový soubor byl řádně vytvořen.\r\n")
        + (r.archivovano ? QStringLiteral("Soubory byly řádně archivovány.") : QStringLiteral("Soubory se nepodařilo archivovat."))
        + QStringLiteral("\r\n\r\nPožadujete vytisknout hlášení?\r\n");
    return r;
}

} // namespace livestock::registr
