#pragma once
// "Zápis do knihy faktur": the received invoice being posted, completed into a book row.
// Hands back the prepared row; the posting form appends it after the journal commit.
#include "ledger/posting/invoice_book.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ledger {

class TForm118 : public QDialog {
    Q_OBJECT
public:
    explicit TForm118(QWidget *parent = nullptr);

    // The posting form's data; the book number stays from the last use.
    void nastav(const PoleKnihy &p, const QString &fakturyFolder, int rokUcetni, int mesic, qint32 doklad,
                const QString &hlavicka);
    PoleKnihy pole() const;
    const ZapisKnihy &vysledek() const { return m_vysledek; }
    bool knihu_zapsal() const { return m_vysledek.knihu_zapsal; }

    void Najdi_poradove_cislo();
    void Proved_uplnou_kontrolu();
    void Zapis_vetu_do_knihy_faktur();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLineEdit *m_kniha, *m_poradi, *m_rok, *m_cislo, *m_doruceno, *m_splatno, *m_castka, *m_zaCo, *m_dodavatel;
    std::array<QLineEdit *, 4> m_adresa{};
    QLineEdit *m_ucet, *m_kod, *m_vs, *m_ks, *m_ss;
    QCheckBox *m_blok;
    QListWidget *m_chyby;
    QPushButton *m_zapsat;
    PoleKnihy m_pole;
    QString m_faktury;
    int m_rokUcetni = 0, m_mesic = 0;
    qint32 m_doklad = 0;
    ZapisKnihy m_vysledek;
};

} // namespace ledger
