#pragma once
// "Podání - Vyživující osoba": one supporting person of a report's relation, new or existing.
#include "platform/db/db.h"

#include <QDialog>

class QAction;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace payroll::hlaseni {

class TPVyzivuje : public QDialog {
    Q_OBJECT
public:
    TPVyzivuje(db::Database &mzdy, QWidget *parent = nullptr);

    QString RIDVyzivuje; // in: the row, empty for a new one; out: the saved row
    QString RIDPomery, RIDPodani;

    QLineEdit *edJmeno, *edPrijmeni, *edRodneCislo, *edMesice;
    QDateEdit *edNarozen;
    QPlainTextEdit *scChyby;
    QAction *acUlozit, *acStorno;

    void Kontrola();
    void uloz();

protected:
    void showEvent(QShowEvent *e) override;

private:
    db::Database &m_mzdy;
};

// Shows the form on the row `id` (empty: a new row under the relation and report); true when it
// saved, `id` then naming the row.
bool upravVyzivujici(QWidget *parent, db::Database &mzdy, QString &id, const QString &idPomery, const QString &idPodani);

} // namespace payroll::hlaseni
