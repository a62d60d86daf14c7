#pragma once
// One predefined text: the account combination it belongs to and the text.
#include "ledger/registers/predefined_texts.h"

#include <QDialog>

#include <array>

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm131 : public QDialog {
    Q_OBJECT
public:
    explicit TForm131(QWidget *parent = nullptr);

    void load(const QString &ucty, const QString &text); // empty key: all edits empty
    QString ucty() const;                                  // composed from the eight edits
    QString text() const;

    // Refuses a text longer than the table keeps, naming the length, instead of cutting it.
    void accept() override;

    // scMdSu, scMdAu, scMdSt, scMdVyk, scDalSu, scDalAu, scDalSt, scDalVyk
    std::array<framework::TklEdit *, 8> casti{};
    framework::TklEdit *scText;
};

} // namespace ledger
