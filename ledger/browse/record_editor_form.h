/*
 * Declares the modal dialog that edits one journal row. load puts a row into the boxes and collect
 * reads them back, while chyby lists what is wrong with the row as a whole. The ac… methods stand
 * behind saving, cancelling and the help on codes. The caller passes the database and the row to
 * uprav and learns from its result whether the row was saved.
 */
#pragma once
// The journal record editor: one row loaded into boxes, checked as a whole after every change
// that matters, and written back under its own counter.
#include "ledger/browse/record_editor.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace framework {
// A forward declaration is enough because the form holds nothing but pointers to it.
class DatumBox;
}

namespace ledger {

using framework::DatumBox;

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);

    // Shows the row modally; true when it was saved.
    bool uprav(db::Database &ucet, const UcetniZaznam &z, KontextOpravy k);

    void load(const Oprava &o);
    Oprava collect() const;
    QStringList chyby() const;

    void FormShow();
    void Hledej_chyby();
    void zobrazit_saldo();
    void acUlozitExecute();
    void acStornoExecute();
    void acNapovedaKodyDphExecute();
    void Label19Click();
    void DBEdit16Exit();

protected:
    // Qt passes in just the events of objects on which this filter was installed; returning true
    // stops an event from reaching its object.
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QLineEdit *pole(const QString &name, int delka);
    QLineEdit *cislo(const QString &name, int cislic);
    QLineEdit *castka(const QString &name, int desetin);
    void postav();

    db::Database *m_ucet = nullptr;
    UcetniZaznam m_puvodni;
    KontextOpravy m_k;
    bool m_nacitani = false;
    bool m_ulozeno = false;

    // Unlike the arrays below with {}, these pointers have no initialiser, so nothing may read
    // them before they are assigned.
    QLineEdit *m_doklad, *m_mesic, *m_su, *m_au, *m_st, *m_vykon, *m_kalk, *m_md, *m_dal;
    QLineEdit *m_dodOdb, *m_banka, *m_dphDoklad, *m_duzp, *m_datumPD, *m_text, *m_cfa, *m_nj1, *m_nj2, *m_dic;
    std::array<QLineEdit *, 4> m_adresa{};
    std::array<QLineEdit *, 3> m_kod{}, m_dan{}, m_zaklad{};
    std::array<QLabel *, 3> m_sazby{};
    DatumBox *m_datum, *m_vystaveni, *m_splatnost;
    QLabel *m_lbVystaveni, *m_lbSplatnost, *m_lbPrijeti;
    QComboBox *m_predmet, *m_rezim, *m_sekce;
    QCheckBox *m_pomer, *m_p44;
    QPlainTextEdit *scChyby;
    QLabel *Label19;
    QPushButton *m_btUlozit, *m_btStorno;
    QAction *acUlozit, *acStorno, *acNapovedaKodyDph;
};

} // namespace ledger
