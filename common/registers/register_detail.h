#pragma once
// What the three detail dialogs share: the record they edit (RPocitadlo, 0 for a new one),
// "Uložit" (default) and "Storno" (Esc), and the save through the validation window.
// The account and performance dialogs also share the ten cost-centre boxes and the interval.
#include "common/registers/register_rows.h"
#include "platform/db/db.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace common {

class DetailRegistru : public QDialog {
    Q_OBJECT
public:
    // Fills the inputs from the record (or a new one), shows the dialog modally; true when saved.
    bool ukaz(db::Database &db, qint64 pocitadlo);
    void btUlozitClick();

    qint64 RPocitadlo = 0;

protected:
    DetailRegistru(const QString &name, const QString &caption, QWidget *parent);
    virtual void nacti() = 0;
    virtual Kontrola zkontroluj() = 0;
    virtual void uloz() = 0;
    db::Database &databaze() const { return *m_db; }
    // The button row, for the dialog's own layout.
    QLayout *tlacitka() const { return m_tlacitka; }

private:
    db::Database *m_db = nullptr;
    QLayout *m_tlacitka;
};

// "Povolen pro střediska" (scSt1..scSt10) and "Nebo intervalem od-do" (scStOd, scStDo).
struct BoxyStredisek {
    std::array<QLineEdit *, 10> st{};
    QLineEdit *od = nullptr;
    QLineEdit *doStr = nullptr;
    QGroupBox *skupina = nullptr;

    void vytvor(QWidget *parent);
    void nastav(const Sloty &sloty, int stod, int stdo);
    Sloty sloty() const; // as typed, empty boxes -1
    int stod() const;
    int stdo() const;
};

// A number box: digits only (a leading minus when allowed) up to the length; -1 is drawn grey.
QLineEdit *cisloveEdit(QWidget *parent, const QString &name, int delka, bool zaporne = true);

} // namespace common
