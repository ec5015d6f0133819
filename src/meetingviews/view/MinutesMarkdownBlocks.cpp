#include "meetingviews/view/MinutesMarkdownBlocks.h"

namespace tessaro {

using namespace Qt::StringLiterals;

MinutesMarkdownBlocks::MinutesMarkdownBlocks(QObject* parent)
    : QAbstractListModel(parent)
{
}

void MinutesMarkdownBlocks::setMarkdown(const QString& markdown)
{
    if (markdown == m_markdown)
        return;
    beginResetModel();
    m_markdown = markdown;
    m_blocks = MinutesMarkdown::parse(markdown);
    endResetModel();
    Q_EMIT markdownChanged();
}

void MinutesMarkdownBlocks::setLinkColor(const QColor& color)
{
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    Q_EMIT linkColorChanged();
    if (!m_blocks.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_blocks.size()) - 1), {RichTextRole});
}

int MinutesMarkdownBlocks::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_blocks.size());
}

QVariant MinutesMarkdownBlocks::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MinutesMarkdown::Block& block = m_blocks.at(index.row());
    using Kind = MinutesMarkdown::Block::Kind;
    switch (role) {
    case KindRole:
        switch (block.kind) {
        case Kind::heading:
            return u"heading"_s;
        case Kind::bullet:
            return u"bullet"_s;
        case Kind::paragraph:
            return u"paragraph"_s;
        case Kind::spacer:
            return u"spacer"_s;
        }
        return {};
    case LevelRole:
        return block.level;
    case RichTextRole:
        return MinutesMarkdown::richText(block.text, m_linkColor);
    case PlainTextRole:
        return MinutesMarkdown::plainText(block.text);
    case HasTimeRole:
        return block.time.has_value();
    case TimeRole:
        return block.time.value_or(0);
    case TimeLabelRole:
        return block.time ? MinutesMarkdown::timestampLabel(*block.time) : QString();
    case SeekLabelRole:
        return block.time ? seekLabel(MinutesMarkdown::timestampLabel(*block.time)) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> MinutesMarkdownBlocks::roleNames() const
{
    return {
        {KindRole, "kind"},
        {LevelRole, "level"},
        {RichTextRole, "richText"},
        {PlainTextRole, "plainText"},
        {HasTimeRole, "hasTime"},
        {TimeRole, "time"},
        {TimeLabelRole, "timeLabel"},
        {SeekLabelRole, "seekLabel"},
    };
}

QString MinutesMarkdownBlocks::seekLabel(const QString& timeLabel)
{
    //: %1 is a moment of the recording, as "01:15" or "1:02:03".
    return tr("Go to %1").arg(timeLabel);
}

} // namespace tessaro
