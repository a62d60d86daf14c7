#pragma once
// The ledger's control files in the Ucet folder: one fixed-size record each, read and written whole.
// Every struct keeps the bytes it was read from, so padding and unused string tails go back unchanged.
#include "platform/io/binrecord.h"
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace ledger {

// rid_ucet.idx: organisation type, account intervals, subledger accounts, closed periods.
struct RidUcet {
    static constexpr int kVelikost = 252;
    static QString soubor() { return QStringLiteral("rid_ucet.idx"); }

    quint8 typ_organizace = 1;                  // 1 business, 2 subsidised
    qint16 naklady_od = 0;
    qint16 naklady_do = 0;
    qint16 vynosy_od = 0;
    qint16 vynosy_do = 0;
    std::array<qint16, 10> ucty_odberatelu{};   // 0..4 followed in the VAT statement
    std::array<qint16, 10> ucty_dodavatelu{};
    std::array<qint16, 5> vybrane_ucty{};       // [0] material in transit .. [4] cash
    qint16 ucet_dph = 0;
    std::array<qint16, 5> dph_nakupy{};
    std::array<qint16, 5> dph_prodeje{};
    std::array<qint16, 4> intervaly2{};         // second cost from, to; second revenue from, to
    std::array<double, 2> sazby_rid{21.0, 15.0};
    std::array<qint16, 5> zustatkove_ucty{};
    std::array<bool, 13> uzavreno{};            // [0] opening state, [m] month m
    std::array<QString, 3> evidence;            // 30 characters each
    qint16 rezerva1 = 3;
    qint16 dph_doklad_z_ucetniho = 0;
    quint16 vazba_kniha_faktur = 1;             // 1 none, 2 always, 3 ask, 4 amounts from the book
    std::array<qint16, 10> rezerva2{};

    QByteArray puvodni;                         // bytes as read; empty for a new record

    static RidUcet zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;

    // Customer / supplier subledger account; account 0 never is one.
    bool fa_vydana(int ucet) const;
    bool fa_prijata(int ucet) const;
    // Month 0 is the opening state, 1..12 the months; anything else counts as closed.
    bool jeUzavreno(int mesic) const;
    // A cost or revenue account: not 0 and within one of the four intervals, bounds included.
    bool naklad_vynos(int su) const;
};

// rid-DPH.idx: 29 short strings that no routine interprets; kept as read.
struct RidDph {
    static constexpr int kVelikost = 528;
    static constexpr int kPocet = 29;
    static QString soubor() { return QStringLiteral("rid-DPH.idx"); }
    static const std::array<int, kPocet> &offsety();
    static int kapacita(int i);

    std::array<QString, kPocet> texty;
    QByteArray puvodni;

    static RidDph zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// rid_rez1.idx: parameters of the overhead allocation.
struct RidRez1 {
    static constexpr int kVelikost = 1157;
    static constexpr int kRadku = 15;
    static QString soubor() { return QStringLiteral("rid_rez1.idx"); }

    std::array<QString, kRadku> nazev_rezie;      // 20 characters
    std::array<QString, kRadku> vykon_rezie;      // 3 characters from here on unless noted
    std::array<QString, kRadku> rozpustit_od;
    std::array<QString, kRadku> rozpustit_do;
    std::array<QString, kRadku> podle_strediska;  // "ANO" / "NE"
    std::array<QString, kRadku> au_rezie;
    std::array<QString, kRadku> druh_zakladny;    // 1 character: "N" / "P"
    QString su_vnitropodnikovych_nakladu;
    QString su_vnitropodnikovych_vynosu;
    std::array<QString, 6> spotreba_vlastnich_vyrobku; // choice 1 SU, AU from, AU to; choice 2 the same
    std::array<QString, 10> ucty_zahrnout;
    std::array<QString, 10> ucty_nezahrnovat;
    std::array<QString, 100> vykony_nerozpoustet; // cell i: column i % 10 + 1, row i / 10 + 1

    QByteArray puvodni;

    static RidRez1 zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// Rid_NV.idx: parameters of the work-in-progress posting (record veta_nedokoncene_vyroby).
struct RidNv {
    static constexpr int kVelikost = 545;
    static QString soubor() { return QStringLiteral("Rid_NV.idx"); }

    std::array<QString, 4> vykony;           // this year from, to; next year from, to
    std::array<QString, 4> ucet_bezny_rok;   // debit SU, debit AU, credit SU, credit AU
    std::array<QString, 4> ucet_pristi_rok;
    bool strediska = false;
    std::array<QString, 24> ucty;            // six rows of SU from, AU from, SU to, AU to
    std::array<QString, 100> ukoncena_sklizen;

    QByteArray puvodni;

    static RidNv vychozi();                  // the record a new file gets
    static RidNv zeZaznamu(const io::BinRecord &r);
    io::BinRecord doZaznamu() const;
};

// Name of rid_rez2.idx, the text file of overhead bases given by ratio.
QString souborRez2();

// Path of a control file in the Ucet folder, found ignoring case; a new one gets the given spelling.
QString cestaRidicihoSouboru(const QString &ucetFolder, const QString &soubor);

// Reads rid_ucet.idx; writes the creation values first when it is missing.
// A file of another size or one that cannot be read is reported, never replaced.
io::Result<RidUcet> cti_ridici_soubor(const QString &ucetFolder);
// Writes the whole record (the basic parameters, the next year's file of the annual transfer).
io::Status zapis_ridici_soubor(const QString &ucetFolder, const RidUcet &rid);

// rid_ucet.idx for a writer that checks it before every document: another program may close a
// month at any moment. The bytes are read again unless the file's identity and times show it
// untouched since a read (see nacti), and parsed again only when they changed.
class RidiciSouborUctu {
public:
    explicit RidiciSouborUctu(QString ucetFolder) : m_slozka(std::move(ucetFolder)) {}
    // As cti_ridici_soubor; true when the record is new or changed since the last call.
    io::Result<bool> nacti();
    const RidUcet &rid() const { return m_rid; }

    // What tells a file that nobody has touched since it was read.
    struct Otisk {
        quint64 zarizeni = 0, uzel = 0;
        qint64 velikost = -1;
        qint64 zmena_s = 0, zmena_ns = 0, stav_s = 0, stav_ns = 0;
        bool operator==(const Otisk &) const = default;
    };

private:
    QString m_slozka;
    QString m_cesta; // the file found, empty until a read succeeded
    QByteArray m_cestaSouboru;
    RidUcet m_rid;
    Otisk m_otisk;
    bool m_otiskPlati = false;
};

// rid-DPH.idx: read, or created cleared when missing; written back whole.
io::Result<RidDph> zaloz_ridici_soubor_pro_DPH(const QString &ucetFolder);
io::Status zapis_ridici_soubor_pro_DPH(const QString &ucetFolder, const RidDph &rid);

// rid_rez1.idx: created empty (replacing any file), read, and rewritten in an existing file.
io::Status zaloz_ridici_soubor_pro_rezie_1(const QString &ucetFolder);
io::Result<RidRez1> precti_ridici_soubor_pro_rezie_1(const QString &ucetFolder);
io::Status zapis_ridici_soubor_pro_rezie_1(const QString &ucetFolder, const RidRez1 &rid);

// rid_rez2.idx: one line per base; no file means no lines, and no lines removes the file.
io::Result<QStringList> precti_ridici_soubor_pro_rezie_2(const QString &ucetFolder);
io::Status zapis_ridici_soubor_pro_rezie_2(const QString &ucetFolder, const QStringList &radky);

// Rid_NV.idx: created with its defaults (replacing any file), read, and rewritten in an existing file.
io::Status zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(const QString &ucetFolder);
io::Result<RidNv> precti_ridici_soubor_pro_nedokoncenou_vyrobu(const QString &ucetFolder);
io::Status zapis_ridici_soubor_pro_nedokoncenou_vyrobu(const QString &ucetFolder, const RidNv &rid);

} // namespace ledger
