/*
 * Carries the editable payroll settings between the 676-byte control record and a plain struct,
 * one function for each direction. Fields with an accessor on the record go through it where the
 * direction offers one; the rest are read and written at their offsets in veta_ridici_mzdy. The
 * two functions must cover the same fields with the same widths, or a setting would be lost
 * between reading and saving.
 */
#include "payroll/control/settings_fields.h"

namespace payroll {

namespace {
namespace P = veta_ridici_mzdy;

// The array's length decides how many values are taken: nocni_prace has two elements, so offsets
// 150 and 152 are read and the third value at 154 is left out.
template <std::size_t N>
void ctiCisla(const io::BinRecord &r, int off, std::array<int, N> &a)
{
    for (std::size_t i = 0; i < N; ++i)
        a[i] = r.i16(off + int(i) * 2);
}

// Values outside -32768 to 32767 do not fit and wrap in the cast: 40000 would be stored as -25536.
template <std::size_t N>
void zapisCisla(io::BinRecord &r, int off, const std::array<int, N> &a)
{
    for (std::size_t i = 0; i < N; ++i)
        r.setI16(off + int(i) * 2, qint16(a[i]));
}
} // namespace

ParametryMezd parametry_mezd(const VetaRidiciMzdy &veta)
{
    const io::BinRecord &r = veta.zaznam();
    ParametryMezd p;
    p.staly_plat_sl = veta.stalyPlatSl();
    for (int n = 1; n <= 5; ++n) {
        p.os_oh_sl[std::size_t(n - 1)] = veta.osOhSl(n);
        p.os_oh_text[std::size_t(n - 1)] = veta.osOhText(n);
    }
    p.proc_soc_prac = veta.procSoc(0);
    p.proc_zdrav_prac = veta.procZdrav(0);
    p.proc_zdrav_pod = veta.procZdrav(1);
    p.duchodce_neplati = r.i32(P::duchodce_neplati);
    ctiCisla(r, P::sledovany_sloupec, p.sledovany_sloupec);
    ctiCisla(r, P::prescasy, p.prescasy);
    ctiCisla(r, P::nocni_prace, p.nocni_prace);
    p.os1_od = r.i32(P::os1_od);
    p.os1_do = r.i32(P::os1_do);
    p.os2_od = r.i32(P::os2_od);
    p.os2_do = r.i32(P::os2_do);
    p.sazba_OS1 = r.f64(P::sazba_OS1);
    p.sazba_OS2 = r.f64(P::sazba_OS2);
    p.proplacime_soc_davky = r.boolean(P::proplacime_soc_davky);
    p.pf_podnik = {veta.pfPodnik(0), veta.pfPodnik(1)};
    for (int n = 1; n <= 10; ++n)
        p.volit_text[std::size_t(n - 1)] = veta.volitText(n);
    return p;
}

void nastav_parametry_mezd(VetaRidiciMzdy &veta, const ParametryMezd &p)
{
    io::BinRecord &r = veta.zaznam();
    // The cast through qint8 stores a negative column as its two's complement byte, -1 as 0xFF,
    // matching the signed byte of the layout.
    r.setU8(P::staly_plat_sl, quint8(qint8(p.staly_plat_sl)));
    for (int n = 1; n <= 5; ++n) {
        r.setU8(P::os_oh_sl + n - 1, quint8(qint8(p.os_oh_sl[std::size_t(n - 1)])));
        veta.setOsOhText(n, p.os_oh_text[std::size_t(n - 1)]);
    }
    // Only index 0 is written, so the employer's social rate at offset 164 keeps what the record
    // held.
    veta.setProcSoc(0, p.proc_soc_prac);
    veta.setProcZdrav(0, p.proc_zdrav_prac);
    veta.setProcZdrav(1, p.proc_zdrav_pod);
    r.setI32(P::duchodce_neplati, p.duchodce_neplati);
    zapisCisla(r, P::sledovany_sloupec, p.sledovany_sloupec);
    zapisCisla(r, P::prescasy, p.prescasy);
    zapisCisla(r, P::nocni_prace, p.nocni_prace);
    r.setI32(P::os1_od, p.os1_od);
    r.setI32(P::os1_do, p.os1_do);
    r.setI32(P::os2_od, p.os2_od);
    r.setI32(P::os2_do, p.os2_do);
    r.setF64(P::sazba_OS1, p.sazba_OS1);
    r.setF64(P::sazba_OS2, p.sazba_OS2);
    r.setBoolean(P::proplacime_soc_davky, p.proplacime_soc_davky);
    zapisCisla(r, P::PF_podnik, p.pf_podnik);
    for (int n = 1; n <= 10; ++n)
        veta.setVolitText(n, p.volit_text[std::size_t(n - 1)]);
}

} // namespace payroll
