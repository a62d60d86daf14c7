#pragma once
// "Tisk dokladů": a posting month and a range of document numbers, previewed as accounting
// documents.
#include "framework/base/company_context.h"

#include <QDialog>

#include <memory>

class QAction;
class QLineEdit;
class QPushButton;

namespace ledger {

class TForm121;

class TForm48 : public QDialog {
    Q_OBJECT
public:
    explicit TForm48(const framework::Firma &firma, QWidget *parent = nullptr);
    ~TForm48() override;
    const framework::Firma &firma() const { return m_firma; }
    TForm121 *tisk() const { return m_tisk.get(); }

    void FormShow();
    void Edit1Change();
    void Edit3Enter();
    void Button2Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    framework::Firma m_firma;
    std::unique_ptr<TForm121> m_tisk;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *Button2;
    QAction *acZpet;
};

} // namespace ledger
