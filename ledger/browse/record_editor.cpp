/*
 * Carries one journal row through its correction: stored values become texts, the texts are
 * checked as a whole, turned back into a row and written over the stored one. nacti_opravu and
 * sestav_zaznam are the two directions and pair the same fields. Hledej_chyby comes before
 * sestav_zaznam, which by itself refuses only badly formed dates. uloz_opravu then judges the
 * months again with the control record read inside its transaction. Whether the row is an invoice,
 * decided by je_to_faktura from account and side, settles which dates are stored.
 */
#include "ledger/browse/record_editor.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/browse/journal_browse.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/document.h"
#include "ledger/posting/document_writer.h"

#include <algorithm>

namespace ledger {

namespace {

// The code is read from the first `delka` characters, so an item starting "16 " gives 16 with a
// length of 2. A prefix that is no number reads as 0, and code 0 would match such an item.
bool jePolozka(const QStringList &polozky, int delka, int kod)
{
    return std::any_of(polozky.begin(), polozky.end(), [&](const QString &p) { return p.left(delka).toInt() == kod; });
}

// Zeros are cut only behind a decimal point, so 100 with no decimals stays "100". 12.5 with two
// decimals goes "12.50", "12.5", "12,5"; -0.0001 with three goes "-0.000", "-0" and ends as "0".
QString cislo(double v, int desetin)
{
    QString s = QString::number(v, 'f', desetin);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s.replace(u'.', u',');
}

QString sazba(double s)
{
    return cislo(s, 2);
}

// The posting check's permitted codes, without its "0 is no code": a typed 0 is a wrong code here.
bool povolenyKod(const QString &kod)
{
    // Blank text fails the conversion and counts as not permitted, so Hledej_chyby asks only about
    // codes that are filled in.
    bool ok = false;
    const int k = kod.trimmed().toInt(&ok);
    return ok && povolene_kody_dph().contains(k);
}

// One filled code in any of the three rates makes this a VAT row, which needs a document and a
// date in Hledej_chyby and keeps them in sestav_zaznam.
bool maKodDph(const Oprava &o)
{
    return std::any_of(o.kod.begin(), o.kod.end(), [](const QString &k) { return framework::neprazdny(k); });
}

int su(const Oprava &o)
{
    return framework::na_cele_cislo(o.su);
}

} // namespace

QStringList predmetyOpravy()
{
    // The posting form's subject items, without 21 and with item 16 written out.
    QStringList p = predmetyKh();
    p.removeIf([](const QString &polozka) { return polozka.startsWith(QLatin1String("21 ")); });
    // The new text must still begin with the code, because the code is read back from the item's
    // first two characters.
    for (QString &polozka : p)
        if (polozka.startsWith(QLatin1String("16 ")))
            polozka = QStringLiteral("16 Přenosná zařízení pro automatizované zpracování dat");
    return p;
}

Oprava nacti_opravu(const UcetniZaznam &z, const TridyUctu &tridy)
{
    Oprava o;
    o.doklad = QString::number(z.Doklad);
    o.mesic = QString::number(z.Mesic_zuctovani);
    o.su = QString::number(z.Su);
    o.au = QString::number(z.Au);
    o.st = QString::number(z.St);
    o.vykon = QString::number(z.Vykon);
    o.kalk = QString::number(z.Kalk_jed);
    o.md = dve_desetiny(z.Kcs_MD);
    o.dal = dve_desetiny(z.Kcs_Dal);
    o.cfa = cislo(z.Cfa, 0);
    o.dodOdb = QString::number(z.Dod_odb);
    o.adresa = {z.A1, z.A2, z.A3, z.A4};
    o.banka = z.Banka;
    o.dic = z.Dic;
    o.dphDoklad = z.DPH_Doklad;
    // The position in these arrays ties a code to its rate, not the number in the field's name:
    // DPH22, DPH5 and DPH10 go to 0, 1 and 2. sestav_zaznam relies on the same order.
    const std::array<int, 3> kody{z.DPH22_kod, z.DPH5_kod, z.DPH10_kod};
    const std::array<double, 3> dane{z.DPH22_Kcs, z.DPH5_Kcs, z.DPH10_kcs};
    const std::array<double, 3> zaklady{z.DPH22_zaklad, z.DPH5_zaklad, z.DPH10_zaklad};
    for (std::size_t i = 0; i < 3; ++i) {
        o.kod[i] = kody[i] == 0 ? QString() : QString::number(kody[i]);
        o.dan[i] = dve_desetiny(dane[i]);
        o.zaklad[i] = dve_desetiny(zaklady[i]);
    }
    o.duzp = textData(z.Datum_Zdanitelneho_plneni);
    o.datumPD = textData(z.DATUM_PD);
    o.text = z.Text;
    o.nj1 = cislo(z.Nj1, 3);
    o.nj2 = cislo(z.Nj2, 3);
    o.sekce = z.KH_SEKCE;
    o.pomer = z.KH_POMER;
    o.p44 = z.KH_44ZDPH;
    // A stored code with no matching item leaves the choice empty, and sestav_zaznam then puts the
    // stored code back instead of losing it.
    if (jePolozka(predmetyOpravy(), 2, z.KH_PREDMET))
        o.predmet = z.KH_PREDMET;
    if (jePolozka(rezimyKh(), 1, z.KH_REZIM))
        o.rezim = z.KH_REZIM;
    o.datum = z.Datum_Zuctovani;
    // je_to_faktura reads o.su, o.md and o.dal, so these must be filled by now. For other rows
    // both pickers start at the posting date, which gives them a value if a new account or side
    // turns the row into an invoice.
    const bool faktura = je_to_faktura(o, tridy);
    o.vystaveni = faktura ? z.Datum_vystaveni : z.Datum_Zuctovani;
    o.splatnost = faktura ? z.Datum_splatnosti : z.Datum_Zuctovani;
    return o;
}

bool je_to_faktura(const Oprava &o, const TridyUctu &tridy)
{
    const int s = su(o);
    return (jsou_koruny(o.md) && tridy.odberatel(s)) || (jsou_koruny(o.dal) && tridy.dodavatel(s));
}

// Widens one-digit parts to dd.mm.yyyy and then reads by position. "1.2.2024" first becomes
// "01.2.2024", then "01.02.2024". The day has to be widened first, because the month's test looks
// at position 4 of the widened text.
std::optional<QDate> spravna_struktura_data(const QString &text)
{
    QString t = text;
    // Eight characters make the shortest date, d.m.yyyy; the test also keeps t[1] below within the
    // text.
    if (t.size() < 8)
        return std::nullopt;
    auto oddelovac = [](QChar c) { return c == u'.' || c == u','; };
    if (oddelovac(t[1]))
        t.prepend(u'0');
    if (t.size() > 4 && oddelovac(t[4]))
        t.insert(3, u'0');
    if (t.size() != 10)
        return std::nullopt;
    // isDigit also accepts digits of other scripts; the comparison with '9' leaves the ASCII ones.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!t[i].isDigit() || t[i].unicode() > '9')
            return std::nullopt;
    if (!oddelovac(t[2]) || !oddelovac(t[5]))
        return std::nullopt;
    const int den = t.mid(0, 2).toInt();
    const int mesic = t.mid(3, 2).toInt();
    const int rok = t.mid(6, 4).toInt();
    if (mesic < 1 || mesic > 12 || den < 1 || den > framework::dni_v_mesici(mesic, rok))
        return std::nullopt;
    const QDate d(rok, mesic, den);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// Gathers the faults instead of stopping at the first, since the form prints the whole list and
// allows saving only when it is empty.
QStringList Hledej_chyby(const Oprava &o, int rokZaznamu, const KontextOpravy &k)
{
    QStringList chyby;
    if (!je_udaj(o.doklad))
        chyby << QStringLiteral("Není zadané číslo dokladu.");
    // A correction must not move the row into a month that does not exist or is closed.
    const int mesic = framework::na_cele_cislo(o.mesic);
    // Month 0 passes the range test like 1 to 12. A month out of range is not asked about being
    // closed, so it gives one message, not two.
    if (mesic < 0 || mesic > 12)
        chyby << QStringLiteral("Takový měsíc neexistuje !!!");
    else if (!oprava_povolena(mesic, rokZaznamu, k.rok, k.tridy.rid()))
        chyby << QStringLiteral("POZOR: měsíc ") + QString::number(mesic) + QStringLiteral(" je již uzavřený !!!");

    const int s = su(o);
    // One given value of the four is enough to demand a valid account; with none given, the
    // account tests are skipped.
    if (je_udaj(o.su) || je_udaj(o.au) || je_udaj(o.st) || je_udaj(o.vykon)) {
        const int ucet = k.seznamy.ucet_souhlasi(o.su, o.au);
        // The lookup returns an index into the chart, negative when nothing matches, so the centre
        // is tried only against an entry that was found.
        if (ucet < 0)
            chyby << QStringLiteral("Účet není v osnově.");
        else if (!stredisko_souhlasi(o.st, Seznamy::povolenaStrediska(k.seznamy.osnova[ucet], 6)))
            chyby << QStringLiteral("Účet nemá povolené středisko.");
        // The account's class decides about the performance: where it is required, it must be
        // found and permit the centre; elsewhere neither it nor a calculation unit may be given.
        if (k.tridy.vykonNutny(s)) {
            const int vykon = k.seznamy.vykon_souhlasi(o.vykon);
            if (vykon < 0)
                chyby << QStringLiteral("Výkon není povolen.");
            else if (!stredisko_souhlasi(o.st, Seznamy::povolenaStrediska(k.seznamy.vykony[vykon], 3)))
                chyby << QStringLiteral("Výkon nemá povolené středisko.");
        } else {
            if (je_udaj(o.vykon))
                chyby << QStringLiteral("Účet nesmí mít zadaný výkon.");
            if (je_udaj(o.kalk))
                chyby << QStringLiteral("Účet nesmí mít zadanou kalkulační jednotku.");
        }
    }
    if (jsou_koruny(o.md) && jsou_koruny(o.dal))
        chyby << QStringLiteral("Koruny nemohou být MD i Dal.");
    if (je_udaj(o.kalk) && !k.seznamy.kalkulacni_jednotka_souhlasi(o.kalk))
        chyby << QStringLiteral("Nepovolená kalkulační jednotka.");
    // Both kinds of account need an invoice number, but only the saldokontni one needs an address,
    // where one filled line of the four is enough.
    if ((k.tridy.saldokontni(s) || k.tridy.dphVazany(s)) && !je_udaj(o.cfa))
        chyby << QStringLiteral("Není zadané číslo faktury.");
    if (k.tridy.saldokontni(s) && std::none_of(o.adresa.begin(), o.adresa.end(), udaj_zadan))
        chyby << QStringLiteral("Nezadali jste adresu pro saldokonto.");

    const bool dph = maKodDph(o);
    if (dph && !framework::neprazdny(o.dphDoklad))
        chyby << QStringLiteral("Není zadán doklad na panelu DPH.");
    if (dph && !framework::neprazdny(o.duzp))
        chyby << QStringLiteral("Není vyplněno datum zd. plnění.");
    // The rate from the context only labels the messages, so 21 gives "(21%)"; the tests
    // themselves do not use it.
    for (std::size_t i = 0; i < 3; ++i) {
        const QString r = sazba(k.sazby[i]);
        if (framework::neprazdny(o.kod[i]) && !povolenyKod(o.kod[i]))
            chyby << QStringLiteral("Chybný kód DPH (") + r + QStringLiteral("%)");
        if (!kombinace_pro_DPH_spravna(o.kod[i], o.dan[i], o.zaklad[i]))
            chyby << QStringLiteral("Chybná data na panelu DPH (") + r + QStringLiteral("%)");
    }
    if (dph) {
        if (!framework::neprazdny(o.duzp))
            chyby << QStringLiteral("Není zadáné datum zdanitelného plnění.");
        else if (!spravna_struktura_data(o.duzp))
            chyby << QStringLiteral("Chyba u data zdanitelného plnění.");
    }
    return chyby;
}

io::Result<UcetniZaznam> sestav_zaznam(const UcetniZaznam &puvodni, const Oprava &o, const TridyUctu &tridy)
{
    using framework::castka_z_textu;
    using framework::na_cele_cislo;
    // Starting from the stored row keeps the fields that have no box. Pocitadlo and Rok_zuctovani
    // are among them: uloz_opravu finds the row by the first and judges its month with the second.
    UcetniZaznam z = puvodni;
    z.Doklad = na_cele_cislo(o.doklad);
    z.Mesic_zuctovani = na_cele_cislo(o.mesic);
    z.Su = na_cele_cislo(o.su);
    z.Au = na_cele_cislo(o.au);
    z.St = na_cele_cislo(o.st);
    z.Vykon = na_cele_cislo(o.vykon);
    z.Kalk_jed = na_cele_cislo(o.kalk);
    z.Kcs_MD = castka_z_textu(o.md);
    z.Kcs_Dal = castka_z_textu(o.dal);
    z.Cfa = castka_z_textu(o.cfa);
    z.Dod_odb = na_cele_cislo(o.dodOdb);
    z.A1 = o.adresa[0];
    z.A2 = o.adresa[1];
    z.A3 = o.adresa[2];
    z.A4 = o.adresa[3];
    z.Banka = o.banka;
    z.Dic = o.dic;
    z.DPH_Doklad = o.dphDoklad;
    z.DPH22_kod = na_cele_cislo(o.kod[0]);
    z.DPH22_Kcs = castka_z_textu(o.dan[0]);
    z.DPH22_zaklad = castka_z_textu(o.zaklad[0]);
    z.DPH5_kod = na_cele_cislo(o.kod[1]);
    z.DPH5_Kcs = castka_z_textu(o.dan[1]);
    z.DPH5_zaklad = castka_z_textu(o.zaklad[1]);
    z.DPH10_kod = na_cele_cislo(o.kod[2]);
    z.DPH10_kcs = castka_z_textu(o.dan[2]);
    z.DPH10_zaklad = castka_z_textu(o.zaklad[2]);
    z.Text = o.text;
    z.Nj1 = castka_z_textu(o.nj1);
    z.Nj2 = castka_z_textu(o.nj2);
    z.KH_SEKCE = o.sekce;
    z.KH_POMER = o.pomer;
    z.KH_44ZDPH = o.p44;
    z.KH_PREDMET = o.predmet.value_or(puvodni.KH_PREDMET);
    z.KH_REZIM = o.rezim.value_or(puvodni.KH_REZIM);

    // A blank receipt date is stored as a null date; a filled one has to be well formed.
    // Hledej_chyby does not test it, so a bad one is caught here.
    z.DATUM_PD = {};
    if (framework::neprazdny(o.datumPD)) {
        const std::optional<QDate> prijato = spravna_struktura_data(o.datumPD.trimmed());
        if (!prijato)
            return io::Result<UcetniZaznam>::failure(QStringLiteral("Chybné datum přijetí dokladu."));
        z.DATUM_PD = *prijato;
    }
    // The kind is decided again from the final texts, so the pickers' dates are not stored for a
    // row that is no invoice.
    const bool faktura = je_to_faktura(o, tridy);
    z.Datum_vystaveni = faktura ? o.vystaveni : QDate();
    z.Datum_splatnosti = faktura ? o.splatnost : QDate();
    // Without a VAT code, a date or document left in the VAT panel is dropped.
    if (!maKodDph(o)) {
        z.Datum_Zdanitelneho_plneni = {};
        z.DPH_Doklad.clear();
    } else {
        QString duzp = o.duzp;
        const std::optional<QDate> d = spravna_struktura_data(duzp.replace(u',', u'.'));
        if (!d)
            return io::Result<UcetniZaznam>::failure(QStringLiteral("Chyba u data zdanitelného plnění."));
        z.Datum_Zdanitelneho_plneni = *d;
    }
    // MD 0 and Dal 250 give Kcs 250. With both sides filled Dal would win, but Hledej_chyby
    // refuses such a row.
    z.Kcs = 0;
    if (z.Kcs_MD != 0)
        z.Kcs = z.Kcs_MD;
    if (z.Kcs_Dal != 0)
        z.Kcs = z.Kcs_Dal;
    z.Datum_Zuctovani = o.datum;
    return z;
}

io::Status uloz_opravu(db::Database &ucet, const QString &ucetFolder, int otevrenyRok, const UcetniZaznam &z)
{
    // Database errors arrive as exceptions and leave as a failed status, so the caller handles one
    // kind of failure. The commit is reached only when the checks have passed and the update has
    // run.
    try {
        db::Transaction t(ucet);
        const std::vector<UcetniZaznam> ulozeny = uctovano().select(
            ucet, QStringLiteral("SELECT * FROM ") + tabulkaUctovano() + QStringLiteral(" WHERE Pocitadlo = :p"),
            {{QStringLiteral(":p"), z.Pocitadlo}});
        if (ulozeny.empty())
            return io::Status::failure(QStringLiteral("Záznam tabulky Uctovano byl mezitím smazán."));
        // The range is tested here too, so the write does not depend on the caller having run
        // Hledej_chyby.
        if (z.Mesic_zuctovani < 0 || z.Mesic_zuctovani > 12)
            return io::Status::failure(QStringLiteral("Takový měsíc neexistuje !!!"));
        // The flags are read again here: another program may have closed the month meanwhile.
        const io::Result<RidUcet> rid = cti_ridici_soubor(ucetFolder);
        if (!rid)
            return io::Status::failure(rid.error());
        const UcetniZaznam &stary = ulozeny.front();
        // A move touches two months: the row leaves the stored one and enters the new one. Taking
        // a row out of a closed month 3 into an open month 5 is therefore refused.
        if (!oprava_povolena(stary.Mesic_zuctovani, stary.Rok_zuctovani, otevrenyRok, rid.value())
            || !oprava_povolena(z.Mesic_zuctovani, z.Rok_zuctovani, otevrenyRok, rid.value()))
            return io::Status::failure(hlaskaUzavrenoZapis());
        // The SET list comes from the table's own list of written columns, each as "X = :X", so a
        // column added to that list is updated without a change here.
        QStringList sady;
        for (const QString &pole : uctovano().written())
            sady << pole + QStringLiteral(" = :") + pole;
        db::Query q = ucet.query(QStringLiteral("UPDATE ") + tabulkaUctovano() + QStringLiteral(" SET ")
                                 + sady.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Pocitadlo = :Pocitadlo"));
        db::Binder<UcetniZaznam>(uctovano(), q).bind(z);
        q.exec();
        t.commit();
        return {};
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
}

bool dopln_adresu(db::Database &ucet, Oprava &o)
{
    const int cislo = framework::na_cele_cislo(o.dodOdb);
    // One filled address line is enough to stop the lookup, so text typed by the user is not
    // overwritten.
    if (!framework::neprazdny(o.dodOdb) || cislo == 0
        || std::any_of(o.adresa.begin(), o.adresa.end(), [](const QString &a) { return framework::neprazdny(a); }))
        return false;
    if (!ucet.tableExists(QStringLiteral("Adresy")))
        return false;
    const std::vector<db::Record> r = ucet.select(
        QStringLiteral("SELECT Radek1, Radek2, Radek3, Radek4 FROM Adresy WHERE Cislo = :c ORDER BY rowid LIMIT 1"),
        {{QStringLiteral(":c"), cislo}});
    if (r.empty())
        return false;
    // Columns are read by position, so their order in the SELECT is the order of the address
    // lines.
    for (int i = 0; i < 4; ++i)
        o.adresa[std::size_t(i)] = r.front().value(i).toString();
    return true;
}

} // namespace ledger
