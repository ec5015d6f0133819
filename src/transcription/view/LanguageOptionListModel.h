#pragma once

#include "transcription/LanguageCatalog.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The rows of a language picker: options (a value and its title) and, between them, section
/// headings that cannot be chosen.
class LanguageOptionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LanguageOptionListModel belongs to a view model")

public:
    enum Roles {
        ValueRole = Qt::UserRole + 1, ///< "auto", an identifier or a code; "" for a heading
        TitleRole,                    ///< what the row shows
        IsHeadingRole,                ///< true for a section heading
    };
    Q_ENUM(Roles)

    struct Row {
        QString value;
        QString title;
        bool isHeading = false;
        friend bool operator==(const Row&, const Row&) = default;
    };

    explicit LanguageOptionListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Row>& rows() const { return m_rows; }
    /// Replaces the rows; nothing happens when they are the same.
    void setRows(QList<Row> rows);
    /// The row of an option value; -1 when no option has it.
    Q_INVOKABLE int indexOfValue(const QString& value) const;

    /// One option per identifier, titled by its display name.
    static QList<Row> identifierRows(const QStringList& identifiers);
    /// The transcription-language picker: "Automatic (detect spoken language)", then the identifiers
    /// without a known tier or with no transcriber, then the sections "Transcription and AI minutes"
    /// and "Transcription only" (each left out when empty), identifiers keeping their order.
    static QList<Row> groupedLanguageRows(const QStringList& identifiers,
                                          const QHash<QString, LanguageCatalog::Tier>& tiers);

private:
    QList<Row> m_rows;
};

} // namespace tessaro
