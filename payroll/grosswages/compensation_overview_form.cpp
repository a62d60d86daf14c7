/*
 * Shows the compensation records of one wage directory in a read-only grid. The constructor builds
 * the columns, the grid and the closing action without touching any data; otevri then opens the
 * database, loads the table and selects the first row. It must therefore be called before the
 * window has anything to show. The loaded query belongs to the connection held in m_db.
 */
#include "payroll/grosswages/compensation_overview_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "payroll/tables/registers.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

TFNahrady::TFNahrady(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FNahrady"));
    setWindowTitle(QStringLiteral("Přehled náhrad za pracovní neschopnost"));
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const QString kc = QStringLiteral("#,##0.00");
    // Shortens the column list; the last two arguments may be left out when a column needs neither
    // a format nor an alignment. The captions are UTF-8 because of their Czech letters, while the
    // field names are plain ASCII.
    const auto sl = [](const char *pole, const char *titul, int sirka, const QString &format = {},
                       Qt::Alignment a = {}) {
        return ui::TableColumn{QString::fromLatin1(pole), QString::fromUtf8(titul), sirka, format, a};
    };
    // The field names must match the columns of Nahrady that zapis_vetu_nahrady fills, since the
    // query selects them all by asterisk and names none itself.
    m_model = new ui::TableModel({sl("Cislo_pracovnika", "# prac.", 50, {}, vpravo),
                                  sl("Mesic", "Měsíc", 40, {}, vpravo),
                                  sl("Cislo_dokladu", "Doklad", 80),
                                  sl("Trvani_od", "Od", 75, QStringLiteral("d.M.yyyy")),
                                  sl("Trvani_do", "Do", 75, QStringLiteral("d.M.yyyy")),
                                  sl("Dnu_kalendarnich", "Dnů kal.", 50),
                                  sl("Dnu_pracovnich", "Dnů prac.", 50),
                                  sl("Vyloucene_dny", "Dny vylouč.", 50, {}, vpravo),
                                  sl("Prum_hod_vydelek", "Prům. hod. výdělek", 80, kc),
                                  sl("Red_hod_vydelek", "Red. hod. výdělek", 80, kc),
                                  sl("Fond_A", "Fond A", 55, {}, vpravo),
                                  sl("Fond_B", "Fond B", 55, {}, vpravo),
                                  sl("Fond_C", "Fond C", 55, {}, vpravo),
                                  sl("Hod_nahrada_A", "Hod. náhr. A", 70, kc),
                                  sl("Hod_nahrada_B", "Hod. náhr. B", 70, kc),
                                  sl("Nahrada_A", "Náhrada A", 80, kc),
                                  sl("Nahrada_B", "Náhrada B", 80, kc),
                                  sl("Celkova_nahrada", "Celk. náhrada", 90, kc)},
                                 this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(acZpet, this));
    auto *l = new QVBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addLayout(dole);
    resize(1100, 520);
    // The window changes no record, so Escape and the button can share reject with nothing to save
    // or ask about.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TFNahrady::~TFNahrady() = default;

void TFNahrady::otevri(const QString &dirMzdy)
{
    framework::vzhled(this);
    // The connection is a member so that it outlasts this call; opening the window again replaces
    // it with one for the directory given then.
    m_db = std::make_unique<db::Database>(dirMzdy);
    // Has to precede the query: a directory where no compensation was written yet may lack the
    // table.
    tabulky::zaloz_nahrady(*m_db);
    m_model->setQuery(*m_db, QStringLiteral("SELECT * FROM Nahrady ORDER BY Pocitadlo"));
    // An empty table gets row -1, meaning no current row, because row 0 would not exist.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
    DBGrid1->setFocus();
}

} // namespace payroll
