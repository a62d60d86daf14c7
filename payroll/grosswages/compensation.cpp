/*
 * Splits an absence into bands, prices each band and builds the gross-wage row and compensation
 * record from the result. The legislation row of the start date gives the limits, the calendar
 * walk turns them into minutes per band, and reduced average, rate and minutes give the pay. No
 * state is kept between calls. The last stage works on the texts of ZadaniNahrady, so an amount
 * changed by hand is stored as typed. Udelej_kontrolu_nahrady has to come before it, because the
 * converters turn unreadable text into zero or an invalid date without reporting it.
 */
#include "payroll/grosswages/compensation.h"

#include "payroll/registers/day_funds.h"
#include "payroll/services/employee_values.h"
#include "payroll/tables/registers.h"
#include "platform/io/clock.h"

#include <QDateTime>

#include <cmath>

namespace payroll {

namespace {

// Reads an amount with a decimal comma and spaces between thousands, so "1 234,50" gives 1234.5.
// Empty or unreadable text gives 0.
double cislo(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

std::optional<int> druh_nahrady(int sloupec, const NastaveniFirmy &n)
{
    std::optional<int> druh;
    // The position in this array is the kind itself. It is stored as Typ_nahrady and compared with
    // 0 and 1 by the rate functions, so the order must stay.
    const int podle[] = {n.NahradaNemocSloupec, n.NahradaKarantenaSloupec, n.NahradaOCRSloupec, n.NahradaPPMSloupec};
    for (int i = 0; i < 4; ++i)
        if (podle[i] == sloupec)
            druh = i;
    return druh;
}

PasmaNahrady pasma_nahrady(const QDate &od, const SazbyNahrady &s)
{
    if (!od.isValid() || od.year() < 1900 || od.year() > 2999)
        return {QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"), false, 0, 0};
    PasmaNahrady p;
    p.cekaciDny = s.cekaciDny;
    p.posledniDen = s.posledniDen;
    p.fondA = s.cekaciDny > 0;
    // With 3 waiting days and a last employer day of 21 the captions become "1-3", "4-21" and "22
    // a více". With no waiting days A shows dashes and B starts at 1.
    p.a = p.fondA ? QStringLiteral("1-%1").arg(s.cekaciDny) : QStringLiteral("---");
    p.b = QStringLiteral("%1-%2").arg(s.cekaciDny + 1).arg(s.posledniDen);
    p.c = QStringLiteral("%1 a více").arg(s.posledniDen + 1);
    return p;
}

FondyNahrady fondy_z_kalendare(const Kalendar &aktualni, const Kalendar &minuly, const QDate &od, const QDate &do_,
                               int cekaciDny, int posledniDen)
{
    FondyNahrady f;
    if (!od.isValid() || !do_.isValid())
        return f;
    // i counts calendar days and j counts days with a shift, both from the start of the period. A
    // free day raises i alone, so a weekend uses up no waiting day but does bring the last
    // employer day nearer.
    int i = 0, j = 0;
    for (QDate d = od; d <= do_; d = d.addDays(1)) {
        ++i;
        // Without a previous year's calendar its days are looked up by month in the current one,
        // and they still move both counters.
        const bool zMinulego = minuly.rok != 0 && d.year() == minuly.rok;
        const Kalendar &k = zMinulego ? minuly : aktualni;
        // Labour Code § 192(1): a holiday in the period is compensated like the shift it replaces.
        const int minuty = minuty_dne_se_svatkem(k.fondy[std::size_t(d.month() - 1)], d);
        if (minuty != 0)
            ++j;
        // Skipped days have already raised i and j. A period begun last month therefore enters
        // this month with its waiting days partly or wholly used; testing before the counters
        // would start them again.
        if (zMinulego || d.month() != do_.month() || d.year() != do_.year())
            continue;
        ++f.kalendarnich;
        if (minuty != 0)
            ++f.pracovnich;
        // Take 3 waiting days, last day 14, eight-hour shifts Monday to Friday and a Thursday
        // start, all in one month. Thursday, Friday and Monday give A 1440 minutes, the seven
        // shifts from Tuesday to day 14 give B 3360, and day 15 opens C.
        if (j <= cekaciDny)
            f.a += minuty;
        else if (i <= posledniDen)
            f.b += minuty;
        else
            f.c += minuty;
    }
    return f;
}

KalendareNahrady kalendare_karty(db::Database &mzdy, int cislo, const QDate &od, int rokMezd)
{
    KalendareNahrady k;
    const auto r = mzdy.select(QStringLiteral("SELECT Id_rpd, Id_rpd_min FROM Os_karty WHERE Cislo = :C"),
                               {{QStringLiteral("C"), cislo}});
    // A missing card or a calendar that fails to load leaves the target untouched with rok 0,
    // which is what the warnings below test for.
    const auto nacti = [&](const char *pole, Kalendar &kam) {
        if (r.empty())
            return;
        const qint64 id = r.front().value(QString::fromLatin1(pole)).toLongLong();
        if (const io::Result<Kalendar> n = nacti_kalendar(mzdy, id))
            kam = *n;
    };
    nacti("Id_rpd", k.aktualni);
    nacti("Id_rpd_min", k.minuly);
    // The previous year's calendar matters just for a period that started before the payroll year,
    // so its absence is otherwise not reported.
    if (k.minuly.rok == 0 && od.isValid() && od.year() < rokMezd)
        k.zpravy << QStringLiteral("Nenalezen kalendář RPD minulého roku.");
    if (k.aktualni.rok == 0)
        k.zpravy << QStringLiteral("Nenalezen kalendář RPD aktálního roku.");
    return k;
}

// Adding 0.9999 and not 1 keeps exact hundredths in place: 12.34 stays 12.34 while 12.3401 becomes
// 12.35. An excess below a ten-thousandth of a hundredth is dropped, which absorbs floating-point
// noise.
double nahoru_na_setiny(double x) { return std::trunc(x * 100 + 0.9999) / 100; }

io::Result<SazbyNahrady> sazby_nahrady(const QString &soubor, const QDate &od)
{
    const int rok = od.year();
    const io::Result<RadekLegislativy> r = radek_legislativy(soubor, rok);
    if (!r)
        return io::Result<SazbyNahrady>::failure(r.error());
    const Legislativa &l = r->hodnoty;
    SazbyNahrady s;
    s.l1 = l.redukcni_hranice_hod_1;
    s.l2 = l.redukcni_hranice_hod_2;
    s.l3 = l.redukcni_hranice_hod_3;
    s.sazba = l.sazba_nahrady_mzdy;
    // The earlier limits apply just when the row belongs to the start year itself and the start
    // month precedes the change. A row borrowed from another year gives its later limits.
    const bool drive = r->rok == rok && od.month() < l.nahrada_pasma_od_mesice;
    s.cekaciDny = drive ? l.nahrada_cekaci_dny_drive : l.nahrada_cekaci_dny;
    s.posledniDen = drive ? l.nahrada_posledni_den_drive : l.nahrada_posledni_den;
    // The oldest row holds the values of every year before it; only a year past the table is unknown.
    if (!r->presny && rok > r->rok)
        s.varovani = zprava_chybi_rok(rok, soubor);
    return s;
}

double dohledej_prumerny_vydelek(db::Database &mzdy, int cislo, const QDate &od, int rokMezd)
{
    if (!od.isValid())
        return 0;
    // The average is looked up in the payroll year's months, so a start in an earlier year has no
    // month of its own there and uses the first.
    const int mesic = od.year() < rokMezd ? 1 : od.month();
    const double p = prumer_na_dovolenou(mzdy, cislo, 2, mesic);
    return p > 0 ? na_setiny_k_sude(p) : 0;
}

// Works from the top limit down, cutting p to each limit so that the next step sees just what lies
// below it. With limits 100, 150 and 300 an average of 200 gives 15 + 30 + 90 = 135, and one of
// 400 is first cut to 300 and gives 165. The limits must ascend; if all are zero the result is 0.
double spocitej_redukovany_vydelek(double prumer, const SazbyNahrady &s)
{
    if (prumer <= 0)
        return 0;
    double p = prumer >= s.l3 ? s.l3 : prumer;
    double celkem = 0;
    if (p >= s.l2) {
        celkem += nahoru_na_setiny((p - s.l2) * 30 / 100);
        p = s.l2;
    }
    if (p >= s.l1) {
        celkem += nahoru_na_setiny((p - s.l1) * 60 / 100);
        p = s.l1;
    }
    celkem += nahoru_na_setiny(p * 90 / 100);
    return na_setiny_k_sude(celkem);
}

// Quarantine is paid from the first shift, while sickness gets nothing for the waiting days in
// band A. Care and maternity have rate 0 in both bands.
double sazba_pasma_A(int druh, const SazbyNahrady &s) { return druh == 1 ? s.sazba : 0; }
double sazba_pasma_B(int druh, const SazbyNahrady &s) { return druh == 0 || druh == 1 ? s.sazba : 0; }
double hodinova_nahrada(double redukovany, double sazba) { return nahoru_na_setiny(redukovany * sazba / 100); }
// Dividing by 60.0 keeps part hours: 450 minutes at 100.10 are 7.5 hours and give 750.75.
double nahrada_pasma(int minuty, double hodinova) { return nahoru_na_setiny(minuty / 60.0 * hodinova); }
double celkova_nahrada(double a, double b) { return nahoru_na_setiny(a + b); }

// The year needs exactly four characters, so "1.5.11" is refused and not read as year 11. A day
// that does not exist, such as 31.2.2011, also comes back invalid from QDate.
QDate datum_nahrady(const QString &text)
{
    const QStringList c = text.trimmed().split(QLatin1Char('.'));
    if (c.size() != 3)
        return {};
    bool okD = false, okM = false, okR = false;
    const int d = c[0].toInt(&okD), m = c[1].toInt(&okM), r = c[2].toInt(&okR);
    if (!okD || !okM || !okR || c[2].size() != 4)
        return {};
    return QDate(r, m, d);
}

QString fond_text(int minuty) { return hodiny_minuty(minuty); }

// "7:30" gives 450, while "7:75", "-1:00" and "7" give 0. The result alone does not tell
// unreadable text from a real "0:00".
int fond_minuty(const QString &text)
{
    const QStringList c = text.trimmed().split(QLatin1Char(':'));
    if (c.size() != 2)
        return 0;
    bool okH = false, okM = false;
    const int h = c[0].toInt(&okH), m = c[1].toInt(&okM);
    return okH && okM && h >= 0 && m >= 0 && m < 60 ? h * 60 + m : 0;
}

QStringList Udelej_kontrolu_nahrady(const ZadaniNahrady &z, int mesic, int rokMezd)
{
    QStringList chyby;
    const QDate od = datum_nahrady(z.od), do_ = datum_nahrady(z.do_);
    if (z.doklad.trimmed().isEmpty())
        chyby << QStringLiteral("Údaj <Číslo dokladu> musí být vyplněn.");
    if (!od.isValid())
        chyby << QStringLiteral("Údaj <Trvání od> musí být vyplněn.");
    else if (od < QDate(2009, 1, 1))
        chyby << QStringLiteral("Údaj <Trvání od> musí být od 1.1.2009 výše.");
    // Going to the first of the next month and one day back finds the month's last day whatever
    // its length, 28.2. for February 2011. mesic must be 1 to 12.
    const QDate konecMesice = QDate(rokMezd, mesic, 1).addMonths(1).addDays(-1);
    if (!do_.isValid())
        chyby << QStringLiteral("Údaj <Trvání do> musí být vyplněn.");
    else if (do_ > konecMesice)
        chyby << QStringLiteral("Údaj <Trvání do> musí být do %1.").arg(konecMesice.toString(QStringLiteral("d.M.yyyy")));
    if (od.isValid() && do_.isValid() && od > do_)
        chyby << QStringLiteral("<Trvání do> musí být větší nebo roven než <Trvání od>.");
    // Unreadable text also converts to 0 and is refused with the same message.
    if (z.kalendarnich.trimmed().toInt() == 0)
        chyby << QStringLiteral("Údaj <Kalendářních dnů> musí být vyplněn.");
    return chyby;
}

RadekHrubych radek_nahrady(const sloupce::RadekRidici &s, const ZadaniNahrady &z, const KartaZadani &k, int mesic)
{
    RadekHrubych r;
    r.Mesic = mesic;
    r.Cislo_pracovnika = k.cislo;
    r.Prijmeni = k.prijmeni;
    r.Jmeno = k.jmeno;
    r.Modul = 5;
    r.Sloupec = s.Sloupec;
    r.Sloupec_slovy = s.text;
    r.Kc_cel = cislo(z.celkem);
    r.Dny_neod = z.pracovnich.trimmed().toInt();
    // The minutes are added before rounding. Three funds of 20 minutes make 1.00 hour, whereas
    // rounding each one up first would make 1.02.
    const int minuty = fond_minuty(z.fondA) + fond_minuty(z.fondB) + fond_minuty(z.fondC);
    r.Hod_neod = nahoru_na_setiny(minuty / 60.0);
    // The row has ten separate fields where the card has an array; the pointers must keep the
    // order of the numbers for each value to land in its own field.
    int *volit[] = {&r.Volit_1, &r.Volit_2, &r.Volit_3, &r.Volit_4, &r.Volit_5,
                    &r.Volit_6, &r.Volit_7, &r.Volit_8, &r.Volit_9, &r.Volit_10};
    for (int i = 0; i < 10; ++i)
        *volit[i] = k.volit[i];
    return r;
}

ZaznamNahrady zaznam_nahrady(int druh, const ZadaniNahrady &z, const KartaZadani &k, int mesic, int rokMezd)
{
    ZaznamNahrady n;
    n.Cislo_pracovnika = k.cislo;
    n.Mesic = mesic;
    n.Typ_nahrady = druh;
    n.Cislo_dokladu = z.doklad.trimmed().left(10);
    n.Trvani_od = datum_nahrady(z.od);
    n.Trvani_do = datum_nahrady(z.do_);
    n.Dnu_kalendarnich = z.kalendarnich.trimmed().toInt();
    n.Dnu_pracovnich = z.pracovnich.trimmed().toInt();
    n.Prum_hod_vydelek = cislo(z.prumer);
    n.Red_hod_vydelek = cislo(z.redukovany);
    // Parsing and formatting again brings the typed fund to one form, and unreadable text is
    // stored as a zero fund.
    n.Fond_A = fond_text(fond_minuty(z.fondA));
    n.Fond_B = fond_text(fond_minuty(z.fondB));
    n.Fond_C = fond_text(fond_minuty(z.fondC));
    n.Hod_nahrada_A = cislo(z.hodA);
    n.Hod_nahrada_B = cislo(z.hodB);
    n.Nahrada_A = cislo(z.nahradaA);
    n.Nahrada_B = cislo(z.nahradaB);
    n.Celkova_nahrada = cislo(z.celkem);
    const QDate prvni(rokMezd, mesic, 1), posledni = prvni.addMonths(1).addDays(-1);
    if (n.Trvani_od.isValid() && n.Trvani_do.isValid()) {
        // Counts the days the period shares with the payroll month, both ends included. For May,
        // 28.4. to 3.5. is cut to 1.5. to 3.5. and gives 3; a period that ended before the month
        // gives 0.
        const QDate a = std::max(n.Trvani_od, prvni), b = std::min(n.Trvani_do, posledni);
        n.Vyloucene_dny = a <= b ? int(a.daysTo(b)) + 1 : 0;
    }
    return n;
}

// The row goes in first because its counter becomes Id_hrube of the record. mesic selects the
// month for the row while the record stores z.Mesic, so the caller must pass the same month in
// both.
qint64 zapis_vetu_nahrady(db::Database &mzdy, int mesic, const RadekHrubych &r, ZaznamNahrady z)
{
    tabulky::zaloz_nahrady(mzdy);
    db::Transaction t(mzdy);
    const qint64 id = pripojRadek(mzdy, mesic, r);
    // Taken once, so the created and changed stamps of a new record are equal.
    const QDateTime ted = io::Clock::now();
    db::Query q(mzdy, QStringLiteral(
        "INSERT INTO Nahrady (Vytvoreno, Zmeneno, Cislo_pracovnika, Id_hrube, Mesic, Typ_nahrady, Cislo_dokladu, "
        "Trvani_od, Trvani_do, Dnu_kalendarnich, Dnu_pracovnich, Prum_hod_vydelek, Red_hod_vydelek, Fond_A, Fond_B, "
        "Fond_C, Hod_nahrada_A, Hod_nahrada_B, Nahrada_A, Nahrada_B, Celkova_nahrada, Vyloucene_dny) VALUES (:V, :Z, "
        ":C, :H, :M, :T, :D, :OD, :DO, :DK, :DP, :PH, :RH, :FA, :FB, :FC, :HA, :HB, :NA, :NB, :NC, :VD)"));
    q.bindAll({{QStringLiteral("V"), ted}, {QStringLiteral("Z"), ted}, {QStringLiteral("C"), z.Cislo_pracovnika},
               {QStringLiteral("H"), id}, {QStringLiteral("M"), z.Mesic}, {QStringLiteral("T"), z.Typ_nahrady},
               {QStringLiteral("D"), z.Cislo_dokladu}, {QStringLiteral("OD"), z.Trvani_od},
               {QStringLiteral("DO"), z.Trvani_do}, {QStringLiteral("DK"), z.Dnu_kalendarnich},
               {QStringLiteral("DP"), z.Dnu_pracovnich}, {QStringLiteral("PH"), z.Prum_hod_vydelek},
               {QStringLiteral("RH"), z.Red_hod_vydelek}, {QStringLiteral("FA"), z.Fond_A},
               {QStringLiteral("FB"), z.Fond_B}, {QStringLiteral("FC"), z.Fond_C},
               {QStringLiteral("HA"), z.Hod_nahrada_A}, {QStringLiteral("HB"), z.Hod_nahrada_B},
               {QStringLiteral("NA"), z.Nahrada_A}, {QStringLiteral("NB"), z.Nahrada_B},
               {QStringLiteral("NC"), z.Celkova_nahrada}, {QStringLiteral("VD"), z.Vyloucene_dny}});
    q.exec();
    t.commit();
    return id;
}

} // namespace payroll
