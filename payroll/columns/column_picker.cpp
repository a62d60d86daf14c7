/*
 * Shows one module's columns as a tree of tick boxes and turns the ticks into a comma list. The
 * constructor parses the incoming list, reads the module's rows from Ridici and ticks those named
 * in it. From then on the tree holds the state: vybrane() reads it afresh for the label and for
 * the final result. VyberSloupce wraps the dialog and decides between the new list and the old
 * one.
 */
#include "payroll/columns/column_picker.h"

#include "framework/forms/tag.h"
#include "payroll/columns/renumbering.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {
// The column number is kept as item data, so vybrane() needn't parse it back out of the visible
// text.
constexpr int SloupecID = Qt::UserRole;
}

TFVybratModulySloupce::TFVybratModulySloupce(QWidget *parent, const QString &dirMzdy, int modul, const QString &vyber)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FVybratModulySloupce"));
    setWindowTitle(QStringLiteral("Výběr sloupců výplatní listiny"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_mh"));
    auto *hlavni = new QVBoxLayout(this);
    VST = new QTreeWidget(this);
    VST->setObjectName(QStringLiteral("VST"));
    VST->setHeaderHidden(true);
    hlavni->addWidget(VST);
    lbMS = new QLabel(this);
    lbMS->setObjectName(QStringLiteral("lbMS"));
    hlavni->addWidget(lbMS);
    auto *tlacitka = new QHBoxLayout;
    const std::pair<const char *, const char *> akce[] = {{"acVybrat", "Vybrat"}, {"acNic", "Nic"}, {"acZpet", "Zpět"}};
    // The object names double as lookup keys: the connects below find the buttons by them, so a
    // name changed here must change there too.
    for (const auto &[jmeno, popis] : akce) {
        auto *b = new QPushButton(QString::fromUtf8(popis), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Without this a button could become the dialog's default and be pressed by Enter in the
        // tree.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    }
    hlavni->addLayout(tlacitka);
    connect(findChild<QPushButton *>(QStringLiteral("acVybrat")), &QPushButton::clicked, this, &QDialog::accept);
    connect(findChild<QPushButton *>(QStringLiteral("acNic")), &QPushButton::clicked, this,
            &TFVybratModulySloupce::acNicExecute);
    connect(findChild<QPushButton *>(QStringLiteral("acZpet")), &QPushButton::clicked, this, &QDialog::reject);

    const QList<int> zaskrtnute = sloupce::cti_vyber(vyber);
    db::Database mzdy(dirMzdy);
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT sloupec, Text FROM Ridici WHERE modul = :m ORDER BY sloupec"),
                                           {{QStringLiteral("m"), modul}})) {
        const int s = r.value(0).toInt();
        auto *uzel = new QTreeWidgetItem(VST, {QString::number(s) + QLatin1Char(' ') + r.value(1).toString()});
        uzel->setData(0, SloupecID, s);
        uzel->setFlags(uzel->flags() | Qt::ItemIsUserCheckable);
        uzel->setCheckState(0, zaskrtnute.contains(s) ? Qt::Checked : Qt::Unchecked);
    }
    // The label is set once by hand because the change signal is connected only after the tree is
    // filled; connected earlier, it would rebuild the text while rows are still being added.
    lbMS->setText(vybrane());
    connect(VST, &QTreeWidget::itemChanged, this, [this] { lbMS->setText(vybrane()); });
}

QString TFVybratModulySloupce::vybrane() const
{
    QList<int> s;
    for (int i = 0; i < VST->topLevelItemCount(); ++i)
        if (VST->topLevelItem(i)->checkState(0) == Qt::Checked)
            s << VST->topLevelItem(i)->data(0, SloupecID).toInt();
    return sloupce::zapis_vyber(s);
}

void TFVybratModulySloupce::acNicExecute()
{
    // Each box that really changes fires itemChanged, so the label empties itself and the dialog
    // stays open.
    for (int i = 0; i < VST->topLevelItemCount(); ++i)
        VST->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

QString VyberSloupce(QWidget *parent, const QString &dirMzdy, int modul, const QString &vyber)
{
    TFVybratModulySloupce okno(parent, dirMzdy, modul, vyber);
    // Cancelling returns the text as given, blanks included. Accepting rebuilds it from the tree,
    // so "3, 5,7" becomes "3,5,7" and numbers without a row in this module drop out.
    return ui::execDialog(okno) == QDialog::Accepted ? okno.vybrane() : vyber;
}

} // namespace payroll
