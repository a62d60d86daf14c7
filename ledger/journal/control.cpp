#include "ledger/journal/control.h"

#include "platform/io/codepage.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace ledger {

namespace {

// rid_ucet.idx
namespace U {
constexpr int typ_organizace = 0;
constexpr int naklady_od = 2;
constexpr int naklady_do = 4;
constexpr int vynosy_od = 6;
constexpr int vynosy_do = 8;
constexpr int ucty_odberatelu = 10;
constexpr int ucty_dodavatelu = 30;
constexpr int vybrane_1_4 = 50;
constexpr int ucet_dph = 58;
constexpr int dph_nakupy_1_3 = 60;
constexpr int dph_prodeje_1_3 = 66;
constexpr int vybrane_5 = 72;
constexpr int intervaly2 = 74;
constexpr int dph_nakupy_4_5 = 82;
constexpr int dph_prodeje_4_5 = 86;
constexpr int padding2 = 90;
constexpr int sazby_rid = 92;
constexpr int zustatkove_ucty = 108;
constexpr int uzavreno = 118;
constexpr int evidence = 131;
constexpr int rezerva1 = 224;
constexpr int dph_doklad_z_ucetniho = 226;
constexpr int vazba_kniha_faktur = 228;
constexpr int rezerva2 = 230;
constexpr int padding3 = 250;
static_assert(ucty_odberatelu + 10 * 2 == ucty_dodavatelu);
static_assert(ucty_dodavatelu + 10 * 2 == vybrane_1_4);
static_assert(vybrane_1_4 + 4 * 2 == ucet_dph);
static_assert(dph_prodeje_1_3 + 3 * 2 == vybrane_5);
static_assert(dph_prodeje_4_5 + 2 * 2 == padding2);
static_assert(sazby_rid + 2 * 8 == zustatkove_ucty);
static_assert(zustatkove_ucty + 5 * 2 == uzavreno);
static_assert(uzavreno + 13 == evidence);
static_assert(evidence + 3 * 31 == rezerva1);
static_assert(rezerva2 + 10 * 2 == padding3);
static_assert(padding3 + 2 == RidUcet::kVelikost);
} // namespace U

// rid_rez1.idx: each column of the 15-row table lies row after row.
namespace R1 {
constexpr int nazev_rezie = 0;
constexpr int vykon_rezie = 315;
constexpr int rozpustit_od = 375;
constexpr int rozpustit_do = 435;
constexpr int podle_strediska = 495;
constexpr int au_rezie = 555;
constexpr int druh_zakladny = 615;
constexpr int su_naklady = 645;
constexpr int su_vynosy = 649;
constexpr int spotreba = 653;
constexpr int ucty_zahrnout = 677;
constexpr int ucty_nezahrnovat = 717;
constexpr int vykony_nerozpoustet = 757;
static_assert(nazev_rezie + 15 * 21 == vykon_rezie);
static_assert(au_rezie + 15 * 4 == druh_zakladny);
static_assert(druh_zakladny + 15 * 2 == su_naklady);
static_assert(spotreba + 6 * 4 == ucty_zahrnout);
static_assert(ucty_nezahrnovat + 10 * 4 == vykony_nerozpoustet);
static_assert(vykony_nerozpoustet + 100 * 4 == RidRez1::kVelikost);
} // namespace R1

// Rid_NV.idx
namespace NV {
constexpr int vykony = 0;
constexpr int ucet_bezny_rok = 16;
constexpr int ucet_pristi_rok = 32;
constexpr int strediska = 48;
constexpr int ucty = 49;
constexpr int ukoncena_sklizen = 145;
static_assert(ucet_pristi_rok + 4 * 4 == strediska);
static_assert(ucty + 24 * 4 == ukoncena_sklizen);
static_assert(ukoncena_sklizen + 100 * 4 == RidNv::kVelikost);
} // namespace NV

io::BinRecord zaklad(const QByteArray &puvodni, int velikost)
{
    io::BinRecord r(velikost);
    if (puvodni.size() == velikost)
        r.setBytes(puvodni);
    return r;
}

template <std::size_t N>
void ctiI16(const io::BinRecord &r, int off, std::array<qint16, N> &a, std::size_t od = 0, std::size_t pocet = N)
{
    for (std::size_t i = 0; i < pocet; ++i)
        a[od + i] = r.i16(off + int(2 * i));
}

template <std::size_t N>
void zapisI16(io::BinRecord &r, int off, const std::array<qint16, N> &a, std::size_t od = 0, std::size_t pocet = N)
{
    for (std::size_t i = 0; i < pocet; ++i)
        r.setI16(off + int(2 * i), a[od + i]);
}

template <std::size_t N>
void ctiTexty(const io::BinRecord &r, int off, int kapacita, std::array<QString, N> &a)
{
    for (std::size_t i = 0; i < N; ++i)
        a[i] = r.shortString(off + int(i) * (kapacita + 1), kapacita);
}

// An unchanged text keeps its bytes, the undefined tail behind the length included.
void zapisText(io::BinRecord &r, int off, int kapacita, const QString &text)
{
    if (r.shortString(off, kapacita) != text)
        r.setShortString(off, kapacita, text);
}

template <std::size_t N>
void zapisTexty(io::BinRecord &r, int off, int kapacita, const std::array<QString, N> &a)
{
    for (std::size_t i = 0; i < N; ++i)
        zapisText(r, off + int(i) * (kapacita + 1), kapacita, a[i]);
}

QString cesta(const QString &ucetFolder, const QString &soubor)
{
    return cestaRidicihoSouboru(ucetFolder, soubor);
}

// Reads a record; writes `novy` first when the file is missing. A present but bad file stays as it is.
template <typename T>
io::Result<T> ctiNeboZaloz(const QString &ucetFolder, const T &novy)
{
    const QString path = cesta(ucetFolder, T::soubor());
    if (!QFile::exists(path)) {
        const io::Status s = novy.doZaznamu().save(path);
        if (!s)
            return io::Result<T>::failure(s.error());
    }
    auto r = io::BinRecord::load(path, T::kVelikost);
    if (!r)
        return io::Result<T>::failure(r.error());
    return T::zeZaznamu(*r);
}

template <typename T>
io::Result<T> ctiExistujici(const QString &ucetFolder)
{
    auto r = io::BinRecord::load(cesta(ucetFolder, T::soubor()), T::kVelikost);
    if (!r)
        return io::Result<T>::failure(r.error());
    return T::zeZaznamu(*r);
}

// The old writers updated the record in place, so the file had to be there already.
template <typename T>
io::Status prepisExistujici(const QString &ucetFolder, const T &rid)
{
    const QString path = cesta(ucetFolder, T::soubor());
    if (!QFile::exists(path))
        return io::Status::failure(QStringLiteral("Soubor %1 neexistuje.").arg(path));
    return rid.doZaznamu().save(path);
}

} // namespace

// ---- rid_ucet.idx ----

RidUcet RidUcet::zeZaznamu(const io::BinRecord &r)
{
    RidUcet u;
    u.puvodni = r.bytes();
    u.typ_organizace = r.u8(U::typ_organizace);
    u.naklady_od = r.i16(U::naklady_od);
    u.naklady_do = r.i16(U::naklady_do);
    u.vynosy_od = r.i16(U::vynosy_od);
    u.vynosy_do = r.i16(U::vynosy_do);
    ctiI16(r, U::ucty_odberatelu, u.ucty_odberatelu);
    ctiI16(r, U::ucty_dodavatelu, u.ucty_dodavatelu);
    ctiI16(r, U::vybrane_1_4, u.vybrane_ucty, 0, 4);
    u.vybrane_ucty[4] = r.i16(U::vybrane_5);
    u.ucet_dph = r.i16(U::ucet_dph);
    ctiI16(r, U::dph_nakupy_1_3, u.dph_nakupy, 0, 3);
    ctiI16(r, U::dph_nakupy_4_5, u.dph_nakupy, 3, 2);
    ctiI16(r, U::dph_prodeje_1_3, u.dph_prodeje, 0, 3);
    ctiI16(r, U::dph_prodeje_4_5, u.dph_prodeje, 3, 2);
    ctiI16(r, U::intervaly2, u.intervaly2);
    u.sazby_rid[0] = r.f64(U::sazby_rid);
    u.sazby_rid[1] = r.f64(U::sazby_rid + 8);
    ctiI16(r, U::zustatkove_ucty, u.zustatkove_ucty);
    for (int m = 0; m < 13; ++m)
        u.uzavreno[std::size_t(m)] = r.boolean(U::uzavreno + m);
    ctiTexty(r, U::evidence, 30, u.evidence);
    u.rezerva1 = r.i16(U::rezerva1);
    u.dph_doklad_z_ucetniho = r.i16(U::dph_doklad_z_ucetniho);
    u.vazba_kniha_faktur = r.u16(U::vazba_kniha_faktur);
    ctiI16(r, U::rezerva2, u.rezerva2);
    return u;
}

io::BinRecord RidUcet::doZaznamu() const
{
    io::BinRecord r = zaklad(puvodni, kVelikost);
    r.setU8(U::typ_organizace, typ_organizace);
    r.setI16(U::naklady_od, naklady_od);
    r.setI16(U::naklady_do, naklady_do);
    r.setI16(U::vynosy_od, vynosy_od);
    r.setI16(U::vynosy_do, vynosy_do);
    zapisI16(r, U::ucty_odberatelu, ucty_odberatelu);
    zapisI16(r, U::ucty_dodavatelu, ucty_dodavatelu);
    zapisI16(r, U::vybrane_1_4, vybrane_ucty, 0, 4);
    r.setI16(U::vybrane_5, vybrane_ucty[4]);
    r.setI16(U::ucet_dph, ucet_dph);
    zapisI16(r, U::dph_nakupy_1_3, dph_nakupy, 0, 3);
    zapisI16(r, U::dph_nakupy_4_5, dph_nakupy, 3, 2);
    zapisI16(r, U::dph_prodeje_1_3, dph_prodeje, 0, 3);
    zapisI16(r, U::dph_prodeje_4_5, dph_prodeje, 3, 2);
    zapisI16(r, U::intervaly2, intervaly2);
    r.setF64(U::sazby_rid, sazby_rid[0]);
    r.setF64(U::sazby_rid + 8, sazby_rid[1]);
    zapisI16(r, U::zustatkove_ucty, zustatkove_ucty);
    for (int m = 0; m < 13; ++m)
        r.setBoolean(U::uzavreno + m, uzavreno[std::size_t(m)]);
    zapisTexty(r, U::evidence, 30, evidence);
    r.setI16(U::rezerva1, rezerva1);
    r.setI16(U::dph_doklad_z_ucetniho, dph_doklad_z_ucetniho);
    r.setU16(U::vazba_kniha_faktur, vazba_kniha_faktur);
    zapisI16(r, U::rezerva2, rezerva2);
    return r;
}

namespace {
// Account 0 marks an unused slot, never an account.
bool mezi(const std::array<qint16, 10> &ucty, int ucet)
{
    return ucet != 0 && std::find(ucty.begin(), ucty.end(), ucet) != ucty.end();
}
} // namespace

bool RidUcet::fa_vydana(int ucet) const
{
    return mezi(ucty_odberatelu, ucet);
}

bool RidUcet::fa_prijata(int ucet) const
{
    return mezi(ucty_dodavatelu, ucet);
}

bool RidUcet::jeUzavreno(int mesic) const
{
    if (mesic < 0 || mesic > 12)
        return true;
    return uzavreno[std::size_t(mesic)];
}

// ---- rid-DPH.idx ----

const std::array<int, RidDph::kPocet> &RidDph::offsety()
{
    static const std::array<int, kPocet> o{0,   41,  54,  56,  58,  60,  62,  75,  113, 139,
                                           151, 173, 185, 190, 209, 215, 236, 264, 274, 299,
                                           312, 350, 388, 414, 426, 464, 495, 516, 522};
    return o;
}

int RidDph::kapacita(int i)
{
    const int konec = i + 1 < kPocet ? offsety()[std::size_t(i + 1)] : kVelikost;
    return konec - offsety()[std::size_t(i)] - 1;
}

RidDph RidDph::zeZaznamu(const io::BinRecord &r)
{
    RidDph d;
    d.puvodni = r.bytes();
    for (int i = 0; i < kPocet; ++i)
        d.texty[std::size_t(i)] = r.shortString(offsety()[std::size_t(i)], kapacita(i));
    return d;
}

io::BinRecord RidDph::doZaznamu() const
{
    io::BinRecord r = zaklad(puvodni, kVelikost);
    for (int i = 0; i < kPocet; ++i)
        zapisText(r, offsety()[std::size_t(i)], kapacita(i), texty[std::size_t(i)]);
    return r;
}

// ---- rid_rez1.idx ----

RidRez1 RidRez1::zeZaznamu(const io::BinRecord &r)
{
    RidRez1 x;
    x.puvodni = r.bytes();
    ctiTexty(r, R1::nazev_rezie, 20, x.nazev_rezie);
    ctiTexty(r, R1::vykon_rezie, 3, x.vykon_rezie);
    ctiTexty(r, R1::rozpustit_od, 3, x.rozpustit_od);
    ctiTexty(r, R1::rozpustit_do, 3, x.rozpustit_do);
    ctiTexty(r, R1::podle_strediska, 3, x.podle_strediska);
    ctiTexty(r, R1::au_rezie, 3, x.au_rezie);
    ctiTexty(r, R1::druh_zakladny, 1, x.druh_zakladny);
    x.su_vnitropodnikovych_nakladu = r.shortString(R1::su_naklady, 3);
    x.su_vnitropodnikovych_vynosu = r.shortString(R1::su_vynosy, 3);
    ctiTexty(r, R1::spotreba, 3, x.spotreba_vlastnich_vyrobku);
    ctiTexty(r, R1::ucty_zahrnout, 3, x.ucty_zahrnout);
    ctiTexty(r, R1::ucty_nezahrnovat, 3, x.ucty_nezahrnovat);
    ctiTexty(r, R1::vykony_nerozpoustet, 3, x.vykony_nerozpoustet);
    return x;
}

io::BinRecord RidRez1::doZaznamu() const
{
    io::BinRecord r = zaklad(puvodni, kVelikost);
    zapisTexty(r, R1::nazev_rezie, 20, nazev_rezie);
    zapisTexty(r, R1::vykon_rezie, 3, vykon_rezie);
    zapisTexty(r, R1::rozpustit_od, 3, rozpustit_od);
    zapisTexty(r, R1::rozpustit_do, 3, rozpustit_do);
    zapisTexty(r, R1::podle_strediska, 3, podle_strediska);
    zapisTexty(r, R1::au_rezie, 3, au_rezie);
    zapisTexty(r, R1::druh_zakladny, 1, druh_zakladny);
    zapisText(r, R1::su_naklady, 3, su_vnitropodnikovych_nakladu);
    zapisText(r, R1::su_vynosy, 3, su_vnitropodnikovych_vynosu);
    zapisTexty(r, R1::spotreba, 3, spotreba_vlastnich_vyrobku);
    zapisTexty(r, R1::ucty_zahrnout, 3, ucty_zahrnout);
    zapisTexty(r, R1::ucty_nezahrnovat, 3, ucty_nezahrnovat);
    zapisTexty(r, R1::vykony_nerozpoustet, 3, vykony_nerozpoustet);
    return r;
}

// ---- Rid_NV.idx ----

RidNv RidNv::vychozi()
{
    RidNv n;
    const std::array<const char *, 24> ucty{"500", "0",   "599", "899", // NV 1
                                            "599", "900", "599", "999", // NV 2
                                            "613", "300", "613", "399", // NV 3
                                            "",    "",    "",    "",    // NV 4
                                            "",    "",    "",    "",    // NV 5
                                            "613", "100", "613", "199"}; // Produkce
    for (std::size_t i = 0; i < ucty.size(); ++i)
        n.ucty[i] = QString::fromLatin1(ucty[i]);
    return n;
}

RidNv RidNv::zeZaznamu(const io::BinRecord &r)
{
    RidNv n;
    n.puvodni = r.bytes();
    ctiTexty(r, NV::vykony, 3, n.vykony);
    ctiTexty(r, NV::ucet_bezny_rok, 3, n.ucet_bezny_rok);
    ctiTexty(r, NV::ucet_pristi_rok, 3, n.ucet_pristi_rok);
    n.strediska = r.boolean(NV::strediska);
    ctiTexty(r, NV::ucty, 3, n.ucty);
    ctiTexty(r, NV::ukoncena_sklizen, 3, n.ukoncena_sklizen);
    return n;
}

io::BinRecord RidNv::doZaznamu() const
{
    io::BinRecord r = zaklad(puvodni, kVelikost);
    zapisTexty(r, NV::vykony, 3, vykony);
    zapisTexty(r, NV::ucet_bezny_rok, 3, ucet_bezny_rok);
    zapisTexty(r, NV::ucet_pristi_rok, 3, ucet_pristi_rok);
    r.setBoolean(NV::strediska, strediska);
    zapisTexty(r, NV::ucty, 3, ucty);
    zapisTexty(r, NV::ukoncena_sklizen, 3, ukoncena_sklizen);
    return r;
}

// ---- files ----

QString souborRez2()
{
    return QStringLiteral("rid_rez2.idx");
}

QString cestaRidicihoSouboru(const QString &ucetFolder, const QString &soubor)
{
    return io::resolvePath(io::joinPath(ucetFolder, soubor));
}

io::Result<RidUcet> cti_ridici_soubor(const QString &ucetFolder)
{
    return ctiNeboZaloz(ucetFolder, RidUcet{});
}

io::Status zapis_ridici_soubor(const QString &ucetFolder, const RidUcet &rid)
{
    return rid.doZaznamu().save(cesta(ucetFolder, RidUcet::soubor()));
}

io::Result<RidDph> zaloz_ridici_soubor_pro_DPH(const QString &ucetFolder)
{
    return ctiNeboZaloz(ucetFolder, RidDph{});
}

io::Status zapis_ridici_soubor_pro_DPH(const QString &ucetFolder, const RidDph &rid)
{
    return rid.doZaznamu().save(cesta(ucetFolder, RidDph::soubor()));
}

io::Status zaloz_ridici_soubor_pro_rezie_1(const QString &ucetFolder)
{
    return RidRez1{}.doZaznamu().save(cesta(ucetFolder, RidRez1::soubor()));
}

io::Result<RidRez1> precti_ridici_soubor_pro_rezie_1(const QString &ucetFolder)
{
    return ctiExistujici<RidRez1>(ucetFolder);
}

io::Status zapis_ridici_soubor_pro_rezie_1(const QString &ucetFolder, const RidRez1 &rid)
{
    return prepisExistujici(ucetFolder, rid);
}

io::Result<QStringList> precti_ridici_soubor_pro_rezie_2(const QString &ucetFolder)
{
    const QString path = cesta(ucetFolder, souborRez2());
    if (!QFile::exists(path))
        return QStringList{};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return io::Result<QStringList>::failure(QStringLiteral("Soubor %1 nelze otevřít pro čtení.").arg(path));
    QStringList radky;
    QByteArray data = f.readAll();
    if (data.endsWith('\n'))
        data.chop(1);
    if (data.endsWith('\r'))
        data.chop(1);
    if (data.isEmpty())
        return radky;
    for (QByteArray radek : data.split('\n')) {
        if (radek.endsWith('\r'))
            radek.chop(1);
        radky << io::fromCp1250(radek);
    }
    return radky;
}

io::Status zapis_ridici_soubor_pro_rezie_2(const QString &ucetFolder, const QStringList &radky)
{
    const QString path = cesta(ucetFolder, souborRez2());
    if (radky.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            return io::Status::failure(QStringLiteral("Soubor %1 nelze smazat.").arg(path));
        return {};
    }
    QByteArray data;
    for (const QString &radek : radky)
        data += io::toCp1250(radek) + "\r\n";
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(path));
    return {};
}

io::Status zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(const QString &ucetFolder)
{
    return RidNv::vychozi().doZaznamu().save(cesta(ucetFolder, RidNv::soubor()));
}

io::Result<RidNv> precti_ridici_soubor_pro_nedokoncenou_vyrobu(const QString &ucetFolder)
{
    return ctiExistujici<RidNv>(ucetFolder);
}

io::Status zapis_ridici_soubor_pro_nedokoncenou_vyrobu(const QString &ucetFolder, const RidNv &rid)
{
    return prepisExistujici(ucetFolder, rid);
}

} // namespace ledger
