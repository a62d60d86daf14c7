/*
 * Draws the parts that the layouts have in common and turns row values into printable text.
 * Sestava owns the report: a derived constructor fills its bands, then nactiData supplies the
 * rows, and the preview comes last. The band helpers place items at fixed offsets and leave the
 * band's height to the caller.
 */
#include "assets/prints/list_bands.h"

#include "framework/base/numbers.h"
#include "platform/report/dbsource.h"

#include <cmath>

namespace assets::tisky {

void hlavickaFirmy(report::Band &b, double sirka, const framework::FiremniUdaje &firma, const QString &nadpis,
                   const QString &rok)
{
    const QString adresa[] = {firma.Adr1, firma.Adr2, firma.Adr3};
    for (int i = 0; i < 3; ++i)
        b.text(0, i * 4.5, 90, 4.5, adresa[i]).sized(8);
    b.text(0, 13.5, 6, 4.5, QStringLiteral("IČ")).sized(8);
    b.text(6, 13.5, 40, 4.5, firma.ICO).sized(8);
    b.system(sirka - 50, 0, 50, 4.5, report::System::Date, QStringLiteral("Datum: ")).right().sized(8);
    b.system(sirka - 50, 4.5, 50, 4.5, report::System::Time, QStringLiteral("Čas: ")).right().sized(8);
    b.text(sirka - 50, 9, 50, 4.5, rok).right().sized(8).named(QStringLiteral("Rok"));
    // The title box runs from 90 to sirka - 55, five short of the right column; at a sirka of 277
    // it is 132 wide, and 145 or less leaves it no width.
    b.text(90, 4, sirka - 145, 7, nadpis).center().bold().sized(12).named(QStringLiteral("Nadpis"));
}

// Three rows seven apart and five high, so the band has to reach at least y + 19.
void podpisyKomise(report::Band &b, double y, double sirka)
{
    const double polovina = sirka / 2;
    b.text(0, y, polovina, 5, QStringLiteral("Odpovědný pracovník: ..............................................................")).sized(8);
    b.text(polovina, y, polovina, 5, QStringLiteral("Datum zahájení inventarizace: ...........................")).sized(8);
    b.text(0, y + 7, polovina, 5, QStringLiteral("Inventarizační komise: ..............................................................")).sized(8);
    b.text(polovina, y + 7, polovina, 5, QStringLiteral("Datum ukončení inventarizace: ..........................")).sized(8);
    b.text(0, y + 14, polovina, 5, QStringLiteral("V ....................................... ,")).sized(8);
    b.text(polovina, y + 14, polovina, 5, QStringLiteral("dne: .........................................")).sized(8);
}

void konecStranky(report::Report &r, double sirka)
{
    r.pageFooter(6).system(sirka - 60, 1, 60, 4.5, report::System::Page, QStringLiteral("Konec stránky: ")).right().sized(8);
}

QString castka15(double v)
{
    return std::fabs(v) <= 0.001 ? QStringLiteral("...   ") : framework::cislo_na_text(15, 2, v);
}

QString castka10(double v)
{
    return std::fabs(v) <= 0.001 ? QStringLiteral("...  ") : framework::cislo_na_text(10, 2, v);
}

QString celeNeboTecky(const QVariant &v, const QString &nula)
{
    // Rounded before the test: 0.4 gives nula, 0.5 gives 1, and an empty QVariant counts as 0.
    const qint64 n = qRound64(v.toDouble());
    return n == 0 ? nula : QString::number(n);
}

double cislo(const report::Context &c, const char *pole)
{
    return c.value(QString::fromLatin1(pole)).toDouble();
}

Sestava::Sestava(const QString &jmeno)
    : m_report(std::make_unique<report::Report>())
{
    m_report->setFormName(jmeno);
    report::PageSetup &p = m_report->page();
    // The margins belong here because a derived constructor such as TForm31's reads
    // printableWidth() while placing its items.
    p.left = p.right = p.top = p.bottom = 10;
}

Sestava::~Sestava() = default;

void Sestava::nactiData(db::Database &invMaj, const QString &tabulka, const QString &index)
{
    // Cursor and source end with this call, so setData has to be done with them when it returns.
    db::Cursor cursor(invMaj, tabulka, index);
    report::CursorSource zdroj(cursor);
    m_report->setData(zdroj);
}

} // namespace assets::tisky
