/*
 * Builds the business statements as xlsx workbooks from lists of BunkaSesitu cells.
 * nactiRozvrzeni() reads the fixed layout from a template text file, and bunkySesitu() produces
 * the header cells and the amounts from a finished Hodnoty. zapisSesit() takes such a list and
 * writes it through libxlsxwriter to a temporary file, which replaces the target only after a
 * successful close. The values are expected to have passed upravHodnoty() already, since signs and
 * rounding are not applied here.
 */
#include "ledger/legacy_statements/workbook_output.h"
#include "ledger/legacy_statements/workbooks.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>

#include <xlsxwriter.h>

namespace ledger::legacy {

namespace {
// Statement line -> sheet row.
const std::map<int, int> &radkyRozvahy()
{
    static const std::map<int, int> m{
        {2, 17},  {5, 20},  {6, 21},  {7, 22},  {8, 23},  {9, 24},  {10, 25}, {11, 26}, {12, 27}, {14, 30},  {15, 31},  {16, 32},
        {17, 34}, {18, 35}, {19, 36}, {20, 37}, {21, 38}, {22, 40}, {24, 42}, {25, 43}, {26, 45}, {27, 46},  {28, 48},  {29, 49},
        {30, 50}, {33, 53}, {34, 54}, {35, 55}, {36, 56}, {37, 57}, {38, 58}, {40, 60}, {41, 61}, {42, 62},  {43, 63},  {44, 64},
        {45, 65}, {46, 66}, {48, 68}, {49, 69}, {50, 70}, {51, 71}, {52, 72}, {53, 73}, {54, 74}, {55, 75},  {56, 76},  {58, 78},
        {59, 79}, {60, 80}, {61, 81}, {63, 83}, {64, 84}, {65, 85}, {69, 6},  {70, 7},  {71, 8},  {73, 10},  {74, 11},  {75, 12},
        {76, 13}, {78, 16}, {79, 17}, {81, 19}, {82, 20}, {86, 25}, {87, 26}, {88, 27}, {89, 28}, {91, 30},  {92, 31},  {93, 32},
        {94, 33}, {95, 34}, {96, 35}, {97, 36}, {98, 37}, {99, 38}, {100, 39}, {102, 41}, {103, 42}, {104, 43}, {105, 44}, {106, 45},
        {107, 46}, {108, 47}, {109, 48}, {110, 49}, {111, 50}, {112, 51}, {114, 53}, {115, 54}, {116, 55}, {118, 57}, {119, 58}};
    return m;
}

const std::map<int, int> &radkyVykazu()
{
    static const std::map<int, int> m{
        {1, 16},  {2, 17},  {5, 20},  {6, 21},  {7, 22},  {9, 24},  {10, 25}, {13, 28}, {14, 29}, {15, 30}, {16, 31}, {17, 32},
        {18, 33}, {19, 34}, {20, 35}, {21, 36}, {22, 37}, {23, 38}, {24, 39}, {25, 40}, {26, 41}, {27, 42}, {28, 43}, {29, 44},
        {31, 47}, {32, 48}, {34, 50}, {35, 51}, {36, 52}, {37, 53}, {38, 54}, {39, 55}, {40, 56}, {41, 57}, {42, 58}, {43, 59},
        {44, 60}, {45, 61}, {46, 62}, {47, 63}, {50, 66}, {51, 67}, {53, 69}, {54, 70}, {56, 72}, {57, 73}, {59, 75}};
    return m;
}

QString jednotky(Zaokrouhleni z)
{
    // Indexed by the enum value, so the texts must stay in the order of Zaokrouhleni and match it
    // in number.
    static const char *t[] = {"(nezaokrouhleno)", "(v celých Kč)", "(v celých tisících Kč)", "(v tisících Kč na 1 des.m.)",
                              "(v tisících Kč na 2 des.m.)"};
    return QString::fromUtf8(t[int(z)]);
}

QString castka(double x)
{
    return framework::cislo_na_text(0, 2, x);
}

// "AB12" -> row 11, column 27 (both from 0); false for anything else.
bool adresa(const QString &a, lxw_row_t &radek, lxw_col_t &sloupec)
{
    // Capital letters only, and no leading zero in the row. The pattern lets through more rows and
    // columns than a sheet has; libxlsxwriter then refuses the write and zapisSesit() fails. On
    // false the outputs are not set.
    static const QRegularExpression re(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})$"));
    const QRegularExpressionMatch m = re.match(a);
    if (!m.hasMatch())
        return false;
    // Column letters are base 26 without a zero digit, with A as 1 and Z as 26: "AB" is 1 * 26 + 2
    // = 28, so index 27.
    int s = 0;
    for (QChar c : m.captured(1))
        s = s * 26 + (c.unicode() - 'A' + 1);
    sloupec = lxw_col_t(s - 1);
    radek = lxw_row_t(m.captured(2).toInt() - 1);
    return true;
}
} // namespace

QString sablonaSesitu(Sesit s)
{
    return s == Sesit::Rozvaha ? QStringLiteral("uc_Rozvaha2009.txt") : QStringLiteral("uc_Vykaz_z2009.txt");
}

QString cilSesitu(Sesit s, const QString &ucet, int rok)
{
    // The prefixes must stay the same as the full-range ones in druhySesitu(), because
    // najdiSesit() looks for the workbook by them. 2009 gives "ro_pl_09.xlsx".
    const QString jmeno = (s == Sesit::Rozvaha ? QStringLiteral("ro_pl_") : QStringLiteral("vy_pl_"))
                          + QStringLiteral("%1.xlsx").arg(rok % 100, 2, 10, QLatin1Char('0'));
    return io::resolvePath(io::joinPath(ucet, jmeno));
}

io::Result<std::vector<BunkaSesitu>> nactiRozvrzeni(const QString &soubor)
{
    using R = io::Result<std::vector<BunkaSesitu>>;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Šablonu %1 nelze otevřít.").arg(QDir::toNativeSeparators(soubor)));
    std::vector<BunkaSesitu> v;
    int cislo = 0;
    for (const QString &radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Counted before blank lines and comments are skipped, so the number in the error message
        // is the real line of the file.
        ++cislo;
        const QString t = radek.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = t.split(QLatin1Char('|'));
        lxw_row_t r;
        lxw_col_t s;
        // Exactly three fields are required, so the text itself cannot contain "|". The address is
        // parsed only to check it; the cell keeps the string, and zapisSesit() parses it again.
        bool ok = c.size() == 3;
        const int list = ok ? c[0].toInt(&ok) : 0;
        if (!ok || list < 1 || !adresa(c[1], r, s))
            return R::failure(QStringLiteral("Šablona %1 má chybný řádek %2.").arg(QFileInfo(soubor).fileName()).arg(cislo));
        v.push_back({list, c[1], c[2], std::nullopt});
    }
    return v;
}

std::vector<BunkaSesitu> bunkySesitu(Sesit s, const Hodnoty &h, const framework::Firma &firma, int mesic, Zaokrouhleni z)
{
    const bool rozvaha = s == Sesit::Rozvaha;
    const QString datum = QStringLiteral("%1.%2.%3")
                              .arg(framework::dni_v_mesici(mesic, firma.rok), 2, 10, QLatin1Char('0'))
                              .arg(mesic, 2, 10, QLatin1Char('0'))
                              .arg(firma.rok, 4, 10, QLatin1Char('0'));
    // The two layouts differ in the column of the address block; the other header cells share
    // their positions.
    const QString adr = rozvaha ? QStringLiteral("AA") : QStringLiteral("Z");
    std::vector<BunkaSesitu> v{{1, QStringLiteral("O4"), datum, std::nullopt},
                               {1, QStringLiteral("M7"), firma.udaje.ICO, std::nullopt},
                               {1, adr + QLatin1Char('6'), firma.udaje.Adr1, std::nullopt},
                               {1, adr + QLatin1Char('7'), firma.udaje.Adr2, std::nullopt},
                               {1, adr + QLatin1Char('8'), firma.udaje.Adr3, std::nullopt},
                               {1, QStringLiteral("N5"), jednotky(z), std::nullopt}};
    auto bunka = [&](int list, const char *sloupec, int radek, double x) {
        const QString text = castka(x);
        const double cislo = QString(text).remove(QLatin1Char(' ')).toDouble();
        v.push_back({list, QLatin1String(sloupec) + QString::number(radek), text, cislo == 0 ? 0.0 : cislo});
    };
    if (rozvaha) {
        for (auto [radek, r] : radkyRozvahy()) {
            // Lines up to 65 are assets with gross, correction and previous net. The rest are
            // liabilities, which have no correction, so only columns 1 and 3 are used.
            if (radek <= 65) {
                bunka(1, "P", r, h.r(radek, 1));
                // Stored corrections are amounts to subtract; with the sign turned, gross and
                // correction simply add up to net.
                bunka(1, "U", r, -h.r(radek, 2));
                bunka(1, "AE", r, h.r(radek, 3));
            } else {
                bunka(2, "T", r, h.r(radek, 1));
                bunka(2, "AB", r, h.r(radek, 3));
            }
        }
    } else {
        for (auto [radek, r] : radkyVykazu()) {
            bunka(1, "T", r, h.v(radek, 1));
            bunka(1, "AA", r, h.v(radek, 2));
        }
    }
    return v;
}

QString zpravaProsinec(int rok)
{
    return QStringLiteral("Výkaz v EXCELu nelze sestavit,\nprotože prosinec %1 je již zablokovaný.").arg(rok);
}

QString otazkaPrepsani(const QDateTime &vytvoren)
{
    return QStringLiteral("POZOR: výkaz ve tvaru EXCEL již existuje.\n\nByl vytvořen %1\n\n\nSmazat a přepsat?\n").arg(popisZapisu(vytvoren));
}

io::Status zapisSesit(const QString &cil, const std::vector<BunkaSesitu> &bunky)
{
    const QString nelze = QStringLiteral("Sešit %1 nelze zapsat.").arg(QDir::toNativeSeparators(cil));
    const QString docasny = cil + QStringLiteral(".tmp");
    // Clears a leftover of an interrupted run.
    QFile::remove(docasny);
    lxw_workbook *sesit = workbook_new(QFile::encodeName(docasny).constData());
    if (!sesit)
        return io::Status::failure(nelze);
    std::vector<lxw_worksheet *> listy;
    lxw_format *format = workbook_add_format(sesit);
    format_set_num_format(format, "#,##0.00");
    bool ok = true;
    for (const BunkaSesitu &b : bunky) {
        // Sheets are created in order up to the one needed, so a first cell on sheet 2 also
        // creates List1. The sheet number must be at least 1, because it is used as an index
        // below.
        while (int(listy.size()) < b.list)
            listy.push_back(workbook_add_worksheet(sesit, QStringLiteral("List%1").arg(listy.size() + 1).toUtf8().constData()));
        lxw_row_t r;
        lxw_col_t s;
        if (!listy[size_t(b.list - 1)] || !adresa(b.adresa, r, s)) {
            ok = false;
            break;
        }
        const QByteArray text = b.text.toUtf8();
        // Amounts as numbers, so that the sheet sums them; shown with two decimals as printed.
        ok = (b.castka ? worksheet_write_number(listy[size_t(b.list - 1)], r, s, *b.castka, format)
                       : worksheet_write_string(listy[size_t(b.list - 1)], r, s, text.constData(), nullptr))
             == LXW_NO_ERROR;
        if (!ok)
            break;
    }
    // The close comes first in the condition so that it runs even after a failed cell: it also
    // frees the workbook, and the sheet pointers are invalid from here on. A failed close makes
    // the whole write fail.
    ok = workbook_close(sesit) == LXW_NO_ERROR && ok;
    // The old workbook goes only once the new one is complete.
    if (!ok || (QFile::exists(cil) && !QFile::remove(cil)) || !QFile::rename(docasny, cil)) {
        // QFile::rename() does not overwrite, which is why an existing target is removed before
        // it. On any failure the temporary file is cleaned up.
        QFile::remove(docasny);
        return io::Status::failure(nelze);
    }
    return {};
}

} // namespace ledger::legacy
