/*
 * Lists the rows of Souvztaz and lets the user add, edit, delete, print or pick one.
 * SeznamRegistru supplies the list and the shared steps; this class adds the columns, the detail
 * dialog, the functions that write and delete a row, and the "Vybrat" action. As a picker it is
 * prepared with setVyber, run modally, and then asked for vybrane, which stays empty unless a row
 * was chosen.
 */
#include "ledger/registers/correspondences_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/preview/template_reports.h"
#include "ledger/registers/correspondence_form.h"
#include "ledger/registers/correspondences.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>

namespace ledger {

namespace {
std::vector<ui::TableColumn> sloupceSouvztaznosti()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // The first string is the database field, plain ASCII, and the second the heading, which has
    // Czech letters and so has to go through fromUtf8.
    const std::pair<const char *, const char *> cisla[9] = {
        {"Podvojnost", "Označení"}, {"Su_MD", "MD-SU"}, {"Au_MD", "AU"}, {"St_MD", "Stř."}, {"Vykon_MD", "Výkon"},
        {"Su_D", "DAL-SU"},         {"Au_D", "AU"},     {"St_D", "Stř."}, {"Vykon_D", "Výkon"}};
    std::vector<ui::TableColumn> s;
    for (const auto &[pole, titulek] : cisla)
        s.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek), 56, {}, vpravo});
    s.push_back({QStringLiteral("Text"), QStringLiteral("Text"), 200});
    s.push_back({QStringLiteral("Kcs"), QStringLiteral("Částka"), 90, QStringLiteral("#,##0.00"), vpravo});
    s.push_back({QStringLiteral("Poznamka"), QStringLiteral("Poznámka"), 140});
    return s;
}

// A company folder named "CM…" keeps a foreign currency.
bool ciziMena(const framework::Firma &firma)
{
    // Only the first two characters count, in either case: "cm01" matches, "ACM" does not, and
    // neither does a name shorter than two characters.
    return firma.nazev.left(2).compare(QLatin1String("CM"), Qt::CaseInsensitive) == 0;
}
} // namespace

void pripravTiskSouvztaznosti(report::TemplateReport &r, db::Database &ucet, int rok)
{
    db::Cursor c(ucet, QStringLiteral("Souvztaz"), QStringLiteral("By_tr1"));
    report::CursorSource zdroj(c);
    r.setDataSet(QStringLiteral("Souvztaznosti"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

bool tiskniSouvztaznosti(db::Database &ucet, int rok)
{
    report::TemplateReport r;
    pripravTiskSouvztaznosti(r, ucet, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_souvztaznosti"));
}

TForm110::TForm110(QWidget *parent)
    : SeznamRegistru({QStringLiteral("Form110"), QStringLiteral("Souvztažnosti"), QStringLiteral("Souvztaz"),
                      QStringLiteral("By_tr1"), {}},
                     sloupceSouvztaznosti(), parent)
{
    // The action has to exist before rozloz places it among the others and before setVyber hides
    // it; the window therefore starts as a plain list without picking.
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    connect(acVybrat, &QAction::triggered, this, [this] { acVybratExecute(); });
    rozloz({acPridat, acUpravit, acSmazat, acTisk, acVybrat, acZpet}, 960);
    setVyber(false);
}

// The detail dialog is created on first use, owned by this window and shared by adding and
// editing.
TForm111 *TForm110::detail()
{
    if (!m_detail)
        m_detail = new TForm111(this);
    return m_detail;
}

void TForm110::setVyber(bool vyber)
{
    acVybrat->setVisible(vyber);
    m_vybrane.reset();
}

// The choice is dropped at each showing, so closing the window without picking cannot return the
// number picked last time.
void TForm110::showEvent(QShowEvent *event)
{
    m_vybrane.reset();
    SeznamRegistru::showEvent(event);
}

// Runs after the base has set its own actions; picking needs at least one row in the list.
void TForm110::nastavAkce()
{
    SeznamRegistru::nastavAkce();
    acVybrat->setEnabled(maRadky());
}

// A default row has pocitadlo 0, which makes zapis_souvztaznost insert it as new.
void TForm110::acPridatExecute()
{
    vDetailu(*detail(), Souvztaznost{}, zapis_souvztaznost);
}

void TForm110::acUpravitExecute()
{
    // An empty record means there is no current row, and the edit is then skipped. Otherwise the
    // record brings its Pocitadlo along, which tells the write which row to change.
    const db::Record r = aktualni();
    if (r.count() > 0)
        vDetailu(*detail(), Souvztaznost::zeZaznamu(r), zapis_souvztaznost);
}

void TForm110::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete smazat souvztažnost?"), QStringLiteral("Zorvat"), smaz_souvztaznost);
}

void TForm110::acTiskExecute()
{
    // The refusal comes before the database check, so a foreign-currency company gets the message;
    // with no database open, printing does nothing.
    if (ciziMena(m_firma)) {
        ui::information(QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná."));
        return;
    }
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniSouvztaznosti(*m_db, m_firma.rok); });
}

void TForm110::acVybratExecute()
{
    const db::Record r = aktualni();
    if (r.count() == 0)
        return;
    // Hands back the template's number, not the row's key, because copying takes all rows with
    // that number: picking the second line of template 12 gives 12, the same as picking its first.
    m_vybrane = r.value(QStringLiteral("Podvojnost")).toInt();
    accept();
}

} // namespace ledger
