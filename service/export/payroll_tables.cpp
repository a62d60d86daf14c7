/*
 * Copies the payroll tables into Firebird. Three of them are kept by month and go through
 * Beh::exportujMesice, whose source path has no extension and whose callback also receives the
 * month; the machines are a single file and go through exportujTabulku. Gross wages hold a date
 * without a year, which datumHrubych completes with the year of the run.
 */
#include "service/export/payroll_tables.h"

#include "framework/base/texts.h"

#include <stdexcept>

namespace service::exportdat {

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// Used as the last piece of a column list, so it ends without a comma. The names must match those
// built in volitelne.
const QString kVolitelne = s("volit_1, volit_2, volit_3, volit_4, volit_5, volit_6, volit_7, volit_8, volit_9, volit_10");

void volitelne(const Zdroj &z, fb::Parameters &st)
{
    for (int i = 1; i <= 10; ++i) {
        const QString n = QStringLiteral("volit_%1").arg(i);
        st.setInt(n, qint32(z.cele(n)));
    }
}

} // namespace

// With rok 2024, "12.10." becomes "12.10.2024" and gives 12 October. "31.11." names a day that
// does not exist and throws. The year needs four digits to fit the format.
std::optional<QDate> datumHrubych(const QString &datum, int rok, int mesic, int pracovnik)
{
    const QString t = datum.trimmed();
    // Text of another length, such as "5.3." or an empty one, counts as no date and is not an
    // error.
    if (t.size() != 6)
        return std::nullopt;
    const QDate d = QDate::fromString(t + QString::number(rok), QStringLiteral("d.M.yyyy"));
    // The message names month, worker and text so that the faulty row can be found in the source.
    if (!d.isValid())
        throw std::runtime_error(QStringLiteral("Neplatné datum v hrubých mzdách: %1, pracovník %2, %3")
                                     .arg(framework::ZeroPad(mesic, 2))
                                     .arg(pracovnik)
                                     .arg(t)
                                     .toStdString());
    return d;
}

void exportujBlok(Beh &beh)
{
    beh.exportujMesice({s("blok"), s("mzdy\\blok"), s("blok"),
                        {s("mesic, cislo_pracovnika,"),
                         s("socialni_zaklad_abs,  socialni_zaklad_dif,  socialni_abs,  socialni_dif,"),
                         s("zdravotni_zaklad_abs, zdravotni_zaklad_dif, zdravotni_abs, zdravotni_dif,"),
                         s("dan_zaklad_abs,       dan_zaklad_dif,       dan_abs,       dan_dif")}},
                       s("Blok"), [](const Zdroj &z, fb::Parameters &st, int mesic) {
                           // The month comes from the callback's argument here; gross wages and
                           // Listin copy the mesic column of the row.
                           st.setInt(s("mesic"), mesic);
                           stejnaCela(z, st, {"cislo_pracovnika", "socialni_zaklad_abs", "socialni_zaklad_dif", "socialni_abs",
                                        "socialni_dif", "zdravotni_zaklad_abs", "zdravotni_zaklad_dif", "zdravotni_abs",
                                        "zdravotni_dif", "dan_zaklad_abs", "dan_zaklad_dif", "dan_abs", "dan_dif"});
                       });
}

void exportujHrube(Beh &beh)
{
    // Read once and captured by value, as it is the same for every row.
    const int rok = beh.rok();
    beh.exportujMesice({s("hrube"), s("mzdy\\hrube"), s("hrube"),
                        {s("mesic,"), s("cislo_pracovnika, prijmeni, jmeno,"), s("modul, sloupec, sloupec_slovy,"),
                         s("dny_od, dny_neod, hod_od, hod_neod, hod_vedl,"),
                         s("datum, stredisko, vykon, stroj, kc1, kc2, kc3, kc4, kc_cel, poznamka,"), kVolitelne}},
                       s("Hrube"), [rok](const Zdroj &z, fb::Parameters &st, int mesic) {
                           stejnaCela(z, st, {"mesic", "cislo_pracovnika", "modul", "sloupec", "stredisko", "vykon", "stroj"});
                           stejneTexty(z, st, {"prijmeni", "jmeno", "sloupec_slovy"});
                           stejnaCisla(z, st, {"dny_od", "dny_neod", "hod_od", "hod_neod", "hod_vedl", "kc1", "kc2", "kc3", "kc4",
                                         "kc_cel"});
                           // The month and the worker serve the error message only; the date takes
                           // its month from the text.
                           const auto d = datumHrubych(z.text(s("Datum")), rok, mesic,
                                                       int(z.cele(s("Cislo_pracovnika"))));
                           // Setting NULL keeps the date of an earlier row from staying in the
                           // parameter.
                           if (d)
                               st.setDate(s("datum"), *d);
                           else
                               st.setNull(s("datum"));
                           st.setText(s("poznamka"), z.text(s("Text")));
                           volitelne(z, st);
                       });
}

void exportujListin(Beh &beh)
{
    beh.exportujMesice({s("listin"), s("mzdy\\listin"), s("Listin"),
                        {s("mesic,"), s("cislo_pracovnika, prijmeni, jmeno,"), s("modul, sloupec, co_je_to, hodnota, poznamka,"),
                         kVolitelne}},
                       s("Listin"), [](const Zdroj &z, fb::Parameters &st, int) {
                           // The month is copied from the row, which is why the callback leaves
                           // its month argument unnamed.
                           stejnaCela(z, st, {"mesic", "cislo_pracovnika", "modul", "sloupec"});
                           stejneTexty(z, st, {"prijmeni", "jmeno", "co_je_to", "poznamka"});
                           stejnaCisla(z, st, {"hodnota"});
                           volitelne(z, st);
                       });
}

void exportujStroje(Beh &beh)
{
    // This source has its .db extension, as it is one table and not a set by month.
    beh.exportujTabulku({s("stroje"), s("mzdy\\stroje.db"), s("stroje"), {s("stroj, su, au, st, vykon, sazba")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            stejnaCela(z, st, {"stroj", "su", "au", "st", "vykon"});
                            stejnaCisla(z, st, {"sazba"});
                        });
}

} // namespace service::exportdat
