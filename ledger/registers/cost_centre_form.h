#pragma once
// Renaming one cost centre.
#include <QDialog>

namespace framework {
class TklEdit;
}

namespace ledger {

class TFStrDet : public QDialog {
    Q_OBJECT
public:
    explicit TFStrDet(QWidget *parent = nullptr);
    framework::TklEdit *scNazev;
};

} // namespace ledger
