#pragma once
// Rows of a statement for the browser's grid, read in batches as the grid scrolls, so a table
// of a million rows opens at once. Read-only.
#include "platform/db/db.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>

namespace service {

class VysledekModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VysledekModel(QObject *parent = nullptr);

    // Prepares the statement a person typed (the layer's guard), reads its first rows and counts
    // them all. Throws db::Error; the model is then empty. `pokracovat` is asked now and then
    // while it reads and counts; false stops it (Error "Dotaz byl přerušen.").
    void otevri(db::Database &db, const QString &sql, std::function<bool()> pokracovat = {});
    void zavri();
    qint64 pocet() const { return m_pocet; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    std::vector<QVariantList> nacti(int kolik);
    void vyprazdni();

    std::optional<db::Query> m_query;
    QStringList m_sloupce;
    std::vector<QVariantList> m_radky;
    qint64 m_pocet = 0;
    bool m_konec = true;
};

} // namespace service
