#pragma once
// "Nastavení mezd": the year's legislative values and the company's payroll parameters. A save
// checks every field first, then writes rid_mzdy.idx (only its own fields, over a fresh read) and
// Nastaveni.ini.
#include "payroll/app/company_opening.h"

#include <QDialog>
#include <QHash>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace payroll {

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);

    // Fills the window from the state and Nastaveni.ini; the state is updated by a save.
    void zobraz_nastaveni(StavMezd &stav);
    bool acUlozitExecute();
    void scVstupDoUzavrenychMesicuClick();

    QLineEdit *pole(const QString &name) const { return m_pole.value(name); }
    QTabWidget *PageControl1;
    QComboBox *cbKodSazby, *cbOkres;
    QCheckBox *cbProplacime, *scVstupDoUzavrenychMesicu;
    // Says which compensation column is named for more than one kind; hidden when none is.
    QLabel *lbNahrady = nullptr;

private:
    enum class Druh { Cele, Desetinne, Text };
    struct Pole {
        const char *name;
        const char *caption;
        Druh druh;
        int delka; // digits of a whole number, characters of a decimal or text
    };
    QWidget *stranka(const QString &caption, QFormLayout *&formular);
    void pridej(QFormLayout *formular, const Pole &p);
    QString text(const QString &name) const;
    int cele(const QString &name) const;
    double desetinne(const QString &name) const;
    void nastav(const QString &name, double hodnota, bool prazdnaNula = true);
    void zobrazStranku(const QString &caption);
    void ukazZdvojeneNahrady();

    QHash<QString, QLineEdit *> m_pole;
    std::vector<std::pair<QString, QString>> m_legislativni; // caption, field name, in the window's order
    StavMezd *m_stav = nullptr;
};

// The settings' message for compensation columns (sickness, quarantine, care, maternity) that name
// one column for several kinds; empty when every named column is named once.
QString zdvojene_sloupce_nahrad(const int (&sloupce)[4]);

// Registers the window under "acNastaveniParametru".
void registrujNastaveniMezd();

} // namespace payroll
