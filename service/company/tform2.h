/*
 * Declares the dialog that gathers the data of a new company, hands them over as one NovaFirma
 * through zadani(), and shows what the check finds next to the action that saves.
 */
#pragma once
// "Založit novou firmu": company data and the folder name, checked while typing.
#include "service/company/novafirma.h"

#include <QDialog>

// Forward declarations are enough, as the class holds only pointers to these types.
class QAction;
class QLineEdit;
class QPlainTextEdit;

namespace service {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void FormShow();
    void scAdr1Change();
    bool kontrola_zadani();
    void acUlozitExecute();
    void acStornoExecute();
    NovaFirma zadani() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *edit(const QString &name, int maxLength);

    QLineEdit *m_adr1;
    QLineEdit *m_adr2;
    QLineEdit *m_adr3;
    QLineEdit *m_ico;
    QLineEdit *m_dic;
    QLineEdit *m_dataRoot;
    QLineEdit *m_firma;
    QPlainTextEdit *m_chyby;
    QAction *m_storno;
    QAction *m_ulozit;
};

} // namespace service
