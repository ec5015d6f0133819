#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// One requirement of a recording as the record screen shows it.
struct ReadinessItem {
    QString symbol;   ///< icon name for the design system's symbols
    QString title;    ///< what is required ("Microphone")
    bool ready = false;
    QString detail;   ///< why it is not ready, or what will be used when it is

    friend bool operator==(const ReadinessItem&, const ReadinessItem&) = default;
};

/// The requirements of the chosen recording mode, in display order.
class ReadinessListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ReadinessListModel belongs to the record screen's view model")

public:
    enum Roles { SymbolRole = Qt::UserRole + 1, TitleRole, ReadyRole, DetailRole };

    explicit ReadinessListModel(QObject* parent = nullptr);

    /// Replaces the rows; unchanged rows cause no reset.
    void setItems(const QList<ReadinessItem>& items);
    const QList<ReadinessItem>& items() const { return m_items; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ReadinessItem> m_items;
};

} // namespace tessaro
