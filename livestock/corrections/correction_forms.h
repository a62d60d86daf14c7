#pragma once
// "Oprava věty hromadné/položkové evidence": the movement kind, date, document, text, registry
// origin or destination and inventory number of one kept movement, opened from the movement browser.
#include "livestock/corrections/record_correction.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;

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

} // namespace livestock
