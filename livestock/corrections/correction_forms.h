#pragma once
// The correction windows: "Oprava věty hromadné/položkové evidence" (the movement kind, date,
// document, text, registry origin or destination and inventory number of one kept movement, from the
// movement browser) and "Daňové údaje" of an animal's card (from the card viewer).
#include "livestock/corrections/card_correction.h"
#include "livestock/corrections/record_correction.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace framework {
class TklEdit;
}

namespace livestock {

// Plugs the corrections into the browser's "Opravit".
void registrujOpravy();

class TForm49 : public QDialog {
    Q_OBJECT
public:
    explicit TForm49(QWidget *parent = nullptr);

    // Fills the window from the browser's row and shows it modally; true when a correction was saved.
    bool ukaz(db::Database &zvirata, const QString &tabulka, qint64 radek);

    void Nastav_hodnoty(const opravy::VetaProhlizeni &v);
    void FormShow();
    void Edit1Exit();
    void acOKExecute();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    opravy::BoxyOpravy boxy() const;
    void povol(QLineEdit *e, bool ano);

    db::Database *m_db = nullptr;
    QString m_tabulka;
    qint64 m_radek = 0;
    opravy::VetaProhlizeni m_veta;
    Ciselniky m_c;
    bool m_ulozeno = false;

    QLabel *Label51, *Label52, *Label53, *Label54, *Label99;
    framework::TklEdit *Edit1, *Edit2;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6;
    QAction *acOK;
};

// "Daňové údaje": the tax values of one animal's card with the yearly tax depreciation, opened from
// the card viewer.
class TForm54 : public QDialog {
    Q_OBJECT
public:
    explicit TForm54(QWidget *parent = nullptr);

    // Fills the window from the viewer's card row and shows it modally; true when saved.
    bool ukaz(db::Database &zvirata, const QString &tabulka, qint64 radek, int rok);

    void proved_vypocty_danove();
    void UlozitClick();
    double rocni() const { return m_rocni; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Database *m_db = nullptr;
    QString m_tabulka;
    qint64 m_radek = 0;
    double m_rocni = 0;
    bool m_ulozeno = false;

    QLabel *lbKategorie, *lbStaj, *lbVstupni, *lbOpravky, *Label13;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
};

// "Účetní údaje na kartě": entry and retirement data, inventory number, the accounting classes and
// values and the monthly accounting depreciation of one animal's card.
class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(QWidget *parent = nullptr);

    bool ukaz(db::Database &zvirata, const QString &tabulka, qint64 radek, int rok);

    void spocitej_ucetni_odpis();
    void Zobrazit_ucetni_hodnoty();
    void Proved_kontrolu();
    void acUlozitExecute();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    opravy::UcetniBoxy boxy() const;

    db::Database *m_db = nullptr;
    QString m_tabulka;
    qint64 m_radek = 0;
    int m_rok = 0;
    bool m_him = false;
    bool m_ulozeno = false;
    Ciselniky m_c;
    std::array<double, 13> m_odpis{};

    std::array<QLineEdit *, 6> m_zar{}, m_vyr{};
    QLineEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27;
    QLabel *lbKategorie, *lbStaj, *lbVstupni, *lbOpravky, *lbRocniSuma;
    QPlainTextEdit *scChyby;
    QWidget *pnOdpisy;
    QListWidget *lbxOdpisy;
    QAction *acUlozit;
};

} // namespace livestock
