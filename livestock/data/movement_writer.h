#pragma once
// The writers a save of the movement entry calls: group rows, new animal rows, retirements, weight
// gains and value increases. They keep the running states and the numbers in use in step with
// what they write. A save runs them in one transaction; questions and messages go out through
// callbacks, which the screen answers and shows.
#include "livestock/data/animal_values.h"
#include "livestock/data/month_states.h"

#include "platform/io/result.h"

#include <QDate>

#include <optional>

namespace livestock {

struct ZpravyZapisu {
    Hlaska hlaska; // a plain message
    Dotaz dotaz;   // Yes/No; true for Yes
};

class ZapisPohybu {
public:
    ZapisPohybu(db::Database &zvirata, const Ciselniky &c, int rok_zvirat, int zadavany_mesic, BeziciStavy &stavy,
                CislaVPouziti &cisla, ZpravyZapisu zpravy);

    // The screen was shown: the next write stamp ends in 001.
    void zobrazeno() { m_razitko.znovu(); }
    // The category and stable chosen on the screen.
    void vyber(int kategorie, int staj);
    int vybrana_kategorie() const { return m_kategorie; }
    int vybrana_staj() const { return m_staj; }
    // The starting values of the chosen category and stable (pieces, kilograms, value).
    StavKategorie vychozi() const { return m_stavy.stav(m_kategorie, m_staj); }
    // The value in Kč the last group row took, without sign.
    double kc_pohybu() const { return m_kc_pohybu; }
    const PrenosVyrazeneho &prenos() const { return m_prenos; }

    // One save: clears the carry record and runs the writers in one transaction. When anything
    // throws, nothing stays written, the running states and numbers are read anew from the tables
    // and the Czech message comes back.
    io::Status uloz(const std::function<void()> &zapisy);

    void Zapis_hromadnou_vetu(const QDate &datum, int pohyb, int kategorie, int doklad, int kusy, double kg,
                              double cena, double Kc_celkem, const QString &text, int staj, double odkud_kam);
    void Zapis_polozkovou_vetu(const QDate &datum, int pohyb, int kategorie, int doklad, double inv_cislo, double kg,
                               double Kc_celkem, double opravky_ucetni, double opravky_danove, double povyseni,
                               const QString &text, int staj, double odkud_kam, const QString &aKodZemeOdkud,
                               const QString &aKodZemeKam, const QString &aPlemeno, const QString &aStatniRegOtce,
                               const QDate &aDatumNarozeni);
    // False after a message, the row left as it was. A document that is no whole number throws.
    bool Vyrad_zvire(qint64 pocitadlo, double cislo, int kategorie, int staj, int pohyb, const QDate &datum,
                     const QString &doklad, const QString &text, double odkud_kam);
    // The month's weight gain of the animal in the chosen category and stable; `doklad` is the
    // panel's document field.
    bool zapis_prirustek_u_zvirete(qint64 pocitadlo, double cislo, double kg, double Koruny, const QString &doklad);
    // The month's value increase of an animal kept as an asset; `castka` must be a number.
    bool zapis_povyseni_hodnoty_u_zvirete(qint64 pocitadlo, double cislo, const QString &castka);
    // Adds to the month's value of an item animal; `doklad` must be a whole number.
    bool zapis_povyseni(qint64 pocitadlo, double cislo, double koruny, const QString &doklad);

    // Current values of the row up to the month; nullopt when there is no such row.
    std::optional<HodnotyZvirete> dohledej_aktualni_hodnoty(qint64 pocitadlo, int mesic);
    QString Datum_zapisu();

    // Reads the running states and the numbers in use anew from the tables.
    void obnov_stavy();

private:
    struct Radek;
    std::optional<Radek> nacti(qint64 pocitadlo);
    void oznam(const QString &text) const;
    bool zeptej(const QString &text) const;

    db::Database &m_db;
    const Ciselniky &m_c;
    int m_rok;
    int m_mesic;
    BeziciStavy &m_stavy;
    CislaVPouziti &m_cisla;
    ZpravyZapisu m_zpravy;
    RazitkoZapisu m_razitko;
    int m_kategorie = 0, m_staj = 0;
    double m_kc_pohybu = 0;
    PrenosVyrazeneho m_prenos;
};

} // namespace livestock
