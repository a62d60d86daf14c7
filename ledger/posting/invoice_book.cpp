/*
 * Moves a received invoice between the posting document and the invoicing books, which live in a
 * folder and database of their own. On the way out the document prefills a PoleKnihy, the findings
 * check it, and it becomes a row in memory. On the way in a list of rows is read and one is copied
 * into the document. In both directions the book itself changes only after the journal write has
 * succeeded; the two folders share no transaction, so a book failure is reported beside a journal
 * that stays written.
 */
#include "ledger/posting/invoice_book.h"

#include "framework/base/numbers.h"
#include "ledger/adresar/address_book.h"
#include "ledger/journal/company_folders.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/document_writer.h"

namespace ledger {

namespace {

bool prazdne(const QString &s) { return s.trimmed().isEmpty(); }

// Cfa is held as a double, and going through qint64 prints plain digits; QString::number on the
// double itself would turn 12345678 into 1.23457e+07.
QString cislo(double cfa) { return QString::number(qint64(cfa)); }

} // namespace

int radekProKnihu(const Doklad &d, const TridyUctu &tridy)
{
    // Both conditions must hold on the same line: a supplier account without an amount is passed
    // over, and so is an amount credited elsewhere. Lines count from 1, which leaves 0 free to
    // mean none.
    for (int i = 1; i <= kRadkuDokladu; ++i)
        if (je_udaj(d.radky(i, sl::Castka)) && tridy.dodavatel(framework::na_cele_cislo(d.radky(i, sl::DalSu))))
            return i;
    return 0;
}

PoleKnihy predvyplneniKnihy(const Doklad &d, int radek, const QString &bankUcet, int kodBanky)
{
    PoleKnihy p;
    const HlavickaDokladu &h = d.hlavicka;
    p.doruceno = h.datumZuctovani;
    p.splatno = h.splatno;
    p.dodavatel = h.partner;
    p.adresa = h.adresa;
    p.ucet = bankUcet;
    p.kodBanky = kodBanky ? text_kodu_banky(kodBanky) : QString();
    p.ks = QStringLiteral("0");
    if (h.druh == DruhDokladu::Vseobecny) {
        p.cislo = d.radky(radek, sl::Cfa);
        p.castka = d.radky(radek, sl::Castka);
        p.zaCo = d.radky(1, sl::Text);
        p.su = d.radky(radek, sl::DalSu);
        p.au = d.radky(radek, sl::DalAu);
        p.st = d.radky(radek, sl::DalSt);
    } else {
        p.cislo = d.faktura.cislo;
        p.castka = dve_desetiny(framework::castka_z_textu(d.faktura.castka));
        p.zaCo = d.faktura.rozpis(1, rz::Text);
        p.su = d.faktura.su;
        p.au = d.faktura.au;
        p.st = d.faktura.st;
    }
    p.vs = p.cislo;
    return p;
}

std::optional<PoradiKnihy> najdi_poradove_cislo(const QString &fakturyFolder, int kniha)
{
    const QString tabulka = invoicing::tabulkaKnihy(kniha);
    if (!maTabulku(fakturyFolder, tabulka))
        return std::nullopt;
    db::Database faktury(fakturyFolder);
    PoradiKnihy p;
    // The last row is the one with the highest Pocitadlo, not the highest Por_cislo: if it holds
    // 41 of 2023, the answer is 42 and 2023, even with a larger number earlier in the book.
    const auto r = faktury.select(QStringLiteral("SELECT Por_cislo, Rok FROM %1 ORDER BY Pocitadlo DESC LIMIT 1").arg(tabulka));
    if (!r.empty()) {
        p.poradi = r[0].value(0).toInt() + 1;
        p.rok = r[0].value(1).toInt();
    }
    return p;
}

QStringList proved_uplnou_kontrolu(const PoleKnihy &p, int rokUcetni)
{
    QStringList v;
    if (prazdne(p.kniha))
        v << QStringLiteral("Není zadané pořadové číslo knihy.");
    else if (const int k = framework::na_cele_cislo(p.kniha); k < 1 || k > 9)
        v << QStringLiteral("Pořadové číslo knihy musí být v intervalu 1 až 9.");
    if (framework::na_cele_cislo(p.poradi) == 0)
        v << QStringLiteral("Není zadané pořadové číslo položky.");
    // An empty book proposes year 0, whose text is not blank, so the second branch reports it
    // until the accounting year is typed.
    if (prazdne(p.rok))
        v << QStringLiteral("Není zadaný rok.");
    else if (framework::na_cele_cislo(p.rok) != rokUcetni)
        v << QStringLiteral("Chybně zadaný rok.");
    if (prazdne(p.ucet))
        v << QStringLiteral("Není zadaný bankovní účet.");
    if (framework::na_cele_cislo(p.kodBanky) == 0)
        v << QStringLiteral("Není zadaný kód banky.");
    if (prazdne(p.vs))
        v << QStringLiteral("Není zadaný variabilní symbol.");
    return v;
}

QString hlaskaKnihaNenalezena(const QString &fakturyFolder, int kniha)
{
    return QStringLiteral("Soubor \"KNIHA%1.DB\" v adresáři \"%2\" nebyl nalezen.").arg(kniha).arg(fakturyFolder.toUpper());
}

// Builds the row in memory only; zapis_doklad_a_knihu appends it later. Month and document number
// are set already here, so the row counts as posted from the moment it is added.
io::Result<ZapisKnihy> priprav_zapis_knihy(const QString &fakturyFolder, const PoleKnihy &p, int mesic, qint32 doklad)
{
    ZapisKnihy z;
    z.kniha = framework::na_cele_cislo(p.kniha);
    if (!maTabulku(fakturyFolder, invoicing::tabulkaKnihy(z.kniha)))
        return io::Result<ZapisKnihy>::failure(hlaskaKnihaNenalezena(fakturyFolder, z.kniha));
    invoicing::ZaznamKnihy &r = z.radek;
    r.Por_cislo = framework::na_cele_cislo(p.poradi);
    r.Rok = framework::na_cele_cislo(p.rok);
    // nacti_knihu converts a typed invoice number the same way, so its equality test on Cfa finds
    // the rows stored from here.
    r.Cfa = double(p.cislo.trimmed().toLongLong());
    r.Datum_doruceni = p.doruceno;
    r.Datum_splatnosti = p.splatno;
    r.Fakturovano = framework::castka_z_textu(p.castka);
    // zbyva receives the row as filled so far, so Fakturovano has to be set before this call.
    r.Zbyva = invoicing::zbyva(r);
    r.Za_co = p.zaCo;
    r.Dodavatel = framework::na_cele_cislo(p.dodavatel);
    r.Adr1 = p.adresa[0];
    r.Adr2 = p.adresa[1];
    r.Adr3 = p.adresa[2];
    r.Adr4 = p.adresa[3];
    r.Ucet = p.ucet;
    r.Kod_banky = framework::na_cele_cislo(p.kodBanky);
    r.Variabilni = p.vs;
    r.Konstantni = framework::na_cele_cislo(p.ks);
    r.specificky = p.ss;
    r.Mesic_zuctovani = mesic;
    r.Ucetni_doklad = doklad;
    r.SU = framework::na_cele_cislo(p.su);
    r.AU = framework::na_cele_cislo(p.au); // 0 is written as empty
    r.st = framework::na_cele_cislo(p.st);
    r.blok = p.blok;
    z.knihu_zapsal = true;
    return z;
}

QString hlaskaPrazdnyVyber()
{
    return QStringLiteral("Ve výběru faktur není žádná položka - není co dosazovat.");
}

void dosad_z_knihy(Doklad &d, const VyberKnihy &v, const RidUcet &rid)
{
    const invoicing::ZaznamKnihy &r = v.radek;
    HlavickaDokladu &h = d.hlavicka;
    if (r.Dodavatel < 1) {
        h.partner.clear();
    } else {
        h.partner = QString::number(r.Dodavatel);
        d.panel.dic = v.dic;
    }
    h.adresa = {r.Adr1, r.Adr2, r.Adr3, r.Adr4};
    // With a code above 0 the text is the account, a slash and the code; without one the slash is
    // dropped too.
    d.panel.banka = r.Kod_banky > 0 ? r.Ucet + u'/' + text_kodu_banky(r.Kod_banky) : r.Ucet;
    h.vystaveno = r.Datum_doruceni;
    h.splatno = r.Datum_splatnosti;
    const QString cfa = v.poradove ? QString::number(r.Por_cislo) : cislo(r.Cfa);
    const qint16 dodavatele = rid.vybrane_ucty[3];
    const QString su = dodavatele ? QString::number(dodavatele) : QString();
    if (h.druh == DruhDokladu::Vseobecny) {
        int radek = kRadkuDokladu;
        for (int i = 1; i < kRadkuDokladu; ++i) {
            bool volny = true;
            for (int c = 1; volny && c <= d.radky.sloupcu(); ++c)
                volny = !udaj_zadan(d.radky(i, c));
            if (volny) {
                radek = i;
                break;
            }
        }
        d.radky(radek, sl::Castka) = dve_desetiny(r.Fakturovano);
        d.radky(radek, sl::DalSu) = su;
        d.radky(radek, sl::Text) = r.Adr1;
        d.radky(radek, sl::Cfa) = cfa;
    } else {
        d.faktura.cislo = cfa;
        d.faktura.castka = dve_desetiny(r.Fakturovano);
        d.faktura.su = su;
    }
}

QString dicAdresy(const QString &ucetFolder, int cislo)
{
    if (!maTabulku(ucetFolder, QStringLiteral("Adresy")))
        return {};
    db::Database ucet(ucetFolder);
    return ucet.scalar(QStringLiteral("SELECT Dic FROM Adresy WHERE Cislo = :c"), {{QStringLiteral(":c"), cislo}})
        .toString();
}

io::Result<VysledekZapisu> zapis_doklad_a_knihu(ZapisDokladu &zapis, const Doklad &d, const KnihaPoZapisu &k,
                                                const std::function<void()> &predKnihou)
{
    const io::Result<qint64> r = d.hlavicka.druh == DruhDokladu::Vseobecny ? zapis.zapis_vseobecna_data_do_souboru(d)
                                                                           : zapis.zapis_fakturu_do_souboru(d);
    if (!r)
        return io::Result<VysledekZapisu>::failure(r.error());
    VysledekZapisu v;
    v.puvodniDelka = *r;
    if (!k.novy && !k.vybrany)
        return v;
    // A new row takes precedence when both are set, here and in the branch below.
    const int kniha = k.novy ? k.novy->kniha : k.vybrany->kniha;
    try {
        // The hook runs inside the try, so a standard exception it throws ends up in chybaKnihy
        // like a failure of the book itself.
        if (predKnihou)
            predKnihou();
        const QString tabulka = invoicing::tabulkaKnihy(kniha);
        // Looked up again because the table may have gone since the row was prepared or picked.
        // Throwing sends this case through the handler below.
        if (!maTabulku(k.fakturyFolder, tabulka))
            throw db::Error(hlaskaKnihaNenalezena(k.fakturyFolder, kniha));
        db::Database faktury(k.fakturyFolder);
        if (k.novy) {
            invoicing::pripoj(faktury, kniha, k.novy->radek);
        } else {
            // A row deleted meanwhile is left alone.
            faktury.exec(QStringLiteral("UPDATE %1 SET Mesic_zuctovani = :m, Ucetni_doklad = :d WHERE Pocitadlo = :p")
                             .arg(tabulka),
                         {{QStringLiteral(":m"), d.hlavicka.mesic},
                          {QStringLiteral(":d"), framework::na_cele_cislo(d.hlavicka.doklad)},
                          {QStringLiteral(":p"), k.vybrany->radek.Pocitadlo}});
        }
    } catch (const db::Error &e) {
        // The journal is already written at this point, so the error travels as text inside a
        // successful result. Returning a failure would tell the caller that the document was not
        // posted.
        v.chybaKnihy = QStringLiteral("Doklad byl zapsán do účetnictví, zápis do knihy faktur č. %1 se však nezdařil: ")
                           .arg(kniha)
                       + e.message();
    } catch (const std::exception &e) {
        v.chybaKnihy = QStringLiteral("Doklad byl zapsán do účetnictví, zápis do knihy faktur č. %1 se však nezdařil: ")
                           .arg(kniha)
                       + QString::fromUtf8(e.what());
    }
    return v;
}

std::vector<invoicing::ZaznamKnihy> nacti_knihu(const QString &fakturyFolder, int kniha, const FiltrKnihy &f,
                                                int rokUcetni)
{
    std::vector<invoicing::ZaznamKnihy> v;
    const QString tabulka = invoicing::tabulkaKnihy(kniha);
    if (!maTabulku(fakturyFolder, tabulka))
        return v;
    QStringList kde;
    QVariantMap p;
    if (f.zobrazit == Zauctovani::Nezauctovane)
        kde << QStringLiteral("(Mesic_zuctovani IS NULL OR Mesic_zuctovani = 0)");
    else if (f.zobrazit == Zauctovani::Zauctovane)
        kde << QStringLiteral("Mesic_zuctovani > 0");
    if (!prazdne(f.poradi)) {
        // Sequence numbers are looked up within the accounting year, so 12 finds number 12 of
        // rokUcetni and not the same number of another year.
        kde << QStringLiteral("Por_cislo = :poradi AND Rok = :rok");
        p[QStringLiteral(":poradi")] = f.poradi.trimmed().toLongLong();
        p[QStringLiteral(":rok")] = rokUcetni;
    }
    if (!prazdne(f.cfa)) {
        kde << QStringLiteral("Cfa = :cfa");
        p[QStringLiteral(":cfa")] = double(f.cfa.trimmed().toLongLong());
    }
    if (!prazdne(f.castka)) {
        kde << QStringLiteral("Fakturovano = :castka");
        // Both 1250.50 and 1250,50 can be typed: the dot becomes a comma before parsing.
        p[QStringLiteral(":castka")] = framework::castka_z_textu(QString(f.castka).replace(u'.', u','));
    }
    if (!prazdne(f.dodavatel)) {
        kde << QStringLiteral("Dodavatel = :dodavatel");
        p[QStringLiteral(":dodavatel")] = f.dodavatel.trimmed().toLongLong();
    }
    // Indexed by TrideniKnihy, so the entries must keep the order of that enum; Cfa, for example,
    // is 1. Pocitadlo comes last in each entry to give rows with equal keys a fixed order.
    static const char *const poradi[] = {"Rok, Por_cislo, Pocitadlo", "Cfa, Pocitadlo", "Fakturovano, Pocitadlo",
                                         "Zbyva, Pocitadlo", "Datum_splatnosti, Pocitadlo", "Dodavatel, Pocitadlo",
                                         "Ucet, Pocitadlo"};
    const QString sql = QStringLiteral("SELECT * FROM ") + tabulka
                        + (kde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kde.join(QStringLiteral(" AND ")))
                        + QStringLiteral(" ORDER BY ") + QString::fromLatin1(poradi[int(f.tridit)]);
    db::Database faktury(fakturyFolder);
    for (const db::Record &r : faktury.select(sql, p))
        v.push_back(invoicing::precti(r));
    return v;
}

} // namespace ledger
