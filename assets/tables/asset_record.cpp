/*
 * Converts assets between the Majetek struct and rows of Him, matching columns to members by name.
 * Reading walks the row's columns and asks the struct for the member of that name. Writing walks a
 * column list built once from the table definition, and that one order numbers the parameters in
 * the SQL text and the values bound to them. A column added to the definition therefore needs an
 * entry in the name tables here, or it is skipped on reading and written as empty.
 */
#include "assets/tables/asset_record.h"

#include "assets/tables/tables.h"

#include <QHash>

namespace assets {

namespace {

// Ties a column name to a pointer to member, so one constant table serves whatever Majetek object
// it is applied to.
struct Pole {
    const char *nazev;
    Udaj Majetek::*clen;
};

// The single numeric columns. The monthly series vst and odpis are not listed, as their index is
// worked out from the name.
constexpr Pole kCisla[] = {
    {"Vstupni_cena_ucetni_11", &Majetek::Vstupni_cena_ucetni_11}, {"Opravky_ucetni_11", &Majetek::Opravky_ucetni_11},
    {"Mesic_zarazeni", &Majetek::Mesic_zarazeni}, {"Rok_zarazeni", &Majetek::Rok_zarazeni},
    {"Kod_zarazeni", &Majetek::Kod_zarazeni}, {"Mesic_vyrazeni", &Majetek::Mesic_vyrazeni},
    {"Kod_vyrazeni", &Majetek::Kod_vyrazeni}, {"maj_ucet_su", &Majetek::maj_ucet_su},
    {"maj_ucet_au", &Majetek::maj_ucet_au}, {"zbytkova_hodnota", &Majetek::zbytkova_hodnota},
    {"Ucetni_skupina", &Majetek::Ucetni_skupina}, {"Odpisova_skupina", &Majetek::Odpisova_skupina},
    {"Stredisko", &Majetek::Stredisko}, {"Vykon", &Majetek::Vykon}, {"Ucetni_procento", &Majetek::Ucetni_procento},
    {"Mistnost", &Majetek::Mistnost}, {"Stroj", &Majetek::Stroj},
    {"Vstupni_cena_danova_11", &Majetek::Vstupni_cena_danova_11}, {"Povyseni", &Majetek::Povyseni},
    {"Opravky_danove_11", &Majetek::Opravky_danove_11}, {"Danova_skupina", &Majetek::Danova_skupina},
    {"Danove_procento", &Majetek::Danove_procento}, {"Ktery_rok", &Majetek::Ktery_rok},
    {"Rocni_danovy_odpis", &Majetek::Rocni_danovy_odpis},
    {"Rok_zvyseni_vstupni_ceny", &Majetek::Rok_zvyseni_vstupni_ceny},
};

struct TextPole {
    const char *nazev;
    QString Majetek::*clen;
};

constexpr TextPole kTexty[] = {{"Inv_cislo", &Majetek::Inv_cislo}, {"Nazev", &Majetek::Nazev},
                               {"Skp", &Majetek::Skp}, {"CZ_C", &Majetek::CZ_C}};

// "vst3" → 3 for the prefix "vst"; 0 for another name.
int mesicPole(const QString &pole, QLatin1String prefix)
{
    if (!pole.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    // The whole rest of the name must be a number. "Odpisova_skupina" also begins with "odpis",
    // but "ova_skupina" does not parse and gives 0; "vst13" parses and is refused by the range.
    bool ok = false;
    const int m = pole.mid(prefix.size()).toInt(&ok);
    return ok && m >= 1 && m <= 12 ? m : 0;
}

// An empty field becomes an invalid QVariant and not 0, which keeps the two apart in the table.
QVariant naVariant(const Udaj &u) { return u ? QVariant(*u) : QVariant(); }

} // namespace

Udaj *Majetek::udaj(const QString &pole)
{
    // The lookup is written once, in the const overload. Casting const away is allowed because
    // this overload is called on a non-const object.
    return const_cast<Udaj *>(std::as_const(*this).udaj(pole));
}

const Udaj *Majetek::udaj(const QString &pole) const
{
    // Single columns are tried first, then the two series. A null result tells the caller that the
    // name is not numeric, and majetekZeZaznamu then tries text().
    for (const Pole &p : kCisla)
        if (pole.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
            return &(this->*p.clen);
    if (const int m = mesicPole(pole, QLatin1String("vst")))
        return &vst[size_t(m)];
    if (const int m = mesicPole(pole, QLatin1String("odpis")))
        return &odpis[size_t(m)];
    return nullptr;
}

QString *Majetek::text(const QString &pole)
{
    for (const TextPole &p : kTexty)
        if (pole.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
            return &(this->*p.clen);
    // Here "radek5" gives element 5; index 0 is never returned, since 0 stands for no match.
    if (const int m = mesicPole(pole, QLatin1String("radek")))
        return &radek[size_t(m)];
    return nullptr;
}

Majetek majetekZeZaznamu(const db::Record &r)
{
    // Starts from defaults, so a member whose column is not in the record stays empty. Columns
    // unknown to the struct are passed over.
    Majetek m;
    for (int i = 0; i < r.count(); ++i) {
        const QString &pole = r.names().at(i);
        const QVariant v = r.value(i);
        if (pole.compare(QLatin1String("Pocitadlo"), Qt::CaseInsensitive) == 0)
            m.Pocitadlo = v.toLongLong();
        else if (Udaj *u = m.udaj(pole))
            *u = v.isNull() ? Udaj() : Udaj(v.toDouble());
        else if (QString *t = m.text(pole))
            *t = v.toString();
    }
    return m;
}

namespace {

// Where each field of the Him table lives in the struct, found once by name.
struct Sloupec {
    QString nazev;
    // For a column of Him at most one of these five is set; a null pointer or month 0 means the
    // value is not kept there.
    Udaj Majetek::*cislo = nullptr;
    QString Majetek::*text = nullptr;
    int vst = 0, odpis = 0, radek = 0;

    QVariant hodnota(const Majetek &m) const
    {
        // Month indexes start at 1, so 0 can serve as false in this chain.
        const Udaj *u = cislo ? &(m.*cislo) : vst ? &m.vst[size_t(vst)] : odpis ? &m.odpis[size_t(odpis)] : nullptr;
        if (u)
            return naVariant(*u);
        const QString *t = text ? &(m.*text) : radek ? &m.radek[size_t(radek)] : nullptr;
        // An empty text is passed on as an empty value, and reading turns a null back into an
        // empty string.
        return t && !t->isEmpty() ? QVariant(*t) : QVariant();
    }
};

// Built at the first call and kept until the program ends. The order is that of tabulky::him()
// without the counter, and each statement and bind loop in this file that uses it relies on that
// order staying fixed.
const std::vector<Sloupec> &sloupce()
{
    static const std::vector<Sloupec> s = [] {
        std::vector<Sloupec> out;
        for (const db::FieldDef &f : tabulky::him().fields) {
            // The counter is not an ordinary value: an insert leaves it out and an update binds it
            // separately.
            if (f.type == db::FieldType::AutoInc)
                continue;
            Sloupec c;
            c.nazev = f.name;
            for (const Pole &p : kCisla)
                if (f.name.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
                    c.cislo = p.clen;
            for (const TextPole &p : kTexty)
                if (f.name.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
                    c.text = p.clen;
            c.vst = mesicPole(f.name, QLatin1String("vst"));
            c.odpis = mesicPole(f.name, QLatin1String("odpis"));
            c.radek = mesicPole(f.name, QLatin1String("radek"));
            out.push_back(c);
        }
        return out;
    }();
    return s;
}

// The statements of zapisMajetek, made once: the same texts find the layer's prepared statements.
struct PrikazyZapisu {
    QString vloz, oprav;
    PrikazyZapisu()
    {
        QStringList nazvy, parametry, prirazeni;
        int i = 0;
        for (const Sloupec &c : sloupce()) {
            ++i;
            nazvy << c.nazev;
            parametry << QStringLiteral("?%1").arg(i);
            prirazeni << QStringLiteral("%1=?%2").arg(c.nazev).arg(i);
        }
        vloz = QStringLiteral("INSERT INTO Him(%1) VALUES(%2)")
                   .arg(nazvy.join(QLatin1Char(',')), parametry.join(QLatin1Char(',')));
        // The counter takes the parameter after the last column. Him has 65 columns besides it,
        // from Inv_cislo as ?1 to radek12 as ?65, so here it is ?66.
        oprav = QStringLiteral("UPDATE Him SET %1 WHERE Pocitadlo=?%2").arg(prirazeni.join(QLatin1Char(','))).arg(i + 1);
    }
};

} // namespace

// The result holds no counter, so an asset read back from it has Pocitadlo 0 and counts as new.
db::Record zaznamMajetku(const Majetek &m)
{
    QStringList names;
    QVariantList values;
    for (const Sloupec &c : sloupce()) {
        names << c.nazev;
        values << c.hodnota(m);
    }
    return db::Record(names, values);
}

void zapisMajetek(db::Database &invMaj, Majetek &m)
{
    static const PrikazyZapisu prikazy;
    // One statement: the row is written whole or not at all, inside the caller's transaction or not.
    db::Query q(invMaj, m.Pocitadlo == 0 ? prikazy.vloz : prikazy.oprav);
    int i = 0;
    for (const Sloupec &c : sloupce())
        q.bind(++i, c.hodnota(m));
    // Only the update text has this extra parameter; `i` now equals the number of columns bound.
    if (m.Pocitadlo != 0)
        q.bindInteger(i + 1, m.Pocitadlo);
    q.exec();
    // The new counter is stored in the caller's object, so writing the same object again updates
    // the row instead of adding a second one. For an update, no changed row means that no row has
    // this counter.
    if (m.Pocitadlo == 0)
        m.Pocitadlo = q.lastInsertId();
    else if (q.changes() == 0)
        throw db::Error(QStringLiteral("Položka majetku %1 již v evidenci není.").arg(m.Inv_cislo));
}

void zapisOdpisy(db::Database &invMaj, const Majetek &m)
{
    // Month k uses ?k for vst and ?(k+12) for odpis, so k=3 gives "vst3=?3, odpis3=?15". The
    // twelve pairs fill 1 to 24, leaving 25 for the yearly amount and 26 for the counter.
    static const QString sql = [] {
        QString s = QStringLiteral("UPDATE Him SET ");
        for (int k = 1; k <= 12; ++k)
            s += QStringLiteral("vst%1=?%1, odpis%1=?%2, ").arg(k).arg(k + 12);
        return s + QStringLiteral("Rocni_danovy_odpis=?25 WHERE Pocitadlo=?26");
    }();
    db::Query q(invMaj, sql);
    // An empty month is bound as NULL, so a value from an earlier run is cleared and does not turn
    // into 0.
    auto cislo = [&q](int pozice, const Udaj &u) {
        if (u)
            q.bindNumber(pozice, *u);
        else
            q.bindNull(pozice);
    };
    for (int k = 1; k <= 12; ++k) {
        cislo(k, m.vst[size_t(k)]);
        cislo(k + 12, m.odpis[size_t(k)]);
    }
    cislo(25, m.Rocni_danovy_odpis);
    q.bindInteger(26, m.Pocitadlo);
    q.exec();
    if (q.changes() == 0)
        throw db::Error(QStringLiteral("Položka majetku %1 již v evidenci není.").arg(m.Inv_cislo));
}

// The counter is left out of the insert and `m` is const, so the caller's asset keeps its old
// Pocitadlo and does not learn the new row's.
void vlozMajetek(db::Database &db, const QString &tabulka, const Majetek &m)
{
    // A year transfer appends thousands of rows: the statement text is made once per table.
    static thread_local QHash<QString, QString> prikazy;
    // The cache is separate for each thread, so it needs no lock. The key is the table name
    // exactly as passed.
    auto it = prikazy.find(tabulka);
    if (it == prikazy.end()) {
        QStringList jmena, parametry;
        for (const Sloupec &c : sloupce()) {
            jmena << c.nazev;
            parametry << QStringLiteral("?%1").arg(parametry.size() + 1);
        }
        it = prikazy.insert(tabulka, QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                         .arg(tabulka, jmena.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
    }
    db::Query q = db.query(*it);
    int i = 0;
    for (const Sloupec &c : sloupce())
        q.bind(++i, c.hodnota(m));
    q.exec();
}

} // namespace assets
