#pragma once
// "Nastavení parametrů": edits the inventory control record rid_zas.idx and writes it whole.
#include "inventory/data/control_record.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    // Shows the dialog over the record; true when a new record was written (then rid() holds it).
    bool otevri(const RidZas &rid, const QString &zasobyFolder, const QString &popisFirmy);
    const RidZas &rid() const { return m_rid; }

    void FormShow();
    void Nacti_parametry();
    // The boxes as a record: blank numbers 0, a blank drive keeps the old letter, no radio keeps
    // the old negative-stock choice.
    RidZas collect() const;
    bool Zapis_parametry();
    void btOkClick();
    void btStornoClick();

private:
    framework::TklEdit *cislo(const QString &name, int cislic);
    void posun(int krok); // the up-down arrows of the indication box, 0 to 4

    RidZas m_rid;
    QString m_slozka;
    framework::TklEdit *edVydejOd;
    std::array<framework::TklEdit *, 2> edNevyfakturovane;
    std::array<framework::TklEdit *, 4> edVykony;
    std::array<framework::TklEdit *, 6> edFakturace;
    framework::TklEdit *edPrevodPlus, *edPrevodMinus;
    QCheckBox *cbMajetkove, *cbNakladove;
    std::array<framework::TklEdit *, 4> edIndikace;
    std::array<QCheckBox *, 4> cbPovinny;
    framework::TklEdit *edIndikaceZuctovani;
    QToolButton *btNahoru, *btDolu;
    QRadioButton *rbAno, *rbNe, *rbIndividualne;
    framework::TklEdit *edDisk;
    QPushButton *btOk, *btStorno;
};

} // namespace inventory
