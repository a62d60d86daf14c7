/*
 * Keeps a name-to-form registry and a modal window that shows registered print forms one at a
 * time. Opening a group reads its section of Skupiny.ini: the keys are form names, the values the
 * texts listed. Choosing a line looks its key up in the registry and moves that form into the
 * stacked panel. Forms must therefore be registered before their line is chosen, and they leave
 * the panel again when the window is destroyed.
 */
#include "framework/preview/report_groups_window.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHash>
#include <QListWidget>
#include <QSplitter>
#include <QStackedLayout>

namespace framework {

int skupiny_index = 0;

namespace {
// Holds guarded pointers, so an entry whose form was deleted yields null instead of a dangling
// address. Keys are lower case, which makes lookups ignore case.
QHash<QString, QPointer<QWidget>> &registry()
{
    static QHash<QString, QPointer<QWidget>> r;
    return r;
}
} // namespace

void registerPrintForm(QWidget *form)
{
    if (form && !form->objectName().isEmpty())
        registry().insert(form->objectName().toLower(), form);
}

QWidget *printForm(const QString &name)
{
    return registry().value(name.toLower()).data();
}

TFSkupiny::TFSkupiny(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSkupiny"));
    setWindowTitle(QStringLiteral("Skupiny"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    m_stack = new QStackedLayout(Panel2);
    m_stack->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(this);
    split->setObjectName(QStringLiteral("Splitter1"));
    split->addWidget(ListBox1);
    split->addWidget(Panel2);
    split->setStretchFactor(1, 1);
    auto *lay = new QHBoxLayout(this);
    lay->addWidget(split);
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    addAction(acZpet);
    resize(1000, 700);
    vzhled(this);

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Runs before Qt deletes the child widgets, so registered forms must be detached here or they
// would be destroyed along with Panel2.
TFSkupiny::~TFSkupiny()
{
    // The docked forms belong to the program, not to this window.
    for (QWidget *w : Panel2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (registry().contains(w->objectName().toLower()))
            w->setParent(nullptr);
}

void TFSkupiny::skupiny(const QString &aSkupina, const QString &aNadpis)
{
    skupina = aSkupina;
    napis = aNadpis;
    FormShow();
    ui::execDialog(*this);
}

void TFSkupiny::FormShow()
{
    setWindowTitle(napis);
    // Keeps clear() and setCurrentRow() from docking forms while the list and sestavy are out of
    // step.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    const io::IniFile ini(io::resolvePath(io::joinPath(globals().DirSablony, QStringLiteral("Skupiny.ini"))));
    sestavy = ini.keys(skupina);
    for (const QString &key : std::as_const(sestavy))
        ListBox1->addItem(ini.readString(skupina, key));
    // The index is shared by all groups: 5 remembered from a long group falls back to 0 in a group
    // of three.
    if (skupiny_index >= ListBox1->count())
        skupiny_index = 0;
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(skupiny_index);
    ListBox1->setFocus();
    // Signals are blocked until this method returns, so the first form has to be docked by hand.
    ListBox1Click();
}

void TFSkupiny::ListBox1Click()
{
    const int i = ListBox1->currentRow();
    if (i < 0 || i >= sestavy.size())
        return;
    // Row i of the list matches sestavy[i]. An unknown or deleted form leaves the previous one
    // showing.
    QWidget *form = printForm(sestavy[i]);
    if (!form)
        return;
    if (form->parentWidget() != Panel2) {
        form->setParent(Panel2, Qt::Widget);
        m_stack->addWidget(form);
    }
    m_stack->setCurrentWidget(form);
    form->show();
    f = form;
}

void TFSkupiny::done(int r)
{
    // An empty list reports row -1, which is stored as 0.
    skupiny_index = std::max(0, ListBox1->currentRow());
    QDialog::done(r);
}

} // namespace framework
