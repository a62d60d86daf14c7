/*
 * Decides whether the bank-order window holds enough to start a run, without touching a widget
 * itself: values come in through a callback and a finding goes back as a message with a field
 * name. The print, the bank text files and the diskette have separate entry points built on the
 * same helpers for empty fields and folders. An empty optional means that the run may go on. The
 * diskette choice is judged differently, by collecting its reasons in a list.
 */
#include "payroll/bankorders/order_checks.h"

#include "framework/base/calendar.h"
#include "payroll/bankorders/collection.h"
#include "payroll/services/lookups.h"

#include <QDir>
#include <QFileInfo>

namespace payroll {

namespace {

// Spaces alone count as nothing entered.
bool prazdne(const HodnotaPole &pole, const QString &jmeno)
{
    return pole(jmeno).trimmed().isEmpty();
}

// One required field and what to say when it is empty. The message holds Czech letters in UTF-8
// while the field name is plain ASCII, hence the two different conversions in prvniPrazdne().
struct Povinne {
    const char *pole;
    const char *zprava;
};

// The list order is the order in which the user hears about gaps, so moving an entry changes which
// message comes first.
std::optional<NalezKontroly> prvniPrazdne(const HodnotaPole &pole, std::initializer_list<Povinne> seznam)
{
    for (const Povinne &p : seznam)
        if (prazdne(pole, QString::fromLatin1(p.pole)))
            return NalezKontroly{QString::fromUtf8(p.zprava), QString::fromLatin1(p.pole)};
    return std::nullopt;
}

// Indexed by page number minus one, in step with slozkyStranek: page 2 gives edKbUcet and
// edKbSlozka. A new page needs an entry in both tables and a higher limit in pole_uctu() and
// pole_slozky().
const char *const uctyStranek[] = {"edTiskUcet", "edKbUcet", "edCsobUcet", "edCsUcet", "edGeUcet",
                                   "edVbUcet",   "edRbUcet", "edWvUcet",   "edDisSberny"};
// The first page has no folder, so its entry is empty and only keeps the others in place.
const char *const slozkyStranek[] = {"", "edKbSlozka", "edCsobSlozka", "edCsSlozka", "edGeSlozka",
                                     "edVbSlozka", "edRbSlozka", "edWvSlozka", "edDisSlozka"};

// Ties the plain folder message to the field it belongs to.
std::optional<NalezKontroly> slozka(const HodnotaPole &pole, const QString &jmeno)
{
    if (const auto chyba = kontrola_slozky(pole(jmeno)))
        return NalezKontroly{*chyba, jmeno};
    return std::nullopt;
}

} // namespace

// A page outside 1 to 9 gives an empty name instead of reading past the table.
QString pole_uctu(int stranka)
{
    return stranka >= 1 && stranka <= 9 ? QString::fromLatin1(uctyStranek[stranka - 1]) : QString();
}

QString pole_slozky(int stranka)
{
    return stranka >= 1 && stranka <= 9 ? QString::fromLatin1(slozkyStranek[stranka - 1]) : QString();
}

// A blank entry and a missing folder get different messages. A path that leads to a file fails as
// well, because isDir() is asked. The folder is not created here.
std::optional<QString> kontrola_slozky(const QString &slozka)
{
    if (slozka.trimmed().isEmpty())
        return QStringLiteral("Nezadali jste, kam uložit výsledný textový soubor.");
    if (!QFileInfo(slozka.trimmed()).isDir())
        return QStringLiteral("Adresář %1 neexistuje.").arg(slozka);
    return std::nullopt;
}

// For the print, presence is the whole test; the form of the values is not looked at.
std::optional<NalezKontroly> kontrola_pred_tiskem(const HodnotaPole &pole)
{
    return prvniPrazdne(pole, {{"edTiskUcet", "Nezadali jste číslo účtu plátce."},
                               {"edTiskKod", "Nezadali jste kód banky plátce."},
                               {"edTiskBanka", "Nezadali jste údaj \"bance\"."},
                               {"edTiskPobocka", "Nezadali jste údaj \"pobočce\"."},
                               {"edSplatnost", "Nezadali jste datum splatnosti."},
                               {"edKdyKde", "Nezadali jste údaj \"V Praze dne ...\"."}});
}

// Runs the checks shared by the bank files first, then those of the one bank chosen by soubor. The
// shared part covers the payment date, the organisation's name, the paying account and the target
// folder.
std::optional<NalezKontroly> kontrola_pro_textovy_soubor(int soubor, const HodnotaPole &pole, int rokMezd)
{
    const QString zaplaceno = QStringLiteral("edZaplaceno");
    if (prazdne(pole, zaplaceno))
        return NalezKontroly{QStringLiteral("Nezadali jste datum zaplacení."), zaplaceno};
    // Asked only after the empty test, so a blank date gets its own message rather than the one
    // about structure.
    if (!framework::platne_datum_ddmmrr(pole(zaplaceno).trimmed()))
        return NalezKontroly{QStringLiteral("Datum zaplacení nemá správnou strukturu."), zaplaceno};
    if (const auto n = prvniPrazdne(pole, {{"edJmenoOrganizace", "Nezadali jste jméno organizace."}}))
        return n;
    // Page 1 belongs to the print, so file 1 sits on page 2, and file 7 reads edWvUcet and
    // edWvSlozka from page 8.
    const int stranka = soubor + 1;
    if (prazdne(pole, pole_uctu(stranka)))
        return NalezKontroly{QStringLiteral("Nezadali jste číslo účtu, odkud se bude platit."), pole_uctu(stranka)};
    if (const auto n = slozka(pole, pole_slozky(stranka)))
        return n;
    switch (soubor) {
    case 1:
        return prvniPrazdne(pole, {{"edKbPolozka", "Nezadali jste pořadové číslo položky."},
                                   {"edKbPobocka", "Nezadali jste číslo pobočky."},
                                   {"edKbStanice", "Nezadali jste číslo stanice."},
                                   {"edKbKlient", "Nezadali jste číslo klienta."}});
    case 2:
        if (prazdne(pole, QStringLiteral("edCsobDatum")))
            return NalezKontroly{QStringLiteral("Nezadali jste datum vytvoření souboru."), QStringLiteral("edCsobDatum")};
        // Unlike the payment date, this one is judged together with the payroll year.
        if (!Spravne_datum(pole(QStringLiteral("edCsobDatum")).trimmed(), rokMezd))
            return NalezKontroly{QStringLiteral("Datum vytvoření nemá správnou strukturu."), QStringLiteral("edCsobDatum")};
        return prvniPrazdne(pole, {{"edCsobKlient", "Nezadali jste číslo klienta."},
                                   {"edCsobKomitent", "Nezadali jste číslo komitenta."},
                                   {"edCsobPobocka", "Nezadali jste číslo pobočky ČSOB."},
                                   {"edCsobOd", "Nezadali jste začátek pro interval vlastních souborů."},
                                   {"edCsobDo", "Nezadali jste konec pro interval vlastních souborů."},
                                   {"edCsobPevny", "Nezadali jste pevnou část klíče."},
                                   {"edCsobDenni", "Nezadali jste denní část klíče."}});
    case 7: {
        if (const auto n = prvniPrazdne(pole, {{"edWvJmeno", "Nezadali jste jméno souboru."}}))
            return n;
        // The name goes after the folder: a path in it would write elsewhere.
        const QString jmeno = pole(QStringLiteral("edWvJmeno")).trimmed();
        // Slashes of both kinds and the colon are refused anywhere in the name, the dots only as
        // the whole name: platby.txt and a..b pass, while c:platby.txt does not.
        if (jmeno.contains(QLatin1Char('/')) || jmeno.contains(QLatin1Char('\\')) || jmeno.contains(QLatin1Char(':'))
            || jmeno == QLatin1String(".") || jmeno == QLatin1String(".."))
            return NalezKontroly{QStringLiteral("Jméno souboru nesmí obsahovat cestu."), QStringLiteral("edWvJmeno")};
        return prvniPrazdne(pole, {{"edWvOd", "Nezadali jste začátek pro interval vlastních souborů."},
                                   {"edWvDo", "Nezadali jste konec pro interval vlastních souborů."},
                                   {"edWvPevny", "Nezadali jste kód pevnou část."},
                                   {"edWvTajny", "Nezadali jste kód tajnou část."}});
    }
    // Files 3 to 6 end here, as they need nothing beyond the shared checks.
    default:
        return std::nullopt;
    }
}

// Collects the reasons why the chosen lines cannot go by diskette; an empty list means that
// nothing stands in the way. The lines are judged by position: the first three are the fixed
// levies, those from index 5 on are payroll columns, and indexes 3 and 4 are not examined.
QStringList duvody_odmitnuti_diskety(const QStringList &vyber, const std::function<QString(int sloupec)> &nazevSloupce)
{
    QStringList duvody;
    const char *const levy[] = {"- sociální pojištění nelze odesílat prostřednictvím České spořitelny",
                                "- zdravotní pojištění nelze odesílat prostřednictvím České spořitelny",
                                "- daň z příjmu nelze odesílat prostřednictvím České spořitelny"};
    // The second condition keeps a choice of fewer than three lines in range.
    for (int i = 0; i < 3 && i < vyber.size(); ++i)
        if (je_vybran(vyber[i]))
            duvody << QString::fromUtf8(levy[i]);
    for (int i = 5; i < vyber.size(); ++i) {
        if (!je_vybran(vyber[i]))
            continue;
        // The column number is cut out of the line's text, characters 12 and 13 counted from zero,
        // so this depends on the layout of the line. A 7 with a space before it gives 7; a text
        // that is not a number gives 0.
        const int sloupec = vyber[i].mid(12, 2).trimmed().toInt();
        // The permission is a mark inside the column's name. Comparing in upper case accepts *dis*
        // as well as *DIS*.
        if (!nazevSloupce(sloupec).toUpper().contains(QLatin1String("*DIS*")))
            duvody << QStringLiteral("- sloupec %1 nemá v parametrech povolené odesílání disketou").arg(sloupec);
    }
    return duvody;
}

QString zprava_odmitnuti_diskety(const QStringList &duvody)
{
    return QStringLiteral("Zpracování nelze provést, protože:\n\n") + duvody.join(QLatin1Char('\n'));
}

// Each of the two dates is tested for structure only after the group before it has shown that it
// is filled in. The order of the groups is thus part of the check.
std::optional<NalezKontroly> kontrola_pro_disketu(const HodnotaPole &pole)
{
    if (const auto n = prvniPrazdne(pole, {{"edDisCislo", "Nezadali jste číslo organizace."},
                                           {"edDisPoradi", "Nezadali jste pořadové číslo souboru."},
                                           {"edDisVytvoreno", "Nezadali jste datum vytvoření."}}))
        return n;
    if (!framework::platne_datum_ddmmrr(pole(QStringLiteral("edDisVytvoreno")).trimmed()))
        return NalezKontroly{QStringLiteral("Datum vytvoření nemá správnou strukturu."), QStringLiteral("edDisVytvoreno")};
    if (const auto n = prvniPrazdne(pole, {{"edDisPobocka", "Nezadali jste číslo okresní pobočky."},
                                           {"edDisSberny", "Nezadali jste číslo sběrného účtu."},
                                           {"edDisZaplaceno", "Nezadali jste datum zaplacení."}}))
        return n;
    if (!framework::platne_datum_ddmmrr(pole(QStringLiteral("edDisZaplaceno")).trimmed()))
        return NalezKontroly{QStringLiteral("Datum zaplacení nemá správnou strukturu."), QStringLiteral("edDisZaplaceno")};
    if (const auto n = slozka(pole, QStringLiteral("edDisSlozka")))
        return n;
    return prvniPrazdne(pole, {{"edDisJmeno", "Nezadali jste jméno organizace."},
                               {"edDisSazbaCs", "Nezadali jste sazbu za položku do České spořitelny."},
                               {"edDisSazbaJine", "Nezadali jste sazbu za položku do ostatních bank."}});
}

} // namespace payroll
