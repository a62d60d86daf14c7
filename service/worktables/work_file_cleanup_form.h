#pragma once
// "Výmaz pracovních souborů": deletes the work files of all companies and the program's
// temporary files, and lists them.
#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace service {

class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);

    void FormActivate();
    void FormShow();
    void btSmazatClick();
    void hlavni_blok();
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QListWidget *m_seznam;
    QLabel *m_vysledek;
    QPushButton *m_smazat;
    QAction *m_zpet;
};

} // namespace service
