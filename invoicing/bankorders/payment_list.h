#pragma once
// The payments the bank form sends: one 116-character line per payee account and symbols, kept
// in order of its 48-character key, with the checks that precede a payment file or a printed order
// and the messages that follow them.
#include "invoicing/bankorders/payment_run.h"
#include "invoicing/data/invoicing_registers.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace invoicing {

inline constexpr int kDelkaPlatby = 116;
inline constexpr int kDelkaKlice = 48;

// One line of the list taken apart.
struct PlatbaPrikazu {
    QString kod_banky;   // 4 digits
    QString ucet;        // 20, blanks on the right
    QString variabilni;  // 10
    QString konstantni;  // 4 digits
    QString specificky;  // 10
    double castka = 0;
    QString por_cis;     // year and sequence number of the first invoice
    QString komu_zaco;   // 43
};
PlatbaPrikazu rozloz_platbu(const QString &radek);
// The line of one work-table row paying `kolik`.
QString radek_platby(const PolozkaPrikazu &p, double kolik);

// Builds the list from the chosen rows in their order: a row whose key is already there adds its
// amount to that line, which keeps the first row's book position and text.
QStringList Nacti_faktury_do_listboxu(const std::vector<PolozkaPrikazu> &platby);

// "Třídění položek příkazu": 0 "Banka; Bankovní účet", 1 "Částka k platbě", 2 "Poř. číslem v knize
// faktur". Equal sort texts keep their order.
QStringList trideni_seznamu();
void Tridime_listBox9(QStringList &seznam, int trideni);

double Celkova_platba(const QStringList &seznam);
// The lines an output takes: those paying more than 0.001 either way.
std::vector<PlatbaPrikazu> platby_k_odeslani(const QStringList &seznam);

// "Celková suma odeslaných plateb činí <total> Kč."
QString veta_celkove_sumy(double celkem);

// The banks of the payment files and their pages: 1 "KB" (page 2) .. 7 "WaldViertler" (page 8).
enum Banka { KomercniBanka = 1, Csob, Sporitelna, Moneta, Sberbank, Raiffeisen, Waldviertler };

// The boxes a payment file takes, as typed.
struct PoleSouboru {
    QString datum_zaplaceni;  // DDMMRR
    QString jmeno_organizace;
    QString ucet;             // the page's own account
    QString slozka;           // the page's folder
    QString kb_poradi, kb_pobocka, kb_stanice, kb_klient;
    QString csob_vytvoreno;   // ddmm
    bool csob_np = false;     // "Do Názvu příjemce vložit údaj Komu a Za co"
    QString wv_jmeno, wv_od, wv_do, wv_pevny, wv_tajny;
};

// The box a failed check puts the focus on.
enum class Pole {
    DatumZaplaceni, JmenoOrganizace, Ucet, Slozka, KbPoradi, KbPobocka, KbStanice, KbKlient, CsobVytvoreno,
    WvJmeno, WvOd, WvDo, WvPevny, WvTajny,
    KodBanky, Banka, Pobocka, Splatnost, VDne
};
struct ChybaPole {
    QString text;
    Pole pole;
};

// The checks before the file of bank `banka`, in order; the first failure.
std::optional<ChybaPole> Kontrola_pro_textovy_soubor(int banka, const PoleSouboru &p, int rok);
// What the user is told after the file of bank `banka`: its sentence, an empty line, the total.
QString hlaska_po_souboru(int banka, double celkem);
// DDMMRR as the write-back date dd.mm.20rr.
QString datum_zpet_ze_ddmmrr(const QString &ddmmrr);

// What a bank's writer gets: the list in its order, the boxes, the moment of writing.
struct ZadaniSouboru {
    int banka = 0;
    QStringList seznam;
    PoleSouboru pole;
    int rok = 0;
    QDateTime ted;
    QString nazev_firmy;  // the company's first address line
};
// Writes the payment file and returns its path; a file that cannot be written is a failure.
using ZapisovacBanky = std::function<io::Result<QString>(const ZadaniSouboru &)>;
// Each bank's writer plugs in here; an empty function removes it.
void registrujZapisovacBanky(int banka, ZapisovacBanky zapisovac);
ZapisovacBanky zapisovacBanky(int banka);
// Said when no writer of the bank is there yet.
QString hlaskaBezZapisovace();

// The boxes of the page "Tisk" as typed.
struct PoleTisku {
    QString ucet, kod_banky, banka, pobocka, splatnost, v_dne;
};
std::optional<ChybaPole> kontrola_pred_tiskem(const PoleTisku &p);
// A valid "Splatnost" d.m.yyyy with two-digit day and month.
QString datum_zpet_ze_splatnosti(const QString &splatnost);

// The item list's heading with the due date, or without one.
QString nadpis_rozpisu(const QString &datum);
// The bank line of the item list for the page (1 "Tisk" .. 8 "WaldViertler").
QString radek_banky_rozpisu(int strana, const QString &ucet, const QString &kod_banky, const QString &banka);

} // namespace invoicing

namespace invoicing {

// The organisation's accounts at the bank `kod` (-1: every bank), in order of the bank code; none
// when the invoicing folder has no Banka table.
std::vector<BankovniUcet> vlastni_ucty(db::Database &faktury, int kod);
// Said when there is nothing to choose: for any bank, or the bank in words ("Komerční banky").
QString hlaskaZadnyUcet(int kod, const QString &slova);

} // namespace invoicing
