#pragma once
// "Přijatá faktura": one row of a received-invoice book on three pages, checked whenever a
// listed field is left; "Uložit" only while the red list is empty.
#include "framework/base/company_context.h"
#include "invoicing/books/invoice_entry.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace ledger {
class TFAdresy;
}

namespace invoicing {

class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);
    ~TForm21() override;

    enum Rezim { Novy = 1, Kopie = 2, Oprava = 3 };
    // Shows the row modally; true after "Uložit" (the row's Pocitadlo in ulozeno()). New and copied
    // rows keep the pickers' last dates, a corrected one takes its own.
    bool otevri(db::Database &faktury, int kniha, const framework::Firma &firma, const PoleFaktury &p, Rezim rezim);
    qint64 ulozeno() const { return m_ulozeno; }

    PoleFaktury pole() const;
    void Proved_uplnou_kontrolu();
    void hledej_adresu();
    void Dosad_datum_splatnosti();
    void btAdresyClick();
    void acUlozitExecute();

    QTabWidget *PageControl1;
    QLineEdit *edPorCislo, *edRok, *edCfa, *edFakturovano, *edZaCo, *edDodavatel;
    std::array<QLineEdit *, 4> edAdr;
    QLineEdit *edUcet, *edKodBanky, *edVariabilni, *edKonstantni, *edSpecificky;
    std::array<QLineEdit *, kPocetPlateb> edZaplDatum, edZaplKcs;
    QLineEdit *edMesic, *edDoklad, *edSU, *edAU, *edSt;
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QCheckBox *cbBlok;
    QLabel *lbDuplicitni;
    QListWidget *lbChyby;
    QPushButton *btAdresy, *btUlozit, *btStorno;
    QAction *acUlozit, *acStorno;

    // "Storno", Esc and the window's close: what was typed goes only when the user agrees.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nastav(const PoleFaktury &p);
    QWidget *stranaUdaje();
    QWidget *stranaPlatby();
    QWidget *stranaZauctovani();

    db::Database *m_faktury = nullptr;
    QStringList m_otevrena; // the row's fields as the form was opened with them
    int m_kniha = 0;
    framework::Firma m_firma;
    qint64 m_pocitadlo = 0;
    qint64 m_ulozeno = 0;
    QPointer<ledger::TFAdresy> m_adresy;
};

} // namespace invoicing
