/*
 * Turns the fixed-size control records of the Ucet folder into structs and back, and keeps one
 * line-based text file beside them. Reading loads a whole record and zeZaznamu copies its fields
 * out; writing builds a whole record with doZaznamu and saves it. ctiNeboZaloz creates a missing
 * file first, while prepisExistujici refuses to write where no file is. RidiciSouborUctu sits on
 * top of the rid_ucet.idx read and skips as much of it as the file's times and bytes allow, so its
 * path, record and print belong together.
 */
#include "ledger/journal/control.h"

#include "ledger/journal/record_layout.h"

#include "platform/io/codepage.h"
#include "platform/io/paths.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ledger {

namespace {

// rid_ucet.idx
namespace U {
// Byte offsets within the record. Byte 1 belongs to no field, as typ_organizace takes one byte and
// the 16-bit values start at 2. Accounts 4 and 5 of the VAT lists and the fifth vybrane account
// lie apart from the first ones, hence the split names.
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
// Each check adds a field's size to its offset and expects the next field there: ten 16-bit
// accounts from 10 end at 30, three texts of 31 bytes from 131 end at 224. A wrong offset stops
// the build instead of shifting data in users' files.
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
using namespace rozlozeni;
// The second number is the text's capacity, the one in brackets its column's offset. A cell takes
// one byte more than its capacity, for the length: 15 names of 20 fill 15 * 21 = 315 bytes, so the
// next column starts at 315.
constexpr std::array<Pole<RidRez1>, 13> kRez1{
    texty<&RidRez1::nazev_rezie, 20>(0),
    texty<&RidRez1::vykon_rezie, 3>(315),
    texty<&RidRez1::rozpustit_od, 3>(375),
    texty<&RidRez1::rozpustit_do, 3>(435),
    texty<&RidRez1::podle_strediska, 3>(495),
    texty<&RidRez1::au_rezie, 3>(555),
    texty<&RidRez1::druh_zakladny, 1>(615),
    text<&RidRez1::su_vnitropodnikovych_nakladu, 3>(645),
    text<&RidRez1::su_vnitropodnikovych_vynosu, 3>(649),
    texty<&RidRez1::spotreba_vlastnich_vyrobku, 3>(653),
    texty<&RidRez1::ucty_zahrnout, 3>(677),
    texty<&RidRez1::ucty_nezahrnovat, 3>(717),
    texty<&RidRez1::vykony_nerozpoustet, 3>(757),
};
static_assert(souvisle(kRez1, RidRez1::kVelikost));

// Rid_NV.idx
constexpr std::array<Pole<RidNv>, 6> kNv{
    texty<&RidNv::vykony, 3>(0),
    texty<&RidNv::ucet_bezny_rok, 3>(16),
    texty<&RidNv::ucet_pristi_rok, 3>(32),
    logicka<&RidNv::strediska>(48),
    texty<&RidNv::ucty, 3>(49),
    texty<&RidNv::ukoncena_sklizen, 3>(145),
};
static_assert(souvisle(kNv, RidNv::kVelikost));

// The record that the RidUcet and RidDph writers fill in: the bytes as read, so that whatever no
// field covers survives. Bytes of any other length, such as the empty puvodni of a new struct, are
// ignored and a new record is used.
io::BinRecord zaklad(const QByteArray &puvodni, int velikost)
{
    io::BinRecord r(velikost);
    if (puvodni.size() == velikost)
        r.setBytes(puvodni);
    return r;
}

// Copies pocet consecutive 16-bit values from off into a, starting at index od, so one array can
// be gathered from two places. With off 82, od 3 and pocet 2, bytes 82 and 84 go to a[3] and a[4].
// Nothing checks the bounds: od + pocet must not exceed N.
template <std::size_t N>
void ctiI16(const io::BinRecord &r, int off, std::array<qint16, N> &a, std::size_t od = 0, std::size_t pocet = N)
{
    for (std::size_t i = 0; i < pocet; ++i)
        a[od + i] = r.i16(off + int(2 * i));
}

// The mirror of ctiI16; a call here needs the same offset, od and pocet as the one that reads the
// field.
template <std::size_t N>
void zapisI16(io::BinRecord &r, int off, const std::array<qint16, N> &a, std::size_t od = 0, std::size_t pocet = N)
{
    for (std::size_t i = 0; i < pocet; ++i)
        r.setI16(off + int(2 * i), a[od + i]);
}

// Cells follow one another every kapacita + 1 bytes, the extra one holding the length: the three
// texts of evidence start at 131, 162 and 193.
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
    // A record just created is loaded back as well, so the caller gets a struct whose puvodni
    // holds the file's bytes, the same as for an older file.
    auto r = io::BinRecord::load(path, T::kVelikost);
    if (!r)
        return io::Result<T>::failure(r.error());
    return T::zeZaznamu(*r);
}

// Unlike ctiNeboZaloz, this creates nothing; a failed load goes back to the caller with its error.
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
    // Kept whole so that doZaznamu can lay the fields over them; without them a rewrite would lose
    // the padding and the tails of the texts.
    u.puvodni = r.bytes();
    u.typ_organizace = r.u8(U::typ_organizace);
    u.naklady_od = r.i16(U::naklady_od);
    u.naklady_do = r.i16(U::naklady_do);
    u.vynosy_od = r.i16(U::vynosy_od);
    u.vynosy_do = r.i16(U::vynosy_do);
    ctiI16(r, U::ucty_odberatelu, u.ucty_odberatelu);
    ctiI16(r, U::ucty_dodavatelu, u.ucty_dodavatelu);
    // The first four accounts lie together at 50, the fifth at 72 behind the VAT accounts.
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
    // One byte for each period: 118 is the opening state, 119 to 130 the months 1 to 12.
    for (int m = 0; m < 13; ++m)
        u.uzavreno[std::size_t(m)] = r.boolean(U::uzavreno + m);
    ctiTexty(r, U::evidence, 30, u.evidence);
    u.rezerva1 = r.i16(U::rezerva1);
    u.dph_doklad_z_ucetniho = r.i16(U::dph_doklad_z_ucetniho);
    u.vazba_kniha_faktur = r.u16(U::vazba_kniha_faktur);
    ctiI16(r, U::rezerva2, u.rezerva2);
    return u;
}

// Writes the same fields at the same offsets as zeZaznamu reads them; a field added to one has to
// be added to the other, or an edit of it is lost.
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

// The number is compared as an int, not cut to the 16 bits of the slots, so one above 32767
// matches no account.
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
    // The test also protects the index below: -1 cast to size_t would point far outside the 13
    // flags.
    if (mesic < 0 || mesic > 12)
        return true;
    return uzavreno[std::size_t(mesic)];
}

// ---- rid-DPH.idx ----

const std::array<int, RidDph::kPocet> &RidDph::offsety()
{
    // Start of each text, in ascending order; kapacita derives the lengths from the gaps, so
    // changing one offset also changes the capacity of the text before it.
    static const std::array<int, kPocet> o{0,   41,  54,  56,  58,  60,  62,  75,  113, 139,
                                           151, 173, 185, 190, 209, 215, 236, 264, 274, 299,
                                           312, 350, 388, 414, 426, 464, 495, 516, 522};
    return o;
}

int RidDph::kapacita(int i)
{
    // A text reaches up to the next offset, the last one up to the end of the record, less the
    // length byte: text 0 holds 41 - 0 - 1 = 40 characters, text 28 holds 528 - 522 - 1 = 5. The
    // index must be 0 to 28.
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
    // Only texts that differ from the record's are written, so a struct read and saved without
    // edits gives back the same bytes.
    for (int i = 0; i < kPocet; ++i)
        zapisText(r, offsety()[std::size_t(i)], kapacita(i), texty[std::size_t(i)]);
    return r;
}

// ---- rid_rez1.idx ----

RidRez1 RidRez1::zeZaznamu(const io::BinRecord &r)
{
    // Reading and writing share the table kRez1, so both use the same offsets.
    return cti(r, kRez1);
}

io::BinRecord RidRez1::doZaznamu() const
{
    return zapis(*this, kRez1);
}

// ---- Rid_NV.idx ----

RidNv RidNv::vychozi()
{
    // Only the account rows get values; the other texts stay empty and strediska false. Four cells
    // make a row, so the first one runs from 500/0 to 599/899.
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
    return cti(r, kNv);
}

io::BinRecord RidNv::doZaznamu() const
{
    return zapis(*this, kNv);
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

// A missing file is created from the struct's initial values: typ_organizace 1, rates 21 and 15,
// rezerva1 3, vazba_kniha_faktur 1, no accounts and no closed period.
io::Result<RidUcet> cti_ridici_soubor(const QString &ucetFolder)
{
    return ctiNeboZaloz(ucetFolder, RidUcet{});
}

namespace {

// Leaves o as it was when stat fails. The print holds the change time as well as the modification
// time, since a program can set the latter back.
bool otisk(const QByteArray &cesta, RidiciSouborUctu::Otisk &o)
{
    struct stat st {};
    if (::stat(cesta.constData(), &st) != 0)
        return false;
    // The values follow the member order of Otisk; most share one type, so a swap would still
    // compile.
    o = {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
         qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)};
    return true;
}

// Seconds a file's times may lag behind a write: file systems that keep whole or even seconds
// show no fraction; the others keep ticks of a few milliseconds.
qint64 hrubostCasu(const RidiciSouborUctu::Otisk &o)
{
    // A file with finer times whose fractions both happen to be 0 is merely given the longer
    // margin.
    return o.zmena_ns == 0 && o.stav_ns == 0 ? 3 : 1;
}

} // namespace

// Tries three ways, cheapest first: an equal, proven print ends the call without opening the file;
// equal bytes end it without parsing; anything else is read through cti_ridici_soubor and reported
// as true.
io::Result<bool> RidiciSouborUctu::nacti()
{
    if (!m_cesta.isEmpty()) {
        // Any write replaces the file or changes its status time, which no program can set back.
        // Only times older than the read by more than their coarseness prove that: a write in the
        // same tick as the read would leave them as they were, so a fresh file is read every time.
        const qint64 pred = QDateTime::currentSecsSinceEpoch();
        Otisk o;
        const bool maOtisk = otisk(m_cestaSouboru, o);
        if (maOtisk && m_otiskPlati && o == m_otisk)
            return false;
        // A bare read: a file object, of Qt's or of C's, costs more than the read itself.
        char bajty[RidUcet::kVelikost + 1];
        // The buffer has one byte to spare, so a file that has grown yields 253 bytes and not a
        // matching 252. If the open fails, -1 stays and leads to the full read.
        ssize_t precteno = -1;
        const int fd = ::open(m_cestaSouboru.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            do
                precteno = ::read(fd, bajty, sizeof bajty);
            while (precteno < 0 && errno == EINTR);
            ::close(fd);
        }
        if (precteno == RidUcet::kVelikost && std::memcmp(bajty, m_rid.puvodni.constData(), size_t(precteno)) == 0) {
            // Taken before the read, the print shows this content or an older one.
            m_otisk = o;
            // The newer of the two times plus the coarseness must lie before the clock value taken
            // at the start. For a file changed at second 100 the print counts from 102, or from
            // 104 when its times have no fraction; until then each call compares bytes.
            m_otiskPlati = maOtisk && std::max(o.zmena_s, o.stav_s) + hrubostCasu(o) < pred;
            return false;
        }
    }
    // The first read, and a changed, moved or bad file, go the whole way.
    m_cesta.clear();
    // Cleared before the attempt, so after a failure the next call starts with the full read
    // again. m_rid still holds the earlier record then, so callers must look at the result before
    // using rid().
    m_otiskPlati = false;
    const io::Result<RidUcet> r = cti_ridici_soubor(m_slozka);
    if (!r)
        return io::Result<bool>::failure(r.error());
    m_rid = *r;
    // Looked up only after success, when the file is there under its real spelling; later calls
    // pass the encoded path straight to stat and open. The print stays invalid here and is taken
    // by a later call that finds the bytes equal.
    m_cesta = cesta(m_slozka, RidUcet::soubor());
    m_cestaSouboru = QFile::encodeName(m_cesta);
    return true;
}

// Does not ask for an existing file, so it also serves a folder that has none yet. A struct read
// elsewhere brings its puvodni bytes along.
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

// Fails when the file is missing; zaloz_ridici_soubor_pro_rezie_1 has to create it first.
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
    // Drops the one line end that closes the file, or split would add an empty line: "A\r\nB\r\n"
    // gives A and B. An empty last line written on purpose keeps its own line end and survives,
    // but a file holding a single line end reads as no lines.
    if (data.endsWith('\n'))
        data.chop(1);
    if (data.endsWith('\r'))
        data.chop(1);
    if (data.isEmpty())
        return radky;
    for (QByteArray radek : data.split('\n')) {
        // Lines are split at the line feed alone, so files with and without carriage returns both
        // work.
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
    // QSaveFile writes to a temporary file and replaces the old one on commit; when a step fails,
    // the previous lines stay on disk.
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

bool RidUcet::naklad_vynos(int su) const
{
    auto mezi = [su](int od, int do_) { return od <= su && su <= do_; };
    // The test for 0 comes first because an unused interval is 0 to 0 and would otherwise contain
    // it. An interval whose start lies above its end matches nothing.
    return su != 0
           && (mezi(naklady_od, naklady_do) || mezi(vynosy_od, vynosy_do) || mezi(intervaly2[0], intervaly2[1])
               || mezi(intervaly2[2], intervaly2[3]));
}

} // namespace ledger
