#pragma once
// The procedure every exported table follows, shared by the exports of all agendas: in one
// transaction the target table is emptied and one prepared insert adds a row per source row,
// with a new uuid (upper-case text, as the server's uuid_to_char writes it) and the write times.
// A failure leaves that table as it was.
#include "platform/db/db.h"
#include "platform/fb/firebird.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace service::exportdat {

// What a run reports while it works. `predVlozenim` runs before each insert (tests fail a row).
struct Hlaseni {
    std::function<void(const QString &)> tabulka;
    std::function<void()> zpravy;
    std::function<void(const QString &cil, int radek)> predVlozenim;
};

// A source table of the company-year folder, named as "ucet\uctovano.db", read in insertion order.
class Zdroj {
public:
    // Throws std::runtime_error "Nenalezena tabulka …" when the folder or table is missing.
    Zdroj(const QString &slozka, const QString &cesta);
    static bool existuje(const QString &slozka, const QString &cesta);
    // Throws as the constructor does when the table is missing.
    static void over(const QString &slozka, const QString &cesta);

    bool next();
    QVariant hodnota(const QString &pole) const;
    qint64 cele(const QString &pole) const;    // empty reads 0
    double cislo(const QString &pole) const;   // empty reads 0
    QString text(const QString &pole) const;   // empty reads ""
    bool logicka(const QString &pole) const;   // empty reads false
    QDate datum(const QString &pole) const;    // empty reads an invalid date
    // A timestamp field as its date and time; an invalid date when empty.
    std::pair<QDate, QTime> cas(const QString &pole) const;
    db::Record zaznam() const { return m_dotaz->record(); }

private:
    int sloupec(const QString &pole) const;

    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Query> m_dotaz;
    mutable QHash<QString, int> m_sloupce;
};

// Binding rules shared by the table exports.
// Rounding to n decimals, a value exactly half-way (as its decimal digits read) to the even neighbour.
double zaokrouhliSude(double cislo, int desetin);
// A date column marked null when empty: an empty date or one not later than 30 December 1899.
void datumNeboNull(fb::Parameters &st, const QString &nazev, const QDate &datum);
// Any other date column: an empty date is written as 30 December 1899.
void datum(fb::Parameters &st, const QString &nazev, const QDate &datum);
// Columns bound from the source field of the same name (in any letter case), by kind.
void stejnaCela(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce);
void stejnaMala(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce);
void stejneTexty(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce);
void stejnaCisla(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce);
// The insert text: "insert into t (" / "uuid, zapsano, opraveno," / lines / ") values (" / ":uuid, ..." ...
QString prikazVlozeni(const QString &cil, const QStringList &radkySloupcu, bool sMasterem = false);

struct Tabulka {
    QString cil;
    QString zdroj;              // "ucet\uctovano.db"
    QString postup;             // the progress text
    QStringList radkySloupcu;   // the column lines of the insert, without uuid and the times
    bool sMasterem = false;     // the journal's insert also names uuid_master
    // Runs right after the progress text, before anything is looked up or emptied (reads a
    // control record the rows need; throwing leaves the target as it was).
    std::function<void()> predVyprazdnenim = {};
};

// One run of the export over one connection.
class Beh {
public:
    Beh(fb::Database &db, QString slozka, int rok, Hlaseni hlaseni);

    fb::Database &databaze() { return m_db; }
    const QString &slozka() const { return m_slozka; }
    int rok() const { return m_rok; }
    const Hlaseni &hlaseni() const { return m_hlaseni; }
    void postup(const QString &text) const;
    // Called before each source row (1-based): pending messages before every tenth row, then the test hook.
    void predRadkem(const QString &cil, int radek) const;
    // The moment the current row is written (read once per row).
    const QDate &tedDatum() const { return m_tedDatum; }
    const QTime &tedCas() const { return m_tedCas; }

    using Vazba = std::function<void(const Zdroj &, fb::Parameters &)>;
    // The common procedure; `vazba` binds one row's columns (zapsano and opraveno are set before it
    // to the current time, and it may override them).
    void exportujTabulku(const Tabulka &t, const Vazba &vazba);
    // A table of twelve month files ("mzdy\listin" + "01".."12" + ".db"): emptied once, the months
    // in order, a month without a file skipped. `postupMesice` is followed by the two-digit month.
    void exportujMesice(const Tabulka &t, const QString &postupMesice,
                        const std::function<void(const Zdroj &, fb::Parameters &, int mesic)> &vazba);
    // A name/value row of `hodnoty`: a name already there is overwritten. The keys of one control
    // file go in one transaction of the caller.
    void uloz_do_hodnot(fb::Transaction &tr, const QString &nazev, const QString &hodnota);

private:
    void kopiruj(const Tabulka &t, const QString &cesta, fb::BatchInsert &vloz, const Vazba &vazba);

    fb::Database &m_db;
    QString m_slozka;
    int m_rok;
    Hlaseni m_hlaseni;
    QDate m_tedDatum;
    QTime m_tedCas;
};

} // namespace service::exportdat
