#pragma once
// "Přepnout firmu": one company for all agenda programs at once.
#include <QDialog>

class QAction;
class QComboBox;

namespace service {

class TForm150 : public QDialog {
    Q_OBJECT
public:
    explicit TForm150(QWidget *parent = nullptr);

    void FormShow();
    void nacti_firmy();
    void scFirmyChange(int index);
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *m_firmy;
    QAction *m_zpet;
    bool m_plneni = false;
};

} // namespace service
