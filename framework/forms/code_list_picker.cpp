/*
 * Shows a modal picker over one code list and hands back the chosen key and description. A call to
 * ciselnik_vyber reuses one window kept between calls: it sets the current key, loads the list
 * into the table, positions the window and runs it. The window's handlers leave their result in
 * GKlic and GPopis and close with a code that tells choice, empty value and cancel apart. While it
 * is open, the table holds the current row, and the grid and search boxes act on it through
 * signals.
 */
#include "framework/forms/code_list_picker.h"

#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework {

namespace {
// QPointer turns null when the window is destroyed, so the next ciselnik_vyber builds a new one
// instead of using a dangling pointer.
QPointer<TFCiselnik> &okno()
{
    static QPointer<TFCiselnik> w;
    return w;
}
} // namespace

TFCiselnik::TFCiselnik(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FCiselnik"));
    setWindowTitle(QStringLiteral("Číselník"));
    setHelpFile(this, QStringLiteral("mz_jmhz_prvky_ciselniky"));
    resize(820, 520);

    tbCiselnik = new TCiselnikTable(this);
    tbCiselnik->setObjectName(QStringLiteral("tbCiselnik"));
    grCiselnik = new ui::DataGrid(this);
    grCiselnik->setObjectName(QStringLiteral("grCiselnik"));
    scKlic = new QLineEdit(this);
    scKlic->setObjectName(QStringLiteral("scKlic"));
    scKlic->setProperty("searchBox", true);
    scPopis = new QLineEdit(this);
    scPopis->setObjectName(QStringLiteral("scPopis"));
    scPopis->setProperty("searchBox", true);
    auto *btnX = new QPushButton(QStringLiteral("X"), this);
    btnX->setObjectName(QStringLiteral("btnX"));
    // Push buttons in a dialog are auto-default unless told otherwise; switching it off here and
    // on btnPrazdna leaves Enter to btnVybrat.
    btnX->setAutoDefault(false);
    auto *btnVybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    btnVybrat->setObjectName(QStringLiteral("btnVybrat"));
    btnVybrat->setDefault(true);
    auto *btnPrazdna = new QPushButton(QStringLiteral("Prázdná hodnota"), this);
    btnPrazdna->setObjectName(QStringLiteral("btnPrazdna"));
    btnPrazdna->setAutoDefault(false);

    auto *search = new QHBoxLayout;
    search->addWidget(scKlic, 1);
    search->addWidget(scPopis, 3);
    search->addWidget(btnX);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnVybrat);
    buttons->addWidget(btnPrazdna);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grCiselnik, 1);
    layout->addLayout(buttons);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    addAction(acZpet);
    auto *acNapoveda = new QAction(QStringLiteral("Nápověda"), this);
    acNapoveda->setObjectName(QStringLiteral("acNapoveda"));
    addAction(acNapoveda);

    grCiselnik->setSourceModel(tbCiselnik);
    // This and the next connection keep table and grid on the same row in both directions. The
    // echo ends in setCurrent, which returns without a signal when the row is already current. An
    // invalid index from the grid gives row -1, which setCurrent ignores.
    connect(tbCiselnik, &TCiselnikTable::currentChanged, grCiselnik, &ui::DataGrid::setCurrentRow);
    connect(grCiselnik->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur) { tbCiselnik->setCurrent(cur.row()); });
    connect(grCiselnik, &QAbstractItemView::doubleClicked, this, [this] { guarded([this] { btnVybratClick(); }); });
    connect(scKlic, &QLineEdit::textChanged, this, &TFCiselnik::hledat);
    connect(scPopis, &QLineEdit::textChanged, this, &TFCiselnik::hledat);
    connect(btnX, &QPushButton::clicked, this, [this] {
        scKlic->clear();
        scPopis->clear();
    });
    connect(btnVybrat, &QPushButton::clicked, this, [this] { guarded([this] { btnVybratClick(); }); });
    connect(btnPrazdna, &QPushButton::clicked, this, [this] { guarded([this] { btnPrazdnaClick(); }); });
    connect(acZpet, &QAction::triggered, this, [this] { guarded([this] { acZpetExecute(); }); });
    connect(acNapoveda, &QAction::triggered, this, [this] { guarded([this] { napoveda(helpFile(this)); }); });
    // The filters let Up and Down move the row in the table while the typing focus stays in a
    // search box.
    scKlic->installEventFilter(this);
    scPopis->installEventFilter(this);

    vzhled1(this);
}

void TFCiselnik::hledat()
{
    TCSVLoader::FilterLogic(tbCiselnik, scPopis->text(), scKlic->text());
}

// Returning true consumes the key, so the line edit doesn't see it; other keys go on to normal
// editing.
bool TFCiselnik::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == scKlic || watched == scPopis) && event->type() == QEvent::KeyPress
        && TCSVLoader::HandleNavigation(tbCiselnik, static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Needs GKlic set and the table loaded. The boxes are cleared first because that lifts a leftover
// filter through hledat, and locate finds visible rows only. When GKlic is not in the list, the
// row chosen by the load stays current.
void TFCiselnik::pripravit()
{
    scKlic->clear();
    scPopis->clear();
    tbCiselnik->locate(GKlic);
    grCiselnik->setCurrentRow(tbCiselnik->current());
    grCiselnik->setColumnWidth(grCiselnik->fieldColumn(QStringLiteral("klic")), scKlic->width());
    // Leaves 20 pixels less than the box but never under 20: a box of 500 gives 480, one of 30
    // gives 20.
    grCiselnik->setColumnWidth(grCiselnik->fieldColumn(QStringLiteral("popis")), qMax(20, scPopis->width() - 20));
    if (tbCiselnik->current() >= 0)
        grCiselnik->setCurrentIndex(grCiselnik->model()->index(tbCiselnik->current(),
                                                               grCiselnik->fieldColumn(QStringLiteral("popis"))));
    scPopis->setFocus();
}

// With no current row, as when the filter hides everything, the key and description come out empty
// and the dialog still closes as Vybrat.
void TFCiselnik::btnVybratClick()
{
    const PolozkaCiselniku *p = tbCiselnik->currentEntry();
    GKlic = p ? p->klic : QString();
    GPopis = p ? p->popis : QString();
    done(Vybrat);
}

// Prazdna is a code of its own so that a deliberately emptied value replaces the caller's key,
// while Zpet keeps it.
void TFCiselnik::btnPrazdnaClick()
{
    GKlic.clear();
    GPopis.clear();
    done(Prazdna);
}

void TFCiselnik::acZpetExecute()
{
    done(Zpet);
}

TFCiselnik *FCiselnik()
{
    return okno();
}

// On cancel the current key is returned and popis keeps what the caller had in it. A list that
// can't be read throws from the load, before the dialog opens.
QString ciselnik_vyber(const QString &nazev, const QString &aktualniKlic, QString &popis)
{
    QString klic = aktualniKlic;
    if (!okno())
        okno() = new TFCiselnik();
    TFCiselnik *w = okno();
    w->GKlic = aktualniKlic;
    // The widths go description first, then key; pripravit afterwards fits both columns to the
    // search boxes. The load selects the row remembered for this file, and pripravit then moves to
    // GKlic if it finds it.
    TCSVLoader::LoadCSVToTable(soubor_ciselniku(nazev), w->tbCiselnik, 600, 200, u';', w->grCiselnik);
    w->pripravit();
    switch (ui::execDialog(*w)) {
    case TFCiselnik::Vybrat:
    case TFCiselnik::Prazdna:
        klic = w->GKlic;
        popis = w->GPopis;
        break;
    default:
        break;
    }
    return klic;
}

QString ciselnik_klic(const QString &nazev, const QString &aktualniKlic)
{
    QString popis;
    return ciselnik_vyber(nazev, aktualniKlic, popis);
}

} // namespace framework
