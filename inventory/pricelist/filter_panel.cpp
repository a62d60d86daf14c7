/*
 * Builds the filter row on a window it is given and reads it back as a FiltrCeniku. The
 * constructor creates the boxes, lists and buttons as children of that window and places them in a
 * grid layout, which the window then adds to its own. The struct itself just holds pointers, and
 * the window connects the two buttons. filtr() takes a snapshot of the current entries, while
 * vyprazdni() empties the text boxes and leaves both lists as they are.
 */
#include "inventory/pricelist/filter_panel.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace inventory {

PanelFiltru::PanelFiltru(QWidget *okno, const QStringList &trideni, const QString &popisTrideni,
                         const QString &jmenoFiltrovat, const QString &jmenoVse)
{
    const auto box = [okno](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(okno);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    edSklad = box("edSklad", 3);
    framework::filtrujCelaCisla(edSklad, 3);
    edMS = box("edMS", 3);
    framework::filtrujCelaCisla(edMS, 3);
    edNomenklatura = box("edNomenklatura", 15);
    edNazev = box("edNazev", 30);
    cbZobrazit = new framework::TklComboBox(okno);
    cbZobrazit->setObjectName(QStringLiteral("cbZobrazit"));
    cbZobrazit->addItems(zobrazit_volby());
    cbTrideni = new framework::TklComboBox(okno);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems(trideni);
    btFiltrovat = new QPushButton(QStringLiteral("Filtrovat"), okno);
    btFiltrovat->setObjectName(jmenoFiltrovat);
    btVse = new QPushButton(QStringLiteral("Vše"), okno);
    btVse->setObjectName(jmenoVse);
    // Created without a parent, so the window must add it to its own layout, which then takes
    // ownership of it.
    layout = new QGridLayout;
    const std::pair<QString, QWidget *> pole[] = {
        {QStringLiteral("Sklad"), edSklad},     {QStringLiteral("MS"), edMS},
        {QStringLiteral("Nomenklatura"), edNomenklatura}, {QStringLiteral("Název"), edNazev},
        {QStringLiteral("Zobrazit"), cbZobrazit}, {popisTrideni, cbTrideni}};
    int sloupec = 0;
    // Captions go to row 0 and their fields to row 1 below them. The six pairs fill columns 0 to
    // 5, so the two buttons land in columns 6 and 7 of the field row.
    for (const auto &[popis, w] : pole) {
        layout->addWidget(new QLabel(popis, okno), 0, sloupec);
        layout->addWidget(w, 1, sloupec++);
    }
    layout->addWidget(btFiltrovat, 1, sloupec++);
    layout->addWidget(btVse, 1, sloupec);
}

FiltrCeniku PanelFiltru::filtr() const
{
    // A combo box with nothing selected reports -1; the clamp turns that into the first entry, so
    // the index handed on is not negative.
    return {edSklad->text(), edMS->text(), edNomenklatura->text(), edNazev->text(),
            Zobrazit(std::max(0, cbZobrazit->currentIndex())), std::max(0, cbTrideni->currentIndex())};
}

void PanelFiltru::vyprazdni()
{
    for (framework::TklEdit *e : {edSklad, edMS, edNomenklatura, edNazev})
        e->clear();
}

} // namespace inventory
