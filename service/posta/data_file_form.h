#pragma once
// "Textový soubor": the header data of the delivery, checked as the user types, then the data
// file of the register's selection and its covering note.
#include "service/posta/data_file.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QWidget;

namespace service {

class TForm27 : public QDialog {
    Q_OBJECT
public:
    TForm27(std::vector<Slozenka> vyber, const QString &celkemKc, const QString &celkemSazby,
            QWidget *parent = nullptr);

    void hledej_chyby();
    void acUlozitExecute();
    HlavickaSouboru hlavicka() const;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *pole(const QString &name, int delka, bool cislice);
    void uchovej() const;

    std::vector<Slozenka> m_vyber;
    QLineEdit *m_datum, *m_splatnost, *m_podavatel, *m_celkemKc, *m_banka, *m_predcisli, *m_ucet, *m_variabilni,
        *m_konstantni, *m_specificky, *m_celkemSazby, *m_banka2, *m_predcisli2, *m_ucet2, *m_konstantni2;
    QWidget *m_pnChyby;
    QListWidget *m_chyby;
    QAction *m_ulozit;
};

} // namespace service
