#pragma once
// The built statements: their lines, the totals, the manual correction of a line ("Ruční oprava"),
// the print and the outputs of the kind.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/correction.h"

#include <QDialog>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger::legacy {

class TForm62 : public QDialog {
    Q_OBJECT
public:
    explicit TForm62(QWidget *parent = nullptr);

    // Two or three values; decimals allowed by the rounding choice.
    void napln(const std::vector<double> &hodnoty, int desetin);
    QStringList texty() const;
    void Button1Click(); // "Uložit": a text that is no number says so and stays

    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button1, *Button2;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLabel *Label3;
    int m_desetin = 2;
};

class TForm61 : public QDialog {
    Q_OBJECT
public:
    explicit TForm61(QWidget *parent = nullptr);

    // The statement of the engine's last run; it is corrected in place.
    void nastav(const framework::Firma &firma, SestavenyVykaz *vykaz);

    void btOpravitClick();
    void btTiskClick();
    void dosad_uhrny();
    void vystupSesit(bool rozvaha);  // "ROZVAHA", "VÝKAZ  ZISKU"
    void vystupKraj(bool aris);      // "MÚZO - JASU", "PVT - ARIS"

    // Picks the folder for the regional authority's files (a folder dialog; tests replace it).
    std::function<QString(QWidget *parent, const QString &start)> vyberSlozky;

    ui::DataGrid *DBGrid1;
    QPushButton *btOpravit, *btTisk, *Button1;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void nactiRadky();

    framework::Firma m_firma;
    SestavenyVykaz *m_vykaz = nullptr;
    ui::TableModel *m_model;
    TForm62 *m_form62 = nullptr;
    QLabel *lbSestava, *lbAktiva, *lbPasiva, *lbVysledek;
    QFrame *pnNesouhlas1, *pnNesouhlas2, *pnTlacitka;
    QGroupBox *pnExcel, *pnKrajsky;
};

} // namespace ledger::legacy
