#pragma once
// What the catalogue's checks read: a report's elements by paths of local names (prefixes
// ignored), and the rules several checks share.
#include <QDate>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace payroll::hlaseni::katalog {

class Uzel {
public:
    Uzel() = default;
    explicit Uzel(QDomElement e) : m_e(std::move(e)) {}

    bool jeTu() const { return !m_e.isNull(); }
    Uzel operator[](const QString &cesta) const;
    std::vector<Uzel> vse(const QString &cesta) const; // every element of the last name
    bool ma(const QString &cesta) const { return (*this)[cesta].jeTu(); }
    QString text(const QString &cesta) const { return (*this)[cesta].m_e.text().trimmed(); }
    std::optional<double> cislo(const QString &cesta) const
    {
        const Uzel u = (*this)[cesta];
        return u.jeTu() ? std::optional<double>(u.m_e.text().trimmed().toDouble()) : std::nullopt;
    }
    double nebo0(const QString &cesta) const { return cislo(cesta).value_or(0); }
    QDate den(const QString &cesta) const { return QDate::fromString(text(cesta).left(10), Qt::ISODate); }
    bool ano(const QString &cesta) const { return text(cesta) == u"true"; }

private:
    QDomElement m_e;
};

struct Podani {
    Uzel koren, hlavicka, souhrn, pvpoj;
    int rok = 0, mesic = 0;
    QDate vyplneno;
    QDate prvni() const { return QDate(rok, mesic, 1); }
    QDate posledni() const { return prvni().addMonths(1).addDays(-1); }
};

struct Formular {
    Uzel hlavicka, telo;
};

using KontrolaPodani = std::function<QStringList(const Podani &)>;
using KontrolaFormulare = std::function<QString(const Podani &, const Formular &)>; // empty: passed

struct Radek {
    int cislo;
    KontrolaPodani podani;      // the report as a whole, or
    KontrolaFormulare formular; // each person form
};

void pridejKontrolyFormulare(std::vector<Radek> &r);

// The whole crowns a rate in thousandths gives, rounded up.
inline qint64 nahoru(double zaklad, int promile) { return qint64(std::ceil(std::llround(zaklad) * promile / 1000.0 - 1e-9)); }
inline bool rovno(double a, double b) { return std::fabs(a - b) < 0.0005; }
inline QString pokud(bool porusena, const QString &text) { return porusena ? text : QString(); }

// The parametric constants of the catalogue by the report's year.
inline int sazbaB(int rok) { return rok <= 2025 ? 288 : 298; }
inline int sazbaC(int rok) { return rok <= 2025 ? 268 : rok == 2026 ? 278 : rok == 2027 ? 288 : 298; }
inline int prumernaMzdaOvoZel(int rok) { return rok <= 2025 ? 46500 : 48500; }

// A pension-record code is the kind of activity (one or two characters) and two marks ("1D+", "ZAV+").
inline QChar druhaPozice(const QString &kod) { return kod.size() >= 3 ? kod.at(kod.size() - 2) : QChar(); }
inline QChar tretiPozice(const QString &kod) { return kod.size() >= 3 ? kod.at(kod.size() - 1) : QChar(); }
inline QString druhZKodu(const QString &kod) { return kod.size() >= 3 ? kod.left(kod.size() - 2) : QString(); }

inline int dnuIntervalu(const QDate &od, const QDate &do_) { return od.isValid() && do_.isValid() ? int(od.daysTo(do_)) + 1 : 0; }

bool platneRodneCislo(const QString &rc);
QDate narozeniZRodnehoCisla(const QString &rc);
// The paths of `cesty` that `u` has, after `proc`; empty when it has none.
QString zadneZ(const Uzel &u, const QStringList &cesty, const QString &proc);

} // namespace payroll::hlaseni::katalog
