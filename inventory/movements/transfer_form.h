/*
 * The dialog is used in a fixed order: otevri loads the item, the caller runs the dialog, then
 * presunuto() tells whether the stock changed.
 */
#pragma once
// "Přesun materiálu v rámci skladové evidence" (TForm34): moves a quantity of the hub's current
// item to another item, existing or new.
#include "framework/base/company_context.h"
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/movements/transfer.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace inventory {

class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(QWidget *parent = nullptr);
    ~TForm34() override;

    void otevri(const framework::Firma &firma, qint64 pocitadlo);
    // Stays false after a cancel, an error or a question answered No.
    bool presunuto() const { return m_presunuto; }

    void nastav_vychozi_udaje();
    void proved_uplnou_kontrolu();
    void Button1Click(); // "..." picks the target
    void acPresunoutExecute();

    QLabel *lbSklad, *lbMS, *lbNomenklatura, *lbNazev, *lbMJ, *lbMnozstvi, *lbCena;
    framework::TklEdit *edSklad, *edMS, *edNomenklatura, *edMnozstvi, *edDoklad, *edText, *edObdobi, *edMinus, *edPlus;
    std::array<framework::TklEdit *, 4> edInd;
    std::array<QLabel *, 4> lbInd;
    QDateEdit *edDatum;
    QPushButton *Button1, *btPresunout, *btStorno;
    QPlainTextEdit *mKontrola;
    QAction *acPresunout, *acStorno;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VstupPresunu vstup() const;

    framework::Firma m_firma;
    // Null until otevri; replaced on each opening, which closes the previous one.
    std::unique_ptr<db::Database> m_db;
    RidZas m_rid;
    // A snapshot from opening, good for the labels and the checks; the transfer uses just its
    // counter.
    PolozkaCeniku m_zdroj;
    // True only after proved_presun has reported a completed write.
    bool m_presunuto = false;
};

} // namespace inventory
