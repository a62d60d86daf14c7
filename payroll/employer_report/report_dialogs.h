#pragma once
// The edit dialogs of a monthly report, one per table, and the dialog of a new regular report.
// The register sets the key of the row (and the payroll folder), shows the dialog modally and
// re-reads its list when the result is OK.
#include "payroll/employer_report/row_editor.h"

class QSpinBox;

namespace payroll::hlaseni {

class TPodaniPridat : public QDialog {
    Q_OBJECT
public:
    explicit TPodaniPridat(QWidget *parent = nullptr);

    QString slozkaMzdy;
    int RRok = 0;        // in: the payroll year
    QString RIDPodani;   // out: the new report
    int RMesic = 0;      // out: its month

    QSpinBox *edMesic;
    QPlainTextEdit *scChyby;
    QAction *acUlozit, *acStorno;

    void NastavVychoziMesic();
    void KontrolaHodnot();
    bool uloz();

protected:
    void showEvent(QShowEvent *e) override;
};

class TPodaniDet : public EditorRadku {
    Q_OBJECT
public:
    explicit TPodaniDet(QWidget *parent = nullptr);
    QString RIDPodani;

protected:
    QString klic() const override { return RIDPodani; }
};

class TPomeryDet : public EditorRadku {
    Q_OBJECT
public:
    explicit TPomeryDet(QWidget *parent = nullptr);
    QString RIDPomery;

    void ZobrazSlevu();
    void ZobrazOdpracovanouDobu();

protected:
    QString klic() const override { return RIDPomery; }
    void poNacteni(const db::Record &r) override;
    void pravidla() override;
};

class TSouhrnDet : public EditorRadku {
    Q_OBJECT
public:
    explicit TSouhrnDet(QWidget *parent = nullptr);
    QString RIDSouhrny;

    void ZobrazSlevyNaDani();
    void ZobrazDlePrijmu();

protected:
    QString klic() const override { return RIDSouhrny; }
    void pravidla() override;
};

class TPEldp : public EditorRadku {
    Q_OBJECT
public:
    explicit TPEldp(QWidget *parent = nullptr);
    QString RIDPEldp;

protected:
    QString klic() const override { return RIDPEldp; }
    QStringList chyby() const override;
};

class TPDite : public EditorRadku {
    Q_OBJECT
public:
    explicit TPDite(QWidget *parent = nullptr);
    QString RIDPDeti;

protected:
    QString klic() const override { return RIDPDeti; }
    QStringList chyby() const override;
};

// What the register calls: each dialog made on first use and kept for `parent`, shown on the
// row; true when it saved.
bool pridejPodani(QWidget *parent, const QString &mzdy, int rok, QString &idPodani, int &mesic);
bool upravPodani(QWidget *parent, const QString &mzdy, const QString &id);
bool upravPomer(QWidget *parent, const QString &mzdy, const QString &id);
bool upravSouhrn(QWidget *parent, const QString &mzdy, const QString &id);
bool upravEldp(QWidget *parent, const QString &mzdy, const QString &id);
bool upravDite(QWidget *parent, const QString &mzdy, const QString &id);

} // namespace payroll::hlaseni
