/*
 * Turns payable invoice rows into fixed-width text lines and those lines back into payments, so
 * the text list itself carries the data between building, sorting, totalling and output.
 * Nacti_faktury_do_listboxu writes lines through radek_platby, while the total and
 * platby_k_odeslani read them through rozloz_platbu, so the column positions in these two must
 * change together. The checks of typed boxes stop at the first failure and return its message with
 * the box concerned. Bank-file writers sit in one process-wide map, looked up by bank number.
 */
#include "invoicing/bankorders/payment_list.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "invoicing/data/bank_names.h"
#include "platform/db/db.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace invoicing {

namespace {

// Cuts as well as pads: a text longer than its column would otherwise push all later columns out
// of place.
QString vlevo(const QString &s, int n) { return s.left(n).leftJustified(n, QLatin1Char(' ')); }

// -1 is how old data says "none": "0000", never "-001".
QString ctyriCislice(int x) { return QStringLiteral("%1").arg(std::max(x, 0), 4, 10, QLatin1Char('0')).right(4); }

// Right alignment lets amounts from zero up be sorted as plain text: a blank sorts before a digit,
// so 900,00 padded to 15 characters comes before 1000,00.
QString castka15(double x)
{
    QString s = QStringLiteral("%1").arg(x, 15, 'f', 2, QLatin1Char(' '));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s.right(15);
}

// The map is created on the first call, so a writer can be registered at any point of the
// program's start without depending on the order of static objects. Access is not locked.
std::map<int, ZapisovacBanky> &zapisovace()
{
    static std::map<int, ZapisovacBanky> z;
    return z;
}

} // namespace

PlatbaPrikazu rozloz_platbu(const QString &radek)
{
    // Padding gives a short line all its columns: the missing ones come out as blanks and a
    // missing amount as 0.
    const QString r = radek.leftJustified(kDelkaPlatby, QLatin1Char(' '));
    PlatbaPrikazu p;
    p.kod_banky = r.mid(0, 4);
    p.ucet = r.mid(4, 20);
    p.variabilni = r.mid(24, 10);
    p.konstantni = r.mid(34, 4);
    p.specificky = r.mid(38, 10);
    p.castka = r.mid(48, 15).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    p.por_cis = r.mid(63, 10);
    p.komu_zaco = r.mid(73, 43);
    return p;
}

// The columns start at 0, 4, 24, 34, 38, 48, 63 and 73. The first five form the 48-character key,
// the amount follows directly after it, and the widths add up to kDelkaPlatby.
QString radek_platby(const PolozkaPrikazu &p, double kolik)
{
    // Two parts of at most 20 characters and the 3-character separator give exactly the 43 of the
    // last column.
    const QString komu =
        framework::orez_mezery(2, p.Adr1.left(20)) + QStringLiteral(" - ") + framework::orez_mezery(2, p.Za_co.left(20));
    // Year and sequence number are zero-padded to 4 and 6 digits, so invoice 57 of 2024 becomes
    // "2024000057" and sorts as text in book order.
    return ctyriCislice(p.Kod_banky) + vlevo(p.Ucet, 20) + vlevo(p.Variabilni, 10) + ctyriCislice(p.Konstantni)
           + vlevo(p.specificky, 10) + castka15(kolik)
           + QStringLiteral("%1%2").arg(p.Rok, 4, 10, QLatin1Char('0')).arg(p.Por_cislo, 6, 10, QLatin1Char('0')).right(10)
           + vlevo(komu, 43);
}

// The list stays sorted by key while it is built, which is what lets one search find both the line
// to merge with and the place to insert. It starts from an empty list, so a later re-sort by the
// user has no effect on it.
QStringList Nacti_faktury_do_listboxu(const std::vector<PolozkaPrikazu> &platby)
{
    QStringList seznam;
    for (const PolozkaPrikazu &p : platby) {
        if (std::fabs(p.Kolik_zaplatime) <= 0.001)
            continue;
        const QString radek = radek_platby(p, p.Kolik_zaplatime);
        const QString klic = radek.left(kDelkaKlice);
        // Finds the first line whose key is not smaller than the new one. An equal key means
        // merging; otherwise the new line goes in front of it, or at the end when no such line
        // exists.
        const auto kde = std::find_if(seznam.begin(), seznam.end(),
                                      [&](const QString &r) { return QStringView(r).left(kDelkaKlice).compare(klic) >= 0; });
        if (kde != seznam.end() && kde->left(kDelkaKlice) == klic) {
            // The earlier sum is read back from the line, so it is already rounded to two
            // decimals. A line of 100,00 joined by 50.5 becomes 150,50. Opposite amounts may leave
            // a line of 0,00 in the list.
            const double soucet = rozloz_platbu(*kde).castka + p.Kolik_zaplatime;
            kde->replace(48, 15, castka15(soucet));
        } else {
            seznam.insert(kde, radek);
        }
    }
    return seznam;
}

QStringList trideni_seznamu()
{
    return {QStringLiteral("Banka; Bankovní účet"), QStringLiteral("Částka k platbě"),
            QStringLiteral("Poř. číslem v knize faktur")};
}

void Tridime_listBox9(QStringList &seznam, int trideni)
{
    // Start and length of the sort column, in the order of the texts from trideni_seznamu(): bank
    // with account, amount, book position. The positions are those of radek_platby.
    static const int rozsahy[][2] = {{0, 24}, {48, 15}, {63, 10}};
    if (trideni < 0 || trideni > 2 || seznam.size() < 2)
        return;
    const int od = rozsahy[trideni][0], delka = rozsahy[trideni][1];
    // The columns are compared as text, which works because codes and numbers are padded to full
    // width. Stability matters: payments to one account under different symbols keep their
    // previous order.
    std::stable_sort(seznam.begin(), seznam.end(), [&](const QString &a, const QString &b) {
        return QStringView(a).mid(od, delka).compare(QStringView(b).mid(od, delka)) < 0;
    });
}

// Adds the amounts as printed in the lines, so the total agrees with the two-decimal figures in
// the list. Negative lines lower it.
double Celkova_platba(const QStringList &seznam)
{
    double s = 0;
    for (const QString &r : seznam)
        s += rozloz_platbu(r).castka;
    return s;
}

std::vector<PlatbaPrikazu> platby_k_odeslani(const QStringList &seznam)
{
    std::vector<PlatbaPrikazu> v;
    for (const QString &r : seznam) {
        PlatbaPrikazu p = rozloz_platbu(r);
        // Drops lines whose merged amounts cancelled out, such as 500,00 and -500,00. The
        // remaining payments keep the order the list has at that moment, including a chosen sort.
        if (std::fabs(p.castka) > 0.001)
            v.push_back(std::move(p));
    }
    return v;
}

QString veta_celkove_sumy(double celkem)
{
    return QStringLiteral("Celková suma odeslaných plateb činí ") + framework::cislo_carka(0, 2, celkem) + QStringLiteral(" Kč.");
}

// The order of the tests decides which box gets the focus when several are wrong. Date,
// organisation and account apply to every bank, and so does the folder, but the Waldviertler boxes
// are tested ahead of it and those of Komerční banka and ČSOB after it.
std::optional<ChybaPole> Kontrola_pro_textovy_soubor(int banka, const PoleSouboru &p, int rok)
{
    using C = std::optional<ChybaPole>;
    if (p.datum_zaplaceni.isEmpty())
        return C({QStringLiteral("Nezadali jste datum zaplacení."), Pole::DatumZaplaceni});
    if (!framework::platne_datum_ddmmrr(p.datum_zaplaceni))
        return C({QStringLiteral("Datum zaplacení nemá správnou strukturu (\"DDMMRR\")."), Pole::DatumZaplaceni});
    if (p.jmeno_organizace.isEmpty())
        return C({QStringLiteral("Nezadali jste jméno organizace."), Pole::JmenoOrganizace});
    if (p.ucet.isEmpty())
        return C({QStringLiteral("Nezadali jste číslo účtu, odkud se bude platit."), Pole::Ucet});
    if (banka == Waldviertler) {
        // The pairs hold references to the texts in `p`, so the table must not outlive this call.
        const std::pair<const QString &, ChybaPole> kody[] = {
            {p.wv_jmeno, {QStringLiteral("Nezadali jste jméno souboru."), Pole::WvJmeno}},
            {p.wv_od, {QStringLiteral("Nezadali jste začátek pro interval vlastních souborů."), Pole::WvOd}},
            {p.wv_do, {QStringLiteral("Nezadali jste konec pro interval vlastních souborů."), Pole::WvDo}},
            {p.wv_pevny, {QStringLiteral("Nezadali jste kód pevnou část."), Pole::WvPevny}},
            {p.wv_tajny, {QStringLiteral("Nezadali jste kód tajnou část."), Pole::WvTajny}}};
        for (const auto &[text, chyba] : kody)
            if (text.isEmpty())
                return chyba;
    }
    if (const io::Status s = framework::Cesta_ok(p.slozka); !s)
        return C({s.error(), Pole::Slozka});
    if (banka == KomercniBanka) {
        const std::pair<const QString &, ChybaPole> kb[] = {
            {p.kb_poradi, {QStringLiteral("Nezadali jste pořadové číslo položky."), Pole::KbPoradi}},
            {p.kb_pobocka, {QStringLiteral("Nezadali jste číslo pobočky."), Pole::KbPobocka}},
            {p.kb_stanice, {QStringLiteral("Nezadali jste číslo stanice."), Pole::KbStanice}},
            {p.kb_klient, {QStringLiteral("Nezadali jste číslo klienta."), Pole::KbKlient}}};
        for (const auto &[text, chyba] : kb)
            if (text.isEmpty())
                return chyba;
    }
    if (banka == Csob) {
        if (p.csob_vytvoreno.isEmpty())
            return C({QStringLiteral("Nezadali jste datum vytvoření souboru."), Pole::CsobVytvoreno});
        // This date has day and month only, so the year comes from `rok`, which no other check
        // here uses.
        if (!framework::den_mesic_ok(p.csob_vytvoreno, rok))
            return C({QStringLiteral("Datum vytvoření nemá správnou strukturu."), Pole::CsobVytvoreno});
    }
    return std::nullopt;
}

QString hlaska_po_souboru(int banka, double celkem)
{
    static const char *const vety[] = {
        "Textový soubor pro Komerční banku v systému \"MOJE BANKA - PROFIBANKA\"\nbyl řádně vytvořen.",
        "Textový soubor pro ČSOB byl řádně vytvořen.",
        "Textový soubor pro Českou spořitelnu byl řádně vytvořen.",
        "Textový soubor pro GE CAPITAL BANK byl řádně vytvořen.",
        "Textový soubor pro VOLKSBANK byl řádně vytvořen.",
        "Textový soubor pro REIFEISENBANK byl řádně vytvořen.",
        "Textový soubor pro banku WaldViertler byl řádně vytvořen."};
    // Banks count from 1 and the array from 0. A number outside 1 to 7 gets no sentence, only the
    // blank line and the total.
    const QString veta = banka >= 1 && banka <= 7 ? QString::fromUtf8(vety[banka - 1]) : QString();
    return veta + QStringLiteral("\n\n") + veta_celkove_sumy(celkem);
}

QString datum_zpet_ze_ddmmrr(const QString &ddmmrr)
{
    if (ddmmrr.isEmpty())
        return {};
    // Expects a text that passed the DDMMRR check and does not test it again: "050324" becomes
    // "05.03.2024". The century is fixed to 20.
    return ddmmrr.mid(0, 2) + QLatin1Char('.') + ddmmrr.mid(2, 2) + QStringLiteral(".20") + ddmmrr.mid(4, 2);
}

// Registering a bank a second time replaces its writer.
void registrujZapisovacBanky(int banka, ZapisovacBanky zapisovac)
{
    if (zapisovac)
        zapisovace()[banka] = std::move(zapisovac);
    else
        zapisovace().erase(banka);
}

ZapisovacBanky zapisovacBanky(int banka)
{
    // find() is used because operator[] would add an empty entry for an unknown bank. The caller
    // must test the returned function before use, as calling an empty std::function throws.
    const auto it = zapisovace().find(banka);
    return it == zapisovace().end() ? ZapisovacBanky() : it->second;
}

QString hlaskaBezZapisovace()
{
    return QStringLiteral("Tato funkce zatím není k dispozici.");
}

std::optional<ChybaPole> kontrola_pred_tiskem(const PoleTisku &p)
{
    using C = std::optional<ChybaPole>;
    if (p.ucet.isEmpty())
        return C({QStringLiteral("Nezadali jste číslo účtu plátce."), Pole::Ucet});
    if (p.kod_banky.isEmpty())
        return C({QStringLiteral("Nezadali jste kód banky plátce."), Pole::KodBanky});
    if (p.banka.isEmpty())
        return C({QStringLiteral("Nezadali jste údaj \"bance\"."), Pole::Banka});
    if (p.pobocka.isEmpty())
        return C({QStringLiteral("Nezadali jste údaj \"pobočce\"."), Pole::Pobocka});
    if (p.splatnost.isEmpty())
        return C({QStringLiteral("Nezadali jste datum splatnosti."), Pole::Splatnost});
    // Runs after the test for an empty box, so a blank due date gets its own message. The "V dne"
    // box is tested only for being filled.
    if (!platne_datum_text(p.splatnost))
        return C({QStringLiteral("Datum splatnosti nemá správnou strukturu (\"den.měsíc.rok\")."), Pole::Splatnost});
    if (p.v_dne.isEmpty())
        return C({QStringLiteral("Nezadali jste údaj \"V Praze dne ...\"."), Pole::VDne});
    return std::nullopt;
}

QString datum_zpet_ze_splatnosti(const QString &splatnost)
{
    // "5.3.2024" becomes "05.03.2024". A text without exactly two dots comes back unchanged.
    const QStringList c = splatnost.split(QLatin1Char('.'));
    if (c.size() != 3)
        return splatnost;
    return c[0].rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + c[1].rightJustified(2, QLatin1Char('0'))
           + QLatin1Char('.') + c[2];
}

QString nadpis_rozpisu(const QString &datum)
{
    const QString n = QStringLiteral("ROZPIS  POLOŽEK  BANKOVNÍHO  PŘÍKAZU");
    return datum.isEmpty() ? n : n + QStringLiteral("  splatný  dne  ") + datum;
}

// Pages 2 to 8 carry a fixed bank name, and their number is the Banka value plus one. Only page 1
// uses `banka` and `kod_banky`; any other page gives an empty text.
QString radek_banky_rozpisu(int strana, const QString &ucet, const QString &kod_banky, const QString &banka)
{
    switch (strana) {
    case 1: return banka + QStringLiteral("  -  ") + ucet + QStringLiteral(" / ") + kod_banky;
    case 2: return QStringLiteral("komerční banka  -  ") + ucet;
    case 3: return QStringLiteral("ČSOB  -  ") + ucet;
    case 4: return QStringLiteral("Česká spořitelna - ") + ucet;
    case 5: return QStringLiteral("Moneta Money Bank - ") + ucet;
    case 6: return QStringLiteral("Volksbank  -  ") + ucet;
    case 7: return QStringLiteral("Raiffeisenbank  -  ") + ucet;
    case 8: return QStringLiteral("WaldViertler  -  ") + ucet;
    default: return {};
    }
}

} // namespace invoicing

namespace invoicing {

std::vector<BankovniUcet> vlastni_ucty(db::Database &faktury, int kod)
{
    std::vector<BankovniUcet> v;
    if (!faktury.tableExists(QStringLiteral("Banka")))
        return v;
    // The condition and its parameter are left out together, so the statement and the bound values
    // always match. Within one bank code the accounts follow their counter.
    const QString kde = kod < 0 ? QString() : QStringLiteral(" WHERE Kod_banky = :k");
    const QVariantMap param = kod < 0 ? QVariantMap() : QVariantMap{{QStringLiteral("k"), kod}};
    for (const db::Record &r : faktury.select(QStringLiteral("SELECT * FROM Banka%1 ORDER BY Kod_banky, Pocitadlo").arg(kde), param))
        v.push_back(bankovniUcty().read(r));
    return v;
}

QString hlaskaZadnyUcet(int kod, const QString &slova)
{
    if (kod < 0)
        return QStringLiteral("Soubor \"BANKA.DB\" neobsahuje žádnou položku - nelze vybírat.");
    return QStringLiteral("Soubor \"BANKA.DB\" neobsahuje žádný účet vedený u ") + slova + QLatin1Char('.');
}

} // namespace invoicing
