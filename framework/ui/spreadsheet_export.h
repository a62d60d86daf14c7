#pragma once
// A grid's rows into a new spreadsheet (.xlsx) in the outputs folder, then opened for the user.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QLabel;

namespace framework {

// Row 1 holds the column captions (the model's header where a caption is missing), then one row
// per model row of the values the model holds (its edit values, not the grid's formatted text):
// numbers stay numbers, dates are dates, everything else is written as its text. The label, when
// given, shows the running row count. Gives the path of the written file.
io::Result<QString> export_do_excelu(const QAbstractItemModel &model, const QStringList &titulky,
                                     QLabel *stitek = nullptr);

} // namespace framework
