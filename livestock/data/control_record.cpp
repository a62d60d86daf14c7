/*
 * Maps the 110 bytes of rid_zvir.idx to RidZvir and back through one table, kPole, so reading and
 * writing use the same positions. The functions at the end add the path: reading goes through
 * ctiNeboZaloz, while writing builds the whole record from the struct and saves it over the file.
 */
#include "livestock/data/control_record.h"

#include "framework/base/drives.h"
#include "ledger/journal/record_layout.h"
#include "platform/io/paths.h"

namespace livestock {

namespace {
using namespace ledger::rozlozeni;
using R = RidZvir;

// The last byte has no meaning: it keeps what was read.
constexpr Pole<R> kVypln{109, 1, [](const io::BinRecord &, int, R &) {}, [](io::BinRecord &, int, const R &) {}};

// The number in brackets is the byte offset. A text takes one byte more than its characters: 3
// characters at 6 put the next field at 10, and 30 at 78 end just before the filler at 109.
constexpr std::array<Pole<R>, 18> kPole{
    cislo<&R::pohyb_prirustku>(0),
    cislo<&R::pohyb_povyseni>(2),
    text<&R::disk_ucetnictvi, 1>(4),
    text<&R::skot_kategorie_od, 3>(6),
    text<&R::skot_kategorie_do, 3>(10),
    text<&R::skot_pohyb_narozeni_1, 2>(14),
    text<&R::skot_pohyb_narozeni_2, 2>(17),
    text<&R::rezerva, 30>(20),
    text<&R::prasata_kategorie_od, 3>(51),
    text<&R::prasata_kategorie_do, 3>(55),
    text<&R::prasata_kategorie_prasnic, 3>(59),
    text<&R::prasata_pohyb_1, 2>(63),
    text<&R::prasata_pohyb_2, 2>(66),
    text<&R::prasata_pohyb_3, 2>(69),
    text<&R::prasata_pohyb_4, 2>(72),
    text<&R::prasata_pohyb_5, 2>(75),
    text<&R::prasata_cesta, 30>(78),
    kVypln,
};
static_assert(souvisle(kPole, RidZvir::kVelikost));
} // namespace

RidZvir RidZvir::vychozi()
{
    RidZvir r;
    // Cut to one character because the field holds no more.
    r.disk_ucetnictvi = framework::mistni_jednotka().left(1).toUpper();
    return r;
}

RidZvir RidZvir::zeZaznamu(const io::BinRecord &r)
{
    return cti(r, kPole);
}

io::BinRecord RidZvir::doZaznamu() const
{
    return zapis(*this, kPole);
}

QString cesta_rid_zvir(const QString &zvirataFolder)
{
    return io::resolvePath(io::joinPath(zvirataFolder, RidZvir::soubor()));
}

io::Result<RidZvir> cti_ridici_soubor_pro_zvirata(const QString &zvirataFolder)
{
    return ctiNeboZaloz<RidZvir>(cesta_rid_zvir(zvirataFolder));
}

io::Status zapis_ridici_soubor_pro_zvirata(const QString &zvirataFolder, const RidZvir &rid)
{
    return rid.doZaznamu().save(cesta_rid_zvir(zvirataFolder));
}

} // namespace livestock
