#pragma once
// rid_bank.idx of the payroll folder: the levy rows' bank data and the parameters of the bank
// outputs, one record of 888 bytes. The four key parts of the bank files never stay in it: they
// live in a per-user store readable by its owner only.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QString>

namespace payroll {

namespace veta_ridici_banka {
constexpr int velikost = 888;
constexpr int odvod_ucet = 0;         // 4 x String[20]
constexpr int odvod_kod_banky = 84;   // 4 x String[4]
constexpr int odvod_variabilni = 104; // 4 x String[10]
constexpr int odvod_konstantni = 148; // 4 x String[4]
constexpr int odvod_specificky = 168; // 4 x String[10]
constexpr int typ_banky = 887;
} // namespace veta_ridici_banka

// A stored text field: its offset and capacity.
struct PoleBanky {
    int offset;
    int delka;
};

namespace pole_banky {
constexpr PoleBanky tisk_ucet{212, 20}, tisk_kod_banky{233, 4}, tisk_banka{238, 30}, tisk_pobocka{269, 30};
constexpr PoleBanky jmeno_organizace{300, 20};
constexpr PoleBanky kb_ucet{321, 20}, kb_pobocka{342, 3}, kb_stanice{346, 6}, kb_klient{353, 10}, kb_slozka{364, 30};
constexpr PoleBanky csob_ucet{395, 20}, csob_klient{416, 4}, csob_komitent{421, 10}, csob_pobocka{432, 3},
    csob_interval_od{436, 3}, csob_interval_do{440, 3}, csob_klic_pevny{444, 6}, csob_klic_denni{451, 6},
    csob_slozka{458, 30};
constexpr PoleBanky cs_ucet{489, 20}, cs_slozka{510, 30};
constexpr PoleBanky ge_ucet{541, 20}, ge_slozka{562, 30};
constexpr PoleBanky volksbank_ucet{593, 20}, volksbank_slozka{614, 30};
constexpr PoleBanky raiffeisen_ucet{645, 20}, raiffeisen_slozka{666, 30};
constexpr PoleBanky wv_ucet{697, 20}, wv_jmeno_souboru{718, 20}, wv_interval_od{739, 3}, wv_interval_do{743, 3},
    wv_kod_pevny{747, 6}, wv_kod_tajny{754, 6}, wv_slozka{761, 30};
constexpr PoleBanky dis_slozka{792, 30}, dis_jmeno_organizace{823, 20}, dis_cislo_organizace{844, 5},
    dis_pobocka{850, 3}, dis_sberny_ucet{854, 20}, dis_sazba_cs{875, 5}, dis_sazba_jine{881, 5};
} // namespace pole_banky

// Columns of a levy row, in the grid's order.
enum class SloupecOdvodu { Ucet = 0, KodBanky, Variabilni, Konstantni, Specificky };

// The levy rows: 1 social insurance, 2 advance tax, 3 withholding tax, 4 union dues.
struct RadekOdvodu {
    QString ucet, kodBanky, variabilni, konstantni, specificky;
    bool operator==(const RadekOdvodu &) const = default;
};

// The four key parts the user types from the bank's instructions.
struct KliceBanky {
    QString csobPevny, csobDenni, wvPevny, wvTajny;
    bool operator==(const KliceBanky &) const = default;
};

class VetaRidiciBanka {
public:
    VetaRidiciBanka();
    // The record as read from a file of 888 bytes.
    static VetaRidiciBanka zBajtu(const QByteArray &bajty);

    QString text(PoleBanky pole) const;
    void setText(PoleBanky pole, const QString &text); // cut to the field

    RadekOdvodu odvod(int radek) const; // 1..4
    void setOdvod(int radek, const RadekOdvodu &r);

    // The last page of the bank-order window: 1-9, 21 for the book page.
    int typBanky() const;
    void setTypBanky(int typ);

    KliceBanky klice() const;
    void setKlice(const KliceBanky &klice);

    const io::BinRecord &zaznam() const { return m_rec; }

private:
    io::BinRecord m_rec;
};

QString souborRidiciBanky(const QString &dirMzdy);

// A missing file gives empty texts and typ_banky 1; a short or unreadable one fails.
io::Result<VetaRidiciBanka> cti_ridici_soubor_pro_banku(const QString &dirMzdy);
// Rewrites the whole record; the key fields are always written empty. Key parts the record still
// holds (an older file's) go into the key store souborKlicu first, so no writer loses them.
io::Status zapis_ridici_soubor_pro_banku(const QString &dirMzdy, const VetaRidiciBanka &veta,
                                         const QString &souborKlicu);

// The per-user key store: a file of mode 0600 in the user's configuration folder, one entry per
// payroll folder.
QString souborKlicuBanky();
io::Result<KliceBanky> cti_klice_banky(const QString &soubor, const QString &dirMzdy);
io::Status uloz_klice_banky(const QString &soubor, const QString &dirMzdy, const KliceBanky &klice);
// The folder's entry gone (the store file too when it was the last one).
io::Status zrus_klice_banky(const QString &soubor, const QString &dirMzdy);
// The year transfer: the keys of one payroll folder given to the next year's, unless that one
// holds a key part of its own.
io::Status prenes_klice_banky(const QString &soubor, const QString &zDirMzdy, const QString &doDirMzdy);

// The keys a window shows: the store's, with any value an older rid_bank.idx still holds taking
// their place (it is moved into the store at the next save).
KliceBanky klice_k_zobrazeni(const KliceBanky &zUloziste, const VetaRidiciBanka &veta);

} // namespace payroll
