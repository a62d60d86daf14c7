/*
 * Gives typed access to the payroll control record, held in memory as the raw bytes of
 * rid_mzdy.idx. Accessors of repeated fields compute a byte offset from an item number checked by
 * rozsah; nothing is decoded in advance, and bytes without an accessor are carried along from load
 * to save. vychozi builds a starting record, nacti and uloz move the whole record, and
 * zmen_ridici_soubor_mzdy joins them under a lock for changes that several programs may make.
 */
#include "payroll/control/payroll_control_file.h"

#include "platform/io/paths.h"

#include <QFileInfo>
#include <QLockFile>

#include <stdexcept>

namespace payroll {

namespace {
namespace P = veta_ridici_mzdy;
constexpr int Text20 = 20;
constexpr int Text10 = 10;

// Numbers here count from 1; methods that count from 0 pass i + 1. Without the check an offset
// could reach into a neighbouring field.
void rozsah(int i, int pocet)
{
    if (i < 1 || i > pocet)
        throw std::out_of_range("payroll control record: item out of range");
}
} // namespace

VetaRidiciMzdy VetaRidiciMzdy::vychozi(const QString &disk)
{
    VetaRidiciMzdy v;
    io::BinRecord &r = v.m_rec;
    r.setU8(P::modul, 1);
    for (int n = 1; n <= PocetOsOh; ++n)
        v.setOsOhText(n, QStringLiteral("nezadáno %1").arg(n));
    // The second rate of a pair lies 8 bytes on, so procSoc(0) is 6.5 and procSoc(1) is 25.
    r.setF64(P::proc_soc, 6.5);
    r.setF64(P::proc_soc + 8, 25.0);
    r.setF64(P::proc_zdrav, 4.5);
    r.setF64(P::proc_zdrav + 8, 9.0);
    r.setI32(P::os1_od, 1);
    r.setI32(P::os1_do, 999999);
    r.setBoolean(P::proplacime_soc_davky, true);
    for (int n = 0; n < PocetVolit; ++n)
        r.setShortString(P::volit_text + n * (Text20 + 1), Text20, QStringLiteral("nezadáno"));
    r.setBoolean(P::nakl_u_podle_st, true);
    r.setBoolean(P::rozvah_u_podle_st, false);
    r.setBoolean(P::au_zdrav_poj_modifikovat, true);
    r.setBoolean(P::srazkova_dan_oddelene, true);
    r.setShortString(P::kde_je_ucetnictvi, 1, disk.left(1).toUpper());
    return v;
}

io::Status VetaRidiciMzdy::nacti(const QString &path)
{
    io::Result<io::BinRecord> r = io::BinRecord::load(path, Velikost);
    if (!r)
        return io::Status::failure(r.error());
    // Assigned only after a good load, so a failed read leaves the former record in place.
    m_rec = r.value();
    return {};
}

io::Status VetaRidiciMzdy::uloz(const QString &path) const
{
    return m_rec.save(path);
}

int VetaRidiciMzdy::modul(int i) const
{
    rozsah(i + 1, 18);
    // The byte is signed: a stored 255 reads as -1, and a bound above 127 would come back
    // negative.
    return qint8(m_rec.u8(P::modul + i));
}

void VetaRidiciMzdy::setModul(int i, int value)
{
    rozsah(i + 1, 18);
    m_rec.setU8(P::modul + i, quint8(qint8(value)));
}

bool VetaRidiciMzdy::sloupecVModulu(int sloupec, int cisloModulu) const
{
    rozsah(cisloModulu, 14);
    // Bounds in record order: 1a, 1b, 2, 3a, 3b, 4, 5a, 5b, 6, 7, 8, 9, 10a, 10b, 11, 12, 13, 14.
    static constexpr int od[15] = {0, 0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17};
    // Both arrays are indexed by module number, with element 0 as filler, and give positions
    // counted from 0. Module 5 takes items 6 and 7; module 4 takes item 5 as both ends. With both
    // bounds 0 no column from 1 up is inside.
    static constexpr int do_[15] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
    return sloupec >= modul(od[cisloModulu]) && sloupec <= modul(do_[cisloModulu]);
}

int VetaRidiciMzdy::stalyPlatSl() const
{
    return qint8(m_rec.u8(P::staly_plat_sl));
}

int VetaRidiciMzdy::osOhSl(int n) const
{
    rozsah(n, PocetOsOh);
    return qint8(m_rec.u8(P::os_oh_sl + n - 1));
}

int VetaRidiciMzdy::nejdeDoPoj(int seznam, int n) const
{
    rozsah(seznam, 3);
    rozsah(n, 5);
    // Three lists of five 16-bit numbers lie one after another: list 2, item 1 is the sixth
    // number, 10 bytes in.
    return m_rec.i16(P::nejde_do_poj + ((seznam - 1) * 5 + n - 1) * 2);
}

void VetaRidiciMzdy::setNejdeDoPoj(int seznam, int n, int sloupec)
{
    rozsah(seznam, 3);
    rozsah(n, 5);
    m_rec.setI16(P::nejde_do_poj + ((seznam - 1) * 5 + n - 1) * 2, qint16(sloupec));
}

int VetaRidiciMzdy::pfPodnik(int i) const
{
    rozsah(i + 1, 2);
    return m_rec.i16(P::PF_podnik + i * 2);
}

QString VetaRidiciMzdy::osOhText(int n) const
{
    rozsah(n, PocetOsOh);
    // Strings of 20 lie 21 bytes apart because of the length byte, so item 3 begins 42 bytes in.
    return m_rec.shortString(P::os_oh_text + (n - 1) * (Text20 + 1), Text20);
}

void VetaRidiciMzdy::setOsOhText(int n, const QString &text)
{
    rozsah(n, PocetOsOh);
    m_rec.setShortString(P::os_oh_text + (n - 1) * (Text20 + 1), Text20, text.left(Text20));
}

QString VetaRidiciMzdy::volitText(int n) const
{
    rozsah(n, PocetVolit);
    return m_rec.shortString(P::volit_text + (n - 1) * (Text20 + 1), Text20);
}

void VetaRidiciMzdy::setVolitText(int n, const QString &text)
{
    rozsah(n, PocetVolit);
    m_rec.setShortString(P::volit_text + (n - 1) * (Text20 + 1), Text20, text.left(Text20));
}

QString VetaRidiciMzdy::datumZuctovani(int mesic) const
{
    rozsah(mesic, 12);
    return m_rec.shortString(P::datum_zuctovani + (mesic - 1) * (Text10 + 1), Text10);
}

void VetaRidiciMzdy::setDatumZuctovani(int mesic, const QString &datum)
{
    rozsah(mesic, 12);
    m_rec.setShortString(P::datum_zuctovani + (mesic - 1) * (Text10 + 1), Text10, datum.left(Text10));
}

namespace {
// Both insurance rates are pairs of doubles: the employee's, then the employer's.
int offSazby(int zacatek, int i)
{
    rozsah(i + 1, 2);
    return zacatek + i * 8;
}
} // namespace

double VetaRidiciMzdy::procSoc(int i) const { return m_rec.f64(offSazby(P::proc_soc, i)); }
void VetaRidiciMzdy::setProcSoc(int i, double sazba) { m_rec.setF64(offSazby(P::proc_soc, i), sazba); }
double VetaRidiciMzdy::procZdrav(int i) const { return m_rec.f64(offSazby(P::proc_zdrav, i)); }
void VetaRidiciMzdy::setProcZdrav(int i, double sazba) { m_rec.setF64(offSazby(P::proc_zdrav, i), sazba); }

// Searches back from December, so it gives the month after the last one with a date and passes
// over gaps: dates in months 1 and 3 only give 4. With December dated the result is 13, which
// callers must expect.
int prvni_nezuctovany_mesic(const VetaRidiciMzdy &veta)
{
    for (int m = 12; m >= 1; --m)
        if (!veta.datumZuctovani(m).trimmed().isEmpty())
            return m + 1;
    return 1;
}

QString VetaRidiciMzdy::kdeJeUcetnictvi() const
{
    return m_rec.shortString(P::kde_je_ucetnictvi, 1);
}

io::Result<VetaRidiciMzdy> zmen_ridici_soubor_mzdy(const QString &dirMzdy, const VetaRidiciMzdy &novy,
                                                   const std::function<void(VetaRidiciMzdy &veta)> &zmena)
{
    // The lock is released when zamek is destroyed, on each way out, including an exception from
    // zmena.
    QLockFile zamek(io::joinPath(io::resolvePath(dirMzdy), QStringLiteral("rid_mzdy.lck")));
    if (!zamek.tryLock(10000))
        return io::Result<VetaRidiciMzdy>::failure(
            QStringLiteral("Řídicí soubor mezd právě zapisuje jiný program. Zkuste to prosím znovu."));
    const QString cesta = souborRidiciMzdy(dirMzdy);
    // novy matters only while the file does not exist. Otherwise the disk contents replace it, so
    // changes made to novy beforehand are lost and belong in zmena.
    VetaRidiciMzdy veta = novy;
    if (QFileInfo::exists(cesta)) {
        const io::Status precteno = veta.nacti(cesta);
        if (!precteno)
            return io::Result<VetaRidiciMzdy>::failure(precteno.error());
    }
    zmena(veta);
    const io::Status zapsano = veta.uloz(cesta);
    if (!zapsano)
        return io::Result<VetaRidiciMzdy>::failure(zapsano.error());
    // The record as written, with what others had saved before, for the caller to take over in
    // place of its own copy.
    return veta;
}

QString souborRidiciMzdy(const QString &dirMzdy)
{
    return io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("rid_mzdy.idx")));
}

} // namespace payroll
