/*
 * Reads, writes and interprets the inventory's settings record. One table of fields and offsets,
 * kPole, serves both directions, so reading and writing cannot disagree about the layout. Loading
 * and saving build their path through the same function and so reach the same file. The questions
 * about movement kinds and groups are answered from inclusive ranges held in the record.
 */
#include "inventory/data/control_record.h"

#include "framework/base/drives.h"
#include "ledger/journal/record_layout.h"
#include "platform/io/paths.h"

#include <QFile>

namespace inventory {

namespace {
using namespace ledger::rozlozeni;
// The numbers are byte offsets. Four 16-bit values from 6 end at 14, six more end at 26, the four
// captions take 16 bytes each up to 90, and the four flags one byte each up to 94. Moving one
// field shifts all that follow it.
constexpr std::array<Pole<RidZas>, 13> kPole{
    cislo<&RidZas::vydej_zacina>(0),
    cisla<&RidZas::nevyfakturovane_dodavky>(2),
    cisla<&RidZas::povinne_vykony>(6),
    cisla<&RidZas::fakturace>(14),
    texty<&RidZas::indikace, RidZas::kDelkaIndikace>(26),
    logicke<&RidZas::indikace_povinna>(90),
    cislo<&RidZas::prevod_plus>(94),
    cislo<&RidZas::prevod_minus>(96),
    cislo<&RidZas::majetkove_ucty>(98),
    cislo<&RidZas::nakladove_ucty>(100),
    cislo<&RidZas::zaporny_stav>(102),
    cislo<&RidZas::indikace_ke_zuctovani>(104),
    text<&RidZas::kde_je_ucetnictvi, 1>(106),
};
// Evaluated while compiling, so a table that fails the check against the record size stops the
// build before it can touch a file shared with the invoicing program.
static_assert(souvisle(kPole, RidZas::kVelikost));
} // namespace

RidZas RidZas::vychozi()
{
    RidZas r;
    // Captions are numbered from 1 but stored from 0; the cut keeps each within the 15 characters
    // of its field.
    for (int n = 1; n <= 4; ++n)
        r.indikace[std::size_t(n - 1)] = (QString::number(n) + QStringLiteral(". nezadáno")).left(kDelkaIndikace);
    r.kde_je_ucetnictvi = framework::mistni_jednotka();
    // A chart set up from a model allows its accounts no cost centre but the one named there, so
    // a new company posts stock without centres until the user asks for them.
    r.majetkove_ucty = 2;
    r.nakladove_ucty = 2;
    return r;
}

RidZas RidZas::zeZaznamu(const io::BinRecord &r)
{
    return cti(r, kPole);
}

io::BinRecord RidZas::doZaznamu() const
{
    return zapis(*this, kPole);
}

bool RidZas::vyzaduje_vykon(int druh) const
{
    // The four numbers are two from-to pairs. A pair left at 0, 0 matches no kind above 0, so an
    // unset range asks for nothing there.
    return v_rozsahu(druh, povinne_vykony[0], povinne_vykony[1]) || v_rozsahu(druh, povinne_vykony[2], povinne_vykony[3]);
}

bool RidZas::nevyfakturovana_dodavka(int druh) const
{
    return v_rozsahu(druh, nevyfakturovane_dodavky[0], nevyfakturovane_dodavky[1]);
}

bool RidZas::do_fakturace(int druh, int skupina) const
{
    // With kinds 50 to 60 and groups 1 to 10 and 20 to 30, kind 55 in group 25 is taken, but in
    // group 15 it is not.
    return v_rozsahu(druh, fakturace[0], fakturace[1])
        && (v_rozsahu(skupina, fakturace[2], fakturace[3]) || v_rozsahu(skupina, fakturace[4], fakturace[5]));
}

bool RidZas::operator==(const RidZas &o) const
{
    // Works on copies, because the kept bytes must be cleared without changing either operand.
    // Comparing the encoded records covers every field in kPole, so a field added there needs no
    // change here.
    RidZas a = *this, b = o;
    a.puvodni.clear();
    b.puvodni.clear();
    return a.doZaznamu().bytes() == b.doZaznamu().bytes();
}

QString cesta_rid_zas(const QString &zasobyFolder)
{
    return io::resolvePath(io::joinPath(zasobyFolder, RidZas::soubor()));
}

io::Result<RidZas> cti_ridici_soubor_pro_zasoby(const QString &zasobyFolder)
{
    return ledger::rozlozeni::ctiNeboZaloz<RidZas>(cesta_rid_zas(zasobyFolder));
}

io::Status zapis_ridici_soubor_pro_zasoby(const QString &zasobyFolder, const RidZas &rid)
{
    return rid.doZaznamu().save(cesta_rid_zas(zasobyFolder));
}

QString dir_ucetnictvi(const RidZas &rid, const QString &firma)
{
    return framework::ucetnictvi_na_jednotce(rid.kde_je_ucetnictvi, firma);
}

} // namespace inventory
