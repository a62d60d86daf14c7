/*
 * Maps three control files of fixed size to structs and back, and prepares the posting template
 * and the texts about where the accounting is kept. One table per record pairs each member with
 * its offset and width, and the same table serves reading and writing. Loading goes from folder to
 * path to binary record to struct; saving goes the other way. Changes to a struct stay in memory
 * until the matching write function is called.
 */
#include "invoicing/data/control_records.h"

#include "framework/base/drives.h"
#include "ledger/journal/control.h"
#include "ledger/journal/record_layout.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QLocale>

namespace invoicing {

namespace {
using namespace ledger::rozlozeni;

// A number kept in one byte.
template <auto M>
constexpr Pole<detail::Trida<M>> bajt(int offset)
{
    using T = detail::Trida<M>;
    // The member is a template argument, so the lambdas capture nothing. The cast keeps the low
    // eight bits: 300 would be stored as 44.
    return {offset, 1, [](const io::BinRecord &r, int off, T &t) { t.*M = r.u8(off); },
            [](io::BinRecord &r, int off, const T &t) { r.setU8(off, quint8(t.*M)); }};
}

// Bytes another subsystem owns: kept as read.
template <typename T>
constexpr Pole<T> cizi(int offset, int sirka)
{
    // Neither direction touches a member or the record, but the width still holds the place in the
    // table, so the following offsets stay right.
    return {offset, sirka, [](const io::BinRecord &, int, T &) {}, [](io::BinRecord &, int, const T &) {}};
}

// A text of n characters takes n + 1 bytes, the first for its length: 12 at offset 0 puts the next
// field at 13. Five footer texts of 71 bytes lead from 118 to 473, and the last field ends at 677.
// A changed width moves the offsets after it and makes existing files unreadable in the new
// layout.
constexpr std::array<Pole<RidFaZ>, 21> kPoleZ{
    text<&RidFaZ::cislo_faktury, 12>(0),
    text<&RidFaZ::cislo_dokladu, 8>(13),
    text<&RidFaZ::banka_slovy, 30>(22),
    text<&RidFaZ::cislo_uctu, 20>(53),
    text<&RidFaZ::kod_banky, 4>(74),
    text<&RidFaZ::kod_statu, 4>(79),
    text<&RidFaZ::konstantni_symbol, 4>(84),
    text<&RidFaZ::mena, 4>(89),
    text<&RidFaZ::splatnost_dni, 2>(94),
    text<&RidFaZ::zpusob_uhrady, 20>(97),
    texty<&RidFaZ::texty_paty, 70>(118),
    texty<&RidFaZ::predpis_uctovani, 3>(473),
    bajt<&RidFaZ::typ_faktury>(665),
    bajt<&RidFaZ::struktura_cisla>(666),
    bajt<&RidFaZ::po_vystaveni_uctovat>(667),
    bajt<&RidFaZ::po_vystaveni_archivovat>(668),
    bajt<&RidFaZ::texty_po_tisku>(669),
    bajt<&RidFaZ::vynosy_uctovat>(670),
    bajt<&RidFaZ::zaokrouhlit>(671),
    text<&RidFaZ::posledni_pohyb, 2>(672),
    text<&RidFaZ::kde_je_ucetnictvi, 1>(675),
};
static_assert(souvisle(kPoleZ, RidFaZ::kVelikost));

// Starts like the issued-invoice record but has no currency, so offsets part after
// konstantni_symbol: splatnost_dni is at 89, not 94. Six groups of 4 bytes run from 447 to 471 and
// six accounts of 15 bytes from there to 561.
constexpr std::array<Pole<RidFaS>, 17> kPoleS{
    text<&RidFaS::cislo_faktury, 12>(0),
    text<&RidFaS::cislo_dokladu, 8>(13),
    text<&RidFaS::banka_slovy, 30>(22),
    text<&RidFaS::cislo_uctu, 20>(53),
    text<&RidFaS::kod_banky, 4>(74),
    text<&RidFaS::kod_statu, 4>(79),
    text<&RidFaS::konstantni_symbol, 4>(84),
    text<&RidFaS::splatnost_dni, 2>(89),
    texty<&RidFaS::texty_paty, 70>(92),
    texty<&RidFaS::skupiny_trzeb, 3>(447),
    texty<&RidFaS::ucty_trzeb, 14>(471),
    bajt<&RidFaS::struktura_cisla>(561),
    bajt<&RidFaS::po_vystaveni_uctovat>(562),
    bajt<&RidFaS::po_vystaveni_archivovat>(563),
    bajt<&RidFaS::zaokrouhlit>(564),
    bajt<&RidFaS::doklad_dph>(565),
    text<&RidFaS::kde_je_ucetnictvi, 1>(566),
};
static_assert(souvisle(kPoleS, RidFaS::kVelikost));

// The secret part of the code is read but always written as an empty string with zero bytes.
constexpr Pole<RidKni> tajny(int offset)
{
    return {offset, 7, [](const io::BinRecord &r, int off, RidKni &t) { t.wv_kod_tajny = r.shortString(off, 6); },
            [](io::BinRecord &r, int off, const RidKni &) {
                // Clears the length byte and the six characters, so nothing is left behind an
                // empty length.
                for (int i = 0; i < 7; ++i)
                    r.setU8(off + i, 0);
            }};
}

// The flags take one byte per book, nine in all, so the first text starts at 9. The reserved 42
// bytes at 213 reach to 255.
constexpr std::array<Pole<RidKni>, 30> kPoleKni{
    logicke<&RidKni::knihy_v_prikazu>(0),
    text<&RidKni::tisk_ucet, 20>(9),
    text<&RidKni::tisk_kod_banky, 4>(30),
    text<&RidKni::tisk_banka, 30>(35),
    text<&RidKni::tisk_pobocka, 30>(66),
    text<&RidKni::jmeno_organizace, 20>(97),
    text<&RidKni::kb_ucet, 20>(118),
    text<&RidKni::kb_pobocka, 3>(139),
    text<&RidKni::kb_stanice, 6>(143),
    text<&RidKni::kb_klient, 10>(150),
    text<&RidKni::kb_soubor, 30>(161),
    text<&RidKni::csob_ucet, 20>(192),
    cizi<RidKni>(213, 42), // seven reserved strings
    text<&RidKni::csob_slozka, 30>(255),
    text<&RidKni::cs_ucet, 20>(286),
    text<&RidKni::cs_soubor, 30>(307),
    text<&RidKni::moneta_ucet, 20>(338),
    text<&RidKni::moneta_soubor, 30>(359),
    text<&RidKni::sberbank_ucet, 20>(390),
    text<&RidKni::sberbank_soubor, 30>(411),
    text<&RidKni::raiffeisen_ucet, 20>(442),
    text<&RidKni::raiffeisen_soubor, 30>(463),
    text<&RidKni::wv_ucet, 20>(494),
    text<&RidKni::wv_jmeno_souboru, 20>(515),
    text<&RidKni::wv_interval_od, 3>(536),
    text<&RidKni::wv_interval_do, 3>(540),
    text<&RidKni::wv_kod_pevny, 6>(544),
    tajny(551),
    text<&RidKni::wv_soubor, 30>(558),
    bajt<&RidKni::typ_banky>(589),
};
static_assert(souvisle(kPoleKni, RidKni::kVelikost));

// Serves the two invoice records. The book record has its own reader below, which creates no file.
template <typename T>
io::Result<T> cti_nebo_zaloz(const QString &fakturyFolder)
{
    return ctiNeboZaloz<T>(cesta_ridiciho_souboru(fakturyFolder, T::soubor()));
}
} // namespace

// Starts from the member defaults and sets only the place of the accounting, to the local unit.
RidFaZ RidFaZ::vychozi()
{
    RidFaZ r;
    r.kde_je_ucetnictvi = framework::mistni_jednotka();
    return r;
}

RidFaZ RidFaZ::zeZaznamu(const io::BinRecord &r)
{
    return cti(r, kPoleZ);
}

io::BinRecord RidFaZ::doZaznamu() const
{
    return zapis(*this, kPoleZ);
}

RidFaS RidFaS::vychozi()
{
    RidFaS r;
    r.kde_je_ucetnictvi = framework::mistni_jednotka();
    return r;
}

RidFaS RidFaS::zeZaznamu(const io::BinRecord &r)
{
    return cti(r, kPoleS);
}

io::BinRecord RidFaS::doZaznamu() const
{
    return zapis(*this, kPoleS);
}

RidKni RidKni::zeZaznamu(const io::BinRecord &r)
{
    return cti(r, kPoleKni);
}

io::BinRecord RidKni::doZaznamu() const
{
    return zapis(*this, kPoleKni);
}

// Reading and writing both build the path here, so they meet at the same file.
QString cesta_ridiciho_souboru(const QString &fakturyFolder, const QString &soubor)
{
    return io::resolvePath(io::joinPath(fakturyFolder, soubor));
}

io::Result<RidFaZ> cti_ridici_soubor_pro_faktury_za_zbozi(const QString &fakturyFolder)
{
    return cti_nebo_zaloz<RidFaZ>(fakturyFolder);
}

io::Result<RidFaS> cti_ridici_soubor_pro_skladove_faktury(const QString &fakturyFolder)
{
    return cti_nebo_zaloz<RidFaS>(fakturyFolder);
}

io::Result<RidKni> cti_ridici_soubor_pro_knihu_faktur(const QString &fakturyFolder)
{
    const QString path = cesta_ridiciho_souboru(fakturyFolder, RidKni::soubor());
    // Without a file the defaults are returned and nothing is written. Passing them through a
    // record gives the same result as reading back a saved default record.
    if (!QFile::exists(path))
        return RidKni::zeZaznamu(RidKni{}.doZaznamu());
    // A failed load is handed on as an error, not replaced by defaults, so the caller can tell it
    // from an absent file.
    const io::Result<io::BinRecord> r = io::BinRecord::load(path, RidKni::kVelikost);
    if (!r)
        return io::Result<RidKni>::failure(r.error());
    return RidKni::zeZaznamu(r.value());
}

io::Status zapis_ridici_soubor_pro_faktury_za_zbozi(const QString &fakturyFolder, const RidFaZ &rid)
{
    return rid.doZaznamu().save(cesta_ridiciho_souboru(fakturyFolder, RidFaZ::soubor()));
}

io::Status zapis_ridici_soubor_pro_skladove_faktury(const QString &fakturyFolder, const RidFaS &rid)
{
    return rid.doZaznamu().save(cesta_ridiciho_souboru(fakturyFolder, RidFaS::soubor()));
}

// The secret part of the code is not saved: a later read returns it empty even if rid holds one
// now.
io::Status Zapis_ridici_soubor_pro_knihu_faktur(const QString &fakturyFolder, const RidKni &rid)
{
    return rid.doZaznamu().save(cesta_ridiciho_souboru(fakturyFolder, RidKni::soubor()));
}

// Gives the text form used in the template: 21 becomes "21" and 9.5 becomes "9,5". The cut to 3
// matches the width of a template field.
QString sazba_do_predpisu(double sazba)
{
    return QString::number(sazba, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(',')).left(3);
}

// Brings the template in line with the current accounts and rates, in memory only; the caller has
// to save rid. Rows and columns count from 1.
void uprav_predpis_uctovani(RidFaZ &rid, const ledger::RidUcet &ridUcet, const std::array<double, 3> &sazby)
{
    const QString dph = QString::number(ridUcet.ucet_dph);
    // A stored file of an older layout kept the VAT rows one higher.
    if (rid.predpis(4, 5) != dph) {
        // Row 5 has to move to 6 before row 4 moves to 5, or row 4 would end up in both. The
        // former row 6 is overwritten.
        for (int s = 1; s <= RidFaZ::kSloupcu; ++s) {
            rid.predpis(6, s) = rid.predpis(5, s);
            rid.predpis(5, s) = rid.predpis(4, s);
            rid.predpis(4, s).clear();
        }
    }
    rid.predpis(1, 1) = QString::number(ridUcet.vybrane_ucty[2]); // "Odběratelé", byte 54
    // The three rates go to rows 2, 3 and 4, so sazby[0] belongs to row 2. Row 4 then holds the
    // VAT account in column 5, and a second call with the same account does not shift the rows
    // again.
    for (int r = 2; r <= 4; ++r) {
        rid.predpis(r, 5) = dph;
        rid.predpis(r, 6) = sazba_do_predpisu(sazby[size_t(r - 2)]);
    }
}

QString dir_ucetnictvi(const QString &kde_je_ucetnictvi, const QString &firma)
{
    return framework::ucetnictvi_na_jednotce(kde_je_ucetnictvi, firma);
}

QString popis_pocitace(const QString &kde_je_ucetnictvi, const QString &dirUcet, const QString &dirUcetnictvi)
{
    // The drive is named only when the two folders differ; "d" then gives "Účetnictví na disku
    // D:".
    if (framework::jina_slozka(dirUcet, dirUcetnictvi))
        return QStringLiteral("Účetnictví na disku ") + kde_je_ucetnictvi.left(1).toUpper() + QLatin1Char(':');
    return QStringLiteral("Účetnictví se vede na tomto počítači ");
}

} // namespace invoicing
