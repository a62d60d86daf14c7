#pragma once
// How the report's writer checks a value against its schema type as it writes it: each refusal
// is a finding of the relation and the value is not written.
#include "payroll/employer_report/report_xml.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace payroll::hlaseni::zapis {

// A schema type: the pattern its text must match whole and the length range (0: no limit).
struct Typ {
    const char *vzor;
    int min = 0, max = 0;
};

extern const Typ kJmeno, kObec, kGuid, kKodStatu, kDruhCinnosti, kPoradi, kTyp, kJedenZnak, kKodEldp;
extern const Typ kN14, kN12, kN10, kN8, kN6, kN3;
constexpr Typ cisla(int min, int max) { return Typ{"[0-9]*", min, max}; }

bool odpovida(const Typ &t, const QString &v);
QString bezZavorek(const QString &guid);
QString datum(const QDate &d);

class Kontrola {
public:
    explicit Kontrola(std::vector<NalezKontroly> &nalezy) : m_nalezy(nalezy) {}
    int rel = 0;

    void chyba(const QString &popis) { m_nalezy.push_back({rel, kZorvatChyba, popis}); }

    // The text when it may be written; nullopt when empty (a finding when required) or refused.
    std::optional<QString> text(const Typ &t, const char *sloupec, const char *prvek, const QString &v, bool povinne = true);
    std::optional<QString> cele(const Typ &t, const char *sloupec, const char *prvek, qint64 v)
    {
        return text(t, sloupec, prvek, QString::number(v));
    }
    std::optional<QString> den(const char *sloupec, const char *prvek, const QDate &d, bool povinne = true)
    {
        return text(Typ{"[0-9]{4}-[0-9]{2}-[0-9]{2}"}, sloupec, prvek, datum(d), povinne);
    }
    // A decimal of `celkem` digits, `zlomky` of them after the point.
    std::optional<double> desetinne(const char *sloupec, const char *prvek, double v, int celkem, int zlomky);
    // A value that must stay out of the file (`proc` says why) and is not 0: a finding.
    void bezHodnoty(const char *sloupec, const char *prvek, double v, const QString &proc);

    static QString cislo(const char *sloupec);

private:
    std::vector<NalezKontroly> &m_nalezy;
};

} // namespace payroll::hlaseni::zapis
