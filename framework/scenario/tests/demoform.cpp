/*
 * Builds a small form for the runner's tests and handles its two buttons and one action. The
 * constructor gives the widgets fixed object names, by which scripts and acZapisExecute find them,
 * so renaming one breaks both. The handlers cover a question with an information box, a modal
 * dialog whose text comes back to a label, and a file written from the fields. The macros at the
 * end register the form under the names scripts use.
 */
#include "framework/scenario/tests/demoform.h"

#include "framework/base/globals.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/scenario/registry.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace demo {

TFormDemo::TFormDemo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("FormDemo");
    setWindowTitle("Ukázka");
    auto *edDatum = new framework::TklEdit(this);
    edDatum->setObjectName("edDatum");
    edDatum->setEditType(framework::etDate);
    auto *edCastka = new framework::TklEdit(this);
    edCastka->setObjectName("edCastka");
    edCastka->setEditType(framework::etCurrency);
    auto *cbMesic = new framework::TklComboBox(this);
    cbMesic->setObjectName("cbMesic");
    cbMesic->addItems({"leden", "únor", "březen"});
    m_polozky = new QStandardItemModel(0, 2, this);
    m_polozky->setHorizontalHeaderLabels({"Cislo", "Nazev"});
    // Tests rely on these two rows: they expect a count of 2 and "Materiál" in row 1, column 2.
    m_polozky->appendRow({new QStandardItem("1"), new QStandardItem("Materiál")});
    m_polozky->appendRow({new QStandardItem("2"), new QStandardItem("Služby")});
    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName("grPolozky");
    m_grid->setSourceModel(m_polozky);
    auto *Button1 = new QPushButton("Smazat", this);
    Button1->setObjectName("Button1");
    auto *Button2 = new QPushButton("Detail", this);
    Button2->setObjectName("Button2");
    m_poznamka = new QLabel(this);
    m_poznamka->setObjectName("lbPoznamka");
    auto *pcStranky = new QTabWidget(this);
    pcStranky->setObjectName("pcStranky");
    pcStranky->addTab(new QWidget(pcStranky), "První");
    // The & marks the keyboard shortcut. A script picks the tab as "Druhá" but reads its text as
    // "&Druhá".
    pcStranky->addTab(new QWidget(pcStranky), "&Druhá");

    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : std::initializer_list<QWidget *>{edDatum, edCastka, cbMesic, m_grid, Button1, Button2, m_poznamka, pcStranky})
        layout->addWidget(w);

    auto *acZapis = new QAction("Zapsat", this);
    acZapis->setObjectName("acZapis");
    // No button or menu shows this action; attached to the form, it is reached by its name or its
    // caption.
    addAction(acZapis);

    // acZapisExecute can throw, and an exception must not leave a slot through Qt's event loop, so
    // each handler runs inside guarded.
    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(acZapis, &QAction::triggered, this, [this] { framework::guarded([this] { acZapisExecute(); }); });
}

void TFormDemo::Button1Click()
{
    if (!framework::dotaz("Opravdu smazat?"))
        return;
    // A negative current row means none is chosen, and the first one is removed then.
    m_polozky->removeRow(m_grid->currentRow() < 0 ? 0 : m_grid->currentRow());
    ui::information("Smazáno.");
}

void TFormDemo::Button2Click()
{
    // The dialog lives on the stack and takes its children with it, so the text has to be copied
    // out before this method returns.
    QDialog detail(this);
    detail.setObjectName("FormDetail");
    detail.setWindowTitle("Detail");
    auto *edPoznamka = new QLineEdit(&detail);
    edPoznamka->setObjectName("edPoznamka");
    auto *btnOK = new QPushButton("OK", &detail);
    btnOK->setObjectName("btnOK");
    auto *layout = new QVBoxLayout(&detail);
    layout->addWidget(edPoznamka);
    layout->addWidget(btnOK);
    connect(btnOK, &QPushButton::clicked, &detail, &QDialog::accept);
    // execDialog returns only when the window is closed; closing it other than by OK leaves the
    // label as it was.
    if (ui::execDialog(detail) == QDialog::Accepted)
        m_poznamka->setText(edPoznamka->text());
}

void TFormDemo::acZapisExecute()
{
    QFile f(framework::globals().DirVystupy + "/demo.txt");
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("Soubor nelze zapsat.");
    // The constructor keeps no pointers to these edits, so they are looked up by name; the result
    // is used without a null test, so the names must match.
    const auto text = [this](const char *name) { return findChild<QLineEdit *>(name)->text(); };
    // One line ending in CR LF, in UTF-8: 5.3.2024;12,50;březen takes 24 bytes, as ř needs two.
    f.write((text("edDatum") + ";" + text("edCastka") + ";" + findChild<QComboBox *>("cbMesic")->currentText() + "\r\n")
                .toUtf8());
    framework::hlaska("Zapsáno.", 3, Qt::green, Qt::black);
}

} // namespace demo

// "demo" is the name the command start demo looks for.
ZORVAT_SCENARIO_PROGRAM("demo", "Ucet", demo::TFormDemo);
ZORVAT_SCENARIO_FORM("demo.TFormDemo", demo::TFormDemo);
