#pragma once
// The company's name, address and identification numbers in Setup.
#include "framework/base/company_context.h"
#include "ledger/journal/setup.h"

#include <QDialog>

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
    void load(const FiremniUdaje &u);
    FiremniUdaje collect() const;

    framework::TklEdit *scAdr1, *scAdr2, *scAdr3, *scIco, *scDic;
};

// The main form's "Upravit": edits Setup of the open company; the main form then reads the
// company again for its header. True when saved.
bool upravit_firmu(TForm15 &dialog, const framework::Firma &firma);

} // namespace ledger
