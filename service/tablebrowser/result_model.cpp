/*
 * Runs a typed statement and hands its rows to a Qt view. otevri prepares it, counts the whole
 * result with a second query and loads the first batch; the view then asks canFetchMore and
 * fetchMore for the rest until m_konec is set. Rows already read stay in m_radky, so scrolling
 * back needs no query.
 */
#include "service/tablebrowser/result_model.h"

#include "platform/ui/tablemodel.h"

namespace service {

namespace {
constexpr int Davka = 256;
}

VysledekModel::VysledekModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Sends no model signals, so callers wrap it in beginResetModel and endResetModel. An empty model
// has m_konec true, which keeps nacti away from the missing query.
void VysledekModel::vyprazdni()
{
    m_query.reset();
    m_sloupce.clear();
    m_radky.clear();
    m_pocet = 0;
    m_konec = true;
}

void VysledekModel::otevri(db::Database &db, const QString &sql, std::function<bool()> pokracovat)
{
    beginResetModel();
    vyprazdni();
    try {
        // A recursive query or a cross join may count for ever: the person can stop it.
        std::optional<db::Preruseni> preruseni;
        if (pokracovat)
            preruseni.emplace(db, std::move(pokracovat));
        m_query.emplace(db::Query::fromUser(db, sql));
        for (int i = 0; i < m_query->columnCount(); ++i)
            m_sloupce << m_query->columnName(i);
        // The count goes through the guard too: the text is the person's.
        QString text = sql.trimmed();
        // A semicolon inside the brackets of the count would be a syntax error: "select * from a;"
        // is counted as SELECT count(*) FROM (select * from a).
        while (text.endsWith(QLatin1Char(';')))
            text.chop(1);
        db::Query pocet = db::Query::fromUser(db, QStringLiteral("SELECT count(*) FROM (%1)").arg(text));
        m_pocet = pocet.next() ? pocet.integer(0) : 0;
        // Must come before nacti, which reads nothing while m_konec is true.
        m_konec = false;
        m_radky = nacti(Davka);
    } catch (...) {
        // The reset begun above has to end on the failing path too, or the view would stay in
        // mid-reset.
        vyprazdni();
        endResetModel();
        throw;
    }
    endResetModel();
}

void VysledekModel::zavri()
{
    beginResetModel();
    vyprazdni();
    endResetModel();
}

// Leaves m_radky alone, because fetchMore must announce the number of new rows before they are
// added. Of 300 rows the first call returns 256; the second returns 44 and sets m_konec.
std::vector<QVariantList> VysledekModel::nacti(int kolik)
{
    std::vector<QVariantList> radky;
    for (int i = 0; i < kolik && !m_konec; ++i) {
        if (!m_query->next()) {
            m_konec = true;
            m_query.reset(); // the statement ends its read at once
            break;
        }
        QVariantList radek;
        radek.reserve(m_sloupce.size());
        for (int c = 0; c < m_sloupce.size(); ++c)
            radek << m_query->value(c);
        radky.push_back(std::move(radek));
    }
    return radky;
}

int VysledekModel::rowCount(const QModelIndex &parent) const
{
    // Counts the rows loaded so far, which may be fewer than pocet(). A flat table has no rows
    // below a valid parent.
    return parent.isValid() ? 0 : int(m_radky.size());
}

int VysledekModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sloupce.size());
}

QVariant VysledekModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_radky.size()))
        return {};
    const QVariant &v = m_radky[size_t(index.row())].at(index.column());
    if (role == Qt::DisplayRole)
        return ui::TableModel::display(v, {});
    if (role == Qt::EditRole)
        return v;
    return {};
}

QVariant VysledekModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_sloupce.size())
        return m_sloupce.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool VysledekModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_konec;
}

void VysledekModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_konec)
        return;
    std::vector<QVariantList> nove = nacti(Davka);
    // A result of exactly 256 rows finds its end only here: nothing more is read, and Qt does not
    // allow announcing an insert of no rows.
    if (nove.empty())
        return;
    const int pred = int(m_radky.size());
    beginInsertRows({}, pred, pred + int(nove.size()) - 1);
    for (QVariantList &r : nove)
        m_radky.push_back(std::move(r));
    endInsertRows();
}

} // namespace service
