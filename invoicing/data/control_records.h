#pragma once
// The invoicing folder's control files: rid_fa_z.idx (goods invoices), rid_fa_s.idx (stock
// invoicing) and rid_kni.idx (received-invoice books and bank orders). One fixed-size record each,
// read and written whole; every struct keeps the bytes it was read from, so string tails and the
// bank orders' fields go back unchanged.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace ledger {
struct RidUcet;
}

namespace invoicing {

// rid_fa_z.idx: settings of the issued invoice and its posting template.
struct RidFaZ {
    static constexpr int kVelikost = 677;
    static constexpr int kRadku = 6;    // posting template rows
    static constexpr int kSloupcu = 8;  // debit SU, AU, st, výkon; credit SU, AU, st, výkon
    static QString soubor() { return QStringLiteral("rid_fa_z.idx"); }

    QString cislo_faktury = QStringLiteral("1");
    QString cislo_dokladu = QStringLiteral("0");
    QString banka_slovy, cislo_uctu, kod_banky, kod_statu, konstantni_symbol, mena;
    QString splatnost_dni = QStringLiteral("10");
    QString zpusob_uhrady;
    std::array<QString, 5> texty_paty;
    std::array<QString, kRadku * kSloupcu> predpis_uctovani; // row by row
    int typ_faktury = 1;
    int struktura_cisla = 1;
    int po_vystaveni_uctovat = 1;
    int po_vystaveni_archivovat = 1;
    int texty_po_tisku = 1;
    int vynosy_uctovat = 1;
    int zaokrouhlit = 1;
    QString posledni_pohyb;
    QString kde_je_ucetnictvi;

    QByteArray puvodni;

    // Row and column count from 1.
    QString &predpis(int radek, int sloupec) { return predpis_uctovani[size_t((radek - 1) * kSloupcu + sloupec - 1)]; }
    const QString &predpis(int radek, int sloupec) const
    {
        return predpis_uctovani[size_t((radek - 1) * kSloupcu + sloupec - 1)];
    }

    static RidFaZ vychozi(); // the local drive
    static RidFaZ zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// rid_fa_s.idx: settings of the stock invoicing run.
struct RidFaS {
    static constexpr int kVelikost = 568;
    static QString soubor() { return QStringLiteral("rid_fa_s.idx"); }

    QString cislo_faktury = QStringLiteral("1");
    QString cislo_dokladu = QStringLiteral("0"); // written once, never used
    QString banka_slovy, cislo_uctu, kod_banky, kod_statu, konstantni_symbol;
    QString splatnost_dni = QStringLiteral("10");
    std::array<QString, 5> texty_paty;
    std::array<QString, 6> skupiny_trzeb; // from, to of revenue lines 1..3
    std::array<QString, 6> ucty_trzeb;    // "SSS/AAA-st výk"
    int struktura_cisla = 1;
    int po_vystaveni_uctovat = 1;         // 1 checked, 2 not
    int po_vystaveni_archivovat = 1;
    int zaokrouhlit = 1;
    int doklad_dph = 1;
    QString kde_je_ucetnictvi;

    QByteArray puvodni;

    static RidFaS vychozi();
    static RidFaS zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// rid_kni.idx: the bank orders' settings from one run to the next: the books taking part, the payer
// of the printed order, and per bank the own account and the folder of its payment file.
struct RidKni {
    static constexpr int kVelikost = 590;
    static constexpr int kKnih = 9;
    static QString soubor() { return QStringLiteral("rid_kni.idx"); }

    std::array<bool, kKnih> knihy_v_prikazu{};
    QString tisk_ucet, tisk_kod_banky, tisk_banka, tisk_pobocka;
    QString jmeno_organizace;
    QString kb_ucet, kb_pobocka, kb_stanice, kb_klient, kb_soubor;
    QString csob_ucet, csob_slozka;
    QString cs_ucet, cs_soubor;
    QString moneta_ucet, moneta_soubor;
    QString sberbank_ucet, sberbank_soubor;
    QString raiffeisen_ucet, raiffeisen_soubor;
    QString wv_ucet, wv_jmeno_souboru, wv_interval_od, wv_interval_do, wv_kod_pevny;
    // Read from an older file to fill its box, kept while the program runs, never written: the
    // field goes to the file empty, its bytes zero.
    QString wv_kod_tajny;
    QString wv_soubor;
    int typ_banky = 1; // 1 "Tisk" .. 8 "WaldViertler"

    QByteArray puvodni; // the bytes read: the reserved strings at 213 go back unchanged

    static RidKni zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// A control file of the folder, found ignoring case; a new one gets the given spelling.
QString cesta_ridiciho_souboru(const QString &fakturyFolder, const QString &soubor);

// Each reads its record; a missing file is first written with the defaults. A file of another
// size, or one that cannot be read, is reported and never replaced.
io::Result<RidFaZ> cti_ridici_soubor_pro_faktury_za_zbozi(const QString &fakturyFolder);
io::Result<RidFaS> cti_ridici_soubor_pro_skladove_faktury(const QString &fakturyFolder);
// A missing rid_kni.idx gives the defaults in memory; no file is made.
io::Result<RidKni> cti_ridici_soubor_pro_knihu_faktur(const QString &fakturyFolder);

io::Status zapis_ridici_soubor_pro_faktury_za_zbozi(const QString &fakturyFolder, const RidFaZ &rid);
io::Status zapis_ridici_soubor_pro_skladove_faktury(const QString &fakturyFolder, const RidFaS &rid);
io::Status Zapis_ridici_soubor_pro_knihu_faktur(const QString &fakturyFolder, const RidKni &rid);

// A VAT rate as a template cell: the shortest decimal text with the decimal comma, cut to 3.
QString sazba_do_predpisu(double sazba);

// What reading rid_fa_z.idx adjusts: when the credit account of template row 4 is not the
// ledger's VAT account, rows 4 and 5 move down one (row 6 is lost, row 4 emptied); then row 1
// column 1 takes the customers account, rows 2 to 4 column 5 the VAT account and column 6 the
// three rates.
void uprav_predpis_uctovani(RidFaZ &rid, const ledger::RidUcet &ridUcet, const std::array<double, 3> &sazby);

// The ledger folder an invoice posts into: the company's Ucet on the record's drive.
QString dir_ucetnictvi(const QString &kde_je_ucetnictvi, const QString &firma);
// lbPocitac: "Účetnictví na disku D:" (the record's drive) for a ledger elsewhere, else
// "Účetnictví se vede na tomto počítači " (with the trailing blank).
QString popis_pocitace(const QString &kde_je_ucetnictvi, const QString &dirUcet, const QString &dirUcetnictvi);

} // namespace invoicing
