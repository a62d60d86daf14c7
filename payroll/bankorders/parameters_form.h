#pragma once
// "Bankovní příkazy" parameters (TForm38): the levy rows' bank data in a grid, the insurers' and
// the fixed items' bank data with their dialogs (TForm39, TForm40). Closing writes rid_bank.idx.
#include "payroll/app/company_opening.h"
#include "payroll/bankorders/bank_control.h"

#include <QDialog>
#include <QTableWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

// The levy grid: rows 1-4 (social insurance, advance tax, withholding tax, union dues), columns
// account, bank code, variable, constant, specific symbol. Enter walks right and wraps; leaving
// or clicking it clears the rows whose account is blank.
class MrizkaOdvodu : public QTableWidget {
    Q_OBJECT
public:
    explicit MrizkaOdvodu(QWidget *parent = nullptr);
    RadekOdvodu radek(int r) const; // 1..4
    void setRadek(int r, const RadekOdvodu &hodnoty);
    void vycistiPrazdneRadky();
    static int maxDelka(int sloupec);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

class TForm38 : public QDialog {
    Q_OBJECT
public:
    TForm38(const StavMezd &stav, QWidget *parent = nullptr);

    // The opener: the grid from the record and the page of that caption (the first when none).
    void otevri(const VetaRidiciBanka &veta);
    // Closing: the grid into bytes 0-211 and the whole record written.
    io::Status uloz();
    const VetaRidiciBanka &veta() const { return m_veta; }

    void acNahledExecute(); // the basic accounts
    void acUpravitPojistovnuExecute();
    void acUpravitFixniExecute();
    void trideni(bool podleSloupce);

    QTabWidget *PageControl1;
    MrizkaOdvodu *StringGrid1;
    ui::DataGrid *gridPojistovny, *gridFixni;
    QRadioButton *rbSloupecPracovnik, *rbPracovnikSloupec;
    QAction *acZpet;
    QString souborKlicu; // the key store; the user's own unless a test says otherwise

protected:
    void done(int r) override;

private:
    void nactiPojistovny();
    void nactiFixni();

    StavMezd m_stav;
    VetaRidiciBanka m_veta;
    db::Database m_mzdy;
    ui::TableModel *m_pojistovny, *m_fixni;
};

// A row's bank data in an editing dialog; Uložit validates with Kombinace_uctu_dobra.
class DialogSpojeni : public QDialog {
    Q_OBJECT
public:
    QLineEdit *edUcet, *edKod, *edVariabilni, *edKonstantni, *edSpecificky;
    QPushButton *btUlozit, *btStorno;
    QLabel *lbNadpis;
    void naplnZ(const db::Record &r);
    void btUlozitClick();

protected:
    DialogSpojeni(const QString &titulek, db::Database &mzdy, const QString &tabulka, qint64 pocitadlo, QWidget *parent);
    db::Database &m_mzdy;
    QString m_tabulka;
    qint64 m_pocitadlo;
};

class TForm39 : public DialogSpojeni {
    Q_OBJECT
public:
    TForm39(db::Database &mzdy, const db::Record &pojistovna, QWidget *parent = nullptr);
};

class TForm40 : public DialogSpojeni {
    Q_OBJECT
public:
    TForm40(db::Database &mzdy, const db::Record &fixni, int prvniSloupec, int posledniSloupec, QStringList &archiv,
            QWidget *parent = nullptr);
    QListWidget *lbArchiv;
    QPushButton *btArchivuj, *btDosadit, *btSmazatVse;
    void btArchivujClick();
    void btDosaditClick();

private:
    QStringList &m_archiv;
};

// The monthly runs' "Parametry": reads rid_bank.idx, shows the window on its first page, writes
// the record.
void otevri_parametry_banky(QWidget *parent, const StavMezd &stav);


inline const QString zpravaChybneSpojeni = QStringLiteral("Chybně zadané bankovní spojení.");

} // namespace payroll
