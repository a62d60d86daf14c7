#include "invoicing/posting/register.h"

#include "invoicing/data/control_records.h"
#include "invoicing/posting/posting_form.h"
#include "platform/ui/modal.h"

#include <QLineEdit>
#include <QPointer>

namespace invoicing {

namespace {
// Kept for the run: the grid, the month and the clearing option stay between invoices.
QPointer<TForm7> g_uctovani;
} // namespace

void registerPostingWindows()
{
    registrujUctovaniFaktury([](QWidget *parent, StavFaktur &stav, const KrokUctovani &k) -> std::optional<int> {
        if (!g_uctovani)
            g_uctovani = new TForm7(parent);
        g_uctovani->otevri(stav, k);
        const int vysledek = ui::execDialog(*g_uctovani);
        // The document number advances whichever way the dialog closed, and reaches the file now.
        stav.rid_fa_z.cislo_dokladu = dalsi_cislo_dokladu(g_uctovani->Edit1->text());
        if (const io::Status s = zapis_ridici_soubor_pro_faktury_za_zbozi(stav.dir_faktury, stav.rid_fa_z); !s)
            ui::error(s.error());
        if (vysledek != QDialog::Accepted)
            return std::nullopt;
        return g_uctovani->mesic_zuctovani();
    });
}

} // namespace invoicing
