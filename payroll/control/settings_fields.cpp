#include "payroll/control/settings_fields.h"

namespace payroll {

namespace {
// Offsets of the record (the rest are the accessors' of VetaRidiciMzdy).
constexpr int OffDuchodce = 136, OffSledovany = 140, OffPrescasy = 146, OffNocni = 150;
constexpr int OffOs1Od = 188, OffOs1Do = 192, OffOs2Od = 196, OffOs2Do = 200, OffSazbaOS1 = 204, OffSazbaOS2 = 212;
constexpr int OffProplacime = 220, OffStalyPlat = 18, OffOsOhSl = 19, OffPf = 538;

template <std::size_t N>
void ctiCisla(const io::BinRecord &r, int off, std::array<int, N> &a)
{
    for (std::size_t i = 0; i < N; ++i)
        a[i] = r.i16(off + int(i) * 2);
}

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
    p.duchodce_neplati = r.i32(OffDuchodce);
    ctiCisla(r, OffSledovany, p.sledovany_sloupec);
    ctiCisla(r, OffPrescasy, p.prescasy);
    ctiCisla(r, OffNocni, p.nocni_prace);
    p.os1_od = r.i32(OffOs1Od);
    p.os1_do = r.i32(OffOs1Do);
    p.os2_od = r.i32(OffOs2Od);
    p.os2_do = r.i32(OffOs2Do);
    p.sazba_OS1 = r.f64(OffSazbaOS1);
    p.sazba_OS2 = r.f64(OffSazbaOS2);
    p.proplacime_soc_davky = r.boolean(OffProplacime);
    p.pf_podnik = {veta.pfPodnik(0), veta.pfPodnik(1)};
    for (int n = 1; n <= 10; ++n)
        p.volit_text[std::size_t(n - 1)] = veta.volitText(n);
    return p;
}

void nastav_parametry_mezd(VetaRidiciMzdy &veta, const ParametryMezd &p)
{
    io::BinRecord &r = veta.zaznam();
    r.setU8(OffStalyPlat, quint8(qint8(p.staly_plat_sl)));
    for (int n = 1; n <= 5; ++n) {
        r.setU8(OffOsOhSl + n - 1, quint8(qint8(p.os_oh_sl[std::size_t(n - 1)])));
        veta.setOsOhText(n, p.os_oh_text[std::size_t(n - 1)]);
    }
    veta.setProcSoc(0, p.proc_soc_prac);
    veta.setProcZdrav(0, p.proc_zdrav_prac);
    veta.setProcZdrav(1, p.proc_zdrav_pod);
    r.setI32(OffDuchodce, p.duchodce_neplati);
    zapisCisla(r, OffSledovany, p.sledovany_sloupec);
    zapisCisla(r, OffPrescasy, p.prescasy);
    zapisCisla(r, OffNocni, p.nocni_prace);
    r.setI32(OffOs1Od, p.os1_od);
    r.setI32(OffOs1Do, p.os1_do);
    r.setI32(OffOs2Od, p.os2_od);
    r.setI32(OffOs2Do, p.os2_do);
    r.setF64(OffSazbaOS1, p.sazba_OS1);
    r.setF64(OffSazbaOS2, p.sazba_OS2);
    r.setBoolean(OffProplacime, p.proplacime_soc_davky);
    zapisCisla(r, OffPf, p.pf_podnik);
    for (int n = 1; n <= 10; ++n)
        veta.setVolitText(n, p.volit_text[std::size_t(n - 1)]);
}

} // namespace payroll
