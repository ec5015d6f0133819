#include "transcription/view/LanguageOptionListModel.h"

#include "transcription/SpeechLocale.h"

namespace tessaro {

using namespace Qt::StringLiterals;
using Tier = LanguageCatalog::Tier;

LanguageOptionListModel::LanguageOptionListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int LanguageOptionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant LanguageOptionListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case ValueRole:
        return row.value;
    case TitleRole:
    case Qt::DisplayRole:
        return row.title;
    case IsHeadingRole:
        return row.isHeading;
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageOptionListModel::roleNames() const
{
    return {{ValueRole, "value"}, {TitleRole, "title"}, {IsHeadingRole, "isHeading"}};
}

void LanguageOptionListModel::setRows(QList<Row> rows)
{
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int LanguageOptionListModel::indexOfValue(const QString& value) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].isHeading && m_rows[i].value == value)
            return static_cast<int>(i);
    }
    return -1;
}

QList<LanguageOptionListModel::Row> LanguageOptionListModel::identifierRows(const QStringList& identifiers)
{
    QList<Row> rows;
    for (const QString& identifier : identifiers)
        rows.append({identifier, SpeechLocale::fromIdentifier(identifier).displayName(), false});
    return rows;
}

QList<LanguageOptionListModel::Row> LanguageOptionListModel::groupedLanguageRows(const QStringList& identifiers,
                                                                                 const QHash<QString, Tier>& tiers)
{
    QStringList plain;
    QStringList complete;
    QStringList transcriptionOnly;
    for (const QString& identifier : identifiers) {
        const auto it = tiers.constFind(identifier);
        if (it != tiers.cend() && *it == Tier::complete)
            complete.append(identifier);
        else if (it != tiers.cend() && *it == Tier::transcriptionOnly)
            transcriptionOnly.append(identifier);
        else
            plain.append(identifier);
    }
    QList<Row> rows{{u"auto"_s, tr("Automatic (detect spoken language)"), false}};
    rows += identifierRows(plain);
    if (!complete.isEmpty()) {
        rows.append({{}, tr("Transcription and AI minutes"), true});
        rows += identifierRows(complete);
    }
    if (!transcriptionOnly.isEmpty()) {
        rows.append({{}, tr("Transcription only"), true});
        rows += identifierRows(transcriptionOnly);
    }
    return rows;
}

} // namespace tessaro
