/*
 * Issues an invoice's goods from stock. For each line the stock link is cut into its parts, the
 * price-list item is read, its quantity and value are lowered, and a movement is appended that
 * records both the change and the resulting balance. Lines run in order inside one transaction, so
 * two lines for the same item work correctly: the second reads what the first has written. Any
 * return before the commit drops the lines already processed.
 */
#include "invoicing/posting/stock_issue.h"

#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "invoicing/invoice/invoice_totals.h"

#include <QtDebug>

#include <cmath>

namespace invoicing {

// A month of 5 from the dialog gives 5 whatever the date. With month 0, 15.3.2024 in company year
// 2024 gives 3, while 2.1.2025 is refused, as is an invalid date.
io::Result<int> obdobi_vydeje(int mesicUctovani, const QDate &prvniDatum, int rok)
{
    if (mesicUctovani >= 1 && mesicUctovani <= 12)
        return mesicUctovani;
    if (prvniDatum.isValid() && prvniDatum.year() == rok)
        return prvniDatum.month();
    return io::Result<int>::failure(QStringLiteral("Datum faktury neleží v roce %1, zboží nelze vydat ze skladu.").arg(rok));
}

io::Result<Vydano> aktualizuj_data_ve_skladu(db::Database &zasoby, const FakturaProVydej &f,
                                             const std::vector<RadekVydeje> &radky, const std::function<void(int)> &poRadku)
{
    using R = io::Result<Vydano>;
    Vydano v;
    try {
        db::Transaction t(zasoby);
        db::Inserter<inventory::Pohyb> pripoj(inventory::pohyby(), zasoby);
        for (const RadekVydeje &r : radky) {
            // Positions in the link: 0-5 item counter, 6-7 movement kind, 8-15 document, 16-17
            // Stredisko, 18-20 Vykon, 21-44 four indexes of six digits.
            const QString &s = r.indikace;
            bool cislo = false;
            const qint64 pocitadlo = s.left(6).toLongLong(&cislo);
            // A link that is too short or does not start with a number leaves nalez empty and is
            // refused with the same message as a missing item.
            const bool ok = cislo && s.size() >= 45;
            std::vector<inventory::PolozkaCeniku> nalez;
            if (ok)
                nalez = inventory::cenik().select(zasoby, QStringLiteral("SELECT * FROM cenik WHERE Pocitadlo = :p"),
                                                  {{QStringLiteral("p"), pocitadlo}});
            if (nalez.empty())
                return R::failure(QStringLiteral("Položka řádku %1 už v ceníku není, zboží faktury nebylo vydáno ze skladu.")
                                      .arg(r.radek));
            inventory::PolozkaCeniku p = nalez.front();
            const int pohyb = s.mid(6, 2).toInt();
            const qint32 doklad = s.mid(8, 8).toInt();

            const double V0 = p.Kcs_celkem, P = p.cena_skladova, Q0 = p.mnozstvi;
            const double q = double(r.mnozstvi);
            const double Q1 = Q0 - q;
            // Rounded to whole hundredths: 2 pieces at 1.234 give 246.8, then 247, so 2.47.
            const double vydano = double(zaokrouhli_sude(r.mnozstvi * (long double)P * 100) / 100);
            // An emptied item must not keep a leftover value. With 3 pieces worth 100.00 at a
            // price of 33.33, issuing 3 takes 99.99 and would leave 0.01; the value is set to 0
            // instead.
            const double V1 = std::fabs(Q1) < 0.001 ? 0.0 : V0 - vydano;

            p.mnozstvi = Q1;
            p.Kcs_celkem = V1;
            p.posl_vydej_datum = f.datum;
            p.posl_vydej_doklad = doklad;
            p.posl_vydej_pohyb = pohyb;
            if (!inventory::prepis_polozku(zasoby, p))
                return R::failure(QStringLiteral("Položka řádku %1 už v ceníku není, zboží faktury nebylo vydáno ze skladu.")
                                      .arg(r.radek));

            inventory::Pohyb m;
            m.ucetni_obdobi = f.obdobi;
            m.pohyb = pohyb;
            m.datum = f.datum;
            m.sklad = p.sklad;
            m.mat_sk = p.mat_sk;
            m.Nomenklatura = p.Nomenklatura;
            m.Nazev = p.Nazev;
            m.MJ = p.MJ;
            m.doklad = doklad;
            m.mnozstvi = -q;
            // Taken from the balances and not from vydano, so the movement includes such a
            // remainder: -100.00 in the example above, not -99.99.
            m.celkem_Kc = V1 - V0;
            m.cena = P;
            m.Text = f.adresa[0];
            // Zeros in the link mean that no value was given, so the field keeps its default; the
            // same holds for Vykon and the indexes.
            if (s.mid(16, 2) != QLatin1String("00"))
                m.Stredisko = s.mid(16, 2).toInt();
            if (s.mid(18, 3) != QLatin1String("000"))
                m.Vykon = s.mid(18, 3).toInt();
            m.stav_mno = Q1;
            m.stav_Kc = V1;
            qint32 *ind[4] = {&m.ind_1, &m.ind_2, &m.ind_3, &m.ind_4};
            for (int i = 0; i < 4; ++i)
                if (s.mid(21 + i * 6, 6) != QLatin1String("000000"))
                    *ind[i] = s.mid(21 + i * 6, 6).toInt();
            if (!f.odberatel.trimmed().isEmpty())
                m.odberatel = qint32(text_na_int(f.odberatel));
            m.adr1 = f.adresa[0];
            m.adr2 = f.adresa[1];
            m.adr3 = f.adresa[2];
            m.adr4 = f.adresa[3];
            m.prodejni_cena_bez_DPH = double(text_na_real(r.cena));
            if (!r.procento_dph.trimmed().isEmpty())
                m.procento_DPH = double(text_na_real(r.procento_dph));
            m.cis_fa = double(text_na_real(f.cislo));
            m.polozka_ucetnictvi = 0;
            pripoj.insert(m);
            ++v.radku;
            // Receives the invoice's row number, not the count of lines done, and runs before the
            // commit.
            if (poRadku)
                poRadku(r.radek);
        }
        t.commit();
    } catch (const db::Error &e) {
        qWarning() << "výdej ze skladu:" << e.message() << e.detail();
        return R::failure(e.message());
    } catch (const std::exception &e) {
        qWarning() << "výdej ze skladu:" << e.what();
        return R::failure(QStringLiteral("Výdej ze skladu se nepodařilo zapsat, nic nebylo vydáno."));
    }
    return v;
}

} // namespace invoicing
