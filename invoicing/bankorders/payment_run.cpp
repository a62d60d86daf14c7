/*
 * Collects payable invoices from the received-invoice books into a work table, cancels the
 * payments of one day and sums up payments by date. For a run, the work table is created first,
 * Nacti_data_pro_prikazy fills it book by book, zajisti_index may add a sort index, and
 * nacti_polozky reads the rows back. Cancelling and the recapitulation work on the books directly,
 * without the work table. Dates stored as text in the payment slots are compared as yyyymmdd
 * integers, which datum_platby produces for all three tasks.
 */
#include "invoicing/bankorders/payment_run.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace invoicing {

namespace {

// Writes no thousands separator, because Rekapitulace::pridej reads the sum back from its line
// after changing only the comma to a point.
QString cislo2(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// One definition serves both the creation of the work table and the reading of its rows. A field
// added here also needs a place in the column lists of Nacti_data_pro_prikazy, or it stays
// unfilled.
const db::Fields<PolozkaPrikazu> &polozkyPrikazu()
{
    using namespace db;
    using P = PolozkaPrikazu;
    static const Fields<P> f(QStringLiteral("PR"),
                             {field(autoinc("Pocitadlo"), &P::Pocitadlo), field(smallint("Pck"), &P::Pck),
                              field(integer("Pocitadlo_puvodni"), &P::Pocitadlo_puvodni),
                              field(integer("Por_cislo"), &P::Por_cislo), field(smallint("Rok"), &P::Rok),
                              field(amount("Cfa"), &P::Cfa), field(date("Datum_doruceni"), &P::Datum_doruceni),
                              field(date("Datum_splatnosti"), &P::Datum_splatnosti),
                              field(amount("Fakturovano"), &P::Fakturovano), field(amount("Zbyva"), &P::Zbyva),
                              field(amount("Kolik_zaplatime"), &P::Kolik_zaplatime),
                              field(alpha("Za_co", 30), &P::Za_co), field(integer("Dodavatel"), &P::Dodavatel),
                              field(alpha("Adr1", 30), &P::Adr1), field(alpha("Adr2", 30), &P::Adr2),
                              field(alpha("Adr3", 30), &P::Adr3), field(alpha("Adr4", 30), &P::Adr4),
                              field(alpha("Ucet", 20), &P::Ucet), field(smallint("Kod_banky"), &P::Kod_banky),
                              field(alpha("Variabilni", 10), &P::Variabilni),
                              field(smallint("Konstantni"), &P::Konstantni),
                              field(alpha("specificky", 10), &P::specificky)});
    return f;
}

// The By_tr orders all end in Pocitadlo, so rows with equal values still come in a definite order.
std::vector<db::IndexDef> indexyPolozek()
{
    return {db::index1(),
            db::index("By_tr1", "Pck;Rok;Por_cislo;Pocitadlo"),
            db::index("By_tr2", "Cfa;Pocitadlo"),
            db::index("By_tr3", "Zbyva;Pocitadlo"),
            db::index("By_tr4", "Kolik_zaplatime;Pocitadlo"),
            db::index("By_tr5", "Datum_splatnosti;Pocitadlo"),
            db::index("By_tr6", "Dodavatel;Pocitadlo"),
            db::index("By_tr7", "Ucet;Pocitadlo")};
}

std::unique_ptr<db::WorkTable> zaloz_pracovni_tabulku(db::Database &faktury)
{
    return std::make_unique<db::WorkTable>(faktury, QStringLiteral("PR"), polozkyPrikazu().tableDef().fields,
                                           std::vector<db::IndexDef>{db::index1()});
}

// An unknown name adds nothing and raises no error. The index affects speed only: nacti_polozky
// sorts by the fields from poradi_indexu whether the index exists or not.
void zajisti_index(db::Database &faktury, const QString &pracovni, const QString &jmeno)
{
    if (jmeno.isEmpty() || faktury.indexExists(pracovni, jmeno))
        return;
    for (const db::IndexDef &i : indexyPolozek())
        if (i.name.compare(jmeno, Qt::CaseInsensitive) == 0)
            faktury.addIndex(pracovni, i);
}

// The result goes straight into the text of an ORDER BY, so it is taken from the definitions above
// and not from the caller's string. By_tr3, for instance, sorts by Zbyva and then Pocitadlo, and
// an unknown name falls back to the order of insertion.
QString poradi_indexu(const QString &index)
{
    for (const db::IndexDef &i : indexyPolozek())
        if (!index.isEmpty() && i.name.compare(index, Qt::CaseInsensitive) == 0)
            return i.fields.join(QStringLiteral(", "));
    return QStringLiteral("Pocitadlo");
}

std::vector<PolozkaPrikazu> nacti_polozky(db::Database &faktury, const QString &pracovni, const QString &index,
                                          bool jenVybrane)
{
    std::vector<PolozkaPrikazu> v;
    // The limit for chosen rows is the same 0.001 that Nacti_faktury_do_listboxu applies, and the
    // absolute value keeps negative payments in.
    db::Query q = faktury.query(QStringLiteral("SELECT * FROM %1%2 ORDER BY %3")
                                    .arg(pracovni,
                                         jenVybrane ? QStringLiteral(" WHERE ABS(Kolik_zaplatime) > 0.001") : QString(),
                                         poradi_indexu(index)));
    const db::Reader<PolozkaPrikazu> cti(polozkyPrikazu(), q);
    while (q.next())
        v.push_back(cti.read());
    return v;
}

std::optional<int> datum_ddmm(const QString &ddmm, int rok)
{
    // DDMM takes the open year; a whole DDMMRR, as the form's note asks for, must name that year.
    const QString rr = QString::number(rok % 100).rightJustified(2, QLatin1Char('0'));
    // With 2024 open, "0503" is completed to "050324", while a six-character text is taken as it
    // stands. A text of any other length misses six characters even after the year is added and is
    // refused below.
    const QString t = ddmm.size() == 6 ? ddmm : ddmm + rr;
    // Digits are tested before the calendar check, and the year must be the open one: "050323" is
    // refused when 2024 is open.
    if (t.size() != 6 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }) || t.right(2) != rr)
        return std::nullopt;
    if (!framework::platne_datum_ddmmrr(t))
        return std::nullopt;
    // The full year comes from `rok`, so no century has to be guessed: "050324" gives 2024 * 10000
    // + 3 * 100 + 5 = 20240305.
    return rok * 10000 + t.mid(2, 2).toInt() * 100 + t.left(2).toInt();
}

int datum_platby(const QString &text)
{
    // d.m.yyyy read without building parts: the books hold many of them.
    int casti[3] = {0, 0, 0};
    int cast = 0, cislic = 0;
    bool ciste = true;
    for (QChar ch : text) {
        if (ch.isDigit() && ch.unicode() < 128) {
            casti[cast] = casti[cast] * 10 + (ch.unicode() - u'0');
            // A dot counts only after at least one digit, and only two dots are accepted, which
            // also keeps `cast` within the three elements. Anything else, even a leading blank,
            // ends the quick reading.
            ++cislic;
        } else if (ch == u'.' && cast < 2 && cislic > 0) {
            ++cast;
            cislic = 0;
        } else {
            ciste = false;
            break;
        }
    }
    // The quick result is used only with three filled parts: "5.3.2024" gives 5, 3 and 2024,
    // whereas "5.3." goes on to the slower conversion.
    if (ciste && cast == 2 && cislic > 0)
        return framework::datum_na_cislo(casti[0], casti[1], casti[2]);
    // Must come before the general conversion, since an empty slot is normal and has to give 0
    // instead of an exception.
    if (text.trimmed().isEmpty())
        return 0;
    return framework::datum_textu_na_cislo(text);
}

QString datum_z_cisla(int d)
{
    // The parts are taken from the right: 20240305 % 100 is 5, 202403 % 100 is 3, and the rest is
    // 2024, giving "05.03.2024".
    return QStringLiteral("%1.%2.%3")
        .arg(d % 100, 2, 10, QLatin1Char('0'))
        .arg(d / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(d / 10000);
}

// Needs a single pass in any order. A later date starts the count and sum anew, the same date adds
// to them, and an earlier one is ignored. Payments of 100 on 5.3., then 50 and 25 on 7.3. leave 2
// payments and 75. An empty date counts as 0, so it gives way to the first dated payment.
void MinulaPlatba::pridej(const QString &datumText, double kcs)
{
    const int d = datum_platby(datumText);
    if (d > datum) {
        datum = d;
        text = datumText;
        pocet = 1;
        suma = kcs;
    } else if (d == datum) {
        ++pocet;
        suma += kcs;
    }
}

QString popis_minule_platby(const MinulaPlatba &m)
{
    return m.text + QStringLiteral(" uhrazeno ") + QString::number(m.pocet) + QStringLiteral(" položek ve výši ") +
           framework::format_castky(m.suma) + QStringLiteral(" Kč");
}

// Works in two stages: the slots of the whole book are read first, then the payable rows are
// copied and adjusted in one transaction. An interruption can only come in the first stage, so the
// work table then holds nothing of this book, although `minula` already includes the payments read
// so far.
bool Nacti_data_pro_prikazy(db::Database &faktury, int kniha, const QString &pracovni, const VolbaBehu &volba,
                            MinulaPlatba &minula, const Prubeh &prubeh)
{
    const QString tabulka = tabulkaKnihy(kniha);
    QString sloty;
    for (int i = 1; i <= kPocetPlateb; ++i)
        sloty += QStringLiteral(", Zapl%1_datum, Zapl%1_Kcs").arg(i);
    // The slots are read row by row (latest payment, what was paid on the earlier date); the rows
    // themselves are copied by one statement, which is many times faster than one insert a row.
    std::vector<std::pair<qint64, double>> drive; // rows with a payment of the earlier date
    // Column 0 is the counter, followed by date and amount in turn: slot i, counted from 0, has
    // its date in column 1 + 2i and its amount in 2 + 2i.
    db::Query cti = faktury.query(QStringLiteral("SELECT Pocitadlo%1 FROM %2 ORDER BY Pocitadlo").arg(sloty, tabulka));
    while (cti.next()) {
        double kolik = 0;
        for (int i = 0; i < kPocetPlateb; ++i) {
            const double kcs = cti.number(2 + 2 * i);
            const bool maDatum = !cti.isNull(1 + 2 * i);
            if (std::fabs(kcs) >= 0.001)
                minula.pridej(cti.text(1 + 2 * i), kcs);
            if (volba.drivejsi > 0 && maDatum) {
                const QString datum = cti.text(1 + 2 * i);
                // The test for blank text avoids a needless conversion. Several slots of one
                // invoice with the same date are added together.
                if (!datum.trimmed().isEmpty() && datum_platby(datum) == volba.drivejsi)
                    kolik += kcs;
            }
        }
        // Slots of that date that cancel each other out leave nothing to pay again, so the row is
        // not noted.
        if (std::fabs(kolik) > 0.001)
            drive.emplace_back(cti.integer(0), kolik);
        if (prubeh && !prubeh(cti.integer(0)))
            return false;
    }
    const QString pole = QStringLiteral("Por_cislo, Rok, Cfa, Datum_doruceni, Datum_splatnosti, Fakturovano, Za_co, Dodavatel, "
                                        "Adr1, Adr2, Adr3, Adr4, Ucet, Kod_banky, Variabilni, Konstantni, specificky");
    // A missing block flag counts as not blocked. With `vsechny` the condition is the constant 1,
    // which is true for every row.
    const QString blok = volba.vsechny ? QStringLiteral("1") : QStringLiteral("(blok IS NULL OR blok = 0)");
    db::Transaction t(faktury);
    // The shared column list fills both the INSERT and the SELECT, so the two sides cannot get out
    // of step. The ORDER BY lets the new counters follow the order of the book. Rows enter with
    // nothing chosen, as Kolik_zaplatime is 0.
    db::Query kopie = faktury.query(QStringLiteral("INSERT INTO %1 (Pck, Pocitadlo_puvodni, Zbyva, Kolik_zaplatime, %2) "
                                                   "SELECT :kniha, Pocitadlo, Zbyva, 0, %2 FROM %3 WHERE %4 AND %5 "
                                                   "ORDER BY Pocitadlo")
                                        .arg(pracovni, pole, tabulka, QStringLiteral("Zbyva > 0.001"), blok));
    kopie.bind(QStringLiteral(":kniha"), kniha);
    kopie.exec();
    // A row paid on the earlier date is offered with that payment to make again.
    db::Query uprav = faktury.query(QStringLiteral("UPDATE %1 SET Kolik_zaplatime = :k, Zbyva = Zbyva + :k "
                                                   "WHERE Pck = :kniha AND Pocitadlo_puvodni = :p").arg(pracovni));
    // Covers invoices the copy passed over because little or nothing was left to pay. An invoice
    // of 1000 paid in full on the earlier date has Zbyva 0 and is added here with 1000 remaining
    // and 1000 to pay. The block condition applies again, so a blocked invoice does not get in
    // this way.
    db::Query pridej = faktury.query(QStringLiteral("INSERT INTO %1 (Pck, Pocitadlo_puvodni, Zbyva, Kolik_zaplatime, %2) "
                                                    "SELECT :kniha, Pocitadlo, COALESCE(Zbyva, 0) + :k, :k, %2 FROM %3 "
                                                    "WHERE Pocitadlo = :p AND %4")
                                         .arg(pracovni, pole, tabulka, blok));
    for (const auto &[p, kolik] : drive) {
        // The book number belongs in the condition, because the counters of different books can
        // coincide. With 600 left and 400 paid on the earlier date, the copied row gets Zbyva 1000
        // and Kolik_zaplatime 400.
        uprav.bind(QStringLiteral(":k"), kolik).bind(QStringLiteral(":kniha"), kniha).bind(QStringLiteral(":p"), p);
        uprav.exec();
        // A changed row proves that the copy took the invoice; inserting it as well would offer it
        // twice.
        if (uprav.changes() > 0)
            continue;
        pridej.bind(QStringLiteral(":k"), kolik).bind(QStringLiteral(":kniha"), kniha).bind(QStringLiteral(":p"), p);
        pridej.exec();
    }
    t.commit();
    return true;
}

QString hlaskaZadnaKniha()
{
    return QStringLiteral("Nevybrali jste žádnou KNIHU - není co zpracovat.");
}

QString hlaskaChybneDatumUhrady()
{
    return QStringLiteral("Zadané datum úhrady neexistuje.");
}

QString hlaskaNicKUhrade()
{
    return QStringLiteral("V knize došlých faktur dle Vašeho zadání nebyla nalezena\nžádná nezaplacená položka.\n\n"
                          "Nelze pokračovat.");
}

QString dotazChybiKniha(int kniha)
{
    return QStringLiteral("Soubor \"KNIHA%1.DB\" nebyl nalezen.\n\nPokračovat?").arg(kniha);
}

QString dotazZruseni(int datum)
{
    return QStringLiteral("Zrušit platby ze dne %1 ve vybraných knihách?").arg(datum_z_cisla(datum));
}

QString hlaskaZrusenych(const ZrusenePlatby &z)
{
    return QStringLiteral("Platby dle Vašeho zadání byly zrušeny:\n\nPočet zrušených plateb:      %1\n"
                          "Hodnota zrušených plateb: %2 Kč")
        .arg(z.pocet)
        .arg(cislo2(z.suma));
}

// One transaction spans all the books and is committed after the last one, so an exception from
// the hook or from an unreadable date leaves before the commit. The returned count is of slots,
// not invoices: one invoice with two payments on that day adds 2.
ZrusenePlatby zrus_platby(db::Database &faktury, const std::vector<int> &knihy, int datum, const PredKnihou &hook)
{
    ZrusenePlatby vysledek;
    db::Transaction t(faktury);
    for (int kniha : knihy) {
        if (hook)
            hook(kniha);
        const QString tabulka = tabulkaKnihy(kniha);
        // The whole book is read into memory before the first update, so rows are not rewritten
        // while the query is still walking through them.
        std::vector<ZaznamKnihy> radky;
        db::Query cti = faktury.query(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(tabulka));
        while (cti.next())
            radky.push_back(precti(cti.record()));
        QString set;
        // Each piece ends with a comma because "Zbyva = ?" follows. The order of the placeholders,
        // date then amount for each slot, must match the binding below.
        for (int i = 1; i <= kPocetPlateb; ++i)
            set += QStringLiteral("Zapl%1_datum = ?, Zapl%1_Kcs = ?, ").arg(i);
        db::Query pis = faktury.query(QStringLiteral("UPDATE %1 SET %2Zbyva = ? WHERE Pocitadlo = ?").arg(tabulka, set));
        for (ZaznamKnihy &z : radky) {
            for (Platba &p : z.platby) {
                // The blank test comes first: datum_platby turns an empty text into 0, so empty
                // slots must be left out before the dates are compared.
                if (p.datum.trimmed().isEmpty() || datum_platby(p.datum) != datum)
                    continue;
                ++vysledek.pocet;
                // The amount has to be added before the next step resets the slot. The emptied
                // slot stays where it is, and later payments do not move up.
                vysledek.suma += p.kcs;
                p = Platba{};
            }
            // Computed after the slots are emptied, so the cancelled amounts no longer count. This
            // and the update run for every row of the book, including those without a payment on
            // that day.
            z.Zbyva = zbyva(z);
            int n = 0;
            for (const Platba &p : z.platby) {
                // An empty date is stored as NULL, the state that Nacti_data_pro_prikazy tests
                // with isNull(). A date of blanks only is not empty and is written back as it was.
                if (p.datum.isEmpty())
                    pis.bindNull(++n);
                else
                    pis.bindText(++n, p.datum);
                pis.bindNumber(++n, p.kcs);
            }
            // The last two placeholders follow the slots: the new remainder, then the counter that
            // selects the row.
            pis.bindNumber(++n, z.Zbyva);
            pis.bindInteger(++n, z.Pocitadlo);
            pis.exec();
        }
    }
    t.commit();
    return vysledek;
}

QString radek_rekapitulace(int datum, int pocet, double suma)
{
    // The parts are 3, 10, 5, 15, 10 and 8 characters wide, which puts the count at 13, the sum at
    // 18 and the key at 43. Rekapitulace::pridej reads exactly these positions, so a change of
    // width has to be made in both.
    return QStringLiteral("   ") + datum_z_cisla(datum) + QString::number(pocet).rightJustified(5) +
           cislo2(suma).rightJustified(15) + QString(10, QLatin1Char(' ')) + QString::number(datum);
}

void Rekapitulace::pridej(int datum, double kcs)
{
    const QString klic = QString::number(datum);
    int i = 0;
    // The keys have eight digits, year first, so comparing them as text gives the order of the
    // dates.
    while (i < m_radky.size() && m_radky[i].mid(43, 8) < klic)
        ++i;
    if (i < m_radky.size() && m_radky[i].mid(43, 8) == klic) {
        const QString &r = m_radky[i];
        const int pocet = r.mid(13, 5).trimmed().toInt() + 1;
        // The line is the only store of the running sum, so it is parsed, increased and written
        // again. A line with 1 payment of 100,00 joined by 50.5 becomes 2 payments and 150,50; the
        // sum is rounded to two decimals at each step.
        const double suma = r.mid(18, 15).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() + kcs;
        m_radky[i] = radek_rekapitulace(datum, pocet, suma);
    } else {
        m_radky.insert(i, radek_rekapitulace(datum, 1, kcs));
    }
}

// Adds to `rek` without clearing it, so several books can be summed one after another. After an
// interruption the payments read so far remain in it, and a fresh start needs vymaz() first.
bool Nacti_data_do_listboxu(db::Database &faktury, int kniha, int rok, Rekapitulace &rek, const Prubeh &prubeh)
{
    QString sloupce = QStringLiteral("Pocitadlo");
    for (int i = 1; i <= kPocetPlateb; ++i)
        sloupce += QStringLiteral(", Zapl%1_datum, Zapl%1_Kcs").arg(i);
    db::Query cti = faktury.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY Pocitadlo").arg(sloupce, tabulkaKnihy(kniha)));
    while (cti.next()) {
        for (int i = 0; i < kPocetPlateb; ++i) {
            const double kcs = cti.number(2 + 2 * i);
            // Skipping slots without an amount before reading the date saves the conversion for
            // unused slots.
            if (std::fabs(kcs) < 0.001)
                continue;
            const int d = datum_platby(cti.text(1 + 2 * i));
            // Dividing by 10000 leaves the year: 20240305 gives 2024. An amount without a date has
            // d = 0 and so does not fall into the open year.
            if (d / 10000 == rok)
                rek.pridej(d, kcs);
        }
        if (prubeh && !prubeh(cti.integer(0)))
            return false;
    }
    return true;
}

QString poznamkaRekapitulace(int rok)
{
    return QStringLiteral("Zobrazené jsou pouze platby provedené v roce %1.").arg(rok);
}

} // namespace invoicing
