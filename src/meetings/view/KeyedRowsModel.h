#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace tessaro {

/// A list model of rows that each carry a stable key (the record's id) and one value per role.
/// Subclasses name their roles and build the rows from the meeting; `setRows` then tells views
/// only what changed: the same keys in the same order update in place (a view keeps its scroll
/// position and delegates), anything else resets the list.
class KeyedRowsModel : public QAbstractListModel {
    Q_OBJECT
    /// The number of rows.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Row {
        QString key;
        QList<QVariant> values; ///< one per role, in role order
    };

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The key of a row; empty outside the list.
    QString keyAt(int row) const;
    /// The row of a key; -1 when absent.
    int rowOf(const QString& key) const;

Q_SIGNALS:
    void countChanged();

protected:
    /// `roles` names the roles from Qt::UserRole + 1 on, in the order of each row's values.
    KeyedRowsModel(QList<QByteArray> roles, QObject* parent);
    void setRows(std::vector<Row> rows);

private:
    const QList<QByteArray> m_roles;
    std::vector<Row> m_rows;
};

} // namespace tessaro
