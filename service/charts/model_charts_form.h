#pragma once
// "Založení vzorové účetní osnovy": writes both model charts into the templates folder.
#include <QDialog>

class QAction;
class QPushButton;

namespace service {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    void FormShow();
    void Button1Click();
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_start;
    QAction *m_zpet;
};

} // namespace service
