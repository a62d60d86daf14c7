#pragma once
// The document form's three small windows: the allowed performances (TForm38), the calculation
// units (TForm39) and the document numbers of a month (TForm40).
#include "framework/base/company_context.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QAction;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

// A read-only list of one ledger table: Vykony (TForm38) or Kalk_jed (TForm39); "Zpět" closes it.
class TSeznamUctu : public QDialog {
    Q_OBJECT
public:
    enum class Druh { Vykony, KalkulacniJednotky };
    TSeznamUctu(Druh druh, QWidget *parent = nullptr);
    ~TSeznamUctu() override;
    void otevri(const framework::Firma &firma);
    ui::DataGrid *grid() const { return DBGrid1; }

private:
    Druh m_druh;
    std::unique_ptr<db::Database> m_db;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
};

class TForm38 : public TSeznamUctu {
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr) : TSeznamUctu(Druh::Vykony, parent) {}
};

class TForm39 : public TSeznamUctu {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr) : TSeznamUctu(Druh::KalkulacniJednotky, parent) {}
};

class TForm40 : public QDialog {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);
    ~TForm40() override;
    void otevri(const framework::Firma &firma, int mesic);
    void sestav(); // rebuilt at every activation
    void btPrerusitClick() { m_preruseno = true; }

    QPlainTextEdit *Memo1;
    QProgressBar *ProgressBar1;
    QPushButton *btPrerusit;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<db::Database> m_db;
    int m_mesic = 0;
    bool m_preruseno = false, m_sestavuji = false;
};

// "Kalkulační jednotky": the message when Kalk_jed is missing, else the list.
void ukaz_kalkulacni_jednotky(QWidget *parent, const framework::Firma &firma);
void ukaz_povolene_vykony(QWidget *parent, const framework::Firma &firma);
void ukaz_doklady_v_mesici(QWidget *parent, const framework::Firma &firma, int mesic);

} // namespace inventory
