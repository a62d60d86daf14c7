#include "livestock/reports/report_conventions.h"

#include "framework/base/calendar.h"

#include <cmath>

namespace livestock::sestavy {

int posledni_mesic_stavu(Okamzik okamzik, int mesic)
{
    return okamzik == Okamzik::KPrvnimu ? mesic - 1 : mesic;
}

QDate konec_mesice(int mesic, int rok)
{
    return QDate(rok, mesic, framework::dni_v_mesici(mesic, rok));
}

bool hromadny_ve_stavu(int mesic_zuctovani, int doMesice)
{
    return mesic_zuctovani <= 0 || mesic_zuctovani <= doMesice;
}

bool zvire_pritomno(int mesic_zar, int mesic_vyr, int k)
{
    const bool zarazeno = mesic_zar <= 0 || mesic_zar <= k;
    const bool vyrazeno = mesic_vyr > 0 && mesic_vyr <= k;
    return zarazeno && !vyrazeno;
}

double cena_stavu(int jaka_cena, double kc, int kusy, double kg)
{
    double cena = 0;
    if (jaka_cena == 1) {
        if (kusy != 0)
            cena = kc / kusy;
    } else if (std::fabs(kg) > 0.001) {
        cena = kc / kg;
    }
    // nearbyint rounds in the default mode: an exact half goes to the even number.
    return std::nearbyint(cena * 100) / 100;
}

int mez(const QString &text, int vychozi)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vychozi;
}

bool mesic_povoluje_sestavy(const QString &text)
{
    const int m = mez(text, 0);
    return m >= 1 && m <= 12;
}

QString Omezeni(const MezeSestavy &meze)
{
    QString kusy;
    const MezeSestavy vychozi;
    if (meze.kategorieOd != vychozi.kategorieOd || meze.kategorieDo != vychozi.kategorieDo)
        kusy += QStringLiteral("kategorie: %1 - %2,  ").arg(meze.kategorieOd).arg(meze.kategorieDo);
    if (meze.staj != vychozi.staj)
        kusy += QStringLiteral("stáj: %1,  ").arg(meze.staj);
    if (meze.stajOd != vychozi.stajOd || meze.stajDo != vychozi.stajDo)
        kusy += QStringLiteral("stáj: %1 - %2,  ").arg(meze.stajOd).arg(meze.stajDo);
    if (kusy.isEmpty())
        return QStringLiteral("bez omezení");
    kusy.chop(3);
    return QStringLiteral("OMEZENÍ: ") + kusy;
}

} // namespace livestock::sestavy
