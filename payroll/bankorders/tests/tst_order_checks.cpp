/*
 * Checks the validation that runs before a payment order is printed, written to a bank's text file
 * or sent by diskette. The first two kinds read form fields through a lookup function, which z()
 * builds from a map, and return the first finding or nothing. The tests start from a filled form
 * that passes and spoil one field at a time, so the finding can come from that field alone. The
 * diskette check works on the lines of a selection list instead and collects the reasons for
 * refusal into one message.
 */
#include "payroll/bankorders/order_checks.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// The lambda holds its own copy of the map, so later changes to the map do not reach it. A field
// that is not in the map reads as an empty string, the same as one left blank.
HodnotaPole z(const QMap<QString, QString> &hodnoty)
{
    return [hodnoty](const QString &p) { return hodnoty.value(p); };
}

} // namespace

TEST(KontrolyPrikazu, PrintChecksStopAtTheFirstEmptyField)
{
    QMap<QString, QString> h{{"edTiskUcet", "19-123457"}, {"edTiskKod", "0100"},     {"edTiskBanka", "KB"},
                             {"edTiskPobocka", "Liberec"},  {"edSplatnost", "15.4.2026"}, {"edKdyKde", "V Liberci"}};
    EXPECT_FALSE(kontrola_pred_tiskem(z(h)).has_value());
    const std::pair<const char *, const char *> pripady[] = {
        {"edTiskUcet", "Nezadali jste číslo účtu plátce."},   {"edTiskKod", "Nezadali jste kód banky plátce."},
        {"edTiskBanka", "Nezadali jste údaj \"bance\"."},     {"edTiskPobocka", "Nezadali jste údaj \"pobočce\"."},
        {"edSplatnost", "Nezadali jste datum splatnosti."},   {"edKdyKde", "Nezadali jste údaj \"V Praze dne ...\"."}};
    for (const auto &[pole, zprava] : pripady) {
        // A fresh copy for each case keeps the earlier fields filled; otherwise the first blank
        // one would be reported every time.
        auto bez = h;
        // Spaces only, so this also holds the rule that a field of blanks counts as empty.
        bez[QString::fromLatin1(pole)] = QStringLiteral("   ");
        const auto n = kontrola_pred_tiskem(z(bez));
        ASSERT_TRUE(n.has_value()) << pole;
        EXPECT_EQ(n->zprava, QString::fromUtf8(zprava));
        EXPECT_EQ(n->pole, QString::fromLatin1(pole));
    }
}

TEST(KontrolyPrikazu, BankFileChecksInOrder)
{
    QTemporaryDir dir;
    QMap<QString, QString> wv{{"edZaplaceno", "150426"}, {"edJmenoOrganizace", "FIRMA"}, {"edWvUcet", "123"},
                              {"edWvSlozka", dir.path()}, {"edWvJmeno", "PLDDMM.KPC"},    {"edWvOd", "1"},
                              {"edWvDo", "9"},            {"edWvPevny", "111111"},         {"edWvTajny", "222222"}};
    EXPECT_FALSE(kontrola_pro_textovy_soubor(7, z(wv), 2026).has_value());
    // The cases run with code 7, which reads the edWv fields. 310426 has the right length and
    // digits but names 31 April, a day that does not exist. C:x.kpc has no slash, yet the drive
    // prefix alone makes it a path.
    struct Pripad {
        const char *pole;
        const char *hodnota;
        const char *zprava;
    } pripady[] = {
        {"edZaplaceno", "", "Nezadali jste datum zaplacení."},
        {"edZaplaceno", "310426", "Datum zaplacení nemá správnou strukturu."},
        {"edJmenoOrganizace", "", "Nezadali jste jméno organizace."},
        {"edWvUcet", "", "Nezadali jste číslo účtu, odkud se bude platit."},
        {"edWvSlozka", "", "Nezadali jste, kam uložit výsledný textový soubor."},
        {"edWvJmeno", "../x.kpc", "Jméno souboru nesmí obsahovat cestu."},
        {"edWvJmeno", "C:x.kpc", "Jméno souboru nesmí obsahovat cestu."},
        {"edWvTajny", "", "Nezadali jste kód tajnou část."},
    };
    for (const Pripad &p : pripady) {
        auto h = wv;
        h[QString::fromLatin1(p.pole)] = QString::fromLatin1(p.hodnota);
        const auto n = kontrola_pro_textovy_soubor(7, z(h), 2026);
        ASSERT_TRUE(n.has_value()) << p.pole << " " << p.hodnota;
        EXPECT_EQ(n->zprava, QString::fromUtf8(p.zprava));
    }
    // The subfolder is never created inside the temporary directory, so the name is filled in but
    // the directory is not there; the message has to quote the full path.
    auto chybi = wv;
    chybi[QStringLiteral("edWvSlozka")] = dir.filePath(QStringLiteral("neni"));
    EXPECT_EQ(kontrola_pro_textovy_soubor(7, z(chybi), 2026)->zprava,
              QStringLiteral("Adresář %1 neexistuje.").arg(dir.filePath(QStringLiteral("neni"))));

    // ČSOB: the creation date is a ddmm of the payroll year.
    QMap<QString, QString> csob{{"edZaplaceno", "150426"}, {"edJmenoOrganizace", "FIRMA"}, {"edCsobUcet", "1"},
                                {"edCsobSlozka", dir.path()}, {"edCsobDatum", "2902"}};
    // 2026 is not a leap year, so 2902 is no date in it. With 2802 the date passes and the check
    // moves on to the client number, which the map does not hold.
    EXPECT_EQ(kontrola_pro_textovy_soubor(2, z(csob), 2026)->zprava, QStringLiteral("Datum vytvoření nemá správnou strukturu."));
    csob[QStringLiteral("edCsobDatum")] = QStringLiteral("2802");
    EXPECT_EQ(kontrola_pro_textovy_soubor(2, z(csob), 2026)->zprava, QStringLiteral("Nezadali jste číslo klienta."));
}

TEST(KontrolyPrikazu, DisketteRefusesLeviesAndUnmarkedColumns)
{
    // A line is the name padded to 40 characters followed by a three-character mark, ANO for
    // chosen and "ne " for not chosen. The mark is found by position, so the padding matters.
    const QStringList vyber{
        QStringLiteral("sociální pojištění").leftJustified(40) + "ANO",
        QStringLiteral("zdravotní pojištění").leftJustified(40) + "ne ",
        QStringLiteral("daň z příjmu").leftJustified(40) + "ANO",
        QStringLiteral("odborový příspěvek").leftJustified(40) + "ANO",
        QStringLiteral("2. pilíř penzijní reformy").leftJustified(40) + "ne ",
        QStringLiteral("srážky: sl. 50: Spoření").leftJustified(40) + "ANO",
        QStringLiteral("srážky: sl. 51: Spořitelna *dis*").leftJustified(40) + "ANO",
    };
    // Stands in for the column names in the parameters: column 51 carries the *dis* mark that
    // permits sending, column 50 does not.
    const auto nazev = [](int s) { return s == 51 ? QStringLiteral("Spořitelna *dis*") : QStringLiteral("Spoření"); };
    // Health insurance is a levy too, but it is not chosen and so gives no reason. The reasons
    // keep the order of the list.
    EXPECT_EQ(zprava_odmitnuti_diskety(duvody_odmitnuti_diskety(vyber, nazev)),
              QStringLiteral("Zpracování nelze provést, protože:\n\n"
                             "- sociální pojištění nelze odesílat prostřednictvím České spořitelny\n"
                             "- daň z příjmu nelze odesílat prostřednictvím České spořitelny\n"
                             "- sloupec 50 nemá v parametrech povolené odesílání disketou"));
    QStringList jenDis = vyber;
    // Takes the choice off the three refused lines, which leaves the union dues and the marked
    // column 51 chosen.
    for (int i : {0, 2, 5})
        jenDis[i] = jenDis[i].left(40) + "ne ";
    EXPECT_TRUE(duvody_odmitnuti_diskety(jenDis, nazev).isEmpty()) << "union dues may go with the diskette";
}
