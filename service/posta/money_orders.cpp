/*
 * Reads, filters, checks, saves and merges money orders, each file of them being one table of the
 * invoicing database. A row becomes a Slozenka in slozenkaZeZaznamu and goes back through
 * poleZaznamu and hodnoty, which uloz pairs by position. vyber, uloz and smaz put a table name
 * into their SQL only after tabulkaSlozenek has accepted it, while typed values travel as bound
 * parameters. spoj reuses the same reading and uloz to copy several files into a new one. Database
 * errors leave as db::Error, except that spoj turns those of its transaction into a failed Status.
 */
#include "service/posta/money_orders.h"

#include "framework/base/calendar.h"

#include <QDir>

#include <cmath>

namespace service {

// Shared by vyber and spoj. uloz writes back all twelve columns, so a column known to poleZaznamu
// and hodnoty but not read here would be overwritten with its default the next time an order is
// edited.
Slozenka slozenkaZeZaznamu(const db::Record &r)
{
    Slozenka s;
    s.Pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    s.Adresat = r.value(QStringLiteral("Adresat")).toString();
    s.Ulice = r.value(QStringLiteral("Ulice")).toString();
    s.Cast_obce = r.value(QStringLiteral("Cast_obce")).toString();
    s.Obec = r.value(QStringLiteral("Obec")).toString();
    s.Domovni_cislo = r.value(QStringLiteral("Domovni_cislo")).toString();
    s.PSC = r.value(QStringLiteral("PSC")).toString();
    s.Kcs = r.value(QStringLiteral("Kcs")).toDouble();
    s.Specifikace = r.value(QStringLiteral("Specifikace")).toString();
    s.Zprava = r.value(QStringLiteral("Zprava")).toString();
    s.Podminka = r.value(QStringLiteral("Podminka")).toInt();
    s.Datum = r.value(QStringLiteral("Datum")).toString();
    s.Dodejka = r.value(QStringLiteral("Dodejka")).toBool();
    return s;
}

QStringList textyTrideni()
{
    return {QStringLiteral("Netříděno"), QStringLiteral("Adresát"), QStringLiteral("Ulice"),
            QStringLiteral("Část obce"), QStringLiteral("Obec"), QStringLiteral("PSČ"), QStringLiteral("Kč")};
}

namespace {
// Every sort ends with Pocitadlo, so orders with equal keys keep the same sequence from one reload
// to the next. Netrideno, like a value outside the enum, sorts by Pocitadlo alone.
QString razeni(Trideni t)
{
    switch (t) {
    case Trideni::Adresat: return QStringLiteral("Adresat COLLATE CZECH_CI, Pocitadlo");
    case Trideni::Ulice: return QStringLiteral("Ulice COLLATE CZECH_CI, Pocitadlo");
    case Trideni::CastObce: return QStringLiteral("Cast_obce COLLATE CZECH_CI, Pocitadlo");
    case Trideni::Obec: return QStringLiteral("Obec COLLATE CZECH_CI, Pocitadlo");
    case Trideni::PSC: return QStringLiteral("PSC COLLATE CZECH_CI, Pocitadlo");
    case Trideni::Kc: return QStringLiteral("Kcs, Pocitadlo");
    case Trideni::Netrideno: break;
    }
    return QStringLiteral("Pocitadlo");
}

// Names and values are matched by index: entry i here belongs to entry i of hodnoty, so a new
// column takes the same place in both. The names also serve as placeholders, Kcs becoming :Kcs.
const QStringList &poleZaznamu()
{
    static const QStringList p{QStringLiteral("Adresat"), QStringLiteral("Ulice"), QStringLiteral("Cast_obce"),
                               QStringLiteral("Obec"), QStringLiteral("Domovni_cislo"), QStringLiteral("PSC"),
                               QStringLiteral("Kcs"), QStringLiteral("Specifikace"), QStringLiteral("Zprava"),
                               QStringLiteral("Podminka"), QStringLiteral("Datum"), QStringLiteral("Dodejka")};
    return p;
}

QVariantList hodnoty(const Slozenka &s)
{
    return {s.Adresat, s.Ulice, s.Cast_obce, s.Obec, s.Domovni_cislo, s.PSC, s.Kcs,
            s.Specifikace, s.Zprava, s.Podminka, s.Datum, s.Dodejka};
}

// The table name goes into SQL text: only SL + six digits may.
QString tabulkaSlozenek(const QString &nazev)
{
    const QString n = db::Database::tableName(nazev);
    // The length is tested first, so begin() + 2 stays inside the text when all_of runs. SL000012
    // passes with its 8 characters; SL12 fails on the length and SL00001a on its last character.
    if (n.size() != 8 || !n.startsWith(QLatin1String("SL"), Qt::CaseInsensitive)
        || !std::all_of(n.begin() + 2, n.end(), [](QChar c) { return c.isDigit(); }))
        throw db::Error(QStringLiteral("Neplatný název souboru složenek: %1").arg(nazev));
    return n;
}

// Takes a comma or a point: 12,50 becomes 12.50 and gives 12.5. Empty text gives nullopt, and so
// does 1.234,50, which has two points after the replacement; the caller decides what that means.
std::optional<double> castka(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
} // namespace

std::vector<Slozenka> vyber(db::Database &faktury, const QString &tabulka, const Vyber &v)
{
    // WHERE 1=1 lets each filter below append its own AND whether or not the other one is in use.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE 1=1").arg(tabulkaSlozenek(tabulka));
    QVariantMap p;
    const QString adresa = v.adresa.trimmed();
    if (!adresa.isEmpty()) {
        sql += QStringLiteral(" AND (instr(upper(Adresat), upper(:a)) > 0 OR instr(upper(Ulice), upper(:a)) > 0"
                              " OR instr(upper(Cast_obce), upper(:a)) > 0 OR instr(upper(Obec), upper(:a)) > 0)");
        p.insert(QStringLiteral(":a"), adresa);
    }
    if (!v.castka.trimmed().isEmpty()) {
        // A text that is no number matches nothing rather than everything.
        sql += QStringLiteral(" AND abs(Kcs - :k) < 0.005");
        // The 0.005 margin absorbs the rounding of doubles: 12.5 finds 12.50 but not 12.51. The
        // substitute -1e18 is so far from the amounts of postal orders that the condition fails
        // for them.
        p.insert(QStringLiteral(":k"), castka(v.castka).value_or(-1e18));
    }
    sql += QStringLiteral(" ORDER BY ") + razeni(v.trideni);
    std::vector<Slozenka> out;
    for (const db::Record &r : faktury.select(sql, p))
        out.push_back(slozenkaZeZaznamu(r));
    return out;
}

// A zero Pocitadlo inserts the order and stores the new number back into s, which lets the
// register find the row again. Another number updates the row that bears it; if there is none, the
// UPDATE matches nothing.
void uloz(db::Database &faktury, const QString &tabulka, Slozenka &s)
{
    const QString t = tabulkaSlozenek(tabulka);
    const QStringList &pole = poleZaznamu();
    const QVariantList h = hodnoty(s);
    QVariantMap p;
    for (int i = 0; i < pole.size(); ++i)
        p.insert(QLatin1Char(':') + pole[i], h[i]);
    if (s.Pocitadlo == 0) {
        QStringList jmena;
        for (const QString &f : pole)
            jmena << QLatin1Char(':') + f;
        db::Query q = faktury.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(t, pole.join(QLatin1Char(',')), jmena.join(QLatin1Char(','))));
        q.bindAll(p);
        q.exec();
        s.Pocitadlo = q.lastInsertId();
        return;
    }
    QStringList sady;
    for (const QString &f : pole)
        sady << f + QStringLiteral(" = :") + f;
    // Added only for the UPDATE, as the INSERT has no :id placeholder.
    p.insert(QStringLiteral(":id"), s.Pocitadlo);
    faktury.exec(QStringLiteral("UPDATE %1 SET %2 WHERE Pocitadlo = :id").arg(t, sady.join(QLatin1Char(','))), p);
}

void smaz(db::Database &faktury, const QString &tabulka, qint64 pocitadlo)
{
    faktury.exec(QStringLiteral("DELETE FROM %1 WHERE Pocitadlo = :id").arg(tabulkaSlozenek(tabulka)),
                 {{QStringLiteral(":id"), pocitadlo}});
}

// The positions agree with the values of Podminka tested below: 1 and 3 ask for delivery into own
// hands, 2 and 3 carry a payment date.
QStringList textyPodminek()
{
    return {QStringLiteral("bez podmínky"), QStringLiteral("do vlastních rukou"),
            QStringLiteral("termínovaná výplata dne"), QStringLiteral("do vlastních rukou + termínovaná výplata dne")};
}

// Cuts by position without checking: 050324 gives 05.03.24, and an empty date would give two bare
// points. prvniRadekPodminky therefore calls it only for the conditions that have a date.
QString datumSTeckami(const QString &d)
{
    return d.left(2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.') + d.mid(4);
}

QString prvniRadekPodminky(const Slozenka &s)
{
    switch (s.Podminka) {
    case 1: return QStringLiteral("do vlastních rukou");
    case 2:
    case 3: return QStringLiteral("vyplaťte dne ") + datumSTeckami(s.Datum);
    default: return QStringLiteral("není");
    }
}

QString druhyRadekPodminky(const Slozenka &s)
{
    return s.Podminka == 3 ? QStringLiteral("do vlastních rukou") : QString();
}

// The digit test comes first so that the numbers can be read, and the month is checked before
// dni_v_mesici is asked about it. 290224 is read as 29, 2 and 24 and passes as a leap day; 290223
// fails on the day and 290200 on the year.
bool datumSlozenkyJeOk(const QString &d)
{
    if (d.size() != 6 || !std::all_of(d.begin(), d.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    const int den = d.left(2).toInt(), mesic = d.mid(2, 2).toInt(), rok = d.mid(4).toInt();
    if (mesic < 1 || mesic > 12 || rok < 1)
        return false;
    return den >= 1 && den <= framework::dni_v_mesici(mesic, rok);
}

// Stops at the first fault, so one field is reported at a time. The amount comes as typed text
// because a double cannot tell an empty field from a zero; only its presence is tested here.
std::optional<ChybaZadani> zkontrolujSlozenku(const Slozenka &s, const QString &kc, bool datumPovoleno)
{
    auto prazdne = [](const QString &t) { return t.trimmed().isEmpty(); };
    if (prazdne(s.Adresat))
        return ChybaZadani{QStringLiteral("Nezadali jste adresáta."), QStringLiteral("Adresat")};
    if (prazdne(s.Domovni_cislo))
        return ChybaZadani{QStringLiteral("Nezadali jste domovní číslo."), QStringLiteral("Domovni_cislo")};
    if (prazdne(s.Obec))
        return ChybaZadani{QStringLiteral("Nezadali jste obec."), QStringLiteral("Obec")};
    if (prazdne(s.PSC))
        return ChybaZadani{QStringLiteral("Nezadali jste PSČ."), QStringLiteral("PSC")};
    // The data file takes the postcode by position: anything but 5 digits shifts the line.
    if (s.PSC.size() != 5 || !std::all_of(s.PSC.begin(), s.PSC.end(), [](QChar c) { return c.isDigit(); }))
        return ChybaZadani{QStringLiteral("PSČ musí mít 5 číslic."), QStringLiteral("PSC")};
    if (prazdne(kc))
        return ChybaZadani{QStringLiteral("Nezadali jste koruny."), QStringLiteral("Kcs")};
    // When the caller says the date field is closed, whatever s.Datum holds passes unchecked.
    if (datumPovoleno) {
        if (prazdne(s.Datum))
            return ChybaZadani{QStringLiteral("Nezadali jste datum."), QStringLiteral("Datum")};
        if (!datumSlozenkyJeOk(s.Datum))
            return ChybaZadani{QStringLiteral("Chybně zadané datum."), QStringLiteral("Datum")};
    }
    return std::nullopt;
}

io::Result<PostovniSazby> noveSazby(const PostovniSazby &puvodni, const QStringList &texty)
{
    int h[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        // A list that is too short gives an empty text through value(i), which fails like 12,5 or
        // any other text that is no whole number.
        h[i] = texty.value(i).trimmed().toInt(&ok);
        if (!ok)
            return io::Result<PostovniSazby>::failure(
                QStringLiteral("'%1' není platné celé číslo.").arg(texty.value(i)));
    }
    // Starting from the old rates keeps whatever else PostovniSazby holds.
    PostovniSazby s = puvodni;
    s.Do5000 = h[0];
    s.Do50000 = h[1];
    s.ZaNavyseni = h[2];
    s.DoVlastnichRukou = h[3];
    s.DoRukouAdresata = h[4];
    s.TerminovanaVyplata = h[5];
    return s;
}

// The order of the checks decides which message the user sees: folder, number of lines, their
// length, existence of the sources, then the target. No table is created until all of them have
// passed.
io::Status spoj(const Spojeni &z, const std::function<void()> &poPridani)
{
    using io::Status;
    if (z.slozka.trimmed().isEmpty())
        return Status::failure(QStringLiteral("Není zadán adresář, kde jsou uložené soubory."));
    QStringList radky = z.soubory.split(QLatin1Char('\n'));
    for (QString &r : radky)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    // A trailing line break of the memo is no line of its own.
    while (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    if (radky.size() < 2)
        return Status::failure(QStringLiteral("V zadání musíte uvést nejméně 2 soubory ke spojení."));
    for (int i = 0; i < radky.size(); ++i)
        if (radky[i].size() > 6)
            return Status::failure(QStringLiteral("Číslo souboru na řádku číslo %1 má více jak 6 míst - nepřípustné.")
                                       .arg(i + 1));
    const QString slozka = QDir::cleanPath(z.slozka.trimmed());
    const bool maData = QDir(slozka).exists() && db::Database::existsIn(slozka);
    std::optional<db::Database> d;
    if (maData)
        d.emplace(slozka);
    QStringList zdroje;
    for (int i = 0; i < radky.size(); ++i) {
        bool ok = false;
        const int cislo = radky[i].trimmed().toInt(&ok);
        if (!ok || cislo < 0 || !d || !d->tableExists(nazevSlozenky(cislo)))
            return Status::failure(QStringLiteral("Soubor na řádku číslo %1 neexistuje.").arg(i + 1));
        zdroje << nazevSlozenky(cislo);
    }
    bool ok = false;
    const int cil = z.cilovy.trimmed().toInt(&ok);
    if (z.cilovy.trimmed().isEmpty() || !ok || cil < 0)
        return Status::failure(QStringLiteral("Není zadané číslo výsledného souboru."));
    const QString nazev = nazevSlozenky(cil);
    // d holds a database here, since at least two lines have passed the loop above. Refusing an
    // existing target also keeps a source file from being its own target.
    if (d->tableExists(nazev))
        return Status::failure(QStringLiteral("Soubor %1.db již existuje.").arg(nazev));
    try {
        // commit is reached only after the last order has been appended; a db::Error on the way
        // skips it. The transaction object belongs to the try block, so it is destroyed before the
        // handler returns the failure.
        db::Transaction t(*d);
        d->createTable(definiceSlozenky(nazev));
        for (const QString &zdroj : zdroje) {
            for (const db::Record &r : d->select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(zdroj))) {
                Slozenka s = slozenkaZeZaznamu(r);
                // Zero makes uloz insert under a fresh number. Source files can hold the same
                // numbers, say a 1 in each, and a number kept from the source would make uloz
                // update instead of append.
                s.Pocitadlo = 0;
                uloz(*d, nazev, s);
                if (poPridani)
                    poPridani();
            }
        }
        t.commit();
    } catch (const db::Error &e) {
        return Status::failure(e.message());
    }
    return {};
}

} // namespace service
